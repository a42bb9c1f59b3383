#include "support/jendela.h"

#include "ui/forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace test {

QStringList jendela_terbuka() {
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
    return out;
}

void tutup_semua_jendela() {
    ui::forms().closeAll();
    QList<QPointer<QWidget>> sisa;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) sisa << w;
    for (const QPointer<QWidget>& w : sisa) {
        // Closing one may delete another (a window it owns).
        if (!w) continue;
        w->close();
        w->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

class PenjagaJendela : public ::testing::EmptyTestEventListener {
    // Called before the printer reports the test (the end of a test goes to
    // the listeners in the reverse order of their registration), so a
    // failure here is the test's own.
    void OnTestEnd(const ::testing::TestInfo&) override {
        tutup_semua_jendela();
        const QStringList baru = jendela_terbuka();
        if (baru.isEmpty()) return;
        ADD_FAILURE() << "windows opened as the test's windows closed: " << baru.join(QStringLiteral(", ")).toStdString();
        tutup_semua_jendela();
    }
};

}  // namespace

void pasang_penjaga_jendela() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new PenjagaJendela);
}

}  // namespace test
