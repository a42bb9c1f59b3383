// Maturity dates: "ISI TANGGAL JATUH TEMPO" recomputes every account's
// `jatuh_tempo`, and the due time deposits of `DJT` are listed, searched and
// rolled over. A roll-over changes dates only: no interest, no card line, no
// journal.
//
// A due time deposit is active (`status2` 'a'), of kind 'd', and matured
// strictly before `hari` (one maturing today is not due yet).
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace db {
class Connection;
}

namespace savings {

// Sets `jatuh_tempo` = `tgl_registrasi` + `waktu` months on every row, all
// kinds and statuses, in one transaction; rows without a registration date or
// a term are left as they are. Returns the number of rows whose date changed.
int isi_jatuh_tempo(db::Connection& conn);

using BarisJatuhTempo = std::vector<QVariantList>;

// The due list as `DJT` shows it: address (hidden), number, name, maturity
// (day/month/year), rollover, by number; `banyak` rows from row `dari` (all
// the rest when negative).
int jumlah_jatuh_tempo(db::Connection& conn, const QDate& hari);
BarisJatuhTempo daftar_jatuh_tempo(db::Connection& conn, const QDate& hari, int dari = 0, int banyak = -1);
// Due deposits whose number (or name) holds the trimmed text, whatever the
// letter case; `%` and `_` keep their search meaning.
BarisJatuhTempo cari_jatuh_tempo(db::Connection& conn, const QDate& hari, const QString& teks, bool berdasar_nama);
QStringList judul_jatuh_tempo();
std::vector<int> lebar_jatuh_tempo();  // twips

// "Per panjang": every due deposit that holds money (`tabungan` > 0) and
// renews automatically starts a new term on its old maturity date and matures
// one term later; one transaction. A deposit overdue by several terms moves by
// one term per run; one without a term stays as it is. Returns the number moved.
int perpanjang_jatuh_tempo(db::Connection& conn, const QDate& hari);

}  // namespace savings
