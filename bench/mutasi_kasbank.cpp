// The cash receipts (kmasukr) and the receipts of one bank (bmasukr) over a
// year of 200,000 vouchers with 600,000 lines (half cash, half bank on two
// banks, receipts and payments alternating): each print as its OK button
// builds it (the query, every page laid out, in the handler's transaction) for
// one month and for the whole year, beside its floor: the same query through
// the bare C API with every text made as the page shows it (the voucher's
// header fields, each line's account, name and amount, the voucher totals and
// the report total in cents).
#include "periode.h"
#include "core/format.h"

#include <cmath>

namespace {

constexpr int kVoucher = 200000;
constexpr int kBarisVoucher = 3;
QString g_path;

void siapkan(const QString& path) {
    g_path = path;
    bare::database_baru(path, false).reset();
    {
        bare::Database db(path);
        db.exec("BEGIN IMMEDIATE");
        bare::Statement bank(db.handle(), "INSERT INTO bank (kode, nama, no_rek) VALUES (?, ?, ?)");
        bank.text(1, "B1").text(2, "Bank Satu").text(3, "0123-01-000456-50-1").run();
        bank.text(1, "B2").text(2, "Bank Dua").text(3, "0123-01-000456-50-2").run();
        bare::Statement kas(db.handle(),
                            "INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, tipe) VALUES (?, ?, ?, ?, ?)");
        bare::Statement hbank(db.handle(), "INSERT INTO hbank (nomor, tanggal, no_ref, keterangan, tipe, kode_bank, "
                                           "nama_bank) VALUES (?, ?, ?, ?, ?, ?, ?)");
        bare::Statement baris(db.handle(), "INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, kredit, debet) "
                                           "VALUES (?, ?, ?, ?, ?, ?)");
        const char* const akun[] = {"04.1201", "04.1202", "06.1201", "02.1101", "01.1111"};
        const char* const nama[] = {"Pendapatan Administrasi Pinjaman", "Pendapatan Provisi Pinjaman",
                                    "Biaya Alat Tulis dan Cetakan", "Simpanan Sukarela", "Piutang Anggota"};
        char nomor[32], ref[16], ket[64];
        for (int i = 0; i < kVoucher; ++i) {
            const bool bank_ = i % 2, masuk = (i / 2) % 2 == 0;
            const QDate d = QDate(2024, 1, 1).addDays(qint64(i) * 366 / kVoucher);
            const std::string tgl = d.toString(Qt::ISODate).toStdString();
            std::snprintf(nomor, sizeof nomor, "%s%02d%02d01%06d", bank_ ? (masuk ? "BM" : "BK") : (masuk ? "KM" : "KK"),
                          d.month(), d.year() % 100, i);
            std::snprintf(ref, sizeof ref, "REF-%06d", i % 100000);
            std::snprintf(ket, sizeof ket, "Setoran dan penarikan anggota nomor %d", i % 5000);
            const char* tipe = masuk ? "i" : "o";
            if (bank_)
                hbank.text(1, nomor).text(2, tgl.c_str()).text(3, ref).text(4, ket).text(5, tipe)
                    .text(6, (i / 4) % 2 ? "B2" : "B1").text(7, (i / 4) % 2 ? "Bank Dua" : "Bank Satu").run();
            else
                kas.text(1, nomor).text(2, tgl.c_str()).text(3, ref).text(4, ket).text(5, tipe).run();
            for (int k = 0; k < kBarisVoucher; ++k) {
                const double x = 1000 + (i * 7 + k * 13) % 99991 + 0.25;
                baris.text(1, nomor).text(2, tgl.c_str()).text(3, akun[(i + k) % 5]).text(4, nama[(i + k) % 5]);
                baris.real(5, masuk ? x : 0).real(6, masuk ? 0 : x).run();
            }
        }
        db.exec("COMMIT");
        db.exec("ANALYZE");
    }
    bare::buka_program(path);
}

// The same rows read by the same query, each voucher's header texts made when
// its number changes, each line's texts made, the voucher's total made on the
// cash print, the report's total at the end, the cooperative's name read.
void CetakBareC(benchmark::State& state, const bare::KasusPeriode& k) {
    bare::Database db(g_path);
    const bool bank = qstrcmp(k.laporan, "bmasukr") == 0;
    const std::string sql =
        std::string("SELECT h.nomor, h.tanggal, h.no_ref, h.keterangan, ") +
        (bank ? "h.nama_bank, (SELECT b.no_rek FROM bank b WHERE b.kode = h.kode_bank ORDER BY b.id LIMIT 1), " : "") +
        "d.perkiraan, d.deskripsi, d.kredit FROM " + (bank ? "hbank" : "hkasbank") +
        " h JOIN dkasbank d ON d.nomor = h.nomor WHERE " +
        (bank ? "h.nama_bank = ? AND EXISTS (SELECT 1 FROM bank b WHERE b.kode = h.kode_bank) AND " : "") +
        "h.tipe = ? AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, h.id, d.id";
    bare::Statement q(db.handle(), sql.c_str());
    bare::Statement nama(db.handle(), "SELECT nama FROM perusahaan ORDER BY id LIMIT 1");
    const std::string akhir = bare::hari_sesudah(k.sampai);
    const int d0 = bank ? 6 : 4;  // the first line column
    const QString uang = QString::fromLatin1(ledger::report::kFormatUang);
    int baris = 0;
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        nama.row();
        const QString koperasi = QString::fromStdString(nama.string(0));
        nama.reset();
        int i = 1;
        if (bank) q.text(i++, "Bank Satu");
        q.text(i++, "i").text(i++, k.dari).text(i, akhir.c_str());
        std::vector<QString> teks;
        std::string nomor;
        long long voucher = 0, total = 0;
        baris = 0;
        const auto tutup = [&] {
            if (!bank && !nomor.empty()) teks.push_back(core::format_angka(double(voucher) / 100, uang));
            voucher = 0;
        };
        while (q.row()) {
            if (q.string(0) != nomor) {
                tutup();
                nomor = q.string(0);
                teks.push_back(QString::fromStdString(nomor));
                teks.push_back(QDate::fromString(QString::fromStdString(q.string(1)).left(10), Qt::ISODate)
                                   .toString(QStringLiteral("dd/MM/yyyy")));
                teks.push_back(QString::fromStdString(q.string(2)));
                teks.push_back(QString::fromStdString(q.string(3)));
                if (bank) teks.push_back(QString::fromStdString(q.string(5)));
            }
            teks.push_back(QString::fromStdString(q.string(d0)));
            teks.push_back(QString::fromStdString(q.string(d0 + 1)));
            const double x = q.number(d0 + 2);
            teks.push_back(core::format_angka(x, uang));
            voucher += std::llround(x * 100);
            total += std::llround(x * 100);
            ++baris;
        }
        tutup();
        q.reset();
        teks.push_back(core::format_angka(double(total) / 100, uang));
        db.exec("COMMIT");
        benchmark::DoNotOptimize(teks.data());
        benchmark::DoNotOptimize(koperasi);
    }
    state.counters["rows"] = baris;
}
const bare::KasusPeriode kKasus[] = {{"kas_bulan", "kmasukr", "2024-03-01", "2024-03-31"},
                                     {"kas_tahun", "kmasukr", "2024-01-01", "2024-12-31"},
                                     {"bank_bulan", "bmasukr", "2024-03-01", "2024-03-31"},
                                     {"bank_tahun", "bmasukr", "2024-01-01", "2024-12-31"}};

}  // namespace

int main(int argc, char** argv) {
    const auto pasangan = bare::daftar_periode(kKasus, {{"bank", "Bank Satu"}}, CetakBareC, 5);
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("mutasi_kasbank.db")); }, pasangan);
}
