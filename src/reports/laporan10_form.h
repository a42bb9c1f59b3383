// `FLaporan10` ("Laporan"): the category of an arrears list, an account
// officer ("avalis"), a sector or both, each chosen by ticking its box, which
// opens its list. The report browser shows the OK button and fills the two
// lists; OK previews the list of the ticked category and leaves the form open
// for another choice.
#pragma once

#include "ui/kelas_widget.h"

#include <QWidget>

namespace ui {
class PanelKriteria;
}

namespace reports {

class FLaporan10 : public QWidget {
    Q_OBJECT
public:
    explicit FLaporan10(QWidget* parent = nullptr);

    QGroupBox* Frame1;  // Pilih Kategori
    QLabel* Label1;     // Kategori
    QCheckBox* Check1;  // Pilih Avalis
    QComboBox* Combo1;  // account officers
    QCheckBox* Check2;  // Pilih Sektor
    QComboBox* Combo2;  // sectors
    QProgressBar* P1;
    QPushButton* Command1;  // OK
    QPushButton* Command2;  // Keluar

public slots:
    void tampilkan();

private:
    ui::PanelKriteria* panel_;
};

}  // namespace reports
