/*
 * Gathers what payroll is to deduct from each active member and turns it into printable slips.
 * isi_potongan_rutin loads the members into memory, runs one pass per kind of deduction that adds
 * its amounts to the member's Slip through a shared index, then writes one temp_report row per
 * member. The detailed slip is printed by reading those rows back, so the filling has to come
 * before buat_laporan; the repeat form skips it and shows the rows as they stand. The summary slip
 * goes another way and reads stored columns of anggota directly. The layouts name their labels so
 * that the pasang functions can put in deduction names, the treasurer and the company heading
 * before printing.
 */
#include "reports/potongan_rutin.h"

#include "core/clock.h"
#include "core/helpers.h"
#include "core/perusahaan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "members/keuangan.h"
#include "members/tagihan.h"
#include "reports/laporan7.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace reports {

namespace {

// The slip's cells: the member, the words, ten loan captions, sixteen amounts.
const QStringList& kolom_slip() {
    // Built once on first use. The order is a contract with the row that isi_potongan_rutin
    // writes: T1 to T4 are the member, T5 the words, T6 to T15 the loan captions, n1 to n5 the
    // savings and other deductions, n6 to n15 the instalments and n16 the total, 31 values in all.
    static const QStringList k = [] {
        QStringList s;
        for (int i = 1; i <= 15; ++i) s << QStringLiteral("T%1").arg(i);
        for (int i = 1; i <= 16; ++i) s << QStringLiteral("n%1").arg(i);
        return s;
    }();
    return k;
}
// Loans that get a caption and an amount of their own on the slip. The column list, the row writer
// and the v2 layout all rest on ten, so they have to change together.
constexpr int kSlot = 10;

// Working state of one member while the passes run. The amounts stay plain doubles for the cells,
// while the parts of the total are kept in sen so that summing does not drift.
struct Slip {
    QString NoAng, nama, sektor, pekerjaan;
    double wajib = 0, lain = 0, pot[3] = {0, 0, 0};
    core::JumlahSen total_pot;  // the three other deductions
    QString judul[kSlot];
    double angsuran[kSlot] = {};
    // Counts the loans found, also those beyond kSlot, so a loop over the arrays has to stay below
    // kSlot as well as below this count.
    int jumlah_pinjaman = 0;
    core::JumlahSen total_pinjaman;
};

// A count as the caption shows it: 3 rather than 3.0, nothing for an empty cell.
QString cacah(const QVariant& v) {
    // A null cell gives an empty text, which leaves a gap in the caption instead of a misleading
    // 0.
    if (v.isNull()) return {};
    const double d = v.toDouble();
    // Whole numbers go through qint64 to lose the fraction and any exponent: 12.0 gives "12", 2.5
    // gives "2.5". The 1e15 bound keeps the cast in range and exact; larger values, infinities and
    // NaN take the 15-digit form.
    return d == std::trunc(d) && std::fabs(d) < 1e15 ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
}

// A member's key as the database compares member numbers: without regard
// to letter case.
QString kunci_anggota(const QString& NoAng) { return NoAng.toUpper(); }

// The rows of one query, each handed to the member its first column names;
// rows of members not selected are passed over.
template <class F>
void per_anggota(db::Connection& conn, const QString& sql, const QHash<QString, size_t>& indeks, F f) {
    // The query must put the member number in column 0. The callback receives the member's
    // position in the slip list and the query standing on the row, from which it reads the
    // remaining columns itself.
    db::Query q = conn.query(sql);
    while (q.next()) {
        const auto it = indeks.constFind(kunci_anggota(q.value(0).toString()));
        if (it != indeks.constEnd()) f(*it, q);
    }
}

}  // namespace

// Settles two cases itself, the "st" method and the last term of "rc", and hands the others to the
// member summary's rule. The result may still be a non-finite number, which the caller turns into
// 0.
double angsuran_potongan(const members::PinjamanHitung& p, bool per_sektor, const QDate& hari_ini) {
    // Blanks and letter case in the stored method do not matter: " ST " is handled as "st".
    const QString kode = p.keterangan.trimmed().toLower();
    const double i = p.bunga / 100, P = p.pinjaman, B = p.batas_kredit;
    if (kode == QLatin1String("st")) {
        // The last instalment is what is left.
        const double pokok = B / p.waktu;
        // A loan with a term of 0 divides by zero and gives infinity or NaN; it bills nothing
        // instead of spoiling the member's total.
        if (!std::isfinite(pokok)) return 0;
        // With a limit of 1,200,000 over 12 terms the instalment is 100,000; when 40,000 is still
        // owed, 40,000 is billed. Comparing in sen keeps a floating-point remainder smaller than a
        // sen from deciding the case.
        return core::sen(P) < core::sen(pokok) ? P : pokok;
    }
    if (kode == QLatin1String("rc") && p.ke == p.waktu) {
        // The final term bills the whole principal plus one interest charge. With 1,500,000 owed,
        // a limit of 1,000,000 and 2 percent, a sector slip bills 1,020,000 and a slip of all
        // members 1,530,000. Earlier terms of "rc" fall through to the shared rule below.
        const double X = per_sektor ? std::min(P, B) : P;
        return X + i * X;
    }
    // Flat, effective, annuity and the revolving interest of the days since
    // the last movement follow the member summary's payroll rule; an unknown
    // method bills nothing.
    return members::angsuran_satu_pinjaman(p, members::Varian::SemuaAnggota, false, hari_ini);
}

// Works in two halves: all reading and computing happens in memory first, then the user's rows are
// emptied and rewritten. It opens no transaction of its own; tampil_potongan_rutin puts one around
// the call and the report built after it. With no matching member the rows are still cleared and 0
// is returned.
int isi_potongan_rutin(db::Connection& conn, const OpsiPotongan& o, const LangkahPotongan& langkah) {
    using namespace ledger::report;
    // Decided once for the run; it governs the rounding of each instalment as well as of the
    // total.
    const bool genap = core::pembulatan_genap(o.pembulatan);

    std::vector<Slip> slip;
    QHash<QString, size_t> indeks;
    {
        // Both statements select the same columns in the same order, so one loop reads either. A
        // column added to one has to be added to the other.
        db::Query q = o.sektor ? conn.query(QStringLiteral("SELECT NoAng, nama, sektor, link, pekerjaan, potlain, "
                                                           "potlain2, potlain3 FROM anggota WHERE status2 = 'a' "
                                                           "AND sektor = ? ORDER BY NoAng"),
                                            {*o.sektor})
                               : conn.query(QStringLiteral("SELECT NoAng, nama, sektor, link, pekerjaan, potlain, "
                                                           "potlain2, potlain3 FROM anggota WHERE status2 = 'a' "
                                                           "ORDER BY NoAng"));
        while (q.next()) {
            Slip s;
            s.NoAng = q.value(0).toString();
            s.nama = q.value(1).toString();
            // A run over all members shows the sector together with the link column, as in "GURU /
            // X"; a run for one sector shows the sector alone.
            s.sektor = o.sektor ? q.value(2).toString()
                                : q.value(2).toString() + QStringLiteral(" / ") + q.value(3).toString();
            s.pekerjaan = q.value(4).toString();
            for (int k = 0; k < 3; ++k) s.pot[k] = q.value(5 + k).toDouble();  // empty counts 0
            // Must stand before push_back: the size at this moment is the position the slip is
            // about to take, and the member number is still in s before the move. If two numbers
            // differ only in case, the later member replaces the earlier in the index and receives
            // the rows of both.
            indeks.insert(kunci_anggota(s.NoAng), slip.size());
            slip.push_back(std::move(s));
        }
    }

    const int n = int(slip.size());
    // 1,000 members give a step of 5; fewer than 400 give 1, and the lower bound of 1 also keeps
    // the modulo below from dividing by zero.
    const int setiap = std::max(1, n / 200);  // a few hundred repaints, not one per member
    // Each pass names what it gathers and the member it is at, by the
    // member's place in the list; every `setiap`-th step is shown.
    const auto lapor = [&](const char* apa) {
        // Each pass gets its own text and counter, while the list, the step and the callback are
        // shared by reference. The returned function must therefore not outlive this call, and
        // slip must not change size from here on.
        return [&, teks = QString::fromLatin1(apa), k = 0](size_t i) mutable {
            // The counter decides when to report, but the position reported is the member's. Query
            // passes follow the order of their rows, so the position may jump back, and a member
            // without rows in a pass is not reported there. The last member is reported whenever a
            // pass reaches it, whatever the counter says.
            if (langkah && (++k % setiap == 0 || int(i) + 1 == n)) langkah(int(i) + 1, n, teks + slip[i].NoAng);
        };
    };

    // Each read walks its own table by kind and finds the member in memory:
    // a join walks the members and reads each one's accounts by kind again.
    // The fixed amounts of the products of the active, unblocked mandatory accounts.
    auto wajib = lapor("Simp. Wajib Anggota : ");
    // The member number is held in the account's fax column, and the product is joined by its
    // name. An account whose product name has no match in produk adds nothing, because the join is
    // an inner one.
    per_anggota(conn,
                QStringLiteral("SELECT s.fax, SUM(r.bunga) FROM pemasok s JOIN produk r ON s.produk = r.nama "
                               "WHERE s.jenis = 'w' AND s.status2 = 'a' AND s.status5 = 'n' GROUP BY s.fax"),
                indeks, [&](size_t i, db::Query& q) {
                    // Added instead of assigned, since groups whose numbers differ only in case
                    // for the database would still lead to the same slip.
                    slip[i].wajib += q.value(1).toDouble();
                    wajib(i);
                });
    // The routine deposits of the active or passive, unblocked voluntary
    // accounts; one stored below zero bills nothing and lowers nothing.
    auto lain = lapor("Simp. Lain Anggota : ");
    // The clamp sits inside the SUM and so works per account: deposits of 50,000 and -20,000 give
    // 50,000, not 30,000.
    per_anggota(conn,
                QStringLiteral("SELECT s.fax, SUM(CASE WHEN s.nilaiproduk > 0 THEN s.nilaiproduk ELSE 0 END) FROM pemasok s "
                               "WHERE s.jenis = 't' "
                               "AND (s.status2 = 'a' OR s.status2 = 'pa') AND s.status3 = 'y' AND s.status5 = 'n' "
                               "GROUP BY s.fax"),
                indeks, [&](size_t i, db::Query& q) {
                    slip[i].lain += q.value(1).toDouble();
                    lain(i);
                });
    // The three other deductions the member row carries.
    auto pot = lapor("Potongan Lain Anggota : ");
    // No query is needed here, as the amounts came along with the member list; the pass only sums
    // them and moves the progress on.
    for (size_t i = 0; i < slip.size(); ++i) {
        for (double p : slip[i].pot) slip[i].total_pot += p;
        pot(i);
    }
    // The active loans still owed, in the order they were opened.
    const QDate hari_ini = core::hari_ini();
    // A chosen sector changes more than the selection of members: it also changes how the last
    // term of an "rc" loan is billed.
    const bool per_sektor = o.sektor.has_value();
    auto pinjaman = lapor("Pinjaman Anggota : ");
    // Columns 0 and 1 are the member number and the loan code, and the shared loan columns start
    // at 2, which is the offset given to baca_pinjaman_hitung. The order by id decides which loans
    // take the ten slots when a member has more.
    per_anggota(conn,
                QStringLiteral("SELECT l.kota, l.kode, %1 FROM pelanggan l WHERE l.status2 = 'a' AND l.pinjaman > 0 "
                               "ORDER BY l.id")
                    .arg(QLatin1String(members::kKolomPinjamanHitung)),
                indeks, [&](size_t i, db::Query& q) {
                    Slip& s = slip[i];
                    const members::PinjamanHitung l = members::baca_pinjaman_hitung(q, 2);
                    double a = angsuran_potongan(l, per_sektor, hari_ini);
                    // One infinite or NaN instalment would make the member's total meaningless, so
                    // such a loan counts 0 but still keeps its slot and caption.
                    if (!std::isfinite(a)) a = 0;
                    // Rounded before it is stored and summed, so the printed instalment is the
                    // very amount that enters the total.
                    if (genap) a = core::bulatkan_ratusan(a);
                    if (s.jumlah_pinjaman < kSlot) {
                        // Builds captions such as "AB  3/12 : Rp ". Columns 8 and 6 are the
                        // seventh and fifth of kKolomPinjamanHitung, read by position, so
                        // reordering that list would silently change the caption.
                        s.judul[s.jumlah_pinjaman] = q.value(1).toString() + QStringLiteral("  ") + cacah(q.value(8)) +
                                                     QStringLiteral("/") + cacah(q.value(6)) +
                                                     QStringLiteral(" : Rp ");
                        s.angsuran[s.jumlah_pinjaman] = a;
                    }
                    // Stands outside the slot test, as does the sum below: an eleventh loan has no
                    // line on the slip, yet its instalment is part of the total deducted.
                    ++s.jumlah_pinjaman;
                    s.total_pinjaman += a;
                    pinjaman(i);
                });

    TempReport t(conn, kolom_slip());
    // Emptied after the reads and calculations above, so a failure in one of them leaves the
    // earlier slips untouched.
    t.kosongkan();
    auto tambah = lapor("Add : ");
    QVariantList baris;
    // Members without any deduction get a row as well, with a total of 0, so the number of slips
    // equals the number of members selected.
    for (int r = 0; r < n; ++r) {
        const Slip& s = slip[size_t(r)];
        core::JumlahSen jumlah;
        jumlah += s.wajib;
        jumlah += s.lain;
        // The three parts are added as whole sen and converted back once, which keeps the total
        // free of accumulated binary fractions.
        double total = core::dari_sen(jumlah.sen() + s.total_pot.sen() + s.total_pinjaman.sen());
        // The savings and other deductions are not rounded on their own, only through the total,
        // so with 'genap' the printed total may differ from the sum of the printed lines. The
        // words are made after this step and so match the figure.
        if (genap) total = core::bulatkan_ratusan(total);

        baris.clear();
        // Values go in by position and must follow kolom_slip exactly; one value too many or too
        // few here shifts the cells behind it.
        baris << s.NoAng << s.nama << s.sektor << s.pekerjaan
              << QStringLiteral("# ") + core::terbilang(total, core::Gaya::Kapital) + QStringLiteral(" #");
        // Unused slots are written as null and not as empty text or 0, so that a member with two
        // loans does not show eight lines of zero amounts.
        for (int k = 0; k < kSlot; ++k) baris << (k < s.jumlah_pinjaman ? QVariant(s.judul[k]) : QVariant());
        baris << s.wajib << s.lain << s.pot[0] << s.pot[1] << s.pot[2];
        for (int k = 0; k < kSlot; ++k) baris << (k < s.jumlah_pinjaman ? QVariant(s.angsuran[k]) : QVariant());
        baris << total;
        t.tambah(baris);
        tambah(size_t(r));
    }
    return n;
}

namespace {

// The treasurer's name in brackets and address; empty without the row.
struct Bendahara {
    // The name comes ready with its brackets for the signature line.
    QString ttd, alamat;
};
// With several treasurers on file the one with the lowest id signs. Without one both texts are
// empty, and since the callers set them regardless, the bracketed blank of the design is cleared
// too.
Bendahara baca_bendahara(db::Connection& conn) {
    db::Query q = conn.query(
        QStringLiteral("SELECT nama, alamat FROM pengurus WHERE Jabatan = 'Bendahara' ORDER BY id LIMIT 1"));
    if (!q.next()) return {};
    return {QStringLiteral("( ") + q.value(0).toString() + QStringLiteral(" )"), q.value(1).toString()};
}

// Label18, Label24 and Label27 carry the third to fifth deduction in both layouts, which is why
// one function can serve both. Renaming one in a layout cuts it off from its configured name.
void pasang_nama_potongan(ledger::report::Layout& l, db::Connection& conn) {
    const auto nama = members::nama_potongan(conn);
    l.set_teks(QStringLiteral("Label18"), nama[0]);
    l.set_teks(QStringLiteral("Label24"), nama[1]);
    l.set_teks(QStringLiteral("Label27"), nama[2]);
}

// Runs against the v2 layout after it is built, replacing design texts by label name.
void pasang_v2(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_nama_potongan(l, conn);
    const Bendahara b = baca_bendahara(conn);
    l.set_teks(QStringLiteral("Label48"), b.ttd);
    l.set_teks(QStringLiteral("Label49"), b.alamat);
    // The heading has to remain the last thing set, because a repeat run leaves here with
    // signature and deduction names already filled. An absent parameter reads as false, so the
    // ordinary run goes on.
    if (p.value(QLatin1String(kUlang)).toBool()) return;
    const auto k = core::baca_perusahaan(conn);
    // Name and address share one label on two lines. Without a company record the heading is
    // blanked and does not fall back to the design text.
    l.set_teks(QStringLiteral("Label12"), k ? k->nama + QLatin1Char('\n') + k->alamat : QString());
}

// The summary's signature shows the name without the address, and its layout has no company
// heading to fill.
void pasang_ringkas(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter&) {
    pasang_nama_potongan(l, conn);
    l.set_teks(QStringLiteral("Label26"), baca_bendahara(conn).ttd);
}

// Reads the stored rows back without computing anything, so it prints whatever temp_report holds
// at that moment. The column list must be the one the rows were written with.
ledger::report::Data data_v2(db::Connection& conn, const ledger::report::Parameter&) {
    return ledger::report::TempReport(conn, kolom_slip()).baca({QStringLiteral("T1")});
}

// An empty amount of the summary counts 0 in the total: a slip must show the
// amount to deduct.
ledger::report::Data data_ringkas(db::Connection& conn, const ledger::report::Parameter&) {
    using namespace ledger::report;
    // Takes the columns stored on the member and leaves temp_report alone, so printing the summary
    // does not disturb slips filled earlier. The total covers the four loan columns shown here and
    // no others.
    return Data::dari_sql(
        conn, QStringLiteral(
                  "SELECT NoAng, Nama, sektor, SetWajib, SimpLain, PotLain, PotLain2, PotLain3, StatusPin1, NilaiPin1, "
                  "StatusPin2, NilaiPin2, StatusPin3, NilaiPin3, StatusPin4, NilaiPin4, (COALESCE(SetWajib, 0) + "
                  "COALESCE(SimpLain, 0) + COALESCE(PotLain, 0) + COALESCE(PotLain2, 0) + COALESCE(PotLain3, 0) + "
                  "COALESCE(NilaiPin1, 0) + COALESCE(NilaiPin2, 0) + COALESCE(NilaiPin3, 0) + COALESCE(NilaiPin4, 0)) "
                  "AS tTotal FROM anggota WHERE status2 = 'a' ORDER BY NoAng"));
}

// A caption and its colon at x, the colon right after the caption's width.
void baris_judul(ledger::report::Bagian& d, int& n, int x, int y, int lebar, const QString& judul) {
    // Uses up two label numbers per call. The counter is passed by reference so that labels made
    // by the caller afterwards continue with unused names.
    d.label(QStringLiteral("Label%1").arg(n++), {x, y, lebar, 225}, judul);
    d.label(QStringLiteral("Label%1").arg(n++), {x + lebar, y, 400, 225}, QStringLiteral(":"));
}

// The member's lines at the top of a slip: number and sector, then name (and
// occupation when `pekerjaan` names its field).
void kepala_anggota(ledger::report::Bagian& d, int& n, int y, const QString& noang, const QString& sektor,
                    const QString& nama, const QString& pekerjaan, int kanan) {
    // Left edge of the second column. Fields are named in lower case but bound to the name as
    // given: "T1" becomes field "t1" showing column T1.
    const int kolom2 = 5200;
    baris_judul(d, n, 0, y, 1500, QStringLiteral("Nomor Anggota"));
    d.field(noang.toLower(), noang, {1650, y, 3400, 225});
    baris_judul(d, n, kolom2, y, 1000, QStringLiteral("Sektor"));
    d.field(sektor.toLower(), sektor, {kolom2 + 1150, y, kanan - kolom2 - 1150, 225});
    baris_judul(d, n, 0, y + 250, 1500, QStringLiteral("Nama"));
    // Without an occupation the name takes the full width; with one it is 3400 wide and ends at
    // 5050, short of the second column at 5200.
    d.field(nama.toLower(), nama, {1650, y + 250, pekerjaan.isEmpty() ? kanan - 1650 : 3400, 225});
    if (pekerjaan.isEmpty()) return;
    baris_judul(d, n, kolom2, y + 250, 1000, QStringLiteral("Pekerjaan"));
    d.field(pekerjaan.toLower(), pekerjaan, {kolom2 + 1150, y + 250, kanan - kolom2 - 1150, 225});
}

}  // namespace

// Draws one slip as a single detail section with fixed coordinates. Its data fields are the
// columns of kolom_slip, and the labels with fixed numbers are those that pasang_v2 looks up.
ledger::report::Layout layout_PotonganRutinv2() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Detail Tagihan Potongan Rutin"));
    const int kanan = l.lebar_isi();  // 9906
    Bagian& d = l.detail();
    d.setTinggi(5250);
    // Starting at 100 keeps the generated names clear of the fixed ones, the highest of which is
    // Label49.
    int n = 100;  // names of the captions without a role of their own
    // Holds this text in a repeat run; otherwise pasang_v2 replaces it with company name and
    // address, for which the height allows two lines.
    d.label(QStringLiteral("Label12"), {0, 0, 5000, 480}, QStringLiteral("Slip Potongan Rutin Anggota")).bold();
    d.label(QStringLiteral("Label6"), {5000, 100, kanan - 5000, 300}, QStringLiteral("Slip Potongan Rutin Anggota"),
            Rata::Tengah)
        .bold()
        .font(11);

    kepala_anggota(d, n, 600, QStringLiteral("T1"), QStringLiteral("T3"), QStringLiteral("T2"), QStringLiteral("T4"),
                   kanan);

    // The two blocks: savings and others at the left, two columns of loans at the right.
    const int atas = 1150, judul = 1190, bawah_judul = 1450, akhir = 2800;
    const int pinjam = 3700, tengah = 6800;
    d.garis(QStringLiteral("Line1"), {0, atas, kanan, 0});
    d.label(QStringLiteral("Label%1").arg(n++), {60, judul, pinjam - 120, 225},
            QStringLiteral("Potongan Simpanan & Lainnya"))
        .bold();
    d.label(QStringLiteral("Label%1").arg(n++), {pinjam, judul, kanan - pinjam, 225},
            QStringLiteral("Potongan Pinjaman"), Rata::Tengah)
        .bold();
    d.garis(QStringLiteral("Line2"), {0, bawah_judul, kanan, 0});
    d.garis(QStringLiteral("Line3"), {0, akhir, kanan, 0});
    d.garis(QStringLiteral("Line4"), {0, atas, 0, akhir - atas});
    d.garis(QStringLiteral("Line5"), {pinjam, atas, 0, akhir - atas});
    d.garis(QStringLiteral("Line6"), {tengah, bawah_judul, 0, akhir - bawah_judul});
    d.garis(QStringLiteral("Line7"), {kanan, atas, 0, akhir - atas});

    const char* const kiri[] = {"Simpanan Wajib", "Simpanan Lain", "Potongan Lain 1", "Potongan Lain 2",
                                "Potongan Lain 3"};
    // A null entry gets a generated name; the other three need the names pasang_nama_potongan
    // sets, and the texts in kiri are what stands there until then.
    const char* const nama_kiri[] = {nullptr, nullptr, "Label18", "Label24", "Label27"};
    for (int r = 0; r < 5; ++r) {
        const int y = 1520 + 250 * r;
        const QString nama = nama_kiri[r] ? QString::fromLatin1(nama_kiri[r]) : QStringLiteral("Label%1").arg(n++);
        d.label(nama, {60, y, 1650, 225}, QString::fromLatin1(kiri[r]));
        d.label(QStringLiteral("Label%1").arg(n++), {1720, y, 380, 225}, QStringLiteral(": Rp"));
        d.field(QStringLiteral("n%1").arg(r + 1), QStringLiteral("n%1").arg(r + 1), {2100, y, pinjam - 2160, 225},
                QString::fromLatin1(kFormatKurung), Rata::Kanan);
        for (int c = 0; c < 2; ++c) {
            // Row 2 of the right column is slot 7, bound to T13 and n13: the loan cells start at
            // number 6 in both series, after the member cells and the first five amounts.
            const int slot = r + 5 * c;  // loans 1 to 5 at the left, 6 to 10 at the right
            const int x = c == 0 ? pinjam + 60 : tengah + 60;
            // Keeps 60 free on either side. In the left loan column x is 3760 and the width 2980,
            // so the caption gets 1830 and the amount the last 1150, ending at 6740 before the
            // line at 6800.
            const int lebar = (c == 0 ? tengah : kanan) - x - 60;
            const QString t = QStringLiteral("t%1").arg(slot + 6), a = QStringLiteral("n%1").arg(slot + 6);
            d.field(t, QStringLiteral("T%1").arg(slot + 6), {x, y, lebar - 1150, 225});
            d.field(a, a, {x + lebar - 1150, y, 1150, 225}, QString::fromLatin1(kFormatKurung), Rata::Kanan);
        }
    }

    const int total = 2860;
    d.label(QStringLiteral("Label%1").arg(n++), {60, total, 1650, 225}, QStringLiteral("TOTAL POTONGAN")).bold();
    d.label(QStringLiteral("Label%1").arg(n++), {1720, total, 100, 225}, QStringLiteral(":")).bold();
    d.label(QStringLiteral("Label%1").arg(n++), {1820, total, 300, 225}, QStringLiteral("Rp.")).bold();
    // Ends at 3640 like the amounts above it, so the total lines up with their column.
    d.field(QStringLiteral("n16"), QStringLiteral("n16"), {2100, total, pinjam - 2160, 225},
            QString::fromLatin1(kFormatKurung), Rata::Kanan)
        .bold();
    const int ttd = 6300;
    d.label(QStringLiteral("Label47"), {ttd, total, kanan - ttd, 225}, QStringLiteral("%d,"), Rata::Tengah);

    // The words take as many lines as the amount needs, up to five.
    const int kata = 3150;
    d.label(QStringLiteral("Label%1").arg(n++), {60, kata, 1100, 225}, QStringLiteral("TERBILANG")).bold();
    d.label(QStringLiteral("Label%1").arg(n++), {1180, kata, 100, 225}, QStringLiteral(":")).bold();
    // The width of 4800 ends the words at 6100, clear of the signature block that starts at 6300.
    d.field(QStringLiteral("t5"), QStringLiteral("T5"), {1300, kata, ttd - 1500, 1200});
    d.label(QStringLiteral("Label%1").arg(n++), {ttd, kata, kanan - ttd, 225}, QStringLiteral("Bendahara"),
            Rata::Tengah);
    // The brackets are a placeholder that pasang_v2 overwrites; the gap above them is left for the
    // signature.
    d.label(QStringLiteral("Label48"), {ttd, 4350, kanan - ttd, 225}, QStringLiteral("(                    )"),
            Rata::Tengah);
    d.label(QStringLiteral("Label49"), {ttd, 4600, kanan - ttd, 225}, QStringLiteral("-"), Rata::Tengah);
    return l;
}

// Works like the v2 layout but binds its fields to the columns selected by data_ricgkas, with room
// for four loans and neither company heading nor total in words.
ledger::report::Layout layout_PotonganRutin() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Detail Tagihan Potongan Rutin"));
    const int kanan = l.lebar_isi();
    Bagian& d = l.detail();
    d.setTinggi(4920);
    int n = 100;
    d.label(QStringLiteral("Label6"), {0, 100, kanan, 300}, QStringLiteral("Slip Potongan Rutin"), Rata::Tengah)
        .bold()
        .font(11);
    const int kolom2 = 5200;
    // The empty last name tells kepala_anggota to leave out the occupation and give the member's
    // name the whole line.
    kepala_anggota(d, n, 550, QStringLiteral("noang"), QStringLiteral("sektor"), QStringLiteral("nama"), {}, kanan);
    d.garis(QStringLiteral("Line1"), {0, 1100, kanan, 0});

    // Each row ties a caption to its column of the query. A null nama asks for a generated label
    // name; the others are set by pasang_nama_potongan.
    const struct {
        const char *judul, *nama, *field;
    } kiri[] = {{"Simpanan Wajib", nullptr, "SetWajib"},
                {"Simpanan Lain", nullptr, "SimpLain"},
                {"Potongan Lain 1", "Label18", "PotLain"},
                {"Potongan Lain 2", "Label24", "PotLain2"},
                {"Potongan Lain 3", "Label27", "PotLain3"}};
    const char* const pinjaman[] = {"Pinjaman 1 -", "Pinjaman 2 - ", "Pinjaman 3 - ", "Pinjaman 4 - "};
    for (int r = 0; r < 5; ++r) {
        const int y = 1200 + 250 * r;
        const QString nama = kiri[r].nama ? QString::fromLatin1(kiri[r].nama) : QStringLiteral("Label%1").arg(n++);
        d.label(nama, {0, y, 1650, 225}, QString::fromLatin1(kiri[r].judul));
        d.label(QStringLiteral("Label%1").arg(n++), {1650, y, 100, 225}, QStringLiteral(":"));
        d.field(QString::fromLatin1(kiri[r].field), QString::fromLatin1(kiri[r].field), {1750, y, 1900, 225},
                QString::fromLatin1(kFormatKurung), Rata::Kanan);
        // Five deductions stand beside four loans, so the fifth row has no right half.
        if (r >= 4) continue;
        d.label(QStringLiteral("Label%1").arg(n++), {kolom2, y, 1100, 225}, QString::fromLatin1(pinjaman[r]));
        d.field(QStringLiteral("StatusPin%1").arg(r + 1), QStringLiteral("StatusPin%1").arg(r + 1),
                {kolom2 + 1100, y, 1500, 225});
        d.label(QStringLiteral("Label%1").arg(n++), {kolom2 + 2600, y, 100, 225}, QStringLiteral(":"));
        d.field(QStringLiteral("nilaipin%1").arg(r + 1), QStringLiteral("NilaiPin%1").arg(r + 1),
                {kolom2 + 2700, y, kanan - kolom2 - 2700, 225}, QString::fromLatin1(kFormatKurung), Rata::Kanan);
    }
    d.garis(QStringLiteral("Line2"), {0, 2500, kanan, 0});
    d.label(QStringLiteral("Label%1").arg(n++), {0, 2580, 1650, 225}, QStringLiteral("TOTAL POTONGAN")).bold();
    d.label(QStringLiteral("Label%1").arg(n++), {1650, 2580, 100, 225}, QStringLiteral(":")).bold();
    d.label(QStringLiteral("Label%1").arg(n++), {1750, 2580, 300, 225}, QStringLiteral("Rp.")).bold();
    // Bound to the sum the query computes under this alias, not to a sum made by the report.
    d.field(QStringLiteral("tTotal"), QStringLiteral("tTotal"), {2050, 2580, 1600, 225},
            QString::fromLatin1(kFormatKurung), Rata::Kanan)
        .bold();
    d.garis(QStringLiteral("Line3"), {0, 2880, kanan, 0});
    const int ttd = 6300;
    d.label(QStringLiteral("Label41"), {ttd, 3000, kanan - ttd, 225}, QStringLiteral("%d,"), Rata::Tengah);
    d.label(QStringLiteral("Label%1").arg(n++), {ttd, 3250, kanan - ttd, 225}, QStringLiteral("Bendahara"),
            Rata::Tengah);
    d.label(QStringLiteral("Label26"), {ttd, 4350, kanan - ttd, 225}, QStringLiteral("(                    )"),
            Rata::Tengah);
    return l;
}

// Ties each report name to its layout, its data and the function that fills its labels. The tampil
// functions below ask for the reports by these names, so this has to run before them.
void daftar_laporan_potongan_rutin() {
    using namespace ledger::report;
    daftar_laporan({QString::fromLatin1(kPotonganRutinv2), layout_PotonganRutinv2, data_v2, pasang_v2, {}});
    daftar_laporan({QString::fromLatin1(kPotonganRutin), layout_PotonganRutin, data_ringkas, pasang_ringkas, {}});
    // e21's OK button: the slips of the sector chosen, with the answer it has just asked.
    daftar_pembuat_laporan7(QString::fromLatin1(kPotonganRutinv2),
                            [](db::Connection& conn, const Parameter& p, const std::function<void(int, int)>& langkah) {
                                // Filling comes first because the report built next reads these
                                // rows. The sector is always set here, so an empty choice selects
                                // members whose sector is empty, not all members. The progress
                                // callback of this form takes numbers alone, hence the dropped
                                // text.
                                isi_potongan_rutin(conn,
                                                   {p.value(QLatin1String(kPilihan)).toString(),
                                                    p.value(QLatin1String(kQuestion)).toString()},
                                                   [&](int i, int n, const QString&) {
                                                       if (langkah) langkah(i, n);
                                                   });
                                return buat_laporan(QString::fromLatin1(kPotonganRutinv2), conn, p);
                            });
}

// Fills and reads back inside one transaction and commits after the report is built, so an
// exception on the way leaves the new rows uncommitted.
std::optional<ledger::report::Laporan> tampil_potongan_rutin(Konteks& k) {
    using namespace ledger::report;
    db::Transaction tx(k.conn);
    isi_potongan_rutin(k.conn, {std::nullopt, k.pembulatan}, [&](int i, int n, const QString& teks) {
        // Both outlets are optional and independent: a caller may want the text, the numbers, both
        // or neither.
        if (k.label) k.label(teks);
        if (k.langkah) k.langkah(i, n);
    });
    ledger::report::Laporan lap = buat_laporan(QString::fromLatin1(kPotonganRutinv2), k.conn, {});
    tx.commit();
    return lap;
}

// Does not call isi_potongan_rutin, so no amount is recomputed and later changes to loans or
// savings do not show.
std::optional<ledger::report::Laporan> tampil_ulang_potongan_rutin(Konteks& k) {
    using namespace ledger::report;
    return buat_laporan(QString::fromLatin1(kPotonganRutinv2), k.conn, {{QLatin1String(kUlang), true}});
}

// Needs no filling step, since data_ringkas queries the member table itself.
std::optional<ledger::report::Laporan> tampil_potongan_ringkas(Konteks& k) {
    using namespace ledger::report;
    return buat_laporan(QString::fromLatin1(kPotonganRutin), k.conn, {});
}

}  // namespace reports
