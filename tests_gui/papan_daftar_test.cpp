// The keyboard of the lists, pickers and windows on a real display, key by
// key on the main window: Tab leaves a list and Ctrl+Tab walks it, every
// button answers an Alt letter of its own, and Escape leaves a window as its
// "Keluar" does.
#include "cashbank/bank_form.h"
#include "db/connection.h"
#include "ledger/daftar_jurnal.h"
#include "ledger/hjurnal_form.h"
#include "ledger/pilih_perkiraan_form.h"
#include "loans/dpelanggan2_form.h"
#include "members/danggota2_form.h"
#include "savings/dpemasok2_form.h"
#include "savings/dpemasok3_form.h"
#include "langkah.h"
#include "layar.h"
#include "ui/daftar_model.h"
#include "ui/grid_isian.h"
#include "ui/papan_ketik.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace papan_daftar_test {
namespace {

using test::fokus;
using test::nama_fokus;
using test::tekan;

// The forms of the menus and the pickers they open.
QStringList forms_dan_pemilih() {
    QStringList out = test::forms_menu();
    for (const char* p : {"Dperkiraan_sok", "Dbank", "Danggota2", "DsalesPilih", "DPemasok2", "DPemasok3", "Dpelanggan2"})
        if (ui::forms().has(QLatin1String(p))) out << QLatin1String(p);
    return out;
}

// The lists in sight in `f` (not the line-entry grid, whose Tab walks its cells).
std::vector<QAbstractItemView*> daftar_di(QWidget* f) {
    std::vector<QAbstractItemView*> out;
    for (QAbstractItemView* v : f->findChildren<QAbstractItemView*>())
        if (v->isVisible() && v->window() == f->window() && !qobject_cast<ui::GridIsian*>(v) &&
            (v->focusPolicy() & Qt::TabFocus))
            out.push_back(v);
    return out;
}


// Catches the shortcut a button gets from its Alt letter, before it clicks.
class TangkapPintas : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Shortcut) return false;
        kena = o;
        ambigu = static_cast<QShortcutEvent*>(e)->isAmbiguous();
        return true;
    }
    QObject* kena = nullptr;
    bool ambigu = false;
};

void tutup_semua() {
    ui::forms().closeAll();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using PapanDaftar = test::LayarUtama;

TEST_F(PapanDaftar, TabLeavesEveryListCtrlTabWalksItAndEveryButtonAnswersItsOwnLetter) {
    QStringList salah;
    int daftar = 0;
    for (const QString& n : forms_dan_pemilih()) {
        QWidget* f = ui::forms().open(n);
        if (!f) continue;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        f->activateWindow();
        QApplication::processEvents();
        const std::vector<QAbstractItemView*> lists = daftar_di(f);
        for (QAbstractItemView* v : lists) {
            const QString di = n + QStringLiteral(": ") + v->objectName();
            v->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (fokus() != v) continue;
            ++daftar;
            tekan(Qt::Key_Tab);
            if (fokus() == v) salah << di + QStringLiteral(": Tab stays in the list");
            v->setFocus(Qt::TabFocusReason);
            QTest::keyClick(v, Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::processEvents();
            if (fokus() == v) salah << di + QStringLiteral(": Shift+Tab stays in the list");
            if (!v->model() || v->model()->rowCount(v->rootIndex()) < 2 || !v->currentIndex().isValid()) continue;
            v->setFocus(Qt::TabFocusReason);
            v->setCurrentIndex(v->model()->index(0, v->currentIndex().column(), v->rootIndex()));
            QTest::keyClick(v, Qt::Key_Tab, Qt::ControlModifier);
            QApplication::processEvents();
            if (fokus() != v || v->currentIndex().row() != 1)
                salah << di + QStringLiteral(": Ctrl+Tab does not go to the next row (focus on %1)").arg(QString::fromStdString(nama_fokus()));
            QTest::keyClick(v, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QApplication::processEvents();
            if (fokus() != v || v->currentIndex().row() != 0)
                salah << di + QStringLiteral(": Ctrl+Shift+Tab does not go back a row");
        }

        // Each button in sight with a caption of letters: a letter of its
        // own, apart from the main menu's, reaching it from the list.
        std::map<QString, QString> dipakai;
        for (QPushButton* b : f->findChildren<QPushButton*>()) {
            if (!b->isVisible() || b->window() != f->window()) continue;
            const QString teks = ui::teks_tombol(b);
            if (!std::any_of(teks.begin(), teks.end(), [](QChar c) { return c.isLetter(); })) continue;
            const QString di = n + QStringLiteral(": \"") + teks + QLatin1Char('"');
            const QString seq = QKeySequence::mnemonic(b->text()).toString();
            if (seq.isEmpty()) {
                salah << di + QStringLiteral(" has no letter");
                continue;
            }
            if (const auto [it, baru] = dipakai.emplace(seq, teks); !baru)
                salah << di + QStringLiteral(" shares ") + seq + QStringLiteral(" with \"") + it->second + QLatin1Char('"');
            if (!b->isEnabled()) continue;
            QWidget* dari = lists.empty() ? f : lists.front();
            dari->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            TangkapPintas tangkap;
            b->installEventFilter(&tangkap);
            QTest::keyClick(fokus() ? fokus() : dari, test::kunci_huruf(seq.back()), Qt::AltModifier);
            QApplication::processEvents();
            b->removeEventFilter(&tangkap);
            if (tangkap.kena != b || tangkap.ambigu) salah << di + QStringLiteral(": ") + seq + QStringLiteral(" does not press it");
        }
        prompter_.clear();
        tutup_semua();
    }
    EXPECT_GT(daftar, 15) << "the lists were reached";
    EXPECT_TRUE(salah.isEmpty()) << salah.join(QLatin1Char('\n')).toStdString();
}

// Every box that picks has the one picker button: no bare "q" or "...", and
// each arrow as wide as the kit makes it.
// The collective close of the two register lists, hidden behind the title's
// double-click, is a key of its own named in the list's foot: F8 asks its
// question from the list.
TEST_F(PapanDaftar, F8AsksForTheCollectiveCloseOfBothRegisterLists) {
    struct Kasus {
        const char* form;
        const char* tanya;
    };
    const Kasus kasus[] = {
        {"DPemasok", "Anda yakin akan menon-aktifkan semua penabung yang saldonya 0 (nol)..??"},
        {"Dpelanggan", "Anda yakin akan menon-aktifkan semua pinjaman yang sisanya 0 (nol)..??"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.form);
        QWidget* f = ui::forms().open(QLatin1String(k.form));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        f->activateWindow();
        auto* label = f->findChild<QLabel*>("lblkolektif");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), "F8 : Non Aktif Kolektif");
        auto* grid = f->findChild<QTableView*>("flexgrid");
        ASSERT_NE(grid, nullptr);
        grid->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        prompter_.clear();
        prompter_.answers = {false};
        tekan(Qt::Key_F8);
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.shown[0].text, k.tanya);
        tutup_semua();
    }
}

TEST_F(PapanDaftar, EveryPickerButtonIsTheKitsOne) {
    QStringList salah;
    int panah = 0;
    for (const QString& n : forms_dan_pemilih()) {
        QWidget* f = ui::forms().open(n);
        if (!f) continue;
        for (QPushButton* b : f->findChildren<QPushButton*>()) {
            const QString teks = ui::teks_tombol(b).trimmed();
            if (teks == QLatin1String("q") || teks == QLatin1String("..."))
                salah << n + QStringLiteral(": ") + b->objectName() + QStringLiteral(" \"") + teks + QLatin1Char('"');
            if (teks != QString(QChar(0x25BC))) continue;
            ++panah;
            if (b->maximumWidth() != b->sizeHint().height())
                salah << n + QStringLiteral(": ") + b->objectName() + QStringLiteral(" is an arrow of another size");
        }
        prompter_.clear();
        tutup_semua();
    }
    EXPECT_GT(panah, 10) << "the picker buttons were found";
    EXPECT_TRUE(salah.isEmpty()) << salah.join(QLatin1Char('\n')).toStdString();
}

// Escape from the first control of every window closes it, through its
// "Keluar" where it has one.
TEST_F(PapanDaftar, EscapeLeavesEveryWindow) {
    QStringList tetap;
    for (const QString& n : forms_dan_pemilih()) {
        QPointer<QWidget> f = ui::forms().open(n);
        if (!f) continue;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        f->activateWindow();
        QApplication::processEvents();
        QWidget* awal = f->nextInFocusChain();
        while (awal && awal != f && !(f->isAncestorOf(awal) && awal->isVisible() && awal->isEnabled() &&
                                      (awal->focusPolicy() & Qt::TabFocus)))
            awal = awal->nextInFocusChain();
        (awal && awal != f ? awal : f.data())->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // A window whose "Keluar" is off until its work is done (the data
        // compression) stays, as a click on it would leave it.
        bool keluar_mati = false;
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (ui::teks_tombol(b) == QLatin1String("Keluar") && b->isVisible() && !b->isEnabled()) keluar_mati = true;
        tekan(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (keluar_mati) {
            if (!f || !f->isVisible()) tetap << n + QStringLiteral(" closed by Escape with its \"Keluar\" off");
        } else if (f && f->isVisible()) tetap << n + QStringLiteral(" (Escape on ") + QString::fromStdString(nama_fokus()) + QLatin1Char(')');
        prompter_.clear();
        tutup_semua();
    }
    EXPECT_TRUE(tetap.isEmpty()) << "wrong after Escape: " << tetap.join(QStringLiteral(", ")).toStdString();
}

// Every picker opens with the focus in its search box: a name typed there is
// searched by Enter, which moves to the list on the row found, and only the
// next Enter picks it; nothing typed is lost, and no Enter picks a row that
// was not asked for.
TEST_F(PapanDaftar, EveryPickerOpensOnItsSearchAndATypedNameFindsItsRow) {
    int dipilih = 0;
    const struct {
        const char* nama;
        std::function<QWidget*()> buka;
        const char* cari;   // the search box
        const char* daftar;  // the list
        const char* ketik;
    } pemilih[] = {
        {"Dpelanggan2", [&] { return loans::Dpelanggan2::buka(loans::Dpelanggan2::Mode::Transaksi, [&](auto&) { ++dipilih; }); },
         "Text3", "flexgrid", "Siti"},
        {"DPemasok2", [&] { return savings::DPemasok2::buka(savings::DPemasok2::Mode::Transaksi, [&](auto&) { return bool(++dipilih); }); },
         "Text3", "flexgrid", "Budi"},
        // searched by code until "Berdasar Nama" is chosen
        {"DPemasok3", [&] { return savings::DPemasok3::buka(QStringLiteral("y"), [&](auto&) { ++dipilih; }); }, "Text3",
         "flexgrid", "01.0002"},
        {"Danggota2", [&] { return members::Danggota2::buka(members::ModePilihAnggota::Pinjaman, [&](auto&) { ++dipilih; }); },
         "txtCari", "flexgrid", "Dewi"},
        {"Dperkiraan_sok", [&] { return ledger::Dperkiraan_sok::buka([&](auto&) { ++dipilih; }); }, "Text3", "ListView1",
         "Kas"},
        {"Dbank", [&] { return cashbank::Dbank::buka([&](auto&) { ++dipilih; }); }, "Text6", "ListView1", "MDR"},
    };
    for (const auto& p : pemilih) {
        SCOPED_TRACE(p.nama);
        QWidget* f = p.buka();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f->window()));
        auto* cari = f->findChild<QLineEdit*>(QLatin1String(p.cari));
        auto* daftar = f->findChild<QAbstractItemView*>(QLatin1String(p.daftar));
        ASSERT_TRUE(cari && daftar);
        EXPECT_TRUE(QTest::qWaitFor([&] { return fokus() == cari; }, 5000)) << "opened at " << nama_fokus();
        test::ketik(QString::fromLatin1(p.ketik));
        EXPECT_EQ(cari->text(), p.ketik) << "every key typed lands in the search";
        test::enter();
        EXPECT_EQ(fokus(), daftar) << "Enter searches and moves to the list; now at " << nama_fokus();
        EXPECT_EQ(dipilih, 0) << "the search picks nothing";
        QStringList baris;
        for (int c = 0; c < daftar->model()->columnCount(); ++c)
            baris << daftar->model()->index(daftar->currentIndex().row(), c).data().toString();
        EXPECT_TRUE(baris.join(QLatin1Char(' ')).contains(QLatin1String(p.ketik), Qt::CaseInsensitive))
            << "the row found: " << baris.join(QLatin1Char('|')).toStdString();
        test::enter();
        EXPECT_EQ(dipilih, 1) << "the next Enter picks it";
        dipilih = 0;
        prompter_.clear();
        tutup_semua();
    }
}

// A month of more journals than one block: the journal list opens on its
// first block; PageDown pressed on it walks on past that block, and Ctrl+End
// stands on the month's last journal, every journal listed once in the
// month's order; Ctrl+Home goes back to the first.
using PapanJurnal = test::LayarPada<2024, 3, 28>;

TEST_F(PapanJurnal, AMonthPastABlockIsWalkedToItsFootByKeys) {
    {
        db::Transaction tx(conn());
        for (int i = 0; i < 3 * ui::kBlokDaftar; ++i)
            conn().execute(QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) "
                                          "VALUES (?, ?, '-', 'uji', 0)"),
                           {QStringLiteral("GX%1").arg(i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("2024-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
        tx.commit();
    }
    const auto bulan = ledger::isi_bulan(conn(), ledger::SumberJurnal::Semua, 3, 2024);
    auto* f = test::buka<ledger::Hjurnal>("Hjurnal");
    ASSERT_NE(f, nullptr);
    QTableView* daftar = f->ListView1;
    daftar->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_LT(f->model(0)->rowCount(), int(bulan.size())) << "the list opens on its first block";

    for (int i = 0; i < 200 && daftar->currentIndex().row() < ui::kBlokDaftar; ++i) tekan(Qt::Key_PageDown);
    EXPECT_GE(daftar->currentIndex().row(), ui::kBlokDaftar) << "PageDown walks past the first block";

    tekan(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(fokus(), daftar) << "now at " << nama_fokus();
    ASSERT_EQ(f->model(0)->rowCount(), int(bulan.size()));
    EXPECT_EQ(daftar->currentIndex().row(), int(bulan.size()) - 1) << "Ctrl+End reaches the month's last journal";
    for (size_t r = 0; r < bulan.size(); ++r)
        ASSERT_EQ(f->model(0)->rows()[r].nomor, bulan[r].nomor) << "row " << r;

    tekan(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(daftar->currentIndex().row(), 0);
}

}  // namespace
}  // namespace papan_daftar_test
