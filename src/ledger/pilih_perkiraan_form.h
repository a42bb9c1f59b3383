// Dperkiraan_sok, "Pilih Perkiraan": the one account picker of the program.
// A caller opens it with what to list and what to do with the chosen account:
//
//   auto* p = ledger::Dperkiraan_sok::buka([this](const ledger::Akun& a) {
//       perkiraan->setText(a.perkiraan);
//       deskripsi->setText(a.deskripsi);
//       penabung->setFocus();
//   });
//
// The picker calls back once, when the user picks (the "Pilih" button, Enter or
// a double-click in the list), and then closes. Only detail accounts are
// offered; the standard list leaves out the account that carries the current
// surplus (linking account 'rl').
#pragma once

#include "ledger/pilih_perkiraan.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ledger {

// A list view over an AkunModel: whole rows selected, read-only.
QTableView* tabel_akun(QWidget* parent, AkunModel* model);

class Dperkiraan_sok : public QWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(const Akun&)>;

    explicit Dperkiraan_sok(QWidget* parent = nullptr);

    // Opens the picker (one instance), lists `daftar` and hands the pick to
    // `cb`. A second call while it is open replaces the caller.
    static Dperkiraan_sok* buka(Callback cb, DaftarAkun daftar = DaftarAkun::Standar);

    void tampilkan(DaftarAkun daftar);
    void setCallback(Callback cb) { callback_ = std::move(cb); }

    QTableView* ListView1;
    QLineEdit* Text1;  // number of the account chosen
    QLineEdit* Text2;  // its name
    QLineEdit* Text3;  // search text
    QPushButton* Command53;  // "Mulai cari"
    QPushButton* cmdpilih;   // "Pilih"
    QPushButton* cmdkeluar;  // "Keluar"
    QLabel* Label1;
    AkunModel* model;

public slots:
    void cari();
    void pilih();

private:
    void isi(std::vector<Akun> rows);
    void pilihBaris(const QModelIndex& index);
    bool eventFilter(QObject* obj, QEvent* ev) override;

    Callback callback_;
    QString grup_;  // group of the account in Text1
};

}  // namespace ledger
