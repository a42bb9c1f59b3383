// `JurnalSalah` ("Mencari Data Tidak Balance"): the three self-checks on three
// tabs, their prints, and the hidden tools (the orphan-line check, the ticks
// that rewrite what the card checks read, the savings card recompute).
#pragma once

#include "ledger/jurnal_salah.h"
#include "ui/jendela_jalan.h"

#include <QStringList>
#include <functional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

namespace ui {
class ModelDaftar;
}

namespace ledger {

class JurnalSalah : public ui::JendelaJalan {
    Q_OBJECT
public:
    explicit JurnalSalah(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    // Jurnal
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QGroupBox* Frame2;
    QDateEdit *DTPicker1, *DTPicker2;
    QPushButton *Command1, *CmdCetak1, *Command6;
    QTableView* flexgrid;
    // Simpanan
    QLabel *Label6, *Label8, *Label9, *Label16;
    QPushButton *Command2, *CmdCetak2, *Command4;
    QTableView* flexgrid2;
    QLineEdit* Txtsimp;
    QCheckBox* Check2;
    // Pinjaman
    QLabel *Label7, *Label10, *Label11, *Label12;
    QPushButton *Command3, *CmdCetak3, *Command5;
    QTableView* flexgrid3;
    QCheckBox* Check1;
    // The running search
    QLabel *Label13, *Label14, *Label15;
    QPushButton* cmdkeluar;

public slots:
    void cekJurnal();
    void cekBarisSendiri();
    void cekKartu(JenisKartu jenis);
    void hitungUlang(JenisKartu jenis);
    void cetak(const QString& laporan);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tampilkanKemajuan(bool tampil);
    // A check or a recompute as a step that holds the database, its bar and captions shown meanwhile.
    bool periksa(const std::function<void()>& kerja);
    ui::ModelDaftar *mJurnal_, *mSimpanan_, *mPinjaman_;
    // The cards the last check of each kind listed in this opening.
    QStringList daftar_[2];
};

}  // namespace ledger
