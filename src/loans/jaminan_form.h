// The collateral form `Jaminan` ("Data Jaminan"): the kind, nine fields
// captioned by kind, remarks and a picture of one loan's collateral; its
// taking back once the loan is repaid; and the agreement merge "Cetak PK".
// Opened by the loan entry's "Detail Jaminan":
//
//   loans::Jaminan::buka(kode, nama, [this] { return current_form_values(); });
//
// The third argument gives the loan form's boxes at the moment of the merge;
// when the loan form is gone it answers nothing and the stored loan is merged.
#pragma once

#include "loans/jaminan.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace loans {

class Jaminan : public QWidget {
    Q_OBJECT
public:
    using IsianForm = std::function<std::optional<IsianPinjaman>()>;

    explicit Jaminan(QWidget* parent = nullptr);

    // Opens the one instance and fills it with the loan's collateral (the row
    // added when the loan has none); nullptr when nothing opened.
    static Jaminan* buka(const QString& kode, const QString& nama, IsianForm isian_pinjaman);

    bool muat(const QString& kode, const QString& nama);
    JenisJaminan jenis() const;

    QGroupBox* Frame1;  // "Jenis"
    QRadioButton *Option1, *Option2, *Option3, *Option4;  // BPKB R2, BPKB R4, Sertifikat Tanah, Lainnya
    std::array<QLabel*, 9> Label;                          // Label1 .. Label9, the captions of Text1 .. Text9
    std::array<QLineEdit*, 13> Text;                       // Text1 .. Text13 (Text[0] is Text1)
    QPushButton* cmdgambar;  // the picture chooser beside "File gambar"
    QLabel* Image1;
    QLabel* Label28;         // custody status
    QCheckBox* Check1;       // "Cek Jika Ingin Diambil"
    QLineEdit* txtstatusbrg; // custody remark
    QPushButton* cmdstatus;  // "Simpan Status"
    QPushButton* cmdsimpan;
    QPushButton* cmdpk;      // "Cetak PK"
    QPushButton* cmdkeluar;

public slots:
    void simpan();
    void cetak_pk();
    void simpan_status();
    void pilih_gambar();

private:
    void pilih_jenis(JenisJaminan j);
    void ambil_dicek(bool dicek);
    // Shows the picture of Text11; a path that is no longer there is said and cleared.
    void tampil_gambar();
    DataJaminan isian() const;

    IsianForm isian_pinjaman_;
};

}  // namespace loans
