#include "ledger/jurnal_manual.h"

#include "core/batas_jumlah.h"
#include "core/error.h"
#include "core/format.h"
#include "core/helpers.h"
#include "core/sama_kode.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/tanggal_tersimpan.h"

namespace ledger {

namespace {

core::UserError pesan(const QString& text) { return core::UserError(text, QStringLiteral("Pesan")); }

// What can be told from the lines alone, before the lock is taken: something to
// post, one non-zero side per line, no negative amount, a journal balanced to
// the cent.
void periksa_baris(const std::vector<BarisManual>& baris, const QString& kosong) {
    using core::sen;
    if (baris.empty()) throw pesan(kosong);
    for (const auto& b : baris) {
        if (!core::jumlah_dalam_batas(b.debet) || !core::jumlah_dalam_batas(b.kredit))
            throw pesan(core::pesan_batas_jumlah());
        if (b.debet < 0 || b.kredit < 0) throw pesan(kNegatif);
        if (sen(b.debet) == 0 && sen(b.kredit) == 0) throw pesan(kSamaSamaNol);
        if (sen(b.debet) != 0 && sen(b.kredit) != 0) throw pesan(kDuaSisi);
    }
    const Total t = hitung_total(baris);
    if (!core::jumlah_dalam_batas(t.debet) || !core::jumlah_dalam_batas(t.kredit))
        throw pesan(core::pesan_batas_jumlah(QStringLiteral("Total")));
    if (sen(t.debet) != sen(t.kredit)) throw pesan(kHarusSama);
}

void periksa(db::Connection& conn, const JurnalManual& j, const QString& kosong) {
    core::cek_tanggal_transaksi(conn, j.tanggal);
    periksa_baris(j.baris, kosong);
}

// Under the lock, so that the chart cannot change before the lines are posted:
// every line on a detail account that exists.
void periksa_akun(db::Connection& conn, const std::vector<BarisManual>& baris) {
    for (const auto& b : baris) {
        const QVariant tingkat =
            conn.scalar(QStringLiteral("SELECT tingkat FROM coa WHERE perkiraan = ?"), {b.perkiraan.trimmed()});
        if (!tingkat.isValid()) throw pesan(kDataTidakDitemukan + QStringLiteral(" : ") + b.perkiraan);
        if (!core::sama_kode(tingkat.toString(), "D"))
            throw pesan(kBukanDetail.arg(b.perkiraan));
    }
}

std::vector<BarisJurnal> baris_dari_manual(const std::vector<BarisManual>& baris) {
    std::vector<BarisJurnal> out;
    out.reserve(baris.size());
    for (const auto& b : baris) out.push_back({b.perkiraan.trimmed(), b.deskripsi, b.debet, b.kredit});
    return out;
}

// The header read for the re-entry or the edit, by its row: another journal
// may carry the number. A header gone (or renumbered) meanwhile fails the save.
void tulis_header(db::Connection& conn, const JurnalManual& j, double jumlah) {
    const int n = conn.execute(
        QStringLiteral("UPDATE hjurnal SET tanggal = ?, no_ref = ?, keterangan = ?, jumlah = ? WHERE id = ? AND nomor = ?"),
        {core::teks_iso(j.tanggal), j.no_ref, j.keterangan, jumlah, j.id_header, j.nomor});
    if (n != 1) throw db::Error(QStringLiteral("journal header not found: ") + j.nomor);
}

}  // namespace

double baca_nilai(const QString& typed) {
    const std::optional<double> v = core::baca_angka(typed);
    if (!v) throw pesan(kBukanAngka);
    if (*v < 0) throw pesan(kNegatif);
    return core::bulat_sen(*v);
}

std::optional<Akun> cari_perkiraan(db::Connection& conn, const QString& kode) {
    auto q = conn.query(QStringLiteral("SELECT perkiraan, deskripsi, grup FROM coa WHERE perkiraan = ? ORDER BY id LIMIT 1"),
                        {kode.trimmed()});
    if (!q.next()) return std::nullopt;
    return Akun{q.text(QStringLiteral("perkiraan")), q.text(QStringLiteral("deskripsi")), q.text(QStringLiteral("grup"))};
}

Total hitung_total(const std::vector<BarisManual>& baris) {
    return {core::jumlah_sen(baris, [](const BarisManual& b) { return b.debet; }).rupiah(),
            core::jumlah_sen(baris, [](const BarisManual& b) { return b.kredit; }).rupiah()};
}

std::optional<JurnalManual> baca_jurnal(db::Connection& conn, const QString& nomor, const QString& tanggal) {
    auto h = conn.query(QStringLiteral("SELECT id, nomor, tanggal, no_ref, keterangan FROM hjurnal "
                                       "WHERE nomor = ? AND tanggal = ? ORDER BY id LIMIT 1"),
                        {nomor, tanggal});
    if (!h.next()) return std::nullopt;
    JurnalManual j;
    j.id_header = h.integer(QStringLiteral("id"));
    j.nomor = h.text(QStringLiteral("nomor"));
    j.tanggal = QDate::fromString(h.text(QStringLiteral("tanggal")).left(10), Qt::ISODate);
    j.no_ref = h.text(QStringLiteral("no_ref"));
    j.keterangan = h.text(QStringLiteral("keterangan"));
    auto l = conn.query(QStringLiteral("SELECT id, perkiraan, deskripsi, debet, kredit FROM djurnal "
                                       "WHERE nomor = ? AND tanggal = ? ORDER BY id"),
                        {nomor, tanggal});
    while (l.next())
        j.baris.push_back({l.integer(QStringLiteral("id")), l.text(QStringLiteral("perkiraan")),
                           l.text(QStringLiteral("deskripsi")), l.number(QStringLiteral("debet")),
                           l.number(QStringLiteral("kredit"))});
    return j;
}

QString simpan_jurnal_baru(db::Connection& conn, const JurnalManual& j) {
    periksa(conn, j, kGagalBaru);
    const Total t = hitung_total(j.baris);
    QString nomor;
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran& p) {
            periksa_akun(conn, j.baris);
            p.untuk_hari(j.tanggal);
            nomor = p.ambil(QStringLiteral("GL"));
            Pembukuan(conn).catat_jurnal({nomor, j.tanggal, j.no_ref, j.keterangan, t.debet, {}, QStringLiteral("e")},
                                         baris_dari_manual(j.baris));
        },
        {kGagalBaru});
    return nomor;
}

void simpan_isi_ulang(db::Connection& conn, const JurnalManual& j) {
    periksa(conn, j, kGagalIsiUlang);
    const Total t = hitung_total(j.baris);
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran&) {
            periksa_akun(conn, j.baris);
            // The header takes what the form shows, like the lines it receives.
            tulis_header(conn, j, t.debet);
            Pembukuan(conn).catat_baris(j.nomor, j.tanggal, baris_dari_manual(j.baris));
        },
        {kGagalIsiUlang});
}

void update_jurnal(db::Connection& conn, const JurnalManual& j) {
    periksa(conn, j, kGagalBaru);
    const Total t = hitung_total(j.baris);
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran&) {
            tulis_header(conn, j, t.debet);
            Pembukuan buku(conn);
            // Header and lines are matched on the exact text of their date:
            // every line takes the bare day the header now carries, also one
            // stored with a time of day.
            const QString tanggal = core::teks_iso(j.tanggal);
            for (const auto& b : j.baris) {
                // The line as stored now, by its id: its account and the amounts
                // the running totals hold for it. A line of another day is no
                // line of this journal: the edit moves no line to another day.
                QString perkiraan;
                double d = 0, k = 0;
                {
                    auto q = conn.query(QStringLiteral("SELECT perkiraan, tanggal, debet, kredit FROM djurnal "
                                                       "WHERE id = ? AND nomor = ?"),
                                        {b.id, j.nomor});
                    if (!q.next() || db::hari_saja(q.text(QStringLiteral("tanggal"))) != tanggal)
                        throw db::Error(QStringLiteral("journal line not found"));
                    perkiraan = q.text(QStringLiteral("perkiraan"));
                    d = b.debet - q.number(QStringLiteral("debet"));
                    k = b.kredit - q.number(QStringLiteral("kredit"));
                }
                periksa_akun(conn, {{0, perkiraan, {}, 0, 0}});
                conn.execute(QStringLiteral("UPDATE djurnal SET debet = ?, kredit = ?, tanggal = ? WHERE id = ?"),
                             {b.debet, b.kredit, tanggal, b.id});
                if (d == 0 && k == 0) continue;
                // Each stored balance of the account from this line on (in the
                // ledger's order: date, then id) included the old amount.
                if (buku.gerakkan(perkiraan, d, k))
                    conn.execute(QStringLiteral("UPDATE djurnal SET saldo = saldo + ? WHERE perkiraan = ? "
                                                "AND saldo IS NOT NULL AND (tanggal > ? OR (tanggal = ? AND id >= ?))"),
                                 {d - k, perkiraan, tanggal, tanggal, b.id});
            }
            buku.simpan();
        },
        {kGagalBaru});
}

}  // namespace ledger
