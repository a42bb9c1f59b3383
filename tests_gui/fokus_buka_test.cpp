// Every window opens with the focus on a control of its own that is in use,
// on a real display: one whose first control is hidden or disabled at open
// still takes the clerk's keys (Tab, Enter, the Alt letters, Escape) rather
// than sending them to another window or to none. Every registered form is
// opened by its name, and every statement form as the report browser opens
// it for each of its codes (with the controls that code shows or hides).
#include "layar.h"
#include "reports/katalog_form.h"
#include "reports/kode_laporan.h"
#include "savings/pratinjau.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace fokus_buka_test {
namespace {

using test::fokus;
using test::nama_fokus;

// Waits for `f`'s window to come forward and the focus to stand on one of
// its controls in use; the name of where it stands when it does not.
QString fokus_di_dalam(QWidget* f) {
    (void)QTest::qWaitFor([f] { return QApplication::activeWindow() == f->window(); }, 3000);
    const auto di_dalam = [f] {
        QWidget* k = fokus();
        return k && (k == f || f->isAncestorOf(k)) && k->isVisible() && k->isEnabled() &&
               (k == f || k->focusPolicy() != Qt::NoFocus);
    };
    if (QTest::qWaitFor(di_dalam, 3000)) return {};
    QWidget* k = fokus();
    if (!k) return QStringLiteral("no control");
    if (!f->isAncestorOf(k)) return QStringLiteral("%1 of another window").arg(k->objectName());
    return QStringLiteral("%1, %2").arg(k->objectName(), k->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"));
}

void tutup_semua() {
    test::tutup_pratinjau();
    ui::forms().closeAll();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using FokusBuka = test::LayarUtama;

TEST_F(FokusBuka, EveryRegisteredFormOpensWithAControlOfItsOwnFocused) {
    QStringList nama = ui::forms().names();
    nama.sort();
    ASSERT_GT(nama.size(), 50);
    QStringList tanpa;
    int dibuka = 0;
    for (const QString& n : nama) {
        QPointer<QWidget> f = ui::forms().open(n);
        // A form that needs a caller's record says so and stays closed.
        if (f && QTest::qWaitForWindowExposed(f->window(), 2000) && f->isVisible()) {
            ++dibuka;
            if (const QString salah = fokus_di_dalam(f); !salah.isEmpty()) tanpa << n + QStringLiteral(" (") + salah + QLatin1Char(')');
        }
        prompter_.clear();
        tutup_semua();
    }
    EXPECT_GT(dibuka, 50);
    EXPECT_TRUE(tanpa.isEmpty()) << "opened without the focus in them: " << tanpa.join(QStringLiteral(", ")).toStdString();
}

TEST_F(FokusBuka, EveryStatementFormOpensFromItsCodeWithAControlFocused) {
    QStringList tanpa;
    int dibuka = 0;
    for (const reports::BarisKode& b : reports::tabel_kode()) {
        if (b.jenis != reports::Jenis::Form) continue;
        auto* browser = qobject_cast<reports::Laporan*>(ui::forms().open(QStringLiteral("Laporan")));
        ASSERT_NE(browser, nullptr);
        browser->jalankan(QString::fromLatin1(b.kode));
        QPointer<QWidget> f = ui::forms().existing(QString::fromLatin1(b.form));
        if (f && QTest::qWaitForWindowExposed(f->window(), 2000) && f->isVisible()) {
            ++dibuka;
            if (const QString salah = fokus_di_dalam(f); !salah.isEmpty())
                tanpa << QString::fromLatin1(b.kode) + QLatin1Char(' ') + QString::fromLatin1(b.form) + QStringLiteral(" (") +
                             salah + QLatin1Char(')');
        }
        prompter_.clear();
        tutup_semua();
    }
    EXPECT_GT(dibuka, 40);
    EXPECT_TRUE(tanpa.isEmpty()) << "opened without the focus in them: " << tanpa.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace fokus_buka_test
