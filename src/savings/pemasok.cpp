#include "savings/pemasok.h"

#include "db/connection.h"
#include "db/schema.h"

namespace savings {

using db::Type;

void daftar_tabel_pemasok(db::Schema& s) {
    // The hidden `id` keeps the insertion order that the mandatory-account runs
    // read. Several generic column names carry savings data: `fax` the owning
    // member's number, `keterangan` the identity number, `kodepos` the sector,
    // `deskripsi` the sub-sector, `kontak` the account officer, `email` a time
    // deposit's interest account.
    s.add({QStringLiteral("pemasok"),
           {{"kode", Type::Key},
            {"nama", Type::Text},
            {"tgl_registrasi", Type::Text},
            {"fax", Type::Key},
            {"keterangan", Type::Text},
            {"alamat", Type::Text},
            {"kota", Type::Text},
            {"propinsi", Type::Text},
            {"telepon", Type::Text},
            {"kodepos", Type::Key},
            {"deskripsi", Type::Key},
            {"kontak", Type::Key},
            {"email", Type::Key},
            {"perkiraan", Type::Key},
            {"jenis", Type::Key},
            {"produk", Type::Key},
            {"Status", Type::Key},
            {"status2", Type::Key},
            {"status3", Type::Key},
            {"nilaiproduk", Type::Real},
            {"status4", Type::Key},
            {"status5", Type::Key},
            {"status6", Type::Key},
            {"status_pot", Type::Key},
            {"perpanjangan", Type::Text},
            {"tabungan", Type::Real},
            {"batas_kredit", Type::Real},
            {"tanggal", Type::Text},
            {"tbunga", Type::Real},
            {"bunga", Type::Real},
            {"pajak", Type::Real},
            {"jhari", Type::Integer},
            {"shu", Type::Real},
            {"waktu", Type::Integer},
            {"jatuh_tempo", Type::Text},
            {"payroll", Type::Text}},
           {{"pemasok_kode", {"kode"}, true},
            {"pemasok_fax", {"fax"}, false},
            {"pemasok_jenis", {"jenis", "status2"}, false},
            {"pemasok_produk", {"produk"}, false},
            {"pemasok_email", {"email"}, false},
            {"pemasok_jatuh_tempo", {"jatuh_tempo"}, false}}});
}

namespace {
constexpr double kPokokMinimum = 1000000;
}

QStringList hari_jatuh_deposito(const QDate& hari) {
    QStringList days{QStringLiteral("%1").arg(hari.day(), 2, 10, QLatin1Char('0'))};
    if (hari.day() == 1) {
        switch (hari.month()) {
        case 5:
        case 7:
        case 10:
        case 12: days << QStringLiteral("31"); break;
        case 3: days << QStringLiteral("29") << QStringLiteral("30") << QStringLiteral("31"); break;
        default: break;
        }
    }
    return days;
}

int hitung_deposito_jatuh(db::Connection& conn, const QDate& hari) {
    const QString today = hari.toString(Qt::ISODate);
    QStringList days = hari_jatuh_deposito(hari);
    // One statement for every date: the list is padded with its own first day.
    while (days.size() < 4) days << days.front();
    const QVariant n = conn.scalar(
        QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE jenis = 'd' AND status2 = 'a' AND batas_kredit >= ? "
                       "AND jatuh_tempo >= ? AND tgl_registrasi <> ? AND SUBSTR(tgl_registrasi, 9, 2) IN (?, ?, ?, ?)"),
        {kPokokMinimum, today, today, days[0], days[1], days[2], days[3]});
    return n.toInt();
}

}  // namespace savings
