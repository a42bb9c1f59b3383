/*
 * Turns ledger sums into the profit-and-loss statement in two stages: amounts are worked out per
 * account in whole cents, then written as formatted text rows to the user's scratch report and
 * read back as layout data. A table of variants drives it: the report name selects how parameters
 * become periods, which writer runs, which layout is used and what the headings say. Sections are
 * identified throughout by their position in one table, so the totals, the summary lines and the
 * print walk depend on its order. Both writers calculate before they clear the user's earlier
 * rows, inside one transaction.
 */
#include "reports/hasil_usaha.h"

#include "core/sama_kode.h"
#include "core/session.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "reports/neraca_periode.h"
#include "reports/saldo.h"
#include "ui/tanggal.h"

#include <QHash>
#include <iterator>
#include <stdexcept>

namespace reports {

namespace {

// The sections in print order: their letter, their `psak` group and whether
// an account counts credit less debit.
struct DefBagian {
    char kode2;
    const char* psak;
    bool kredit;
};
// The position in this table serves as the section's number. hitung_total adds and subtracts by
// positions 0 to 5 and kRingkas refers to 2, 4 and 5, so inserting or reordering an entry means
// changing those as well. The letters must be lower case, because baca_bagan lowers `kode2` before
// it compares.
constexpr DefBagian kBagian[] = {{'a', "PENDAPATAN", true}, {'b', "HPP", false},        {'c', "BIAYA", false},
                                 {'e', "PENDAPATAN LAIN", true}, {'f', "BIAYA LAIN", false}, {'g', "PAJAK", false}};
constexpr int kJumlahBagian = int(std::size(kBagian));

// The first three are whole summary lines whose addresses kRingkas keeps; kTotal is a prefix to
// which a section's caption is added.
const QString kBruto = QStringLiteral("      SISA HASIL USAHA BRUTO");
const QString kSebelumPajak = QStringLiteral("      SHU SEBELUM PAJAK");
const QString kShu = QStringLiteral("      SISA HASIL USAHA");
const QString kTotal = QStringLiteral("      TOTAL ");

// An account of the statement's sections, any level.
struct AkunBagan {
    // `tingkat` is stored trimmed and in upper case, so it can be compared directly with "D", "SG"
    // and "G". The two group fields hold the parent's name as read, not its number.
    QString perkiraan, deskripsi, tingkat, grup2, grup3;
    int bagian = -1;  // index in kBagian
};

// The accounts with `kode` 'r' and one of the six letters, in number order.
std::vector<AkunBagan> baca_bagan(db::Connection& conn) {
    std::vector<AkunBagan> out;
    auto q = conn.query(QStringLiteral("SELECT perkiraan, deskripsi, tingkat, kode, kode2, grup2, grup3 FROM coa "
                                       "ORDER BY perkiraan"));
    while (q.next()) {
        if (!core::sama_kode(q.text(3), "r")) continue;
        // Trimming and lowering lets a stored "A " match the letter 'a'.
        const QString kode2 = q.text(4).trimmed().toLower();
        int bagian = -1;
        for (int i = 0; i < kJumlahBagian; ++i)
            if (kode2 == QLatin1Char(kBagian[i].kode2)) bagian = i;
        // An account whose letter is not in kBagian, 'd' for instance, is dropped here and so
        // enters no section and no total.
        if (bagian < 0) continue;
        // The values fill AkunBagan by position, so this order must follow the order of its
        // fields.
        out.push_back({q.text(0), q.text(1), q.text(2).trimmed().toUpper(), q.text(5), q.text(6), bagian});
    }
    return out;
}

// The caption of each section from the first `psak` row of its group; a
// section without one fails, since its head and total would have no caption.
QString caption(db::Connection& conn, int bagian) {
    // The ordering by `id` fixes which row counts as the first when a group has several.
    auto q = conn.query(QStringLiteral("SELECT sak FROM psak WHERE grup = ? ORDER BY id"),
                        {QString::fromLatin1(kBagian[bagian].psak)});
    if (!q.next()) throw std::runtime_error(std::string("no psak row for ") + kBagian[bagian].psak);
    return q.text(0);
}

// The debit and credit sums of one period by account, cents.
using Jumlah = QHash<QString, std::pair<qint64, qint64>>;
Jumlah jumlah_periode(db::Connection& conn, const Rentang& r) {
    Jumlah out;
    for (const JumlahAkun& j : jumlah_per_akun(conn, r)) {
        // A key seen for the first time starts at a zero pair, and rows that share a key add up.
        // nilai_akun must look up with the same kunci_akun, or the account would read as 0.
        auto& [d, k] = out[kunci_akun(j.perkiraan)];
        // Each amount becomes cents before it is added, so the running sums are integers and
        // gather no floating-point error.
        d += core::sen(j.debet);
        k += core::sen(j.kredit);
    }
    return out;
}

// An account without movement in the period yields 0 and is still listed. With debit 20000 and
// credit 100000 cents, an account in section 'a' gives 80000 and one in section 'c' gives -80000.
qint64 nilai_akun(const Jumlah& j, const AkunBagan& a) {
    const auto it = j.constFind(kunci_akun(a.perkiraan));
    if (it == j.constEnd()) return 0;
    return kBagian[a.bagian].kredit ? it->second - it->first : it->first - it->second;
}

// The section totals and the summary values from the accounts listed.
void hitung_total(HasilUsaha& h) {
    // Starts at zero for all six positions, so a section missing from the statement takes part in
    // the sums below as 0.
    std::array<std::array<qint64, 2>, kJumlahBagian> t{};
    for (BagianHasilUsaha& b : h.bagian) {
        for (int p = 0; p < h.periode; ++p)
            b.total[size_t(p)] =
                core::jumlah_sen(b.akun, [p](const AkunHasilUsaha& a) { return core::dari_sen(a.nilai[size_t(p)]); }).sen();
        // Places the total at the section's fixed position, since the index in `h.bagian` shifts
        // when a section is left out.
        for (int i = 0; i < kJumlahBagian; ++i)
            if (b.kode2 == QLatin1Char(kBagian[i].kode2)) t[size_t(i)] = b.total;
    }
    for (size_t p = 0; p < 2; ++p) {
        // With totals a 1000, b 400, c 250, e 80, f 30 and g 50, this gives bruto 350,
        // sebelum_pajak 400 and shu 350. For a single period the second column stays 0.
        h.bruto[p] = t[0][p] - t[1][p] - t[2][p];
        h.sebelum_pajak[p] = h.bruto[p] + t[3][p] - t[4][p];
        h.shu[p] = h.sebelum_pajak[p] - t[5][p];
    }
}

// `nilai` has two slots; the index stays inside them because jumlah_semua refuses more than two
// periods.
AkunHasilUsaha akun_hasil(const AkunBagan& a, const std::vector<Jumlah>& jumlah) {
    AkunHasilUsaha out{a.perkiraan, a.deskripsi};
    for (size_t p = 0; p < jumlah.size(); ++p) out.nilai[p] = nilai_akun(jumlah[p], a);
    return out;
}

std::vector<Jumlah> jumlah_semua(db::Connection& conn, const std::vector<Rentang>& periode) {
    // Checked before any query. The amount arrays hold two values, and the later code takes for
    // granted that a first period exists.
    if (periode.empty() || periode.size() > 2) throw std::logic_error("a statement has one or two periods");
    std::vector<Jumlah> out;
    for (const Rentang& r : periode) out.push_back(jumlah_periode(conn, r));
    return out;
}

QString teks_sen(qint64 sen) { return QString::number(core::dari_sen(sen), 'f', 2); }

// The rows of a build. The bar counts the user's earlier rows as they go,
// then every account (or group account) as it is written; its maximum is
// both plus five.
class Penulis {
public:
    // `langkah_lagi` is the number of satu_lagi calls the caller will make. With 40 earlier rows
    // and 12 accounts the maximum is 57, and the bar goes 0, 40, then 41 up to 52.
    Penulis(db::Connection& conn, int kolom, int langkah_lagi, const LangkahHasilUsaha& langkah)
        : tr_(conn, nama_kolom(kolom)), kolom_(kolom), langkah_(langkah) {
        // The count has to come before kosongkan, which removes the rows being counted.
        lama_ = int(ledger::report::jumlah_temp_report(conn));
        total_ = lama_ + langkah_lagi + 5;
        maju(0);
        tr_.kosongkan();
        maju(lama_);
    }
    // One more account or group done.
    void satu_lagi() { maju(lama_ + ++selesai_); }
    // Cells by column number from 1; every other cell an empty text.
    void tulis(std::initializer_list<std::pair<int, QString>> isi) {
        // A row is always built at full width, and column k lands at index k - 1. A column number
        // must therefore lie between 1 and `kolom_`: T6 and T7 may be used only by a writer
        // created with seven columns.
        QVariantList baris;
        for (int i = 0; i < kolom_; ++i) baris << QString(QLatin1String(""));
        for (const auto& [k, v] : isi) baris[k - 1] = v;
        tr_.tambah(baris);
    }
    void spasi() { tulis({}); }

private:
    // Static because the constructor calls it while initialising `tr_`, before the other members
    // are set.
    static QStringList nama_kolom(int kolom) {
        QStringList out;
        for (int i = 1; i <= kolom; ++i) out << QStringLiteral("T%1").arg(i);
        return out;
    }
    void maju(int n) {
        // The callback may be empty, as it is for builds started through the report registry.
        if (langkah_) langkah_(n, total_);
    }
    ledger::report::TempReport tr_;
    int kolom_;
    LangkahHasilUsaha langkah_;
    int lama_ = 0, total_ = 0, selesai_ = 0;
};

// The summary lines after sections c, f and g: (the section index after
// which the line comes, its text, its value).
struct Ringkas {
    int sesudah;
    const QString* teks;
    // A pointer to member lets one loop in urutan fetch a different summary value for each entry.
    std::array<qint64, 2> HasilUsaha::*nilai;
};
// The numbers are positions in kBagian: 2 is 'c', 4 is 'f' and 5 is 'g'.
const Ringkas kRingkas[] = {{2, &kBruto, &HasilUsaha::bruto},
                            {4, &kSebelumPajak, &HasilUsaha::sebelum_pajak},
                            {5, &kShu, &HasilUsaha::shu}};

// Returns -1 for a letter outside the table, which matches no position in urutan.
int indeks_bagian(QChar kode2) {
    for (int i = 0; i < kJumlahBagian; ++i)
        if (kode2 == QLatin1Char(kBagian[i].kode2)) return i;
    return -1;
}

// Walks the six sections in print order, the spacer and summary line after
// c, f and g written always: `bagian(b)` for each section with rows.
template <class F>
void urutan(const HasilUsaha& h, F bagian, Penulis& w, const std::function<void(const QString&, const std::array<qint64, 2>&)>& ringkas) {
    // `j` moves forward only when the next section present belongs at position `i`. This relies on
    // `h.bagian` being in kBagian order; a section out of place would never match and would hold
    // back those after it.
    size_t j = 0;
    for (int i = 0; i < kJumlahBagian; ++i) {
        if (j < h.bagian.size() && indeks_bagian(h.bagian[j].kode2) == i) bagian(h.bagian[j++]);
        for (const Ringkas& r : kRingkas)
            if (r.sesudah == i) {
                // Outside the test for a present section, so a statement with no 'g' accounts
                // still ends with its SISA HASIL USAHA line.
                w.spasi();
                ringkas(*r.teks, h.*r.nilai);
            }
    }
}

}  // namespace

// Reads the period sums first, then the chart once, and joins them in memory. Nothing is written,
// so it can be called alone for the figures.
HasilUsaha hitung_hasil_usaha(db::Connection& conn, const std::vector<Rentang>& periode) {
    const std::vector<Jumlah> jumlah = jumlah_semua(conn, periode);
    const std::vector<AkunBagan> bagan = baca_bagan(conn);
    HasilUsaha h;
    h.periode = int(periode.size());
    for (int i = 0; i < kJumlahBagian; ++i) {
        BagianHasilUsaha b{QLatin1Char(kBagian[i].kode2)};
        // Only detail accounts carry amounts here; 'G' and 'SG' accounts are passed over. The
        // chart was read in number order, and the section's list keeps that order.
        for (const AkunBagan& a : bagan)
            if (a.bagian == i && a.tingkat == QLatin1String("D")) b.akun.push_back(akun_hasil(a, jumlah));
        // Tested before the caption is fetched, so a missing `psak` row matters only for a section
        // that has accounts.
        if (b.akun.empty()) continue;
        b.sak = caption(conn, i);
        h.bagian.push_back(std::move(b));
    }
    // Has to follow the loop, since it sums the account lists gathered there.
    hitung_total(h);
    return h;
}

HasilUsaha tulis_hasil_usaha(db::Connection& conn, const std::vector<Rentang>& periode, const LangkahHasilUsaha& langkah) {
    db::Transaction tx(conn);
    // Calculated before Penulis exists, because its constructor clears the user's rows. An invalid
    // period count or a missing caption thus fails while the earlier rows are still in place.
    const HasilUsaha h = hitung_hasil_usaha(conn, periode);
    int akun = 0;
    // The bar takes one step per account, so the accounts are counted before the writer is
    // created.
    for (const BagianHasilUsaha& b : h.bagian) akun += int(b.akun.size());
    Penulis w(conn, 5, akun, langkah);
    const bool dua = h.periode == 2;
    // One period: amounts in T4, totals in T5. Two: the second in T4, the
    // first in T5, on every line.
    const auto nilai = [&](const std::array<qint64, 2>& v, bool total) {
        // Two periods of 100.00 and 150.00 give T4 "150.00" and T5 "100.00", for accounts and
        // totals alike. With one period of 100.00, an account puts it in T4 and a total in T5.
        return dua ? std::pair{teks_sen(v[1]), teks_sen(v[0])}
                   : total ? std::pair{QString(), teks_sen(v[0])} : std::pair{teks_sen(v[0]), QString()};
    };
    urutan(
        h,
        [&](const BagianHasilUsaha& b) {
            w.tulis({{1, b.sak}});
            for (const AkunHasilUsaha& a : b.akun) {
                const auto [t4, t5] = nilai(a.nilai, false);
                w.tulis({{2, a.perkiraan}, {3, a.deskripsi}, {4, t4}, {5, t5}});
                w.satu_lagi();
            }
            const auto [t4, t5] = nilai(b.total, true);
            w.tulis({{3, kTotal + b.sak}, {4, t4}, {5, t5}});
        },
        w,
        [&](const QString& teks, const std::array<qint64, 2>& v) {
            const auto [t4, t5] = nilai(v, true);
            w.tulis({{3, teks}, {4, t4}, {5, t5}});
        });
    // Reached only after the last line is written, so a half-written statement is not committed.
    tx.commit();
    return h;
}

HasilUsaha tulis_hasil_usaha_grup(db::Connection& conn, const Rentang& periode, const LangkahHasilUsaha& langkah) {
    db::Transaction tx(conn);
    const std::vector<Jumlah> jumlah = jumlah_semua(conn, {periode});
    const std::vector<AkunBagan> bagan = baca_bagan(conn);
    // Finds children by comparing the parent's name with their group field, within one section and
    // one level; account numbers play no part. The pointers returned lead into `bagan`, which must
    // stay unchanged while they are in use.
    const auto anak = [&](int bagian, const char* tingkat, const QString& nama, QString AkunBagan::*induk) {
        std::vector<const AkunBagan*> out;
        for (const AkunBagan& a : bagan)
            if (a.bagian == bagian && a.tingkat == QLatin1String(tingkat) && core::sama_kode(a.*induk, nama)) out.push_back(&a);
        return out;
    };
    struct SubGrup {
        const AkunBagan* akun;
        std::vector<AkunHasilUsaha> rinci;
    };
    struct Grup {
        const AkunBagan* akun;
        std::vector<SubGrup> sub;
    };
    // Per section with group accounts: every group account, those without
    // sub-groups included (they move the bar and write nothing).
    std::vector<std::vector<Grup>> per_bagian;
    HasilUsaha h;
    int jumlah_grup = 0;
    for (int i = 0; i < kJumlahBagian; ++i) {
        std::vector<Grup> grup;
        for (const AkunBagan& g : bagan) {
            if (g.bagian != i || g.tingkat != QLatin1String("G")) continue;
            Grup gr{&g};
            // Two levels of lookup: a sub-group names its group in `grup2`, and a detail account
            // names its sub-group in `grup3`. The detail's own `grup2` is not consulted.
            for (const AkunBagan* s : anak(i, "SG", g.deskripsi, &AkunBagan::grup2)) {
                SubGrup sg{s};
                for (const AkunBagan* d : anak(i, "D", s->deskripsi, &AkunBagan::grup3))
                    sg.rinci.push_back(akun_hasil(*d, jumlah));
                gr.sub.push_back(std::move(sg));
            }
            grup.push_back(std::move(gr));
        }
        // Skips both lists together, so `h.bagian` and `per_bagian` keep matching indexes. Detail
        // accounts of a section without group accounts then count 0 in the summary lines.
        if (grup.empty()) continue;
        jumlah_grup += int(grup.size());
        // Fetched for every section with a group account, even if no detail account hangs below
        // it, so the `psak` row is needed in that case too.
        BagianHasilUsaha b{QLatin1Char(kBagian[i].kode2), caption(conn, i)};
        // The section's accounts are gathered from the sub-group lists, so its total agrees with
        // the lines printed; an account listed under two sub-groups counts in both.
        for (const Grup& g : grup)
            for (const SubGrup& s : g.sub) b.akun.insert(b.akun.end(), s.rinci.begin(), s.rinci.end());
        h.bagian.push_back(std::move(b));
        per_bagian.push_back(std::move(grup));
    }
    hitung_total(h);

    Penulis w(conn, 7, jumlah_grup, langkah);
    // Advances once per section called by urutan, which visits `h.bagian` in order, so
    // `per_bagian[k]` is the entry for the same section.
    size_t k = 0;
    urutan(
        h,
        [&](const BagianHasilUsaha& b) {
            w.tulis({{1, b.sak}});
            for (const Grup& g : per_bagian[k++]) {
                bool kepala = false;
                for (const SubGrup& s : g.sub) {
                    // The group heading waits for the first sub-group, so a group without any
                    // writes no line. It is written before the empty check below, so a group whose
                    // sub-groups are all empty still shows its name.
                    if (!kepala) w.tulis({{6, g.akun->deskripsi}});
                    kepala = true;
                    if (s.rinci.empty()) continue;
                    w.tulis({{7, s.akun->deskripsi}});
                    for (const AkunHasilUsaha& a : s.rinci)
                        w.tulis({{2, a.perkiraan}, {3, a.deskripsi}, {4, teks_sen(a.nilai[0])}});
                    const qint64 total =
                        core::jumlah_sen(s.rinci, [](const AkunHasilUsaha& a) { return core::dari_sen(a.nilai[0]); }).sen();
                    // The sub-group's total shares column T5 with the section total, while its
                    // account amounts stand in T4.
                    w.tulis({{5, teks_sen(total)}, {7, QStringLiteral("TOTAL ") + s.akun->deskripsi}});
                }
                // Outside the sub-group loop, so each group moves the bar exactly once, matching
                // `jumlah_grup`.
                w.satu_lagi();
            }
            w.tulis({{3, kTotal + b.sak}, {5, teks_sen(b.total[0])}});
        },
        w,
        [&](const QString& teks, const std::array<qint64, 2>& v) { w.tulis({{3, teks}, {5, teks_sen(v[0])}}); });
    tx.commit();
    return h;
}

namespace {

// The user's rows as written: the texts, and the amount cells (t4, t5) as
// numbers, null where empty.
ledger::report::Data baca_hasil_usaha(db::Connection& conn, int kolom) {
    using namespace ledger::report;
    QStringList sel, nama;
    for (int i = 1; i <= kolom; ++i) {
        // Columns are selected as T1, T2 and so on, but named in lower case in the result, which
        // is how the layouts' columns refer to them.
        sel << QStringLiteral("T%1").arg(i);
        nama << QStringLiteral("t%1").arg(i);
    }
    const Data mentah = TempReport(conn, sel).baca();
    Data d(nama);
    for (int r = 0; r < mentah.baris(); ++r) {
        QVariantList baris;
        for (int c = 0; c < kolom; ++c) {
            const QString s = mentah.nilai(r, c).toString();
            // Indexes 3 and 4 are T4 and T5. Null rather than 0 keeps an empty cell distinct from
            // an amount of "0.00".
            baris << ((c == 3 || c == 4) ? (s.isEmpty() ? QVariant() : QVariant(s.toDouble())) : QVariant(s));
        }
        d.tambah(baris);
    }
    return d;
}

QString teks(const ledger::report::Parameter& p, const char* k) { return p.value(QLatin1String(k)).toString(); }

// Covers the whole month, so " 2" and "2024" give 1 to 29 February 2024.
Rentang bulan(const ledger::report::Parameter& p, const char* b, const char* t) {
    const Periode per = baca_periode_laporan(teks(p, b), teks(p, t));
    return {per.awal(), akhir_bulan(per)};
}
// Every line from the first in the books up to the day typed.
Rentang sampai(const ledger::report::Parameter& p, const char* k) {
    return {QDate(), baca_tanggal_laporan(teks(p, k))};
}

// A statement of the catalogue: its layout, its periods read from the
// parameters (refused before anything is written), its heading.
struct Varian {
    const char* nama;
    ledger::report::Layout (*layout)();
    // Chooses the writer and the number of columns read back, seven or five; the group writer
    // receives just the first period.
    bool grup;
    // The number of ranges returned decides between one and two amount columns, so it has to suit
    // the layout: two ranges go with layout_DataReport16.
    std::vector<Rentang> (*periode)(const ledger::report::Parameter&);
    const char* judul;
    const char* label11;
    QString (*label14)(const ledger::report::Parameter&);
    // The headings of the two amount columns, for two periods.
    QString (*label1)(const ledger::report::Parameter&) = nullptr;
    // Label9 stands over T4 and names the second period, while Label1 stands over T5 and names the
    // first, as the two-period rows are written. Null leaves the layout's own heading.
    QString (*label9)(const ledger::report::Parameter&) = nullptr;
    ledger::report::Parameter contoh;
};

// daftar_laporan_hasil_usaha keeps references to these entries, so the table must have static
// lifetime. Names are compared without regard to case and the first match wins, so they must
// differ by more than case.
const Varian kVarian[] = {
    {"DataReport15", layout_DataReport15, false,
     [](const ledger::report::Parameter& p) { return std::vector{bulan(p, "bulan", "tahun")}; },
     "Laporan Perhitungan Hasil Usaha Bulanan", "Periode ",
     [](const ledger::report::Parameter& p) { return QStringLiteral("Bulan ") + teks(p, "bulan") + QStringLiteral(" Tahun ") + teks(p, "tahun"); },
     nullptr, nullptr, {{QStringLiteral("bulan"), QStringLiteral(" 2")}, {QStringLiteral("tahun"), QStringLiteral("2024")}}},
    {"DataReport15Periode", layout_DataReport15, false,
     [](const ledger::report::Parameter& p) {
         return std::vector{Rentang{baca_tanggal_laporan(teks(p, "dari")), baca_tanggal_laporan(teks(p, "tanggal"))}};
     },
     "Laporan Perhitungan Hasil Usaha", "Periode ",
     [](const ledger::report::Parameter& p) {
         return QStringLiteral("Dari Tanggal ") + teks(p, "dari") + QStringLiteral(" Hingga Tanggal ") + teks(p, "tanggal");
     },
     nullptr, nullptr,
     {{QStringLiteral("dari"), QStringLiteral("25/02/2024")}, {QStringLiteral("tanggal"), QStringLiteral("15/03/2024")}}},
    {"DataReport15Tahunan", layout_DataReport15, false,
     [](const ledger::report::Parameter& p) { return std::vector{sampai(p, "tanggal")}; }, "Laporan Perhitungan Hasil Usaha Tahunan",
     "Hingga ", [](const ledger::report::Parameter& p) { return teks(p, "tanggal"); }, nullptr, nullptr,
     {{QStringLiteral("tanggal"), QStringLiteral("31/12/2024")}}},
    {"DataReport16", layout_DataReport16, false,
     [](const ledger::report::Parameter& p) { return std::vector{bulan(p, "bulan1", "tahun1"), bulan(p, "bulan2", "tahun2")}; },
     "Laporan Perhitungan Hasil Usaha Bulanan Komparatif", "Periode ",
     [](const ledger::report::Parameter& p) {
         // Shows the last day of each month instead of the month numbers typed, by parsing the
         // parameters again through `bulan`.
         return ui::tanggal_tampil(bulan(p, "bulan1", "tahun1").akhir) + QStringLiteral(" dan ") +
                ui::tanggal_tampil(bulan(p, "bulan2", "tahun2").akhir);
     },
     [](const ledger::report::Parameter& p) { return teks(p, "bulan1") + QLatin1Char('/') + teks(p, "tahun1"); },
     [](const ledger::report::Parameter& p) { return teks(p, "bulan2") + QLatin1Char('/') + teks(p, "tahun2"); },
     {{QStringLiteral("bulan1"), QStringLiteral(" 2")},
      {QStringLiteral("tahun1"), QStringLiteral(" 2024")},
      {QStringLiteral("bulan2"), QStringLiteral(" 3")},
      {QStringLiteral("tahun2"), QStringLiteral(" 2024")}}},
    {"DataReport16Tahunan", layout_DataReport16, false,
     [](const ledger::report::Parameter& p) { return std::vector{sampai(p, "tanggal1"), sampai(p, "tanggal2")}; },
     "Laporan Perhitungan Hasil Usaha Tahunan Komparatif", "Periode ",
     [](const ledger::report::Parameter& p) { return teks(p, "tanggal1") + QStringLiteral(" dan ") + teks(p, "tanggal2"); },
     [](const ledger::report::Parameter& p) { return teks(p, "tanggal1"); }, [](const ledger::report::Parameter& p) { return teks(p, "tanggal2"); },
     {{QStringLiteral("tanggal1"), QStringLiteral("29/02/2024")}, {QStringLiteral("tanggal2"), QStringLiteral("31/03/2024")}}},
    {"DataReport17", layout_DataReport17, true,
     [](const ledger::report::Parameter& p) { return std::vector{bulan(p, "bulan", "tahun")}; },
     "Laporan Perhitungan Hasil Usaha (Grup dan Sub Grup)", "Periode ",
     [](const ledger::report::Parameter& p) { return QStringLiteral("Bulan ") + teks(p, "bulan") + QStringLiteral(" Tahun ") + teks(p, "tahun"); },
     nullptr, nullptr, {{QStringLiteral("bulan"), QStringLiteral(" 2")}, {QStringLiteral("tahun"), QStringLiteral("2024")}}},
};

const Varian& varian(const QString& nama) {
    for (const Varian& v : kVarian)
        if (nama.compare(QLatin1String(v.nama), Qt::CaseInsensitive) == 0) return v;
    // An unknown name is treated as a programming error; laporan_hasil_usaha answers the same
    // question without throwing.
    throw std::logic_error("no profit-and-loss statement " + nama.toStdString());
}

ledger::report::Data data_varian(const Varian& v, db::Connection& conn, const ledger::report::Parameter& p,
                                 const LangkahHasilUsaha& langkah) {
    const std::vector<Rentang> periode = v.periode(p);
    // The returned figures are not used: the report is made from the stored rows, so what is
    // printed is what was written.
    if (v.grup) tulis_hasil_usaha_grup(conn, periode.front(), langkah);
    else tulis_hasil_usaha(conn, periode, langkah);
    // The width must equal the one the writer above gave to Penulis.
    return baca_hasil_usaha(conn, v.grup ? 7 : 5);
}

void pasang_varian(const Varian& v, ledger::report::Layout& l, db::Connection& conn,
                   const ledger::report::Parameter& p) {
    using namespace ledger::report;
    pasang_nama_koperasi(l, conn, QStringLiteral("Label4"));
    l.set_teks(QStringLiteral("Label6"), QString::fromLatin1(v.judul));
    l.set_teks(QStringLiteral("Label11"), QString::fromLatin1(v.label11));
    l.set_teks(QStringLiteral("Label14"), v.label14(p));
    // Set only for the two-period variants; a single-period statement keeps "SALDO" over its first
    // amount column.
    if (v.label1) l.set_teks(QStringLiteral("Label1"), v.label1(p));
    if (v.label9) l.set_teks(QStringLiteral("Label9"), v.label9(p));
    pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

// The frame the three layouts share: the common page header with the period
// and the print date, the column headings between two rules, the detail
// columns and the signature row.
ledger::report::Layout kerangka(const QString& caption, std::vector<ledger::report::Kolom> kolom) {
    using namespace ledger::report;
    Layout l(caption);
    const int w = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    tambah_kepala_umum(l, caption, QStringLiteral("Label4"), QStringLiteral("Label6"));
    ph.label(QStringLiteral("Label11"), {288, 720, 1500, 225});
    // Starts at 1872 and is `w - 2000` wide, so it ends 128 short of the right edge.
    ph.label(QStringLiteral("Label14"), {1872, 720, w - 2000, 225});
    ph.label(QStringLiteral("Label19"), {288, 1008, 1500, 225}, QStringLiteral("Cetak Per Tanggal :"));
    ph.label(QStringLiteral("Label24"), {1872, 1008, 2000, 225}, QStringLiteral("%d"));
    ph.garis(QStringLiteral("Line1"), {0, 1440, w, 0});
    Tabel t;
    t.kolom = std::move(kolom);
    // Puts the column headings between the rules at 1440 and 1800; the header's height of 1860
    // leaves 60 below the second rule.
    t.y_judul = 1512;
    tambah_tabel(l, t);
    ph.garis(QStringLiteral("Line2"), {0, 1800, w, 0});
    ph.setTinggi(1860);
    l.detail().setTinggi(240);
    Bagian& rf = l.kaki_laporan();
    tambah_tanda_tangan(rf, 576, w);
    rf.setTinggi(1900);
    return l;
}

// A section caption stands alone on its row, so its field runs on over the
// empty code and name cells rather than cutting a long caption short.
ledger::report::Kolom kolom_t1() {
    // Starts at 288 and runs 4700 to 4988, just short of the first amount column at 5040.
    return {QStringLiteral("PERKIRAAN"), QStringLiteral("t1"),    {}, 4700, false, ledger::report::Rata::Kiri,
            QStringLiteral("Label7"),    QStringLiteral("Text1"), {}, {},   288};
}
ledger::report::Kolom kolom_teks(const char* field, const char* nama, int x, int lebar, const char* judul = "",
                                 const char* nama_judul = "") {
    using namespace ledger::report;
    return {QString::fromLatin1(judul), QString::fromLatin1(field), {}, lebar, false, Rata::Kiri,
            QString::fromLatin1(nama_judul), QString::fromLatin1(nama), {}, {}, x};
}
ledger::report::Kolom kolom_uang(const char* field, const char* nama, int x, const char* nama_judul = "") {
    using namespace ledger::report;
    // The heading text depends on a label name being given: without one the column has no heading,
    // as for T5 in the single-period layouts.
    return {*nama_judul ? QStringLiteral("SALDO") : QString(), QString::fromLatin1(field), QString::fromLatin1(kFormatKurung),
            1875, false, Rata::Kanan, QString::fromLatin1(nama_judul), QString::fromLatin1(nama), {}, {}, x};
}

// Account names start nearer their codes than 2016 twips, so that the
// longest names of the chart a database comes with print whole before the
// first amount column.
constexpr int kXNama = 1584;

}  // namespace

ledger::report::Layout layout_DataReport15() {
    // The code field ends at 1540 and the name field runs from 1584 to 5000, so neither reaches
    // its neighbour.
    return kerangka(QStringLiteral("Perhitungan Hasil Usaha"),
                    {kolom_t1(), kolom_teks("t2", "Text2", 720, 820),
                     kolom_teks("t3", "Text3", kXNama, 5000 - kXNama, "NAMA PERKIRAAN", "Label8"),
                     kolom_uang("t4", "Text4", 5040, "Label9"), kolom_uang("t5", "Text5", 6912)});
}

ledger::report::Layout layout_DataReport16() {
    // Differs from the single-period layout in naming a heading for T5, which pasang_varian needs
    // to label the first period.
    return kerangka(QStringLiteral("Perhitungan Hasil Usaha Komparatif"),
                    {kolom_t1(), kolom_teks("t2", "Text2", 720, 820),
                     kolom_teks("t3", "Text3", kXNama, 5000 - kXNama, "NAMA PERKIRAAN", "Label8"),
                     kolom_uang("t4", "Text4", 5040, "Label9"), kolom_uang("t5", "Text5", 6912, "Label1")});
}

ledger::report::Layout layout_DataReport17() {
    // T6 and T7 overlap the code and name fields on purpose: group and sub-group captions are on
    // rows where T2 and T3 are empty. The smaller code width, 536, makes it end at 1544, before
    // the names.
    return kerangka(QStringLiteral("Laporan Perhitungan Hasil Usaha (Grup dan Sub Grup)"),
                    {kolom_t1(), kolom_teks("t6", "Text6", 576, 3750), kolom_teks("t7", "Text7", 864, 3750),
                     kolom_teks("t2", "Text2", 1008, kXNama - 1008 - 40),
                     kolom_teks("t3", "Text3", kXNama, 5000 - kXNama, "NAMA PERKIRAAN", "Label8"),
                     kolom_uang("t4", "Text4", 5040, "Label9"), kolom_uang("t5", "Text5", 6912)});
}

bool laporan_hasil_usaha(const QString& nama) {
    for (const Varian& v : kVarian)
        if (nama.compare(QLatin1String(v.nama), Qt::CaseInsensitive) == 0) return true;
    return false;
}

ledger::report::Laporan buat_hasil_usaha(db::Connection& conn, const QString& nama, const ledger::report::Parameter& p,
                                         const LangkahHasilUsaha& langkah) {
    using namespace ledger::report;
    using namespace ledger::report;
    const Varian& v = varian(nama);
    Laporan lap(v.layout(), data_varian(v, conn, p, langkah));
    // Follows the build because the headings are set on the layout that `lap` now owns.
    pasang_varian(v, lap.layout(), conn, p);
    return lap;
}

void daftar_laporan_hasil_usaha() {
    using namespace ledger::report;
    using namespace ledger::report;
    // `&v` refers to the table entry itself, not to the loop's local name, so the stored functions
    // stay valid after this returns. They pass an empty callback and therefore build without
    // progress.
    for (const Varian& v : kVarian)
        daftar_laporan({QString::fromLatin1(v.nama), v.layout,
                        [&v](db::Connection& conn, const Parameter& p) { return data_varian(v, conn, p, {}); },
                        [&v](Layout& l, db::Connection& conn, const Parameter& p) { pasang_varian(v, l, conn, p); },
                        v.contoh});
}

}  // namespace reports
