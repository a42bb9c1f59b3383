#include "posting/jendela_jasa_form.h"

#include "core/setup/optimasi2_form.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace posting {

TombolJasa pasang_tombol_jasa(QWidget* form, QVBoxLayout* utama, const NamaTombol& rekap, const NamaTombol& posting,
                              bool posting_kedua, const std::function<void()>& excel) {
    TombolJasa t;
    t.rekap = ui::tombol(form, rekap.nama, rekap.caption);
    t.posting = ui::tombol(form, posting.nama, posting.caption);
    t.excel = ui::tombol(form, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    t.backup = ui::tombol(form, QStringLiteral("Command4"), QStringLiteral("Backup"));
    t.keluar = ui::tombol(form, QStringLiteral("Command5"), QStringLiteral("Keluar"));
    for (QPushButton* b : {t.posting, t.excel, t.backup}) b->setEnabled(false);
    utama->addLayout(posting_kedua ? ui::baris_tombol({t.rekap, t.posting, t.excel, t.backup, t.keluar})
                                   : ui::baris_tombol({t.rekap, t.excel, t.backup, t.posting, t.keluar}));
    t.P1 = ui::bernama(new QProgressBar(form), QStringLiteral("P1"));
    t.P1->hide();
    utama->addWidget(t.P1);
    utama->addStretch();

    QObject::connect(t.excel, &QPushButton::clicked, form, excel);
    QPushButton* backup = t.backup;
    QObject::connect(t.backup, &QPushButton::clicked, form, [backup] {
        core::buka_optimasi2(core::ModeSalin::Backup);
        backup->setEnabled(false);
    });
    QObject::connect(t.keluar, &QPushButton::clicked, form, [form] { form->close(); });
    return t;
}

void jalankan_rekap_jasa(QWidget* form, const TombolJasa& t, const QString& teks_gagal,
                         const std::function<void(const KemajuanJendela&)>& kerja) {
    bool ok = false;
    {
        ui::JalanBatch jalan(form, t.P1, 1.0);
        ok = ui::jalankan(form, teks_gagal, [&] { kerja(jalan.kemajuan()); });
    }
    t.P1->hide();
    // After the bar: the form's controls come back as they were before the recap.
    if (ok)
        for (QPushButton* b : {t.posting, t.backup, t.excel}) b->setEnabled(true);
}

bool jalankan_posting_jendela(QWidget* form, const TombolJasa& t, QPushButton* picker, bool tanpa_akun, double skala,
                              const QString& teks_gagal, const std::function<bool(const KemajuanJendela&)>& kerja) {
    t.posting->setEnabled(false);
    bool ok = false, dijalankan = false;
    {
        ui::JalanBatch jalan(form, t.P1, skala);
        ok = ui::jalankan(form, teks_gagal, [&] { dijalankan = kerja(jalan.kemajuan()); });
        if (ok && dijalankan) jalan.penuh();
    }
    t.P1->hide();
    // Only a missing expense account gives the button back; otherwise the next recap does.
    if (tanpa_akun) {
        t.posting->setEnabled(true);
        picker->setFocus();
        return false;
    }
    if (!ok) return false;
    if (!dijalankan) return true;
    ui::prompter().message(QStringLiteral("Proses posting selesai !"), {}, ui::Icon::None);
    return false;
}

}  // namespace posting
