// The forms that keep users: "Tambah User" (frmtambah), "Ubah Password"
// (ganti) and "Daftar User" (Userlist), where the rights are edited.
#pragma once

#include "core/useradmin.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace core {

// The 68 rights boxes: Check1[N-1] is right N, objectName "Check1_<N-1>".
using KotakHak = std::array<QCheckBox*, kJumlahHak>;

class frmtambah : public QWidget {
    Q_OBJECT
public:
    explicit frmtambah(QWidget* parent = nullptr);

    QLineEdit* txtuser;
    QLineEdit* txtid;
    QLineEdit* baru1;
    QLineEdit* baru2;
    QTabWidget* SSTab1;
    KotakHak Check1{};
    QPushButton* Command2;  // Boleh Semua / Tidak Boleh Semua
    QPushButton* Command1;  // Simpan
    QPushButton* Command3;  // Keluar

public slots:
    void simpan();
    void semua();
};

class ganti : public QWidget {
    Q_OBJECT
public:
    explicit ganti(QWidget* parent = nullptr);

    QLineEdit* txtuser;
    QLineEdit* txtPassword;
    QLineEdit* baru1;
    QLineEdit* baru2;
    QPushButton* Command1;  // Simpan
    QPushButton* Command2;  // Keluar

public slots:
    void simpan();

private:
    // The rights as they were read for the user shown: a save writes only
    // the boxes changed since.
    QString flag_tampil_;
};

class Userlist : public QWidget {
    Q_OBJECT
public:
    explicit Userlist(QWidget* parent = nullptr);

    QTableWidget* flexgrid;
    QLineEdit* txtuser;
    QLineEdit* txtpass;  // stays empty: passwords are stored only as hashes
    QTabWidget* SSTab1;
    KotakHak Check1{};
    QPushButton* Command1;  // Simpan
    QPushButton* Command2;  // Keluar

    // Shows the user of grid row `row` (0-based, without the heading).
    void tampil(int row);

public slots:
    void simpan();

private:
    // The rights as they were read for the user shown: a save writes only
    // the boxes changed since.
    QString flag_tampil_;
};

}  // namespace core
