// The period panel `Frame3` of the borrower list: the day the balances are
// printed or exported as at. The list puts it in its search panel, shows it
// after the print question's "Yes" (mulai) and answers its buttons:
//
//   auto* panel = new loans::PanelPeriode(slot_periode);
//   connect(panel, &loans::PanelPeriode::cetak, [this](QDate d) {
//       loans::cetak_saldo_per_tanggal(kategori(), judul_kategori(), d); });
#pragma once

#include <QDate>
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace loans {

class PanelPeriode : public QWidget {
    Q_OBJECT
public:
    explicit PanelPeriode(QWidget* parent = nullptr);

    // Back to today, as the print question leaves it.
    void mulai();
    // The chosen day.
    QDate tanggal() const;

    QLabel* lblPilihPeriode;  // lblPilihPeriode(0)
    QLabel* Label10;
    QDateEdit* DTPicker2;
    QLineEdit* Text6;         // the chosen day as text
    QPushButton* Command13;   // "Cetak Daftar"
    QPushButton* Command14;   // "Excel"
    QPushButton* Command15;   // "Batal"

signals:
    void cetak(QDate tanggal);
    void excel(QDate tanggal);
    void batal();
};

}  // namespace loans
