// `npl` ("Kolektibilitas"): the arrears ranges from the bounds, the stored
// summary per class with its allowances, the run date and two charts; "Update"
// classes every loan again (npl.h), "Detail" lists the loans of a class,
// "Cetak" previews the summary.
#pragma once

#include "loans/npl.h"
#include "ui/jendela_jalan.h"

#include <QChartView>
#include <array>

class QBarSeries;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace loans {

// One chart of the window: a pie, or bars that show a drawn depth in 3D.
class GrafikNpl : public QChartView {
    Q_OBJECT
public:
    GrafikNpl(const QString& nama, const QString& judul, QWidget* parent = nullptr);
    void tampilkan(const DataGrafik& d, bool lingkaran, bool tiga_dimensi);
    bool tiga_dimensi() const { return batang_ && tiga_d_; }

protected:
    void drawForeground(QPainter* p, const QRectF& rect) override;

private:
    QBarSeries* batang_ = nullptr;
    bool tiga_d_ = false;
};

class npl : public ui::JendelaJalan {
    Q_OBJECT
public:
    explicit npl(QWidget* parent = nullptr);

    QLineEdit* txttgl_update;
    QDateEdit* DTPicker1;
    QLineEdit* txttanggal;
    // Per class, in the order Lancar, Dalam Perhatian, Kurang Lancar, Diragukan, Macet.
    std::array<QLabel*, kJumlahKelas> tunggakan;
    std::array<QLineEdit*, kJumlahKelas> persen;      // Text5, Text29, Text6, Text7, Text8
    std::array<QLineEdit*, kJumlahKelas> peminjam;    // Text9, Text28, Text10, Text11, Text12
    std::array<QPushButton*, kJumlahKelas> detail;    // Command1, Command9, Command2, Command3, Command4
    std::array<QLineEdit*, kJumlahKelas> pokok;       // Text1, Text27, Text2, Text3, Text4
    std::array<QLineEdit*, kJumlahKelas> persen_sisih;  // Text23, Text26, Text22, Text21, Text20
    std::array<QLineEdit*, kJumlahKelas> sisih;       // Text19, Text25, Text18, Text17, Text16
    QLineEdit *Text14, *Text15, *Text13, *Text24;     // the totals
    GrafikNpl *MSChart1, *MSChart2, *MSChart3;
    QGroupBox *Frame6, *fraDimensi;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QPushButton *Command5, *Command6, *Command8, *Command7;

public slots:
    void muat();
    void cmdUpdate();
    void cetak();
    void lihatDetail(int kelas);
    void perbesar();
    void gantiGrafik();

private:
    void tampilkan(const RingkasanNpl& r);
    void tampilkan_setelan(const BatasKelas& b, const std::array<double, kJumlahKelas>& p);
    void kunci_tombol(bool ya);

    RingkasanNpl ringkasan_;
    QWidget* grafik_kecil_ = nullptr;
};

}  // namespace loans
