// The frame of a desk that takes money in lines (the savings desk `bhutang`,
// the loan desk `bpiutang`): the mode switch "Modul :" and the code's account
// ("Perkiraan") at the top; on the transaction side the pending lines with
// the amount preview and their total (meja_form.h), Enter on the code that
// opens the amount line, Enter on an amount that checks it and asks the
// manager's approval at the limit, the save that locks what it stored and
// offers the slip, "Cetak Validasi" and "Transaksi Baru".
//
// A desk derives from it: it builds its own sides and buttons, hands their
// controls and the fields whose Enter is its own to `pasang_meja`, and fills
// the hooks: the check of a total and the approval of
// its own transaction type, the strip it prints, what its new transaction
// and its empty desk add.
#pragma once

#include "core/jenistran.h"
#include "core/setup/konfirmasi_form.h"
#include "ui/kelas_widget.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>

namespace db {
class Connection;
}

namespace ui {
class GridIsian;
enum class Langkah;
}  // namespace ui

namespace core {

class KodeMeja;

// What a desk's check makes of the total an amount would bring.
enum class PeriksaMeja { Tolak, Boleh, PerluKonfirmasi };

class MejaTransaksi : public QWidget {
public:
    ~MejaTransaksi() override;

    QLabel* Label1;  // "Modul :"
    QComboBox* Combo1;
    QGroupBox* Frame5;  // "Perkiraan"

    // The card line the last save wrote.
    qint64 barisTersimpan() const { return baris_tersimpan_; }

    void transaksiBaru();
    void cetakValidasi();

protected:
    struct Jenis {
        QString nama, judul;           // the form's name and caption
        QString kartu;                 // the mode switch's card entry
        QString perkiraan, deskripsi;  // the names of the code's account boxes
        QString awalan_nomor;          // of the document number
        Konfirmasi::Meja meja;
        QString pesan_kesalahan;  // said when Enter on the code fails
        QString tipe_sandi;       // the transaction type whose codes the desk offers
    };
    // The controls of the transaction side the frame works with.
    struct Kontrol {
        ui::GridIsian* grid;
        QLabel* lblangka;
        QLineEdit *nomor, *kode, *nama, *ref, *total;
        QComboBox* sandi;
        QPushButton *pilih, *simpan, *validasi, *baru;
    };

    MejaTransaksi(const Jenis& jenis, QWidget* parent);

    // The top row: "Modul :", the switch, the account.
    QHBoxLayout* baris_atas();
    // Binds the frame to the transaction side: Enter as Tab on the form but
    // on `aksi_enter` (whose Enter is the desk's own), the check of the
    // amounts, the code's Enter and choice, the switch, "Transaksi Baru",
    // "Cetak Validasi".
    void pasang_meja(const Kontrol& k, std::initializer_list<QWidget*> aksi_enter);
    // The code box holding the codes of the desk's transaction type, afresh.
    void isi_sandi(db::Connection& conn);

    // Enter on an amount in the grid: refused ("Jumlah harus diisi !" or the
    // desk's own refusal, the amount selected), sent for approval, or taken
    // as "Standard" to the cent.
    ui::Langkah periksa(int baris, int kolom, QString& teks);
    void bukaBaris();
    // The taken lines' total in whole cents, line `kecuali` left out.
    double total_baris(int kecuali = -1) const;
    void tampilTotal(double total);
    // The code's account shown (`juga` reads more of the code while the
    // database is at hand), the pending line's text following the code until
    // the clerk types another, the approval dropped; the code's text.
    QString pilih_sandi(const std::function<void(const std::optional<KodeSandi>&)>& juga = {});
    // The transaction side emptied for a new transaction: the lines, a new
    // number, the account, the reference "-", the total "0", the approval.
    void kosongkan_meja();
    // After a save: nothing may offer to save it again; the lines and the
    // code are locked.
    void simpan_selesai(const QString& nomor);
    // The code box (KodeMeja): each load of the code's account marks the code
    // the desk now shows; a transaction takes the code shown, never what was
    // typed over it; a save asks `kode_siap` first and stops when it says no.
    void kode_dimuat(const QString& kode);
    QString kode_di_layar() const;
    bool kode_siap();
    // The slip offered when the switch 'slip' is on, else "Data sudah
    // disimpan !"; then "Cetak Validasi" has the focus.
    void tawarkan_slip(const std::function<void()>& cetak);

    // Hooks.
    virtual PeriksaMeja periksa_jumlah_meja(double jumlah) = 0;
    // What a given approval of `jumlah` stores.
    virtual std::function<void()> persetujuan_untuk(double jumlah) = 0;
    virtual void lupakan_persetujuan() = 0;
    virtual void cetak_validasi() = 0;
    virtual void pilihSandi() = 0;
    // The switch turned to `index`: the transaction side or the card side.
    virtual void pilihMode(int index) = 0;
    virtual void kosongkan_transaksi() = 0;
    // Enter on the code: its account loaded, or the refusal.
    virtual void muat_kode() = 0;
    // What the desk shows of the code's account, emptied: the code was changed.
    virtual void lupakan_kode() = 0;
    // What a new transaction hides or opens beyond the frame's own.
    virtual void transaksi_baru() {}
    // After a line is taken.
    virtual void baris_diambil() {}

    bool eventFilter(QObject* obj, QEvent* ev) override;

    QLineEdit *perkiraan_meja, *deskripsi_meja;
    Kontrol k_{};
    qint64 baris_tersimpan_ = 0;
    int transaksi_ke_ = 0;  // changes with every new transaction: a late approval or pick belongs to none

private:
    Jenis jenis_;
    KodeMeja* kode_meja_ = nullptr;
};

}  // namespace core
