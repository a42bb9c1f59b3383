/*
 * Measures each active loan against its own repayment schedule and builds the printed arrears list
 * from the differences. The report's parameters become filters, the matching loans are read in
 * code order, and angka_tunggakan says what principal should be left and what interest should be
 * paid by today. tulis_tunggakan then writes one scratch row per loan and reads back the rows
 * above the thresholds, numbered in list order. The layout binds its fields to those scratch
 * columns by name, and pasang_tungflat sets the header labels. The scratch rows are cleared on
 * each run, so a run belongs inside a transaction.
 */
#include "reports/tunggakan.h"

#include "core/clock.h"
#include "core/session.h"
#include "core/error.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "loans/angsuran.h"
#include "reports/laporan7.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace reports {

namespace {

const QString kTungflat = QStringLiteral("tungflat");

// Figures with no term to spread over (a term of 0) count as past their term.
double pokok_lurus(double P, double e, double n, bool lewat) { return lewat ? 0.0 : P - e * (P / n); }

}  // namespace

// Caps the elapsed periods at the term, then lets the loan's method fill pe and ie. Both start at
// 0, so a branch that leaves ie alone makes no interest due. For P 1,200,000 at 1 percent over 12
// periods with 3 elapsed, a flat loan gets pe 1,200,000 - 3 * 100,000 = 900,000 and ie 3 * 12,000
// = 36,000.
AngkaTunggakan angka_tunggakan(const PinjamanTunggakan& p, const QDate& hari_ini) {
    const double P = p.batas_kredit, r = p.bunga, n = p.waktu;
    // Without a readable registration date no period counts as elapsed, so a loan with a term is
    // held to its full principal and no interest.
    double e = p.tgl_registrasi.isValid()
                   ? loans::periode_berjalan(p.tgl_registrasi, hari_ini, p.periode == QLatin1String("b"))
                   : 0;
    if (e > n) e = n;
    // Keeps P / n in pokok_lurus from being worked out with a term of 0. The interest loops need
    // no such test: with n at 0 the cap holds e, and so m, below 1 and their bodies do not run.
    const bool lewat = n <= 0 || e >= n;
    AngkaTunggakan a;
    a.e = e;
    // The periods an effective or annuity schedule has run, halves to even.
    const double m = std::nearbyint(e);
    switch (loans::metode_dari_kode(p.keterangan)) {
    case loans::Metode::Flat:
        a.pe = pokok_lurus(P, e, n, lewat);
        a.ie = e * (P * r / 100);
        break;
    case loans::Metode::RC:
        // A revolving line's interest runs on what is drawn, day by day, and
        // its runs bill it: its terms make nothing due. Figured on the whole
        // credit line, a line that had drawn a fifth of it and paid every
        // bill stood four fifths of the line's interest in arrears.
        a.pe = lewat ? 0 : P;
        break;
    case loans::Metode::TanpaBunga:
        // Repaid as the desk and the runs repay it, P / n a period: taken
        // whole until its term, a loan behind stayed off the list.
        a.pe = pokok_lurus(P, e, n, lewat);
        break;
    case loans::Metode::Efektif:
        a.pe = pokok_lurus(P, e, n, lewat);
        // Interest runs on the balance left after the earlier equal instalments. For P 1,200,000
        // at 1 percent over 12 periods, three periods give 12,000 + 11,000 + 10,000 = 33,000,
        // where a flat loan gives 36,000.
        for (int j = 1; j <= int(m); ++j) a.ie += (P - (j - 1) * (P / n)) * r / 100;
        break;
    case loans::Metode::Anuitas: {
        a.pe = P;
        // With no period run the whole principal stands and no interest is due. Past this line n
        // is above 0, because m reaches 1 only when e is above 0 and e never exceeds n, so P / n
        // below has a value.
        if (m < 1) break;
        // At rate 0 an annuity repays in equal parts; the formula has no value there.
        const double A = loans::angsuran_anuitas(P, r, n).value_or(P / n);
        double B = P;
        // Each instalment pays the interest on the balance first and the rest lowers the balance.
        // With P 1,000,000, r 10, n 2 and A 576,190.48, the first round takes 100,000 interest and
        // leaves 523,809.52; the second takes 52,380.95 and leaves about 0.
        for (int j = 1; j <= int(m); ++j) {
            const double i = B * r / 100;
            a.ie += i;
            B -= A - i;
        }
        a.pe = B;
        break;
    }
    default:
        // Any other method owes its whole principal until the term ends and nothing after, with ie
        // left at 0.
        a.pe = lewat ? 0 : P;
        break;
    }
    // The annuity loop subtracts in floating point and can end slightly below 0 at full term; a
    // negative pe would show up as principal in arrears.
    if (a.pe < 0) a.pe = 0;
    return a;
}

// Turns the form's parameters into filters. An unset optional means no filter, which differs from
// one set to an empty text, so each filter is assigned only under the list codes that use it.
// Without a `kode` parameter the default d14 stands and takes every active loan.
PilihanTunggakan pilihan_tunggakan(const ledger::report::Parameter& p) {
    PilihanTunggakan out;
    if (p.contains(QLatin1String(kKodeTunggakan))) out.kode = p.value(QLatin1String(kKodeTunggakan)).toString();
    // One parameter carries the chosen text for two lists; the code decides whether it is read as
    // a sector (d19) or an officer (d20).
    const QString pilihan = p.value(QLatin1String(kPilihan)).toString();
    if (out.kode == QLatin1String("d19")) out.sektor = pilihan;
    if (out.kode == QLatin1String("d20")) out.avalis = pilihan;
    // The presence of the key is what counts here: an absent one leaves its filter unset, so d16
    // can narrow by officer, by sector or by both.
    if (out.kode == QLatin1String("d16")) {
        if (p.contains(QLatin1String(kAvalisTunggakan))) out.avalis = p.value(QLatin1String(kAvalisTunggakan)).toString();
        if (p.contains(QLatin1String(kSektorTunggakan))) out.sektor = p.value(QLatin1String(kSektorTunggakan)).toString();
    }
    if (out.kode == QLatin1String("d15") || out.kode == QLatin1String("d20")) {
        const QDate d = QDate::fromString(p.value(QStringLiteral("dari")).toString(), Qt::ISODate);
        // A picked 15th gives 15. An unreadable date still sets the day, to 0, so the list stays a
        // billing-day list instead of widening to all days.
        out.hari = d.isValid() ? d.day() : 0;
    }
    return out;
}

namespace {

// The order is a contract: the values passed to t.tambah, the SELECT that reads them back and the
// index of T5 all follow it, and the layout's fields use the same names. A new column has to be
// added here and in the t.tambah call at the same position.
const QStringList& kolom_tunggakan() {
    static const QStringList k = {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9",
                                  "n1", "n2", "n3", "n4", "n5", "c1", "c5"};
    return k;
}

// One loan as read from `pelanggan`: syarat goes into the schedule's arithmetic, the rest is
// carried to the scratch row or compared with the schedule. The QVariant members let a missing
// value pass through as null.
struct BarisPinjaman {
    PinjamanTunggakan syarat;
    QVariant kode, nama, tgl, alamat;
    QString waktu;
    int hari = 0;
    double ke = 0, pinjaman = 0, totalbunga = 0, bungaterbayar = 0;
};

// The billing day is not filtered here; tulis_tunggakan compares it later, so a billing-day run
// also reads and writes the loans of other days.
std::vector<BarisPinjaman> baca_pinjaman(db::Connection& conn, const PilihanTunggakan& pilihan) {
    QString sql = QStringLiteral(
        "SELECT kode, nama, tgl_registrasi, waktu, periode, keterangan, alamat, telepon, batas_kredit, bunga, "
        "pinjaman, totalbunga, bungaterbayar, ke FROM pelanggan WHERE status2 = ? AND pinjaman <> 0");
    // Values are bound by position, so each condition added to sql must append its value to nilai
    // in the same step.
    QVariantList nilai{QStringLiteral("a")};
    if (pilihan.avalis) {
        sql += QStringLiteral(" AND nama_sales = ?");
        nilai << *pilihan.avalis;
    }
    if (pilihan.sektor) {
        sql += QStringLiteral(" AND kontak = ?");
        nilai << *pilihan.sektor;
    }
    sql += QStringLiteral(" ORDER BY kode");
    std::vector<BarisPinjaman> out;
    db::Query q = conn.query(sql, nilai);
    // The column numbers follow the SELECT list above, so a column inserted there shifts the reads
    // after it.
    while (q.next()) {
        BarisPinjaman b;
        b.kode = q.value(0);
        b.nama = q.value(1);
        b.tgl = q.value(2);
        // Ten characters hold the ISO date and cut off a time part if there is one. An unreadable
        // date gives an invalid QDate, whose day() is 0.
        b.syarat.tgl_registrasi = QDate::fromString(b.tgl.toString().left(10), Qt::ISODate);
        b.hari = b.syarat.tgl_registrasi.day();
        b.syarat.waktu = q.value(3).toDouble();
        // Fifteen significant digits print a whole term without decimals, 12 rather than 12.0, and
        // keep the fraction of a broken one.
        b.waktu = QString::number(b.syarat.waktu, 'g', 15);
        b.syarat.periode = q.value(4).toString();
        b.syarat.keterangan = q.value(5).toString();
        // Either part missing leaves the whole address line empty.
        const QVariant alamat = q.value(6), telepon = q.value(7);
        if (!alamat.isNull() && !telepon.isNull())
            b.alamat = alamat.toString() + QStringLiteral(" / ") + telepon.toString();
        b.syarat.batas_kredit = q.value(8).toDouble();
        b.syarat.bunga = q.value(9).toDouble();
        b.pinjaman = q.value(10).toDouble();
        b.totalbunga = q.value(11).toDouble();
        b.bungaterbayar = q.value(12).toDouble();
        b.ke = q.value(13).toDouble();
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace

// Works in two passes. The first writes every loan taken to the scratch table, listed or not; the
// second selects the listed ones with SQL and returns them. The listing test therefore stands
// twice, in `tampil` and in the WHERE clause, and the two must stay alike.
ledger::report::Data tulis_tunggakan(db::Connection& conn, const PilihanTunggakan& pilihan, const QDate& hari_ini,
                                     const std::function<void(int done, int total)>& langkah) {
    using namespace ledger::report;
    const std::vector<BarisPinjaman> pinjaman = baca_pinjaman(conn, pilihan);
    // A billing-day list without loans goes on instead: it clears the earlier rows and returns an
    // empty list.
    if (pinjaman.empty() && !pilihan.hari) throw core::UserError(QStringLiteral(" Tidak ada data"), QString(), ui::Icon::None);
    // Interest lists a loan above batas, principal from batas_pokok up. On an ordinary list 1.49
    // of principal shows as 1 and stays off, while 1.50 shows as 2 and is listed; on a billing-day
    // list the cut lies at 0.50.
    const double batas = pilihan.hari ? 0 : 1;
    // The principal behind, in whole rupiah as the list shows it (half away
    // from zero), above the same threshold: the cents a schedule's
    // instalments leave over (1,000,000 over 3 is paid 333,333.33 a time)
    // never list a loan paid to its schedule.
    const double batas_pokok = batas + 0.5;
    const QString hari = pilihan.hari ? QString::number(*pilihan.hari) : QString();

    // Counted before the rows are deleted, because the deletion makes up the first part of the
    // progress. With 1,200 old rows and 800 loans the total is 2,000 and langkah is called at 0,
    // 1,500 and 2,000.
    const int lama = int(ledger::report::jumlah_temp_report(conn));
    const int total = lama + int(pinjaman.size());
    // A bar moved per loan would cost more than the loan; every 500th.
    const auto maju = [&](int done) {
        // An empty billing-day list over an empty scratch table reports 0 of 0, so the callback
        // must cope with a total of 0.
        if (langkah && (done % 500 == 0 || done == total)) langkah(done, total);
    };
    maju(0);
    TempReport t(conn, kolom_tunggakan());
    t.kosongkan();
    maju(lama);

    // Listed rows are numbered in code order as they are written; the
    // numbering is checked against the list's own order below.
    int urut = 0, nomor = 0;
    for (const BarisPinjaman& b : pinjaman) {
        const AngkaTunggakan a = angka_tunggakan(b.syarat, hari_ini);
        const double n = b.syarat.waktu;
        // Takes the billed interest out of the balance to leave principal: 980,000 with 30,000
        // billed leaves 950,000. A totalbunga below zero is added back by the same subtraction.
        const double sisa = b.pinjaman - b.totalbunga;
        // The interest due to date less the interest paid. What is due is
        // the larger of what the schedule makes due and what was billed
        // (`totalbunga` + `bungaterbayar`), so c5 is the larger of the
        // schedule's due less the paid and the billed interest unpaid. On
        // books that post interest when paid nothing is billed and the desk
        // drives `totalbunga` below zero by the very interest paid: adding it
        // to the schedule's figure counted the paid interest twice, and on
        // billed books it counted the billed part of the due twice.
        const double c5 = std::max(a.ie - b.bungaterbayar, b.totalbunga);
        const QString jat = QString::number(b.hari);
        // Below zero for a loan ahead of its schedule, which can still be listed for its interest.
        const double n5 = sisa - a.pe;
        const bool tampil = (c5 > batas || n5 >= batas_pokok) && (!pilihan.hari || jat == hari);
        ++urut;
        // The order must match kolom_tunggakan. A row that is not listed gets its place among all
        // loans in T5, and nomor moves on only for listed rows. n1 shows `ke` capped at the term,
        // while c1 counts from the uncapped value: 5 periods elapsed with `ke` at 3 gives 3.
        t.tambah({b.kode, b.nama, b.tgl, b.waktu, QString::number(tampil ? ++nomor : urut), b.syarat.periode,
                  b.syarat.keterangan, b.alamat, pilihan.hari ? QVariant(jat) : QVariant(), b.ke > n ? n : b.ke,
                  b.syarat.batas_kredit, sisa, a.pe, n5, a.e - b.ke + 1, c5});
        maju(lama + urut);
    }

    // The per-user lists go by T1, the billing-day lists as written.
    QString sql = QStringLiteral("SELECT id, %1 FROM temp_report WHERE user_id = ? AND (c5 > ? OR n5 >= ?)")
                      .arg(kolom_tunggakan().join(QStringLiteral(", ")));
    QVariantList nilai{core::sesi().user_id, batas, batas_pokok};
    if (pilihan.hari) {
        // T9 and hari are both day numbers turned into text the same way, without a leading zero,
        // so comparing them as text is exact.
        sql += QStringLiteral(" AND T9 = ? ORDER BY id");
        nilai << hari;
    } else {
        sql += QStringLiteral(" ORDER BY T1, id");
    }
    Data out(kolom_tunggakan());
    std::vector<std::pair<qint64, int>> ubah;
    db::Query q = conn.query(sql, nilai);
    const int t5 = int(kolom_tunggakan().indexOf(QStringLiteral("T5")));
    int no = 0;
    while (q.next()) {
        QVariantList baris;
        baris.reserve(kolom_tunggakan().size());
        // Column 0 is the row's id, hence the shift by one.
        for (int c = 0; c < kolom_tunggakan().size(); ++c) baris << q.value(c + 1);
        const QString benar = QString::number(++no);
        // The first pass numbered in the order of `pelanggan`, this one reads in the order of the
        // scratch table, and the two sorts can differ. Corrected numbers go into the returned rows
        // at once, while the updates wait in ubah until the query has been read to its end.
        if (baris[t5].toString() != benar) {
            ubah.emplace_back(q.value(0).toLongLong(), no);
            baris[t5] = benar;
        }
        out.tambah(baris);
    }
    for (const auto& [id, n] : ubah)
        conn.send(QStringLiteral("UPDATE temp_report SET T5 = ? WHERE id = ?"), {QString::number(n), id});
    return out;
}

// ---- tungflat

namespace {

// The columns' left edges and widths, in twips from the left margin.
enum : int {
    // Each column starts 40 twips after the one before it ends, for example 420 after 0 + 380, and
    // the last ends at 10,900, inside the width of 10,944. Widening one means moving those to its
    // right.
    kNoX = 0, kNoW = 380,
    kKodeX = 420, kKodeW = 1000,
    kNamaX = 1460, kNamaW = 2000,
    kKeX = 3500, kKeW = 700,
    kJenisX = 4240, kJenisW = 500,
    kRealX = 4780, kRealW = 1100,
    kSebX = 5920, kSebW = 1100,
    kJanjiX = 7060, kJanjiW = 1100,
    kPokokX = 8200, kPokokW = 1000,
    kJasaX = 9240, kJasaW = 1000,
    kXX = 10280, kXW = 620,
};

ledger::report::Layout layout_tungflat() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Laporan Tunggakkan Flat (Cash Basis)"));
    const int lebar = 10944;
    // Splits what the paper leaves beside the table evenly, so the table stands centred.
    l.margin_kiri = l.margin_kanan = (l.lebar_kertas - lebar) / 2;
    const int y = tambah_kepala_umum(l, QStringLiteral("Laporan Tunggakan"), QStringLiteral("Label2"),
                                     QStringLiteral("Label4"));
    Bagian& ph = l.kepala_halaman();
    ph.label(QStringLiteral("lblTanggal"), {72, y, 1500, 225}, QStringLiteral("Tanggal :"));
    ph.label(QStringLiteral("lblTglCetak"), {1656, y, 1300, 225}, QStringLiteral("%d"));
    ph.label(QStringLiteral("Label14"), {3100, y, 1750, 225}, QStringLiteral("Tanggal Penagihan :"));
    ph.label(QStringLiteral("Label16"), {4900, y, 400, 225});
    ph.label(QStringLiteral("Label43"), {5300, y, 1000, 225}, QStringLiteral("Kategori :"));
    ph.label(QStringLiteral("Label44"), {6350, y, lebar - 6400, 225}, QStringLiteral("nama avalis"));
    // Hidden by default because the plain list has neither a billing day nor a category;
    // pasang_tungflat shows them by these same names.
    for (const char* n : {"Label14", "Label16", "Label43", "Label44"}) l.set_tampil(QString::fromLatin1(n), false);

    // Two rows of headings between rules; the group headings stand over two
    // cells each, with a rule under them.
    const int y0 = y + 330, y1 = y0 + 40, y2 = y0 + 330, y3 = y0 + 600;
    ph.garis(QStringLiteral("lnAtas"), {0, y0, lebar, 0});
    ph.garis(QStringLiteral("lnBawah"), {0, y3, lebar, 0});
    // The width runs from the left edge of the first cell to the right edge of the second, gap
    // included: 7,060 + 1,100 - 5,920 = 2,240.
    ph.garis(QStringLiteral("lnSisa"), {kSebX, y0 + 290, kJanjiX + kJanjiW - kSebX, 0});
    ph.garis(QStringLiteral("lnTunggakan"), {kPokokX, y0 + 290, kJasaX + kJasaW - kPokokX, 0});
    const int batas[] = {kKodeX, kNamaX, kKeX, kJenisX, kRealX, kSebX, kJanjiX, kPokokX, kJasaX, kXX};
    int i = 0;
    // Twenty twips left of a column is the middle of the 40 twip gap, so the first rule falls at
    // 400, between 380 and 420.
    for (int x : batas) ph.garis(QStringLiteral("lnKolom%1").arg(++i), {x - 20, y0, 0, y3 - y0});
    const struct {
        const char* nama;
        int x, w, y;
        const char* teks;
        Rata rata;
    } judul[] = {
        {"lblNo", kNoX, kNoW, y1, "No", Rata::Kanan},
        {"lblKode", kKodeX, kKodeW, y1, "Kode", Rata::Kiri},
        {"lblNamaPeminjam", kNamaX, kNamaW, y1, "Nama", Rata::Kiri},
        {"lblAlamat", kNamaX, kNamaW, y2, "Alamat / telp", Rata::Kiri},
        {"lblKe", kKeX, kKeW, y1, "Ke / dari", Rata::Tengah},
        {"lblJenis", kJenisX, kJenisW, y1, "Jenis", Rata::Tengah},
        {"lblPeriode", kJenisX, kJenisW, y2, "b/m", Rata::Tengah},
        {"lblRealisasi", kRealX, kRealW, y1, "Realisasi", Rata::Kanan},
        {"lblTglReal", kRealX, kRealW, y2, "Tanggal", Rata::Kanan},
        {"lblSisa", kSebX, kJanjiX + kJanjiW - kSebX, y1, "Sisa Pinjaman - Pokok", Rata::Tengah},
        {"lblSebenarnya", kSebX, kSebW, y2, " Sebenarnya", Rata::Kanan},
        {"lblJanji", kJanjiX, kJanjiW, y2, "Janji", Rata::Kanan},
        {"lblTunggakan", kPokokX, kJasaX + kJasaW - kPokokX, y1, "Tunggakan", Rata::Tengah},
        {"lblPokok", kPokokX, kPokokW, y2, "Pokok", Rata::Kanan},
        {"lblJasa", kJasaX, kJasaW, y2, "Jasa", Rata::Kanan},
        {"lblX", kXX, kXW, y2, "X", Rata::Tengah},
    };
    for (const auto& j : judul)
        ph.label(QString::fromLatin1(j.nama), {j.x, j.y, j.w, 225}, QString::fromLatin1(j.teks), j.rata).bold();
    ph.setTinggi(y3 + 60);

    // Two lines a loan, a rule under each.
    Bagian& d = l.detail();
    const QString bulat = QString::fromLatin1(kFormatBulat);
    const int d1 = 20, d2 = 250;
    d.field(QStringLiteral("txtNo"), QStringLiteral("T5"), {kNoX, d1, kNoW, 225}, {}, Rata::Kanan);
    d.field(QStringLiteral("txtKode"), QStringLiteral("T1"), {kKodeX, d1, kKodeW, 225});
    // Starts under the code and runs to the end of the name column, 3,040 twips, as an address
    // with a telephone number needs more room than the name.
    d.field(QStringLiteral("txtAlamat"), QStringLiteral("T8"), {kKodeX, d2, kNamaX + kNamaW - kKodeX, 225});
    d.field(QStringLiteral("txtNama"), QStringLiteral("T2"), {kNamaX, d1, kNamaW, 225});
    d.field(QStringLiteral("txtKe"), QStringLiteral("n1"), {kKeX, d1, 300, 225}, bulat, Rata::Kanan);
    d.label(QStringLiteral("lblGaring"), {kKeX + 310, d1, 80, 225}, QStringLiteral("/"));
    d.field(QStringLiteral("txtWaktu"), QStringLiteral("T4"), {kKeX + 400, d1, kKeW - 400, 225});
    d.field(QStringLiteral("txtJenis"), QStringLiteral("T7"), {kJenisX, d1, kJenisW, 225}, {}, Rata::Tengah);
    d.field(QStringLiteral("txtPeriode"), QStringLiteral("T6"), {kJenisX, d2, kJenisW, 225}, {}, Rata::Tengah);
    d.field(QStringLiteral("txtRealisasi"), QStringLiteral("n2"), {kRealX, d1, kRealW, 225}, bulat, Rata::Kanan);
    d.field(QStringLiteral("txtTanggal"), QStringLiteral("T3"), {kRealX, d2, kRealW, 225}, QStringLiteral("dd-mmm-yy"),
            Rata::Kanan);
    d.field(QStringLiteral("txtSebenarnya"), QStringLiteral("n3"), {kSebX, d1, kSebW, 225}, bulat, Rata::Kanan);
    d.field(QStringLiteral("txtJanji"), QStringLiteral("n4"), {kJanjiX, d1, kJanjiW, 225}, bulat, Rata::Kanan);
    d.field(QStringLiteral("txtPokok"), QStringLiteral("n5"), {kPokokX, d1, kPokokW, 225}, bulat, Rata::Kanan);
    d.field(QStringLiteral("txtJasa"), QStringLiteral("c5"), {kJasaX, d1, kJasaW, 225}, bulat, Rata::Kanan);
    d.field(QStringLiteral("txtKali"), QStringLiteral("c1"), {kXX, d1, 400, 225}, bulat, Rata::Tengah);
    d.label(QStringLiteral("lblKali"), {kXX + 400, d1, kXW - 400, 225}, QStringLiteral("X"));
    d.garis(QStringLiteral("lnDetail"), {0, 500, lebar, 0});
    d.setTinggi(520);

    l.kaki_halaman().setTinggi(0);

    Bagian& rf = l.kaki_laporan();
    rf.garis(QStringLiteral("lnJumlah"), {kRealX, 0, kJanjiX + kJanjiW - kRealX, 0});
    // Starts under Realisasi, further left than its own column, to give the total more room, and
    // still ends on that column's right edge at 7,020.
    rf.jumlah(QStringLiteral("sumSebenarnya"), QStringLiteral("n3"), {kRealX, 60, kSebX + kSebW - kRealX, 225}, bulat);
    rf.jumlah(QStringLiteral("sumJanji"), QStringLiteral("n4"), {kSebX + kSebW + 20, 60, kJanjiX + kJanjiW - kSebX - kSebW - 20, 225},
              bulat);
    rf.label(QStringLiteral("lblTunggakanPokok"), {kPokokX - 700, 400, 1600, 225}, QStringLiteral("Tunggakan Pokok"));
    rf.label(QStringLiteral("lblTitikPokok"), {kPokokX + 920, 400, 100, 225}, QStringLiteral(":"));
    rf.jumlah(QStringLiteral("sumPokok"), QStringLiteral("n5"), {kPokokX + 1040, 400, lebar - kPokokX - 1040, 225}, bulat);
    rf.label(QStringLiteral("lblTunggakanBunga"), {kPokokX - 700, 660, 1600, 225}, QStringLiteral("Tunggakan Bunga"));
    rf.label(QStringLiteral("lblTitikBunga"), {kPokokX + 920, 660, 100, 225}, QStringLiteral(":"));
    rf.jumlah(QStringLiteral("sumBunga"), QStringLiteral("c5"), {kPokokX + 1040, 660, lebar - kPokokX - 1040, 225}, bulat);
    rf.label(QStringLiteral("lblKeterangan"), {0, 400, 1200, 225}, QStringLiteral("Keterangan :"));
    rf.label(QStringLiteral("lblJenisF"), {0, 660, 2400, 225}, QStringLiteral("Jenis       : f = FLAT"));
    const char* const jenis[] = {" rc =MENURUN RC", "mn = MENURUN/EFEKTIF", " an = ANUITAS", " st = TANPA BUNGA"};
    i = 0;
    for (const char* j : jenis) {
        // The lines stand 225 twips apart from 885, so the fourth ends at 1,785, above the
        // signatures at 1,950. A further line would run into them.
        rf.label(QStringLiteral("lblJenis%1").arg(i + 1), {880, 885 + 225 * i, 2000, 225}, QString::fromLatin1(j));
        ++i;
    }
    rf.label(QStringLiteral("lblPeriodeB"), {3000, 660, 2200, 225}, QStringLiteral("Periode   : b = BULANAN"));
    rf.label(QStringLiteral("lblPeriodeM"), {3800, 885, 1500, 225}, QStringLiteral(" m = MINGGUAN"));
    tambah_tanda_tangan(rf, 1950, lebar);
    rf.setTinggi(1950 + 900 + 300);
    return l;
}

// Adjusts a built layout to the list's code. Labels are found by the names layout_tungflat gave
// them, so a rename there has to be made here too.
void pasang_tungflat(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_nama_koperasi(l, conn);
    const PilihanTunggakan s = pilihan_tunggakan(p);
    if (s.hari) {
        l.set_teks(QStringLiteral("Label4"), QStringLiteral("Laporan Tunggakan Per Tanggal"));
        l.set_tampil(QStringLiteral("Label14"), true);
        l.set_tampil(QStringLiteral("Label16"), true);
        l.set_teks(QStringLiteral("Label16"), QString::number(*s.hari));
    }
    QString kategori;
    if (s.kode == QLatin1String("d19")) {
        l.set_teks(QStringLiteral("Label43"), QStringLiteral("Sektor : "));
        kategori = s.sektor.value_or(QString());
    } else if (s.kode == QLatin1String("d16")) {
        l.set_teks(QStringLiteral("Label43"), QStringLiteral("Kategori : "));
        // With both filters set the text reads "officer - sector"; with one set it is that one
        // alone, and with none it is empty.
        kategori = s.avalis && s.sektor ? *s.avalis + QStringLiteral(" - ") + *s.sektor
                                        : s.avalis.value_or(s.sektor.value_or(QString()));
    } else if (s.kode == QLatin1String("d20")) {
        kategori = s.avalis.value_or(QString());
    } else {
        // d14 and d15 have no category, so their two labels stay hidden.
        return;
    }
    l.set_tampil(QStringLiteral("Label43"), true);
    l.set_tampil(QStringLiteral("Label44"), true);
    l.set_teks(QStringLiteral("Label44"), kategori);
}

ledger::report::Data data_tungflat(db::Connection& conn, const ledger::report::Parameter& p) {
    return tulis_tunggakan(conn, pilihan_tunggakan(p), core::hari_ini());
}

}  // namespace

ledger::report::Laporan laporan_tunggakan(db::Connection& conn, const ledger::report::Parameter& p,
                                          const std::function<void(int done, int total)>& langkah) {
    // The scratch rows are written while the report is being constructed, and the labels are then
    // set on the report's own layout. No transaction is opened here; that is left to the caller,
    // as hitung_tunggakan shows.
    ledger::report::Laporan lap(layout_tungflat(),
                                tulis_tunggakan(conn, pilihan_tunggakan(p), core::hari_ini(), langkah));
    pasang_tungflat(lap.layout(), conn, p);
    return lap;
}

void daftar_laporan_tunggakan() {
    using namespace ledger::report;
    daftar_laporan({kTungflat, layout_tungflat, data_tungflat, pasang_tungflat,
                    {{QLatin1String(kKodeTunggakan), QStringLiteral("d14")}}});
}

std::optional<ledger::report::Laporan> hitung_tunggakan(Konteks& k) {
    // The earlier list stays whole when this one fails half-way.
    db::Transaction tx(k.conn);
    ledger::report::Laporan lap =
        laporan_tunggakan(k.conn, {{QLatin1String(kKodeTunggakan), QStringLiteral("d14")}}, k.langkah);
    // Called before the commit, so a failure at this step also leaves the scratch rows
    // uncommitted.
    lap.halaman();
    tx.commit();
    return lap;
}

}  // namespace reports
