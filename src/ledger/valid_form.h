// valid, "Rekonsiliasi Perkiraan": an account's journal lines of a period that
// are not reconciled yet, in a list with a check box per line; "Valid" marks
// the ticked lines reconciled.
#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace ledger {

class valid : public QWidget {
    Q_OBJECT
public:
    explicit valid(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QToolButton* Command1;  // account picker
    QLabel* Label2;
    QLineEdit* Text1;       // first day, written by DTPicker2
    QDateEdit* DTPicker2;
    QLabel* Label7;
    QLineEdit* Text7;       // last day, written by DTPicker1
    QDateEdit* DTPicker1;
    QLabel* Label5;
    QTreeWidget* ListView1;
    QPushButton* cmdsimpan;  // "Valid"
    QPushButton* Command2;   // "Keluar"

    // Lists the account's unreconciled lines of the period again; ticks are lost.
    void isi_data();

public slots:
    void pilihAkun();
    void simpan();

private:
    int sortKolom_ = -1;
    Qt::SortOrder sortUrut_ = Qt::AscendingOrder;
};

}  // namespace ledger
