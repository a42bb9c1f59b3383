#include "reports/saldo.h"

#include "core/error.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/penghubung.h"

#include <QLocale>
#include <algorithm>
#include <unordered_map>

namespace reports {

namespace {

QString kunci_akun(const QString& perkiraan) { return perkiraan.trimmed().toUpper(); }

bool sama(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Lines are found by day; a date stored with a time of day still belongs to
// its day, so the range ends before the next day starts.
QString sesudah(const QDate& akhir) { return akhir.addDays(1).toString(Qt::ISODate); }

}  // namespace

Periode baca_periode_laporan(const QString& bulan, const QString& tahun) { return ledger::baca_periode(bulan, tahun); }

QDate akhir_bulan(const Periode& p) { return p.awal().addMonths(1).addDays(-1); }

bool periode_berjalan(const Periode& p, const QDate& hari_ini) {
    return p.bulan == hari_ini.month() && p.tahun == hari_ini.year();
}

QString label_akhir_bulan(const QString& bulan_teks, const Periode& p, const QDate& hari_ini,
                          const QString& sebelumnya) {
    if (periode_berjalan(p, hari_ini)) return QLocale().toString(hari_ini, QStringLiteral("dd/MMM")) + QLatin1Char('-');
    static const char* const kCaption[] = {"31 Jan", "28 Feb", "31 Mar", "30 Apr", "31 Mei", "30 Jun",
                                           "31 Jul", "31 Ags", "30 Sep", "31 Okt", "30 Nov", "31 Des"};
    for (int m = 1; m <= 12; ++m) {
        if (bulan_teks != QLatin1Char(' ') + QString::number(m)) continue;
        // The table's February reads the 28th; a leap year's data run to the 29th.
        if (m == 2 && QDate::isLeapYear(p.tahun)) return QStringLiteral("29 Feb");
        return QString::fromLatin1(kCaption[m - 1]);
    }
    return sebelumnya;
}

std::vector<JumlahAkun> jumlah_per_akun(db::Connection& conn, const Rentang& r) {
    QString sql = QStringLiteral("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ?");
    QVariantList params{sesudah(r.akhir)};
    if (r.awal.isValid()) {
        sql += QStringLiteral(" AND tanggal >= ?");
        params.push_back(r.awal.toString(Qt::ISODate));
    }
    sql += QStringLiteral(" GROUP BY perkiraan");
    std::vector<JumlahAkun> out;
    auto q = conn.query(sql, params);
    while (q.next()) out.push_back({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble()});
    return out;
}

std::vector<BarisJurnalLaporan> baris_jurnal(db::Connection& conn, const Rentang& r, const QString& perkiraan) {
    QString sql = QStringLiteral("SELECT tanggal, nomor, perkiraan, deskripsi, debet, kredit FROM djurnal "
                                 "WHERE tanggal < ?");
    QVariantList params{sesudah(r.akhir)};
    if (r.awal.isValid()) {
        sql += QStringLiteral(" AND tanggal >= ?");
        params.push_back(r.awal.toString(Qt::ISODate));
    }
    if (!perkiraan.isEmpty()) {
        sql += QStringLiteral(" AND perkiraan = ?");
        params.push_back(perkiraan);
    }
    sql += QStringLiteral(" ORDER BY tanggal, id");
    std::vector<BarisJurnalLaporan> out;
    auto q = conn.query(sql, params);
    while (q.next())
        out.push_back({QDate::fromString(q.value(0).toString().left(10), Qt::ISODate), q.value(1).toString(),
                       q.value(2).toString(), q.value(3).toString(), q.value(4).toDouble(), q.value(5).toDouble()});
    return out;
}

bool debet_normal(const QString& perkiraan) {
    return QStringList{"01", "05", "06", "08", "09"}.contains(perkiraan.trimmed().left(2));
}

qint64 AkunLaporan::saldo_normal(Sisi s) const {
    int arah = 0;
    if (s == Sisi::Awalan) {
        arah = debet_normal(perkiraan) ? 1 : -1;
    } else {
        for (const char* g : {"AKTIVA", "HPP", "BIAYA", "BIAYA LAIN", "PAJAK"})
            if (sama(grup, g)) arah = 1;
        for (const char* g : {"HUTANG", "MODAL", "PENDAPATAN", "PENDAPATAN LAIN"})
            if (sama(grup, g)) arah = -1;
    }
    return arah * (debet_bruto - kredit_bruto);
}

const AkunLaporan* SaldoLaporan::cari(const QString& perkiraan) const {
    const auto it = indeks_.constFind(kunci_akun(perkiraan));
    return it == indeks_.constEnd() ? nullptr : &akun[size_t(*it)];
}

void SaldoLaporan::tambah(const std::vector<JumlahAkun>& jumlah) {
    QStringList bukan_detail;
    for (const JumlahAkun& j : jumlah) {
        const auto it = indeks_.constFind(kunci_akun(j.perkiraan));
        if (it == indeks_.constEnd()) {
            bukan_detail << (j.perkiraan.isEmpty() ? QStringLiteral("(kosong)") : j.perkiraan);
            continue;
        }
        AkunLaporan& a = akun[size_t(*it)];
        a.debet_bruto += core::sen(j.debet);
        a.kredit_bruto += core::sen(j.kredit);
        ada_baris = true;
    }
    if (!bukan_detail.isEmpty())
        throw core::UserError(QStringLiteral("Ada baris jurnal pada perkiraan yang bukan perkiraan detail: ") +
                              bukan_detail.join(QStringLiteral(", ")));
}

void SaldoLaporan::bruto() {
    for (AkunLaporan& a : akun) {
        a.debet = a.debet_bruto;
        a.kredit = a.kredit_bruto;
    }
}

void SaldoLaporan::netto() {
    for (AkunLaporan& a : akun) {
        const qint64 d = a.debet_bruto, k = a.kredit_bruto;
        a.debet = d > k ? d - k : 0;
        a.kredit = d > k ? 0 : k - d;
    }
}

void SaldoLaporan::netto_dengan_hasil() {
    qint64 pendapatan = 0, hpp = 0, biaya = 0;
    for (AkunLaporan& a : akun) {
        const qint64 d = a.debet_bruto, k = a.kredit_bruto;
        a.debet = d > k ? d - k : 0;
        a.kredit = d > k ? 0 : k - d;
        if (sama(a.grup, "PENDAPATAN") || sama(a.grup, "PENDAPATAN LAIN")) pendapatan += k - d;
        else if (sama(a.grup, "HPP")) hpp += d - k;
        else if (sama(a.grup, "BIAYA") || sama(a.grup, "BIAYA LAIN") || sama(a.grup, "PAJAK")) biaya += d - k;
    }
    // The sums run from the first journal on: this is the result of all years.
    hasil = pendapatan - hpp - biaya;
    if (ada_baris) akun[size_t(rl)].kredit = hasil;
}

// The detail accounts; with `total` their running totals as the gross sides,
// read in the same pass.
SaldoLaporan baca_akun(db::Connection& conn, bool total) {
    SaldoLaporan s;
    auto q = conn.query(QStringLiteral("SELECT perkiraan, deskripsi, grup, kode, kode2, sak, grup2, grup3, debet1, "
                                       "kredit1 FROM coa WHERE tingkat = 'D' ORDER BY perkiraan"));
    while (q.next()) {
        AkunLaporan a;
        a.perkiraan = q.value(0).toString();
        a.deskripsi = q.value(1).toString();
        a.grup = q.value(2).toString();
        a.kode = q.value(3).toString();
        a.kode2 = q.value(4).toString();
        a.sak = q.value(5).toString();
        a.grup2 = q.value(6).toString();
        a.grup3 = q.value(7).toString();
        if (total) {
            a.debet_bruto = core::sen(q.value(8).toDouble());
            a.kredit_bruto = core::sen(q.value(9).toDouble());
            s.ada_baris = true;
        }
        s.akun.push_back(std::move(a));
    }
    // Sized once: grown row by row the index rehashes a dozen times.
    s.indeks_.reserve(qsizetype(s.akun.size()));
    for (size_t i = 0; i < s.akun.size(); ++i) s.indeks_.insert(kunci_akun(s.akun[i].perkiraan), int(i));
    const auto rl = ledger::baca_penghubung(conn, QStringLiteral("rl"));
    if (!rl || rl->perkiraan.trimmed().isEmpty())
        throw core::UserError(QStringLiteral("Perkiraan penghubung SHU tahun berjalan ('rl') belum diisi !"));
    const auto it = s.indeks_.constFind(kunci_akun(rl->perkiraan));
    if (it == s.indeks_.constEnd())
        throw core::UserError(QStringLiteral("Perkiraan penghubung SHU tahun berjalan ('rl') %1 tidak ada di daftar "
                                             "perkiraan detail !")
                                  .arg(rl->perkiraan));
    s.rl = *it;
    return s;
}

SaldoLaporan baca_akun_laporan(db::Connection& conn) { return baca_akun(conn, false); }

SaldoLaporan hitung_saldo_laporan(db::Connection& conn, const QDate& akhir) {
    SaldoLaporan s = baca_akun_laporan(conn);
    s.tambah(jumlah_per_akun(conn, {QDate(), akhir}));
    s.netto_dengan_hasil();
    return s;
}

SaldoLaporan total_berjalan(db::Connection& conn) { return baca_akun(conn, true); }

void urut_grup(std::vector<const AkunLaporan*>& rows,
               const std::function<bool(const AkunLaporan&, const AkunLaporan&)>& urut,
               const std::function<QString(const AkunLaporan&)>& kunci) {
    std::stable_sort(rows.begin(), rows.end(), [&](const AkunLaporan* a, const AkunLaporan* b) { return urut(*a, *b); });
    std::unordered_map<QString, size_t> pertama;
    std::vector<size_t> grup(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) grup[i] = pertama.emplace(kunci(*rows[i]), i).first->second;
    std::vector<size_t> posisi(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) posisi[i] = i;
    std::stable_sort(posisi.begin(), posisi.end(), [&](size_t a, size_t b) { return grup[a] < grup[b]; });
    std::vector<const AkunLaporan*> out;
    out.reserve(rows.size());
    for (size_t i : posisi) out.push_back(rows[i]);
    rows = std::move(out);
}

}  // namespace reports
