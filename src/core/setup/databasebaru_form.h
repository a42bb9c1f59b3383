// The new-database form "Database Baru" (`databasebaru`) with its type chooser
// "Pilih Jenis Usaha Anda" (`jenisusaha`), and the restart onto the new file.
#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {

class Jelajah;

class databasebaru : public QWidget {
    Q_OBJECT
public:
    explicit databasebaru(QWidget* parent = nullptr);

    Jelajah* jelajah;
    QLineEdit* Text2;  // type code
    QLineEdit* Text3;  // type name
    QPushButton* Command1;  // Pilih
    QLineEdit* Text1;  // file name
    QPushButton* cmdsimpan;
    QPushButton* Command3;  // Batal

public slots:
    void simpan();
};

class jenisusaha : public QWidget {
    Q_OBJECT
public:
    explicit jenisusaha(QWidget* parent = nullptr);

    QTableWidget* ListView1;
    QLineEdit* Text1;  // the chosen type's name
    QLineEdit* Text2;  // its code
    QPushButton* Command1;  // Pilih
    QPushButton* Command2;  // Keluar

public slots:
    void pilih();

private:
    void klik(int row);
};

// The argument the program restarts with after a new database: after the
// next login the set-up runs.
inline constexpr const char* kArgSetupAwal = "--setup-awal";

// Called by the start-up when the program was started with kArgSetupAwal:
// once `login` has logged a user in, the set-up mark is set and the
// cooperative data form opens.
void setup_setelah_login(QWidget* login);

}  // namespace core
