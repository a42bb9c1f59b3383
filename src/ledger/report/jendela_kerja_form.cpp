#include "ledger/report/jendela_kerja_form.h"

#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace ledger::report {

JendelaKerjaDasar::~JendelaKerjaDasar() = default;

QProgressBar* JendelaKerjaDasar::pasang_bar() {
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();
    return P1;
}

bool JendelaKerjaDasar::tahan(const std::function<bool()>& kerja) {
    if (sibuk_) return false;
    sibuk_ = true;
    const bool ok = kerja();
    sibuk_ = false;
    return ok;
}

bool JendelaKerjaDasar::langkah(const QString& gagal, const std::function<void(ui::JalanBatch&)>& kerja,
                                double skala) {
    return tahan([&] {
        ui::JalanBatch jalan(this, P1, skala);
        return ui::jalankan(this, gagal, [&] { kerja(jalan); });
    });
}

void JendelaKerjaDasar::pasang_pilih_semua(QCheckBox* kotak) {
    pilih_semua_ = kotak;
    connect(kotak, &QCheckBox::clicked, this, [this](bool on) {
        pilih_semua(on);
        tampil_total();
    });
}

void JendelaKerjaDasar::pasang_cari(QLineEdit* kotak, AturanCari aturan) {
    cari_ = CariKerja(aturan);
    // Enter searches on rather than moving to the next field.
    kotak->setProperty("enterAction", true);
    connect(kotak, &QLineEdit::returnPressed, this, [this, kotak] { cari(kotak->text()); });
}

void JendelaKerjaDasar::cari(const QString& teks) {
    const HasilCari h = cari_berikut(cari_, teks);
    if (h.tidak_ditemukan) {
        ui::prompter().message(QStringLiteral("Tidak ditemukan"));
        return;
    }
    if (h.baris < 0) return;
    ListView1->selectRow(h.baris);
    ListView1->scrollTo(ListView1->model()->index(h.baris, 0));
    ListView1->setFocus();
}

void JendelaKerjaDasar::bekukan(bool beku, QWidget* filter, std::initializer_list<QPushButton*> tombol) {
    for (QWidget* w : std::initializer_list<QWidget*>{ListView1, filter, pilih_semua_}) w->setEnabled(!beku);
    for (QPushButton* b : tombol) b->setEnabled(beku);
}

void JendelaKerjaDasar::closeEvent(QCloseEvent* e) {
    if (sibuk_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace ledger::report
