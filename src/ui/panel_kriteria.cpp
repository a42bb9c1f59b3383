/*
 * Ties each check box to its list and keeps the boxes and "Semua" from being chosen together. A
 * tick or untick reaches centang through the toggled signal, which drops "Semua", opens or closes
 * the list, then calls the form's callback. nilai and jumlah_centang read the boxes' live state,
 * so no copy of it can go stale.
 */
#include "ui/panel_kriteria.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace ui {

PanelKriteria::PanelKriteria(QRadioButton* semua, QObject* parent) : QObject(parent), semua_(semua) {}

QCheckBox* PanelKriteria::kriteria(QCheckBox* kotak, QComboBox* daftar) {
    daftar->setEnabled(false);
    const Kriteria k{kotak, daftar};
    kriteria_.push_back(k);
    // k is captured by value, since a later push_back may move the vector's elements.
    connect(kotak, &QCheckBox::toggled, this, [this, k](bool on) { centang(k, on); });
    return kotak;
}

void PanelKriteria::centang(const Kriteria& k, bool on) {
    // setChecked emits toggled at once; without this return, kosongkan called from "Semua" would
    // untick "Semua" itself.
    if (kosongkan_) return;
    // A criterion and "Semua" exclude each other: what is ticked is what is shown.
    lepas_semua();
    k.daftar->setEnabled(on);
    if (on && fokus_daftar_) k.daftar->setFocus();
    if (sesudah_) sesudah_(k.kotak, on);
}

std::optional<QString> PanelKriteria::nilai(const QCheckBox* kotak) const {
    for (const Kriteria& k : kriteria_)
        if (k.kotak == kotak) return kotak->isChecked() ? std::optional<QString>(k.daftar->currentText()) : std::nullopt;
    return std::nullopt;
}

int PanelKriteria::jumlah_centang() const {
    int n = 0;
    for (const Kriteria& k : kriteria_) n += k.kotak->isChecked() ? 1 : 0;
    return n;
}

void PanelKriteria::kosongkan() {
    kosongkan_ = true;
    for (const Kriteria& k : kriteria_) k.kotak->setChecked(false);
    kosongkan_ = false;
    // centang returned early for these boxes, so their lists are closed here.
    for (const Kriteria& k : kriteria_) k.daftar->setEnabled(false);
}

void PanelKriteria::lepas_semua() {
    if (!semua_ || !semua_->isChecked()) return;
    // An exclusive group keeps one option chosen; "Semua" alone is let go.
    if (QButtonGroup* g = semua_->group()) {
        g->setExclusive(false);
        semua_->setChecked(false);
        g->setExclusive(true);
        return;
    }
    const bool auto_eksklusif = semua_->autoExclusive();
    semua_->setAutoExclusive(false);
    semua_->setChecked(false);
    semua_->setAutoExclusive(auto_eksklusif);
}

}  // namespace ui
