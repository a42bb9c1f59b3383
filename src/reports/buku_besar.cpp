/*
 * Computes an account's opening and closing balance in two ways and supplies two printed reports,
 * rdbesar with one line per day and ArusKas with the counter-accounts behind the account's
 * movements. Each report is a layout function, a data function and a pasang function, tied
 * together under a name by daftar_laporan_buku_besar. The two layouts share the page header from
 * kepala, whose blank labels pasang_buku_besar fills by name, so those names must agree. ArusKas
 * first has isi_arus_kas write its rows to the temporary report table, then reads them back and
 * puts them in group order. Amounts are added and compared as whole cents.
 */
#include "reports/buku_besar.h"

#include "core/format.h"
#include "core/helpers.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "reports/bbantu.h"
#include "reports/jurnal_periode.h"
#include "reports/saldo.h"
#include "ui/tanggal.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace reports {

namespace {

const QString kPerkiraan = QStringLiteral("perkiraan");

// Both ends belong to the period, so the same date twice is a valid period of one day. A missing
// code, an unreadable date or a reversed period fails, and both reports then come out without
// rows.
bool periode_sah(const QString& perkiraan, const QDate& awal, const QDate& akhir) {
    return !perkiraan.isEmpty() && awal.isValid() && akhir.isValid() && awal <= akhir;
}

// The page header both reports share, and the report footer's signatures.
void kepala(ledger::report::Layout& l, const QString& label_nama, const QString& judul, const QString& saldo_awal,
            int x_saldo) {
    using namespace ledger::report;
    const int w = l.lebar_isi();
    // The report header is given no height: everything stands in the page header and so repeats on
    // each page.
    l.kepala_laporan().setTinggi(0);
    Bagian& ph = l.kepala_halaman();
    const auto baris = [&](const char* nama, const QString& teks, int y) {
        ph.label(QString::fromLatin1(nama), {72, y, 1500, 225}, teks);
    };
    baris("lblNama", label_nama, 144);
    // Labels made without text are blanks to be filled later by name: Label2, Label6, Label8,
    // Label16 and Label19 are looked up by pasang_buku_besar and must keep these names.
    ph.label(QStringLiteral("Label2"), {1656, 144, w - 3800, 225});
    baris("lblNamaLaporan", QStringLiteral("Nama Laporan       :"), 384);
    ph.label(QStringLiteral("Label3"), {1656, 384, 4000, 225}, judul);
    baris("lblPeriode", QStringLiteral("Periode                  :"), 624);
    ph.label(QStringLiteral("Label6"), {1656, 624, 1100, 225});
    ph.label(QStringLiteral("Label7"), {2800, 624, 600, 225}, QStringLiteral("Sampai"));
    ph.label(QStringLiteral("Label8"), {3450, 624, 1100, 225});
    baris("lblNomor", QStringLiteral("Nomor Perkiraan :"), 864);
    ph.label(QStringLiteral("Label16"), {1656, 864, 2000, 225});
    baris("lblNamaPerkiraan", QStringLiteral("Nama Perkiraan   :"), 1104);
    ph.label(QStringLiteral("Label19"), {1656, 1104, w - 4500, 225});
    ph.label(QStringLiteral("lblSaldoAwal"), {x_saldo - 1300, 1104, 1250, 225}, QStringLiteral("Saldo Awal"));
    // `saldo_awal` is the name of the label, not an amount: rdbesar calls it Label13 and ArusKas
    // Label14. The text is set later under that name.
    ph.label(saldo_awal, {x_saldo, 1104, 1800, 225}, {}, Rata::Kanan);
    tambah_halaman_kanan(ph, w, {{"lblHalaman", "lblHal", "lblDari", "lblJmlHal"}});
}

// `saldo_awal` and `saldo_akhir` are label names here, while the parameters of the same names in
// `p` hold the balances as finished text. Nothing is computed or formatted again, so the caller
// decides how the balances look.
void pasang_buku_besar(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p,
                       const QString& saldo_awal, const QString& saldo_akhir) {
    using namespace ledger::report;
    pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
    // Dates arrive in `p` in a form for reading and are turned into the display form just for the
    // labels.
    const auto teks_tanggal = [&](const char* k) { return ui::tanggal_tampil(tanggal(p, k)); };
    l.set_teks(QStringLiteral("Label16"), p.value(kPerkiraan).toString());
    l.set_teks(QStringLiteral("Label19"), p.value(QStringLiteral("nama")).toString());
    l.set_teks(QStringLiteral("Label6"), teks_tanggal("dari"));
    l.set_teks(QStringLiteral("Label8"), teks_tanggal("sampai"));
    l.set_teks(saldo_awal, p.value(QStringLiteral("saldo_awal")).toString());
    l.set_teks(saldo_akhir, p.value(QStringLiteral("saldo_akhir")).toString());
    pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

// Half to even: `sen` cents as whole rupiah.
qint64 rupiah_genap(qint64 sen) { return qint64(core::bulatkan_rupiah(core::dari_sen(sen))); }

}  // namespace

// Relies on the running balance stored with each journal line. With lines in the period, the first
// gives the opening and the last the closing balance; without any, both are the last balance
// before `awal`. A reversed period skips the first part and gets that earlier balance too.
SaldoPeriode saldo_buku_besar(db::Connection& conn, const QString& perkiraan, const QDate& awal, const QDate& akhir) {
    SaldoPeriode s;
    if (perkiraan.isEmpty() || !awal.isValid() || !akhir.isValid()) return s;
    if (awal <= akhir) {
        const QVariantList par = parameter_periode(perkiraan, awal, akhir);
        // LIMIT 1 is appended to the shared statement, so sql_baris_akun has to end with its
        // ordering and put the earliest line first; otherwise the opening balance would come from
        // some other line.
        auto pertama = conn.query(sql_baris_akun(QStringLiteral("d.saldo, d.debet, d.kredit")) + QStringLiteral(" LIMIT 1"), par);
        if (pertama.next()) {
            // Undoes the first line to get the balance before it. A stored balance of 1200 after a
            // debit of 200 gives 1200 - 200 + 0 = 1000. Each value becomes cents first, so the
            // subtraction is exact.
            s.awal = core::sen(pertama.value(0).toDouble()) - core::sen(pertama.value(1).toDouble()) +
                     core::sen(pertama.value(2).toDouble());
            // Takes the same three parameters as the query before it: the account, the first day,
            // and an upper limit that is itself excluded. Among lines with the same stored date,
            // the highest id counts as the last.
            auto akhir_q = conn.query(QStringLiteral("SELECT d.saldo FROM djurnal d "
                                                     "JOIN hjurnal h ON h.nomor = d.nomor AND h.tanggal = d.tanggal "
                                                     "WHERE d.perkiraan = ? AND d.tanggal >= ? AND d.tanggal < ? "
                                                     "ORDER BY d.tanggal DESC, d.id DESC LIMIT 1"),
                                      par);
            if (akhir_q.next()) s.akhir = core::sen(akhir_q.value(0).toDouble());
            return s;
        }
    }
    // No line in the period: the balance the account stood at before it.
    const QVariant v = conn.scalar(QStringLiteral("SELECT d.saldo FROM djurnal d "
                                                  "JOIN hjurnal h ON h.nomor = d.nomor AND h.tanggal = d.tanggal "
                                                  "WHERE d.perkiraan = ? AND d.tanggal < ? "
                                                  "ORDER BY d.tanggal DESC, d.id DESC LIMIT 1"),
                                   {perkiraan, awal.toString(Qt::ISODate)});
    // An empty value converts to 0, which is the balance of an account that has no earlier line.
    s.awal = s.akhir = core::sen(v.toDouble());
    return s;
}

// Adds up debits and credits and does not use the stored running balance, so its result can be
// told apart from that of saldo_buku_besar when stored balances are out of step with the lines.
SaldoPeriode saldo_buku_bantu(db::Connection& conn, const QString& perkiraan, const QDate& awal, const QDate& akhir) {
    SaldoPeriode s;
    if (perkiraan.isEmpty() || !awal.isValid()) return s;
    // Makes a balance on the account's normal side positive. For a credit account with 300 debit
    // and 1000 credit, -1 * (300 - 1000) gives 700.
    const int arah = debet_normal(perkiraan) ? 1 : -1;
    auto q = conn.query(QStringLiteral("SELECT SUM(debet), SUM(kredit) FROM djurnal WHERE perkiraan = ? AND tanggal < ?"),
                        {perkiraan, awal.toString(Qt::ISODate)});
    if (q.next()) s.awal = arah * (core::sen(q.number(0)) - core::sen(q.number(1)));
    qint64 mutasi = 0;
    // Without a valid end, or with one before the start, the movement stays 0 and the closing
    // balance equals the opening one.
    if (akhir.isValid() && awal <= akhir) {
        auto b = conn.query(sql_baris_akun(QStringLiteral("d.debet, d.kredit")), parameter_periode(perkiraan, awal, akhir));
        while (b.next()) mutasi += arah * (core::sen(b.value(0).toDouble()) - core::sen(b.value(1).toDouble()));
    }
    s.akhir = s.awal + mutasi;
    return s;
}

// Fills the temporary report table with one row per counter-line that accounts for a line of
// `perkiraan`, and returns the number of rows written. An invalid period still empties the table,
// so rows of an earlier run do not show up in the report.
int isi_arus_kas(db::Connection& conn, const QString& perkiraan, const QDate& awal, const QDate& akhir) {
    using namespace ledger::report;
    // The order here is the order of the values given to tr.tambah below: date, number,
    // counter-account, description, in, out and net.
    TempReport tr(conn, {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4"),
                         QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3")});
    // Emptying and refilling belong to one transaction, committed at the end also when no row was
    // written.
    db::Transaction tx(conn);
    tr.kosongkan();
    int ditulis = 0;
    if (periode_sah(perkiraan, awal, akhir)) {
        struct Baris {
            QDate tanggal;
            QString nomor, perkiraan, deskripsi;
            qint64 debet, kredit;
            QString jurnal;  // its journal: the number on its day, as stored
        };
        // Every line of the period of each journal that has a line of the
        // account in the period: its own lines and the counter-lines. A
        // journal is its number on its day; another may carry the number.
        const QString dari = awal.toString(Qt::ISODate), sesudah = akhir.addDays(1).toString(Qt::ISODate);
        // `sesudah` is the day after the last one and is excluded: a period ending 2024-03-31
        // takes dates below 2024-04-01, so a line stored with a time on the 31st still counts. The
        // period is bound twice, for the lines and for the journals chosen in the subquery.
        auto q = conn.query(
            QStringLiteral("SELECT d.tanggal, d.nomor, d.perkiraan, d.deskripsi, d.debet, d.kredit FROM djurnal d "
                           "JOIN hjurnal h ON h.nomor = d.nomor AND h.tanggal = d.tanggal "
                           "WHERE d.tanggal >= ? AND d.tanggal < ? AND (d.nomor, d.tanggal) IN "
                           "(SELECT nomor, tanggal FROM djurnal WHERE perkiraan = ? AND tanggal >= ? AND tanggal < ?) "
                           "ORDER BY d.tanggal, d.nomor, d.perkiraan, d.id"),
            {dari, sesudah, perkiraan, dari, sesudah});
        std::vector<Baris> semua;
        // Holds positions in `semua` and not pointers, because the vector moves its elements as it
        // grows.
        QHash<QString, std::vector<int>> lawan;  // journal -> its counter-lines
        while (q.next()) {
            // The date shown is cut to its day, but the journal key keeps the stored text whole.
            // The line break between number and date keeps the two parts from running together.
            semua.push_back({QDate::fromString(q.text(0).left(10), Qt::ISODate), q.text(1), q.text(2), q.text(3),
                             core::sen(q.number(4)), core::sen(q.number(5)), q.text(1) + QLatin1Char('\n') + q.text(0)});
            if (semua.back().perkiraan != perkiraan) lawan[semua.back().jurnal].push_back(int(semua.size()) - 1);
        }
        for (const Baris& b : semua) {
            if (b.perkiraan != perkiraan) continue;
            // A debit on the account is money in and is explained by the credits of the
            // counter-lines; otherwise it is money out, explained by their debits.
            const bool masuk = b.debet != 0;
            const qint64 jumlah = masuk ? b.debet : b.kredit;
            // A copy, since the order depends on the direction of this line and another line of
            // the same journal may need the opposite one.
            std::vector<int> urut = lawan.value(b.jurnal);
            const auto kapasitas = [&](int i) { return masuk ? semua[size_t(i)].kredit : semua[size_t(i)].debet; };
            // Largest capacity first. Equal ones keep the order of the query, by account and then
            // id, so the same data gives the same rows each time.
            std::stable_sort(urut.begin(), urut.end(), [&](int x, int y) { return kapasitas(x) > kapasitas(y); });
            const auto tulis = [&](int i, qint64 alokasi) {
                const Baris& c = semua[size_t(i)];
                // The allocated part goes to the column of the direction, and the counter-line's
                // own amount on the other side to the other column. Money in of 300 against a line
                // without a debit gives 300, 0 and a net of 300.
                const qint64 n1 = masuk ? alokasi : c.kredit, n2 = masuk ? c.debet : alokasi;
                tr.tambah({ui::tanggal_tampil(c.tanggal), c.nomor, c.perkiraan, c.deskripsi,
                           core::dari_sen(n1), core::dari_sen(n2), core::dari_sen(n1 - n2)});
                ++ditulis;
            };
            if (urut.empty()) continue;  // a journal without another line gives no row
            // One counter-line can cover the whole amount, so the others get no row. With 900
            // debited to the account, 100 debited elsewhere and 1000 credited to a third account,
            // the third alone is written, with 900 and not 1000.
            if (kapasitas(urut[0]) > jumlah) {
                tulis(urut[0], jumlah);
                continue;
            }
            // Walked by capacity; what is left once the rest rounds to a
            // rupiah or less stays unallocated.
            qint64 sisa = jumlah;
            // With 1000 to explain and capacities of 600 and 400, the first row takes 600 and
            // leaves 400, the second takes 400 and leaves 0, which ends the walk.
            for (size_t k = 0; k < urut.size(); ++k) {
                const qint64 kap = kapasitas(urut[k]);
                tulis(urut[k], sisa > kap ? kap : sisa);
                sisa -= kap;
                // A rest of 1.50 rounds to 2 and the walk goes on; 1.49 rounds to 1 and ends it. A
                // rest below zero, after a capacity larger than what was left, ends it too, and so
                // does a single counter-line.
                if (!(urut.size() > 1 && rupiah_genap(sisa) > 1)) break;
            }
        }
    }
    tx.commit();
    return ditulis;
}

// ---- rdbesar

ledger::report::Layout layout_rdbesar() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Laporan Buku Besar"));
    const int w = l.lebar_isi();
    kepala(l, QStringLiteral("Nama                     :"), QStringLiteral("Laporan Buku Besar"), QStringLiteral("Label13"),
           w - 1800);
    Bagian& ph = l.kepala_halaman();
    // The x positions and the width are shared by the titles, the day rows and the totals, which
    // keeps the figures under their headings.
    const int y = 1440, xd = 3000, xk = 5000, xm = 7000, lb = 1900;
    ph.label(QStringLiteral("lblTanggal"), {300, y, 1200, 225}, QStringLiteral("Tanggal")).bold();
    ph.label(QStringLiteral("lblDebet"), {xd, y, lb, 225}, QStringLiteral("Debet"), Rata::Kanan).bold();
    ph.label(QStringLiteral("lblKredit"), {xk, y, lb, 225}, QStringLiteral("Kredit"), Rata::Kanan).bold();
    ph.label(QStringLiteral("lblMutasi"), {xm, y, lb, 225}, QStringLiteral("Mutasi"), Rata::Kanan).bold();
    ph.garis(QStringLiteral("lnKepala"), {0, 1700, w, 0});
    // kepala sets no height for the page header, so the layout does it after adding its titles:
    // 1760 leaves 60 below the rule at 1700.
    ph.setTinggi(1760);

    // One row per day: the lines themselves are not printed.
    const int g = l.grup({QStringLiteral("tanggal")});
    l.kepala_grup(g).setTinggi(0);
    l.detail().setTinggi(0);
    Bagian& gf = l.kaki_grup(g);
    // These stand in the group footer, so the sums below cover one day; the same columns summed in
    // the report footer cover the whole period.
    gf.field(QStringLiteral("txttanggal"), QStringLiteral("tanggal"), {300, 0, 1200, 225}, kFormatTanggal);
    gf.jumlah(QStringLiteral("Function4"), QStringLiteral("debet"), {xd, 0, lb, 225});
    gf.jumlah(QStringLiteral("Function5"), QStringLiteral("kredit"), {xk, 0, lb, 225});
    gf.jumlah(QStringLiteral("Function6"), QStringLiteral("mutasi"), {xm, 0, lb, 225}, kFormatKurung);
    gf.setTinggi(240);

    Bagian& rf = l.kaki_laporan();
    // Runs from the left of Debet to the right of Mutasi: 7000 + 1900 - 3000 = 5900 wide.
    rf.garis(QStringLiteral("lnTotal"), {xd, 30, xm + lb - xd, 0});
    rf.label(QStringLiteral("lblTotal"), {300, 90, 1200, 225}, QStringLiteral("Total     :")).bold();
    rf.jumlah(QStringLiteral("Function1"), QStringLiteral("debet"), {xd, 90, lb, 225}).bold();
    rf.jumlah(QStringLiteral("Function2"), QStringLiteral("kredit"), {xk, 90, lb, 225}).bold();
    rf.jumlah(QStringLiteral("Function3"), QStringLiteral("mutasi"), {xm, 90, lb, 225}, kFormatKurung).bold();
    rf.label(QStringLiteral("lblSaldoAkhir"), {xk, 400, lb, 225}, QStringLiteral("Saldo Akhir")).bold();
    // Left blank for the closing balance, which pasang_rdbesar sets under this name.
    rf.label(QStringLiteral("Label25"), {xm, 400, lb, 225}, {}, Rata::Kanan).bold();
    tambah_tanda_tangan(rf, 900, w);
    rf.setTinggi(2100);
    return l;
}

ledger::report::Data data_rdbesar(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    const QDate awal = tanggal(p, "dari"), akhir = tanggal(p, "sampai");
    const QString perkiraan = p.value(kPerkiraan).toString();
    // The same names in the same order as the SELECT below, so a report without rows still has the
    // columns its layout refers to.
    const QStringList kolom{"nomor", "tanggal", "perkiraan", "deskripsi", "debet", "kredit", "keterangan", "no_ref", "mutasi"};
    if (!periode_sah(perkiraan, awal, akhir)) return Data(kolom);
    // Grouped by the day: a line stored with a time of day joins its day.
    return Data::dari_sql(conn,
                          sql_baris_akun(QStringLiteral("d.nomor, substr(d.tanggal, 1, 10) AS tanggal, d.perkiraan, "
                                                        "d.deskripsi, d.debet, d.kredit, h.keterangan, h.no_ref, "
                                                        "d.debet - d.kredit AS mutasi")),
                          parameter_periode(perkiraan, awal, akhir));
}

// ---- ArusKas

ledger::report::Layout layout_ArusKas() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Laporan Arus Kas"));
    const int w = l.lebar_isi();
    kepala(l, QStringLiteral("Nama Perusahaan :"), QStringLiteral("Laporan Arus Perkiraan"), QStringLiteral("Label14"),
           w - 1800);
    // Replaces the text kepala gave this label, and so has to come after that call.
    l.set_teks(QStringLiteral("lblSaldoAwal"), QStringLiteral("Saldo Awal  :"));
    Bagian& ph = l.kepala_halaman();
    const int y = 1440, lb = 1250;
    // The last column is placed from the right edge, the others from the left, so a change of page
    // width moves Mutasi alone.
    const int xt = 72, xn = 1000, xket = 2250, xm = 4700, xk = 6000, xp = 7300, xmut = w - lb;
    ph.label(QStringLiteral("lblNomor2"), {xn, y, 1200, 225}, QStringLiteral("Nomor ")).bold();
    ph.label(QStringLiteral("lblMasuk"), {xm, y, lb, 225}, QStringLiteral("Masuk"), Rata::Kanan).bold();
    ph.label(QStringLiteral("lblKeluar"), {xk, y, lb, 225}, QStringLiteral("Keluar"), Rata::Kanan).bold();
    ph.label(QStringLiteral("lblPerkiraan"), {xp, y, 1100, 225}, QStringLiteral("Perkiraan")).bold();
    ph.label(QStringLiteral("lblMutasi"), {xmut, y, lb, 225}, QStringLiteral("Mutasi"), Rata::Kanan).bold();
    ph.garis(QStringLiteral("lnKepala"), {0, 1700, w, 0});
    ph.setTinggi(1760);

    // A group ends where the account or description changes from one row to the next, which is why
    // data_ArusKas delivers the rows of a group together.
    const int g = l.grup({QStringLiteral("t3"), QStringLiteral("t4")});
    l.kepala_grup(g).setTinggi(0);
    Bagian& d = l.detail();
    d.field(QStringLiteral("txtt1"), QStringLiteral("t1"), {xt, 0, 900, 225});
    d.field(QStringLiteral("txtt2"), QStringLiteral("t2"), {xn, 0, 1200, 225});
    d.field(QStringLiteral("txtt4"), QStringLiteral("t4"), {xket, 0, xm - xket - 50, 225});
    d.field(QStringLiteral("txtn1"), QStringLiteral("n1"), {xm, 0, lb, 225}, kFormatUang, Rata::Kanan);
    d.field(QStringLiteral("txtn2"), QStringLiteral("n2"), {xk, 0, lb, 225}, kFormatUang, Rata::Kanan);
    d.field(QStringLiteral("txtt3"), QStringLiteral("t3"), {xp, 0, 1100, 225});
    d.field(QStringLiteral("txtn3"), QStringLiteral("n3"), {xmut, 0, lb, 225}, kFormatUang, Rata::Kanan);
    d.setTinggi(240);
    Bagian& gf = l.kaki_grup(g);
    gf.garis(QStringLiteral("lnGrup"), {xm, 10, w - xm, 0});
    gf.field(QStringLiteral("txtgt3"), QStringLiteral("t3"), {xn, 40, 1200, 225}).bold();
    gf.field(QStringLiteral("txtgt4"), QStringLiteral("t4"), {xket, 40, xm - xket - 50, 225}).bold();
    gf.jumlah(QStringLiteral("Function4"), QStringLiteral("n1"), {xm, 40, lb, 225}).bold();
    gf.jumlah(QStringLiteral("Function5"), QStringLiteral("n2"), {xk, 40, lb, 225}).bold();
    gf.jumlah(QStringLiteral("Function6"), QStringLiteral("n3"), {xmut, 40, lb, 225}, kFormatKurung).bold();
    gf.setTinggi(360);

    Bagian& rf = l.kaki_laporan();
    rf.garis(QStringLiteral("lnTotal"), {xm, 30, w - xm, 0});
    rf.label(QStringLiteral("lblTotal"), {xket, 90, 1200, 225}, QStringLiteral("Total     :")).bold();
    rf.jumlah(QStringLiteral("Function1"), QStringLiteral("n1"), {xm, 90, lb, 225}).bold();
    rf.jumlah(QStringLiteral("Function2"), QStringLiteral("n2"), {xk, 90, lb, 225}).bold();
    rf.label(QStringLiteral("lblMutasiTotal"), {xp, 390, 1100, 225}, QStringLiteral("Mutasi  :")).bold();
    rf.jumlah(QStringLiteral("Function3"), QStringLiteral("n3"), {xmut, 390, lb, 225}, kFormatKurung).bold();
    rf.label(QStringLiteral("lblSaldoAkhir"), {xp, 690, 1100, 225}, QStringLiteral("Saldo Akhir :")).bold();
    // Starts 550 further left and is 550 wider than the column, so there is room for a long
    // balance while its right edge stays at the page's edge.
    rf.label(QStringLiteral("Label26"), {xmut - 550, 690, lb + 550, 225}, {}, Rata::Kanan).bold();
    tambah_tanda_tangan(rf, 1100, w);
    rf.setTinggi(2300);
    return l;
}

// Rewrites the temporary table on each call before reading it, so the rows belong to the
// parameters given here and not to an earlier run.
ledger::report::Data data_ArusKas(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    isi_arus_kas(conn, p.value(kPerkiraan).toString(), tanggal(p, "dari"), tanggal(p, "sampai"));
    // The positions matter below: 2 and 3 are the counter-account and description that form the
    // group. T5 and n4 are read along though isi_arus_kas does not write them.
    const QStringList sel{"T1", "T2", "T3", "T4", "T5", "n1", "n2", "n3", "n4"};
    const Data rows = TempReport(conn, sel).baca({QStringLiteral("T3")});
    // One group per counter-account and description, where its first row stands.
    std::vector<int> urut(size_t(rows.baris())), grup(size_t(rows.baris()));
    QHash<QString, int> pertama;
    for (int r = 0; r < rows.baris(); ++r) {
        urut[size_t(r)] = r;
        // The null character separates the two parts, so that "12" with "3" and "1" with "23" do
        // not become the same key.
        const QString k = rows.nilai(r, 2).toString() + QChar(0) + rows.nilai(r, 3).toString();
        auto it = pertama.constFind(k);
        if (it == pertama.constEnd()) it = pertama.insert(k, r);
        grup[size_t(r)] = *it;
    }
    // Orders by the first row of each group and keeps the row order inside it. Rows with keys A,
    // B, A, C get the group numbers 0, 1, 0, 3 and come out as rows 0, 2, 1, 3.
    std::stable_sort(urut.begin(), urut.end(), [&](int a, int b) { return grup[size_t(a)] < grup[size_t(b)]; });
    // Same order as `sel`, with the lower-case names the layout's fields and groups use.
    Data d({QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"), QStringLiteral("t4"), QStringLiteral("t5"),
            QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3"), QStringLiteral("n4")});
    for (int r : urut) {
        QVariantList b;
        for (int c = 0; c < sel.size(); ++c) b << rows.nilai(r, c);
        d.tambah(b);
    }
    return d;
}

namespace {

// Adds the two label names to the call the registry makes. They must be the ones layout_rdbesar
// created for the opening and closing balance.
void pasang_rdbesar(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_buku_besar(l, conn, p, QStringLiteral("Label13"), QStringLiteral("Label25"));
}

// As for rdbesar, with the label names of layout_ArusKas.
void pasang_ArusKas(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_buku_besar(l, conn, p, QStringLiteral("Label14"), QStringLiteral("Label26"));
}

}  // namespace

void daftar_laporan_buku_besar() {
    using namespace ledger::report;
    // Sample parameters that show the form each value must have: dates in ISO form, balances as
    // finished text, since they are printed as they come.
    const Parameter contoh{{kPerkiraan, QStringLiteral("01.101")},
                           {QStringLiteral("nama"), QStringLiteral("Kas")},
                           {QStringLiteral("dari"), QStringLiteral("2024-03-01")},
                           {QStringLiteral("sampai"), QStringLiteral("2024-03-31")},
                           {QStringLiteral("saldo_awal"), QStringLiteral("2.000.000,00")},
                           {QStringLiteral("saldo_akhir"), QStringLiteral("499.999,50")}};
    // The name is the key under which a report is registered. Both reports take the same
    // parameters, so one sample serves the two.
    daftar_laporan({QStringLiteral("rdbesar"), layout_rdbesar, data_rdbesar, pasang_rdbesar, contoh});
    daftar_laporan({QStringLiteral("ArusKas"), layout_ArusKas, data_ArusKas, pasang_ArusKas, contoh});
}

}  // namespace reports
