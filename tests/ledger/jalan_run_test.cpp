// The run frame alone, with a stand-in plug that numbers its lines from a PN
// block and writes them to the user's scratch rows: the order of the steps
// before the lock, and that every refusal, before the lock or under it,
// leaves no row, no journal, no run date, no number drawn and the lock free.
#include "core/simpan.h"
#include "core/tanggal_posting.h"
#include "ledger/jalan_run.h"
#include "support/builders.h"
#include "support/fixture.h"

#include <stdexcept>

namespace jalan_run_test {
namespace {

using ledger::AkunRun;
using ledger::KerangkaRun;

const QString kGagal = QStringLiteral(" Ada kesalahan Proses ...");

// The stand-in for the savings and loans plugs: one line per amount,
// numbered from one PN block drawn after the journal's GL number.
class PlugUji {
public:
    PlugUji(ledger::Run& run, int jumlah) : run_(run), pn_(run.blok(QStringLiteral("PN"), jumlah)) {}
    void tulis(double jumlah) {
        run_.conn.execute(QStringLiteral("INSERT INTO temp_report (user_id, T1, n1) VALUES ('01', ?, ?)"),
                          {pn_.berikut(), jumlah});
    }

private:
    ledger::Run& run_;
    ledger::BlokNomor pn_;
};

class JalanRunTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        core::set_jam(QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
        masuk("01");
        conn().execute("DELETE FROM hitung WHERE user_id = '01'");
        conn().execute("INSERT INTO hitung (user_id, GL, RN, PN) VALUES ('01', 7, 20, 41)");
        test::Bagan(conn())
            .kosong()
            .detail("01.100", "AKTIVA", 0, "Kas")
            .detail("02.100", "HUTANG", 0, "Titipan")
            .induk("01.000", "AKTIVA")
            .detail("03.900", "MODAL", 0, "Laba Berjalan")
            .laba("03.900");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bg', '01.100', 'Kas')");
    }
    void TearDown() override {
        core::set_jam({});
        DbTest::TearDown();
    }

    // A frame whose every step says it ran; `akun` names the accounts given.
    KerangkaRun kerangka(QStringList akun = {"01.100", "02.100"}) {
        KerangkaRun k(QStringLiteral("pt"), QDate(2024, 4, 1), kGagal);
        k.kolom_tanggal = QStringLiteral("DTPicker1");
        k.ada = [this](db::Connection&) { langkah << "ada"; };
        k.akun = [this, akun](AkunRun& a) {
            langkah << "akun";
            a << akun;
        };
        return k;
    }
    // The whole run of the stand-in plug: the amounts within the ceiling,
    // the accounts, the block, the lines and one journal.
    std::function<void(ledger::Run&)> isi(std::vector<double> jumlah, QStringList akun = {"01.100", "02.100"}) {
        return [this, jumlah, akun](ledger::Run& run) {
            langkah << "isi";
            double total = 0;
            for (double j : jumlah) {
                run.batas(QStringLiteral("Jumlah uji"), j);
                total += j;
            }
            run.periksa(akun);
            PlugUji plug(run, int(jumlah.size()));
            for (size_t i = 0; i < jumlah.size(); ++i) {
                plug.tulis(jumlah[i]);
                run.maju(int(i) + 1, int(jumlah.size()));
            }
            run.catat_jurnal("auto", "Uji", total, "pt", {{"01.100", "Kas", total, 0}, {"02.100", "Titipan", 0, total}});
        };
    }

    int jumlah(const char* tabel) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    QString hitung() { return conn().scalar("SELECT GL || '/' || PN FROM hitung WHERE user_id = '01'").toString(); }
    void tanpa_jejak(const char* kasus) {
        EXPECT_EQ(jumlah("temp_report"), 0) << kasus;
        EXPECT_EQ(jumlah("hjurnal"), 0) << kasus;
        EXPECT_EQ(hitung(), "7/41") << kasus << ": no number drawn";
        EXPECT_TRUE(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pt'").toString().isEmpty()) << kasus;
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn())) << kasus;
    }

    QStringList langkah;
};

// The date, the guard, "nothing to post", the accounts known before the lock,
// then the lock: each refusal stops the steps after it.
TEST_F(JalanRunTest, StepsBeforeTheLockComeInOneOrderAndARefusalStopsTheRest) {
    struct Kasus {
        const char* nama;
        std::function<void(KerangkaRun&)> ubah;
        QStringList langkah;
        QString teks, kolom;
    };
    const QString tak_ada = QStringLiteral(" Belum ada data !");
    const Kasus kasus[] = {
        {"posting date outside the transaction dates", [](KerangkaRun& k) { k.tanggal = QDate(1999, 12, 31); }, {},
         "Tanggal transaksi harus diisi", "DTPicker1"},
        {"no date to check for a run dated by the clock",
         [tak_ada](KerangkaRun& k) {
             k.tanggal = QDate(1999, 12, 31);
             k.cek_tanggal = false;
             k.ada = [tak_ada](db::Connection&) { ledger::tak_ada(tak_ada); };
         },
         {}, tak_ada, ""},
        {"nothing to post", [&](KerangkaRun& k) { k.ada = [&](db::Connection&) { langkah << "ada"; ledger::tak_ada(tak_ada); }; },
         {"ada"}, tak_ada, ""},
        {"every account refused at once, roles and the run's own words among them",
         [&](KerangkaRun& k) {
             k.akun = [&](AkunRun& a) {
                 langkah << "akun";
                 a << "09.999" << "01.100";
                 EXPECT_TRUE(a.peran("zz").perkiraan.isEmpty());
                 a << QStringList{"01.000", "09.999 "};
                 a.tolak("Data tidak ditemukan : umj");
                 a.tolak("Data tidak ditemukan : umj");
             };
         },
         {"ada", "akun"},
         "Data tidak ditemukan : zz\nData tidak ditemukan : umj\nData tidak ditemukan : 09.999\n"
         "Perkiraan 01.000 bukan perkiraan detail, tidak dapat dijurnal !",
         ""},
    };
    for (const Kasus& c : kasus) {
        langkah.clear();
        KerangkaRun k = kerangka();
        c.ubah(k);
        try {
            ledger::jalankan_run(conn(), k, isi({100}));
            ADD_FAILURE() << c.nama << ": not refused";
        } catch (const core::UserError& e) {
            EXPECT_TRUE(e.text().startsWith(c.teks)) << c.nama << ": " << e.text().toStdString();
            EXPECT_EQ(e.kolom(), c.kolom) << c.nama;
        }
        EXPECT_EQ(langkah, c.langkah) << c.nama;
        tanpa_jejak(c.nama);
    }
    EXPECT_TRUE(prompter_.shown.empty()) << "the guard had nothing to ask";

    // The guard: a run this month asks before anything else; No ends the run
    // with nothing written.
    conn().execute("UPDATE posting SET tanggal = '2024-04-01' WHERE kode = 'pt'");
    langkah.clear();
    prompter_.answer(false);
    EXPECT_FALSE(ledger::jalankan_run(conn(), kerangka(), isi({100})));
    EXPECT_EQ(prompter_.last().title, "KONFIRMASI");
    EXPECT_TRUE(langkah.isEmpty());
    EXPECT_EQ(hitung(), "7/41");
    EXPECT_EQ(jumlah("hjurnal"), 0);

    prompter_.answer(true);
    EXPECT_TRUE(ledger::jalankan_run(conn(), kerangka(), isi({100})));
    EXPECT_EQ(langkah, QStringList({"ada", "akun", "isi"}));
}

// Under the lock: nothing left, an account, an amount or the total beyond the
// ceiling, and a refusal after numbers were drawn all give the lock back with
// nothing written and the counters as they were.
TEST_F(JalanRunTest, RefusalsUnderTheLockWriteNothingAndDrawNoNumber) {
    const QString batas = QStringLiteral(" terlalu besar, paling banyak 90.071.992.547.409,92 !");
    const struct {
        const char* nama;
        std::function<void(ledger::Run&)> isi;
        QString teks;
    } kasus[] = {
        {"nothing left", [](ledger::Run& run) { run.tak_ada(" Belum ada data !"); }, " Belum ada data !"},
        {"an account", isi({100}, {"01.100", "01.000", "09.999"}),
         "Perkiraan 01.000 bukan perkiraan detail, tidak dapat dijurnal !\nData tidak ditemukan : 09.999"},
        {"an amount", isi({100, 1e14}), "Jumlah uji" + batas},
        {"a negative amount counts by its size", isi({-5e13, 5e13}), "Total posting" + batas},
        {"after the block was drawn",
         [](ledger::Run& run) {
             PlugUji plug(run, 2);
             run.tolak("Tidak jadi");
         },
         "Tidak jadi"},
    };
    for (const auto& k : kasus) {
        try {
            ledger::jalankan_run(conn(), kerangka(), k.isi);
            ADD_FAILURE() << k.nama << ": not refused";
        } catch (const core::DitolakSebelumTulis& e) {
            EXPECT_EQ(e.text(), k.teks) << k.nama;
        }
        tanpa_jejak(k.nama);
    }
}

TEST_F(JalanRunTest, ARunDrawsItsGlNumberThenItsBlockAndWritesOneJournal) {
    std::vector<std::pair<int, int>> maju;
    EXPECT_TRUE(ledger::jalankan_run(conn(), kerangka(), isi({100, 250.5, 0.25}),
                                     [&](int selesai, int n) { maju.emplace_back(selesai, n); }));
    QStringList nomor;
    db::Query q = conn().query("SELECT T1 FROM temp_report ORDER BY T1");
    while (q.next()) nomor << q.value(0).toString();
    EXPECT_EQ(nomor, QStringList({"PN04240100042", "PN04240100043", "PN04240100044"}));
    EXPECT_EQ(jumlah("hjurnal"), 1);
    EXPECT_EQ(conn().scalar("SELECT nomor FROM hjurnal").toString(), "GL04240100008");
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM hjurnal").toString().left(10), "2024-04-01");
    EXPECT_DOUBLE_EQ(conn().scalar("SELECT jumlah FROM hjurnal").toDouble(), 350.75);
    EXPECT_EQ(hitung(), "8/44");
    EXPECT_EQ(conn().scalar("SELECT tanggal FROM posting WHERE kode = 'pt'").toString(), "2024-04-01");
    EXPECT_EQ(maju, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));
}

// A failure after the first write: everything rolled back, the run's failure
// text without a title, the lock kept for someone to look.
TEST_F(JalanRunTest, AFailureAfterTheFirstWriteRollsBackAndKeepsTheLock) {
    try {
        ledger::jalankan_run(conn(), kerangka(), [](ledger::Run& run) {
            PlugUji plug(run, 1);
            plug.tulis(100);
            throw std::runtime_error("disk full");
        });
        ADD_FAILURE() << "not refused";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), kGagal);
        EXPECT_TRUE(e.title().isEmpty());
    }
    EXPECT_EQ(jumlah("temp_report"), 0);
    EXPECT_EQ(hitung(), "7/41");
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
}

}  // namespace
}  // namespace jalan_run_test
