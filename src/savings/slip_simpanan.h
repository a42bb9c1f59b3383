// The prints of a saved savings transaction, both read from the card line the
// save wrote (found by its row id: PN numbers can repeat once the counter
// wraps):
// - the slip `SlipTransSim` ("Bukti Transaksi Simpanan"): letterhead, number,
//   date, reference, code, saver, total in figures and capital words, and the
//   signatures of the manager, the cashier and the saver. The transaction
//   list's reprint fills the same layout from a stored line with its own title;
// - the validation strip `DataReport22`: two lines printed onto the paper slip
//   at the top margin `tambahan2` 'valid', previewed or printed at once by the
//   savings card's print method (`SetupKartu` '1'). The reversal sets its own
//   second line.
#pragma once

#include "ledger/report/report.h"

#include <QVariantMap>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace savings {

// What the slip takes beside the stored line.
struct TeksSlipSimpanan {
    QString keterangan;  // the description typed at the desk; the code's name alone when it is the same
    QString judul;       // the title; empty: "Bukti Transaksi Simpanan"
    // The list's reprint shows the total in whole rupiah ("###,###,###,###"),
    // nothing for 0, where the desk's slip shows it with cents.
    bool jumlah_bulat = false;
};

// The card line a save wrote for account `kode` under number `nomor`: the
// latest such line; 0 when there is none.
qint64 baris_kartu_tersimpan(db::Connection& conn, const QString& nomor, const QString& kode);

ledger::report::Layout layout_SlipTransSim();
ledger::report::Laporan laporan_slip_simpanan(db::Connection& conn, qint64 id, const TeksSlipSimpanan& teks);
// Previews the slip; a failure says so and changes nothing.
bool cetak_slip_simpanan(qint64 id, const TeksSlipSimpanan& teks);

ledger::report::Layout layout_DataReport22();
// The strip of card line `id`; `baris_kedua` replaces its second line. Throws
// when the line, the 'valid' margin or the savings card's row is missing.
ledger::report::Laporan laporan_validasi_simpanan(db::Connection& conn, qint64 id,
                                                  const std::optional<QString>& baris_kedua = {});
// Prints or previews the strip; a missing setting is named, any other failure
// says "pastikan printer Anda ON ..."; nothing changes. True when it went out.
bool cetak_validasi_simpanan(qint64 id, const std::optional<QString>& baris_kedua = {});
QString pesan_gagal_validasi();

// What every validation strip needs before it prints: the 'valid' margin and
// the card layout row `kode_kartu`. Without them a UserError names the
// missing setting and where it is set: a strip printed at a guessed height
// spoils the customer's form.
void periksa_setelan_validasi(db::Connection& conn, const QString& kode_kartu);
// The strip's lines from a card line: "<cooperative> / <date as shown> /
// <account> / <name>" over "<number> / <the text's first three characters> /
// <amount>", or the parameter 'baris_kedua' in its place; the top margin from
// 'valid'. `parameter_validasi` makes the parameters: the line's row id and
// the second line when given.
struct BarisValidasi {
    QString nomor, tanggal, kode, nama, keterangan;
    double jumlah = 0;
};
void pasang_baris_validasi(ledger::report::Layout& l, db::Connection& conn, const BarisValidasi& b, const QVariantMap& p);
QVariantMap parameter_validasi(qint64 id, const std::optional<QString>& baris_kedua);

// Prints the strip `buat` makes at once or previews it, as card layout row
// `kode_kartu` says; a UserError (a missing setting) shows its own text, any
// other failure pesan_gagal_validasi(); nothing changes. True when it went out.
bool cetak_validasi(const QString& kode_kartu, const std::function<ledger::report::Laporan(db::Connection&)>& buat);

// Registers the slip and the strip with the report registry.
void daftar_laporan_slip_simpanan();

}  // namespace savings
