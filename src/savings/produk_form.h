// The forms of the products (rows of `produk`): `DPRODUK` ("Produk Simpanan")
// lists the savings products; `PRODUK` ("Isi Produk Simpanan") enters a new
// one or changes one. `FormProduk` is the entry form both the savings and the
// loan products (loans/produkp_form.h) are: code, name, the kind's options in
// a frame, two figures, the ledger account chosen through the account picker,
// "Simpan" for a new product or "Update" for a change, and "Keluar". Each
// product's form lays out its figures, reads what it saves and keeps its rules.
#pragma once

#include "savings/produk.h"
#include "ui/daftar_kode.h"
#include "ui/kelas_widget.h"


namespace savings {

class FormProduk : public QWidget {
    Q_OBJECT
public:
    struct Bentuk {
        QString nama_form;    // objectName, the form registry's name
        QString caption;      // window title
        QString judul_opsi;   // the kind frame's caption
        QStringList opsi;     // the kinds, Option1, Option2, ...
        QString nama_keluar;  // the name of "Keluar"
        QString daftar;       // the registry name of the product list, filled again after a save
    };

    // Whether a product is being changed ("Update" in place of "Simpan").
    bool modeUbah() const;

    QLineEdit* kode;
    QLineEdit* nama;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* pno;
    QLineEdit* pnama;
    QPushButton* Command1;  // opens the account picker
    QPushButton* cmdsimpan;
    QPushButton* CmdUpdate;

public slots:
    // The account's name beside its number.
    void LoadPerkiraan();

protected:
    FormProduk(const Bentuk& bentuk, QWidget* parent);

    // The rows between the kind frame and the account: the form's own.
    QFormLayout* isian;
    std::vector<QRadioButton*> opsi;
    QPushButton* keluar;

    // Ends the construction: the account rows, the buttons, the focus order
    // and Enter-as-Tab.
    void selesai(QSize ukuran);
    // The fields a new product starts from: no code, no name, no account, the first kind.
    virtual void kosongkan();
    // "Simpan" shown, the code open, the focus on it.
    void mode_baru();
    // The product's code, name and account; "Update" shown, the code closed,
    // the focus on the name.
    void mode_edit(const Produk& p);
    // The button Enter in the last figure goes to.
    QPushButton* tombol_simpan() const;
    // Runs a "Simpan" or "Update" that may ask about its figure, the question
    // through the prompter ("KONFIRMASI"). True when it saved; No leaves the
    // form as it was, the figure's box focused.
    bool jalankan_simpan(const std::function<bool(const TanyaLanjut&)>& simpan);
    // After "Simpan": a fresh product, the list filled again.
    void tersimpan();
    // After "Update": `pesan`, the form closed, the list filled again.
    void terubah(const QString& pesan);
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pilihPerkiraan();
    void segarkan_daftar();

    QString daftar_;
};

class DPRODUK : public ui::DaftarKode {
    Q_OBJECT
public:
    explicit DPRODUK(QWidget* parent = nullptr);
};

class PRODUK : public FormProduk {
    Q_OBJECT
public:
    explicit PRODUK(QWidget* parent = nullptr);

    void modeBaru();
    void modeEdit(const Produk& p);

    QLabel* Label3;  // "Jasa" / "Nilai Rp."
    QLabel* Label4;  // "% Per Bulan" / "% Per Tahun" / "Per Posting"
    QLabel* Label6;  // "Lock Saldo"
    QLabel* Label7;  // "Rp."
    QRadioButton* Option1;  // "Sukarela"
    QRadioButton* Option2;  // "Berjangka"
    QRadioButton* Option3;  // "Wajib"
    QLabel* Label10;
    QPushButton* cmdKeluar;

public slots:
    void simpan();
    void update();
    // Leaving the code or the name of a new product: refuses one already used.
    bool cekKode();
    bool cekNama();

private:
    void pilihJenis();
    void kosongkan() override;
    IsianProduk isian_produk() const;
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

}  // namespace savings
