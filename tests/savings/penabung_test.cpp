// The savings accounts of the saver entry form: a new account of each kind,
// the refusals before anything is written, a failure after the row, the
// update (inactive threshold, product question, a balance moved meanwhile),
// and the prints (card offsets, certificate words).
#include "core/error.h"
#include "core/setelan.h"
#include "savings/cetak_penabung.h"
#include "savings/daftar_penabung.h"
#include "savings/penabung.h"
#include "support/fixture.h"
#include "support/rekening.h"

#include <QSet>
#include <thread>

namespace penabung_test {
namespace {

using savings::IsianPenabung;
using savings::JenisPenabung;

IsianPenabung baru(const QString& kode, JenisPenabung jenis = JenisPenabung::Sukarela) {
    IsianPenabung p;
    p.kode = kode;
    p.nama = QStringLiteral("Siti Aminah");
    p.tgl_registrasi = p.payroll = QStringLiteral("2024-01-31");
    p.fax = QStringLiteral("A-0001");
    p.jenis = jenis;
    p.produk = jenis == JenisPenabung::Berjangka ? QStringLiteral("Deposito 12 Bulan")
               : jenis == JenisPenabung::Wajib   ? QStringLiteral("Simpanan Wajib")
                                                 : QStringLiteral("Tabungan Sukarela");
    if (jenis == JenisPenabung::Berjangka) {
        p.email = QStringLiteral("T-01");
        p.waktu = QStringLiteral("1");
    }
    return p;
}

class PenabungTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('bkb', '02.1101', 'Sukarela')");
        conn().execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('umb', '02.1102', 'Berjangka')");
    }
    QVariant kolom(const QString& kode, const QString& k) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM pemasok WHERE kode = ?").arg(k), {kode});
    }
    int jumlah() { return conn().scalar("SELECT COUNT(*) FROM pemasok").toInt(); }
    QString langkah() { return conn().scalar("SELECT Status FROM ceksetup WHERE nama = 'pemasok'").toString(); }
    template <class F>
    static core::UserError tolak(F f) {
        try {
            f();
        } catch (const core::UserError& e) {
            return e;
        }
        return core::UserError({}, {});
    }
    void tahan(const char* tabel, const char* kejadian) { test::tahan(conn(), tabel, kejadian); }
};

TEST_F(PenabungTest, ANewAccountOfEachKind) {
    const struct {
        JenisPenabung jenis;
        bool otomatis;
        const char *huruf, *status2, *perkiraan, *perpanjangan;
        QVariant waktu;
    } cases[] = {
        {JenisPenabung::Sukarela, true, "t", "a", "02.1101", nullptr, {}},
        {JenisPenabung::Berjangka, true, "d", "a", "02.1102", "Otomatis", 1},
        {JenisPenabung::Berjangka, false, "d", "a", "02.1102", "Manual", 1},
        {JenisPenabung::Wajib, true, "w", "a", "02.1102", nullptr, {}},
        {JenisPenabung::Pasif, true, "t", "pa", "02.1102", nullptr, {}},
    };
    int i = 0;
    for (const auto& c : cases) {
        const QString kode = QStringLiteral("S-%1").arg(++i);
        IsianPenabung p = baru(QStringLiteral("  ") + kode + QStringLiteral(" "), c.jenis);
        p.otomatis = c.otomatis;
        p.kodepos = "guru";
        savings::tambah_penabung(conn(), p);
        SCOPED_TRACE(kode.toStdString());
        EXPECT_EQ(kolom(kode, "jenis").toString(), c.huruf);
        EXPECT_EQ(kolom(kode, "status2").toString(), c.status2);
        EXPECT_EQ(kolom(kode, "perkiraan").toString(), c.perkiraan);
        EXPECT_EQ(kolom(kode, "perpanjangan"), c.perpanjangan ? QVariant(c.perpanjangan) : QVariant());
        EXPECT_EQ(kolom(kode, "waktu").isNull(), c.waktu.isNull());
        if (!c.waktu.isNull()) {
            EXPECT_EQ(kolom(kode, "waktu").toInt(), c.waktu.toInt());
        }
        EXPECT_EQ(kolom(kode, "Status").toString(), "b");
        EXPECT_EQ(kolom(kode, "status5").toString(), "n");
        EXPECT_EQ(kolom(kode, "tabungan").toDouble(), 0.0);
        EXPECT_TRUE(kolom(kode, "batas_kredit").isNull());
        EXPECT_TRUE(kolom(kode, "tanggal").isNull());
        EXPECT_EQ(kolom(kode, "kodepos").toString(), "GURU");
        EXPECT_EQ(kolom(kode, "jatuh_tempo").toString(), "2024-02-29") << "31 January + 1 month, leap year";
        EXPECT_EQ(core::nilai2(conn(), "kdSim"), QStringLiteral("  ") + kode + QStringLiteral(" ")) << "as typed";
    }
    EXPECT_EQ(langkah(), "s");

    IsianPenabung k = baru("K-1");
    k.kolektif = true;
    k.nilaiproduk = "1.500,00";
    k.potongan = k.payroll_ikut = true;
    savings::tambah_penabung(conn(), k);
    EXPECT_EQ(kolom("K-1", "nilaiproduk").toDouble(), 1500.0);
    for (const char* c : {"status3", "status_pot", "status6"}) EXPECT_EQ(kolom("K-1", c).toString(), "y") << c;
}

TEST_F(PenabungTest, RefusalsComeInOrderAndWriteNothing) {
    savings::tambah_penabung(conn(), baru("T-01"));
    conn().execute("UPDATE ceksetup SET Status = 'b' WHERE nama = 'pemasok'");
    core::simpan_setelan(conn(), "kdSim", 0, "lama");

    using F = QString IsianPenabung::*;
    for (F f : {&IsianPenabung::kode, &IsianPenabung::nama, &IsianPenabung::alamat, &IsianPenabung::tgl_registrasi,
                &IsianPenabung::keterangan, &IsianPenabung::kota, &IsianPenabung::produk, &IsianPenabung::propinsi,
                &IsianPenabung::kodepos, &IsianPenabung::kontak, &IsianPenabung::deskripsi, &IsianPenabung::telepon,
                &IsianPenabung::fax, &IsianPenabung::email}) {
        IsianPenabung p = baru("T-01", JenisPenabung::Berjangka);  // also a used number: the empty field comes first
        p.*f = "  ";
        const auto e = tolak([&] { savings::tambah_penabung(conn(), p); });
        EXPECT_EQ(e.text(), "Data harus dilengkapi ! ");
        EXPECT_EQ(e.title(), "Pesan");
    }
    for (const char* kode : {"T-01", " t-01 ", "T-01  "}) {
        const auto e = tolak([&] { savings::tambah_penabung(conn(), baru(kode, JenisPenabung::Berjangka)); });
        EXPECT_EQ(e.text(), "Kode tersebut sudah dipakai,\n     Cari kode yang lain! ") << kode;
        EXPECT_EQ(e.title(), "PESAN");
        EXPECT_EQ(e.kolom(), "txtkode");
    }
    const struct {
        const char *waktu, *email, *nilai, *pesan;
    } cases[] = {
        {"", "T-01", "0.00", "Data harus dilengkapi ! "},
        {"0", "T-01", "0.00", "Data harus dilengkapi ! "},
        {"-", "T-01", "0.00", "Data harus dilengkapi ! "},
        {"12", "-", "0.00", "Nomor rekening tujuan harus diisi ! "},
        {"12", " - ", "0.00", "Nomor rekening tujuan harus diisi ! "},
        {"12", "T-01", "-", "Proses penyimpanan tidak berhasil!"},
        {"12", "T-01", "", "Proses penyimpanan tidak berhasil!"},
    };
    for (const auto& c : cases) {
        IsianPenabung p = baru("D-01", JenisPenabung::Berjangka);
        p.waktu = c.waktu;
        p.email = c.email;
        p.nilaiproduk = c.nilai;
        EXPECT_EQ(tolak([&] { savings::tambah_penabung(conn(), p); }).text(), c.pesan) << c.waktu << c.email << c.nilai;
    }
    EXPECT_EQ(jumlah(), 1);
    EXPECT_EQ(langkah(), "b");
    EXPECT_EQ(core::nilai2(conn(), "kdSim"), "lama");

    // An empty term of any other kind is no refusal: the box is not shown.
    IsianPenabung t = baru("T-02");
    t.waktu = "";
    savings::tambah_penabung(conn(), t);
    EXPECT_TRUE(kolom("T-02", "waktu").isNull());
    EXPECT_EQ(kolom("T-02", "jatuh_tempo").toString(), "2024-01-31");
}

TEST_F(PenabungTest, TwoWorkstationsSavingTheSameNumberStoreItOnce) {
    constexpr int kKode = 30;
    auto lain = test::buka_lagi(conn());
    struct Sisi {
        QStringList disimpan;
        int dipakai = 0, gagal = 0;
        QString salah;
    } a, b;
    const auto simpan = [](db::Connection& c, Sisi& sisi, bool kecil) {
        for (int i = 0; i < kKode; ++i) {
            const QString kode = QStringLiteral("%1-%2").arg(kecil ? "r" : "R").arg(i);
            try {
                savings::tambah_penabung(c, baru(kode));
                sisi.disimpan << kode.toUpper();
            } catch (const core::UserError& e) {
                // A wait past the engine's limit refuses the save whole.
                if (e.text() == savings::pesan_kode_penabung_terpakai())
                    ++sisi.dipakai;
                else if (e.text() == savings::kSimpanGagal)
                    ++sisi.gagal;
                else
                    sisi.salah = e.text();
            }
        }
    };
    std::thread ta([&] { simpan(conn(), a, false); });
    std::thread tb([&] { simpan(*lain, b, true); });
    ta.join();
    tb.join();
    EXPECT_EQ(a.salah, "");
    EXPECT_EQ(b.salah, "");
    const QStringList semua = a.disimpan + b.disimpan;
    EXPECT_EQ(QSet<QString>(semua.begin(), semua.end()).size(), semua.size()) << "a number stored twice";
    EXPECT_EQ(jumlah(), semua.size());
    EXPECT_EQ(semua.size() + a.dipakai + b.dipakai + a.gagal + b.gagal, 2 * kKode);
    EXPECT_GE(a.dipakai + b.dipakai, kKode - a.gagal - b.gagal);
}

TEST_F(PenabungTest, AFailureAfterTheRowLeavesNoRowNoStepNoLastNumber) {
    tahan("ceksetup", "UPDATE");
    const auto e = tolak([&] { savings::tambah_penabung(conn(), baru("T-01")); });
    EXPECT_EQ(e.text(), "Proses penyimpanan tidak berhasil!");
    EXPECT_EQ(jumlah(), 0);
    EXPECT_EQ(langkah(), "b");
    EXPECT_FALSE(core::setelan(conn(), "kdSim"));
}

TEST_F(PenabungTest, TheLastNumberRowIsAddedWhenMissing) {
    EXPECT_EQ(savings::nomor_terakhir_simpanan(conn()), "-");
    EXPECT_EQ(core::nilai2(conn(), "kdSim"), "-");
    savings::tambah_penabung(conn(), baru("T-9"));
    EXPECT_EQ(savings::nomor_terakhir_simpanan(conn()), "T-9");
}

class UbahPenabung : public PenabungTest {
protected:
    void SetUp() override {
        PenabungTest::SetUp();
        savings::tambah_penabung(conn(), baru("T-01"));
    }
    IsianPenabung muat(const char* kode = "T-01") { return savings::baca_penabung(conn(), kode)->isian; }
    int ditanya = 0;
    QString ubah(const IsianPenabung& p, bool jawab = true) {
        return savings::ubah_penabung(conn(), p, [&] {
            ++ditanya;
            return jawab;
        });
    }
};

// An emptied account that an active loan (its interest share) or an open
// time deposit (its interest) still pays into stays active, naming them; the
// loan named in other letter case and a closed loan or an emptied deposit
// keep nothing open.
TEST_F(UbahPenabung, InactiveRefusedWhileALoanOrADepositStillPaysIn) {
    conn().execute("UPDATE pemasok SET tabungan = 0, status2 = 'a'");
    test::Pinjaman(conn(), "P-7").status2("a").set("kodes", "t-01").simpan();
    test::Pinjaman(conn(), "P-8").status2("ta").set("kodes", "T-01").simpan();
    test::Penabung(conn(), "D-1").jenis("d").status2("a").tabungan(5000000).set("email", " T-01 ").simpan();
    test::Penabung(conn(), "D-2").jenis("d").status2("a").tabungan(0).set("email", "T-01").simpan();
    IsianPenabung p = muat();
    p.aktif = false;
    EXPECT_EQ(tolak([&] { ubah(p); }).text(),
              "Rekening masih menjadi tujuan pinjaman P-7, deposito D-1. Tidak bisa dinon-aktifkan !");
    EXPECT_EQ(kolom("T-01", "status2").toString(), "a");
    conn().execute("UPDATE pelanggan SET status2 = 'ta' WHERE kode = 'P-7'");
    EXPECT_EQ(tolak([&] { ubah(p); }).text(), "Rekening masih menjadi tujuan deposito D-1. Tidak bisa dinon-aktifkan !");
    conn().execute("UPDATE pemasok SET tabungan = 0 WHERE kode = 'D-1'");
    EXPECT_EQ(tolak([&] { ubah(p); }).text(), "");
    EXPECT_EQ(kolom("T-01", "status2").toString(), "ta");
}

// A loan whose savings code was stored with a blank after it ("T-01 ", as an
// old import or a hand edit leaves it) pays its share into T-01, since the
// runs read the code without its blanks: T-01 stays open at its form and at
// the collective close, which names it as held.
TEST_F(UbahPenabung, ALoanNamingTheAccountWithATrailingBlankKeepsItOpen) {
    conn().execute("UPDATE pemasok SET tabungan = 0, status2 = 'a', Status = 'p', tanggal = '2024-03-01'");
    test::Pinjaman(conn(), "P-7").status2("a").set("kodes", "T-01 ").simpan();
    IsianPenabung p = muat();
    p.aktif = false;
    EXPECT_EQ(tolak([&] { ubah(p); }).text(), "Rekening masih menjadi tujuan pinjaman P-7. Tidak bisa dinon-aktifkan !");
    const savings::HasilNonaktif h = savings::nonaktif_kolektif(conn());
    EXPECT_EQ(h.ditutup, 0);
    EXPECT_EQ(h.ditahan, 1);
    EXPECT_EQ(kolom("T-01", "status2").toString(), "a");
}

// Closed only at nothing on both sides: S-09 at -30,000 owes the
// cooperative, and closed it would leave the savers' list short of the ledger.
TEST_F(UbahPenabung, InactiveOnlyAtNothingOnBothSides) {
    const struct {
        double saldo;
        bool boleh;
    } cases[] = {{0, true},          {0.004, true},   {-0.004, true}, {0.01, false},
                 {250000, false},    {-0.01, false},  {-5, false},    {-30000, false}};
    for (const auto& c : cases) {
        conn().execute("UPDATE pemasok SET tabungan = ?, status2 = 'a'", {c.saldo});
        IsianPenabung p = muat();
        p.aktif = false;
        p.alamat = "Jl. Baru";
        const auto e = tolak([&] { ubah(p); });
        EXPECT_EQ(e.text(), c.boleh ? "" : "Penabung masih memiliki saldo tabungan. Tidak bisa dinon-aktifkan !")
            << c.saldo;
        EXPECT_EQ(kolom("T-01", "status2").toString(), c.boleh ? "ta" : "a") << c.saldo;
        EXPECT_EQ(kolom("T-01", "alamat").toString(), c.boleh ? "Jl. Baru" : "-") << c.saldo;
        conn().execute("UPDATE pemasok SET alamat = '-'");
    }
    // Back to active; as passive; neither: status2 stays.
    IsianPenabung p = muat();
    p.aktif = true;
    ubah(p);
    EXPECT_EQ(kolom("T-01", "status2").toString(), "a");
    p.jenis = JenisPenabung::Pasif;
    ubah(p);
    EXPECT_EQ(kolom("T-01", "status2").toString(), "pa");
    EXPECT_EQ(muat().jenis, JenisPenabung::Pasif);
    p.aktif.reset();
    p.jenis = JenisPenabung::Wajib;
    ubah(p);
    EXPECT_EQ(kolom("T-01", "status2").toString(), "pa");
    EXPECT_EQ(kolom("T-01", "jenis").toString(), "w");
}

TEST_F(UbahPenabung, AProductChangeIsAskedAndNoKeepsTheStoredProductOnly) {
    IsianPenabung p = muat();
    p.produk = "Tabungan Pelajar";
    p.nama = " Siti A. ";
    p.blokir = true;
    EXPECT_EQ(ubah(p, false), "Tabungan Sukarela");
    EXPECT_EQ(ditanya, 1);
    EXPECT_EQ(kolom("T-01", "produk").toString(), "Tabungan Sukarela");
    EXPECT_EQ(kolom("T-01", "nama").toString(), "Siti A.") << "every other change is stored";
    EXPECT_EQ(kolom("T-01", "status5").toString(), "y");

    EXPECT_EQ(ubah(p, true), "Tabungan Pelajar");
    EXPECT_EQ(kolom("T-01", "produk").toString(), "Tabungan Pelajar");
    ubah(p);  // the same product again: no question
    EXPECT_EQ(ditanya, 2);

    // A refused status is told before the question is asked.
    conn().execute("UPDATE pemasok SET tabungan = 5000");
    p.produk = "Tabungan Sukarela";
    p.aktif = false;
    EXPECT_EQ(tolak([&] { ubah(p); }).text(), savings::kMasihBersaldo);
    EXPECT_EQ(ditanya, 2);
}

// A routine deposit of -50,000 would take 50,000 out of the account at every
// collective deposit: refused on a new account and on an update, naming the
// account, the amount's box given the focus; nothing stored.
TEST_F(UbahPenabung, ARoutineDepositBelowZeroIsRefused) {
    IsianPenabung p = muat();
    p.kolektif = true;
    p.nilaiproduk = "-50000";
    const auto e = tolak([&] { ubah(p); });
    EXPECT_EQ(e.text(), "Rekening : T-01, setoran sukarela tidak boleh minus !");
    EXPECT_EQ(e.kolom(), "Text5");
    EXPECT_EQ(kolom("T-01", "nilaiproduk").toDouble(), 0);
    EXPECT_EQ(kolom("T-01", "status3").toString(), "n");

    IsianPenabung b = baru("T-02");
    b.kolektif = true;
    b.nilaiproduk = "-50000";
    EXPECT_EQ(tolak([&] { savings::tambah_penabung(conn(), b); }).text(),
              "Rekening : T-02, setoran sukarela tidak boleh minus !");
    EXPECT_EQ(jumlah(), 1);

    p.nilaiproduk = "50000";
    ubah(p);
    EXPECT_EQ(kolom("T-01", "nilaiproduk").toDouble(), 50000);
}

TEST_F(UbahPenabung, TheBalanceIsNeverWrittenBack) {
    IsianPenabung p = muat();  // the form shows balance 0
    auto lain = test::buka_lagi(conn());
    lain->execute("UPDATE pemasok SET tabungan = 750000 WHERE kode = 'T-01'");  // a deposit at another desk
    p.telepon = "0271-1";
    ubah(p);
    EXPECT_EQ(kolom("T-01", "tabungan").toDouble(), 750000.0);
    EXPECT_EQ(kolom("T-01", "telepon").toString(), "0271-1");
    EXPECT_EQ(savings::baca_penabung(conn(), " t-01 ")->tabungan, 750000.0);
}

TEST_F(UbahPenabung, TimeDepositChecksAndAnAccountNotStored) {
    IsianPenabung p = muat();
    p.jenis = JenisPenabung::Berjangka;
    p.waktu = "";
    p.email = "T-02";
    const auto e = tolak([&] { ubah(p); });
    EXPECT_EQ(e.text(), "Jangka waktu harus diisi !");
    EXPECT_EQ(e.kolom(), "Text2");
    p.waktu = "6";
    p.email = "-";
    EXPECT_EQ(tolak([&] { ubah(p); }).text(), "Nomor rekening tujuan harus diisi ! ");
    EXPECT_EQ(kolom("T-01", "jenis").toString(), "t");

    p.email = "T-02";
    p.otomatis = false;
    p.tgl_registrasi = "2023-08-31";
    ubah(p);
    EXPECT_EQ(kolom("T-01", "jenis").toString(), "d");
    EXPECT_EQ(kolom("T-01", "waktu").toInt(), 6);
    EXPECT_EQ(kolom("T-01", "perpanjangan").toString(), "Manual");
    EXPECT_EQ(kolom("T-01", "jatuh_tempo").toString(), "2024-02-29");
    const auto d = savings::baca_penabung(conn(), "T-01");
    EXPECT_EQ(d->isian.jenis, JenisPenabung::Berjangka);
    EXPECT_FALSE(d->isian.otomatis);

    p.kode = "X-9";
    EXPECT_EQ(tolak([&] { ubah(p); }).text(), "Proses update data tidak berhasil!");
    tahan("pemasok", "UPDATE");
    p.kode = "T-01";
    EXPECT_EQ(tolak([&] { ubah(p); }).text(), "Proses update data tidak berhasil!");
}

TEST_F(PenabungTest, CardOffsetsAndCertificateWords) {
    savings::tambah_penabung(conn(), baru("T-01"));
    auto kartu = savings::laporan_cetak_penabung(conn(), " t-01", 0);
    ASSERT_TRUE(kartu);
    EXPECT_EQ(kartu->layout().caption, "Kartu Simpanan");
    EXPECT_EQ(kartu->layout().margin_atas, 800) << "no 'topdt' row";
    EXPECT_EQ(kartu->layout().margin_kiri, 600);
    core::simpan_setelan(conn(), "topdt", 1440, "");
    core::simpan_setelan(conn(), "lefdt", 300, "");
    kartu = savings::laporan_cetak_penabung(conn(), "T-01", 0);
    EXPECT_EQ(kartu->layout().margin_atas, 1440);
    EXPECT_EQ(kartu->layout().margin_kiri, 300);
    EXPECT_EQ(kartu->rekam().teks(0, "Label5"), "T-01");

    savings::tambah_penabung(conn(), baru("D-01", JenisPenabung::Berjangka));
    EXPECT_FALSE(savings::laporan_cetak_penabung(conn(), "D-01", 0)) << "a time deposit without money prints nothing";
    const struct {
        double pokok;
        const char* kata;
    } cases[] = {
        {2500, "# DUA RIBU LIMA RATUS RUPIAH #"},
        {1000, "# SERIBU RUPIAH #"},
        {11, "# SEBELAS RUPIAH #"},
        {1250000, "# SATU JUTA DUA RATUS LIMA PULUH RIBU RUPIAH #"},
        {101011000, "# SERATUS SATU JUTA SEBELAS RIBU RUPIAH #"},
        {2000000000, "# DUA MILYAR RUPIAH #"},
    };
    for (const auto& c : cases) {
        conn().execute("UPDATE pemasok SET batas_kredit = ?, tabungan = ? WHERE kode = 'D-01'", {c.pokok, c.pokok});
        auto s = savings::laporan_cetak_penabung(conn(), "D-01", c.pokok);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->layout().caption, "Sertifikat Simpanan Berjangka");
        const auto r = s->rekam();
        EXPECT_EQ(r.teks(0, "Label53"), c.kata);
        EXPECT_EQ(r.teks(0, "Label29"), "31/01/2024");
        EXPECT_EQ(r.teks(0, "Label30"), "29/02/2024");
    }
    const auto e = tolak([&] { savings::laporan_cetak_penabung(conn(), "X-1", 100); });
    EXPECT_EQ(e.text(), " Penabung dengan kode tersebut belum ada !");
    EXPECT_FALSE(savings::cetak_penabung("X-1", 100));
    EXPECT_EQ(prompter_.lastText(), " Penabung dengan kode tersebut belum ada !");
}

TEST(BulanWaktu, TakesTheLeadingWholeNumber) {
    const std::pair<const char*, int> cases[] = {{"12", 12}, {" 3 ", 3}, {"7x", 7}, {"-2", -2}, {"-", 0}, {"", 0}, {"1-2", 1}};
    for (const auto& [t, n] : cases) EXPECT_EQ(savings::bulan_waktu(t), n) << t;
}

}  // namespace
}  // namespace penabung_test
