// What the loan picker `Dpelanggan2` reads and hands to the loan desk: the
// active loans (`status2` 'a') by code, and a chosen loan loaded for the
// desk's transaction side or for its card side. The loads return the texts the
// desk shows in its controls, named as the controls are, and the interest-split
// values its save needs; the desk fills itself from them.
//
//   auto t = loans::muat_transaksi(conn, kode);   // throws the split refusals
//   auto k = loans::muat_kartu(conn, kode);       // throws BelumAdaKartu
//
// Amounts are texts in the "#,##0.00" format of the locale. A figure whose
// inputs the loan's row does not hold (no amount, rate or term, no date) is an
// empty text. The counters the desk keeps (`pinjaman`, `totalbunga`,
// `bungapenuh`, `bungaterbayar`, `ke`) count an empty value as 0.
#pragma once

#include "core/error.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace loans {

// A number as the loan's row holds it (rate, term, instalment number), in the
// locale's writing ("1,5"); an empty text for no value.
QString angka_tersimpan(const QVariant& v);

// The picker's list: amount (hidden), code, name and, in the full list only,
// rate, term, method code and realisation date. With a search text (none: the
// full list), the loans whose code or name holds it anywhere (trimmed, whatever
// the letter case; `%` and `_` keep their search meaning, quotes are plain).
// A list reads `banyak` rows from row `dari` (all the rest when negative).
int hitung_pilih_pinjaman(db::Connection& conn, const std::optional<QString>& cari = {});
std::vector<QVariantList> daftar_pilih_pinjaman(db::Connection& conn, const std::optional<QString>& cari = {},
                                                int dari = 0, int banyak = -1);
QStringList judul_pilih_pinjaman(bool cari);
std::vector<int> lebar_pilih_pinjaman(bool cari);

// The values with which the desk's save passes a share of a loan's interest to
// the borrower's savings account. All cleared (share 0, texts empty) when the
// switch 'split' is off or the product's share is not above 0, so the desk
// never carries another loan's savings account over.
struct SplitPinjaman {
    double splitJasa = 0;      // percent of the interest (the loan product's `bunga`)
    QString splitRekening;     // the savings account `pelanggan.kodes`
    QString linkSimpanan;      // the ledger account of that account's savings product
    QString linkNamaSimpanan;  // its name in the chart
};

// The split values of loan `kode`. With the switch on and a share other than
// 0, an inconsistent set is refused (core::UserError, no title) with the first
// failing check's message: loan not found, a share below 0 or above 100 %
// (pesan_bagian_salah, naming the product as the interest runs do), no
// savings account on the loan, no such account or product, no ledger account,
// no name for it. A loan whose product is gone has no share.
SplitPinjaman muat_split(db::Connection& conn, const QString& kode);

// Controls the transaction load shows (true) or hides (false); nullopt leaves
// the control as the desk had it.
struct TampilTransaksi {
    std::optional<bool> Label24, BungaP, Label22, TPokok, Command7;
};

// The transaction side of the desk, loaded from the picker.
struct MuatTransaksi {
    QString txtkodep, txtnamap;
    QString produkAnggota;  // the loan's product name
    SplitPinjaman split;
    // The instalment by method. A method the desk does not know leaves these
    // (nullopt) and the visibility as they were.
    std::optional<QString> TJEnis, BungaP, TPokok, nAngsuran;
    TampilTransaksi tampil;
    std::optional<QString> TotalPin;  // shown with this text; nullopt: as it was
    QString TotBunga;  // billed unpaid interest; "0" when the loan holds none
    QString sPokok, TPlafond, TbungaP, TWaktu;
    QString Label10;  // "Realisasi " and the realisation date
};

// How the desk came to the loan: picked from the list, or typed by its code
// (only an active loan; the next instalment number and, for a no-interest
// loan, the flat interest; a revolving loan's two boxes hidden). Either way
// the realisation caption is the loan's own.
enum class CaraMuat { Pilih, Ketik };

// Loads loan `kode` for the transaction side. Refuses with the split checks;
// nullopt when no loan has the code (picked: any status; typed: active).
std::optional<MuatTransaksi> muat_transaksi(db::Connection& conn, const QString& kode, CaraMuat cara = CaraMuat::Pilih);

// The card side of the desk, loaded from the picker.
struct MuatKartu {
    QString satuan;  // "Bulan" or "Minggu": the period labels Label50 and Label7
    QString txtkode, txtnama, txtket;
    QStringList judul;               // the grid's heads, row 0
    std::vector<QStringList> baris;  // the valid card lines, newest first, cells as the heads
    std::vector<qint64> id;          // each line's row key, in the same order
    QString tpiutang, tbayar, spiutang;
    // "Informasi Pinjaman". A method the desk does not know leaves the three
    // optional texts (nullopt) as they were.
    QString txt_real, txt_tglreal, txt_suku, txt_jangka;
    std::optional<QString> txt_jenis, txt_angpokok, txt_totang;
    QString txt_angbun, txt_ymh;
    // "Informasi Angsuran".
    QString txt_periode, txt_kolek, txt_totbun, txt_bayarpokok, txt_bayarbunga, txt_sisapokok, txt_sisabunga,
        txt_kalibunga, txt_totsisa;
    bool Label57 = false;  // "Belum di perpanjang": the term has run out
};

// "Belum ada data Pinjaman!": the loan has no valid card line. The desk has
// already switched its period labels to `satuan()` when it hears this.
class BelumAdaKartu : public core::UserError {
public:
    explicit BelumAdaKartu(QString satuan);
    const QString& satuan() const { return satuan_; }

private:
    QString satuan_;
};

// Loads loan `kode` for the card side; the periods elapsed count to
// core::hari_ini(). Throws BelumAdaKartu; nullopt when no loan has the code.
std::optional<MuatKartu> muat_kartu(db::Connection& conn, const QString& kode);

}  // namespace loans
