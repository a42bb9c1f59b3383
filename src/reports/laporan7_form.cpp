/*
 * Builds a borrower report from the text of one combo box. The constructor creates the hidden
 * lists and one hidden OK button for each table row naming the form, and ties the button to its
 * row. A click runs tampilkan, which settles the rounding answer, reads the row's list through
 * pilihan, has buat_laporan7 build the report while the bar moves, and opens the preview. The
 * method laporan takes the same route by button name, but without prompt, bar or preview.
 */
#include "reports/laporan7_form.h"

#include "core/database.h"
#include "ledger/report/common.h"
#include "ledger/report/report.h"
#include "reports/laporan7.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace reports {

FLaporan7::FLaporan7(std::span<const BarisKode> tabel, QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(kFormLaporan7));
    setWindowTitle(QStringLiteral("Laporan Daftar Peminjam"));

    Label1 = ui::bernama(new QLabel(QStringLiteral("Pilih Jenis Pinjaman"), this), QStringLiteral("Label1"));
    Combo1 = ui::combo_isian(this, QStringLiteral("Combo1"));
    // Each item begins with the method code the loans carry.
    Combo1->addItems({QStringLiteral("f  (Flat)"), QStringLiteral("rc (Rekening Koran)"), QStringLiteral("mn (Efektif)"),
                      QStringLiteral("an (Anuitas)"), QStringLiteral("st (Tanpa Bunga)")});
    Combo1->setCurrentIndex(0);
    Combo2 = ui::bernama(new QComboBox(this), QStringLiteral("Combo2"));
    Combo3 = ui::bernama(new QComboBox(this), QStringLiteral("Combo3"));
    Combo4 = ui::bernama(new QComboBox(this), QStringLiteral("Combo4"));
    Combo5 = ui::bernama(new QComboBox(this), QStringLiteral("Combo5"));
    auto* daftar = new QVBoxLayout;
    for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4, Combo5}) {
        c->hide();
        c->setMinimumContentsLength(32);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The list the browser has just shown takes the focus, so the
        // clerk chooses and presses Enter twice.
        c->installEventFilter(this);
        daftar->addWidget(c);
    }

    // Every OK button stands at one place, hidden until a report code shows it.
    auto* tumpuk = new QGridLayout;
    // The form keeps pointers to the rows, in baris_ and in each click handler, and copies
    // nothing, so the table passed in must live as long as the form.
    for (const BarisKode* b : baris_laporan7(tabel)) {
        QPushButton* ok = ui::tombol(this, QString::fromLatin1(b->tombol), QStringLiteral("OK"));
        ok->hide();
        tumpuk->addWidget(ok, 0, 0);
        // emplace leaves an existing entry alone, so if two rows named the same button, both maps
        // would keep the first.
        tombol.emplace(ok->objectName(), ok);
        baris_.emplace(ok->objectName(), b);
        connect(ok, &QPushButton::clicked, this, [this, b] { tampilkan(*b); });
    }
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    auto* tempat = new QHBoxLayout;
    tempat->addStretch();
    tempat->addLayout(tumpuk);
    tempat->addWidget(Command2);

    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();

    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addLayout(daftar);
    v->addWidget(P1);
    v->addLayout(tempat);
    v->addStretch();
    ui::pasang_enter_tab(this);
}

// Finds the list by the object name in the row's `tampil`, with blanks around it ignored, so the
// names given in the constructor must match the table. The whole text is returned, for example "rc
// (Rekening Koran)", not just the leading code. A name that matches no combo box gives an empty
// string.
QString FLaporan7::pilihan(const BarisKode& b) const {
    // The list as shown: a drop-down list's chosen item, Combo1's typed text.
    const auto* c = findChild<QComboBox*>(QString::fromLatin1(b.tampil).trimmed());
    return c ? c->currentText() : QString();
}

// Only watches: the event is passed on to the base class, so the list still handles its own
// showing.
bool FLaporan7::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show && isVisible())
        if (auto* c = qobject_cast<QComboBox*>(o)) c->setFocus(Qt::OtherFocusReason);
    return QWidget::eventFilter(o, e);
}

// Uses question_ as it stands and asks nothing, so a caller that needs a certain rounding sets it
// beforehand. An unknown button name gives nothing, just as a row without a report does.
std::optional<ledger::report::Laporan> FLaporan7::laporan(const QString& nama) {
    const auto it = baris_.find(nama);
    if (it == baris_.end()) return std::nullopt;
    return buat_laporan7(*it->second, core::db(), pilihan(*it->second), question_);
}

void FLaporan7::tampilkan(const BarisKode& b) {
    // The prompt comes before the build because the answer is one of its parameters. A row that
    // does not ask uses what question_ already holds, from the property or an earlier answer.
    if (b.tanya_ok != Pertanyaan::Tidak) question_ = tanya_pembulatan(b.tanya_ok);
    ledger::report::jalankan_laporan(*b.gagal ? QString::fromUtf8(b.gagal) : ui::kPesanTakTerduga,
                                     [&](db::Connection& conn) {
                                         // Lists written row by row move the bar and keep the window painted.
                                         const auto langkah = [this](int done, int total) {
                                             // A total of 0 would give the range 0 to 0, which Qt
                                             // draws as a busy indicator; the minimum of 1 keeps
                                             // it an ordinary bar.
                                             P1->setRange(0, std::max(total, 1));
                                             P1->setValue(done);
                                             P1->show();
                                             // Repaints during the build but holds back clicks and
                                             // keys, so the user cannot start another report or
                                             // close the form from inside this loop.
                                             QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                         };
                                         auto lap = buat_laporan7(b, conn, pilihan(b), question_, langkah);
                                         P1->hide();
                                         if (!lap) return;
                                         QWidget* induk = this;
                                         if (b.tutup) {
                                             // The preview's parent is settled before the form
                                             // closes. When the form sits inside another window,
                                             // that window becomes the parent; when the form is
                                             // itself the window, the preview gets none, so it
                                             // does not hang on a closed form.
                                             induk = window() == this ? nullptr : window();
                                             close();
                                         }
                                         ledger::report::pratinjau(std::move(*lap), induk);
                                     });
    // Covers a build that fails before reaching the inner hide; otherwise the bar is already
    // hidden and this changes nothing.
    P1->hide();
}

}  // namespace reports
