// The "Update Data" panel `Frame4` of the member list: the payroll date (or
// "Semua") and the run that recomputes every member's financial summary,
// with its progress bar and the captions of its passes.
#pragma once

#include <QGroupBox>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace members {

class PanelUpdateData : public QGroupBox {
    Q_OBJECT
public:
    explicit PanelUpdateData(QWidget* parent = nullptr);

    // What the list's "Update Data" does: today's date in the picker and the
    // text, then the panel shows.
    void tampilkan();

    QDateEdit* DTPicker2;
    QLineEdit* ttgl;      // the payroll date the run uses
    QCheckBox* chsemua;   // "Semua": no payroll-date limit
    QPushButton* Command10;  // "Update Data"
    QPushButton* Command11;  // "Batal"
    // Shown only while a run works: the bar, the pass and the member number.
    QProgressBar* P1;
    QLabel* Label1;
    QLabel* Label5;

public slots:
    void update_keuangan_anggota();

private:
    void tampil_kemajuan(bool tampil);
};

}  // namespace members
