// `Laporan` ("Daftar Laporan"): the report browser. Five tabs list the report
// catalogue by group (ledger, cash and bank, savings, loans, members); a group
// the user's report rights close is greyed and takes no click. A click
// chooses a report, "Tampilkan", a double click or Enter on a row opens it
// through the report codes (kode_laporan.h). The rights are read once, when
// the browser opens.
#pragma once

#include "reports/kode_laporan.h"
#include "ui/kelas_widget.h"

#include <QString>
#include <QWidget>
#include <array>
#include <span>

class QTabWidget;
namespace ui {
class ModelDaftar;
}

namespace reports {

class Laporan : public QWidget {
    Q_OBJECT
public:
    explicit Laporan(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    std::array<QTableView*, 5> flexgrid;  // flexgrid1 .. flexgrid5, one per tab
    std::array<ui::ModelDaftar*, 5> model;
    QLabel* Label6;         // "Daftar Laporan"
    QPushButton* Command1;  // Tampilkan
    QPushButton* Command2;  // Keluar
    QProgressBar* P1;
    QLabel* Label7;

    QString kode_pilihan;  // the highlighted report's code, however the row was reached
    QString pembulatan;    // the last rounding answer: 'genap', 'ganjil' or empty

    // What "Tampilkan" did with a code.
    enum class Hasil { TidakDikenal, Ditolak, Belum, Dijalankan };
    // "Tampilkan" on `kode_pilihan`.
    Hasil tampilkan();
    // The code's row of `tabel` carried out.
    Hasil jalankan(const QString& kode, std::span<const BarisKode> tabel = tabel_kode());

public slots:
    // Lists the group of tab `i` and chooses its first code, highlighting its row.
    void pilih_tab(int i);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void siapkan_form(QWidget* w, const BarisKode& b, std::span<const BarisKode> tabel);
    bool jalankan_segera(const BarisKode& b);
    int tab_grup(QChar grup) const;
};

}  // namespace reports
