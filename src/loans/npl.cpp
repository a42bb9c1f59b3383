/*
 * Classes active loans by how many instalments they are behind, stores the class and a summary per
 * class, and prints both. `update_kolektibilitas` reads bounds and percentages from the settings,
 * gets the arrears from `tunggakan` or, for revolving lines, `tunggakan_rc`, and lets
 * `kelas_tunggakan` choose the class. The stored summary comes back through `baca_ringkasan`; for
 * printing, a summary travels as report parameters, packed by `parameter_ringkasan` and unpacked
 * by `ringkasan_parameter`. The table `kKelas` ties these steps together, since its texts serve as
 * database keys, setting names and captions alike.
 */
#include "loans/npl.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/format.h"
#include "core/perusahaan.h"
#include "core/sama_kode.h"
#include "core/setelan.h"
#include "core/tanggal_posting.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jalan_run.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "loans/angsuran.h"
#include "ui/tanggal.h"

#include <QHash>
#include <QLocale>
#include <cmath>

namespace loans {

namespace {

// The rows stand in the order of the enum `Kelas`, because `info_kelas` and the loops use the
// class number as index. A changed `status3` or `status` text no longer matches what is already
// stored. The third row spells its search text with a small "lancar", unlike its `status3`; it
// still finds its loans because `loan_kelas` lowers both sides.
constexpr InfoKelas kKelas[kJumlahKelas] = {
    {"01.Lancar", "Lancar", "Lancar", "pLancar", "Lancar", "01.Lancar"},
    {"02.Dalam Perhatian", "Dalam Perhatian", "perhatian", "pperhatian", "Dalam Perhatian", "02.Dalam Perhatian"},
    {"02.Kurang Lancar", "Kurang Lancar", "Kurang", "pKurang", "Kurang lancar", "02.Kurang lancar"},
    {"03.Diragukan", "Diragukan", "Ragu", "pRagu", "Diragukan", "03.Diragukan"},
    {"04.Macet", "Macet", nullptr, "pMacet", "Macet", "04.Macet"},
};

QString teks(const char* s) { return QString::fromUtf8(s); }

// A failure of the run that the user sees in the run's own words.
[[noreturn]] void gagal_update() { throw core::UserError(QString::fromLatin1(kGagalUpdateNpl), QString(), ui::Icon::None); }

// With 'g' and 15 digits a whole bound shows no decimals, 3 as "3 X", while a bound of 2.5 keeps
// its fraction with the locale's decimal sign.
QString angka_x(double v) { return QLocale().toString(v, 'g', 15) + QStringLiteral(" X"); }

}  // namespace

const InfoKelas& info_kelas(Kelas k) { return kKelas[int(k)]; }

BatasKelas baca_batas(db::Connection& conn) {
    // The four keys repeat the `kunci_batas` entries of `kKelas`, so a renamed setting has to
    // change in both places. The order follows the fields of `BatasKelas`.
    return {core::nilai(conn, QStringLiteral("Lancar")), core::nilai(conn, QStringLiteral("perhatian")),
            core::nilai(conn, QStringLiteral("Kurang")), core::nilai(conn, QStringLiteral("Ragu"))};
}

std::array<double, kJumlahKelas> baca_persen_penyisihan(db::Connection& conn) {
    std::array<double, kJumlahKelas> p{};
    for (int i = 0; i < kJumlahKelas; ++i) p[size_t(i)] = core::nilai(conn, teks(kKelas[i].kunci_persen));
    return p;
}

std::array<QString, kJumlahKelas> teks_tunggakan(const BatasKelas& b) {
    // Each range starts one above the bound before it, which suits whole-number bounds: 0, 3, 6
    // and 12 give "= 0 X", "1 X - 3 X", "4 X - 6 X", "7 X - 12 X" and "> 12 X".
    const QString sd = QStringLiteral(" - ");
    return {QStringLiteral("= ") + angka_x(b.lancar), angka_x(b.lancar + 1) + sd + angka_x(b.perhatian),
            angka_x(b.perhatian + 1) + sd + angka_x(b.kurang), angka_x(b.kurang + 1) + sd + angka_x(b.ragu),
            QStringLiteral("> ") + angka_x(b.ragu)};
}

int jumlah_periode(const QDate& tgl_registrasi, bool bulanan, const QDate& hari) {
    // From 31 January to 1 February counts as one month, from 1 to 31 January as none. By weeks,
    // 13 days give 1, and a registration 6 days ahead gives 0 rather than -1.
    if (bulanan)
        return 12 * (hari.year() - tgl_registrasi.year()) + (hari.month() - tgl_registrasi.month());
    // Whole weeks, cut toward zero also for a registration still ahead.
    return int(tgl_registrasi.daysTo(hari) / 7);
}

double tunggakan(const QDate& tgl_registrasi, bool bulanan, double ke, const QDate& hari) {
    // Registered in January, seen in April, with `ke` at 2: 3 - 2 + 1 = 2 instalments behind. With
    // `ke` at 4 the result is 0, and a loan paid further ahead goes negative, which falls into the
    // first class whenever its bound is 0 or more.
    return jumlah_periode(tgl_registrasi, bulanan, hari) - ke + 1;
}

double tunggakan_rc(double totalbunga, const std::vector<double>& tagihan) {
    // Counting down in whole cents keeps a floating-point remainder from reaching into one more
    // bill. Owing 250 on bills of 100, 100 and 100 leaves 150, 50 and then -50, so 3 bills; owing
    // exactly 200 stops at 2.
    qint64 sisa = core::sen(totalbunga);
    double x = 0;
    for (const double t : tagihan) {
        if (sisa <= 0) break;
        sisa -= core::sen(t);
        ++x;
    }
    return x;
}

Kelas kelas_tunggakan(double x, const BatasKelas& b) {
    // Tested in this order, so bounds that do not increase give the class
    // whose test holds first.
    if (x <= b.lancar) return Kelas::Lancar;
    // Since the earlier test has failed, each of these conditions amounts to "not above this
    // bound". With bounds 0, 3, 6 and 12, an x of 3 is DalamPerhatian, 4 is KurangLancar and 13 is
    // Macet. If the settings are missing, all bounds are 0 and a loan one instalment behind is
    // already Macet.
    if ((b.lancar < x && x < b.perhatian) || x == b.perhatian) return Kelas::DalamPerhatian;
    if ((b.perhatian < x && x < b.kurang) || x == b.kurang) return Kelas::KurangLancar;
    if ((b.kurang < x && x < b.ragu) || x == b.ragu) return Kelas::Diragukan;
    return Kelas::Macet;
}

namespace {

// The totals are derived from the class rows and are not stored, so whoever fills `r.kelas` has to
// call this afterwards. The percentages are left alone.
void isi_total(RingkasanNpl& r) {
    core::JumlahSen pokok, sisih;
    int n = 0;
    for (const BarisRingkasan& k : r.kelas) {
        pokok += k.pokok;
        sisih += k.penyisihan;
        n += k.peminjam;
    }
    r.total_pokok = pokok.rupiah();
    r.total_penyisihan = sisih.rupiah();
    r.total_peminjam = n;
}

}  // namespace

RingkasanNpl baca_ringkasan(db::Connection& conn) {
    RingkasanNpl r;
    for (int i = 0; i < kJumlahKelas; ++i) {
        // Should a class have more than one row, the one with the lowest `id` counts.
        auto q = conn.query(QStringLiteral("SELECT jumlah, persen, PEMINJAM, jumlahp FROM kolektibilitas "
                                           "WHERE status = ? ORDER BY id LIMIT 1"),
                            {teks(kKelas[i].status)});
        if (!q.next()) continue;
        BarisRingkasan& k = r.kelas[size_t(i)];
        // The column holds millions: 1.25 reads as 1,250,000. Rounding to the cent removes the
        // residue of the division made when it was stored. `jumlahp` is in rupiah already and is
        // not scaled.
        k.pokok = core::bulat_sen(q.number(QStringLiteral("jumlah")) * 1000000);
        k.persen = q.number(QStringLiteral("persen"));
        k.peminjam = int(q.integer(QStringLiteral("PEMINJAM")));
        k.penyisihan = core::bulat_sen(q.number(QStringLiteral("jumlahp")));
    }
    isi_total(r);
    r.tanggal = core::tanggal_posting(conn, QStringLiteral("npl"));
    return r;
}

RingkasanNpl update_kolektibilitas(db::Connection& conn, const KemajuanNpl& kemajuan) {
    // Taken once, so that all loans are measured against the same day and the recorded run date
    // agrees with it, even if the run passes midnight.
    const QDate hari = core::hari_ini();
    // Dated by the clock, not by the clerk: no date to check.
    ledger::KerangkaRun f(QStringLiteral("npl"), hari, QString::fromLatin1(kGagalUpdateNpl));
    f.cek_tanggal = false;
    f.opsi.icon = ui::Icon::None;
    f.opsi.kunci_tetap_bila_gagal = false;  // nothing stays written, so nothing needs looking at

    // Declared outside the callback, which fills it, because the totals and the date are added
    // only after the run has succeeded.
    RingkasanNpl r;
    const bool jalan = ledger::jalankan_run(
        conn, f,
        [&](ledger::Run&) {
            // Read under the lock: a loan paid since the window opened is
            // classed as it stands now.
            const BatasKelas batas = baca_batas(conn);
            const std::array<double, kJumlahKelas> persen = baca_persen_penyisihan(conn);
            struct Pinjaman {
                qint64 id;
                double pokok;
                Kelas kelas;
                bool berubah;
            };
            std::vector<Pinjaman> daftar;
            // The revolving lines' bills, newest first, in one read.
            QHash<QString, std::vector<double>> tagihan;
            {
                // The descending `id` provides the newest-first order that `tunggakan_rc` relies
                // on. Codes are trimmed and put in capitals here and again at the lookup below;
                // both must be treated alike, or a revolving line would find no bills and count as
                // 0 behind.
                auto q = conn.query(QStringLiteral(
                    "SELECT k.kode_pelanggan, k.bunga FROM piutang k JOIN pelanggan p ON p.kode = k.kode_pelanggan "
                    "WHERE p.status2 = 'a' AND p.keterangan = 'rc' AND k.Status = 'b' AND k.debet <> 0 AND k.bunga > 0 "
                    "ORDER BY k.kode_pelanggan, k.id DESC"));
                while (q.next()) tagihan[q.text(0).trimmed().toUpper()].push_back(q.number(1));
            }
            {
                // `totalbunga` is part of `pinjaman`, so the difference is the principal still
                // owed. `loan_kelas` uses the same condition; changing it in one place only would
                // make the printed list and the summary cover different loans.
                auto q = conn.query(QStringLiteral(
                    "SELECT id, periode, tgl_registrasi, ke, pinjaman, totalbunga, status3, kode, keterangan "
                    "FROM pelanggan WHERE status2 = 'a' AND (pinjaman - totalbunga) > 0 ORDER BY kode"));
                while (q.next()) {
                    // Only the first ten characters are parsed, so a stored time after the date
                    // does no harm.
                    const QDate tgl = QDate::fromString(q.text(QStringLiteral("tgl_registrasi")).left(10), Qt::ISODate);
                    const QVariant ke = q.value(QStringLiteral("ke"));
                    // One such loan stops the whole run instead of being skipped, so the summary
                    // is not silently short of a loan. Revolving lines are held to this too,
                    // though their count uses neither value.
                    if (!tgl.isValid() || ke.isNull()) gagal_update();
                    const bool bulanan = core::sama_kode(q.text(QStringLiteral("periode")), "b");
                    const double x =
                        metode_dari_kode(q.text(QStringLiteral("keterangan"))) == Metode::RC
                            ? tunggakan_rc(q.number(QStringLiteral("totalbunga")),
                                           tagihan.value(q.text(QStringLiteral("kode")).trimmed().toUpper()))
                            : tunggakan(tgl, bulanan, ke.toDouble(), hari);
                    const Kelas k = kelas_tunggakan(x, batas);
                    // The comparison is exact, so a class text differing only in letter case is
                    // also rewritten in the spelling of `kKelas`.
                    daftar.push_back({q.integer(QStringLiteral("id")),
                                      q.number(QStringLiteral("pinjaman")) - q.number(QStringLiteral("totalbunga")), k,
                                      q.text(QStringLiteral("status3")) != teks(kKelas[int(k)].status3)});
                }
            }
            // Thrown before the first write, so a run that finds no loan leaves the earlier
            // summary standing instead of overwriting it with zeros.
            if (daftar.empty()) gagal_update();

            std::array<core::JumlahSen, kJumlahKelas> pokok;
            const qint64 total = qint64(daftar.size());
            qint64 selesai = 0;
            const QString ubah = QStringLiteral("UPDATE pelanggan SET status3 = ? WHERE id = ?");
            // Reading is finished before the first update, so the loop does not change the table
            // its own query is still walking through.
            for (const Pinjaman& p : daftar) {
                pokok[size_t(p.kelas)] += p.pokok;
                ++r.kelas[size_t(p.kelas)].peminjam;
                // A loan already in its class keeps its row as it is.
                if (p.berubah) conn.execute(ubah, {teks(kKelas[int(p.kelas)].status3), p.id});
                // This runs inside the run, once per loan, so slow work in the callback lengthens
                // the time the lock is held.
                if (kemajuan) kemajuan(++selesai, total);
            }

            core::JumlahSen semua;
            for (const core::JumlahSen& j : pokok) semua += j.rupiah();
            for (int i = 0; i < kJumlahKelas; ++i) {
                BarisRingkasan& k = r.kelas[size_t(i)];
                // Kept in rupiah for the caller; the statement below divides by 1,000,000 for
                // storage, and `baca_ringkasan` multiplies back.
                k.pokok = pokok[size_t(i)].rupiah();
                // Here `k.persen` is the class's share of all principal, not the allowance rate
                // held in the local `persen`. A class with 250 of 1,000 gets 25. The guard matters
                // even though loans were found, because balances under half a cent can add up to
                // zero cents.
                k.persen = semua.sen() == 0 ? 0 : double(pokok[size_t(i)].sen()) / double(semua.sen()) * 100;
                // 60,000,000 of principal at an allowance rate of 10 sets aside 6,000,000.
                k.penyisihan = core::bulat_sen(k.pokok * persen[size_t(i)] / 100);
                // A class without its row is not stored.
                conn.execute(QStringLiteral("UPDATE kolektibilitas SET jumlah = ?, persen = ?, PEMINJAM = ?, "
                                            "jumlahp = ? WHERE status = ?"),
                             {k.pokok / 1000000, k.persen, k.peminjam, k.penyisihan, teks(kKelas[i].status)});
            }
        });
    if (!jalan) return baca_ringkasan(conn);  // the kind never asks; kept for the guard's contract
    isi_total(r);
    r.tanggal = core::tanggal_dicatat(QStringLiteral("npl"), hari);
    return r;
}

QString format_persen_npl(double persen) {
    // "##.##": two decimals at most, trailing zeros and a leading zero left
    // out, the decimal point kept (100 shows "100,"); a percentage with no
    // digit left to show (a class without loans) reads "0", not a lone ",".
    QString s = QString::number(std::abs(persen), 'f', 2);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    // The two decimals ensure there is a point, which stops the loop above before it reaches the
    // zeros of 100. Then 12.50 has become "12.5", and 0.25 loses its leading zero here to end as
    // ",25" under a comma locale.
    if (s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
    // Returning before the sign is added also makes a tiny negative such as -0.001 read "0" rather
    // than "-0".
    if (s == QLatin1String(".")) return QStringLiteral("0");
    s.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return persen < 0 ? QStringLiteral("-") + s : s;
}

DataGrafik data_grafik(db::Connection& conn, bool peminjam) {
    DataGrafik d;
    // The rows come as the table holds them, not by way of `kKelas`, so a missing class has no bar
    // instead of a zero one. The second column differs between the two queries, hence the reading
    // by position.
    auto q = conn.query(peminjam ? QStringLiteral("SELECT status, PEMINJAM FROM kolektibilitas ORDER BY id")
                                 : QStringLiteral("SELECT status, jumlah FROM kolektibilitas ORDER BY id"));
    while (q.next()) {
        d.label << q.value(0).toString();
        d.nilai.push_back(q.value(1).toDouble());
    }
    return d;
}

// ---- the loans of a class: Cetakkolek

ledger::report::Data loan_kelas(db::Connection& conn, const QString& status3) {
    using namespace ledger::report;
    // The class is the one written by the last update, while the principal is read now. After a
    // payment the list can therefore add up to less than the stored summary.
    return Data::dari_sql(conn,
                          QStringLiteral("SELECT kode, nama, tgl_registrasi, batas_kredit, tanggal, "
                                         "(pinjaman - totalbunga) AS pokok FROM pelanggan "
                                         "WHERE LOWER(status3) = LOWER(?) AND status2 = 'a' AND "
                                         "(pinjaman - totalbunga) > 0 ORDER BY kode"),
                          {status3});
}

namespace {

QString nama_koperasi(db::Connection& conn) {
    const auto p = core::baca_perusahaan(conn);
    return p ? p->nama : QString();
}

Kelas kelas_parameter(const ledger::report::Parameter& p) {
    // An absent or unreadable parameter becomes 0 and so Lancar. The range check keeps any other
    // number from indexing past the end of `kKelas`.
    const int i = p.value(QStringLiteral("kelas")).toInt();
    return i >= 0 && i < kJumlahKelas ? Kelas(i) : Kelas::Lancar;
}

ledger::report::Data data_Cetakkolek(db::Connection& conn, const ledger::report::Parameter& p) {
    return loan_kelas(conn, teks(info_kelas(kelas_parameter(p)).cari_detail));
}

// The caption and the rows both get their class through `kelas_parameter`, so they cannot name
// different classes.
void pasang_Cetakkolek(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    l.set_teks(QStringLiteral("Label10"), nama_koperasi(conn));
    l.set_teks(QStringLiteral("Label12"), teks(info_kelas(kelas_parameter(p)).judul_detail));
    l.set_teks(QStringLiteral("Label13"), ui::tanggal_tampil(core::hari_ini()));
}

ledger::report::EntriLaporan entri_Cetakkolek() {
    return {QStringLiteral("Cetakkolek"), layout_Cetakkolek, data_Cetakkolek, pasang_Cetakkolek,
            {{QStringLiteral("kelas"), int(Kelas::KurangLancar)}}};
}

// ---- the summary: cetaknpl

// The figures the window shows, as the print takes them; without them the
// stored summary.
const char* const kLabelPokok[kJumlahKelas] = {"Label12", "Label53", "Label13", "Label14", "Label15"};
// `layout_cetaknpl` creates the labels under these names and `pasang_cetaknpl` fills them, both by
// class index. A new name must stay clear of Label60 to Label83, which the layout hands out by
// number.
const char* const kLabelPersen[kJumlahKelas] = {"Label16", "Label54", "Label17", "Label18", "Label19"};
const char* const kLabelPeminjam[kJumlahKelas] = {"Label24", "Label56", "Label25", "Label26", "Label27"};

// The lists run in class order, because the position is all that links a figure to its class on
// the way back. The allowance is not packed.
ledger::report::Parameter parameter_ringkasan(const RingkasanNpl& r) {
    using namespace ledger::report;
    Parameter p;
    QVariantList pokok, persen, peminjam;
    for (const BarisRingkasan& k : r.kelas) {
        pokok << k.pokok;
        persen << k.persen;
        peminjam << k.peminjam;
    }
    p[QStringLiteral("pokok")] = pokok;
    p[QStringLiteral("persen")] = persen;
    p[QStringLiteral("peminjam")] = peminjam;
    // A summary without a run date is packed as an empty value, which `ringkasan_parameter` turns
    // back into no date.
    p[QStringLiteral("tanggal")] = r.tanggal ? QVariant(*r.tanggal) : QVariant();
    return p;
}

RingkasanNpl ringkasan_parameter(db::Connection& conn, const ledger::report::Parameter& p) {
    // The key "pokok" alone decides whether figures were passed in. If they were, a list that is
    // too short yields zeros for the classes it lacks.
    if (!p.contains(QStringLiteral("pokok"))) return baca_ringkasan(conn);
    RingkasanNpl r;
    const QVariantList pokok = p.value(QStringLiteral("pokok")).toList();
    const QVariantList persen = p.value(QStringLiteral("persen")).toList();
    const QVariantList peminjam = p.value(QStringLiteral("peminjam")).toList();
    for (int i = 0; i < kJumlahKelas; ++i) {
        BarisRingkasan& k = r.kelas[size_t(i)];
        k.pokok = pokok.value(i).toDouble();
        k.persen = persen.value(i).toDouble();
        k.peminjam = peminjam.value(i).toInt();
    }
    // The allowance was not among the parameters, so `total_penyisihan` is 0 on this path; the
    // print does not show it.
    isi_total(r);
    const QDate t = p.value(QStringLiteral("tanggal")).toDate();
    if (t.isValid()) r.tanggal = t;
    return r;
}

ledger::report::Data data_cetaknpl(db::Connection& conn, const ledger::report::Parameter&) {
    using namespace ledger::report;
    // This row carries only the cooperative's details. The figures are set as labels by
    // `pasang_cetaknpl`, and the layout gives the detail band no height.
    return Data::dari_sql(conn, QStringLiteral("SELECT nama, alamat, email FROM perusahaan ORDER BY id LIMIT 1"));
}

void pasang_cetaknpl(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    const RingkasanNpl r = ringkasan_parameter(conn, p);
    const auto usaha = core::baca_perusahaan(conn);
    l.set_teks(QStringLiteral("Label11"), r.tanggal ? ui::tanggal_tampil(*r.tanggal) : QString());
    for (int i = 0; i < kJumlahKelas; ++i) {
        const BarisRingkasan& k = r.kelas[size_t(i)];
        l.set_teks(teks(kLabelPokok[i]), core::format_angka(k.pokok));
        l.set_teks(teks(kLabelPersen[i]), format_persen_npl(k.persen));
        l.set_teks(teks(kLabelPeminjam[i]), QString::number(k.peminjam));
    }
    l.set_teks(QStringLiteral("Label32"), core::format_angka(r.total_pokok));
    l.set_teks(QStringLiteral("Label35"), QString::number(r.total_peminjam));
    l.set_teks(QStringLiteral("Label46"), usaha ? usaha->nama : QString());
    l.set_teks(QStringLiteral("Label47"), usaha ? usaha->email : QString());
    l.set_teks(QStringLiteral("Label48"), usaha ? usaha->alamat : QString());
    l.set_teks(QStringLiteral("Label49"), ui::tanggal_tampil(core::hari_ini()));
}

ledger::report::EntriLaporan entri_cetaknpl() {
    // A run over 1,250,000,000.50 of principal in 14 loans.
    RingkasanNpl contoh;
    // These amounts add up to the divisor 1250000000.5 used below. Changing one means changing the
    // divisor too, or the shares no longer make 100.
    const double pokok[kJumlahKelas] = {1000000000, 150000000.5, 60000000, 25000000, 15000000};
    const int peminjam[kJumlahKelas] = {8, 2, 2, 1, 1};
    for (int i = 0; i < kJumlahKelas; ++i) {
        contoh.kelas[size_t(i)].pokok = pokok[i];
        contoh.kelas[size_t(i)].persen = pokok[i] / 1250000000.5 * 100;
        contoh.kelas[size_t(i)].peminjam = peminjam[i];
    }
    contoh.tanggal = QDate(2024, 3, 31);
    return {QStringLiteral("cetaknpl"), layout_cetaknpl, data_cetaknpl, pasang_cetaknpl, parameter_ringkasan(contoh)};
}

}  // namespace

ledger::report::Layout layout_cetaknpl() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Kolektibilitas"));
    Bagian& ph = l.kepala_halaman();
    // Name, legal entity, address and print date at the top left.
    const char* const judul[4] = {"Nama", "Badan Hukum", "Alamat", "Tanggal Cetak"};
    const char* const isi[4] = {"Label46", "Label47", "Label48", "Label49"};
    for (int i = 0; i < 4; ++i) {
        const int y = i * 288;
        ph.label(QStringLiteral("Label%1").arg(1 + i), {144, y, 1400, 225}, teks(judul[i]));
        ph.label(QStringLiteral("Label%1").arg(5 + i), {1584, y, 200, 225}, QStringLiteral(":"));
        ph.label(teks(isi[i]), {1872, y, 6000, 225});
    }
    ph.label(QStringLiteral("Label9"), {0, 1296, 5895, 300}, QStringLiteral("Kolektibilitas"), Rata::Tengah).bold().font(12);
    ph.label(QStringLiteral("Label10"), {144, 1728, 1250, 225}, QStringLiteral("Tanggal Update"));
    ph.label(QStringLiteral("Label20"), {1440, 1728, 120, 225}, QStringLiteral(":"));
    ph.label(QStringLiteral("Label11"), {1584, 1728, 1800, 225});

    // One row per class, then the total under a rule.
    auto baris = [&ph](int y, int n, const QString& judul_baris, const QString& pokok, const QString& persen,
                       const QString& peminjam) {
        // Caption, colon, percent sign and unit take the numbers n to n + 3; the three values
        // carry names of their own, so that they can be filled later.
        ph.label(QStringLiteral("Label%1").arg(n), {144, y, 1250, 225}, judul_baris);
        ph.label(QStringLiteral("Label%1").arg(n + 1), {1440, y, 120, 225}, QStringLiteral(":"));
        ph.label(pokok, {1584, y, 1800, 225}, {}, Rata::Kanan);
        ph.label(persen, {3456, y, 400, 225}, {}, Rata::Kanan);
        ph.label(QStringLiteral("Label%1").arg(n + 2), {3888, y, 200, 225}, QStringLiteral("%"));
        ph.label(peminjam, {4320, y, 650, 225}, {}, Rata::Kanan);
        ph.label(QStringLiteral("Label%1").arg(n + 3), {5040, y, 900, 225}, QStringLiteral("Peminjam"));
    };
    // The five rows use Label60 to Label79 and start at 2160 to 3312 in steps of 288, so the last
    // ends at 3537, above the rule at 3672. A sixth class would need the rule, the total row and
    // the band height moved down.
    for (int i = 0; i < kJumlahKelas; ++i)
        baris(2160 + 288 * i, 60 + 4 * i, teks(kKelas[i].status), teks(kLabelPokok[i]), teks(kLabelPersen[i]),
              teks(kLabelPeminjam[i]));
    ph.garis(QStringLiteral("Line1"), {144, 3672, 5800, 0});
    baris(3744, 80, QStringLiteral("Total"), QStringLiteral("Label32"), QStringLiteral("Label33"),
          QStringLiteral("Label35"));
    // The total's percentage is fixed text, set once its label exists; `pasang_cetaknpl` does not
    // fill it.
    l.set_teks(QStringLiteral("Label33"), QStringLiteral("100"));
    ph.setTinggi(4100);
    l.detail().setTinggi(0);
    return l;
}

ledger::report::Layout layout_Cetakkolek() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Kolektibilitas Pinjaman"));
    Bagian& ph = l.kepala_halaman();
    const int kanan = l.lebar_isi();
    const char* const judul[4] = {"Nama    ", "Laporan", "status", "Tanggal Cetak"};
    const char* const isi[4] = {"Label10", "Label6", "Label12", "Label13"};
    for (int i = 0; i < 4; ++i) {
        const int y = 144 + 288 * i;
        ph.label(QStringLiteral("Label%1").arg(1 + i), {72, y, 1400, 225}, teks(judul[i]));
        ph.label(QStringLiteral("Label%1").arg(20 + i), {1500, y, 120, 225}, QStringLiteral(":"));
        ph.label(teks(isi[i]), {1656, y, 5000, 225});
    }
    l.set_teks(QStringLiteral("Label6"), QStringLiteral("Kolektibilitas Pinjaman"));
    tambah_halaman_kanan(ph, kanan, {{"Label14", "Label15", "Label16", "Label17"}});
    ph.garis(QStringLiteral("Line1"), {0, 1320, kanan, 0});

    Tabel t;
    t.y_judul = 1380;
    // The field names must match the columns selected in `loan_kelas`, including the alias
    // `pokok`. The last number of each row leaves 100 after the previous column: Nama starts at
    // 1300 and is 2700 wide, so the next is at 4100. Widening a column means shifting those after
    // it.
    t.kolom = {
        {QStringLiteral("Kode"), "kode", {}, 1200, false, Rata::Kiri, "Label30", "Text1", {}, {}, 0},
        {QStringLiteral("Nama"), "nama", {}, 2700, false, Rata::Kiri, "Label31", "Text2", {}, {}, 1300},
        {QStringLiteral("Tgl Realisasi"), "tgl_registrasi", kFormatTanggal, 1100, false, Rata::Tengah, "Label32", "Text3", {}, {}, 4100},
        {QStringLiteral("Realisasi"), "batas_kredit", kFormatUang, 1500, false, Rata::Kanan, "Label33", "Text4", {}, {}, 5300},
        {QStringLiteral("Sisa Pokok"), "pokok", kFormatUang, 1500, true, Rata::Kanan, "Label34", "Text5", "Function1", "Line3", 6900},
        {QStringLiteral("Trans Terakhir"), "tanggal", kFormatTanggal, 1300, false, Rata::Tengah, "Label35", "Text6", {}, {}, 8500},
    };
    tambah_tabel(l, t);
    ph.garis(QStringLiteral("Line2"), {0, 1680, kanan, 0});
    ph.setTinggi(1740);
    l.detail().setTinggi(225);
    Bagian& kaki = l.kaki_laporan();
    // Spans the Realisasi column, 5300 to 6800, so the word stands just left of the sum of Sisa
    // Pokok, the only column marked for a total.
    kaki.label(QStringLiteral("Label24"), {5300, 60, 1500, 225}, QStringLiteral("Total :"), Rata::Kanan);
    tambah_tanda_tangan(kaki, 600, kanan);
    kaki.setTinggi(1800);
    return l;
}

ledger::report::Laporan laporan_Cetakkolek(db::Connection& conn, Kelas k) {
    using namespace ledger::report;
    Laporan lap = buat_laporan(entri_Cetakkolek(), conn, {{QStringLiteral("kelas"), int(k)}});
    // The rows are already loaded at this point, so an empty class ends in a message before a
    // report is returned.
    if (lap.data().baris() == 0) throw core::UserError(QStringLiteral("Tidak ada data !"), QString(), ui::Icon::None);
    return lap;
}

ledger::report::Laporan laporan_cetaknpl(db::Connection& conn, const RingkasanNpl& r) {
    // `parameter_ringkasan` sets "pokok" in every case, so the print shows the figures of `r` even
    // if another run has stored newer ones meanwhile.
    return buat_laporan(entri_cetaknpl(), conn, parameter_ringkasan(r));
}

void daftar_laporan_npl() {
    using namespace ledger::report;
    daftar_laporan(entri_cetaknpl());
    daftar_laporan(entri_Cetakkolek());
}

}  // namespace loans
