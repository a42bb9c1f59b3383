// "BackUp / Compress Database" (`Optimasi`), the way in: a backup copy first
// ("Lanjutkan"), then the roll-up "Kompress Data" (`Optimasi3`), whose four
// steps each run once per opening (kompres.h).
#pragma once

#include "ui/jendela_jalan.h"

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace ledger {

class Optimasi : public QWidget {
public:
    explicit Optimasi(QWidget* parent = nullptr);
    QPushButton *Command1, *Command2;  // "Lanjutkan", "Batal"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class Optimasi3 : public ui::JendelaJalan {
public:
    explicit Optimasi3(QWidget* parent = nullptr);

    QDateEdit* DTPicker1;
    QLineEdit *Text2, *txtnomor;
    QPushButton *Command4, *Command2, *Command3, *Command1, *Command14;
    QProgressBar* P2;  // beside P1
    QLabel *Label13, *Label14;

private:
    // Runs a step once: on success its message and its button disabled; a
    // failure says so and leaves the button for another try.
    void langkah(QPushButton* tombol, bool label, const std::function<QString()>& jalan);

};

}  // namespace ledger
