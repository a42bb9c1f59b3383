/*
 * Runs the two date repairs of the bank tables, one button each. A click runs its repair through
 * `ui::jalankan`; when that succeeds, the counts the repair returned go to one shared report,
 * which says the run is done and warns when rows were left broken.
 */
#include "cashbank/pembetulan_form.h"

#include "cashbank/pembetulan.h"
#include "core/database.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace cashbank {

Pembetulan::Pembetulan(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pembetulan"));
    setWindowTitle(QStringLiteral("Membetulkan Tabel Bank"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("PROSES 1"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("PROSES 2"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Command1);
    layout->addWidget(Command2);
    connect(Command1, &QPushButton::clicked, this, &Pembetulan::proses1);
    connect(Command2, &QPushButton::clicked, this, &Pembetulan::proses2);
    resize(320, 90);
}

void Pembetulan::lapor(const HasilPembetulan& h) {
    ui::prompter().message(QStringLiteral("sudah"));
    // A broken row with nothing to take its date from stays broken; say so rather than pretend.
    if (h.tidak_ditemukan > 0)
        ui::prompter().message(
            QStringLiteral("%1 baris tidak dapat dibetulkan karena data pasangannya tidak ditemukan").arg(h.tidak_ditemukan),
            QStringLiteral("Pesan"), ui::Icon::Warning);
}

// `h` is declared outside the lambda because the report needs it after the call. When the repair
// fails, `jalankan` returns false and nothing is reported as done. `proses2` follows the same
// pattern.
void Pembetulan::proses1() {
    HasilPembetulan h;
    if (ui::jalankan(this, ui::kPesanTakTerduga, [&] { h = betulkan_tanggal_bank(core::db()); })) lapor(h);
}

void Pembetulan::proses2() {
    HasilPembetulan h;
    if (ui::jalankan(this, ui::kPesanTakTerduga, [&] { h = betulkan_baris_voucher(core::db()); })) lapor(h);
}

}  // namespace cashbank
