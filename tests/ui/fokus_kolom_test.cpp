// A refusal that names its field: the action runner puts the focus there,
// brings a hidden tab page forward, and leaves the focus alone when the
// refusal names nothing or a control the form does not have.
#include "core/error.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

namespace fokus_kolom_test {
namespace {

TEST(FokusKolom, TheRefusedFieldGetsTheFocusAndItsPageComesForward) {
    ui::ScriptedPrompter p;
    QWidget form;
    auto* atas = new QLineEdit(&form);
    atas->setObjectName("atas");
    auto* tab = new QTabWidget(&form);
    auto* halaman1 = new QWidget;
    auto* halaman2 = new QWidget;
    auto* kode = new QLineEdit(halaman2);
    kode->setObjectName("kode");
    kode->setText("007");
    tab->addTab(halaman1, "Satu");
    tab->addTab(halaman2, "Dua");
    auto* l = new QVBoxLayout(&form);
    l->addWidget(atas);
    l->addWidget(tab);
    form.show();
    atas->setFocus();
    ASSERT_EQ(form.focusWidget(), atas);

    EXPECT_FALSE(ui::jalankan(&form, "gagal", [] { throw core::UserError("Kode sudah dipakai").di("tidak_ada"); }));
    EXPECT_EQ(form.focusWidget(), atas) << "a name the form does not have moves nothing";
    EXPECT_FALSE(ui::jalankan(&form, "gagal", [] { throw core::UserError("Tanpa kolom"); }));
    EXPECT_EQ(form.focusWidget(), atas);
    EXPECT_EQ(tab->currentIndex(), 0);

    EXPECT_FALSE(ui::jalankan(&form, "gagal", [] { throw core::UserError("Kode sudah dipakai", "PESAN").di("kode"); }));
    EXPECT_EQ(p.last().text, "Kode sudah dipakai");
    EXPECT_EQ(p.last().title, "PESAN");
    EXPECT_EQ(form.focusWidget(), kode);
    EXPECT_EQ(tab->currentIndex(), 1) << "its page comes forward";
    EXPECT_EQ(kode->selectedText(), "007") << "typed over at once";

    // A failure that is no refusal names no field.
    atas->setFocus();
    EXPECT_FALSE(ui::jalankan(&form, "gagal", [] { throw std::runtime_error("disk"); }));
    EXPECT_EQ(form.focusWidget(), atas);
}

}  // namespace
}  // namespace fokus_kolom_test
