// The saver list's category rule: the ticked criteria of the frame
// "Tampilkan" become one selection over `pemasok` and a caption. The list, the
// balance prints and the Excel export all take their accounts from here, so
// they always agree on what a category holds. Every value a list offers is
// bound, never spliced: a product or sector with a quote selects its accounts.
#pragma once

#include "db/seleksi.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace db {
class Connection;
class Query;
}  // namespace db

namespace savings {

// The kind list "SIMP. SUKARELA", "SIMP. BERJANGKA", "SIMP. WAJIB/POKOK",
// "SIMP. PASIF" and the billing list "SEMUA", "YA", "TIDAK", in their order.
QStringList entri_jenis();
QStringList entri_tagihan();

// The values the lists of product (`produk`), sector (`kodepos`), sub-sector
// (`deskripsi`) and person in charge (`kontak`) offer: those of the active and
// passive accounts, each once, in order. Any other column is a programming
// error (std::logic_error).
QStringList nilai_kategori(db::Connection& conn, const QString& kolom);

// The account kind (`jenis`) and status (`status2`) a kind entry stands for;
// any entry but the three kinds means passive voluntary accounts.
struct KodeJenis {
    QString jenis, status;
};
KodeJenis kode_jenis(const QString& entri);

// The filter state of the list. A criterion is ticked when it holds a value
// (the text its list shows, possibly empty).
struct KategoriPenabung {
    bool semua = true;  // the option "Semua": no criterion counts
    std::optional<QString> jenis;       // the kind entry
    std::optional<QString> produk;      // `produk`
    std::optional<QString> sektor;      // `kodepos`
    std::optional<QString> sub_sektor;  // `deskripsi`
    std::optional<QString> jawab;       // `kontak`, the person in charge
    std::optional<QString> tagihan;     // the billing entry
    // 'N': the current list, active and passive accounts only; 'Y': balances
    // as of a date, accounts of every status.
    char per_tanggal = 'N';

    int jumlah_centang() const;
};

// A selection of accounts: over `pemasok`, in code order.
db::Seleksi seleksi_penabung();

// The rule. "Semua" gives the active and passive accounts (every account for
// 'Y'). Otherwise the conditions of the ticked criteria in the fixed order
// status and kind, sector, sub-sector, product, person in charge, billing,
// with the caption parts of judul_kategori() ("Semua": no caption, the list
// keeps the one it shows). "Semua" off and nothing ticked: no selection at all
// (the caller reports it).
std::optional<db::Seleksi> buka_kategori(const KategoriPenabung& k);

// The caption of the ticked criteria, joined by " / " (empty when none is
// ticked), and its parts.
QString judul_kategori(const KategoriPenabung& k);
QStringList bagian_judul_kategori(const KategoriPenabung& k);

// The listings of one category at once: the options "Jenis", "Produk",
// "Sektor" and "Pngg Jawab" with the text their list shows.
enum class Tunggal { jenis, produk, sektor, jawab };
db::Seleksi saring_tunggal(Tunggal t, const QString& teks);

// An account's balance at the end of a day: credits less debits of its card
// lines dated on or before it, to the cent; 0 without lines.
struct SaldoPerTanggal {
    int posisi = 0;  // the account's place in the selection, from 1
    double saldo = 0;
};

// Walks the accounts of a selection in code order with their balances at the
// end of `tanggal`, in one grouped query, and hands each account whose
// balance is not 0 (negative ones too) to `fn`; `kolom` names the `pemasok`
// columns `fn` reads, qualified with `p.`. The positions handed over skip the
// accounts left out. Returns the number of accounts in the selection.
int saldo_per_tanggal(db::Connection& conn, const db::Seleksi& s, const QDate& tanggal, const QString& kolom,
                      const std::function<void(const db::Query&, const SaldoPerTanggal&)>& fn);

}  // namespace savings
