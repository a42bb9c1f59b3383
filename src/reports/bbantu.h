// The ledger card of one detail account ("Buku Bantu Perkiraan"): the opening
// balance before a period, the account's journal lines in it, their totals,
// the movement and the closing balance in the account's normal sense (by the
// first two digits of its number); the whole journal of one line; the
// card's print `rdbbantu` and its workbook. Nothing here writes.
//
//   KartuBukuBantu k = isi_data(conn, "01.100", {2024, 3, 1}, {2024, 3, 31});
//   k.baris ... nomor, tanggal (ISO), no_ref, keterangan, debet, kredit
//   DetailJurnal d = detail_jurnal(conn, nomor, tanggal);
#pragma once

#include "ledger/report/excel.h"
#include "ledger/report/registry.h"
#include "reports/saldo.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

struct KartuBukuBantu {
    bool debet_normal = true;
    // One row per listed line: nomor, tanggal (ISO), no_ref, keterangan,
    // debet, kredit (a null stays null).
    std::vector<QVariantList> baris;
    // Whole cents; all zero when no line is listed, whatever came before.
    qint64 saldo_awal = 0, debet = 0, kredit = 0, mutasi = 0, saldo_akhir = 0;
};

// The card of `perkiraan` from `awal` to `akhir`, both days included. An empty
// code or a start after the end gives an empty card.
KartuBukuBantu isi_data(db::Connection& conn, const QString& perkiraan, const QDate& awal, const QDate& akhir);

// The card's figures without its lines (`baris` stays empty): the same
// opening, totals, movement and closing as isi_data, from the amounts of
// every line, read as numbers only.
KartuBukuBantu ringkasan_kartu(db::Connection& conn, const QString& perkiraan, const QDate& awal,
                               const QDate& akhir);

// The card's lines a block at a time, as its list is scrolled: at most
// `banyak` lines that follow `sesudah`, the last row read so far (none for
// the first block), in the order of isi_data. Each row is a row of
// `KartuBukuBantu::baris` followed, unseen, by what places it: the stored
// date, the line's id and its header's id. A month of a busy account is a
// hundred thousand lines; a block reads its own days' lines only.
std::vector<QVariantList> blok_kartu(db::Connection& conn, const QString& perkiraan, const QDate& awal,
                                     const QDate& akhir, const QVariantList* sesudah, int banyak);

// The lines of one journal, the journal `nomor` of the day `tanggal` as
// stored (a card row's hidden stored date): a journal is its number on its
// day, and another may carry the number. With the totals the card shows
// beside them: each addition rounded to whole rupiah, halves to even.
struct DetailJurnal {
    std::vector<QVariantList> baris;  // perkiraan, deskripsi, debet, kredit
    qint64 debet = 0, kredit = 0;     // whole rupiah
};
DetailJurnal detail_jurnal(db::Connection& conn, const QString& nomor, const QString& tanggal);
// Adds an amount as shown (two decimals) to a whole total and rounds the sum
// to whole rupiah, halves to the even neighbour.
qint64 tambah_bulat(qint64 total, double jumlah);

// The card's sheet: the account and period in rows 1 to 3, the headings in
// row 4, one row per line in the order of `k.baris` with its running balance
// (the opening plus each line on the normal side less the other), then the
// totals, "Mutasi" (debits less credits) and "Saldo Akhir".
ledger::report::LembarExcel lembar_bbantu(const KartuBukuBantu& k, const QString& perkiraan, const QString& nama,
                                          const QString& dari, const QString& sampai);

// The account's lines of a period that have a journal header (of their
// number and day), by date and then in the order written, the columns asked for first; bound to
// `parameter_periode` (the account, the start, the day after the end).
QString sql_baris_akun(const QString& kolom);
QVariantList parameter_periode(const QString& perkiraan, const QDate& awal, const QDate& akhir);

// The print: parameters "perkiraan", "nama", "dari", "sampai" (ISO dates),
// "saldo_awal", "saldo_akhir" (the texts the card shows), "saldo" (true:
// each line's stored balance shows), "normal" (true: the movement in the
// account's normal sense, else debits less credits) and "ttd" (true: the
// signature names filled).
ledger::report::Layout layout_rdbbantu();
ledger::report::Data data_rdbbantu(db::Connection& conn, const ledger::report::Parameter& p);
void daftar_laporan_bbantu();

}  // namespace reports
