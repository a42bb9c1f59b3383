// The location form "Ubah Lokasi Database" (`database`): points "Lokasi.txt"
// at another database and ends the program, or, opened by another form as a
// plain file chooser, hands the chosen path to that form. A server address is
// shown without the user name and password it may carry; saved as shown, the
// line keeps them.
#pragma once

#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {

class Jelajah;

// How a caller opens the form as a file chooser: its captions, the file
// pattern, which of the chooser buttons shows, and what receives the path.
struct ModePilihFile {
    QString caption;  // the window's
    QString frame;    // Frame1's
    QString pola;     // "*.jpg;*.bmp"
    QString label1;
    QString label2;
    QString tombol = QStringLiteral("Command3");  // Command3, Command4 or Command5
    std::function<void(const QString&)> terima;
    // The calling form: the chooser opens under its right, not under the
    // location form's (a chooser cannot change the location).
    QString pemanggil;
};

class database : public QWidget {
    Q_OBJECT
public:
    explicit database(QWidget* parent = nullptr);

    // Turns the open form into a chooser (see ModePilihFile).
    void modePilih(const ModePilihFile& mode);

    Jelajah* jelajah;
    QGroupBox* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command1;  // Simpan: the location
    QPushButton* Command3;  // Simpan: a chooser's
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command2;  // Keluar

public slots:
    void simpanLokasi();
    void serahkan();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void modeLokasi();
    std::function<void(const QString&)> terima_;
    QString lokasi_;  // the line of "Lokasi.txt" as read, credentials included
};

// Opens `database` through the form registry as a chooser, under the right of
// `mode.pemanggil`; nullptr when the registry refuses it.
database* pilih_file(const ModePilihFile& mode);

}  // namespace core
