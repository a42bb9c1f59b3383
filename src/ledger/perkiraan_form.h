// The chart-of-accounts forms: the list `perkiraan` ("Daftar Perkiraan", one
// tab per group) and the entry form `IsiPerkiraan` ("Isi No. Perkiraan").
#pragma once

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace ledger {

class AkunModel;
struct IsiAkun;

class perkiraan : public QWidget {
    Q_OBJECT
public:
    explicit perkiraan(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    std::array<QTableView*, 9> ListView{};  // ListView1 .. ListView9
    std::array<QLabel*, 9> Label{};         // captions of tabs 0..8
    QLineEdit* Text1;                       // the remembered account
    QPushButton* Command1;                  // "Isi baru"
    QPushButton* cmdkoreksi;                // "Edit"
    QPushButton* cmdhapus;                  // "Hapus"
    QPushButton* Command7;                  // "Keluar"

    // Fills the list of tab `tab` (0 = group 01) again; isi_data is tab 0.
    void isi_tab(int tab);
    void isi_data() { isi_tab(0); }

public slots:
    void isiBaru();
    void edit();
    void hapus();

private:
    std::array<AkunModel*, 9> models_{};
};

class IsiPerkiraan : public QWidget {
    Q_OBJECT
public:
    explicit IsiPerkiraan(QWidget* parent = nullptr);

    // New mode on the group `grup` (0 = group 01).
    void modeBaru(int grup);
    // Edit mode on the account `nomor`; `grup` is the group shown when the
    // account's own group is none of the nine.
    void modeEdit(const QString& nomor, int grup);

    std::array<QRadioButton*, 9> OptionGrup{};  // Option1..Option6, Option10..Option12
    QLineEdit* Text1;    // group prefix
    QLineEdit* txtnomor;
    QLineEdit* txtnama;
    QLineEdit* Text2;    // link
    QRadioButton* Option7;  // "Grup"
    QRadioButton* Option8;  // "Sub Grup"
    QRadioButton* Option9;  // "Detail"
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QCheckBox* ak0;
    QRadioButton* ak1;  // "Tidak Termasuk Arus Kas"
    QRadioButton* ak2;  // "Aktivitas Operasi"
    QRadioButton* ak3;  // "Aktivitas Investasi"
    QRadioButton* ak4;  // "Aktivitas Pendanaan"
    QComboBox* Combo4;
    QComboBox* Combo5;
    QComboBox* Combo6;
    QPushButton* cmdsimpan;
    QPushButton* Command1;  // "Update"
    QPushButton* cmdkeluar;

public slots:
    void simpan();
    void update();
    // Leaving the number field in new mode: refuses a number already used.
    void cekNomor();

private:
    int grupTerpilih() const;
    void pilihGrup(int grup);
    void aturTingkat();
    void aturArus();
    IsiAkun kumpulkan() const;
    bool eventFilter(QObject* obj, QEvent* ev) override;

    QButtonGroup* grupOptions_;
    QButtonGroup* arusOptions_;
    QString nomorEdit_;
    bool adaCekNomor_ = false;
};

}  // namespace ledger
