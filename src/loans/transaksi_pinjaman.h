// One transaction of the loan desk `bpiutang`: any code of type 'Pinjaman' on
// one loan (its `Nilai` '+' raises the outstanding amount, any other value
// lowers it), its total split by the cashier into principal and interest. The
// desk gathers it, runs periksa_jumlah on Enter in the amount, periksa_bagian
// on Enter in a part, and calls simpan_transaksi_pinjaman, which runs every
// check again on exactly what it posts.
#pragma once

#include "core/jenistran.h"
#include "core/konfirmasi.h"
#include "loans/gerak_pinjaman.h"
#include "loans/pilih_pinjaman.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace loans {

enum class Metode;

// The title of the desk's and its reversal's messages.
inline const QString kPesan = QStringLiteral("Pesan");

// What a code does to the instalment number: its `angsuran` 'p' raises it by
// one, 'm' lowers it, any other value keeps it.
double langkah_ke(const core::KodeSandi& s);

struct TransaksiPinjaman {
    QString kode;    // the loan (txtkodep)
    QString sandi;   // the transaction code's text (tketp)
    QDate tanggal;   // DTPicker1p
    QDate jatuh_tempo;  // DTPicker2
    QString no_ref;
    double jumlah = 0;            // the total of the lines taken
    double pokok = 0, bunga = 0;  // the parts typed
    SplitPinjaman split;          // as loaded with the loan

    qint64 jumlah_sen() const;
};

// An approval is bound to the loan, the code and the total it was given for.
QString kunci_persetujuan(const TransaksiPinjaman& t);
inline qint64 sen_persetujuan(const TransaksiPinjaman& t) { return t.jumlah_sen(); }
using Persetujuan = core::PersetujuanUntuk<TransaksiPinjaman>;

enum class HasilPeriksa { Boleh, PerluKonfirmasi };

// Enter in the amount, on the total the lines would make with it: an amount
// that is not a positive number ("Jumlah harus diisi !"), or above the
// ceiling, is refused; a total at the approval limit without an approval for
// it gives PerluKonfirmasi.
HasilPeriksa periksa_jumlah(db::Connection& conn, const TransaksiPinjaman& t, const Persetujuan& p = {});

// Enter in a part box of the parts frame: `ini` is the part typed, `lain` the
// other, `dari_pokok` whether it was typed in "Pokok". Above the total (in
// whole cents) with `ini` above 0 the typed part becomes the total, the other
// 0, and `pesan` says why; otherwise the other part is the rest of the total.
struct HasilBagian {
    double ini = 0, lain = 0;
    std::optional<QString> pesan;
};
HasilBagian periksa_bagian(double total, double ini, double lain, bool dari_pokok);

// The ledger account of a loan's receivables: the product's `link` when it is
// an account of the chart, else the linking account 'bkj' (flat, effective,
// annuity, no interest) or 'umj' (revolving). Nothing for a method outside
// the five, or when the linking row is missing.
struct AkunPiutang {
    QString perkiraan, deskripsi;
};
std::optional<AkunPiutang> akun_piutang(db::Connection& conn, const QString& produk, Metode metode);

struct HasilSimpanPinjaman {
    bool disimpan = false;  // false: a question was answered No
    QString nomor;          // the RN number of the card line
    QString nomor_jurnal;   // the GL number
    QString nomor_split;    // the PN number of the savings line, when split
    qint64 id_kartu = 0;    // the card line written
};

struct PertanyaanSimpan {
    std::function<bool()> lanjut_bila_mundur;  // the date lies before the loan's last movement
    std::function<bool()> lanjut_bila_minus;   // the principal would fall below 0
};

QString pesan_gagal_pinjaman();
QString pesan_tanggal_mundur_pinjaman();
QString pesan_pokok_minus();
// A loan deactivated or closed since the desk loaded it.
QString pesan_pinjaman_tidak_aktif(const QString& kode);

// Saves the transaction: the fields, the date and amounts in range and the
// approval are checked and the two questions asked before the lock (a loan
// without any transaction yet may not go below 0); then in one transaction
// under the save lock the loan is read again (one no longer active, which
// another workstation deactivated or closed since the desk loaded it, is
// refused by name) and moved, the card line (RN)
// written through the card service, the journal ('pt') posted with one
// ledger::Pembukuan, and a split's savings side written. The loan moves
// through gerakkan_pinjaman. A refusal or failure writes nothing and uses no
// number.
HasilSimpanPinjaman simpan_transaksi_pinjaman(db::Connection& conn, const TransaksiPinjaman& t, const Persetujuan& p = {},
                                              const PertanyaanSimpan& tanya = {});

// What the desk needs before its first save: the approval rows.
void siapkan_meja_pinjaman(db::Connection& conn);

}  // namespace loans
