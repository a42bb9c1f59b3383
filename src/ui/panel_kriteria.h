// The criteria panel of the lists and batch forms: "Semua" and a set of
// criteria, each a check box beside the drop-down list of its values. Ticking
// a box opens its list and lets go of "Semua"; `kosongkan` (what "Semua"
// does) unticks every box and closes every list. What the ticks select, and
// when "Semua" fills the list again, stays with the form:
//
//   panel_ = new ui::PanelKriteria(Option7, this);
//   chproduk = panel_->kriteria(new QCheckBox("Produk", Frame1), Combo1);
//   connect(Option7, &QRadioButton::toggled, this, [this](bool on) { if (on) { panel_->kosongkan(); isi_data(); } });
//   k.produk = panel_->nilai(chproduk);   // the list's value while ticked
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QWidget;

namespace ui {

class PanelKriteria : public QObject {
    Q_OBJECT
public:
    // `semua` is the form's "Semua" option; it may sit in an exclusive group
    // (a QButtonGroup or its parent's auto-exclusive options) or stand alone;
    // a form without one passes nullptr.
    PanelKriteria(QRadioButton* semua, QObject* parent);

    // A criterion: the box `kotak` bound to the list `daftar` (closed until
    // the box is ticked). Returns the box.
    QCheckBox* kriteria(QCheckBox* kotak, QComboBox* daftar);
    // Whether a ticked box puts the focus in its list (on by default).
    void set_fokus_daftar(bool on) { fokus_daftar_ = on; }
    // Called after the user or the form ticks or unticks a box (not from `kosongkan`).
    void set_sesudah_centang(std::function<void(QCheckBox*, bool)> fn) { sesudah_ = std::move(fn); }

    // The value of the criterion's list while its box is ticked.
    std::optional<QString> nilai(const QCheckBox* kotak) const;
    // The ticked boxes.
    int jumlah_centang() const;
    // Unticks every box and closes every list, with no `sesudah_centang`.
    void kosongkan();
    // Lets go of "Semua" without choosing another option of its group.
    void lepas_semua();

private:
    struct Kriteria {
        QCheckBox* kotak;
        QComboBox* daftar;
    };
    void centang(const Kriteria& k, bool on);

    QRadioButton* semua_;
    std::vector<Kriteria> kriteria_;
    std::function<void(QCheckBox*, bool)> sesudah_;
    bool fokus_daftar_ = true;
    bool kosongkan_ = false;
};

}  // namespace ui
