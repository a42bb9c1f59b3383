// The daily journal (rjurnal) and the subsidiary ledgers (rbbantu) over
// 1,000,000 journal lines of five years (500,000 two-line journals with their
// headers, on a 2,000-account chart), for one year and for all five, with the
// peak memory of each run. Two pairs per case:
//   Pertama: the print as its OK button starts it, up to its first page laid
//     out (the rows read a block at a time, in the handler's transaction);
//     beside it, the same query through the bare C API reading as many rows
//     as the program read and making their texts.
//   Cetak: the same print read and laid out to its last page; beside it, the
//     same query reading every row with every text made as the page shows it
//     (a group's header fields when it changes, each line's fields, the
//     group's two sums in cents).
// Both floors read the cooperative's name and the two signatures.
#include "periode.h"
#include "core/format.h"

#include <cmath>
#include <map>

namespace {

constexpr int kJurnal = 500000;
constexpr int kAkun = 2000;
QString g_path;

std::string kode_akun(int i) {
    char k[16];
    std::snprintf(k, sizeof k, "%02d.%04d", 1 + i % 5, 1000 + i);
    return k;
}

void siapkan(const QString& path) {
    g_path = path;
    bare::database_baru(path, false).reset();
    {
        bare::Database db(path);
        db.exec("BEGIN IMMEDIATE");
        bare::Statement kepala(db.handle(), "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) "
                                            "VALUES (?, ?, ?, ?, ?)");
        bare::Statement baris(db.handle(), "INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, "
                                           "saldo) VALUES (?, ?, ?, ?, ?, ?, 0)");
        char nomor[32], ref[16], ket[64], nama[32];
        for (int j = 0; j < kJurnal; ++j) {
            const QDate d = QDate(2020, 1, 1).addDays(qint64(j) * 1827 / kJurnal);
            const std::string tgl = d.toString(Qt::ISODate).toStdString();
            std::snprintf(nomor, sizeof nomor, "GL%02d%02d01%06d", d.month(), d.year() % 100, j);
            std::snprintf(ref, sizeof ref, "REF-%06d", j % 100000);
            std::snprintf(ket, sizeof ket, "Setoran dan penarikan anggota nomor %d", j % 5000);
            const double x = 1000 + j % 997 + 0.25;
            kepala.text(1, nomor).text(2, tgl.c_str()).text(3, ref).text(4, ket).real(5, x).run();
            for (int k = 0; k < 2; ++k) {
                const std::string akun = kode_akun((j * (k ? 13 : 7) + k) % kAkun);
                std::snprintf(nama, sizeof nama, "Perkiraan %s", akun.c_str());
                baris.text(1, nomor).text(2, tgl.c_str()).text(3, akun.c_str()).text(4, nama);
                baris.real(5, k ? 0 : x).real(6, k ? x : 0).run();
            }
        }
        db.exec("COMMIT");
        db.exec("ANALYZE");
    }
    bare::buka_program(path);
}

// The rows the program read up to its first page, per case: its floor reads as many.
std::map<std::string, int> g_baris_pertama;

// The print's query, rows in the order it prints them.
std::string sql_laporan(bool bantu) {
    const std::string kolom = "SELECT d.id, d.nomor, substr(d.tanggal, 1, 10), d.perkiraan, d.deskripsi, d.debet, "
                              "d.kredit, h.keterangan, h.no_ref FROM djurnal d JOIN hjurnal h ON h.nomor = d.nomor ";
    return kolom + (bantu ? "WHERE d.tanggal || '' >= ? AND d.tanggal || '' < ? "
                            "ORDER BY d.perkiraan, d.deskripsi, d.tanggal, d.nomor, d.id"
                          : "WHERE d.tanggal >= ? AND d.tanggal < ? "
                            "ORDER BY d.tanggal, d.nomor, h.keterangan, h.no_ref, d.id");
}

// Reads up to `maks` rows (-1: all) of the case's query with their texts.
void floor_periode(benchmark::State& state, const bare::KasusPeriode& k, int maks) {
    bare::Database db(g_path);
    const bool bantu = qstrcmp(k.laporan, "rbbantu") == 0;
    bare::Statement q(db.handle(), sql_laporan(bantu).c_str());
    bare::Statement nama(db.handle(), "SELECT nama FROM perusahaan ORDER BY id LIMIT 1");
    bare::Statement pengurus(db.handle(), "SELECT nama FROM pengurus WHERE Jabatan = ? ORDER BY id LIMIT 1");
    const std::string akhir = bare::hari_sesudah(k.sampai);
    const QString uang = QString::fromLatin1(ledger::report::kFormatUang);
    const auto tanggal = [](const std::string& iso) {
        return QDate::fromString(QString::fromStdString(iso), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
    };
    int baris = 0;
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        nama.row();
        const QString koperasi = QString::fromStdString(nama.string(0));
        nama.reset();
        for (const char* j : {"Jurubuku", "Manager"}) {
            pengurus.text(1, j).row();
            pengurus.reset();
        }
        q.text(1, k.dari).text(2, akhir.c_str());
        std::vector<QString> teks;
        std::string grup;
        long long debet = 0, kredit = 0;
        bool ada = false;
        baris = 0;
        const auto tutup = [&] {
            if (ada) {
                teks.push_back(core::format_angka(double(debet) / 100, uang));
                teks.push_back(core::format_angka(double(kredit) / 100, uang));
            }
            debet = kredit = 0;
        };
        while ((maks < 0 || baris < maks) && q.row()) {
            // The group: the journal (date, number, description, reference) or the account (number, name).
            const std::string g = bantu ? q.string(3) + '\t' + q.string(4)
                                        : q.string(2) + '\t' + q.string(1) + '\t' + q.string(7) + '\t' + q.string(8);
            if (!ada || g != grup) {
                tutup();
                grup = g;
                ada = true;
                if (bantu) {
                    teks.push_back(QString::fromStdString(q.string(3)));
                    teks.push_back(QString::fromStdString(q.string(4)));
                } else {
                    teks.push_back(QString::fromStdString(q.string(1)));
                    teks.push_back(tanggal(q.string(2)));
                    teks.push_back(QString::fromStdString(q.string(8)));
                    teks.push_back(QString::fromStdString(q.string(7)));
                }
            }
            if (bantu) {
                teks.push_back(tanggal(q.string(2)));
                teks.push_back(QString::fromStdString(q.string(1)));
                teks.push_back(QString::fromStdString(q.string(7)));
                teks.push_back(QString::fromStdString(q.string(8)));
            } else {
                teks.push_back(QString::fromStdString(q.string(3)));
                teks.push_back(QString::fromStdString(q.string(4)));
            }
            const double d = q.number(5), c = q.number(6);
            teks.push_back(core::format_angka(d, uang));
            teks.push_back(core::format_angka(c, uang));
            debet += std::llround(d * 100);
            kredit += std::llround(c * 100);
            ++baris;
        }
        if (maks < 0) tutup();
        q.reset();
        db.exec("COMMIT");
        benchmark::DoNotOptimize(teks.data());
        benchmark::DoNotOptimize(koperasi);
    }
    state.counters["rows"] = baris;
}

void CetakBareC(benchmark::State& state, const bare::KasusPeriode& k) { floor_periode(state, k, -1); }

const bare::KasusPeriode kKasus[] = {{"jurnal_tahun", "rjurnal", "2024-01-01", "2024-12-31"},
                                     {"jurnal_semua", "rjurnal", "2020-01-01", "2024-12-31"},
                                     {"bantu_tahun", "rbbantu", "2024-01-01", "2024-12-31"},
                                     {"bantu_semua", "rbbantu", "2020-01-01", "2024-12-31"}};

void Pertama(benchmark::State& state, const bare::KasusPeriode& k) {
    const ledger::report::Parameter p = bare::parameter_periode(k, {});
    int baris = 0, halaman = 0;
    bare::puncak_mb();
    for (auto _ : state) {
        db::Transaction tx(core::db());
        ledger::report::Laporan lap = ledger::report::buat_laporan(QString::fromLatin1(k.laporan), core::db(), p);
        halaman = lap.susun_sampai(1);
        baris = lap.data().baris();
        tx.commit();
    }
    g_baris_pertama[k.nama] = baris;
    state.counters["rows"] = baris;
    state.counters["pages"] = halaman;
    state.counters["peak_MB"] = bare::puncak_mb();
}

}  // namespace

int main(int argc, char** argv) {
    auto pasangan = bare::daftar_periode(kKasus, {}, CetakBareC, 3);
    for (const bare::KasusPeriode& k : kKasus) {
        const std::string program = std::string("Pertama/") + k.nama, dasar = std::string("PertamaBareC/") + k.nama;
        benchmark::RegisterBenchmark(program.c_str(), [k](benchmark::State& s) { Pertama(s, k); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        benchmark::RegisterBenchmark(dasar.c_str(), [k](benchmark::State& s) {
            bare::puncak_mb();
            floor_periode(s, k, g_baris_pertama[k.nama]);
            s.counters["peak_MB"] = bare::puncak_mb();
        })->Unit(benchmark::kMillisecond)->Iterations(20);
        pasangan.push_back({program, dasar});
    }
    return bare::jalankan(argc, argv, [](const QDir& dir) { siapkan(dir.filePath("jurnal_periode.db")); }, pasangan);
}
