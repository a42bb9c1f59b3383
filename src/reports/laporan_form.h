// `Flaporan` ("Laporan"): the month and year of the month-based statements and
// one hidden "OK" button per statement, all at one place; the report browser
// (or core::buka_form_mode) makes the button of a report code visible, and a
// button once shown stays shown while the form lives.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <span>

class QComboBox;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace reports {

// A statement button of the form: its report code, its name and the report
// it previews. Each later statement adds its row here.
struct TombolLaporan {
    const char* kode;
    const char* tombol;
    const char* laporan;
};

// The hidden "OK" buttons of a report form's code table, added at one place
// of `tempat`; each runs `tampilkan` with its report. By name.
std::map<QString, QPushButton*> tombol_laporan(QWidget* parent, QBoxLayout* tempat, std::span<const TombolLaporan> tabel,
                                              const std::function<void(const QString& laporan)>& tampilkan);

// Shows the running totals' balance sheet (DataReport14, report code a7); a
// failure stops with the statement's message.
void tampil_neraca_awal(QWidget* parent);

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
