// The account picker: what it lists, searching by number and by name, and the
// account it hands to its caller.
#include "ledger/pilih_perkiraan_form.h"
#include "support/fixture.h"
#include "ui/forms.h"

#include <QKeyEvent>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace pilih_perkiraan_test {
namespace {

using ledger::Akun;
using ledger::Dperkiraan_sok;

QStringList nomor(const std::vector<Akun>& rows) {
    QStringList out;
    for (const auto& a : rows) out << a.perkiraan;
    return out;
}

class PickerTest : public test::SampleTest {
protected:
    Dperkiraan_sok* buka(ledger::DaftarAkun d = ledger::DaftarAkun::Standar) {
        return Dperkiraan_sok::buka([this](const Akun& a) { dipilih.push_back(a); }, d);
    }
    std::vector<Akun> dipilih;
};

TEST_F(PickerTest, ListsDetailAccountsWithoutTheSurplusAccount) {
    const auto all = ledger::isi_data(conn());
    EXPECT_EQ(int(all.size()),
              conn().scalar("SELECT COUNT(*) FROM coa WHERE tingkat = 'D'").toInt() - 1);
    for (const auto& a : all) EXPECT_NE(a.perkiraan, "03.1302");
    EXPECT_EQ(all.front().perkiraan, "01.1101");
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const Akun& a, const Akun& b) { return a.perkiraan < b.perkiraan; }));
    // The search always narrows the standard list, also in the MODAL-only mode.
    EXPECT_EQ(nomor(ledger::cari1(conn(), "SHU")), QStringList{"03.1301"});
    // Without a surplus row the lists still work.
    conn().execute("DELETE FROM penghubung WHERE kode = 'rl'");
    EXPECT_EQ(ledger::isi_data(conn()).size(), all.size() + 1);
}

TEST_F(PickerTest, SearchByNumberOrNameKeepsItsWildcards) {
    conn().execute("INSERT INTO coa (perkiraan, deskripsi, grup, tingkat) VALUES "
                   "('06.1901', 'Bonus 100% Target', 'BIAYA', 'D'), ('06.1902', 'Bonus 1000 Target', 'BIAYA', 'D'), "
                   "('06.1903', 'Biaya_Lain', 'BIAYA', 'D'), ('06.1904', 'BiayaXLain', 'BIAYA', 'D')");
    const struct {
        const char* cari;
        QStringList hasil;
    } cases[] = {
        {"01.12", {"01.1201", "01.1202", "01.1203", "01.1204", "01.1205", "01.1206"}},
        {"bunga pinjaman rek", {"04.1104"}},  // letter case ignored
        // "%" and "_" keep their search meaning: "%" lists every account.
        {"100%", {"06.1901", "06.1902"}},
        {"ya_Lain", {"06.1903", "06.1904", "08.1103"}},
        {"tidak ada", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(nomor(ledger::cari1(conn(), c.cari)), c.hasil) << c.cari;
    EXPECT_EQ(ledger::cari1(conn(), "").size(), ledger::isi_data(conn()).size());
    EXPECT_EQ(ledger::cari1(conn(), "%").size(), ledger::isi_data(conn()).size());
}

TEST_F(PickerTest, HandsTheChosenAccountToItsCaller) {
    auto* p = buka();
    EXPECT_EQ(p->windowTitle(), "Pilih Perkiraan");
    EXPECT_EQ(p->Text1->text(), "01.1101");  // the first account until another is chosen

    // By number, then Enter in the list.
    p->Text3->setText("04.1201");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(p->Text3, &enter);
    ASSERT_EQ(p->model->rowCount(), 1);
    QCoreApplication::sendEvent(p->ListView1, &enter);
    ASSERT_EQ(dipilih.size(), 1u);
    EXPECT_EQ(dipilih[0].perkiraan, "04.1201");
    EXPECT_EQ(dipilih[0].deskripsi, "Pendapatan Administrasi Pinjaman");
    EXPECT_EQ(dipilih[0].grup, "PENDAPATAN");
    EXPECT_FALSE(ui::forms().existing("Dperkiraan_sok")->isVisible());

    // By name, choosing the second match; a search that finds nothing keeps the choice.
    p = buka();
    p->Text3->setText("beban bunga");
    p->Command53->click();
    ASSERT_EQ(p->model->rowCount(), 3);
    p->ListView1->setCurrentIndex(p->model->index(1, 0));
    EXPECT_EQ(p->Text2->text(), "Beban Bunga Simpanan Berjangka");
    p->Text3->setText("zzz");
    p->Command53->click();
    EXPECT_EQ(p->model->rowCount(), 0);
    p->cmdpilih->click();
    ASSERT_EQ(dipilih.size(), 2u);
    EXPECT_EQ(dipilih[1].perkiraan, "05.1102");
    EXPECT_EQ(dipilih[1].grup, "HPP");

    // "Keluar" hands nothing over.
    p = buka(ledger::DaftarAkun::Modal);
    EXPECT_EQ(p->Text1->text(), "03.1101");
    p->cmdkeluar->click();
    EXPECT_EQ(dipilih.size(), 2u);
}

TEST_F(PickerTest, SearchButtonFollowsTheSearchText) {
    auto* p = buka();
    EXPECT_TRUE(p->Command53->isEnabled());
    p->Text3->setText("x");
    EXPECT_TRUE(p->Command53->isEnabled());
    p->Text3->clear();
    EXPECT_FALSE(p->Command53->isEnabled());
}

}  // namespace
}  // namespace pilih_perkiraan_test
