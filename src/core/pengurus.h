// The board and management `pengurus` and its form "Susunan Pengurus dan
// Pengelola": six offices, each one row found by `Jabatan`.
#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}

namespace core {

// The form's nine boxes in order: name and address of 'Ketua', 'Sekertaris' and
// 'Bendahara', then the names of 'Manager', 'Jurubuku' and 'Kasir'.
using SusunanPengurus = std::array<QString, 9>;

// The stored names; a missing office keeps "-".
SusunanPengurus baca_pengurus(db::Connection& conn);
// Writes every office in one transaction; when an office row is missing,
// refuses with "   Penyimpanan Gagal ! " and writes nothing.
void simpan_pengurus(db::Connection& conn, const SusunanPengurus& s);

class pengurus : public QWidget {
    Q_OBJECT
public:
    explicit pengurus(QWidget* parent = nullptr);

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
    QPushButton* Command1;  // Simpan
    QPushButton* Command2;  // Keluar

public slots:
    void simpan();

private:
    std::array<QLineEdit*, 9> boxes() const { return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9}; }
};

void daftar_form_pengurus();

}  // namespace core
