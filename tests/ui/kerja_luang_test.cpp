// Idle work: its steps leave the event loop between them, its result comes
// once, and work dropped (started again, cancelled, its owner gone, a step
// that throws) delivers nothing.
#include "support/luang.h"
#include "ui/kerja_luang.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace kerja_luang_test {
namespace {

TEST(KerjaLuang, StepsLetOtherEventsInAndTheResultComesOnce) {
    QObject pemilik;
    auto* k = new ui::KerjaLuang(&pemilik);
    QStringList jejak;
    int sisa = 3;
    k->mulai([&] { jejak << QStringLiteral("langkah"); return --sisa > 0; }, [&] { jejak << QStringLiteral("hasil"); });
    EXPECT_TRUE(k->berjalan());
    EXPECT_TRUE(jejak.isEmpty()) << "nothing runs before the event loop is idle";
    // An event queued while the work runs is served between its steps.
    QTimer::singleShot(0, &pemilik, [&] { jejak << QStringLiteral("tombol"); });
    ASSERT_TRUE(test::tunggu_kerja_luang(&pemilik));
    EXPECT_EQ(jejak.count(QStringLiteral("langkah")), 3);
    EXPECT_EQ(jejak.last(), "hasil");
    EXPECT_LT(jejak.indexOf(QStringLiteral("tombol")), jejak.lastIndexOf(QStringLiteral("langkah")))
        << "the queued event does not wait for the work's end";
    EXPECT_FALSE(k->berjalan());
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(jejak.size(), 5) << "delivered once";
}

TEST(KerjaLuang, AStepWaitsWhileItMayNotRun) {
    // As a save holding a transaction open behind its question box: no step
    // reads meanwhile, and the work goes on once it is closed.
    QObject pemilik;
    auto* k = new ui::KerjaLuang(&pemilik);
    bool terbuka = true;
    int langkah = 0, hasil = 0;
    k->mulai([&] { return ++langkah < 2; }, [&] { ++hasil; }, [&] { return !terbuka; });
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200) QCoreApplication::processEvents();
    EXPECT_EQ(langkah, 0) << "no step inside the open transaction";
    EXPECT_TRUE(k->berjalan());
    terbuka = false;
    ASSERT_TRUE(test::tunggu_kerja_luang(&pemilik));
    EXPECT_EQ(langkah, 2);
    EXPECT_EQ(hasil, 1);
}

TEST(KerjaLuang, DroppedWorkDeliversNothing) {
    struct Kasus {
        const char* apa;
        std::function<void(std::unique_ptr<QObject>&, ui::KerjaLuang*)> sela;  // after the first step
        bool lempar = false;
    } cases[] = {
        {"cancelled", [](auto&, ui::KerjaLuang* k) { k->batal(); }},
        {"started again", [](auto&, ui::KerjaLuang* k) { k->mulai([] { return false; }, [] {}); }},
        {"its owner gone", [](std::unique_ptr<QObject>& p, ui::KerjaLuang*) { p.reset(); }},
        {"a step throws", [](auto&, ui::KerjaLuang*) {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apa);
        auto pemilik = std::make_unique<QObject>();
        auto* k = new ui::KerjaLuang(pemilik.get());
        int langkah = 0, hasil = 0;
        k->mulai(
            [&] {
                if (++langkah == 2 && c.lempar) throw std::runtime_error("the database went away");
                return langkah < 4;
            },
            [&] { ++hasil; });
        while (langkah == 0) QCoreApplication::processEvents();
        c.sela(pemilik, k);
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(hasil, 0);
        EXPECT_LE(langkah, 2) << "no step after it was dropped";
        if (pemilik) EXPECT_FALSE(k->berjalan());
    }
}

}  // namespace
}  // namespace kerja_luang_test
