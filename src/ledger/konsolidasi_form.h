// `Konsolidasi`: five steps in five frames that send one month of this
// database into a consolidation database (konsolidasi.h does the work).
#pragma once

#include "ledger/konsolidasi.h"
#include "ui/jendela_jalan.h"

#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ledger {

class Konsolidasi : public ui::JendelaJalan {
    Q_OBJECT
public:
    explicit Konsolidasi(QWidget* parent = nullptr);

    QDateEdit* DTPicker1;
    QLineEdit* txtket;
    QPushButton* Command1;  // Pilih Database
    QLineEdit* Text3;       // Lokasi Database
    QPushButton* Command2;  // Hitung Mutasi
    QGroupBox* Frame6;      // Pilih Periode Fiskal
    QComboBox* Combo1;      // month
    QComboBox* Combo2;      // year
    QPushButton* Command6;  // OK of the period
    QLabel* Label13;
    QPushButton* Command3;  // Cek Link
    QPushButton* Command4;  // Konsolidasi
    QPushButton* cmdkeluar;

    // The chooser's answer (also what a test sets).
    void setTujuan(const QString& lokasi);

public slots:
    void pilihDatabase();
    void hitungMutasi();
    void cekLink();
    void konsolidasi();

private:
    // The month step 3 computed in this opening; refused when it has not run.
    const Periode& periode() const;
    std::optional<Periode> periode_;  // the month step 3 computed in this opening
};

}  // namespace ledger
