/*
 * Leads the user through three steps that unlock one another: a correct password enables the
 * backup, a completed backup enables the deletion, and the deletion closes the form. The enabled
 * state of Command1 and Command2 is the only record of how far the user has come, so each slot
 * checks it again before acting. Closing the form runs kunci(), which puts it back to the first
 * step.
 */
#include "ledger/hapus_jurnal_form.h"

#include "core/database.h"
#include "core/setelan.h"
#include "core/users.h"
#include "core/setup/optimasi2_form.h"
#include "ledger/hapus_jurnal.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {
// The backup dialog in its delete-all mode; its callback runs only after a complete copy.
HapusJurnal::Cadangan& cadangan() {
    // Kept in a function's static so that set_cadangan() can replace it; `c` may also be set
    // empty, which backup() checks for.
    static HapusJurnal::Cadangan c = [](QWidget*, std::function<void()> selesai) {
        core::buka_optimasi2(core::ModeSalin::HapusJurnal, std::move(selesai));
    };
    return c;
}
}  // namespace

HapusJurnal::Cadangan HapusJurnal::set_cadangan(Cadangan c) {
    // After the swap `c` holds the earlier function, so a caller can put it back later.
    std::swap(c, cadangan());
    return c;
}

HapusJurnal::HapusJurnal(QWidget* parent) : JendelaJalan(parent) {
    setObjectName(QStringLiteral("HapusJurnal"));
    setWindowTitle(QStringLiteral("Hapus Jurnal"));

    auto* peringatan = new QGroupBox(QStringLiteral("Peringatan !!!"), this);
    auto* teks = new QLabel(QStringLiteral("Proses ini hanya dilakukan saat melakukan pemasukan saldo awal, jangan "
                                           "dilakukan jika system sudah berjalan !!!"),
                            peringatan);
    teks->setWordWrap(true);
    (new QVBoxLayout(peringatan))->addWidget(teks);

    Text1 = ui::kotak_sandi(this, QStringLiteral("Text1"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("BackUp Data"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Hapus Jurnal"));
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    Label3 = ui::bernama(new QLabel(QStringLiteral("Menghapus Seluruh Jurnal"), this), QStringLiteral("Label3"));

    auto* sandi = new QHBoxLayout;
    sandi->addWidget(new QLabel(QStringLiteral("Masukkan Password"), this));
    sandi->addWidget(Text1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(peringatan);
    layout->addLayout(sandi);
    layout->addLayout(ui::baris_tombol({Command1, Command2}));
    layout->addWidget(Label3);
    layout->addWidget(P1);

    connect(Text1, &QLineEdit::returnPressed, this, &HapusJurnal::enterPassword);
    connect(Command1, &QPushButton::clicked, this, &HapusJurnal::backup);
    connect(Command2, &QPushButton::clicked, this, &HapusJurnal::hapus);
    kunci();
    resize(460, 260);
}

void HapusJurnal::kunci() {
    Text1->clear();
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    P1->hide();
    Label3->hide();
}

// A running deletion calls back into this form's widgets, so closing is refused until it is over.
// Any other close forgets the password and both unlocked steps.
void HapusJurnal::closeEvent(QCloseEvent* e) {
    if (sibuk()) {
        e->ignore();
        return;
    }
    kunci();
    JendelaJalan::closeEvent(e);
}

void HapusJurnal::enterPassword() {
    core::HasilSandi r;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            r = core::coba_sandi(core::db(), core::KotakSandi::HapusJurnal,
                                 [&] { return core::cek_password_hapus(core::db(), Text1->text()); });
        }))
        return;
    if (!r.benar) {
        // A nonzero `detik` means a waiting time is in force, and its message takes the place of
        // the wrong password one.
        ui::prompter().message(r.detik ? core::pesan_jeda_password(r.detik) : QStringLiteral("Password Salah !"));
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    Command1->setEnabled(true);
}

void HapusJurnal::backup() {
    if (!Command1->isEnabled() || !cadangan()) return;
    cadangan()(this, [this] { cadanganSelesai(); });
}

void HapusJurnal::cadanganSelesai() {
    // The backup may finish after the form was closed and locked again; Command1 is then disabled
    // and the deletion stays locked.
    if (Command1->isEnabled()) Command2->setEnabled(true);
}

void HapusJurnal::hapus() {
    if (sibuk() || !Command2->isEnabled()) return;
    Command2->setEnabled(false);
    const bool ok = tahan([&] {
        P1->setValue(0);
        P1->show();
        Label3->show();
        const bool jadi =
            ui::jalankan(this, QStringLiteral("Proses hapus jurnal gagal, jurnal tidak berubah !"), [&] {
                hapus_semua_jurnal(core::db(), [this](qint64 selesai, qint64 total) {
                    // The bar counts in int while the rows are counted in qint64, so both values
                    // are capped at INT_MAX.
                    P1->setMaximum(int(std::min<qint64>(total, INT_MAX)));
                    P1->setValue(int(std::min<qint64>(selesai, INT_MAX)));
                    // Lets the bar repaint while the deletion holds this thread; user input is
                    // kept out so that no click arrives in the middle of the transaction.
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                });
            });
        P1->hide();
        Label3->hide();
        return jadi;
    });
    if (!ok) {
        // The journals are unchanged after a failure, so the backup still matches them and the
        // deletion may be tried again without a new one.
        Command2->setEnabled(true);
        return;
    }
    ui::prompter().message(QStringLiteral("Proses hapus jurnal sudah selesai !"));
    close();
}

}  // namespace ledger
