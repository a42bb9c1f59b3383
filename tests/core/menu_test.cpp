// The main window's menu map: what the rights switch off, the guard that keeps
// a switched-off form closed on every path, the desk guards, the small actions,
// and every entry opening its one form.
#include "core/hakakses.h"
#include "core/shell/mainwindow.h"
#include "core/shell/menu.h"
#include "core/menumap.h"
#include "core/shell/program.h"
#include "core/shell/splash.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <map>
#include <vector>

namespace menu_test {
namespace {

QString flag_dengan(int pos, QChar c = QLatin1Char('0'), int length = 68) {
    QString f(length, QLatin1Char('1'));
    if (pos >= 1 && pos <= length) f[pos - 1] = c;
    return f;
}

// A stand-in form with the mode buttons some menu entries show or hide.
QWidget* form_pengganti() {
    auto* w = new QWidget;
    for (const char* b : {"Command1", "Command3", "Command4", "CmdSimpan3"}) {
        auto* button = new QPushButton(QString::fromLatin1(b), w);
        button->setObjectName(QString::fromLatin1(b));
        button->setVisible(QByteArray(b) != "Command3" && QByteArray(b) != "CmdSimpan3");
    }
    return w;
}

void klik(QWidget* w) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

void masuki(QWidget* w) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &enter);
}

class MenuTest : public test::DbTest {
protected:
    void TearDown() override {
        delete main;
        for (const QString& name : pengganti) ui::forms().remove(name);
        DbTest::TearDown();
    }

    // Registers a stand-in for every form of the map that no subsystem has
    // registered yet; they are forgotten again after the test.
    void ganti_semua_form() {
        QStringList names;
        for (const auto& e : core::entri_menu())
            if (e.aksi == core::Aksi::Form) names << QString::fromLatin1(e.form);
        for (const auto& t : core::tombol_samping()) names << QString::fromLatin1(t.form);
        for (const QString& name : names) ganti_form(name);
    }
    void ganti_form(const QString& name) {
        if (ui::forms().has(name)) return;
        ui::forms().add(name, form_pengganti);
        pengganti << name;
    }

    core::MDIForm1* buka(const QString& flag = QString(68, QLatin1Char('1'))) {
        delete main;
        core::reset_sesi();
        masuk(QStringLiteral("01"), QStringLiteral("ADMIN"), flag);
        main = new core::MDIForm1;
        main->terapkanHak();
        return main;
    }

    // Everything the window and the login state have switched off, by name.
    QSet<QString> yang_mati() const {
        QSet<QString> off;
        for (const auto& e : core::entri_menu())
            if (e.aksi != core::Aksi::Pemisah && !main->aksi(QString::fromLatin1(e.kontrol))->isEnabled())
                off << QString::fromLatin1(e.kontrol);
        for (int n = 1; n <= 6; ++n)
            if (!main->ikon(n)->isEnabled()) off << main->ikon(n)->objectName();
        for (const auto& t : core::tombol_samping())
            if (!main->menu()->label(QString::fromLatin1(t.kontrol))->isEnabled()) off << QString::fromLatin1(t.kontrol);
        const auto& s = core::sesi();
        const std::pair<const char*, bool> boxes[] = {{"CHBukBes", s.CHBukBes}, {"CHKas", s.CHKas}, {"CHSim", s.CHSim},
                                                      {"CHPin", s.CHPin},       {"CHAng", s.CHAng}, {"EditKe", s.EditKe}};
        for (const auto& [name, on] : boxes)
            if (!on) off << QString::fromLatin1(name);
        return off;
    }

    int jendela_dari(QWidget* form) const {
        int n = 0;
        for (QMdiSubWindow* sub : main->area()->subWindowList())
            if (sub->widget() == form) ++n;
        return n;
    }

    core::MDIForm1* main = nullptr;
    QStringList pengganti;
};

// What position N switches off when it is '0', as the rights table has it,
// and with a submenu the icons and side buttons of the forms it holds: they
// are ways to the same form and ask the same right as its entry.
const std::map<int, QStringList> kHak = {
    {1, {"mfile"}},
    {2, {"m"}},
    {3, {"m101"}},
    {4, {"m99"}},
    {5, {"m85"}},
    {6, {"mjurnal", "ikon1", "Label6", "Label7", "Label8", "Label9"}},
    {7, {"m11", "ikon1", "Label6"}},
    {8, {"m12"}},
    {9, {"m13"}},
    {10, {"m14"}},
    {11, {"m83", "Label7"}},
    {12, {"m2", "m20", "m21", "m23", "ikon2", "ikon3", "Label10", "Label11", "Label12", "Label13"}},
    {15, {"m24", "Label13"}},
    {16, {"m3", "ikon5", "Label14", "Label15", "Label16", "Label17"}},
    {17, {"m31", "ikon5", "Label14"}},
    {18, {"mpos", "Label16"}},
    {19, {"mpos4"}},
    {20, {"m5", "ikon4", "Label18", "Label19", "Label20", "Label21"}},
    {21, {"m51", "ikon4", "Label18"}},
    {22, {"mpos2", "Label20"}},
    {23, {"mpos3"}},
    {24, {"m52"}},
    {25, {"m6", "ikon6", "Label22", "Label23", "Label24"}},
    {26, {"m61", "ikon6", "Label22"}},
    {27, {"m62", "Label24"}},
    {28, {"m8"}},
    {29, {"m888", "mnuProdukP"}},  // the loan products take the savings products' right
    {30, {"m88"}},
    {32, {"m82", "Label8"}},
    {33, {"mpass"}},
    {34, {"m9"}},
    {35, {"m91"}},
    {36, {"m92"}},
    {37, {"m87"}},
    {38, {"CHBukBes"}},
    {39, {"CHKas"}},
    {40, {"CHSim"}},
    {41, {"CHPin"}},
    {42, {"CHAng"}},
    {43, {"MnBD"}},
    {44, {"ks1", "Label9"}},
    {45, {"m25"}},
    {46, {"mkolek"}},
    {47, {"mpos6"}},
    {48, {"mpos5"}},
    {49, {"mpo", "Label17"}},
    {50, {"mpoa"}},
    {51, {"POe", "mPOst"}},
    {52, {"MnRea"}},
    {53, {"mpos4h"}},
    {54, {"msw", "Label21"}},
    {55, {"MnSM"}},
    {56, {"MnSKol", "psk"}},
    {57, {"mta"}},
    {58, {"MNSpasi"}},
    {59, {"m63", "Label23"}},
    {60, {"m84"}},
    {61, {"m841"}},
    {62, {"m810"}},
    {63, {"metp"}},
    {65, {"m32", "Label15"}},
    {66, {"m53", "Label19"}},
    {67, {"EditKe"}},
    {68, {"ppkol"}},
};

// (Qt reports a hidden action as disabled: stand-ins make every entry show.)
TEST_F(MenuTest, EachPositionSwitchesOffExactlyWhatTheRightsTableSays) {
    ganti_semua_form();
    buka();
    EXPECT_TRUE(yang_mati().isEmpty()) << "all '1' switches nothing off";
    for (int n = 1; n <= 68; ++n) {
        buka(flag_dengan(n));
        const auto it = kHak.find(n);
        const QStringList expected = it == kHak.end() ? QStringList{} : it->second;
        EXPECT_EQ(yang_mati(), QSet<QString>(expected.begin(), expected.end())) << "position " << n;
    }
}

// A missing right is no right: a rights string shorter than the map grants
// nothing past its end, and only '1' grants.
TEST_F(MenuTest, ShortOrOddFlagsGrantNothingButTheirOnes) {
    const struct {
        QString flag;
        QStringList off, on;
    } cases[] = {
        {QString(), {"mfile", "m11", "ikon1", "Label6", "ppkol", "CHBukBes", "EditKe"}, {"mkel", "mCal"}},
        {QString(40, QLatin1Char('1')), {"CHPin", "MnBD", "mta", "ppkol", "EditKe", "m63", "Label23"},
         {"m11", "ikon1", "Label6", "CHSim"}},
        {flag_dengan(21, QLatin1Char('O')), {"m51", "ikon4", "Label18"}, {"m5", "m53"}},
        {flag_dengan(21, QLatin1Char(' ')), {"m51", "ikon4", "Label18"}, {"m53"}},
        {flag_dengan(12, QChar(0x0661)), {"m2", "ikon2", "Label10"}, {"m24"}},  // a digit one of another script
        {QString(68, QLatin1Char('1')) + QStringLiteral("0000"), {}, {"ppkol", "EditKe", "ikon4"}},
    };
    ganti_semua_form();
    for (const auto& c : cases) {
        buka(c.flag);
        const QSet<QString> off = yang_mati();
        for (const QString& k : c.off) EXPECT_TRUE(off.contains(k)) << c.flag.toStdString() << " leaves on " << k.toStdString();
        for (const QString& k : c.on) EXPECT_FALSE(off.contains(k)) << c.flag.toStdString() << " switches off " << k.toStdString();
    }
    buka(QString(68, QLatin1Char('1')) + QStringLiteral("0000"));
    EXPECT_TRUE(yang_mati().isEmpty()) << "what lies past the map switches nothing off";
}

// A teller with only the desks' rights (the loans', savings' and cash-bank
// menus and their desks) reaches no run that posts for every member.
TEST_F(MenuTest, ATellerOfTheDesksReachesNoCollectiveRun) {
    QString meja(68, QLatin1Char('0'));
    for (int n : {16, 17, 20, 21, 25, 26}) meja[n - 1] = QLatin1Char('1');
    ganti_semua_form();
    buka(meja);
    for (const char* run : {"psk", "mPOst", "MnSKol", "ppkol", "mpo", "POe", "msw"})
        EXPECT_FALSE(main->aksi(run)->isEnabled()) << run;
    EXPECT_TRUE(main->aksi("m51")->isEnabled());
    for (const char* form : {"setoranshu", "POST"})
        EXPECT_FALSE(core::boleh_buka(core::sesi(), QString::fromLatin1(form))) << form;
}

TEST_F(MenuTest, TheGuardRefusesWhatNoAvailableEntryOffers) {
    const struct {
        const char* form;
        int zero;
        bool opens;
    } cases[] = {
        {"DSimpanan", 66, false},      // its menu entry and side button both switched off
        {"DSimpanan", 0, true},
        {"DAnggota", 12, false},       // the whole Master Data submenu and its side button
        {"Dsales", 12, false},         // its side button asks the right of its menu entry
        {"Dsales", 15, false},
        {"Dsales", 0, true},
        {"sak", 6, false},             // no position of its own, but its submenu is off
        {"sak", 9, true},
        {"PostingHutangD", 20, false}, // the savings submenu holds its only entry
        {"bhutang", 20, false},        // the icon and the side button ask the submenu's right too
        {"bhutang", 21, false},
        {"Laporan", 5, false},
        {"SANDI", 30, false},          // opened from the code list, under the list's right
        {"SANDI", 29, true},
        {"DProdukP", 29, false},       // the loan products take the savings products' right
        {"ProdukP", 29, false},        // and so does their entry, opened from their list
        {"DProdukP", 30, true},
        {"RemindBerjangka", 31, true}, // declared open to all
        {"Dperkiraan_sok", 0, true},   // a picker, declared open to all
        {"HapusJurnal", 8, false},     // the deletion of every journal is a change of journals
        {"HapusJurnal", 6, false},     // and needs the journal list it is opened from
        {"HapusJurnal", 0, true},
        {"Flaporan2", 5, false},       // a report form, under the report browser's right
        {"BelumTerdaftar", 0, false},  // a form the map does not name opens for nobody
    };
    for (const auto& c : cases) {
        core::reset_sesi();
        masuk(QStringLiteral("01"), QStringLiteral("ADMIN"), flag_dengan(c.zero));
        EXPECT_EQ(core::boleh_buka(core::sesi(), QString::fromLatin1(c.form)), c.opens) << c.form << " " << c.zero;
    }

    ganti_form(QStringLiteral("DSimpanan"));
    masuk(QStringLiteral("01"), QStringLiteral("ADMIN"), flag_dengan(66));
    prompter_.clear();
    EXPECT_EQ(ui::forms().open(QStringLiteral("DSimpanan")), nullptr);
    EXPECT_EQ(ui::forms().existing(QStringLiteral("DSimpanan")), nullptr);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.last().text, QString::fromLatin1(core::kTanpaHak));
    masuk(QStringLiteral("01"), QStringLiteral("ADMIN"), flag_dengan(0));
    EXPECT_NE(ui::forms().open(QStringLiteral("DSimpanan")), nullptr);

    // A form that only another form opens takes its right from the map too.
    ganti_form(QStringLiteral("SANDI"));
    masuk(QStringLiteral("01"), QStringLiteral("ADMIN"), flag_dengan(30));
    EXPECT_EQ(ui::forms().open(QStringLiteral("SANDI")), nullptr);
}

// Every form in the registry has its rights in the map, or is declared open
// to all there: none opens for anyone by being left out.
TEST_F(MenuTest, EveryRegisteredFormHasItsRightsInTheMap) {
    QStringList lupa;
    for (const QString& name : ui::forms().names())
        if (!core::form_dikenal(name)) lupa << name;
    EXPECT_TRUE(lupa.isEmpty()) << lupa.join(", ").toStdString();
}

// The savings desk's icon and side button stand for "&Transaksi Simpanan" in
// the savings submenu: with the submenu's right off they open nothing either.
TEST_F(MenuTest, AnIconAsksTheRightOfTheMenuEntryItStandsFor) {
    ganti_form(QStringLiteral("bhutang"));
    buka(flag_dengan(20));
    EXPECT_FALSE(main->aksi("m5")->isEnabled());
    EXPECT_FALSE(main->ikon(4)->isEnabled());
    klik(main->ikon(4));
    EXPECT_EQ(ui::forms().existing("bhutang"), nullptr);
    klik(main->menu()->label("Label18"));
    EXPECT_EQ(ui::forms().existing("bhutang"), nullptr);
    prompter_.clear();
    EXPECT_EQ(ui::forms().open("bhutang"), nullptr);
    EXPECT_EQ(prompter_.lastText(), QString::fromLatin1(core::kTanpaHak));

    buka();
    EXPECT_TRUE(main->ikon(4)->isEnabled());
    klik(main->ikon(4));
    EXPECT_NE(ui::forms().existing("bhutang"), nullptr);
}

TEST_F(MenuTest, AnEntryShowsOnceItsFormIsRegistered) {
    QString missing;
    const core::EntriMenu* entry = nullptr;
    for (const auto& e : core::entri_menu())
        if (e.aksi == core::Aksi::Form && !ui::forms().has(QString::fromLatin1(e.form))) {
            missing = QString::fromLatin1(e.form);
            entry = &e;
            break;
        }
    if (!entry) GTEST_SKIP() << "every form of the menu is registered";
    buka();
    QAction* a = main->aksi(QString::fromLatin1(entry->kontrol));
    EXPECT_FALSE(a->isVisible());
    ganti_form(missing);
    main->segarkan();
    EXPECT_TRUE(a->isVisible());
    if (*entry->induk) {
        EXPECT_TRUE(main->aksi(QString::fromLatin1(entry->induk))->isVisible());
    }
}

TEST_F(MenuTest, TheMenuTreeHasItsCaptionsAndAlwaysAvailableEntries) {
    buka();
    const auto bar = main->menuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), "&Menu ");
    EXPECT_EQ(main->aksi("MNSpasi")->text(), "Setup K&artu");
    EXPECT_EQ(main->aksi("mpos1")->menu()->title(), "&Posting Tagihan (Pend) Jasa");
    for (const char* always : {"mnvr", "mCal", "mkel", "mnrs", "chat", "supportonline"}) {
        EXPECT_TRUE(main->aksi(always)->isVisible()) << always;
        EXPECT_TRUE(main->aksi(always)->isEnabled()) << always;
    }
    EXPECT_EQ(main->Label1->text(), "User :");
    EXPECT_EQ(main->Text2->text(), "ADMIN");
}

// Every menu walked from the bar: each entry shown has one letter, and no
// other entry of its menu has it, so Alt and the letters reach every entry.
TEST_F(MenuTest, EveryEntryOfEveryMenuHasALetterOfItsOwn) {
    buka();
    std::vector<QMenu*> menus{main->menuBar()->actions().at(0)->menu()};
    QStringList salah;
    for (size_t i = 0; i < menus.size(); ++i) {
        std::map<QString, QString> dipakai;
        for (QAction* a : menus[i]->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            if (a->menu()) menus.push_back(a->menu());
            const QString teks = a->text();
            const QString huruf = QKeySequence::mnemonic(teks).toString();
            if (huruf.isEmpty() || QString(teks).remove("&&").count('&') != 1) {
                salah << menus[i]->title() + ": \"" + teks + "\" has not one letter";
                continue;
            }
            if (const auto [it, baru] = dipakai.emplace(huruf, teks); !baru)
                salah << menus[i]->title() + ": \"" + teks + "\" and \"" + it->second + "\" share " + huruf;
        }
    }
    EXPECT_GT(menus.size(), 10u) << "every submenu walked";
    EXPECT_TRUE(salah.isEmpty()) << salah.join('\n').toStdString();
}

TEST_F(MenuTest, EveryEntryOpensItsOneForm) {
    ganti_semua_form();
    conn().execute("INSERT INTO jenistran (kode, keterangan, tipe) VALUES ('01', 'SETORAN', 'Tab/Dep')");
    conn().execute("INSERT INTO jenistran (kode, keterangan, tipe) VALUES ('02', 'ANGSURAN', 'Pinjaman')");
    buka();
    const auto check = [&](const QString& form, const QString& via, const std::function<void()>& use) {
        use();
        QWidget* first = ui::forms().existing(form);
        ASSERT_TRUE(first) << via.toStdString();
        EXPECT_TRUE(first->isVisible()) << via.toStdString();
        use();
        EXPECT_EQ(ui::forms().existing(form), first) << via.toStdString();
        EXPECT_EQ(jendela_dari(first), 1) << via.toStdString();
    };
    for (const auto& e : core::entri_menu()) {
        if (e.aksi != core::Aksi::Form) continue;
        QAction* a = main->aksi(QString::fromLatin1(e.kontrol));
        ASSERT_TRUE(a->isVisible()) << e.kontrol;
        check(QString::fromLatin1(e.form), QString::fromLatin1(e.kontrol), [a] { a->trigger(); });
    }
    for (int n = 1; n <= 6; ++n) {
        QLabel* icon = main->ikon(n);
        ASSERT_TRUE(icon->isVisibleTo(main));
        check(QString::fromLatin1(core::ikon_toolbar()[n - 1].form), icon->objectName(), [icon] { klik(icon); });
    }
    for (const auto& t : core::tombol_samping()) {
        QLabel* label = main->menu()->label(QString::fromLatin1(t.kontrol));
        ASSERT_TRUE(label->isVisibleTo(main->menu()));
        check(QString::fromLatin1(t.form), label->objectName(), [label] { klik(label); });
    }
    EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();
}

TEST_F(MenuTest, EntriesShowTheButtonsOfTheirMode) {
    for (const char* f : {"Dsales", "Optimasi2", "database"}) ganti_form(QString::fromLatin1(f));
    if (!pengganti.contains("Dsales")) GTEST_SKIP() << "the real forms set their own modes";
    buka();
    main->aksi("m24")->trigger();
    QWidget* dsales = ui::forms().existing("Dsales");
    ASSERT_TRUE(dsales);
    EXPECT_TRUE(dsales->findChild<QWidget*>("Command3")->isVisibleTo(dsales));
    EXPECT_TRUE(dsales->findChild<QWidget*>("Command1")->isVisibleTo(dsales));
    klik(main->menu()->label("Label13"));
    EXPECT_TRUE(dsales->findChild<QWidget*>("Command3")->isVisibleTo(dsales));
    EXPECT_FALSE(dsales->findChild<QWidget*>("Command1")->isVisibleTo(dsales));
    EXPECT_FALSE(dsales->findChild<QWidget*>("Command4")->isVisibleTo(dsales));
    main->aksi("MnBD")->trigger();
    QWidget* backup = ui::forms().existing("Optimasi2");
    EXPECT_TRUE(backup->findChild<QWidget*>("CmdSimpan3")->isVisibleTo(backup));
}

TEST_F(MenuTest, DeskMenuItemsNeedATransactionCodeButIconsAndSideButtonsDoNot) {
    for (const char* f : {"bpiutang", "bhutang"}) ganti_form(QString::fromLatin1(f));
    buka();
    const struct {
        const char* item;
        const char* form;
        const char* tipe;
        const char* message;
        int icon;
        const char* label;
    } cases[] = {
        {"m31", "bpiutang", "Pinjaman", "Kode Sandi Untuk Pinjaman Belum Ada. Harus Diisi Dulu !", 5, "Label14"},
        {"m51", "bhutang", "Tab/Dep", "Kode Sandi Untuk Tabungan Belum Ada. Harus Diisi Dulu !", 4, "Label18"},
    };
    for (const auto& c : cases) {
        // A code of the other desk does not count.
        conn().execute("DELETE FROM jenistran");
        conn().execute("INSERT INTO jenistran (kode, keterangan, tipe) VALUES ('X', 'LAIN', ?)",
                       {QString::fromLatin1(c.tipe) == "Pinjaman" ? "Tab/Dep" : "Pinjaman"});
        prompter_.clear();
        main->aksi(c.item)->trigger();
        ASSERT_EQ(prompter_.shown.size(), 1u) << c.item;
        EXPECT_EQ(prompter_.last().text, c.message);
        EXPECT_EQ(prompter_.last().title, "");
        EXPECT_EQ(ui::forms().existing(c.form), nullptr);

        // The icon and the side button skip the menu's guard; the loan desk
        // itself cannot open without a code of its type and says so.
        const bool menolak = QString::fromLatin1(c.form) == "bpiutang";
        prompter_.clear();
        klik(main->ikon(c.icon));
        EXPECT_EQ(ui::forms().existing(c.form) != nullptr, !menolak) << c.form;
        EXPECT_EQ(prompter_.shown.empty(), !menolak);
        ui::forms().closeAll();
        klik(main->menu()->label(c.label));
        EXPECT_EQ(ui::forms().existing(c.form) != nullptr, !menolak) << c.label;
        if (menolak) {
            EXPECT_EQ(prompter_.last().text, c.message);
        }
        ui::forms().closeAll();

        conn().execute("INSERT INTO jenistran (kode, keterangan, tipe) VALUES ('Y', 'SATU', ?)", {c.tipe});
        prompter_.clear();
        main->aksi(c.item)->trigger();
        EXPECT_TRUE(ui::forms().existing(c.form)) << c.item;
        EXPECT_TRUE(prompter_.shown.empty());
    }
}

TEST_F(MenuTest, HoverFramesAndHighlights) {
    ganti_semua_form();
    buka();
    masuki(main->ikon(3));
    for (int n = 1; n <= 6; ++n)
        for (char k : {'a', 'b', 'c', 'd'}) EXPECT_EQ(main->garis(n, k)->isVisibleTo(main), n == 3) << n << k;
    masuki(main->Picture1);
    for (char k : {'a', 'b', 'c', 'd'}) EXPECT_FALSE(main->garis(3, k)->isVisibleTo(main));
    masuki(main->ikon(2));
    masuki(main->menu()->Picture2);
    EXPECT_FALSE(main->garis(2, 'a')->isVisibleTo(main)) << "the side form hides the frames";

    core::Menu* side = main->menu();
    masuki(side->label("Label11"));
    for (const auto& t : core::tombol_samping())
        EXPECT_EQ(side->gambar(t.kontrol)->isVisibleTo(side), QByteArray(t.kontrol) == "Label11") << t.kontrol;
    masuki(side->Picture2);
    EXPECT_FALSE(side->gambar("Label11")->isVisibleTo(side));

    // A switched-off icon is shown but does not react.
    buka(flag_dengan(21));
    EXPECT_TRUE(main->ikon(4)->isVisibleTo(main));
    masuki(main->ikon(4));
    EXPECT_FALSE(main->garis(4, 'a')->isVisibleTo(main));
    EXPECT_FALSE(main->menu()->label("Label18")->isVisibleTo(main->menu()));
}

TEST_F(MenuTest, CalculatorAndRegionalSettingsSayWhenTheirProgramIsMissing) {
    QFile ini(path("ksp.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Program]\nKalkulator=/tidak/ada/kalkulator\nRegional=/tidak/ada/regional\n");
    ini.close();
    buka();
    main->aksi("mCal")->trigger();
    EXPECT_EQ(prompter_.lastText(), "Program Calculator tidak tersedia");
    main->aksi("mnrs")->trigger();
    EXPECT_EQ(prompter_.lastText(), "Program Regional Setting tidak tersedia");
    EXPECT_EQ(prompter_.shown.size(), 2u);
}

class PenangkapUrl : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void buka(const QUrl& url) { urls << url; }
};

TEST_F(MenuTest, SupportPagesOpenTheAddressesOfTheSettings) {
    QFile ini(path("ksp.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Support]\nChat=https://chat.koperasi.example/\n");
    ini.close();
    PenangkapUrl catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "buka");
    buka();
    main->aksi("chat")->trigger();
    main->aksi("supportonline")->trigger();
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0], QUrl("https://chat.koperasi.example/"));
    EXPECT_TRUE(catcher.urls[1].isValid());
}

TEST_F(MenuTest, InfoVersiShowsTheAboutSplashAndKeluarEnds) {
    buka();
    main->aksi("mnvr")->trigger();
    ASSERT_TRUE(main->splashTentang());
    EXPECT_TRUE(main->splashTentang()->isVisible());
    EXPECT_TRUE(main->splashTentang()->modeTentang());
    main->aksi("mkel")->trigger();  // deletes the window on close
    main = nullptr;
    EXPECT_TRUE(core::program_berakhir());
}

TEST_F(MenuTest, TransactionCodesAreUniqueByCodeAndDescriptionWithoutRegardToCase) {
    conn().execute("INSERT INTO jenistran (kode, keterangan, tipe) VALUES ('st', 'SETORAN TUNAI', 'Tab/Dep')");
    EXPECT_THROW(conn().execute("INSERT INTO jenistran (kode, keterangan) VALUES ('ST', 'LAIN')"), db::Error);
    EXPECT_THROW(conn().execute("INSERT INTO jenistran (kode, keterangan) VALUES ('X', 'setoran tunai')"), db::Error);
}

}  // namespace
}  // namespace menu_test

#include "menu_test.moc"
