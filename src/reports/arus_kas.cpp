#include "reports/arus_kas.h"

#include "core/uang.h"
#include "db/connection.h"
#include "ledger/coa.h"
#include "ledger/report/common.h"
#include "reports/saldo.h"
#include "ui/tanggal.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace reports {

namespace {

// How the lines of a class's accounts enter its sums.
enum class Cara {
    Terima,  // K - D into the net sum
    Bayar,   // D - K into the net sum
    DuaSisi  // K into the incoming sum, D into the outgoing sum
};

struct AturanKelas {
    const char* kode;
    Cara cara;
};
const AturanKelas kAturan[] = {
    {"o01", Cara::Terima}, {"o02", Cara::DuaSisi}, {"o03", Cara::Terima}, {"o04", Cara::Bayar},  {"o05", Cara::DuaSisi},
    {"o06", Cara::Bayar},  {"o07", Cara::Bayar},   {"o08", Cara::Bayar},  {"i01", Cara::DuaSisi}, {"i02", Cara::DuaSisi},
    {"d01", Cara::DuaSisi}, {"d02", Cara::DuaSisi}, {"d03", Cara::Bayar},
};

QString kunci_kode(const QString& kode) { return kode.trimmed().toLower(); }

// The index of a class in ledger::kelas_arus() and its rule; -1 for a code
// that is none of them.
struct Kelas {
    int indeks = -1;
    Cara cara = Cara::Terima;
};
Kelas cari_kelas(const QString& arus) {
    static const QHash<QString, Kelas> tabel = [] {
        QHash<QString, Kelas> t;
        const auto& semua = ledger::kelas_arus();
        for (const AturanKelas& a : kAturan)
            for (size_t i = 0; i < semua.size(); ++i)
                if (kunci_kode(semua[i].kode) == QLatin1String(a.kode))
                    t.insert(QLatin1String(a.kode), {int(i), a.cara});
        return t;
    }();
    return tabel.value(kunci_kode(arus));
}

// What a statement line shows.
enum class IsiBaris { Tidak, Bersih, MinBersih, Masuk, MinKeluar, Jumlah, Kenaikan, SaldoAwal, SaldoAkhir };
struct DefBaris {
    const char* teks;
    IsiBaris isi;
    const char* kelas = nullptr;
};
const DefBaris kBaris[] = {
    {"KEGIATAN OPERASI", IsiBaris::Tidak},
    {"    Penerimaan Simpanan Anggota dan Pihak Lain", IsiBaris::Bersih, "o01"},
    {"    Penyaluran Pinjaman Kepada Anggota dan Pihak Lain", IsiBaris::MinKeluar, "o02"},
    {"    Penerimaan Dari Pinjaman Anggota dan Pihak Lain", IsiBaris::Masuk, "o02"},
    {"    Penerimaan Bunga Dari Pinjaman Anggota dan Pihak Lain", IsiBaris::Bersih, "o03"},
    {"    Pembayaran Bunga dari Simpanan Anggota dan Pihak Lain", IsiBaris::MinBersih, "o04"},
    {"    Penerimaan Utang Pinjaman Kepada Pihak Lain", IsiBaris::Masuk, "o05"},
    {"    Pembayaran Utang Pinjaman Kepada Pihak Lain", IsiBaris::MinKeluar, "o05"},
    {"    Pembayaran Bunga Utang Pinjaman Kepada Pihak Lain", IsiBaris::MinBersih, "o06"},
    {"    Biaya Imbalan Kerja", IsiBaris::MinBersih, "o07"},
    {"    Biaya Operasional", IsiBaris::MinBersih, "o08"},
    {"JUMLAH ARUS KAS OPERASI", IsiBaris::Jumlah},
    {"", IsiBaris::Tidak},
    {"KEGIATAN INVESTASI", IsiBaris::Tidak},
    {"    Perolehan Aset Tetap", IsiBaris::MinKeluar, "i01"},
    {"    Pelepasan Aset Tetap", IsiBaris::Masuk, "i01"},
    {"    Perolehan Aset Tak Berwujud", IsiBaris::MinKeluar, "i02"},
    {"    Pelepasan Aset Tak Berwujud", IsiBaris::Masuk, "i02"},
    {"JUMLAH ARUS KAS INVESTASI", IsiBaris::Jumlah},
    {"", IsiBaris::Tidak},
    {"KEGIATAN PENDANAAN", IsiBaris::Tidak},
    {"    Penambahan Modal (Simpanan Pokok)", IsiBaris::Masuk, "d01"},
    {"    Penambahan Modal (Simpanan Wajib)", IsiBaris::Masuk, "d02"},
    {"    Pengurangan Modal (Simpanan Pokok)", IsiBaris::MinKeluar, "d01"},
    {"    Pengurangan Modal (Simpanan Wajib)", IsiBaris::MinKeluar, "d02"},
    {"    Pembagian Sisa Hasil Usaha", IsiBaris::MinBersih, "d03"},
    {"JUMLAH ARUS KAS PENDANAAN", IsiBaris::Jumlah},
    {"", IsiBaris::Tidak},
    {"KENAIKAN (PENURUNAN)", IsiBaris::Kenaikan},
    {"SALDO AWAL", IsiBaris::SaldoAwal},
    {"SALDO AKHIR", IsiBaris::SaldoAkhir},
};

// A negated amount; 0 stays 0 rather than -0.
double minus(double x) { return 0.0 - x; }

// The amounts travel in text cells; the shortest text that reads back as the
// same double.
QString teks_angka(double x) { return QString::number(x, 'g', QLocale::FloatingPointShortest); }
QVariant angka_sel(const QVariant& sel) {
    const QString s = sel.toString();
    return s.isEmpty() ? QVariant() : QVariant(s.toDouble());
}

const QString kDari = QStringLiteral("dari");
const QString kSampai = QStringLiteral("sampai");

QDate tanggal_arus(const ledger::report::Parameter& p, const QString& k) {
    return QDate::fromString(p.value(k).toString(), Qt::ISODate);
}

QString teks_tanggal_arus(const ledger::report::Parameter& p, const QString& k) {
    const QString teks = p.value(QStringLiteral("teks_") + k).toString();
    return teks.isEmpty() ? ui::tanggal_tampil(tanggal_arus(p, k)) : teks;
}

// The sums per account of the range's lines of the journals that put a line
// on a cash account: a journal that touches no cash account moves no cash,
// whatever classes its accounts carry (the year's result moved to a payable,
// a loan's interest accrued). A journal is its number on its day: numbers
// repeat in data carried over from elsewhere, and a journal without cash that
// shares a cash journal's number is still no flow.
std::vector<JumlahAkun> jumlah_jurnal_kas(db::Connection& conn, const QDate& awal, const QDate& akhir) {
    // Lines are found by day; one stored with a time of day still belongs to
    // its day, so the range ends before the next day starts.
    const QString dari = awal.toString(Qt::ISODate), sampai = akhir.addDays(1).toString(Qt::ISODate);
    // The range bounds the cash journals only: their lines are found by
    // number and day alone. A second bound on the lines would say nothing
    // more, and a server planning without fresh statistics would take it for
    // a reason to walk each journal's day by date.
    static const QString kSql = QStringLiteral(
        "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE (nomor, tanggal) IN "
        "(SELECT djurnal.nomor, djurnal.tanggal FROM djurnal JOIN coa ON coa.perkiraan = djurnal.perkiraan "
        "WHERE coa.tingkat = 'D' AND coa.arus = 's' AND djurnal.tanggal >= ? AND djurnal.tanggal < ?) GROUP BY perkiraan");
    std::vector<JumlahAkun> out;
    auto q = conn.query(kSql, {dari, sampai});
    while (q.next()) out.push_back({q.text(0), q.number(1), q.number(2)});
    return out;
}

// The accounts of the cash journals that feed no class and are no cash
// account, with what they brought into cash (credits less debits), in
// account order; an account whose lines net to nothing is left out. Without
// them the statement would close away from the cash accounts unexplained.
std::vector<AkunTanpaKelas> tanpa_kelas(db::Connection& conn, const std::vector<JumlahAkun>& rentang,
                                        const QHash<QString, size_t>& berkelas) {
    std::vector<AkunTanpaKelas> out;
    for (const JumlahAkun& s : rentang) {
        if (berkelas.contains(s.perkiraan.trimmed().toUpper())) continue;
        const double bersih = s.kredit - s.debet;
        if (core::sen(bersih) != 0) out.push_back({s.perkiraan.trimmed(), QString(), bersih});
    }
    if (out.empty()) return out;
    std::sort(out.begin(), out.end(), [](const AkunTanpaKelas& a, const AkunTanpaKelas& b) { return a.perkiraan < b.perkiraan; });
    QHash<QString, QString> nama;
    auto q = conn.query(QStringLiteral("SELECT perkiraan, deskripsi FROM coa"));
    while (q.next()) nama.insert(q.text(0).trimmed().toUpper(), q.text(1).trimmed());
    for (AkunTanpaKelas& a : out) a.deskripsi = nama.value(a.perkiraan.toUpper());
    return out;
}

}  // namespace

const SisiKelasArus& JumlahArusKas::operator[](const QString& kode) const {
    const Kelas k = cari_kelas(kode);
    if (k.indeks < 0 || size_t(k.indeks) >= kelas.size()) throw std::logic_error("no cash-flow class " + kode.toStdString());
    return kelas[size_t(k.indeks)];
}

JumlahArusKas jumlah_arus_kas(db::Connection& conn, const QDate& awal, const QDate& akhir) {
    JumlahArusKas j;
    j.kelas.resize(ledger::kelas_arus().size());
    struct Akun {
        Kelas kelas;
        bool kas = false;
        const JumlahAkun* rentang = nullptr;
        const JumlahAkun* sebelum = nullptr;
    };
    std::vector<Akun> akun;
    QHash<QString, size_t> indeks;
    auto q = conn.query(QStringLiteral("SELECT perkiraan, arus FROM coa WHERE tingkat = 'D' AND arus <> 'b' AND arus <> '' "
                                       "ORDER BY perkiraan"));
    while (q.next()) {
        j.ada_akun = true;
        const QString arus = kunci_kode(q.text(1));
        const Kelas k = cari_kelas(arus);
        const bool kas = arus == QLatin1String("s");
        // An account whose class is none of the table's counts in no class;
        // cash moved against it is named below.
        if (k.indeks < 0 && !kas) continue;
        indeks.insert(q.text(0).trimmed().toUpper(), akun.size());
        akun.push_back({k, kas});
    }
    if (!j.ada_akun) return j;

    const auto pasang = [&](const std::vector<JumlahAkun>& jumlah, const JumlahAkun* Akun::*slot) {
        for (const JumlahAkun& s : jumlah)
            if (const auto it = indeks.constFind(s.perkiraan.trimmed().toUpper()); it != indeks.constEnd())
                akun[*it].*slot = &s;
    };
    std::vector<JumlahAkun> rentang;
    if (awal <= akhir) rentang = jumlah_jurnal_kas(conn, awal, akhir);
    const std::vector<JumlahAkun> sebelum = jumlah_per_akun(conn, {QDate(), awal.addDays(-1)});
    pasang(rentang, &Akun::rentang);
    pasang(sebelum, &Akun::sebelum);
    j.tanpa_kelas = tanpa_kelas(conn, rentang, indeks);

    // Added up in the order of the account numbers.
    for (const Akun& a : akun) {
        if (a.kas) {
            if (a.sebelum) j.saldo_awal += a.sebelum->debet - a.sebelum->kredit;
            continue;
        }
        if (!a.rentang) continue;
        const double d = a.rentang->debet, k = a.rentang->kredit;
        SisiKelasArus& s = j.kelas[size_t(a.kelas.indeks)];
        switch (a.kelas.cara) {
        case Cara::Terima: s.bersih += k - d; break;
        case Cara::Bayar: s.bersih += d - k; break;
        case Cara::DuaSisi:
            s.masuk += k;
            s.keluar += d;
            break;
        }
    }
    return j;
}

std::vector<BarisArusKas> baris_arus_kas(const JumlahArusKas& j) {
    std::vector<BarisArusKas> out;
    out.reserve(std::size(kBaris));
    // Every line is shown to the cent and the totals add up what is shown.
    core::JumlahSen bagian;  // the detail lines since the last total
    std::vector<core::JumlahSen> jumlah;
    core::JumlahSen kenaikan;
    const double awal = core::bulat_sen(j.saldo_awal);
    for (const DefBaris& d : kBaris) {
        BarisArusKas b{QString::fromLatin1(d.teks)};
        const auto rincian = [&](double x) {
            b.jenis = BarisArusKas::Rincian;
            b.nilai = core::bulat_sen(x);
            bagian += b.nilai;
        };
        const auto total = [&](double x) {
            b.jenis = BarisArusKas::Jumlah;
            b.nilai = x;
        };
        switch (d.isi) {
        case IsiBaris::Tidak: break;
        case IsiBaris::Bersih: rincian(j[QLatin1String(d.kelas)].bersih); break;
        case IsiBaris::MinBersih: rincian(minus(j[QLatin1String(d.kelas)].bersih)); break;
        case IsiBaris::Masuk: rincian(j[QLatin1String(d.kelas)].masuk); break;
        case IsiBaris::MinKeluar: rincian(minus(j[QLatin1String(d.kelas)].keluar)); break;
        case IsiBaris::Jumlah:
            total(bagian.rupiah());
            jumlah.push_back(bagian);
            bagian = {};
            break;
        case IsiBaris::Kenaikan:
            if (!j.tanpa_kelas.empty()) {
                // Named where the activities end, and counted in the change,
                // so the statement still closes at the cash accounts.
                out.push_back({QStringLiteral("PERKIRAAN TANPA KELAS ARUS KAS")});
                for (const AkunTanpaKelas& a : j.tanpa_kelas) {
                    BarisArusKas r{QStringLiteral("    ") + a.perkiraan + QLatin1Char(' ') + a.deskripsi,
                                   BarisArusKas::Rincian, core::bulat_sen(a.bersih)};
                    bagian += r.nilai;
                    out.push_back(std::move(r));
                }
                out.push_back({QStringLiteral("JUMLAH ARUS KAS TANPA KELAS"), BarisArusKas::Jumlah, bagian.rupiah()});
                jumlah.push_back(bagian);
                bagian = {};
                out.push_back({QString()});
            }
            for (const core::JumlahSen& x : jumlah) kenaikan += x.rupiah();
            total(kenaikan.rupiah());
            break;
        case IsiBaris::SaldoAwal: total(awal); break;
        case IsiBaris::SaldoAkhir: {
            core::JumlahSen akhir = kenaikan;
            akhir += awal;
            total(akhir.rupiah());
            break;
        }
        }
        out.push_back(std::move(b));
    }
    return out;
}

bool tulis_arus_kas(db::Connection& conn, const QDate& awal, const QDate& akhir) {
    using namespace ledger::report;
    TempReport tr(conn, {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")});
    db::Transaction tx(conn);
    tr.kosongkan();
    const JumlahArusKas j = jumlah_arus_kas(conn, awal, akhir);
    if (j.ada_akun)
        for (const BarisArusKas& b : baris_arus_kas(j))
            tr.tambah({b.teks, b.jenis == BarisArusKas::Rincian ? teks_angka(b.nilai) : QString(),
                       b.jenis == BarisArusKas::Jumlah ? teks_angka(b.nilai) : QString()});
    tx.commit();
    return j.ada_akun;
}

ledger::report::Data baca_arus_kas(db::Connection& conn) {
    using namespace ledger::report;
    const Data sel = TempReport(conn, {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")}).baca();
    Data d({QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3")});
    for (int r = 0; r < sel.baris(); ++r) d.tambah({sel.nilai(r, 0).toString(), angka_sel(sel.nilai(r, 1)), angka_sel(sel.nilai(r, 2))});
    return d;
}

// ---- DataArusKas

ledger::report::Layout layout_DataArusKas() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Laporan Arus Kas"));
    const int w = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    tambah_kepala_umum(l, QStringLiteral("Laporan Arus Kas"), QStringLiteral("Label4"), QStringLiteral("Label6"));
    ph.label(QStringLiteral("Label11"), {72, 720, 1000, 225}, QStringLiteral("Per"));
    ph.label(QStringLiteral("lblTitikPer"), {1500, 720, 150, 225}, QStringLiteral(":"));
    ph.label(QStringLiteral("Label14"), {1656, 720, w - 5000, 225});
    ph.label(QStringLiteral("lblCetak"), {w - 3100, 432, 1500, 225}, QStringLiteral("Cetak Per Tanggal :"));
    ph.label(QStringLiteral("lblTanggalCetak"), {w - 1550, 432, 1500, 225}, QStringLiteral("%d"));

    const int xt2 = w - 3800, xt3 = w - 1850, lb = 1800, y = 1080;
    ph.label(QStringLiteral("Label7"), {72, y, 4000, 225}, QStringLiteral("KEGIATAN ARUS KAS")).bold();
    ph.label(QStringLiteral("Label9"), {xt2, y, lb, 225}, QStringLiteral("SALDO"), Rata::Kanan).bold();
    ph.label(QStringLiteral("Label1"), {xt3, y, lb, 225}, QStringLiteral("SALDO"), Rata::Kanan).bold();
    ph.garis(QStringLiteral("lnKepala"), {0, 1360, w, 0});
    ph.setTinggi(1420);

    Bagian& d = l.detail();
    d.field(QStringLiteral("Text1"), QStringLiteral("t1"), {72, 0, xt2 - 150, 225});
    d.field(QStringLiteral("Text2"), QStringLiteral("t2"), {xt2, 0, lb, 225}, kFormatKurung, Rata::Kanan);
    d.field(QStringLiteral("Text3"), QStringLiteral("t3"), {xt3, 0, lb, 225}, kFormatKurung, Rata::Kanan);
    d.setTinggi(240);

    Bagian& rf = l.kaki_laporan();
    tambah_tanda_tangan(rf, 400, w);
    rf.setTinggi(1600);
    return l;
}

ledger::report::Data data_DataArusKas(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    if (!tulis_arus_kas(conn, tanggal_arus(p, kDari), tanggal_arus(p, kSampai))) return Data({"t1", "t2", "t3"});
    return baca_arus_kas(conn);
}

namespace {

// A statement without rows (no classed account) is not shown.
std::optional<ledger::report::Laporan> bila_ada(const QString& nama, db::Connection& conn,
                                                const ledger::report::Parameter& p) {
    using namespace ledger::report;
    Laporan lap = buat_laporan(nama, conn, p);
    if (lap.data().baris() == 0) return std::nullopt;
    return lap;
}

}  // namespace

std::optional<ledger::report::Laporan> laporan_arus_kas(db::Connection& conn, const ledger::report::Parameter& p) {
    return bila_ada(QStringLiteral("DataArusKas"), conn, p);
}

namespace {

void pasang_DataArusKas(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    pasang_nama_koperasi(l, conn, QStringLiteral("Label4"));
    l.set_teks(QStringLiteral("Label6"), QStringLiteral("Laporan Arus Kas"));
    l.set_teks(QStringLiteral("Label11"), QStringLiteral("Periode "));
    l.set_teks(QStringLiteral("Label14"),
               QStringLiteral("Mulai ") + teks_tanggal_arus(p, kDari) + QStringLiteral(" Hinga ") + teks_tanggal_arus(p, kSampai));
    l.set_teks(QStringLiteral("Label9"), QStringLiteral("SALDO"));
    l.set_teks(QStringLiteral("Label1"), QString());
    pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

}  // namespace

// ---- DataArusKasTahunan

namespace {

// Side by side, the two years name the same unclassed accounts in the same
// lines: one the other year lacks stands there at 0.
void samakan_tanpa_kelas(JumlahArusKas& a, JumlahArusKas& b) {
    const auto lengkapi = [](std::vector<AkunTanpaKelas>& ke, const std::vector<AkunTanpaKelas>& dari) {
        for (const AkunTanpaKelas& x : dari)
            if (std::none_of(ke.begin(), ke.end(), [&](const AkunTanpaKelas& y) { return y.perkiraan == x.perkiraan; }))
                ke.push_back({x.perkiraan, x.deskripsi, 0});
        std::sort(ke.begin(), ke.end(), [](const AkunTanpaKelas& p, const AkunTanpaKelas& q) { return p.perkiraan < q.perkiraan; });
    };
    lengkapi(a.tanpa_kelas, b.tanpa_kelas);
    lengkapi(b.tanpa_kelas, a.tanpa_kelas);
}

}  // namespace

bool tulis_arus_kas_tahunan(db::Connection& conn, int tahun_dari, int tahun_sampai) {
    using namespace ledger::report;
    TempReport tr(conn, {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")});
    db::Transaction tx(conn);
    tr.kosongkan();
    const auto setahun = [&](int y) { return jumlah_arus_kas(conn, QDate(y, 1, 1), QDate(y, 12, 31)); };
    JumlahArusKas j3 = setahun(tahun_dari);
    if (j3.ada_akun) {
        JumlahArusKas j2 = setahun(tahun_sampai);
        samakan_tanpa_kelas(j2, j3);
        const std::vector<BarisArusKas> b3 = baris_arus_kas(j3), b2 = baris_arus_kas(j2);
        for (size_t i = 0; i < b3.size(); ++i) {
            const bool angka = b3[i].jenis != BarisArusKas::Teks;
            tr.tambah({b3[i].teks, angka ? teks_angka(b2[i].nilai) : QString(), angka ? teks_angka(b3[i].nilai) : QString()});
        }
    }
    tx.commit();
    return j3.ada_akun;
}

ledger::report::Data data_DataArusKasTahunan(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    if (!tulis_arus_kas_tahunan(conn, tanggal_arus(p, kDari).year(), tanggal_arus(p, kSampai).year()))
        return Data({"t1", "t2", "t3"});
    return baca_arus_kas(conn);
}

std::optional<ledger::report::Laporan> laporan_arus_kas_tahunan(db::Connection& conn,
                                                                const ledger::report::Parameter& p) {
    return bila_ada(QStringLiteral("DataArusKasTahunan"), conn, p);
}

namespace {

void pasang_DataArusKasTahunan(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    const QString y1 = QString::number(tanggal_arus(p, kDari).year()), y2 = QString::number(tanggal_arus(p, kSampai).year());
    pasang_nama_koperasi(l, conn, QStringLiteral("Label4"));
    l.set_teks(QStringLiteral("Label6"), QStringLiteral("Laporan Arus Kas"));
    l.set_teks(QStringLiteral("Label11"), QStringLiteral("Periode Tahun "));
    l.set_teks(QStringLiteral("Label14"), y1 + QStringLiteral(" dan ") + y2);
    l.set_teks(QStringLiteral("Label9"), y2);
    l.set_teks(QStringLiteral("Label1"), y1);
    pasang_tanda_tangan(l, baca_tanda_tangan(conn));
}

}  // namespace

void daftar_laporan_arus_kas() {
    using namespace ledger::report;
    daftar_laporan({QStringLiteral("DataArusKas"), layout_DataArusKas, data_DataArusKas, pasang_DataArusKas,
                    {{kDari, QStringLiteral("2024-02-10")}, {kSampai, QStringLiteral("2024-03-31")}}});
    daftar_laporan({QStringLiteral("DataArusKasTahunan"), layout_DataArusKas, data_DataArusKasTahunan,
                    pasang_DataArusKasTahunan, {{kDari, QStringLiteral("2023-06-01")}, {kSampai, QStringLiteral("2024-03-31")}}});
}

}  // namespace reports
