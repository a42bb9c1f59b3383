/*
 * Finds three balances per account, though only the closing and the movement are read from the
 * database: the opening is what remains when the movement is taken off the closing.
 * `hitung_neraca_lajur` returns the closing accounts and a parallel vector of `BarisLajur`, tied
 * by index alone, so neither may be reordered afterwards. `data_lajur` therefore sorts pointers to
 * the accounts and gets back to the amounts by pointer distance. The layout binds to those rows by
 * column name, so `kKolom` and the column list in `data_lajur` have to agree.
 */
#include "reports/neraca_lajur.h"

#include "core/clock.h"
#include "core/uang.h"
#include "ledger/jurnal.h"
#include "ledger/report/common.h"
#include "reports/neraca.h"

#include <algorithm>

namespace reports {

NeracaLajur hitung_neraca_lajur(db::Connection& conn, const Rentang& mutasi, Penutup penutup, HasilRl rl) {
    NeracaLajur n;
    n.rl = rl;
    const bool dengan_hasil = rl == HasilRl::DenganHasil;
    // In this branch `mutasi.akhir` has no part in the closing; it bounds only the movement read
    // further down. Either branch ends netted, which the opening below relies on when it takes
    // `debet - kredit`.
    if (penutup == Penutup::TotalBerjalan) {
        n.akhir = total_berjalan(conn);
        // The running totals carry the result on the 'rl' account already.
        if (!dengan_hasil) baris_sendiri_rl(conn, n.akhir);
        n.akhir.netto();
    } else {
        n.akhir = baca_akun_laporan(conn);
        // The null start date leaves the range open at its beginning, so the sums hold everything
        // up to the last day and not just the range itself.
        n.akhir.tambah(jumlah_per_akun(conn, {QDate(), mutasi.akhir}));
        if (dengan_hasil)
            n.akhir.netto_dengan_hasil();
        else
            n.akhir.netto();
    }

    // The movements on a copy of the chart, summed and judged by group as
    // the closing is, so the range's result is found the same way.
    SaldoLaporan m = n.akhir;
    // The copy brings the closing's gross sums along. Without clearing them the movement would be
    // added on top and every opening would come out wrong.
    for (AkunLaporan& a : m.akun) a.debet_bruto = a.kredit_bruto = 0;
    // Copied from the closing as well; it has to tell whether the range itself has lines.
    m.ada_baris = false;
    m.tambah(jumlah_per_akun(conn, mutasi));
    m.hitung_hasil();
    n.hasil_mutasi = m.hasil;

    // Resizing fills the rows with zeros, so an account left early in the loop still has valid
    // amounts. `m` is a copy of `n.akhir`, hence one index serves all three lists.
    n.lajur.resize(n.akhir.akun.size());
    for (size_t i = 0; i < n.akhir.akun.size(); ++i) {
        const AkunLaporan& a = n.akhir.akun[i];
        BarisLajur& b = n.lajur[i];
        b.debet2 = m.akun[i].debet_bruto;
        b.kredit2 = m.akun[i].kredit_bruto;
        // Beside its own credits, as at the closing.
        if (dengan_hasil && int(i) == m.rl) b.kredit2 += m.hasil;
        const int arah = ledger::arah_grup(a.grup.trimmed().toUpper());
        if (arah == 0) continue;  // outside the nine groups: no opening
        // Debit-normal example, arah 1: closing debit 700, movement 500 debit and 300 credit give
        // saldo2 = 200 and saldo3 = 700 - 200 = 500. Credit-normal, arah -1: closing credit 900,
        // movement 100 debit and 400 credit give saldo2 = 300 and saldo3 = 900 - 300 = 600.
        b.saldo2 = arah * (b.debet2 - b.kredit2);
        b.saldo3 = arah * (a.debet - a.kredit) - b.saldo2;
        // The opening stands on the normal side when positive, else on the other.
        const qint64 normal = std::max<qint64>(b.saldo3, 0), lawan = std::max<qint64>(-b.saldo3, 0);
        // A debit-normal account that closes at 200 after a movement of 500 opened at -300:
        // `normal` is 0, `lawan` is 300, and the 300 is shown under kredit3. At most one of the
        // two columns is nonzero.
        b.debet3 = arah > 0 ? normal : lawan;
        b.kredit3 = arah > 0 ? lawan : normal;
    }
    return n;
}

ledger::report::Data data_lajur(const NeracaLajur& n) {
    // The account is recognised by its address inside `n.akhir`, so the predicates below work only
    // on references into that same list, not on copies of an account.
    const AkunLaporan* rl = &n.akhir.akun_rl();
    // As on the trial balance: the 'rl' account with lines of its own is
    // listed among its group, else the sheet's sides differ by those lines.
    const bool rl_tampil = n.rl == HasilRl::BarisSendiri && n.akhir.rl_berbaris();
    const QString kode2_rl = n.akhir.kode2_rl();
    const auto kode2 = [rl, &kode2_rl](const AkunLaporan& a) { return &a == rl ? kode2_rl : a.kode2; };
    // The key joins the three columns the layout breaks its groups on. The zero character between
    // them keeps pairs such as "1" + "12" and "11" + "2" from giving one key.
    return data_lajur(
        n, [rl, rl_tampil](const AkunLaporan& a) { return &a != rl || rl_tampil; },
        [&kode2](const AkunLaporan& a) { return kode2(a) + QChar(0) + a.grup + QChar(0) + a.sak; }, kode2);
}

ledger::report::Data data_lajur(const NeracaLajur& n, const std::function<bool(const AkunLaporan&)>& tampil,
                                const std::function<QString(const AkunLaporan&)>& kunci,
                                const std::function<QString(const AkunLaporan&)>& kode2_) {
    using namespace ledger::report;
    // An empty `std::function` throws when called, so the default argument is caught here and
    // replaced by the account's own code.
    const auto kode2 = [&kode2_](const AkunLaporan& a) { return kode2_ ? kode2_(a) : a.kode2; };
    std::vector<const AkunLaporan*> rows;
    for (const AkunLaporan& a : n.akhir.akun)
        if (tampil(a)) rows.push_back(&a);
    urut_grup(rows, [&kode2](const AkunLaporan& a, const AkunLaporan& b) { return kode2(a) < kode2(b); }, kunci);
    Data d({QStringLiteral("kode2"), QStringLiteral("grup"), QStringLiteral("sak"), QStringLiteral("perkiraan"),
            QStringLiteral("deskripsi"), QStringLiteral("debet3"), QStringLiteral("kredit3"), QStringLiteral("debet2"),
            QStringLiteral("kredit2"), QStringLiteral("debet"), QStringLiteral("kredit")});
    for (const AkunLaporan* a : rows) {
        // The rows are sorted by now, so their position says nothing; the distance from the start
        // of the contiguous account list gives the original index back.
        const BarisLajur& b = n.lajur[size_t(a - n.akhir.akun.data())];
        // The values follow the column list above by position. The code comes from `kode2` and not
        // from the account, so that the group break sees the same code the sorting used.
        d.tambah({kode2(*a), a->grup, a->sak, a->perkiraan, a->deskripsi, rp(b.debet3), rp(b.kredit3), rp(b.debet2),
                  rp(b.kredit2), rp(a->debet), rp(a->kredit)});
    }
    return d;
}

namespace {

// The six amount columns, left to right: opening, movement, closing.
struct KolomLajur {
    // `judul` and `field` name the controls on the page, `kolom` the data column behind them. The
    // printed heading word is not held here: `layout_lajur` takes it from the parity of the index.
    const char* judul;
    const char* field;
    const char* kolom;
};
// The order matters: even entries are debits, odd ones credits, and two neighbours share one
// caption.
constexpr KolomLajur kKolom[] = {{"Label1", "Text4", "debet3"},   {"Label24", "Text5", "kredit3"},
                                 {"Label18", "Text2", "debet2"},  {"Label19", "Text3", "kredit2"},
                                 {"Label9", "txtdebet", "debet"}, {"Label10", "txtkredit", "kredit"}};
// A step of 1690 leaves 50 between columns 1640 wide. The last one starts at 4650 + 5 * 1690 =
// 13100 and ends at 14740.
constexpr int kXUang = 4650, kLebarUangLajur = 1640, kLangkah = 1690;

int x_kolom(int i) { return kXUang + i * kLangkah; }

// A footer's six sums, named from `pertama` on.
void jumlah_lajur(ledger::report::Bagian& b, int y, int pertama) {
    for (int i = 0; i < 6; ++i)
        b.jumlah(QStringLiteral("Function%1").arg(pertama + i), QString::fromLatin1(kKolom[i].kolom),
                 {x_kolom(i), y, kLebarUangLajur, 225})
            .bold();
}

}  // namespace

ledger::report::Layout layout_Report_NeracaLajur() {
    return layout_lajur(QStringLiteral("Laporan Posisi Keuangan Lajur"),
                        {QStringLiteral("kode2"), QStringLiteral("grup"), QStringLiteral("sak")});
}

ledger::report::Layout layout_lajur(const QString& judul, const QStringList& grup) {
    using namespace ledger::report;
    Layout l(QStringLiteral("Neraca Lajur"));
    // Six amount columns need the paper's width.
    std::swap(l.lebar_kertas, l.tinggi_kertas);
    // Called after the paper is turned, so that what is measured from here on sees the wide page.
    // The returned y is where the column captions begin.
    const int y = kepala_neraca(l, judul);
    Bagian& ph = l.kepala_halaman();
    l.set_teks(QStringLiteral("Label11"), QStringLiteral("Per"));
    // This label and the next get no text here; they stay blank until a later step sets them for
    // the period printed.
    ph.label(QStringLiteral("Label12"), {1700, 720, 1500, 225});
    ph.label(QStringLiteral("Label14"), {3250, 720, 1000, 225});
    ph.label(QStringLiteral("Label7"), {72, y + 240, 1100, 225}, QStringLiteral("No Perkiraan")).bold();
    ph.label(QStringLiteral("Label8"), {1250, y + 240, 3300, 225}, QStringLiteral("Perkiraan")).bold();
    const char* const pasangan[][2] = {{"Label25", "Saldo Awal"}, {"Label26", "Mutasi"}, {"Label27", "Saldo Akhir"}};
    // Each caption spans a debit and credit pair: the second starts at column 2, x = 8030, and is
    // 1690 + 1640 = 3330 wide.
    for (int i = 0; i < 3; ++i)
        ph.label(QString::fromLatin1(pasangan[i][0]), {x_kolom(2 * i), y, kLangkah + kLebarUangLajur, 225},
                 QString::fromLatin1(pasangan[i][1]), Rata::Tengah)
            .bold();
    for (int i = 0; i < 6; ++i)
        ph.label(QString::fromLatin1(kKolom[i].judul), {x_kolom(i), y + 240, kLebarUangLajur, 225},
                 i % 2 ? QStringLiteral("Kredit") : QStringLiteral("Debet"), Rata::Kanan)
            .bold();

    const int g = l.grup(grup);
    Bagian& gh = l.kepala_grup(g);
    // Bound to `sak` whatever `grup` holds, so rows given to this layout need that column under
    // any grouping.
    gh.field(QStringLiteral("txtgrup"), QStringLiteral("sak"), {72, 30, 6000, 225}).bold();
    gh.setTinggi(285);

    Bagian& d = l.detail();
    d.field(QStringLiteral("txtperkiraan"), QStringLiteral("perkiraan"), {72, 0, 1100, 225});
    d.field(QStringLiteral("txtdeskripsi"), QStringLiteral("deskripsi"), {1250, 0, 3300, 225});
    for (int i = 0; i < 6; ++i)
        d.field(QString::fromLatin1(kKolom[i].field), QString::fromLatin1(kKolom[i].kolom),
                {x_kolom(i), 0, kLebarUangLajur, 225}, kFormatUang, Rata::Kanan);
    d.setTinggi(240);

    Bagian& gf = l.kaki_grup(g);
    gf.garis(QStringLiteral("lnGrup"), {kXUang, 20, x_kolom(5) + kLebarUangLajur - kXUang, 0});
    gf.label(QStringLiteral("Label13"), {72, 60, 600, 225}, QStringLiteral("Total")).bold();
    gf.field(QStringLiteral("Text1"), QStringLiteral("sak"), {700, 60, kXUang - 750, 225}).bold();
    jumlah_lajur(gf, 60, 1);
    gf.setTinggi(400);

    Bagian& rf = l.kaki_laporan();
    rf.garis(QStringLiteral("lnTotal"), {kXUang, 30, x_kolom(5) + kLebarUangLajur - kXUang, 0});
    rf.label(QStringLiteral("Label3"), {72, 90, 1000, 225}, QStringLiteral("Total")).bold();
    // Numbering goes on at 7 because the group footer has taken Function1 to Function6.
    jumlah_lajur(rf, 90, 7);
    tambah_tanda_tangan(rf, 600, l.lebar_isi());
    rf.setTinggi(1800);
    return l;
}

ledger::report::Data data_Report_NeracaLajur(db::Connection& conn, const ledger::report::Parameter& p) {
    const Periode per = periode_laporan(p);
    const Penutup penutup = periode_berjalan(per, core::hari_ini()) ? Penutup::TotalBerjalan : Penutup::Jurnal;
    // The result mode is left at `BarisSendiri`: this sheet lists the profit-and-loss accounts
    // themselves, and carrying the result on the 'rl' account too would count it twice.
    return data_lajur(hitung_neraca_lajur(conn, {per.awal(), akhir_bulan(per)}, penutup));
}

void daftar_laporan_neraca_lajur() {
    using namespace ledger::report;
    daftar_laporan({QStringLiteral("Report_NeracaLajur"), layout_Report_NeracaLajur, data_Report_NeracaLajur,
                    pasang_neraca, {{QStringLiteral("bulan"), QStringLiteral(" 2")}, {QStringLiteral("tahun"), QStringLiteral("2024")}}});
}

}  // namespace reports
