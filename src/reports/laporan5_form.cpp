/*
 * Runs ledger reports for one account between two dates. The picker behind Command1 fills the code
 * and name boxes, and an OK button made by tombol_laporan calls tampilkan with its report name.
 * That method gathers the parameters, asks or checks what the report needs, then computes the
 * opening and closing balances and adds them before the report is built and previewed. The reports
 * "rdbesar" and "rdbbantu" stop when no account is chosen; other names go on without one.
 */
#include "reports/laporan5_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "core/uang.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "ledger/report/report.h"
#include "reports/buku_besar.h"
#include "reports/laporan_form.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

namespace {


}  // namespace

Flaporan5::Flaporan5(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Flaporan5"));
    setWindowTitle(QStringLiteral("Laporan"));
    // Code and name are filled together by the picker's callback below, so the two boxes describe
    // the same account. Code that sets one must set the other, since both go into the report's
    // parameters.
    txtkode = ui::kotak_baca(this, QStringLiteral("txtkode"));
    txtnama = ui::kotak_baca(this, QStringLiteral("txtnama"));
    Command1 = ui::tombol_pilih(this, QStringLiteral("Command1"), QStringLiteral("Pilih perkiraan"));
    DTPicker1 = ui::kotak_tanggal(this, QStringLiteral("DTPicker1"));
    DTPicker2 = ui::kotak_tanggal(this, QStringLiteral("DTPicker2"));
    DTPicker1->setDate(core::hari_ini());
    DTPicker2->setDate(core::hari_ini());

    auto* isian = new QGridLayout;
    isian->addWidget(new QLabel(QStringLiteral("Perkiraan"), this), 0, 0);
    isian->addWidget(txtkode, 0, 1);
    isian->addWidget(Command1, 0, 2);
    isian->addWidget(txtnama, 0, 3, 1, 3);
    isian->addWidget(new QLabel(QStringLiteral("Dari"), this), 1, 0);
    isian->addWidget(DTPicker1, 1, 1);
    isian->addWidget(new QLabel(QStringLiteral("Sampai"), this), 1, 2);
    isian->addWidget(DTPicker2, 1, 3);
    isian->setColumnStretch(5, 1);

    auto* tempat = new QHBoxLayout;
    tempat->addStretch();
    tombol = tombol_laporan(this, tempat, objectName(), [this](const QString& laporan) { tampilkan(laporan); });
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));
    tempat->addWidget(Command2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(isian);
    v->addLayout(tempat);

    connect(Command1, &QPushButton::clicked, this, [this] {
        ledger::Dperkiraan_sok::buka([this](const ledger::Akun& a) {
            txtkode->setText(a.perkiraan);
            txtnama->setText(a.deskripsi);
        });
    });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // Enter leaves a date box for the next, as on every form.
    ui::pasang_enter_tab(this);
}

// Tells the user to pick an account when the code box is empty and returns false, so the caller
// can simply return; with an account it is silent. Only the code is tested, not the name.
bool Flaporan5::ada_perkiraan() {
    if (!txtkode->text().isEmpty()) return true;
    ui::prompter().message(QStringLiteral("Pilih perkiraan dulu !"), QStringLiteral("Pesan"));
    return false;
}

void Flaporan5::tampilkan(const QString& laporan) {
    const QString kode = txtkode->text();
    // The dates are read once, so the balances and the report's rows cover the same period. The
    // report gets them as ISO text, such as 2024-03-05, while the balance functions take the QDate
    // values.
    const QDate dari = DTPicker1->date(), sampai = DTPicker2->date();
    ledger::report::Parameter p{{QStringLiteral("perkiraan"), kode},
                                {QStringLiteral("nama"), txtnama->text()},
                                {QStringLiteral("dari"), dari.toString(Qt::ISODate)},
                                {QStringLiteral("sampai"), sampai.toString(Qt::ISODate)}};
    // Writes into p by reference, so it must run before p is handed to buat_laporan. Both amounts
    // are converted with dari_sen and formatted as text here, so the report receives finished
    // strings.
    const auto saldo = [&](const SaldoPeriode& s) {
        p.insert(QStringLiteral("saldo_awal"), core::standar(core::dari_sen(s.awal)));
        p.insert(QStringLiteral("saldo_akhir"), core::standar(core::dari_sen(s.akhir)));
    };
    QString gagal = QString::fromLatin1(ledger::report::kGagal1);
    if (laporan == QLatin1String("rdbbantu")) {
        // A "no" does not cancel the report: the answer only becomes the "saldo" parameter, and
        // the run goes on either way once an account is present.
        const bool per_baris = ui::prompter().ask(
            QStringLiteral("Apakah Anda ingin menampilkan saldo transaksi juga ?\n"
                           "Tunggu beberapa saat untuk penampilan saldo transaksi jika YES (Y)...!!"),
            QStringLiteral("Konfirmasi"));
        if (!ada_perkiraan()) return;
        p.insert(QStringLiteral("saldo"), per_baris);
        p.insert(QStringLiteral("normal"), true);
        p.insert(QStringLiteral("ttd"), true);
        gagal = QStringLiteral(" Laporan tidak bisa di tampilkan");
    } else if (laporan == QLatin1String("rdbesar") && !ada_perkiraan()) {
        return;
    }
    // Balances and report are computed inside one guarded call, under the failure text chosen
    // above: the general one, or the special wording set for "rdbbantu".
    ui::jalankan(this, gagal, [&] {
        db::Connection& conn = core::db();
        // Only "rdbesar" takes its balances from saldo_buku_besar; the other names, the cash
        // movement among them, share saldo_buku_bantu.
        if (laporan == QLatin1String("rdbesar")) {
            saldo(saldo_buku_besar(conn, kode, dari, sampai));
        } else {
            // Without an account the cash movement shows no rows and zero balances.
            saldo(saldo_buku_bantu(conn, kode, dari, sampai));
        }
        ledger::report::pratinjau(ledger::report::buat_laporan(laporan, conn, p), this);
    });
}

}  // namespace reports
