// Hubung, "Nomor Perkiraan Penghubung": the linking accounts of every role, the
// fixed mandatory-savings amount and the set-up check.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ledger {

class Hubung : public QWidget {
    Q_OBJECT
public:
    explicit Hubung(QWidget* parent = nullptr);

    QTabWidget* SSTab1;  // "Kas", "Simpanan", "Pinjaman", "Rugi / Laba"
    // Number and name fields of the roles.
    QLineEdit *t5, *t6;                    // kas
    QLineEdit *T1, *T2, *T3, *T4;          // bkb, umb
    QLineEdit *Text8, *Text9;              // ag
    QLineEdit *Text10, *Text11;            // sp
    QLineEdit* Text7;                      // setting 'sw'
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;  // bkj, umj, bg
    QLineEdit *t15, *t16;                  // rl
    // Picker buttons, one beside each number field.
    QToolButton *Command8, *Command1, *Command2, *Command11, *Command12, *Command3, *Command4, *Command10, *Command6;
    QPushButton *Command7, *cmdsimpan, *Command9, *Command14;  // "Simpan" of each tab
    QPushButton* Command5;   // "Apakah ada yang belum diisi?"
    QPushButton* Command16;  // hidden repair of undated journal lines
    QPushButton* Command13;  // "Keluar"
    QLabel* Label2;

    void isi_tab(int tab);

public slots:
    void simpanKas();
    void simpanSimpanan();
    void simpanPinjaman();
    void simpanRl();
    void cekSetup();
    void isiTanggal();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void tampil_tab(int tab);
    bool tombolRahasia(QKeyEvent* e);
};

}  // namespace ledger
