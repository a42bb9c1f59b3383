// `denda` ("Denda"): the penalty of a late instalment of a flat loan, opened
// from the loan desk's "Denda" with the loan and its instalment filled in.
// Nothing is stored.
#pragma once

#include <QDate>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace loans {

class denda : public QWidget {
    Q_OBJECT
public:
    explicit denda(QWidget* parent = nullptr);

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text8;
    QPushButton *Command2, *Command1;  // "Hitung", "Keluar"

    // The desk's loan: code, name, realisation date and the instalment as shown.
    void isi(const QString& kode, const QString& nama, const QDate& realisasi, const QString& angsuran);
    void hitung();
};

// The desk's checks before it opens the window.
QString pesan_denda_tanpa_peminjam();
QString pesan_denda_bukan_flat();
QString pesan_denda_bukan_angka();

}  // namespace loans
