/*
 * Walks the user through sending one month's movements into another database, as five boxed steps
 * in one window. Two pieces of state tie the steps together: `periode_`, set once Hitung Mutasi
 * succeeds, and the enabled state of Command4, which a passed Cek Link turns on and a newly chosen
 * target turns off. The check and the send each open the target afresh from the path in Text3 and
 * read the month through periode(). The database work runs inside ui::jalankan, and a handler
 * stops there when it returns false.
 */
#include "ledger/konsolidasi_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/setup/database_form.h"
#include "core/tanggal_transaksi.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

// The layout must stay a QVBoxLayout: the constructor casts `layout()` back to that type to add
// each step's own rows. An empty hint adds no label.
QGroupBox* kotak_langkah(QWidget* parent, const QString& judul, const QString& petunjuk = {}) {
    auto* g = new QGroupBox(judul, parent);
    auto* v = new QVBoxLayout(g);
    if (!petunjuk.isEmpty()) {
        auto* l = new QLabel(petunjuk, g);
        l->setWordWrap(true);
        v->addWidget(l);
    }
    return g;
}

}  // namespace

Konsolidasi::Konsolidasi(QWidget* parent) : JendelaJalan(parent) {
    setObjectName(QStringLiteral("Konsolidasi"));
    setWindowTitle(QStringLiteral("Konsolidasi"));
    const QDate hari_ini = core::hari_ini();

    auto* l1 = kotak_langkah(this, QStringLiteral("Langkah 1. Menentukan tanggal dan judul (header) jurnal"),
                       QStringLiteral("Tanggal jurnal sebaiknya tanggal terakhir bulan sebelumnya, keterangan berisi "
                                      "nama unit dan bulannya."));
    DTPicker1 = ui::kotak_tanggal(l1, QStringLiteral("DTPicker1"));
    {
        // These limits guide the entry; kirim_konsolidasi checks the date again before it sends.
        const core::RentangTanggal r = core::rentang_tanggal_kotak();
        ui::batasi_tanggal(DTPicker1, r.awal, r.akhir);
    }
    DTPicker1->setDate(hari_ini);
    txtket = ui::kotak_teks(l1, QStringLiteral("txtket"), 50);
    auto* f1 = new QFormLayout;
    f1->addRow(QStringLiteral("Tanggal"), DTPicker1);
    f1->addRow(QStringLiteral("Keterangan"), txtket);
    static_cast<QVBoxLayout*>(l1->layout())->addLayout(f1);

    auto* l2 = kotak_langkah(this, QStringLiteral("Langkah 2. Pilih database konsolidasi (tujuan)"));
    Command1 = ui::tombol(l2, QStringLiteral("Command1"), QStringLiteral("Pilih Database"));
    Text3 = ui::kotak_teks(l2, QStringLiteral("Text3"));
    // Read-only so that the path changes through setTujuan, which also withdraws the last check; a
    // path typed here would leave Command4 enabled for an unchecked target.
    Text3->setReadOnly(true);
    auto* f2 = new QFormLayout;
    f2->addRow(Command1);
    f2->addRow(QStringLiteral("Lokasi Database :"), Text3);
    static_cast<QVBoxLayout*>(l2->layout())->addLayout(f2);

    auto* l3 = kotak_langkah(this, QStringLiteral("Langkah 3. Mempersiapkan data mutasi perkiraan"));
    Command2 = ui::tombol(l3, QStringLiteral("Command2"), QStringLiteral("Hitung Mutasi"));
    Frame6 = ui::bernama(new QGroupBox(QStringLiteral("Pilih Periode Fiskal"), l3), QStringLiteral("Frame6"));
    Combo1 = ui::bernama(new QComboBox(Frame6), QStringLiteral("Combo1"));
    Combo2 = ui::bernama(new QComboBox(Frame6), QStringLiteral("Combo2"));
    for (QComboBox* c : {Combo1, Combo2}) c->setEditable(true);  // typed text is accepted and checked
    for (int b = 1; b <= 12; ++b) Combo1->addItem(QString::number(b));
    // The list is a convenience, not the limit: baca_periode also takes a typed year such as 2003,
    // down to 1900.
    for (int t = 2005; t <= hari_ini.year(); ++t) Combo2->addItem(QString::number(t));
    Combo1->setCurrentText(QString::number(hari_ini.month()));
    Combo2->setCurrentText(QString::number(hari_ini.year()));
    Command6 = ui::tombol(Frame6, QStringLiteral("Command6"), QStringLiteral("OK"));
    auto* fp = new QFormLayout(Frame6);
    fp->addRow(QStringLiteral("Bulan"), Combo1);
    fp->addRow(QStringLiteral("Tahun"), Combo2);
    fp->addRow(Command6);
    Frame6->hide();
    Label13 = ui::bernama(new QLabel(l3), QStringLiteral("Label13"));
    Label13->hide();
    auto* v3 = static_cast<QVBoxLayout*>(l3->layout());
    v3->addWidget(Command2);
    v3->addWidget(Frame6);
    v3->addWidget(Label13);

    auto* l4 = kotak_langkah(this, QStringLiteral("Langkah 4.  Memastikan Link Perkiraan"),
                       QStringLiteral("Pastikan setiap nomor perkiraan yang ditulis pada link ada di daftar perkiraan "
                                      "database tujuan."));
    Command3 = ui::tombol(l4, QStringLiteral("Command3"), QStringLiteral("Cek Link"));
    l4->layout()->addWidget(Command3);

    auto* l5 = kotak_langkah(this, QStringLiteral("Langkah 5. Lakukan Konsolidasi"));
    Command4 = ui::tombol(l5, QStringLiteral("Command4"), QStringLiteral("Konsolidasi"));
    // Stays off until cekLink has passed for the chosen target.
    Command4->setEnabled(false);
    l5->layout()->addWidget(Command4);

    cmdkeluar = ui::tombol(this, QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* g : {l1, l2, l3, l4, l5}) layout->addWidget(g);
    layout->addLayout(ui::baris_tombol({cmdkeluar}));

    connect(Command1, &QPushButton::clicked, this, &Konsolidasi::pilihDatabase);
    // Command2 just opens the period box; the calculation starts with Command6 inside it.
    connect(Command2, &QPushButton::clicked, Frame6, &QWidget::show);
    connect(Command6, &QPushButton::clicked, this, &Konsolidasi::hitungMutasi);
    connect(Command3, &QPushButton::clicked, this, &Konsolidasi::cekLink);
    connect(Command4, &QPushButton::clicked, this, &Konsolidasi::konsolidasi);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    // Enter leaves a date box for the next, as on every form.
    ui::pasang_enter_tab(this);
    resize(560, 680);
}

// `periode_` is kept: the movements belong to the open database and do not depend on the target.
void Konsolidasi::setTujuan(const QString& lokasi) {
    Text3->setText(lokasi);
    Command4->setEnabled(false);  // a new target needs its own check
}

// Throws while no month has been calculated, so call it inside ui::jalankan, as both callers do.
// They open the target first, so a missing target is reported before a missing month.
const Periode& Konsolidasi::periode() const {
    if (!periode_) throw core::UserError(QStringLiteral("Jalankan dulu Langkah 3 (Hitung Mutasi) !"), {});
    return *periode_;
}

void Konsolidasi::pilihDatabase() {
    core::ModePilihFile mode;
    mode.caption = QStringLiteral("Pilih Database");
    mode.frame = QStringLiteral("Pilih database konsolidasi (tujuan)");
    mode.pola = QStringLiteral("*.db");
    // The callback holds `this`, so it must not run after the window is gone.
    mode.terima = [this](const QString& path) { setTujuan(path); };
    mode.pemanggil = QStringLiteral("Konsolidasi");
    core::pilih_file(mode);
}

void Konsolidasi::hitungMutasi() {
    Label13->hide();
    HasilMutasi h;
    Periode p;
    // The typed month is read inside the guarded call, so "13" ends here with the period box still
    // open for correction and `periode_` unchanged.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            p = baca_periode(Combo1->currentText(), Combo2->currentText());
            h = simpan_mutasi(core::db(), p);
        }))
        return;
    // Later steps take just the month from here. They total the journal lines again instead of
    // reading the columns simpan_mutasi wrote, so a line posted after this step is still sent.
    periode_ = p;
    // A warning at this step, but the same accounts make Cek Link and the send refuse the month.
    if (!h.bukan_detail.isEmpty())
        ui::prompter().message(QStringLiteral("Baris jurnal bulan ini pada perkiraan yang bukan perkiraan detail tidak "
                                              "dihitung: ") +
                                   h.bukan_detail.join(QStringLiteral(", ")),
                               QStringLiteral("Pesan"), ui::Icon::Warning);
    ui::prompter().message(QStringLiteral("Proses Hitung Saldo selesai !"));
    Frame6->hide();
    Label13->setText(QStringLiteral("Mutasi Bulan %1 Tahun %2").arg(p.bulan).arg(p.tahun));
    Label13->show();
}

void Konsolidasi::cekLink() {
    // Turned off before the check, so a failure also cancels an earlier pass.
    Command4->setEnabled(false);
    QString pesan;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            auto tujuan = buka_tujuan(core::db(), Text3->text());
                pesan = cek_link(core::db(), *tujuan, periode());
        }))
        return;
    ui::prompter().message(pesan);
    Command4->setEnabled(true);
}

void Konsolidasi::konsolidasi() {
    if (!Command4->isEnabled()) return;
    const bool ok = tahan([&] {
        return ui::jalankan(this, ui::kPesanTakTerduga, [&] {
            auto tujuan = buka_tujuan(core::db(), Text3->text());
            kirim_konsolidasi(core::db(), *tujuan, {DTPicker1->date(), txtket->text(), periode()});
        });
    });
    // A refusal keeps the window open with Command4 still enabled. That matters when the journal
    // landed but was not recorded here: pressing again records it without resending. Once an
    // earlier send has been reported as found and recorded, another press sends a second journal.
    if (!ok) return;
    ui::prompter().message(QStringLiteral("Proses selesai !"), QStringLiteral("Pesan"), ui::Icon::Information);
    // If the window is shown again, another send first needs a new Cek Link, since two completed
    // sends of one month make two journals.
    Command4->setEnabled(false);
    close();
}

}  // namespace ledger
