// Hjurnal, "Jurnal": the journals of a month in four tabs by source, the lines
// of the journal pointed at, the search, and the hand-over of a journal to the
// entry form `Isijurnal` for an edit of its amounts or, after its lines are
// deleted, for re-entry. The entry form is reached through the form registry
// and its slots `editJurnal(QString, QString)` and `isiUlang(QString, QString)`:
// the journal's number and its day as stored, since a journal is its number
// on its day.
#pragma once

#include "ledger/daftar_jurnal.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace ledger {

// The journal headers of one tab, read a block at a time as the view scrolls
// to them; sorted by a column on request.
class HeaderModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Up to `banyak` rows after `terakhir`, the last row read so far (null
    // before the first block).
    using Pengambil = std::function<std::vector<HeaderDaftar>(const HeaderDaftar* terakhir, int banyak)>;

    HeaderModel(bool denganStatus, QObject* parent = nullptr);
    // A list read through `ambil`: its first block now, the rest as the view
    // asks for it. The first block's failure is thrown; a later one ends the
    // list at the rows read, as nothing may escape a view's fetch.
    void setSumber(Pengambil ambil);
    // The same with its first block read already, for `ui::kBlokDaftar` rows.
    void setSumber(Pengambil ambil, std::vector<HeaderDaftar> awal);
    // The rows read so far.
    const std::vector<HeaderDaftar>& rows() const { return rows_; }
    // Reads the rows not read yet.
    void bacaSemua();
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Reads the rest first: a sort orders every row of the month.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void tambah(int banyak);

    bool denganStatus_;
    std::vector<HeaderDaftar> rows_;
    Pengambil ambil_;
    bool habis_ = true;  // the last block came back short: nothing more to read
};

class Hjurnal : public QWidget {
    Q_OBJECT
public:
    explicit Hjurnal(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    QTableView* ListView1;  // "Semua"
    QTableView* ListView2;  // "Kas"
    QTableView* ListView5;  // "Simpanan"
    QTableView* ListView6;  // "Pinjaman"
    QTableWidget* flexgrid;  // lines of the journal pointed at
    QLineEdit* txtdebet;
    QLineEdit* txtkredit;
    QLabel* Label7;  // difference of an unbalanced journal
    QComboBox* Combo2;  // month
    QComboBox* Combo3;  // year
    QPushButton* Command1;  // "Isi baru"
    QPushButton* cmdedit;   // "Edit"
    QPushButton* Command2;  // "Hapus"
    QPushButton* cmdkeluar;
    QPushButton* Command3;  // "Hapus Jurnal"
    QPushButton* Command4;  // "Cek Nomor Double"
    QLabel* Label3;  // the last number of the duplicate check
    QLabel* Label2;  // "Daftar Jurnal": a double click reveals the search
    QLabel* Label6;
    QLineEdit* Text1;  // search box

    HeaderModel* model(int tab) const { return models_[size_t(tab)]; }
    QTableView* list(int tab) const { return lists_[size_t(tab)]; }

    // Fills a tab's list with the chosen month's journals (isi_data, isi_data1,
    // isi_data4, isi_data5).
    void isi_tab(int tab);
    // Points at row `row` of tab `tab`: shows its lines and totals, and on
    // "Semua" sets "Edit" and "Hapus".
    void tunjuk(int tab, int row);

public slots:
    void isiBaru();
    void edit();
    void hapus();
    void cekNomorDouble();
    void hapusJurnal();
    void cari();
    void tampilkanCari();

protected:
    // Also Ctrl+End on a list: the rest of the month is read first, so the
    // view goes to the month's last journal.
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    SumberJurnal sumber(int tab) const { return SumberJurnal(tab); }
    void isi_semua_tab();
    void kosongkan_baris();
    std::optional<HeaderDaftar> terpilih() const;  // the journal chosen in "Semua"

    std::array<HeaderModel*, 4> models_{};
    std::array<QTableView*, 4> lists_{};
    std::array<int, 4> sortKolom_{-1, -1, -1, -1};
    std::array<Qt::SortOrder, 4> sortUrut_{};
    bool hak_;  // right 8: new, edit and delete journals
};

}  // namespace ledger
