/*
 * Reads a savings card for the screen, rebuilds its running balances and supplies its passbook
 * lines. The recomputes of one card and of a list both take the save lock and then run
 * `hitung_ulang_kartu_dalam`, which does the work card by card. The direct print and the report
 * `DataReport1` both draw on `baris_cetak_simpanan`, so they show the same unprinted lines.
 */
#include "savings/kartu_simpanan.h"

#include "core/error.h"
#include "core/kartu.h"
#include "core/simpan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/registry.h"

#include <algorithm>

namespace savings {

KartuTampil baca_kartu_tampil(db::Connection& conn, const QString& kode) {
    KartuTampil k;
    k.baris = kartu_simpanan(conn, kode);
    // The lines arrive in the order written, the order the recompute relies on; only the view is
    // turned round.
    std::reverse(k.baris.begin(), k.baris.end());
    core::JumlahSen kredit, debet;
    for (const BarisKartu& b : k.baris) {
        kredit += b.kredit;
        debet += b.debet;
    }
    k.kredit = kredit.rupiah();
    k.debet = debet.rupiah();
    // Taken from the two totals and not from a stored `sisa`, so it can differ from the newest
    // line until the card is recomputed.
    k.saldo = core::dari_sen(core::sen(k.kredit) - core::sen(k.debet));
    return k;
}

QString pesan_hitung_ulang_selesai() {
    return QStringLiteral(" hitung ulang selesai, pastikan jurnal-jurnal yang terjadi pada kartu simpanan ini sudah benar !");
}

// Takes no lock and opens no transaction itself, so the caller must already be inside a save.
double hitung_ulang_kartu_dalam(db::Connection& conn, const QString& kode,
                                const std::function<void(const QString& nomor)>& per_baris) {
    qint64 saldo = 0;
    // Keeps the last line reached for the error message. It is still empty if the read fails, and
    // names the last line if writing the account's balance fails.
    QString nomor;
    try {
        // Read under the lock: a save that came before is in the chain,
        // one that comes after waits for it.
        for (const BarisKartu& b : kartu_simpanan(conn, kode)) {
            nomor = b.nomor;
            if (per_baris) per_baris(nomor);
            // Summed in whole cents so that no rounding error builds up along the chain: a credit
            // of 100.00 and then a debit of 30.50 give `sisa` 100.00 and 69.50.
            saldo += core::sen(b.kredit) - core::sen(b.debet);
            const double sisa = core::dari_sen(saldo);
            // Lines that already hold the right balance are not written.
            if (b.sisa != sisa) conn.execute(QStringLiteral("UPDATE hutang SET sisa = ? WHERE id = ?"), {sisa, b.id});
        }
        // Runs for a card without lines too, and then sets the balance to 0.
        tetapkan_saldo_kartu(conn, kode, core::dari_sen(saldo), false);
    } catch (const core::UserError&) {
        // A refusal keeps its own message instead of being reported as trouble with a line.
        throw;
    } catch (const std::exception& e) {
        qWarning("card recompute failed: %s", e.what());
        // The technical cause goes to the log only. Throwing again carries the failure out to the
        // caller's save, so it does not end as a success.
        throw core::UserError(QStringLiteral("Ada masalah pada transaksi Nomor : ") + nomor, {});
    }
    return core::dari_sen(saldo);
}

double hitung_ulang_kartu(db::Connection& conn, const QString& kode,
                          const std::function<void(const QString& nomor)>& per_baris) {
    double saldo = 0;
    core::simpan_dengan_kunci(conn, [&](core::Penomoran&) { saldo = hitung_ulang_kartu_dalam(conn, kode, per_baris); });
    return saldo;
}

void hitung_ulang_kartu_daftar(db::Connection& conn, const QStringList& kode,
                               const std::function<void(const QString& kode)>& per_kartu) {
    // One save surrounds the whole loop, so an error on the third card also undoes the first two.
    core::simpan_dengan_kunci(conn, [&](core::Penomoran&) {
        for (const QString& k : kode) {
            if (per_kartu) per_kartu(k);
            hitung_ulang_kartu_dalam(conn, k);
        }
    });
}

std::vector<BarisCetakKartu> baris_cetak_simpanan(db::Connection& conn, const QString& kode) {
    std::vector<BarisCetakKartu> out;
    for (const BarisKartu& b : baris_belum_cetak(conn, kode))
        out.push_back({b.id, b.nomor.mid(6, 2), b.tanggal, b.keterangan.left(3), b.debet, b.kredit, b.sisa});
    return out;
}

QString pesan_gagal_cetak_kartu_simpanan() {
    return QStringLiteral("Printer untuk cetak langsung belum siap ! atau setup kartu simpanan belum dilakukan");
}

CetakKartu cetak_kartu_simpanan(const QString& kode) {
    // The first function copies `kode` because it is called after this function has returned; the
    // connection is handed in at each call.
    return {core::kKartuSimpanan, QStringLiteral("ba"), QStringLiteral("bt"), pesan_gagal_cetak_kartu_simpanan(),
            [kode](db::Connection& conn) { return baris_cetak_simpanan(conn, kode); },
            [](db::Connection& conn, const std::vector<qint64>& id) {
                // Marks exactly the lines given by ID, which takes them out of the next print.
                for (qint64 i : id) conn.execute(QStringLiteral("UPDATE hutang SET cetak = 's' WHERE id = ?"), {i});
            }};
}

void daftar_laporan_kartu() {
    using namespace ledger::report;
    const auto data = [](db::Connection& conn, const Parameter& p) {
        // Reads the same rows "ba" and "bt" as the direct print.
        const GeometriKartu g = baca_geometri(conn, QStringLiteral("ba"), QStringLiteral("bt"));
        return susun_halaman(baris_cetak_simpanan(conn, p.value(QStringLiteral("kode")).toString()),
                             p.value(QStringLiteral("mulai")).toInt(), g)
            .baris;
    };
    const auto pasang = [](Layout& l, db::Connection& conn, const Parameter&) {
        pasang_kartu(l, core::baca_kartu(conn, core::kKartuSimpanan));
    };
    daftar_laporan({QStringLiteral("DataReport1"), layout_DataReport1, data, pasang,
                    {{QStringLiteral("kode"), QStringLiteral("01.0001")}, {QStringLiteral("mulai"), 3}}});
}

}  // namespace savings
