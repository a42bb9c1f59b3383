// `Flaporan` ("Laporan"): the month and year of the month-based statements and
// one hidden "OK" button per statement, all at one place; the report browser
// makes the button of a report code visible and raises it over the others, and
// a button once shown stays shown while the form lives.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <map>

class QComboBox;
class QBoxLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace reports {

struct BarisKode;

// The hidden "OK" buttons of the report codes that open `form`
// (kode_laporan.h), stacked at one place of `tempat`; each runs `tampilkan`
// with its report. By name.
std::map<QString, QPushButton*> tombol_laporan(QWidget* parent, QBoxLayout* tempat, const QString& form,
                                              const std::function<void(const QString& laporan)>& tampilkan);
// The same, each button running `tampilkan` with its code's row.
std::map<QString, QPushButton*> tombol_laporan(QWidget* parent, QBoxLayout* tempat, const QString& form,
                                              const std::function<void(const BarisKode& baris)>& tampilkan);

// The foot of a report form: its OK buttons (tombol_laporan) at one place
// after a stretch, then "Keluar" (`Command2`), which closes `form`.
struct BarisOk {
    QHBoxLayout* tempat;
    std::map<QString, QPushButton*> tombol;
    QPushButton* keluar;
};
BarisOk baris_ok(QWidget* form, const std::function<void(const QString& laporan)>& tampilkan);

// The month items " 1" .. " 12" and the years of the last `jumlah_tahun`
// years, each with a leading blank; today's month (with its blank) and year
// (without) as the texts.
void isi_bulan_tahun(QComboBox* bulan, QComboBox* tahun, int jumlah_tahun);

class Flaporan : public QWidget {
    Q_OBJECT
public:
    explicit Flaporan(QWidget* parent = nullptr);

    QGroupBox* Frame1;  // Pilih Periode Fiskal
    QLabel* Label1;
    QGroupBox* Frame2;  // Bulan
    QComboBox* Combo1;
    QGroupBox* Frame3;  // Tahun
    QComboBox* Combo2;
    QProgressBar* P1;
    QPushButton* Command1;  // never shown
    QPushButton* Command2;  // Keluar
    // The statement buttons by name (Command3, Command5, ...).
    std::map<QString, QPushButton*> tombol;

    // The period caption last computed.
    const QString& label() const { return label_; }

public slots:
    // Computes the statement of the button and shows its preview.
    void tampilkan(const QString& laporan);

private:
    QString label_;
};

}  // namespace reports
