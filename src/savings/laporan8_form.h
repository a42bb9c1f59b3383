// `FLaporan8` ("Bonus Kolektibilitas Simpanan"): the person in charge, the
// kind ("Sukarela" or "Berjangka") and the percentage; "Tampilkan", hidden
// until the report browser shows it and fills the persons, previews the
// bonus list and stays for another choice.
#pragma once

#include "savings/bonus_kolektibilitas.h"
#include "ui/jendela_jalan.h"
#include "ui/kelas_widget.h"


namespace savings {

class FLaporan8 : public ui::JendelaJalan {
public:
    explicit FLaporan8(QWidget* parent = nullptr);

    QComboBox* Combo1;
    QRadioButton *Option1, *Option2;
    QLineEdit* Text1;
    QPushButton *Command1, *Command2;

    MasukanBonus masukan() const;

private:
    void tampilkan();
};

}  // namespace savings
