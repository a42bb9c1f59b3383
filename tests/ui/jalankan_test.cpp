// Running a form's action: what each kind of failure shows, and that nothing
// thrown escapes.
#include "core/error.h"
#include "db/engine.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace jalankan_test {
namespace {

// Throws different things through ui::jalankan and ui::antar_aman and reads from a
// ScriptedPrompter what the user would have been shown. jalankan gets the form, a fallback text
// and the action, and answers whether the action finished. A UserError is shown with its own text,
// title and icon, anything else with the fallback. antar_aman is the outer guard: it has no form
// and no caller's text, so it falls back on ui::kPesanTakTerduga.
const QString kGagal = "Penyimpanan gagal atau masih ada data yang belum diisi!";

TEST(Jalankan, RunsTheActionAndTellsWhetherItFinished) {
    ui::ScriptedPrompter p;
    QWidget form;
    int langkah = 0;
    EXPECT_TRUE(ui::jalankan(&form, kGagal, [&] { ++langkah; }));
    EXPECT_EQ(langkah, 1);
    EXPECT_TRUE(p.shown.empty());
}

TEST(Jalankan, EachFailureShowsItsMessageAndStaysInside) {
    struct Kasus {
        const char* apa;
        std::function<void()> fn;
        QString teks, judul;
        ui::Icon icon;
    };
    // The refusal's text is compared exactly, leading space included. The other rows expect
    // kGagal, so "disk I/O error" and "bug" do not reach the user. The thrown 42 has no exception
    // base class, so only a catch-all can hold it.
    const Kasus kasus[] = {
        {"refusal in the system's words", [] { throw core::UserError(" Kode belum diisi !", "Peringatan", ui::Icon::Warning); },
         " Kode belum diisi !", "Peringatan", ui::Icon::Warning},
        {"database failure", [] { throw db::Error("disk I/O error"); }, kGagal, "Pesan", ui::Icon::Warning},
        {"any other exception", [] { throw std::logic_error("bug"); }, kGagal, "Pesan", ui::Icon::Warning},
        {"not even an exception", [] { throw 42; }, kGagal, "Pesan", ui::Icon::Warning},
    };
    for (const Kasus& k : kasus) {
        ui::ScriptedPrompter p;
        QWidget form;
        form.setObjectName("frmuji");
        // Starts as true, so the check for false below proves that jalankan returned an answer.
        bool selesai = true;
        EXPECT_NO_THROW(selesai = ui::jalankan(&form, kGagal, k.fn)) << k.apa;
        EXPECT_FALSE(selesai) << k.apa;
        ASSERT_EQ(p.shown.size(), 1u) << k.apa;
        EXPECT_EQ(p.last().text, k.teks) << k.apa;
        EXPECT_EQ(p.last().title, k.judul) << k.apa;
        EXPECT_EQ(p.last().icon, k.icon) << k.apa;
        EXPECT_FALSE(p.last().question);
    }
}

TEST(Jalankan, LastGuardKeepsTheProgramRunning) {
    ui::ScriptedPrompter p;
    bool hasil = true;
    // The return type is spelled out because a body that only throws would be deduced as void.
    EXPECT_NO_THROW(hasil = ui::antar_aman([]() -> bool { throw std::runtime_error("escaped a handler"); }));
    EXPECT_FALSE(hasil);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.last().text, ui::kPesanTakTerduga);
    EXPECT_EQ(p.last().icon, ui::Icon::Critical);

    // A refusal nobody caught still reads in its own words.
    p.clear();
    EXPECT_FALSE(ui::antar_aman([]() -> bool { throw core::UserError("Data tidak ditemukan"); }));
    EXPECT_EQ(p.lastText(), "Data tidak ditemukan");

    // An event handled normally passes its answer through.
    p.clear();
    EXPECT_TRUE(ui::antar_aman([] { return true; }));
    EXPECT_TRUE(p.shown.empty());
}

}  // namespace
}  // namespace jalankan_test
