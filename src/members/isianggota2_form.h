// The member's financial data window `IsiAnggota2` ("Data Keuangan Anggota"):
// the stored summary of one member, read-only. "Update data" recomputes this
// member's summary, "Cetak" previews the sheet `Anggota2`. The entry form's
// "Data Keuangan" opens it through buka_data_keuangan().
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace members {

struct KeuanganAnggota;

class IsiAnggota2 : public QWidget {
    Q_OBJECT
public:
    explicit IsiAnggota2(QWidget* parent = nullptr);

    // Writes every box from the member's row; a value the row does not hold
    // leaves its box as it was.
    void isi(const KeuanganAnggota& k);
    // Reads the row of the member in "No Anggota" again and rewrites the
    // balance and obligation boxes (not the number, name, capacity or SHU).
    void tampil_keuangan();

    QLineEdit* Text1;  // "No Anggota"
    QLineEdit* Text2;  // "Nama"
    QLineEdit* Text4;  // "Batas Kredit"
    QLineEdit* Text12;  // "Saldo Simp Wajib"
    QLineEdit* Text13;  // "Saldo Simp Pokok"
    QLineEdit* Text14;  // "Saldo Simp Lain"
    QLineEdit* Text8;   // "Total Simpanan"
    QLineEdit* Text15;  // "Sisa Pinjaman Uang"
    QLineEdit* Text3;   // "Sisa Pinjaman Brg"
    QLineEdit* Text9;   // "Total Pinjaman"
    QLineEdit* Text5;   // "Setoran Simp Wajib"
    QLineEdit* Text6;   // "Angsuran Pinj. Uang"
    QLineEdit* Text7;   // "Angsuran Pinj. Brg"
    QLineEdit* Text10;  // "Kewajiban lain-lain"
    QLineEdit* Text25;  // "Estimasi kewajiban perbulan (periode)"
    QLineEdit* Text11;  // "Dari Pinjaman"
    QLineEdit* Text16;  // "Dari Simpanan (Wajib)"
    QLineEdit* Text17;  // "Total SHU Diterima"
    QPushButton* Command3;  // "Update data"
    QPushButton* Command2;  // "Cetak"
    QPushButton* Command1;  // "Keluar"

public slots:
    void update_data();
    void cetak();

private:
    void isi_saldo(const KeuanganAnggota& k);
};

// Opens the window for member `NoAng` filled from its stored row (the entry
// form's "Data Keuangan").
void buka_data_keuangan(const QString& NoAng);

}  // namespace members
