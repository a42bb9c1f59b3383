// The batch-run guard and the recording of run dates; "Edit Tanggal Terakhir
// Posting".
#include "core/setup/editposting_form.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "core/tanggal_posting.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace tanggal_posting_test {
namespace {

const QString kBulan = "Posting untuk bulan ini sudah dilakukan. Ingin mengulangi proses ?";
const QString kHari = "Posting untuk hari ini sudah dilakukan. Ingin mengulangi proses ?";

class PostingTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        masuk();
    }
    void set_tanggal(const char* kode, const QDate& d) {
        conn().execute("UPDATE posting SET tanggal = ? WHERE kode = ?", {d.toString(Qt::ISODate), kode});
    }
    std::optional<QDate> tanggal(const char* kode) { return core::tanggal_posting(conn(), kode); }
};

TEST_F(PostingTest, GuardAsksOnlyWithinTheKindsPeriod) {
    core::set_jam(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    const struct {
        const char* kode;
        std::optional<QDate> tersimpan;
        QString tanya;  // empty: no question
    } cases[] = {
        {"pf", QDate(2024, 2, 29), ""},           // last day of last month
        {"pf", QDate(2024, 3, 31), kBulan},
        {"pt", QDate(2024, 3, 1), kBulan},
        {"pf", QDate(2023, 3, 1), ""},            // same month, last year
        {"pw", QDate(1924, 3, 10), kBulan},       // a hundred years apart: two-digit years agree
        {"skr", QDate(2024, 3, 20), kBulan},
        {"pf", std::nullopt, ""},                 // never run
        {"pd", QDate(2024, 3, 1), kHari},
        {"pd", QDate(2024, 2, 29), ""},           // yesterday
        {"pd", QDate(2024, 3, 2), ""},
        {"pd", QDate(2023, 3, 1), ""},
        {"npl", QDate(2024, 3, 1), ""},           // no guard
    };
    for (const auto& c : cases) {
        for (const bool ya : {true, false}) {
            conn().execute("UPDATE posting SET tanggal = ? WHERE kode = ?",
                           {c.tersimpan ? QVariant(c.tersimpan->toString(Qt::ISODate)) : QVariant(QMetaType::fromType<QString>()),
                            QString(c.kode)});
            prompter_.clear();
            prompter_.answer(ya);
            const auto izin = core::cek_tanggal_posting(conn(), c.kode);
            const std::string label = std::string(c.kode) + " " +
                                      (c.tersimpan ? c.tersimpan->toString(Qt::ISODate).toStdString() : "-") +
                                      (ya ? " Yes" : " No");
            if (c.tanya.isEmpty()) {
                EXPECT_TRUE(prompter_.shown.empty()) << label;
                EXPECT_TRUE(izin) << label;
            } else {
                ASSERT_EQ(prompter_.shown.size(), 1u) << label;
                EXPECT_EQ(prompter_.last().text, c.tanya) << label;
                EXPECT_EQ(prompter_.last().title, "KONFIRMASI") << label;
                EXPECT_TRUE(prompter_.last().question) << label;
                EXPECT_EQ(bool(izin), ya) << label;
            }
            EXPECT_EQ(tanggal(c.kode), c.tersimpan) << label << ": the guard writes nothing";
            prompter_.answers.clear();
        }
    }
}

TEST_F(PostingTest, ARunRecordsItsDateInsideItsOwnTransaction) {
    set_tanggal("pf", QDate(2024, 2, 29));
    auto izin = core::cek_tanggal_posting(conn(), "pf");
    ASSERT_TRUE(izin);

    // A run that fails keeps the old date and, as batch postings do, the lock.
    EXPECT_THROW(core::simpan_posting(
                     conn(), *izin, QDate(2024, 3, 10),
                     [&](core::Penomoran&) {
                         EXPECT_EQ(tanggal("pf"), QDate(2024, 3, 10)) << "recorded before the run writes";
                         throw db::Error("disk full");
                     },
                     core::opsi_posting(" Ada kesalahan Proses ...")),
                 core::UserError);
    EXPECT_EQ(tanggal("pf"), QDate(2024, 2, 29));
    EXPECT_TRUE(core::kunci_simpan_terpakai(conn()));
    core::reset_kunci_simpan(conn());

    // Run again with the same permission: it goes through and records the posting date.
    core::simpan_posting(conn(), *izin, QDate(2024, 3, 10), [](core::Penomoran&) {}, core::opsi_posting("gagal"));
    EXPECT_EQ(tanggal("pf"), QDate(2024, 3, 10));
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn()));

    // The collective deposits record today whatever the posting date.
    izin = core::cek_tanggal_posting(conn(), "skr");
    core::simpan_posting(conn(), *izin, QDate(2024, 1, 5), [](core::Penomoran&) {}, core::opsi_posting("gagal"));
    EXPECT_EQ(tanggal("skr"), QDate(2024, 3, 15));
    // A posting date in an earlier month leaves the guard silent this month.
    izin = core::cek_tanggal_posting(conn(), "pr");
    core::simpan_posting(conn(), *izin, QDate(2024, 2, 28), [](core::Penomoran&) {}, core::opsi_posting("gagal"));
    EXPECT_TRUE(core::cek_tanggal_posting(conn(), "pr"));
    EXPECT_TRUE(prompter_.shown.empty());

    // Recording outside a transaction is a programming error.
    EXPECT_THROW(core::catat_tanggal_posting(conn(), *izin, QDate(2024, 3, 1)), std::logic_error);
}

TEST_F(PostingTest, TheRecheckUnderTheLockStopsASecondRunOfTheMonth) {
    auto lain = test::buka_lagi(conn());
    set_tanggal("pa", QDate(2024, 2, 10));
    // Both workstations pass the guard before either has posted.
    const auto izin_kita = core::cek_tanggal_posting(conn(), "pa");
    const auto izin_lain = core::cek_tanggal_posting(*lain, "pa");
    ASSERT_TRUE(izin_kita && izin_lain);

    core::simpan_posting(*lain, *izin_lain, QDate(2024, 3, 15), [](core::Penomoran&) {}, core::opsi_posting("gagal"));
    bool ditulis = false;
    try {
        core::simpan_posting(conn(), *izin_kita, QDate(2024, 3, 15), [&](core::Penomoran&) { ditulis = true; },
                             core::opsi_posting(" Ada kesalahan Proses ..."));
        ADD_FAILURE() << "the month was posted twice";
    } catch (const core::UserError& e) {
        EXPECT_EQ(e.text(), "Posting untuk bulan ini sudah dilakukan.");
    }
    EXPECT_FALSE(ditulis);
    EXPECT_FALSE(core::kunci_simpan_terpakai(conn())) << "a refusal leaves nothing to reset";
    EXPECT_EQ(tanggal("pa"), QDate(2024, 3, 15));

    // Asked again, the user may choose to repeat: then the run goes.
    prompter_.answer(true);
    const auto ulang = core::cek_tanggal_posting(conn(), "pa");
    ASSERT_TRUE(ulang);
    EXPECT_EQ(prompter_.lastText(), kBulan);
    core::simpan_posting(conn(), *ulang, QDate(2024, 3, 16), [](core::Penomoran&) {}, core::opsi_posting("gagal"));
    EXPECT_EQ(tanggal("pa"), QDate(2024, 3, 16));
}

TEST_F(PostingTest, ARefusalBeforeTheFirstWriteNeverWritesTheLock) {
    // Another workstation posts this month first, while the lock can still be freed.
    set_tanggal("pa", QDate(2024, 2, 10));
    const auto izin_kita = core::cek_tanggal_posting(conn(), "pa");
    {
        auto lain = test::buka_lagi(conn());
        const auto izin_lain = core::cek_tanggal_posting(*lain, "pa");
        core::simpan_posting(*lain, *izin_lain, QDate(2024, 3, 15), [](core::Penomoran&) {}, core::opsi_posting("gagal"));
    }
    // From here on, freeing the lock fails as a lost connection would: a
    // refusal that committed the lock as taken and freed it in a second
    // statement would leave it taken for everybody.
    if (test::server_engine()) {
        conn().exec("CREATE FUNCTION tahan_lepas() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'putus'; END $$ "
                    "LANGUAGE plpgsql");
        conn().exec("CREATE TRIGGER tahan_lepas BEFORE UPDATE ON status FOR EACH ROW WHEN (NEW.status = 'y') "
                    "EXECUTE FUNCTION tahan_lepas()");
    } else {
        conn().exec("CREATE TRIGGER tahan_lepas BEFORE UPDATE ON status WHEN NEW.Status = 'y' "
                    "BEGIN SELECT RAISE(ABORT, 'putus'); END");
    }
    const auto izin = core::cek_tanggal_posting(conn(), "pf");
    const std::optional<QDate> pf = tanggal("pf");
    const struct {
        const char* nama;
        core::IzinPosting izin;
        std::function<void(core::Penomoran&)> isi;
        QString pesan;
    } kasus[] = {
        {"nothing to post", *izin, [](core::Penomoran&) { throw core::DitolakSebelumTulis("Belum ada data !"); },
         "Belum ada data !"},
        {"posted meanwhile elsewhere", *izin_kita, [](core::Penomoran&) { ADD_FAILURE() << "ran"; },
         "Posting untuk bulan ini sudah dilakukan."},
    };
    for (const auto& k : kasus) {
        try {
            core::simpan_posting(conn(), k.izin, QDate(2024, 3, 15), k.isi, core::opsi_posting(" Ada kesalahan Proses ..."));
            ADD_FAILURE() << k.nama;
        } catch (const core::UserError& e) {
            EXPECT_EQ(e.text(), k.pesan) << k.nama;
        }
        EXPECT_FALSE(core::kunci_simpan_terpakai(conn())) << k.nama;
    }
    EXPECT_EQ(tanggal("pf"), pf) << "a refused run records no date";
    EXPECT_EQ(tanggal("pa"), QDate(2024, 3, 15));
}

TEST_F(PostingTest, EditPostingShowsAddsAndSavesTheFourteenDates) {
    set_tanggal("pf", QDate(2024, 2, 29));
    set_tanggal("pd", QDate(2024, 3, 14));
    auto* f = ui::forms().open_as<core::EditPosting>("EditPosting");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Edit Tanggal Terakhir Posting");
    EXPECT_EQ(f->Text[4]->text(), "29/02/2024");
    EXPECT_EQ(f->Text[2]->text(), "14/03/2024");
    EXPECT_EQ(f->Text[1]->text(), "") << "never run";
    // The nine kinds the form may add come with today's date; the run then asks.
    for (const char* k : {"pm", "pp", "pba", "pa", "pmn", "pan", "ptb", "real", "psm"})
        EXPECT_EQ(tanggal(k), QDate(2024, 3, 15)) << k;
    EXPECT_EQ(f->Text[12]->text(), "15/03/2024");
    prompter_.answer(false);
    EXPECT_FALSE(core::cek_tanggal_posting(conn(), "ptb"));

    EXPECT_TRUE(f->Text[4]->isReadOnly());
    EXPECT_FALSE(f->Text[12]->isReadOnly());
    EXPECT_EQ(f->DTPicker[3]->date(), QDate(2024, 3, 15));
    f->DTPicker[4]->setDate(QDate(2024, 1, 31));
    EXPECT_EQ(f->Text[4]->text(), "31/01/2024");
    f->Text[12]->setText("28/2/24");
    prompter_.clear();
    f->Command1->click();
    EXPECT_EQ(prompter_.last().text, "Data sudah disimpan !");
    EXPECT_EQ(prompter_.last().title, "Pesan");
    EXPECT_EQ(tanggal("pf"), QDate(2024, 1, 31));
    EXPECT_EQ(tanggal("ptb"), QDate(2024, 2, 28));
    EXPECT_EQ(tanggal("pd"), QDate(2024, 3, 14)) << "unchanged dates are written back as they were";
    EXPECT_FALSE(tanggal("pt"));

    // A text that is no date is refused and nothing is written.
    f->Text[6]->setText("31/02/2024");
    f->Text[13]->setText("1/1/2024");
    f->Command1->click();
    EXPECT_NE(prompter_.lastText(), "Data sudah disimpan !");
    EXPECT_EQ(tanggal("real"), QDate(2024, 3, 15));
    EXPECT_TRUE(ui::forms().existing("EditPosting"));
}

}  // namespace
}  // namespace tanggal_posting_test
