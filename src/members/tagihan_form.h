// `TagihanPotongan` ("Import Data Tagihan Pelanggan"): fills each of the three
// other deductions of the active members from another database file, and
// resets the ticked ones to 0. Opened by the member list's "Transfer Data".
#pragma once

#include "ui/jendela_jalan.h"


class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace members {

class TagihanPotongan : public ui::JendelaJalan {
    Q_OBJECT
public:
    explicit TagihanPotongan(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label5;  // the member number during a run
    QGroupBox* Frame6;
    QGroupBox* Frame2;
    QGroupBox* Frame5;
    QLineEdit* txtket1;
    QLineEdit* txtket2;
    QLineEdit* txtket3;
    QPushButton* Command2;  // "Persiapan Data" 1
    QPushButton* Command3;  // "Import Data" 1
    QPushButton* Command7;  // "Persiapan Data" 2
    QPushButton* Command5;  // "Import Data" 2
    QPushButton* Command4;  // "Persiapan Data" 3
    QPushButton* Command1;  // "Import Data" 3
    QPushButton* Command6;  // "Keluar"
    QGroupBox* Frame4;
    QCheckBox* chkCheck1;
    QCheckBox* chkCheck2;
    QCheckBox* chkCheck3;
    QPushButton* cmdRefresh;

    // Which deduction the file chooser serves: "Potongan1".."Potongan3".
    const QString& mode_pilih() const { return mode_; }

public slots:
    void persiapan(int k);
    // What the chooser's button does: the path into the box of the deduction
    // it serves, whose "Import Data" it enables.
    void pilih(const QString& path);
    void import_data(int k);
    void refresh();

private:
    QLineEdit* kotak(int k) const;
    QPushButton* tombol_import(int k) const;
    void mulai();
    void selesai();
    void maju(int posisi, int jumlah, const QString& NoAng);

    QString mode_;
    bool aktif_[3] = {false, false, false};
};

}  // namespace members
