// "Non Aktif Kolektif" of the saver and borrower lists changes accounts: its
// button and its key F8 ask the right the list's edit asks (13 for savers, 14
// for loans), once as the list opens and again as the close runs.
#include "core/hakakses.h"
#include "loans/dpelanggan_form.h"
#include "savings/dpemasok_form.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace nonaktif_kolektif_hak_test {
namespace {

class NonaktifKolektifHak : public test::DbTest {
protected:
    // The list `form` as the user `flag` opens it: its button, and the key F8.
    template <class Form>
    Form* buka(const char* form, const QString& flag) {
        ui::forms().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        masuk("K1", "KASIR", flag);
        return ui::forms().open_as<Form>(QString::fromLatin1(form));
    }
    static void f8(QWidget* form) {
        for (QShortcut* s : form->findChildren<QShortcut*>())
            if (s->key() == QKeySequence(Qt::Key_F8)) emit s->activated();
    }
    static QString hak(std::initializer_list<int> posisi) {
        QString f(68, '0');
        for (int n : posisi) f[n - 1] = '1';
        return f;
    }
};

TEST_F(NonaktifKolektifHak, TheCloseAsksTheRightOfTheListsEdit) {
    prompter_.defaultAnswer = false;
    const struct {
        const char* form;
        int hak_edit;
    } daftar[] = {{"DPemasok", 13}, {"Dpelanggan", 14}};
    for (const auto& d : daftar) {
        SCOPED_TRACE(d.form);
        // A clerk with only "Membuka Menu - Data": neither the key nor the
        // button runs it.
        QWidget* f = d.hak_edit == 13 ? static_cast<QWidget*>(buka<savings::DPemasok>(d.form, hak({12})))
                                      : static_cast<QWidget*>(buka<loans::Dpelanggan>(d.form, hak({12})));
        ASSERT_TRUE(f);
        auto* tombol = f->findChild<QPushButton*>("Command12");
        ASSERT_TRUE(tombol);
        EXPECT_FALSE(tombol->isEnabled());
        prompter_.clear();
        f8(f);
        tombol->click();
        EXPECT_TRUE(prompter_.shown.empty()) << prompter_.lastText().toStdString();

        // Opened with the right, which is gone by the time the close runs.
        f = d.hak_edit == 13 ? static_cast<QWidget*>(buka<savings::DPemasok>(d.form, hak({12, d.hak_edit})))
                             : static_cast<QWidget*>(buka<loans::Dpelanggan>(d.form, hak({12, d.hak_edit})));
        ASSERT_TRUE(f);
        tombol = f->findChild<QPushButton*>("Command12");
        EXPECT_TRUE(tombol->isEnabled());
        masuk("K1", "KASIR", hak({12}));
        prompter_.clear();
        f8(f);
        ASSERT_EQ(prompter_.shown.size(), 1U);
        EXPECT_EQ(prompter_.lastText(), core::kTanpaHak);
        EXPECT_FALSE(prompter_.last().question);

        // With it, the close asks its question.
        masuk("K1", "KASIR", hak({12, d.hak_edit}));
        prompter_.clear();
        f8(f);
        ASSERT_EQ(prompter_.shown.size(), 1U);
        EXPECT_TRUE(prompter_.last().question);
    }
}

}  // namespace
}  // namespace nonaktif_kolektif_hak_test
