// The backup dialog "Meng-Copy Database" (`Optimasi2`): copies the database in
// use to a chosen folder and name, in three modes for three callers.
#pragma once

#include <QWidget>
#include <functional>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace core {

class Jelajah;

enum class ModeSalin {
    Kompres,      // cmdsimpan: from the introduction to the roll-up; opens `Optimasi3`
    HapusJurnal,  // CmdSimpan2: before deleting all journals; the caller enables its "Hapus Jurnal"
    Backup,       // CmdSimpan3: the menu and the batch postings; the folder is remembered
};

class Optimasi2 : public QWidget {
    Q_OBJECT
public:
    explicit Optimasi2(QWidget* parent = nullptr);

    // Sets the mode and what runs after a complete copy (or, on a server
    // database, after the user says a backup was made).
    void setMode(ModeSalin mode, std::function<void()> setelah = {});
    ModeSalin mode() const { return mode_; }

    Jelajah* jelajah;
    QLineEdit* Text2;  // the last backup's folder, read-only
    QDateEdit* DTPicker1;
    QLineEdit* Text1;  // the name
    QPushButton* Command1;  // Butuh Saran ?
    QGroupBox* Saran;
    QPushButton* Command2;  // OK of the hints
    QPushButton* Command3;  // Batal
    QPushButton* cmdsimpan;
    QPushButton* CmdSimpan2;
    QPushButton* CmdSimpan3;

public slots:
    void simpan();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool salin();
    // The engine's quick check of the open file; false when it fails and the
    // user does not want the damaged file copied.
    bool periksaDulu();
    void lanjut();
    ModeSalin mode_ = ModeSalin::Kompres;
    std::function<void()> setelah_;
};

// Opens `Optimasi2` through the form registry in `mode`; nullptr when the
// registry refuses it.
Optimasi2* buka_optimasi2(ModeSalin mode, std::function<void()> setelah = {});

}  // namespace core
