#include "reports/neraca.h"

#include "core/clock.h"
#include "core/sama_kode.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "reports/anggaran.h"
#include "reports/saldo.h"
#include "core/database.h"
#include "ledger/coa.h"

#include <algorithm>

namespace reports {

namespace {

const QString kBulan = QStringLiteral("bulan");
const QString kTahun = QStringLiteral("tahun");
const QString kLabel = QStringLiteral("label");

}  // namespace

Periode periode_laporan(const ledger::report::Parameter& p) {
    return baca_periode_laporan(p.value(kBulan).toString(), p.value(kTahun).toString());
}

int kepala_neraca(ledger::report::Layout& l, const QString& nama_laporan) {
    using namespace ledger::report;
    Bagian& ph = l.kepala_halaman();
    tambah_kepala_umum(l, nama_laporan, QStringLiteral("Label4"), QStringLiteral("Label6"));
    ph.label(QStringLiteral("Label11"), {72, 720, 1000, 225});
    ph.label(QStringLiteral("lblTitikPer"), {1500, 720, 150, 225}, QStringLiteral(":"));
    ph.garis(QStringLiteral("lnKepala"), {0, 1540, l.lebar_isi(), 0});
    ph.setTinggi(1600);
    return 1030;
}

namespace {

// The period line of the monthly statements: "Periode : Bulan <m> Tahun <y>".
void baris_bulan_tahun(ledger::report::Layout& l) {
    using namespace ledger::report;
    Bagian& ph = l.kepala_halaman();
    l.set_teks(QStringLiteral("Label11"), QStringLiteral("Periode"));
    ph.label(QStringLiteral("Label13"), {1700, 720, 600, 225}, QStringLiteral("Bulan "));
    ph.label(QStringLiteral("Label12"), {2300, 720, 500, 225});
    ph.label(QStringLiteral("Label15"), {2900, 720, 600, 225}, QStringLiteral("Tahun"));
    ph.label(QStringLiteral("Label14"), {3500, 720, 1000, 225});
}

void pasang_umum(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    pasang_nama_koperasi(l, conn, QStringLiteral("Label4"));
    l.set_teks(QStringLiteral("Label14"), p.value(kTahun).toString());
    pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

}  // namespace

// ---- DataReport6

ledger::report::Layout layout_DataReport6() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Neraca"));
    const int w = l.lebar_isi();
    const int y = kepala_neraca(l, QStringLiteral("Laporan Posisi Keuangan"));
    Bagian& ph = l.kepala_halaman();
    l.set_teks(QStringLiteral("Label11"), QStringLiteral("Per"));
    ph.label(QStringLiteral("Label12"), {1700, 720, 1500, 225});
    // Wide enough for the comparative statement's two dates.
    ph.label(QStringLiteral("Label14"), {3250, 720, 4000, 225});
    ph.label(QStringLiteral("Label1"), {72, y, 1000, 225}, QStringLiteral("Grup")).bold();
    // The group's caption stands on its own line, the accounts under it.
    ph.label(QStringLiteral("Label7"), {300, y + 240, 1300, 225}, QStringLiteral("No Perkiraan")).bold();
    ph.label(QStringLiteral("Label8"), {1700, y + 240, 4000, 225}, QStringLiteral("Perkiraan")).bold();
    ph.label(QStringLiteral("Label9"), {5800, y, 1950, 225}, QStringLiteral("Debet"), Rata::Kanan).bold();
    ph.label(QStringLiteral("Label10"), {7850, y, 1950, 225}, QStringLiteral("Kredit"), Rata::Kanan).bold();

    const int g = l.grup({QStringLiteral("grup"), QStringLiteral("sak")});
    Bagian& gh = l.kepala_grup(g);
    gh.field(QStringLiteral("txtgrup"), QStringLiteral("sak"), {72, 30, 6000, 225}).bold();
    gh.setTinggi(285);

    Bagian& d = l.detail();
    d.field(QStringLiteral("txtperkiraan"), QStringLiteral("perkiraan"), {300, 0, 1300, 225});
    d.field(QStringLiteral("txtdeskripsi"), QStringLiteral("deskripsi"), {1700, 0, 4000, 225});
    d.field(QStringLiteral("txtdebet"), QStringLiteral("debet"), {5800, 0, 1950, 225}, kFormatKurung, Rata::Kanan);
    d.field(QStringLiteral("txtkredit"), QStringLiteral("kredit"), {7850, 0, 1950, 225}, kFormatKurung, Rata::Kanan);
    d.setTinggi(240);

    Bagian& gf = l.kaki_grup(g);
    gf.garis(QStringLiteral("lnGrup"), {5800, 20, 4000, 0});
    gf.label(QStringLiteral("Label13"), {300, 60, 600, 225}, QStringLiteral("Total")).bold();
    gf.field(QStringLiteral("Text1"), QStringLiteral("sak"), {950, 60, 4750, 225}).bold();
    gf.jumlah(QStringLiteral("Function3"), QStringLiteral("debet"), {5800, 60, 1950, 225}, kFormatKurung).bold();
    gf.jumlah(QStringLiteral("Function4"), QStringLiteral("kredit"), {7850, 60, 1950, 225}, kFormatKurung).bold();
    gf.setTinggi(400);

    Bagian& rf = l.kaki_laporan();
    rf.garis(QStringLiteral("lnTotal"), {5800, 30, 4000, 0});
    rf.label(QStringLiteral("Label3"), {300, 90, 1000, 225}, QStringLiteral("Total")).bold();
    rf.jumlah(QStringLiteral("Function1"), QStringLiteral("debet"), {5800, 90, 1950, 225}).bold();
    rf.jumlah(QStringLiteral("Function2"), QStringLiteral("kredit"), {7850, 90, 1950, 225}).bold();
    // Filled and shown only by the comparative balance sheet: its two
    // liabilities-and-equity totals stand where the grand totals it hides do.
    rf.label(QStringLiteral("Label18"), {5800, 90, 1950, 225}, {}, Rata::Kanan).bold().tampil = false;
    rf.label(QStringLiteral("Label19"), {7850, 90, 1950, 225}, {}, Rata::Kanan).bold().tampil = false;
    rf.garis(QStringLiteral("Line1"), {5800, 360, 4000, 0}).tampil = false;
    rf.label(QStringLiteral("Label16"), {300, 400, 5400, 225}).tampil = false;
    tambah_tanda_tangan(rf, 800, w);
    rf.setTinggi(2000);
    return l;
}

ledger::report::Data data_DataReport6(db::Connection& conn, const ledger::report::Parameter& p) {
    return data_neraca(hitung_saldo_laporan(conn, akhir_bulan(periode_laporan(p))));
}

ledger::report::Data data_neraca(const SaldoLaporan& s) {
    using namespace ledger::report;
    std::vector<const AkunLaporan*> rows;
    for (const AkunLaporan& a : s.akun)
        if (core::sama_kode(a.kode, "n")) rows.push_back(&a);
    // The accounts are in number order already; each section stays where its
    // first account stands.
    urut_grup(
        rows, [](const AkunLaporan&, const AkunLaporan&) { return false; }, {&AkunLaporan::grup, &AkunLaporan::sak});
    Data d({QStringLiteral("grup"), QStringLiteral("sak"), QStringLiteral("perkiraan"), QStringLiteral("deskripsi"),
            QStringLiteral("debet"), QStringLiteral("kredit")});
    d.cadangkan(rows.size());
    for (const AkunLaporan* a : rows) d.tambah_baris(a->grup, a->sak, a->perkiraan, a->deskripsi, rp(a->debet), rp(a->kredit));
    return d;
}

void pasang_neraca(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_umum(l, conn, p);
    l.set_teks(QStringLiteral("Label12"), label_akhir_bulan(p.value(kBulan).toString(), periode_laporan(p),
                                                            core::hari_ini(), p.value(kLabel).toString()));
}

// ---- DataReport21

ledger::report::Layout layout_DataReport21() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Neraca Percobaan"));
    const int w = l.lebar_isi();
    const int y = kepala_neraca(l, QStringLiteral("Laporan Posisi Keuangan Percobaan"));
    Bagian& ph = l.kepala_halaman();
    baris_bulan_tahun(l);
    ph.label(QStringLiteral("Label1"), {72, y, 1000, 225}, QStringLiteral("GRUP")).bold();
    ph.label(QStringLiteral("Label8"), {300, y + 240, 3000, 225}, QStringLiteral("PERKIRAAN")).bold();
    ph.label(QStringLiteral("Label9"), {4300, y, 1800, 225}, QStringLiteral("DEBET"), Rata::Kanan).bold();
    ph.label(QStringLiteral("Label10"), {6150, y, 1800, 225}, QStringLiteral("KREDIT"), Rata::Kanan).bold();
    ph.label(QStringLiteral("Label7"), {8000, y, 1800, 225}, QStringLiteral("SALDO"), Rata::Kanan).bold();

    const int g = l.grup({QStringLiteral("kode2"), QStringLiteral("grup"), QStringLiteral("sak")});
    Bagian& gh = l.kepala_grup(g);
    gh.field(QStringLiteral("txtgrup"), QStringLiteral("sak"), {72, 30, 6000, 225}).bold();
    gh.setTinggi(285);
    l.kaki_grup(g).setTinggi(0);

    Bagian& d = l.detail();
    d.field(QStringLiteral("txtperkiraan"), QStringLiteral("perkiraan"), {300, 0, 900, 225});
    d.field(QStringLiteral("txtdeskripsi"), QStringLiteral("deskripsi"), {1250, 0, 3000, 225});
    d.field(QStringLiteral("txtdebet"), QStringLiteral("debet"), {4300, 0, 1800, 225}, kFormatKurung, Rata::Kanan);
    d.field(QStringLiteral("txtkredit"), QStringLiteral("kredit"), {6150, 0, 1800, 225}, kFormatKurung, Rata::Kanan);
    d.field(QStringLiteral("Text1"), QStringLiteral("saldo3"), {8000, 0, 1800, 225}, kFormatKurung, Rata::Kanan);
    d.setTinggi(240);

    l.kaki_halaman().nama = QStringLiteral("Section3W");

    Bagian& rf = l.kaki_laporan();
    rf.garis(QStringLiteral("Line1"), {4300, 30, 3650, 0});
    rf.label(QStringLiteral("Label3"), {300, 90, 1000, 225}, QStringLiteral("Total :")).bold();
    rf.jumlah(QStringLiteral("Function1"), QStringLiteral("debet"), {4300, 90, 1800, 225}).bold();
    rf.jumlah(QStringLiteral("Function2"), QStringLiteral("kredit"), {6150, 90, 1800, 225}).bold();
    tambah_tanda_tangan(rf, 600, w);
    rf.setTinggi(1800);
    return l;
}

ledger::report::Data data_DataReport21(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    const Periode per = periode_laporan(p);
    SaldoLaporan s;
    if (periode_berjalan(per, core::hari_ini())) {
        // The running totals count every posting, lines dated after today
        // too; the result account's own lines are read from the journal.
        s = total_berjalan(conn);
        baris_sendiri_rl(conn, s);
    } else {
        s = baca_akun_laporan(conn);
        s.tambah(jumlah_per_akun(conn, {QDate(), akhir_bulan(per)}));
    }
    s.bruto();
    const AkunLaporan& rl = s.akun_rl();
    if (s.ada_baris && rl.kode2 != QLatin1String("d"))
        conn.execute(QStringLiteral("UPDATE coa SET kode2 = 'd' WHERE perkiraan = ? AND tingkat = 'D'"), {rl.perkiraan});

    std::vector<const AkunLaporan*> rows;
    for (const AkunLaporan& a : s.akun)
        if (&a != &rl && a.kode2.trimmed() != QLatin1String("d")) rows.push_back(&a);
    // The result account stays out as the profit and loss it carries, but a
    // journal of its own (the year's surplus set aside, a transfer to
    // capital) is in the ledger all the same: without its lines the two
    // sides would differ by them.
    AkunLaporan rl_sendiri = rl;
    if (s.rl_berbaris()) {
        // Shown among the accounts of its own group, under their section.
        rl_sendiri.kode2 = s.kode2_rl();
        rows.push_back(&rl_sendiri);
    }
    urut_grup(
        rows, [](const AkunLaporan& a, const AkunLaporan& b) { return a.kode2 < b.kode2; },
        {&AkunLaporan::kode2, &AkunLaporan::grup, &AkunLaporan::sak});
    Data d({QStringLiteral("kode2"), QStringLiteral("grup"), QStringLiteral("sak"), QStringLiteral("perkiraan"),
            QStringLiteral("deskripsi"), QStringLiteral("debet"), QStringLiteral("kredit"), QStringLiteral("saldo3")});
    d.cadangkan(rows.size());
    for (const AkunLaporan* a : rows)
        d.tambah_baris(a->kode2, a->grup, a->sak, a->perkiraan, a->deskripsi, rp(a->debet), rp(a->kredit),
                       rp(a->debet - a->kredit));
    return d;
}

namespace {

void pasang_DataReport21(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_umum(l, conn, p);
    l.set_teks(QStringLiteral("Label12"), p.value(kBulan).toString());
}

}  // namespace

// ---- the four-level statements

namespace {

const QString kSak = QStringLiteral("sak");
const QString kNoInduk = QStringLiteral("no_induk");
const QString kNoSub = QStringLiteral("no_sub");

struct Induk {
    QString perkiraan, deskripsi;
    int urut = 0;  // the place of `perkiraan` among its level's numbers; 0 for none
};

// The group ('G') and sub-group ('SG') accounts by their name, as `grup2` and
// `grup3` of a detail account name them; of two with one name the lower
// number holds.
struct IndukAkun {
    QHash<QString, Induk> grup, sub;
};

// Numbers ranked once, so the rows sort on whole numbers: equal numbers share
// a place, and an empty heading's empty number comes first.
void beri_urut(QHash<QString, Induk>& h) {
    std::vector<QString> nomor{QString()};
    for (const Induk& i : std::as_const(h)) nomor.push_back(i.perkiraan);
    std::sort(nomor.begin(), nomor.end());
    for (Induk& i : h) i.urut = int(std::lower_bound(nomor.begin(), nomor.end(), i.perkiraan) - nomor.begin());
}

IndukAkun baca_induk(db::Connection& conn) {
    IndukAkun out;
    auto q = conn.query(QStringLiteral("SELECT perkiraan, deskripsi, tingkat FROM coa WHERE tingkat IN ('G', 'SG') "
                                       "ORDER BY perkiraan"));
    while (q.next()) {
        const Induk i{q.text(0), q.text(1)};
        QHash<QString, Induk>& h = q.text(2).trimmed() == QLatin1String("G") ? out.grup : out.sub;
        const QString nama = i.deskripsi.trimmed();
        if (!h.contains(nama)) h.insert(nama, i);
    }
    beri_urut(out.grup);
    beri_urut(out.sub);
    return out;
}

const Induk* cari_induk(const QHash<QString, Induk>& h, const QString& nama) {
    static const Induk kKosong;
    const auto it = h.constFind(nama.trimmed());
    return it == h.constEnd() ? &kKosong : &*it;
}

// The rows of the four levels: section, group account, sub-group account,
// detail account. By group in the chart's order, then the group and the
// sub-group account's numbers, then the detail number. A detail whose
// `grup2` or `grup3` names no account stands under an empty heading at that
// level, so the levels always add up to the grand total.
ledger::report::Data empat_level(db::Connection& conn, const SaldoLaporan& s,
                                 const std::function<bool(const AkunLaporan&)>& ikut) {
    using namespace ledger::report;
    const IndukAkun induk = baca_induk(conn);
    struct Baris {
        int grup;
        const Induk *g, *sg;
        const AkunLaporan* a;
    };
    std::vector<Baris> rows;
    rows.reserve(s.akun.size());
    // Accounts in number order come group by group: a group's place is looked
    // up again only when the group changes.
    const QString* grup_lalu = nullptr;
    int g = -1;
    for (const AkunLaporan& a : s.akun) {
        if (!ikut(a)) continue;
        if (!grup_lalu || a.grup != *grup_lalu) {
            grup_lalu = &a.grup;
            g = ledger::indeks_grup(a.grup.trimmed());
        }
        rows.push_back({g < 0 ? 9 : g, cari_induk(induk.grup, a.grup2), cari_induk(induk.sub, a.grup3), &a});
    }
    // The accounts come in number order as a rule: then the detail numbers
    // need no comparing, the sort keeping their order.
    const bool urut_nomor = std::is_sorted(s.akun.begin(), s.akun.end(), [](const AkunLaporan& x, const AkunLaporan& y) {
        return x.perkiraan < y.perkiraan;
    });
    std::stable_sort(rows.begin(), rows.end(), [urut_nomor](const Baris& x, const Baris& y) {
        if (x.grup != y.grup) return x.grup < y.grup;
        if (x.g->urut != y.g->urut) return x.g->urut < y.g->urut;
        if (x.sg->urut != y.sg->urut) return x.sg->urut < y.sg->urut;
        return !urut_nomor && x.a->perkiraan < y.a->perkiraan;
    });
    Data d({kSak, kNoInduk, QStringLiteral("induk"), kNoSub, QStringLiteral("sub"), QStringLiteral("perkiraan"),
            QStringLiteral("deskripsi"), QStringLiteral("debet"), QStringLiteral("kredit"), QStringLiteral("saldo3")});
    d.cadangkan(rows.size());
    for (const Baris& b : rows)
        d.tambah_baris(b.a->sak, b.g->perkiraan, b.g->deskripsi, b.sg->perkiraan, b.sg->deskripsi, b.a->perkiraan,
                       b.a->deskripsi, rp(b.a->debet), rp(b.a->kredit), rp(b.a->debet - b.a->kredit));
    return d;
}

bool akun_neraca(const AkunLaporan& a) {
    return core::sama_kode(a.kode, "n");
}

// Column positions of the four-level layouts.
constexpr int kXDebet = 4600, kXKredit = 6350, kXSaldo = 8100, kLebarUangGrup = 1700;

// A footer of one level: its caption, the heading it closes and the sums.
void kaki_level(ledger::report::Bagian& b, const char* label, const char* teks, const QString& kolom, const char* f1,
                const char* f2, const char* f3) {
    using namespace ledger::report;
    if (label) b.label(QString::fromLatin1(label), {300, 30, 600, 225}, QStringLiteral("TOTAL")).bold();
    b.field(QString::fromLatin1(teks), kolom, {label ? 950 : 300, 30, kXDebet - (label ? 1000 : 350), 225}).bold();
    b.jumlah(QString::fromLatin1(f1), QStringLiteral("debet"), {kXDebet, 30, kLebarUangGrup, 225}).bold();
    b.jumlah(QString::fromLatin1(f2), QStringLiteral("kredit"), {kXKredit, 30, kLebarUangGrup, 225}).bold();
    if (f3)
        b.jumlah(QString::fromLatin1(f3), QStringLiteral("saldo3"), {kXSaldo, 30, kLebarUangGrup, 225}, kFormatKurung).bold();
    b.setTinggi(300);
}

void kaki_total(ledger::report::Layout& l, const char* f1, const char* f2) {
    using namespace ledger::report;
    Bagian& rf = l.kaki_laporan();
    rf.garis(QStringLiteral("Line2"), {kXDebet, 30, kXKredit + kLebarUangGrup - kXDebet, 0});
    rf.label(QStringLiteral("Label8"), {300, 90, 1000, 225}, QStringLiteral("Total :")).bold();
    rf.jumlah(QString::fromLatin1(f1), QStringLiteral("debet"), {kXDebet, 90, kLebarUangGrup, 225}).bold();
    rf.jumlah(QString::fromLatin1(f2), QStringLiteral("kredit"), {kXKredit, 90, kLebarUangGrup, 225}).bold();
    tambah_tanda_tangan(rf, 600, l.lebar_isi());
    rf.setTinggi(1800);
}

// "Neraca per Group" and, with the balance column, "Neraca Percobaan per
// Group".
ledger::report::Layout layout_grup(bool percobaan) {
    using namespace ledger::report;
    Layout l(percobaan ? QStringLiteral("Neraca Percobaan per Group") : QStringLiteral("Neraca per Group"));
    const int y = kepala_neraca(l, percobaan ? QStringLiteral("Laporan Posisi Keuangan Percobaan")
                                      : QStringLiteral("Laporan Posisi Keuangan"));
    baris_bulan_tahun(l);
    Bagian& ph = l.kepala_halaman();
    if (percobaan) {
        ph.label(QStringLiteral("Label17"), {72, y, 1000, 225}, QStringLiteral("Grup")).bold();
        ph.label(QStringLiteral("Label18"), {300, y + 240, 1000, 225}, QStringLiteral("No Perkiraan")).bold();
        ph.label(QStringLiteral("Label19"), {1350, y + 240, 3200, 225}, QStringLiteral("Keterangan")).bold();
        ph.label(QStringLiteral("Label9"), {kXDebet, y, kLebarUangGrup, 225}, QStringLiteral("Debet"), Rata::Kanan).bold();
        ph.label(QStringLiteral("Label10"), {kXKredit, y, kLebarUangGrup, 225}, QStringLiteral("Kredit"), Rata::Kanan).bold();
        ph.label(QStringLiteral("Label16"), {kXSaldo, y, kLebarUangGrup, 225}, QStringLiteral("Saldo"), Rata::Kanan).bold();
        // The captions' own rule takes the place of the common one.
        l.set_tampil(QStringLiteral("lnKepala"), false);
        ph.garis(QStringLiteral("Line3"), {0, 1540, l.lebar_isi(), 0});
    }
    const int g1 = l.grup({kSak}, QStringLiteral("Section10"), QStringLiteral("Section11"));
    l.kepala_grup(g1).field(QStringLiteral("txtkelompok"), kSak, {72, 30, 6000, 225}).bold();
    l.kepala_grup(g1).setTinggi(285);
    const int g2 = l.grup({kNoInduk}, QStringLiteral("Section8"), QStringLiteral("Section9"));
    l.kepala_grup(g2).field(QStringLiteral("txtdeskripsi"), QStringLiteral("induk"), {150, 0, 6000, 225}).bold();
    l.kepala_grup(g2).setTinggi(240);
    const int g3 = l.grup({kNoSub}, QStringLiteral("Section6"), QStringLiteral("Section7"));
    l.kepala_grup(g3).field(QStringLiteral("Text1"), QStringLiteral("sub"), {225, 0, 6000, 225});
    l.kepala_grup(g3).setTinggi(240);

    Bagian& d = l.detail();
    d.field(QStringLiteral("txtperkiraan"), QStringLiteral("perkiraan"), {300, 0, 1000, 225});
    d.field(QStringLiteral("Text2"), QStringLiteral("deskripsi"), {1350, 0, 3200, 225});
    d.field(QStringLiteral("txtdebet"), QStringLiteral("debet"), {kXDebet, 0, kLebarUangGrup, 225}, kFormatUang, Rata::Kanan);
    d.field(QStringLiteral("txtkredit"), QStringLiteral("kredit"), {kXKredit, 0, kLebarUangGrup, 225}, kFormatUang, Rata::Kanan);
    if (percobaan)
        d.field(QStringLiteral("Text6"), QStringLiteral("saldo3"), {kXSaldo, 0, kLebarUangGrup, 225}, kFormatKurung, Rata::Kanan);
    d.setTinggi(240);

    // Every footer carries the balance's sum in the trial balance.
    kaki_level(l.kaki_grup(g3), "Label1", "Text3", QStringLiteral("sub"), "Function1", "Function2", percobaan ? "Function9" : nullptr);
    kaki_level(l.kaki_grup(g2), "Label3", "Text4", QStringLiteral("induk"), "Function3", "Function4", percobaan ? "Function10" : nullptr);
    kaki_level(l.kaki_grup(g1), "Label7", "Text5", kSak, "Function5", "Function6", percobaan ? "Function11" : nullptr);
    l.kaki_halaman().nama = QStringLiteral("Section3K");
    kaki_total(l, "Function7", "Function8");
    return l;
}

void pasang_grup(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    pasang_umum(l, conn, p);
    l.set_teks(QStringLiteral("Label12"), p.value(kBulan).toString());
}

void pasang_DataReport14(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter&) {
    using namespace ledger::report;
    pasang_nama_koperasi(l, conn, QStringLiteral("Label4"));
    const QDate hari_ini = core::hari_ini();
    l.set_teks(QStringLiteral("Label12"), QString::number(hari_ini.month()));
    l.set_teks(QStringLiteral("Label14"), QString::number(hari_ini.year()));
    pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

}  // namespace

ledger::report::Layout layout_grupneraca() { return layout_grup(false); }
ledger::report::Layout layout_grupNeracaP() { return layout_grup(true); }

ledger::report::Data data_grup(db::Connection& conn, const ledger::report::Parameter& p, bool percobaan) {
    SaldoLaporan s = hitung_saldo_laporan(conn, akhir_bulan(periode_laporan(p)), true);
    const AkunLaporan* rl = &s.akun_rl();
    if (!percobaan) return empat_level(conn, s, akun_neraca);
    // Beside the profit-and-loss accounts, as on the trial balance: the
    // result account on its own lines, listed only when it has any.
    s.netto();
    const bool rl_tampil = s.rl_berbaris();
    return empat_level(conn, s, [rl, rl_tampil](const AkunLaporan& a) {
        return &a == rl ? rl_tampil : a.kode2.trimmed() != QLatin1String("d");
    });
}

ledger::report::Layout layout_DataReport14() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Neraca"));
    kepala_neraca(l, QStringLiteral("Laporan Posisi Keuangan"));
    baris_bulan_tahun(l);
    const int g1 = l.grup({kSak}, QStringLiteral("Section10"), QStringLiteral("Section11"));
    l.kepala_grup(g1).field(QStringLiteral("Text1"), kSak, {72, 30, 6000, 225}).bold();
    l.kepala_grup(g1).setTinggi(285);
    const int g2 = l.grup({kNoInduk}, QStringLiteral("Section8"), QStringLiteral("Section9"));
    l.kepala_grup(g2).field(QStringLiteral("txtdeskripsi"), QStringLiteral("induk"), {150, 0, 6000, 225}).bold();
    l.kepala_grup(g2).setTinggi(240);
    const int g3 = l.grup({kNoSub}, QStringLiteral("Section6"), QStringLiteral("Section7"));
    l.kepala_grup(g3).setTinggi(0);
    // One line per sub-group: the detail accounts are not listed one by one.
    l.detail().setTinggi(0);
    kaki_level(l.kaki_grup(g3), nullptr, "Text3", QStringLiteral("sub"), "Function1", "Function2", nullptr);
    l.kaki_grup(g3).setTinggi(240);
    kaki_level(l.kaki_grup(g2), "Label3", "Text4", QStringLiteral("induk"), "Function3", "Function4", nullptr);
    kaki_level(l.kaki_grup(g1), "Label7", "Text5", kSak, "Function5", "Function6", nullptr);
    l.kaki_halaman().nama = QStringLiteral("Section3i");
    kaki_total(l, "Function7", "Function8");
    return l;
}

ledger::report::Data data_DataReport14(db::Connection& conn) {
    // The running totals as they stand: no date, no journal line, no result.
    SaldoLaporan s = total_berjalan(conn, true);
    s.netto();
    return empat_level(conn, s, akun_neraca);
}

// ---- the budget comparisons

ledger::report::Data data_anggaran(db::Connection& conn, const ledger::report::Parameter& p, bool neraca) {
    using namespace ledger::report;
    const Periode per = periode_laporan(p);
    SaldoLaporan s = baca_akun_laporan(conn);
    const std::vector<JumlahAkun> jumlah = jumlah_per_akun(conn, {QDate(), akhir_bulan(per)});
    s.tambah(jumlah);  // refuses sums on accounts that are no detail accounts

    QHash<QString, double> anggaran;
    if (const int m = bulan_anggaran(p.value(kBulan).toString())) {
        db::Query q = conn.query(QStringLiteral("SELECT perkiraan, b%1 FROM coa WHERE tingkat = 'D'").arg(m));
        while (q.next()) anggaran.insert(q.text(0), q.number(1));
    }

    // Only accounts with lines up to the month end get an actual and a
    // budget; the others show 0 and 0. The actual runs from the first
    // journal on, also for profit and loss.
    struct Nilai {
        qint64 aktual = 0, anggaran = 0;
    };
    QHash<QString, Nilai> nilai;
    for (const JumlahAkun& j : jumlah) {
        const AkunLaporan* a = s.cari(j.perkiraan);
        Nilai& n = nilai[a->perkiraan];
        n.aktual = a->saldo_normal(Sisi::Awalan);
        n.anggaran = core::sen(anggaran.value(a->perkiraan));
    }
    // The surplus account as every balance sheet carries it: its own lines
    // and the result of all years.
    s.hitung_hasil();
    nilai[s.akun_rl().perkiraan].aktual = s.saldo_rl(Sisi::Awalan);

    const QLatin1String kode(neraca ? "n" : "r");
    std::vector<const AkunLaporan*> rows;
    for (const AkunLaporan& a : s.akun)
        if (core::sama_kode(a.kode, kode)) rows.push_back(&a);
    if (neraca)
        urut_grup(
            rows, [](const AkunLaporan&, const AkunLaporan&) { return false; }, {&AkunLaporan::grup, &AkunLaporan::sak});
    else
        urut_grup(
            rows, [](const AkunLaporan& a, const AkunLaporan& b) { return a.kode2 < b.kode2; },
            {&AkunLaporan::kode2, &AkunLaporan::grup, &AkunLaporan::sak});
    Data d({QStringLiteral("kode2"), QStringLiteral("grup"), QStringLiteral("sak"), QStringLiteral("perkiraan"),
            QStringLiteral("deskripsi"), QStringLiteral("debet"), QStringLiteral("kredit"), QStringLiteral("saldo3")});
    for (const AkunLaporan* a : rows) {
        const Nilai n = nilai.value(a->perkiraan);
        // The balance sheet's comparison groups by group and section alone.
        d.tambah({neraca ? QString() : a->kode2, a->grup, a->sak, a->perkiraan, a->deskripsi, rp(n.aktual),
                  rp(n.anggaran), rp(n.aktual - n.anggaran)});
    }
    return d;
}

namespace {

// The trial balance's layout with the comparison's title and captions and
// without its grand totals; built afresh for every showing, so a later trial
// balance keeps its own.
ledger::report::Layout layout_anggaran(const QString& judul) {
    using namespace ledger::report;
    Layout l = layout_DataReport21();
    l.caption = judul;  // the preview is titled by the comparison, not by the trial balance
    l.set_teks(QStringLiteral("Label6"), judul);
    l.set_teks(QStringLiteral("Label9"), QStringLiteral("Saldo Sebenarnya"));
    l.set_teks(QStringLiteral("Label10"), QStringLiteral("Anggaran"));
    l.set_teks(QStringLiteral("Label7"), QStringLiteral("Selisih"));
    for (const char* n : {"Line1", "Label3", "Function1", "Function2"}) l.set_tampil(QString::fromLatin1(n), false);
    return l;
}

void pasang_anggaran(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p, bool neraca) {
    using namespace ledger::report;
    pasang_nama_koperasi(l, conn, QStringLiteral("Label4"));
    l.set_teks(QStringLiteral("Label12"), p.value(kBulan).toString());
    l.set_teks(QStringLiteral("Label14"), p.value(kTahun).toString());
    // Profit and loss keeps the signature captions the layout has.
    if (neraca) pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

}  // namespace

void daftar_laporan_neraca() {
    using namespace ledger::report;
    const Parameter contoh{{kBulan, QStringLiteral(" 2")}, {kTahun, QStringLiteral("2024")}};
    daftar_laporan({QStringLiteral("DataReport6"), layout_DataReport6, data_DataReport6, pasang_neraca, contoh});
    daftar_laporan({QStringLiteral("DataReport21"), layout_DataReport21, data_DataReport21, pasang_DataReport21, contoh});
    daftar_laporan({QStringLiteral("grupneraca"), layout_grupneraca,
                    [](db::Connection& c, const Parameter& p) { return data_grup(c, p, false); }, pasang_grup, contoh});
    daftar_laporan({QStringLiteral("grupNeracaP"), layout_grupNeracaP,
                    [](db::Connection& c, const Parameter& p) { return data_grup(c, p, true); }, pasang_grup, contoh});
    daftar_laporan({QStringLiteral("DataReport14"), layout_DataReport14,
                    [](db::Connection& c, const Parameter&) { return data_DataReport14(c); }, pasang_DataReport14, {}});
    for (const bool neraca : {true, false})
        daftar_laporan({neraca ? QStringLiteral("AnggaranNeraca") : QStringLiteral("AnggaranRL"),
                        [neraca] {
                            return layout_anggaran(neraca ? QStringLiteral("Laporan Anggaran Posisi Keuangan")
                                                          : QStringLiteral("Laporan Anggaran Perhitungan Hasil Usaha"));
                        },
                        [neraca](db::Connection& c, const Parameter& p) { return data_anggaran(c, p, neraca); },
                        [neraca](Layout& l, db::Connection& c, const Parameter& p) { pasang_anggaran(l, c, p, neraca); },
                        contoh});
}

}  // namespace reports
