// `HapusJurnal` ("Hapus Jurnal"): the password, then a backup copy, then the
// deletion of every journal (hapus_jurnal.h). Reached only from the journal
// list's hidden button; each opening starts locked.
#pragma once

#include "ui/jendela_jalan.h"

#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace ledger {

class HapusJurnal : public ui::JendelaJalan {
    Q_OBJECT
public:
    explicit HapusJurnal(QWidget* parent = nullptr);

    QLineEdit* Text1;
    QPushButton* Command1;  // BackUp Data
    QPushButton* Command2;  // Hapus Jurnal
    QLabel* Label3;         // Menghapus Seluruh Jurnal

    // How "BackUp Data" takes the copy (the backup dialog in its delete-all
    // mode); `selesai` runs after a complete copy. Tests put their own.
    using Cadangan = std::function<void(QWidget* pemanggil, std::function<void()> selesai)>;
    // Returns the one set before.
    static Cadangan set_cadangan(Cadangan c);

public slots:
    void enterPassword();
    void backup();
    // The backup is complete: the deletion may run.
    void cadanganSelesai();
    void hapus();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void kunci();
};

}  // namespace ledger
