/*
 * Builds a one-row filter that offers all products or a single one, and reads the choice back. The
 * frame is built first and its list filled by a separate call; produk() then looks at Option1
 * alone to decide whether the list's text counts.
 */
#include "savings/filter_produk_form.h"

#include "core/database.h"
#include "savings/filter_produk.h"
#include "ui/kontrol.h"
#include "ui/panel_kriteria.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace savings {

std::optional<QString> FilterProduk::produk() const {
    if (Option1->isChecked()) return std::nullopt;
    return Combo1->currentText();
}

FilterProduk pasang_filter_produk(QWidget* form, QVBoxLayout* utama, const QString& nama_frame,
                                  const QString& nama_check) {
    FilterProduk f;
    auto* frame = ui::bernama(new QGroupBox(QStringLiteral("Pilih Produk Simpanan Sukarela"), form), nama_frame);
    auto* baris = new QHBoxLayout(frame);
    f.Option1 = ui::bernama(new QRadioButton(QStringLiteral("Semua"), frame), QStringLiteral("Option1"));
    // Qt then does not group this button with other radio buttons of the same parent; its state is
    // tied to the tick box through the panel.
    f.Option1->setAutoExclusive(false);
    f.Check = ui::bernama(new QCheckBox(QStringLiteral("Produk"), frame), nama_check);
    f.Combo1 = ui::bernama(new QComboBox(frame), QStringLiteral("Combo1"));
    auto* panel = new ui::PanelKriteria(f.Option1, form);
    panel->kriteria(f.Check, f.Combo1);
    baris->addWidget(f.Option1);
    baris->addWidget(f.Check);
    baris->addWidget(f.Combo1, 1);
    utama->addWidget(frame);
    // Only switching on clears the criteria. Clearing on the way off as well would wipe the
    // product tick that may have caused the change.
    QObject::connect(f.Option1, &QRadioButton::toggled, form, [panel](bool on) {
        if (on) panel->kosongkan();
    });
    return f;
}

void isi_filter_produk(const FilterProduk& f) {
    f.Combo1->addItems(produk_sukarela_terbuka(core::db()));
}

}  // namespace savings
