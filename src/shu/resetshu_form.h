// `resetshu` "Hitung Pembagian SHU": the year's surplus split into seven pools
// by percentages, the loan pool and the savings pool divided among the loans
// and the mandatory savings accounts, the members' totals ("Update Data"), and
// the three prints of the shares.
#pragma once

#include "ui/jendela_jalan.h"
#include "ui/kelas_widget.h"

#include <QWidget>
#include <array>
#include <functional>

namespace shu {

class resetshu : public ui::JendelaJalan {
    Q_OBJECT
public:
    explicit resetshu(QWidget* parent = nullptr);

    QLineEdit* shutxt;  // the amount to divide
    // The percent boxes and their pools, in the order the amount's Enter
    // computes them: loans, savings, board, staff, education, social, reserve.
    QLineEdit *persentxt, *dibagitxt, *persensimp, *dibagisimp;
    QLineEdit *Text3, *Text7, *Text4, *Text8, *Text5, *Text9, *Text6, *Text10, *Text12, *Text11;
    QDateEdit *DTPicker1, *DTPicker2;
    QLineEdit *Text1, *Text2;  // the pickers' days as text
    QPushButton *Command1, *Command4, *Command5, *Command6, *Command7, *Command2, *Command3;

    // Every pool from the amount; false (one message, the focus on the box
    // at fault) when the amount or a percentage is no number. A percentage
    // that is no number leaves its pool as it was.
    bool hitung_semua_dana();
    // The pool of the percent box `persen` alone.
    bool hitung_dana(QLineEdit* persen);

public slots:
    void hitung_shu_pinjaman();
    void hitung_shu_simpanan();
    void update_shu_anggota();
    void cetak_shu_pinjaman();
    void cetak_shu_simpanan();
    void cetak_shu_anggota();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // Runs `kerja` as a step of the window (under the save lock, so the
    // window stays open until it ends) with every control still and the bar
    // moving; true when it ended well (a refusal or failure has been shown).
    bool jalan(const std::function<void(const std::function<void(int, int)>&)>& kerja);
    std::array<std::pair<QLineEdit*, QLineEdit*>, 7> dana_;
    void cetak(int jenis);
};

}  // namespace shu
