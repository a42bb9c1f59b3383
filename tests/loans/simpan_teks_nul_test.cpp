// A NUL in a typed text, on every register that wraps its database failures
// in its own message: the form still names the NUL, as it does for the desks,
// and nothing is stored.
#include "cashbank/bank.h"
#include "ledger/coa.h"
#include "ledger/penghubung.h"
#include "loans/jaminan.h"
#include "loans/pinjaman.h"
#include "members/anggota.h"
#include "members/salesman.h"
#include "savings/penabung.h"
#include "support/fixture.h"
#include "ui/jalankan.h"

#include <functional>

namespace simpan_teks_nul_test {
namespace {

using SimpanTeksNul = test::SampleTest;

// A sample member as the entry form hands it over: what the sample leaves
// blank filled in, so that only the NUL stands in the way.
members::IsianAnggota isian_anggota(db::Connection& c, const QString& nomor) {
    // The result is dereferenced unchecked, so nomor must belong to a stored member.
    members::IsianAnggota a = *members::baca_anggota(c, nomor);
    // The pointers aim into the local copy, so the loop fills it in place. A field that already
    // has text keeps it; one that is empty or all spaces becomes "-".
    for (QString* t : {&a.NoID, &a.alamat, &a.kota, &a.propinsi, &a.kodepos, &a.tgl_registrasi, &a.sektor,
                       &a.tempatlahir, &a.tanggallahir, &a.jenis_kelamin, &a.link, &a.pekerjaan})
        if (t->trimmed().isEmpty()) *t = QStringLiteral("-");
    // Unlike the loop above, this overwrites the four amounts whatever the sample holds.
    for (QString* t : {&a.BatasKredit, &a.potlain, &a.potlain2, &a.potlain3}) *t = QStringLiteral("0");
    // Must follow the first loop: the date copied into the history rows is by then at least "-",
    // never blank.
    for (auto& r : a.riwayat) r = {a.tgl_registrasi, QStringLiteral("0"), QStringLiteral("-")};
    return a;
}

TEST_F(SimpanTeksNul, EveryRegisterNamesTheNulAndStoresNothing) {
    db::Connection& c = conn();
    // Eleven characters: four, the NUL, then six. The NUL sits in the middle, so a store that
    // stopped at it would still keep "Siti", which the last check of the test looks for.
    const QString nul = QStringLiteral("Siti") + QChar(u'\0') + QStringLiteral("Aminah");
    const auto pertama = [&](const char* sql) { return c.scalar(QString::fromLatin1(sql)).toString(); };
    const QString anggota = pertama("SELECT MIN(NoAng) FROM anggota");
    const QString penabung = pertama("SELECT MIN(kode) FROM pemasok");
    const QString pinjaman = pertama("SELECT MIN(kode) FROM pelanggan");
    const QString akun = pertama("SELECT MIN(perkiraan) FROM coa WHERE tingkat = 'D'");
    const QString bank = pertama("SELECT MIN(kode) FROM bank");
    // MIN over an empty table gives NULL, which arrives here as an empty string. Stopping now
    // matters because the cases below dereference the records read by these keys.
    ASSERT_FALSE(anggota.isEmpty() || penabung.isEmpty() || pinjaman.isEmpty() || akun.isEmpty() || bank.isEmpty());
    // Its collateral is taken back only once the loan is paid off.
    c.execute("INSERT INTO jaminan (kode_pinjaman, jenis, s_barang) VALUES (?, '01', 'BELUM DIAMBIL')", {pinjaman});
    c.execute("UPDATE pelanggan SET pinjaman = 0, status2 = 'a' WHERE kode = ?", {pinjaman});

    // The lambdas run later, inside ui::jalankan, and hold the connection, the keys and the text
    // by reference; all of these are locals declared before the array. The cases that add set a
    // key of their own, so that a duplicate key is not what refuses them; the cases that change
    // keep the stored key.
    const struct {
        const char* nama;
        std::function<void()> simpan;
    } kasus[] = {
        {"member added",
         [&] {
             members::IsianAnggota a = isian_anggota(c, anggota);
             a.NoAng = QStringLiteral("NUL-1");
             a.nama = nul;
             members::tambah_anggota(c, a);
         }},
        {"member changed",
         [&] {
             members::IsianAnggota a = isian_anggota(c, anggota);
             a.alamat = nul;
             members::ubah_anggota(c, a, true);
         }},
        {"savings account added",
         [&] {
             savings::IsianPenabung p = savings::baca_penabung(c, penabung)->isian;
             p.kode = QStringLiteral("NUL-1");
             p.nama = nul;
             savings::tambah_penabung(c, p);
         }},
        {"savings account changed",
         [&] {
             savings::IsianPenabung p = savings::baca_penabung(c, penabung)->isian;
             p.alamat = nul;
             savings::ubah_penabung(c, p, [] { return false; });
         }},
        {"loan added",
         [&] {
             loans::IsianPinjaman p = loans::baca_pinjaman(c, pinjaman)->isian;
             p.kode = QStringLiteral("NUL-1");
             p.nama = nul;
             loans::tambah_pinjaman(c, p);
         }},
        {"loan changed",
         [&] {
             loans::IsianPinjaman p = loans::baca_pinjaman(c, pinjaman)->isian;
             p.alamat = nul;
             loans::ubah_pinjaman(c, p, [](const QString&) { return false; });
         }},
        {"collateral taken back", [&] { loans::simpan_status_jaminan(c, pinjaman, true, nul); }},
        {"account added",
         [&] {
             ledger::IsiAkun a = *ledger::baca_perkiraan(c, akun);
             // The new code is an existing one with a 9 behind it, so 01.1101 would give 01.11019.
             a.perkiraan = akun + QStringLiteral("9");
             a.deskripsi = nul;
             ledger::simpan_perkiraan(c, a);
         }},
        {"account changed",
         [&] {
             ledger::IsiAkun a = *ledger::baca_perkiraan(c, akun);
             a.deskripsi = nul;
             ledger::update_perkiraan(c, a);
         }},
        {"linking account", [&] { ledger::simpan_tab_kas(c, {QStringLiteral("kas"), akun, nul}); }},
        {"bank added",
         [&] {
             cashbank::DataBank b = *cashbank::baca_bank(c, bank);
             b.kode = QStringLiteral("NUL-1");
             b.nama = nul;
             cashbank::tambah_bank(c, b);
         }},
        {"bank changed",
         [&] {
             cashbank::DataBank b = *cashbank::baca_bank(c, bank);
             b.alamat = nul;
             cashbank::ubah_bank(c, b);
         }},
        {"officer added", [&] { members::simpan_sales(c, {QStringLiteral("NUL"), nul, {}, {}, {}}); }},
    };
    // Row counts in a fixed order, as texts, so that two calls compare as whole lists. The table
    // name goes in through arg() because an SQL placeholder cannot stand for a table.
    const auto baris = [&] {
        QStringList n;
        for (const char* t : {"anggota", "pemasok", "pelanggan", "coa", "bank", "salesman"})
            n << c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toString();
        return n;
    };
    // Taken after the setup writes above, so the difference at the end comes from the cases alone.
    const QStringList sebelum = baris();
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        // The cases all expect the same text, so without this a case that showed no message would
        // pass on the one left by the case before it.
        prompter_.clear();
        // The second argument is the text a register shows for its own failures. The next check
        // wants the NUL's text in its place, even where the register has wrapped the database
        // error.
        EXPECT_FALSE(ui::jalankan(nullptr, QStringLiteral("(the register's own failure)"), k.simpan));
        EXPECT_EQ(prompter_.lastText(), ui::kTeksNul);
    }
    EXPECT_EQ(baris(), sebelum);
    // Collateral is updated in an existing row, which a row count would not show. The pattern
    // finds the remark whether it was stored whole or cut at the NUL.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM jaminan WHERE s_keterangan LIKE 'Siti%'").toInt(), 0);
}

}  // namespace
}  // namespace simpan_teks_nul_test
