// The window a run stands on, alone: no second step while one holds the
// database, no closing meanwhile, the way a failure leaves it, and how a
// posting run's tail ends each of its four ways.
#include "core/error.h"
#include "ui/jalan_batch.h"
#include "ui/jendela_jalan.h"
#include "ui/prompter.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

namespace jendela_jalan_test {
namespace {

// Puts a ui::JendelaJalan through single steps and posting tails and looks at the state each
// leaves behind. tahan() runs a callable while the window counts as busy, langkah() also stills
// the controls and shows failures, and ekor_posting() settles the button, the focus and the window
// after a posting. While one of them runs, another call is refused with false and its callable is
// never entered. The tests provoke this by calling back into the window from inside a running
// step.
const QString kGagalProses = "Proses gagal !";

// Opens the base class's step methods to the tests and gives them a window with real controls: a
// field to pick from, the posting button and an exit button, with the bar P1 in the layout.
class Jendela : public ui::JendelaJalan {
public:
    Jendela() {
        pasang_bar();
        pemilih = new QLineEdit(this);
        tombol = new QPushButton(QStringLiteral("Posting"), this);
        keluar = new QPushButton(QStringLiteral("Keluar"), this);
        auto* l = new QVBoxLayout(this);
        l->addWidget(pemilih);
        l->addWidget(tombol);
        l->addWidget(keluar);
        l->addWidget(P1);
        show();
        // The focus starts on the button, so a case that later finds it on pemilih knows the tail
        // moved it there.
        tombol->setFocus();
    }
    using ui::JendelaJalan::ekor_posting;
    using ui::JendelaJalan::langkah;
    using ui::JendelaJalan::tahan;

    // Runs a posting tail whose work first reports 100 of 100 and then does what the case asks, so
    // progress has been reported before the work returns or throws.
    bool ekor(bool tanpa_akun, const std::function<HasilEkor()>& kerja) {
        return ekor_posting(tombol, pemilih, tanpa_akun, kGagalProses, [&](const std::function<void(int, int)>& k) {
            k(100, 100);
            return kerja();
        });
    }

    QLineEdit* pemilih;
    QPushButton *tombol, *keluar;
};

TEST(JendelaJalan, AStepHoldsTheWindowOpenAndKeepsASecondStepOut) {
    ui::ScriptedPrompter p;
    Jendela w;
    bool kedua = false, ekor_kedua = false;
    EXPECT_TRUE(w.tahan([&] {
        EXPECT_TRUE(w.sibuk());
        EXPECT_FALSE(w.close()) << "a run holding the database keeps its window";
        EXPECT_TRUE(w.isVisible());
        // The assignment is also the return value: had this callable run, both the flag and the
        // answer would show it.
        EXPECT_FALSE(w.tahan([&] { return kedua = true; }));
        EXPECT_FALSE(w.langkah(kGagalProses, [&](ui::JalanBatch&) { kedua = true; }));
        EXPECT_FALSE(w.ekor(false, [&] { ekor_kedua = true; return ui::JendelaJalan::HasilEkor{true, {}}; }));
        return true;
    }));
    EXPECT_FALSE(kedua);
    EXPECT_FALSE(ekor_kedua);
    EXPECT_TRUE(w.tombol->isEnabled()) << "a tail refused while busy leaves its button alone";
    EXPECT_TRUE(p.shown.empty());
    EXPECT_FALSE(w.sibuk());
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
}

TEST(JendelaJalan, AStepThatFailsFreesTheWindow) {
    ui::ScriptedPrompter p;
    Jendela w;
    // Thrown through tahan: the caller sees it, and the window is free again.
    EXPECT_THROW(w.tahan([]() -> bool { throw std::runtime_error("disk full"); }), std::runtime_error);
    // The exception leaves tahan() without a normal return, so the busy mark has to be cleared on
    // that path too. Otherwise the window could never be closed.
    EXPECT_FALSE(w.sibuk());

    // Through langkah: shown, the controls stilled during the step back as
    // they were, the bar hidden.
    bool diam = false;
    EXPECT_FALSE(w.langkah(kGagalProses, [&](ui::JalanBatch& j) {
        // Sampled inside the step, since the controls are enabled again by the time langkah()
        // returns.
        diam = !w.tombol->isEnabled() && !w.pemilih->isEnabled();
        j.kemajuan()(100, 200);
        EXPECT_TRUE(w.P1->isVisible());
        throw std::runtime_error("disk full");
    }));
    EXPECT_TRUE(diam);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.last().text, kGagalProses);
    EXPECT_FALSE(w.sibuk());
    EXPECT_TRUE(w.tombol->isEnabled());
    EXPECT_TRUE(w.pemilih->isEnabled());
    EXPECT_FALSE(w.P1->isVisible());
    EXPECT_TRUE(w.close());
}

TEST(JendelaJalan, APostingTailEndsEachOfItsWays) {
    using Hasil = ui::JendelaJalan::HasilEkor;
    // One ending of a tail: whether an account is missing, what the work does, then the expected
    // answer, button, window and focus, and the messages in order.
    struct Kasus {
        const char* apa;
        bool tanpa_akun;
        std::function<Hasil()> kerja;
        bool hasil, tombol_aktif, terbuka, fokus_pemilih;
        QStringList pesan;
    };
    // The last two rows both throw a UserError and differ in tanpa_akun. With false the button
    // stays disabled; with true it is enabled again and the focus goes to pemilih, so the user can
    // choose and retry. A declined run closes the window without a message.
    const Kasus kasus[] = {
        {"ran, with its note", false, [] { return Hasil{true, "3 rekening dilewati"}; }, true, false, true, false,
         {"Proses posting selesai !", "3 rekening dilewati"}},
        {"ran, nothing to add", false, [] { return Hasil{true, {}}; }, true, false, true, false,
         {"Proses posting selesai !"}},
        // A second run of the period declined: nothing more to do here.
        {"declined", false, [] { return Hasil{false, {}}; }, false, false, false, false, {}},
        // The button waits for the next recap.
        {"refused", false, []() -> Hasil { throw core::UserError("Data belum lengkap !"); }, false, false, true, false,
         {"Data belum lengkap !"}},
        {"no account picked", true, []() -> Hasil { throw core::UserError("Perkiraan belum dipilih !"); }, false, true,
         true, true, {"Perkiraan belum dipilih !"}},
    };
    for (const Kasus& k : kasus) {
        ui::ScriptedPrompter p;
        Jendela w;
        EXPECT_EQ(w.ekor(k.tanpa_akun, k.kerja), k.hasil) << k.apa;
        EXPECT_EQ(w.tombol->isEnabled(), k.tombol_aktif) << k.apa;
        EXPECT_EQ(w.isVisible(), k.terbuka) << k.apa;
        // Asks the window for its own focus widget, which does not depend on the window being the
        // active one.
        EXPECT_EQ(w.focusWidget() == w.pemilih, k.fokus_pemilih) << k.apa;
        QStringList pesan;
        for (const auto& s : p.shown) pesan << s.text;
        EXPECT_EQ(pesan, k.pesan) << k.apa;
        EXPECT_FALSE(w.sibuk()) << k.apa;
    }
}

}  // namespace
}  // namespace jendela_jalan_test
