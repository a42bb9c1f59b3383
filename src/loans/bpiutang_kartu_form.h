// The loan desk's card side ("Kartu Pinjaman", `Frame1`): a loan picked by
// Enter in `txtkode` or "q" shows its card newest first with the totals, two
// information panels under a cover ("Info Detail"), the information sheet
// ("Cetak Info"), the instalment number of a line changed by a double-click
// (right 67 only) and the hidden recompute a space in "Saldo :" uncovers. The
// card print is the desk's print box (KotakCetakPinjaman), shared with the
// transaction side's "Cetak".
#pragma once

#include "loans/pilih_pinjaman.h"

#include <QAbstractTableModel>
#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace loans {

// The card grid over the loaded lines: three empty rows below them, every
// second line tinted, the heads of an empty card until a loan is loaded.
class ModelKartuPinjaman : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolom { kTanggal, kNomor, kKeterangan, kKe, kDebet, kKredit, kSaldo, kPokok, kJasa, kJumlahKolom };

    explicit ModelKartuPinjaman(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void isi(MuatKartu k);
    void kosongkan();
    int jumlah_baris() const { return int(baris_.size()); }
    qint64 id(int baris) const { return baris < jumlah_baris() ? id_[size_t(baris)] : 0; }
    QString sel(int baris, int kolom) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    std::vector<QStringList> baris_;
    std::vector<qint64> id_;
    QStringList judul_;
};

class SisiKartuPinjaman : public QGroupBox {
    Q_OBJECT
public:
    explicit SisiKartuPinjaman(QWidget* parent);

    QLineEdit *txtkode, *txtnama;
    QPushButton* Command2;  // "q"
    QTableView* flexgrid;
    ModelKartuPinjaman* model;
    QLineEdit *tpiutang, *tbayar, *spiutang;
    QPushButton *Command5, *Command6, *cmdhitulap, *Command14, *Command16, *cmdkeluar;
    QGroupBox* Frame14;  // the instalment-number box
    QLineEdit *gantiNo, *GantiKe;
    QPushButton* Command15;
    QGroupBox *Frame8, *Frame9, *Frame10, *Frame11;
    QLabel *LabelInstan, *Label50, *Label7, *Label57;  // "Informasi Instan", the period labels, "Belum di perpanjang"
    QLineEdit *txt_real, *txt_tglreal, *txt_jenis, *txt_suku, *txt_jangka, *txt_ymh, *txt_angpokok, *txt_angbun,
        *txt_totang;
    QLineEdit *txt_periode, *txt_kolek, *txt_totbun, *txt_bayarpokok, *txt_bayarbunga, *txt_sisapokok, *txt_sisabunga,
        *txt_kalibunga, *txt_totsisa;

    void bersihkan();
    void pilih();
    void tampil(const MuatKartu& k);
    void hitung_ulang();
    void info_detail();
    void cetak_info();
    // A double-click on a line: the instalment box, with right 67 only.
    void buka_ke(int baris);
    void simpan_ke();

private:
    qint64 id_ke_ = 0;  // the line the instalment box changes
};

// The print box `Frame7` ("Cetak mulai baris ke  :"): the unprinted lines of
// the loan `kode()` names go onto the paper card from the line typed.
class KotakCetakPinjaman : public QGroupBox {
    Q_OBJECT
public:
    KotakCetakPinjaman(QWidget* parent, std::function<QString()> kode, std::function<void()> batal);

    QLineEdit* TBaris;
    QPushButton *Command11, *Command10;  // "OK", "Batal"

    // Shown with "1" selected.
    void buka();
    void cetak();
    void tutup();

private:
    std::function<QString()> kode_;
    std::function<void()> batal_;
};

QString pesan_gagal_hitung_ulang_pinjaman();

}  // namespace loans
