/*
 * Finds journals whose debits and credits differ, and savings or other cards whose lines do not
 * add up to the balance stored on the last of them, and prints both lists. Each check replaces the
 * rows its previous run left in a table, and the print later reads that table, so a print shows
 * the state at the last check. The card check knows no table of its own: its queries and the
 * function that writes corrected balances are installed through the setters, which must have run
 * before cek_kartu. Comparisons are made in whole cents, so that rounding in the doubles cannot
 * produce a difference.
 */
#include "ledger/jurnal_salah.h"

#include "core/clock.h"
#include "core/session.h"
#include "core/simpan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"

#include <QHash>
#include <cstdlib>

namespace ledger {

namespace {

// More than 10 apart: a journal whose sides differ by 10 or less is taken as
// balanced.
constexpr qint64 kToleransiJurnal = 1000;  // cents
// Cards: more than 1 apart.
constexpr qint64 kToleransiKartu = 100;

QString iso(const QDate& d) { return d.toString(Qt::ISODate); }

// Keeps the first ten characters, so a stored time of day is dropped; text that is not an ISO date
// gives an invalid QDate.
QDate tanggal_dari(const QVariant& v) { return QDate::fromString(v.toString().left(10), Qt::ISODate); }

// The slots are function-local statics, built at first use, so a setter may run during start-up in
// any order. Slot 0 is Simpanan and any other kind takes slot 1. The reference lets the same
// function serve for reading and for installing.
HitungUlangKartu& hitung_ulang(JenisKartu j) {
    static HitungUlangKartu fn[2];
    return fn[j == JenisKartu::Simpanan ? 0 : 1];
}

SamakanKartu& samakan_akun(JenisKartu j) {
    static SamakanKartu fn[2];
    return fn[j == JenisKartu::Simpanan ? 0 : 1];
}

BacaKartu& baca_kartu(JenisKartu j) {
    static BacaKartu fn[2];
    return fn[j == JenisKartu::Simpanan ? 0 : 1];
}

}  // namespace

void set_baca_kartu(JenisKartu jenis, BacaKartu baca) { baca_kartu(jenis) = std::move(baca); }

// Optional: with nothing installed, cek_kartu still lists the differences and skips the
// write-back.
void set_samakan_kartu(JenisKartu jenis, SamakanKartu fn) { samakan_akun(jenis) = std::move(fn); }

void set_hitung_ulang_kartu(JenisKartu jenis, HitungUlangKartu fn) { hitung_ulang(jenis) = std::move(fn); }
const HitungUlangKartu& hitung_ulang_kartu(JenisKartu jenis) { return hitung_ulang(jenis); }

// Replaces the current user's rows in jurnalsalah and returns the same list. An invalid or
// reversed period still clears the old rows and gives an empty list.
std::vector<JurnalTidakBalance> cek_jurnal_tidak_balance(db::Connection& conn, const QDate& dari,
                                                         const QDate& sampai) {
    std::vector<JurnalTidakBalance> out;
    const QString user = core::sesi().user_id;
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM jurnalsalah WHERE user_id = ?"), {user});
    if (dari.isValid() && sampai.isValid() && dari <= sampai) {
        // A header counts its own lines: those of its number on its day, as
        // another journal may carry the number. The day ends before the next
        // one starts, whatever time is stored.
        const QString awal = iso(dari), akhir = iso(sampai.addDays(1));
        // Grouping by h.id keeps headers with the same number apart. The LEFT JOIN keeps a header
        // without lines; its sums are NULL, read as 0, so it counts as balanced and is not listed.
        auto q = conn.query(
            QStringLiteral("SELECT h.nomor, h.tanggal, h.no_ref, h.keterangan, SUM(d.debet), SUM(d.kredit) "
                           "FROM hjurnal h LEFT JOIN djurnal d ON d.nomor = h.nomor AND d.tanggal = h.tanggal "
                           "WHERE h.tanggal >= ? AND h.tanggal < ? "
                           "GROUP BY h.id, h.nomor, h.tanggal, h.no_ref, h.keterangan ORDER BY h.tanggal, h.id"),
            {awal, akhir});
        while (q.next()) {
            // Positive when the debits are larger. Debits of 1,000.00 against credits of 985.50
            // give 100000 - 98550 = 1450 cents, above 1000, and are listed as 14.50; a difference
            // of exactly 10.00 is skipped.
            const qint64 selisih = core::sen(q.value(4).toDouble()) - core::sen(q.value(5).toDouble());
            if (std::llabs(selisih) <= kToleransiJurnal) continue;
            out.push_back({q.value(0).toString(), tanggal_dari(q.value(1)), q.value(2).toString(),
                           q.value(3).toString(), core::dari_sen(selisih)});
        }
        for (const JurnalTidakBalance& j : out)
            conn.execute(QStringLiteral("INSERT INTO jurnalsalah (user_id, nomor, tanggal, no_ref, keterangan, selisih) "
                                        "VALUES (?, ?, ?, ?, ?, ?)"),
                         {user, j.nomor, iso(j.tanggal), j.no_ref, j.keterangan, j.selisih});
    }
    // The delete and the inserts take effect together, so a reader does not meet a half-written
    // list.
    tx.commit();
    return out;
}

// Checks nothing itself: these are the rows the user's last cek_jurnal_tidak_balance left.
std::vector<JurnalTidakBalance> baca_jurnal_salah(db::Connection& conn) {
    std::vector<JurnalTidakBalance> out;
    auto q = conn.query(QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan, selisih FROM jurnalsalah "
                                       "WHERE user_id = ? ORDER BY tanggal, id"),
                        {core::sesi().user_id});
    while (q.next())
        out.push_back({q.value(0).toString(), tanggal_dari(q.value(1)), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toDouble()});
    return out;
}

// Header and line must agree on number and on the exact stored date, so a line whose number exists
// only on another day is reported too. Gives the first such number, or nothing when each line has
// its header.
std::optional<QString> cari_baris_tanpa_header(db::Connection& conn) {
    const QVariant v = conn.scalar(QStringLiteral("SELECT d.nomor FROM djurnal d WHERE NOT EXISTS "
                                                  "(SELECT 1 FROM hjurnal h WHERE h.nomor = d.nomor AND h.tanggal = d.tanggal) "
                                                  "ORDER BY d.nomor, d.id LIMIT 1"));
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

// Loads the accounts, adds up their lines in one pass, lists the differences and stores them for
// the print. With `samakan` the sums are also handed to the installed write-back. `maju` may be
// empty; otherwise it is called after each account with its position and the total.
HasilCekKartu cek_kartu(db::Connection& conn, JenisKartu jenis, bool samakan,
                        const std::function<void(int, int)>& maju) {
    const bool simpanan = jenis == JenisKartu::Simpanan;
    struct Akun {
        QString kode, nama;
        qint64 saldo_akun = 0;  // tabungan / pinjaman, cents
        bool ada_baris = false;
        qint64 saldo = 0;       // the lines summed
        qint64 terakhir_id = -1;
        qint64 sisa = 0;        // the last line's
        QString tanggal;        // the last line's
    };
    std::vector<Akun> akun;
    // Holds positions, not pointers, because the vector may move its elements while it is still
    // growing. Keys are trimmed and upper-cased, and the lookup below must do the same.
    QHash<QString, size_t> indeks;
    {
        // Columns are read by position: code, name, balance.
        db::Query q = conn.query(baca_kartu(jenis).sql_akun);
        while (q.next()) {
            const QString kode = q.text(0);
            indeks.insert(kode.trimmed().toUpper(), akun.size());
            akun.push_back({kode, q.text(1), core::sen(q.number(2))});
        }
    }
    // The lines stream in by account and then in the order written; an
    // account's lines follow each other, so its entry is looked up once per run.
    {
        // Also by position: code, line id, debit, credit, balance after the line, date. An
        // installed query must keep this order.
        db::Query q = conn.query(baca_kartu(jenis).sql_baris);
        QString kode_lalu;
        // Pointing into the vector is sound here, as no account is added after the block above.
        Akun* a = nullptr;
        bool pertama = true;
        while (q.next()) {
            const QString kode = q.text(0);
            // `pertama` forces the lookup on the first row, whose code could be blank and so equal
            // the initial `kode_lalu`.
            if (pertama || kode != kode_lalu) {
                const auto it = indeks.constFind(kode.trimmed().toUpper());
                a = it == indeks.constEnd() ? nullptr : &akun[*it];
                kode_lalu = kode;
                pertama = false;
            }
            if (!a) continue;  // lines of no account: not this check's to judge
            const qint64 debet = core::sen(q.number(2)), kredit = core::sen(q.number(3));
            // Savings grow by credits, the other kind by debits: a credit of 500.00 and a debit of
            // 200.00 make 30000 cents for Simpanan and -30000 for the other.
            a->saldo += simpanan ? kredit - debet : debet - kredit;
            a->ada_baris = true;
            const qint64 id = q.integer(1);
            // The highest id decides which line is last, whatever order the rows arrive in.
            if (id > a->terakhir_id) {
                a->terakhir_id = id;
                a->sisa = core::sen(q.number(4));
                // Only the matching writes the last line's date back.
                if (samakan) a->tanggal = q.text(5);
            }
        }
    }

    HasilCekKartu h;
    core::JumlahSen total;
    const int n = int(akun.size());
    for (int i = 0; i < n; ++i) {
        const Akun& a = akun[size_t(i)];
        if (a.ada_baris) {
            // The last line's balance is compared with the sum, not the account's own balance. A
            // sum of 1,000.00 against 1,001.00 is 100 cents and passes; 1,001.01 is listed.
            if (std::llabs(a.sisa - a.saldo) > kToleransiKartu)
                h.kartu.push_back({a.kode, a.nama, core::dari_sen(a.saldo), core::dari_sen(a.sisa),
                                   core::dari_sen(a.sisa - a.saldo)});
        } else if (a.saldo_akun != 0) {
            // An account without lines gets no tolerance: a balance of one cent lists it.
            h.kartu.push_back({a.kode, a.nama, 0, core::dari_sen(a.saldo_akun), core::dari_sen(-a.saldo_akun)});
        }
        if (maju) maju(i + 1, n);
    }
    // The differences keep their sign and may cancel: 5.00 and -5.00 total 0 with two cards
    // listed.
    for (const KartuTidakBalance& k : h.kartu) total += k.selisih;
    h.total_selisih = total.rupiah();

    // Shared by both branches below, which supply the transaction it runs in.
    const auto tulis = [&] {
        report::TempReport temp(conn, {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("n1"),
                                       QStringLiteral("n2"), QStringLiteral("n3")});
        temp.kosongkan();
        for (const KartuTidakBalance& k : h.kartu) temp.tambah({k.kode, k.nama, k.saldo_kartu, k.saldo_akun, k.selisih});
        const SamakanKartu& samakan_ke = samakan_akun(jenis);
        if (!samakan || !samakan_ke) return;
        // Goes through each account with lines, not just the listed ones, so a difference within
        // the tolerance is evened out as well.
        for (const Akun& a : akun)
            if (a.ada_baris) samakan_ke(conn, a.kode, core::dari_sen(a.saldo), a.tanggal);
    };
    if (samakan) {
        core::simpan_dengan_kunci(conn, [&](core::Penomoran&) { tulis(); });
    } else {
        db::Transaction tx(conn);
        tulis();
        tx.commit();
    }
    // With `samakan` the result still shows the differences as they were before the matching.
    return h;
}

}  // namespace ledger

namespace ledger {

namespace {

// What both prints share: the common header with the print time, the table,
// its total and the signature row without names.
report::Layout layout_cek(const QString& judul, const std::vector<report::Kolom>& kolom) {
    using namespace report;
    Layout l(judul);
    const int w = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    const int y = tambah_kepala_umum(l, judul, QStringLiteral("Label2"), QStringLiteral("Label3"));
    ph.label(QStringLiteral("Label16"), {72, y, 1600, 225}, QStringLiteral("Cetak Per tanggal :"));
    // Left without text here; pasang_cek finds it by this name and sets the print time.
    ph.label(QStringLiteral("Label17"), {1700, y, 2400, 225});
    ph.garis(QStringLiteral("Line1"), {0, y + 600, w, 0});
    ph.garis(QStringLiteral("Line2"), {0, y + 900, w, 0});
    Tabel t;
    // The column titles sit between the two rules at y + 600 and y + 900, and the header height of
    // y + 960 has to cover both.
    t.y_judul = y + 640;
    t.kolom = kolom;
    tambah_tabel(l, t);
    ph.setTinggi(y + 960);
    l.detail().setTinggi(240);
    Bagian& rf = l.kaki_laporan();
    rf.label(QStringLiteral("Label5"), {72, 60, 1000, 225}, QStringLiteral("Total")).bold();
    tambah_tanda_tangan(rf, 600, w);
    rf.setTinggi(1800);
    return l;
}

report::Layout layout_CetakJSalah1() {
    using namespace report;
    return layout_cek(QStringLiteral("Jurnal Tidak Balance"),
                      {{"Nomor", "nomor", {}, 1600},
                       {"Tanggal", "tanggal", kFormatTanggal, 1100},
                       {"No.Reff", "no_ref", {}, 1200},
                       {"Keterangan", "keterangan", {}, 3500},
                       {"Selisih", "selisih", kFormatBulat, 1700, true, Rata::Kanan}});
}

// The fields are the columns cek_kartu fills through `tulis`. "Saldo" is the last line's balance,
// or the account's own when it has no lines.
report::Layout layout_CetakJSalah() {
    using namespace report;
    return layout_cek(QStringLiteral("Data Tidak Balance"),
                      {{"Kode", "t1", {}, 1400},
                       {"Nama", "t2", {}, 2600},
                       {"Saldo Kartu", "n1", kFormatBulat, 1700, false, Rata::Kanan},
                       {"Saldo", "n2", kFormatBulat, 1700, false, Rata::Kanan},
                       {"Selisih", "n3", kFormatBulat, 1700, true, Rata::Kanan}});
}

void pasang_cek(report::Layout& l, db::Connection& conn, const report::Parameter&) {
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    l.set_teks(QStringLiteral("Label17"), core::sekarang().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

report::Data data_CetakJSalah1(db::Connection& conn, const report::Parameter&) {
    using namespace report;
    return Data::dari_sql(conn,
                          QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan, selisih FROM jurnalsalah "
                                         "WHERE user_id = ? ORDER BY tanggal, id"),
                          {core::sesi().user_id});
}

// The column list must match the one in cek_kartu, in names and order.
report::Data data_CetakJSalah(db::Connection& conn, const report::Parameter&) {
    using namespace report;
    return TempReport(conn, {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("n1"), QStringLiteral("n2"),
                             QStringLiteral("n3")})
        .baca();
}

}  // namespace

void daftar_laporan_jurnal_salah() {
    using namespace report;
    daftar_laporan({QStringLiteral("CetakJSalah1"), layout_CetakJSalah1, data_CetakJSalah1, pasang_cek, {}});
    daftar_laporan({QStringLiteral("CetakJSalah"), layout_CetakJSalah, data_CetakJSalah, pasang_cek, {}});
}

}  // namespace ledger
