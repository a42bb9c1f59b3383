// `FLaporan7` ("Laporan Daftar Peminjam"): the report form of one choice from a
// list (an interest method, an account officer, a person in charge, a product
// or a sector). Its OK buttons, all at one place and hidden, and the list
// each one reads come from the report codes' rows naming the form
// (laporan7.h); the report browser shows one button and its list, sets the
// prompt and the caption and fills the list. OK previews the button's report
// from the list's text and leaves the form open for another choice; "Keluar"
// closes it, and the next opening starts with everything hidden again.
#pragma once

#include "reports/kode_laporan.h"
#include "ui/kelas_widget.h"

#include <QString>
#include <QWidget>
#include <map>
#include <optional>
#include <span>

namespace ledger::report {
class Laporan;
}

namespace reports {

class FLaporan7 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString question READ question WRITE set_question)
public:
    // The OK buttons are those of `tabel`'s rows naming the form.
    explicit FLaporan7(std::span<const BarisKode> tabel = tabel_kode(), QWidget* parent = nullptr);

    QLabel* Label1;     // the prompt
    QComboBox* Combo1;  // the interest methods (editable)
    QComboBox* Combo2;  // account officers
    QComboBox* Combo3;  // persons in charge of savers, savings products
    QComboBox* Combo4;  // loan sectors
    QComboBox* Combo5;  // savings, loan or member sectors
    QPushButton* Command2;  // Keluar
    QProgressBar* P1;
    // The OK buttons by name (Command1, Command5, cmdrutin, ...).
    std::map<QString, QPushButton*> tombol;

    // The rounding answer the bill reports read: 'genap', 'ganjil' or empty.
    const QString& question() const { return question_; }
    void set_question(const QString& q) { question_ = q; }

    // The report of OK button `nama` from its list's text as it stands;
    // nothing when the button's report is not built yet.
    std::optional<ledger::report::Laporan> laporan(const QString& nama);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tampilkan(const BarisKode& b);
    QString pilihan(const BarisKode& b) const;

    QString question_;
    std::map<QString, const BarisKode*> baris_;
};

}  // namespace reports
