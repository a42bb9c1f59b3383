// valid, "Rekonsiliasi Perkiraan": an account's journal lines of a period that
// are not reconciled yet, in a list with a check box per line, read a block at
// a time as the list is scrolled; "Valid" marks the ticked lines reconciled.
#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;

namespace ledger {

class ModelValid;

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
    QTreeView* ListView1;  // its model: a check box on column 0 of each line
    QPushButton* cmdsimpan;  // "Valid"
    QPushButton* Command2;   // "Keluar"

    // Lists the account's unreconciled lines of the period again; ticks are lost.
    void isi_data();

public slots:
    void pilihAkun();
    void simpan();

private:
    ModelValid* daftar_;
    int sortKolom_ = -1;
    Qt::SortOrder sortUrut_ = Qt::AscendingOrder;
};

}  // namespace ledger
