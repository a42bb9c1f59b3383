#include "shu/hitung_shu.h"

#include "core/batas_jumlah.h"
#include "core/error.h"
#include "core/format.h"
#include "core/jenistran.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "loans/kartu_pinjaman.h"
#include "shu/setoran_shu.h"

#include <unordered_map>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

namespace shu {

namespace {

// The divisions divide by a total; without one the shares have no value, and
// the SHU deposit would credit them.
const QString kTanpaSandi =
    QStringLiteral("Belum ada kode transaksi pinjaman yang dihitung untuk SHU, SHU tidak bisa dihitung !");
const QString kTanpaPinjaman = QStringLiteral("Belum ada data pinjaman, SHU tidak bisa dihitung !");
const QString kBungaNol =
    QStringLiteral("Tidak ada bunga pinjaman yang dibayar pada kisaran tanggal tersebut, SHU tidak bisa dihitung !");
const QString kTanpaWajib = QStringLiteral("Belum ada rekening simpanan wajib, SHU tidak bisa dihitung !");
const QString kWajibNol = QStringLiteral("Total simpanan wajib 0, SHU tidak bisa dihitung !");
// Only a member's share reaches the deposit: with every balance on accounts
// of no member, the whole pool would stay undivided.
const QString kWajibTanpaAnggota =
    QStringLiteral("Tidak ada simpanan wajib milik anggota, SHU tidak bisa dihitung !");

// Digits as typed, or grouped by the locale's separator, with up to two
// decimals after the locale's decimal mark; no limit on the digits, as the
// ceiling decides.
std::optional<double> baca_bebas(const QString& teks) {
    const QLocale loc;
    const QString grup = QRegularExpression::escape(loc.groupSeparator());
    const QString desimal = QRegularExpression::escape(loc.decimalPoint());
    static thread_local QString pola_untuk;
    static thread_local QRegularExpression pola;
    const QString p = QStringLiteral("^-?(\\d+|\\d{1,3}(%1\\d{3})+)(%2\\d{1,2})?$").arg(grup, desimal);
    if (p != pola_untuk) {
        pola = QRegularExpression(p);
        pola_untuk = p;
    }
    const QString s = teks.trimmed();
    if (s.isEmpty()) return 0.0;
    // A minus sign alone is no amount yet.
    if (std::none_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); })) return std::nullopt;
    if (!pola.match(s).hasMatch()) return core::baca_angka(s);
    QString angka = s;
    angka.remove(loc.groupSeparator()).replace(loc.decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double v = angka.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

double baca_jumlah(const QString& teks, const QString& nama, const QString& kontrol) {
    const std::optional<double> v = baca_bebas(teks);
    if (!v) throw core::UserError(nama + QStringLiteral(" harus diisi dengan angka !")).di(kontrol);
    if (!core::jumlah_dalam_batas(*v)) throw core::UserError(core::pesan_batas_jumlah(nama)).di(kontrol);
    return *v;
}

// A payment taken back at the loan list: its card line (a payment of
// minus the amount, under the same code) and the day of the line it
// reverses, when that line is still on the card.
struct BalikBayar {
    QVariant kode;
    QString keterangan;
    double bunga = 0;
    QDate tanggal, tanggal_asal;
};

// The reversal's journal names the reversed line's number ("JB No: " and the
// number); the line is that number on the loan's card on the latest day not
// after the reversal, since the counters run from 00001 again after 99999.
std::vector<BalikBayar> balik_bayar_sejak(db::Connection& conn, const QDate& dari) {
    std::vector<BalikBayar> out;
    std::vector<QString> nomor;
    const QString awalan = QStringLiteral("JB No: ");
    db::Query q = conn.query(QStringLiteral("SELECT p.kode_pelanggan, p.keterangan, p.bunga, p.tanggal, h.keterangan "
                                            "FROM piutang p JOIN hjurnal h ON h.nomor = p.nomor_jurnal AND h.tanggal = p.tanggal "
                                            "WHERE p.tanggal >= ? AND p.kredit < 0 AND h.kode = 'pt' ORDER BY p.id"),
                             {dari.toString(Qt::ISODate)});
    while (q.next()) {
        const QString ket = q.value(4).toString();
        if (!ket.startsWith(awalan)) continue;
        out.push_back({q.value(0), q.value(1).toString(), q.value(2).toDouble(),
                       QDate::fromString(q.value(3).toString().left(10), Qt::ISODate), {}});
        nomor.push_back(ket.mid(awalan.size()).section(QLatin1Char(' '), 0, 0));
    }
    for (size_t i = 0; i < out.size(); ++i) {
        BalikBayar& b = out[i];
        if (b.kode.isNull() || !b.tanggal.isValid()) continue;
        const QVariant asal = conn.scalar(QStringLiteral("SELECT tanggal FROM piutang WHERE kode_pelanggan = ? AND nomor = ? "
                                                         "AND tanggal <= ? AND kredit > 0 ORDER BY tanggal DESC, id DESC LIMIT 1"),
                                          {b.kode, nomor[i], b.tanggal.toString(Qt::ISODate)});
        if (asal.isValid()) b.tanggal_asal = QDate::fromString(asal.toString().left(10), Qt::ISODate);
    }
    return out;
}

}  // namespace

double hitung_dana_shu(double nilai_shu, double persen) { return nilai_shu * (persen / 100); }

double baca_nilai_shu(const QString& teks) { return baca_jumlah(teks, QStringLiteral("Nilai SHU"), QStringLiteral("shutxt")); }

double baca_persen(const QString& teks, const QString& kontrol) {
    const std::optional<double> v = core::baca_desimal(teks);
    if (!v) throw core::UserError(QStringLiteral("Prosentase harus diisi dengan angka !")).di(kontrol);
    return *v;
}

double baca_dana(const QString& teks, const QString& kontrol) {
    return baca_jumlah(teks, QStringLiteral("SHU yang dibagikan"), kontrol);
}

HasilPinjaman hitung_shu_pinjaman(db::Connection& conn, const QDate& awal, const QDate& akhir, double dana,
                                  const Kemajuan& kemajuan) {
    core::cek_tanggal_transaksi(conn, awal);
    core::cek_tanggal_transaksi(conn, akhir);
    core::cek_batas_jumlah(dana, QStringLiteral("SHU yang dibagikan"));
    HasilPinjaman h;
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran&) {
            // A line counts when its text is a qualifying code's, whatever the
            // letter case, as the codes themselves compare, or when an
            // instalment run wrote it: members who pay by deduction pay
            // their interest through the runs, and their instalments earn
            // their share as the desk's do.
            QSet<QString> sandi;
            for (const core::KodeSandi& s : core::sandi_per_tipe(conn, QString::fromLatin1(core::kTipePinjaman)))
                if (s.shu.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0) sandi.insert(s.keterangan.toCaseFolded());
            if (sandi.isEmpty()) throw core::UserError(kTanpaSandi);
            const QString run = QString::fromLatin1(loans::kKeteranganAngsuranRun).trimmed().toCaseFolded();
            const auto dihitung = [&](const QString& teks) {
                return sandi.contains(teks.toCaseFolded()) || teks.trimmed().toCaseFolded() == run;
            };
            if (!conn.scalar(QStringLiteral("SELECT 1 FROM pelanggan LIMIT 1")).isValid())
                throw core::UserError(kTanpaPinjaman);

            // One pass over the range: the interest per loan and text.
            struct Bunga {
                QString kode;
                double bunga = 0;
            };
            std::vector<Bunga> per_pinjaman;
            std::unordered_map<QString, size_t> indeks;
            double tanpa_pinjaman = 0;  // counted in T, nobody's share
            const auto tambah = [&](const QVariant& kode, double bunga, qint64 baris) {
                h.jumlah_baris += baris;
                if (kode.isNull()) {
                    tanpa_pinjaman += bunga;
                    return;
                }
                const QString k = kode.toString();
                const auto [it, baru] = indeks.try_emplace(k.toCaseFolded(), per_pinjaman.size());
                if (baru) per_pinjaman.push_back({k, 0});
                per_pinjaman[it->second].bunga += bunga;
            };
            db::Query q = conn.query(QStringLiteral("SELECT kode_pelanggan, keterangan, SUM(bunga), COUNT(*) FROM piutang "
                                                    "WHERE tanggal >= ? AND tanggal <= ? AND kredit <> 0 "
                                                    "GROUP BY kode_pelanggan, keterangan"),
                                     {awal.toString(Qt::ISODate), akhir.toString(Qt::ISODate)});
            while (q.next())
                if (dihitung(q.value(1).toString())) tambah(q.value(0), q.value(2).toDouble(), q.value(3).toLongLong());
            // A reversed payment was never paid: its reversal belongs to the
            // year of the line it takes back, whichever year it is dated in,
            // or a reversal in January would take December's interest out of
            // the new year's pool, which never held it.
            for (const BalikBayar& b : balik_bayar_sejak(conn, awal)) {
                if (!dihitung(b.keterangan)) continue;
                const bool tanggal_masuk = b.tanggal >= awal && b.tanggal <= akhir;
                const bool asal_masuk = b.tanggal_asal.isValid() ? b.tanggal_asal >= awal && b.tanggal_asal <= akhir
                                                                  : tanggal_masuk;
                if (tanggal_masuk == asal_masuk) continue;
                tambah(b.kode, asal_masuk ? b.bunga : -b.bunga, asal_masuk ? 1 : -1);
            }
            // A share is never below nothing: a loan whose lines of the range
            // add up to less than nothing (a reversal whose payment lies
            // before every range) took nothing out of the pool.
            for (Bunga& b : per_pinjaman) {
                b.bunga = std::max(b.bunga, 0.0);
                h.total_bunga += b.bunga;
            }
            h.total_bunga += std::max(tanpa_pinjaman, 0.0);
            if (h.total_bunga <= 0) throw core::UserError(kBungaNol);

            conn.execute(QStringLiteral("UPDATE pelanggan SET shu = 0, totalangsur = 0"));
            const int n = int(per_pinjaman.size());
            for (int i = 0; i < n; ++i) {
                const Bunga& b = per_pinjaman[size_t(i)];
                conn.send(QStringLiteral("UPDATE pelanggan SET totalangsur = ?, shu = ? WHERE kode = ?"),
                          {b.bunga, b.bunga / h.total_bunga * dana, b.kode});
                if (kemajuan) kemajuan(i + 1, n);
            }
            // The shares now held are this range's division: its deposits are
            // recorded under it.
            simpan_periode_shu(conn, awal, akhir);
        },
        {core::kPesanTakTerduga});
    return h;
}

QString pesan_bunga_dibayar(const HasilPinjaman& h) {
    return QStringLiteral("bunga yang sudah di bayar :") + core::format_angka(h.total_bunga) +
           QStringLiteral(" jumlah hitungan: ") + QString::number(h.jumlah_baris);
}

HasilSimpanan hitung_shu_simpanan(db::Connection& conn, double dana, const Kemajuan& kemajuan) {
    core::cek_batas_jumlah(dana, QStringLiteral("SHU yang dibagikan"));
    HasilSimpanan h;
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran&) {
            // An account belongs to a member as "Update Data" finds it: by
            // its `fax` naming the member's number.
            db::Query q = conn.query(QStringLiteral(
                "SELECT COUNT(*), SUM(p.tabungan), SUM(CASE WHEN a.id IS NULL THEN p.tabungan END), "
                "COUNT(CASE WHEN a.id IS NULL AND p.tabungan <> 0 THEN 1 END) "
                "FROM pemasok p LEFT JOIN anggota a ON a.NoAng = p.fax WHERE p.jenis = 'w'"));
            if (q.next()) {
                h.jumlah_rekening = q.value(0).toInt();
                h.total_simpanan = q.value(1).toDouble();
                h.simpanan_tanpa_anggota = q.value(2).toDouble();
                h.rekening_tanpa_anggota = q.value(3).toInt();
            }
            if (h.jumlah_rekening == 0) throw core::UserError(kTanpaWajib);
            if (h.total_simpanan == 0) throw core::UserError(kWajibNol);
            if (core::sen(h.total_simpanan - h.simpanan_tanpa_anggota) == 0) throw core::UserError(kWajibTanpaAnggota);
            h.dana_tanpa_anggota = dana * (h.simpanan_tanpa_anggota / h.total_simpanan);
            // Every 'w' account takes its share, so none needs zeroing first.
            conn.execute(QStringLiteral("UPDATE pemasok SET shu = ? * (COALESCE(tabungan, 0) / ?) WHERE jenis = 'w'"),
                         {dana, h.total_simpanan});
            if (kemajuan) kemajuan(h.jumlah_rekening, h.jumlah_rekening);
        },
        {core::kPesanTakTerduga});
    return h;
}

QString pesan_total_simpanan(const HasilSimpanan& h) {
    return QStringLiteral("total simpanan wajib :") + core::format_angka(h.total_simpanan) +
           QStringLiteral(" jumlah rekening: ") + QString::number(h.jumlah_rekening);
}

QString pesan_tanpa_anggota(const HasilSimpanan& h) {
    if (h.rekening_tanpa_anggota == 0 || core::sen(h.dana_tanpa_anggota) == 0) return {};
    return QStringLiteral("SHU simpanan sebesar ") + core::format_angka(h.dana_tanpa_anggota) +
           QStringLiteral(" jatuh pada ") + QString::number(h.rekening_tanpa_anggota) +
           QStringLiteral(" rekening wajib yang bukan milik anggota, tidak ikut disetor !");
}

void update_shu_anggota(db::Connection& conn, const Kemajuan& kemajuan) {
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran&) {
            struct Total {
                QString NoAng;
                double shupin = 0, shusim = 0, totalangsur = 0;
            };
            std::vector<Total> total;
            std::unordered_map<QString, size_t> indeks;
            const auto ambil = [&](const QString& NoAng) -> Total& {
                const auto [it, baru] = indeks.try_emplace(NoAng.toCaseFolded(), total.size());
                if (baru) total.push_back({NoAng});
                return total[it->second];
            };
            db::Query p = conn.query(QStringLiteral("SELECT kota, SUM(shu), SUM(totalangsur) FROM pelanggan "
                                                    "WHERE kota IS NOT NULL GROUP BY kota"));
            while (p.next()) {
                Total& t = ambil(p.value(0).toString());
                t.shupin += p.value(1).toDouble();
                t.totalangsur += p.value(2).toDouble();
            }
            db::Query s = conn.query(QStringLiteral("SELECT fax, SUM(shu) FROM pemasok "
                                                    "WHERE jenis = 'w' AND fax IS NOT NULL GROUP BY fax"));
            while (s.next()) ambil(s.value(0).toString()).shusim += s.value(1).toDouble();

            // What a deposit of this division already paid is not owed
            // again: it comes off the loan share first, then the savings share,
            // and a member paid leaves nothing below 0.
            const QHash<QString, Dibayar> dibayar = dibayar_periode(conn);
            for (Total& t : total) {
                const auto d = dibayar.find(t.NoAng.toCaseFolded());
                if (d == dibayar.end()) continue;
                double sisa = d->shupin + d->shusim;
                const double dari_pin = std::clamp(t.shupin, 0.0, std::max(sisa, 0.0));
                t.shupin -= dari_pin;
                sisa -= dari_pin;
                t.shusim = std::max(t.shusim - std::max(sisa, 0.0), 0.0);
                t.shupin = std::max(t.shupin, 0.0);
            }

            conn.execute(QStringLiteral("UPDATE anggota SET shupin = 0, shusim = 0, totalangsur = 0"));
            const int n = int(total.size());
            for (int i = 0; i < n; ++i) {
                const Total& t = total[size_t(i)];
                conn.send(QStringLiteral("UPDATE anggota SET shupin = ?, shusim = ?, totalangsur = ? WHERE NoAng = ?"),
                          {t.shupin, t.shusim, t.totalangsur, t.NoAng});
                if (kemajuan) kemajuan(i + 1, n);
            }
        },
        {core::kPesanTakTerduga});
}

}  // namespace shu
