/*
 * Builds the two windows that lead to and run the data roll-up. The first either opens the copy
 * form in its compress mode or, by a hidden key, goes straight to the second. The second holds one
 * cut-off date that its four step buttons share; each click hands its work to langkah(), which
 * locks the window, runs the work and spends the button on success. The exit button stays disabled
 * until the journal step has succeeded.
 */
#include "ledger/optimasi3_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/nomor.h"
#include "core/setup/optimasi2_form.h"
#include "core/tanggal_transaksi.h"
#include "ledger/kompres.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

QLabel* teks(QWidget* parent, const QString& t) {
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    return l;
}

}  // namespace

Optimasi::Optimasi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Optimasi"));
    setWindowTitle(QStringLiteral("BackUp / Compress Database"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(teks(this, QStringLiteral(
        "BackUp / Compress Database merupakan suatu proses rekap data yang bertujuan untuk meningkatkan kecepatan "
        "software. Sebelum memulai proses ini, data-data yang dianggap bermasalah harus dibetulkan terlebih dahulu. "
        "Proses ini dilakukan dengan cara meng-copy (mem-backup) database kemudian menghapus data-data yang tidak "
        "diperlukan lagi.")));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Lanjutkan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Batal"));
    v->addLayout(ui::baris_tombol({Command1, Command2}));
    connect(Command1, &QPushButton::clicked, this, [this] {
        // The copy form is opened in mode Kompres before this window closes, so the user goes from
        // one to the other.
        core::buka_optimasi2(core::ModeSalin::Kompres);
        close();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
    // A blank on "Batal" goes to the roll-up without a copy.
    Command2->installEventFilter(this);
}

// Filters events of "Batal" before the button sees them. Returning true swallows the blank;
// otherwise QPushButton would take it as a click and merely close the window. Mouse clicks and
// other keys pass through unchanged.
bool Optimasi::eventFilter(QObject* o, QEvent* e) {
    if (o == Command2 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        ui::forms().open(QStringLiteral("Optimasi3"));
        close();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

Optimasi3::Optimasi3(QWidget* parent) : JendelaJalan(parent) {
    setObjectName(QStringLiteral("Optimasi3"));
    setWindowTitle(QStringLiteral("Kompress Data"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(teks(this, QStringLiteral(
        "Tentukan batas terakhir sampai dengan tanggal berapa, data Anda yang ingin di hapus")));
    auto* fiskal = new QGroupBox(QStringLiteral("Kondisi Fiskal"), this);
    auto* fl = new QHBoxLayout(fiskal);
    DTPicker1 = ui::kotak_tanggal(fiskal, QStringLiteral("DTPicker1"));
    const core::RentangTanggal r = core::rentang_tanggal_kotak();
    ui::batasi_tanggal(DTPicker1, r.awal, r.akhir);
    DTPicker1->setDate(core::hari_ini());
    Text2 = ui::kotak_baca(fiskal, QStringLiteral("Text2"));
    Text2->setText(ui::tanggal_tampil(DTPicker1->date()));
    ui::tampilkan_tanggal(DTPicker1, Text2);
    txtnomor = ui::kotak_baca(fiskal, QStringLiteral("txtnomor"));
    fl->addWidget(new QLabel(QStringLiteral("Sampai Tanggal"), fiskal));
    fl->addWidget(DTPicker1);
    fl->addWidget(Text2);
    fl->addWidget(txtnomor);
    v->addWidget(fiskal);
    v->addWidget(teks(this, QStringLiteral("Klik tombol-tombol dibawah untuk menghapus data")));

    auto* g = new QGridLayout;
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Rekap Simpanan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Rekap Pinjaman"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Rekap Kas Bank"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Rekap Jurnal"));
    // The order of this table gives the numbers on screen: savings is 1, loans 2, cash and bank 3,
    // journals 4. The control names do not follow that order.
    const std::pair<QPushButton*, const char*> tombol_langkah[] = {
        {Command4, "Tombol ini menghapus semua transaksi tabungan, yang sudah pernah di cetak ke dalam buku tabungan "
                   "dijadikan satu transaksi \"Saldo Per  tanggal  xxx\""},
        {Command2, "Tombol ini menghapus semua transaksi pinjaman yang sudah dibayar / sudah lunas"},
        {Command3, "Tombol ini menghapus semua transaksi Kas Bank di bawah tanggal diatas"},
        {Command1, "Tombol ini menghapus semua jurnal yang bertanggal dibawah tanggal diatas, dan me rekap nya menjadi "
                   "satu jurnal \"Saldo Awal\" dengan tanggal sama dengan pilihan diatas "}};
    int baris = 0;
    for (const auto& [tombol, penjelasan] : tombol_langkah) {
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(baris + 1), this), baris, 0);
        g->addWidget(tombol, baris, 1);
        // The row is advanced in the last use only, because the number, the button and the text of
        // one step must share it: with baris at 0 the label reads "1." and all three land in row
        // 0.
        g->addWidget(teks(this, QString::fromUtf8(penjelasan)), baris++, 2);
    }
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    v->addWidget(teks(this, QStringLiteral(
        "Jika suatu saat Anda memerlukan data-data yang sudah terlanjur dihapus, Anda bisa membuka kembali database "
        "BackUp dengan cara mengubah lokasi database ke direktori tempat Anda menyimpan database BackUp. ")));

    Label13 = ui::bernama(new QLabel(QStringLiteral("Nomor"), this), QStringLiteral("Label13"));
    Label14 = ui::bernama(new QLabel(QStringLiteral("Nomor Transaksi"), this), QStringLiteral("Label14"));
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P2 = ui::bernama(new QProgressBar(this), QStringLiteral("P2"));
    // Hidden widgets take no room in the layout, so the progress area appears only while langkah()
    // runs a step.
    for (QWidget* w : std::initializer_list<QWidget*>{Label13, Label14, P1, P2}) {
        w->hide();
        v->addWidget(w);
    }
    Command14 = ui::tombol(this, QStringLiteral("Command14"), QStringLiteral("Keluar"));
    // Disabled on the button itself, so enabling the whole window again after a step does not
    // enable it. Only the journal step lifts this.
    Command14->setEnabled(false);
    v->addLayout(ui::baris_tombol({Command14}));
    connect(Command14, &QPushButton::clicked, this, [this] { close(); });

    connect(Command4, &QPushButton::clicked, this, [this] {
        // Asked before langkah() starts, so no dialog waits inside a running step. The answer is
        // captured by value, while the date is read only when the step runs.
        const bool semua = ui::prompter().ask(
            QStringLiteral("Apakah proses kompress kartu simpanan termasuk yang belum dicetak ?"),
            QStringLiteral("KONFIRMASI"));
        langkah(Command4, true, [this, semua] {
            rekap_simpanan(core::db(), DTPicker1->date(), semua);
            return QStringLiteral("Proses rekap selesai !");
        });
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        langkah(Command2, true, [this] {
            rekap_pinjaman(core::db(), DTPicker1->date());
            return QStringLiteral("Proses rekap selesai !");
        });
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        langkah(Command3, false, [this] {
            rekap_kasbank(core::db(), DTPicker1->date());
            return QStringLiteral("Data dibawah tanggal tersebut sudah dihapus!");
        });
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        langkah(Command1, false, [this] {
            // Replaces the previewed number with the one the saved journal really got.
            txtnomor->setText(rekap_jurnal(core::db(), DTPicker1->date()).nomor);
            // The window is still disabled at this point. Qt notes the button's own state now, and
            // the button becomes usable when langkah() enables the window again.
            Command14->setEnabled(true);
            return QStringLiteral("Proses rekap jurnal selesai !");
        });
    });
    ui::pasang_enter_tab(this);
    // A preview: the number is drawn when the journal step saves.
    ui::jalankan(this, ui::kPesanTakTerduga,
                 [this] { txtnomor->setText(core::buat_nomor(QStringLiteral("GL"), QStringLiteral("GL"))); });
}

// The work runs inside tahan() and, within it, ui::jalankan(), whose result tells success from
// failure. The text returned by `jalan` leaves the lambda through `pesan`, which is shown only on
// success. `label` decides whether the two number labels appear beside the bar.
void Optimasi3::langkah(QPushButton* tombol, bool label, const std::function<QString()>& jalan) {
    // A spent step does nothing, even if it is called by a way other than its button.
    if (!tombol->isEnabled()) return;
    QString pesan;
    const bool ok = tahan([&] {
        // The steps are set-wide statements in one transaction: the bar only
        // shows that one is running.
        P2->setRange(0, 0);
        P2->show();
        Label13->setVisible(label);
        Label14->setVisible(label);
        // Locks the date and all buttons for the length of the step, so no second step can start
        // and the cut-off cannot change under it.
        setEnabled(false);
        // The work blocks this thread, so the bar and labels must be painted now or they would not
        // show before it ends. User input is left out of this round of events.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const bool jadi = ui::jalankan(this, ui::kPesanTakTerduga, [&] { pesan = jalan(); });
        // Reached after a failure too, or the window would stay locked. Buttons spent by earlier
        // steps were disabled one by one and remain so.
        setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Label13, Label14, P1, P2}) w->hide();
        return jadi;
    });
    if (!ok) return;
    // Done before the message, so the button is already spent while the message is open.
    tombol->setEnabled(false);
    ui::prompter().message(pesan, {});
}


}  // namespace ledger
