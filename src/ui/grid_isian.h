// The line-entry grid of the journal and the cash desk: an editable table
// whose rows are the lines of a document. The caller names the columns and
// their kinds; the grid runs the typing.
//
//   auto* g = new ui::GridIsian({{"No.", ui::JenisKolom::Hapus, 33},
//                                {"No. Perkiraan", ui::JenisKolom::Akun, 87, "tkode"},
//                                {"Nama Perkiraan", ui::JenisKolom::Tampil, 218},
//                                {"Debet", ui::JenisKolom::Angka, 100, "debet"}}, 199, this);
//   g->aturAngkaDengan(core::baca_angka, core::standar);
//   g->aturPemeriksa([&](int baris, int kolom, QString& teks) { ...; return ui::Langkah::Lanjut; });
//
// Rows 0 .. jumlahBaris()-1 hold the lines taken; the row after them is where
// a new line is typed. A key typed on a cell opens its entry box with that key
// in it; Enter or Tab hands the text to the caller's check and, when it is
// accepted, writes it and moves to the next cell of the row, left to right
// (Shift+Tab to the left, and from the first cell out of the grid to the
// control before it); past the row's last cell the line is taken and the
// next row opens. A cell takes only what Enter or Tab accepted: Escape or a
// click on another cell drops what was typed. Leaving the grid for another
// control keeps the box open with its text, unwritten (adaKetikan).
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

enum class JenisKolom {
    Teks,    // typed text
    Akun,    // an account code; Enter on it empty asks for the picker (mintaAkun)
    Angka,   // an amount, right-aligned, read and shown by the grid's number functions
    Tampil,  // written by the form only (an account's name); the cursor passes over it
    Hapus,   // shows "X" on a taken line; a click on it deletes that line
};

struct KolomGrid {
    QString judul;
    JenisKolom jenis = JenisKolom::Teks;
    int lebar = 0;     // pixels; 0 keeps the default width
    QString nama = {}; // objectName of the cell's entry box ("tkode")
    QString tip = {};  // tool tip of the entry box
};

// What happens after the caller looked at a typed cell.
enum class Langkah {
    Tetap,    // refused: the box stays open with the text, for correcting
    Lanjut,   // written; on to the next cell of the row
    Selesai,  // written; the line is complete (the remaining cells are skipped)
};

class GridIsian;

// The entry boxes of the grid's cells.
class DelegasiIsian final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegasiIsian(GridIsian* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The grid writes accepted text itself; Qt's own commits are dropped.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    GridIsian* grid_;
};

class GridIsian : public QTableWidget {
    Q_OBJECT
public:
    using Pembaca = std::function<std::optional<double>(const QString&)>;
    using Penulis = std::function<QString(double)>;
    // Looks at the text typed into a cell; may change it (a code as stored)
    // and write other cells (the account's name).
    using Pemeriksa = std::function<Langkah(int baris, int kolom, QString& teks)>;

    GridIsian(std::vector<KolomGrid> kolom, int baris, QWidget* parent = nullptr);

    // How amount cells read what is typed and show a value. Without them an
    // amount is read as a plain number and shown as typed.
    void aturAngkaDengan(Pembaca baca, Penulis tulis);
    void aturPemeriksa(Pemeriksa p) { pemeriksa_ = std::move(p); }
    // Amount cells drop every key but digits and the marks, as a desk's key
    // filter does; without it a letter reaches the checker and its message.
    // `tanda`: the marks that pass beside the digits (whole amounts: "-").
    void aturSaringTombol(bool saring, QString tanda = QStringLiteral("-.,")) {
        saringTombol_ = saring;
        tanda_ = std::move(tanda);
    }
    // Whether a new line may be typed after the taken ones (off when only
    // existing lines are changed).
    void izinkanBarisBaru(bool ya);
    // A locked column is shown but not typed into.
    void kunciKolom(int kolom, bool terkunci);

    const KolomGrid& kolom(int k) const { return kolom_[size_t(k)]; }
    int jumlahKolom() const { return int(kolom_.size()); }
    int jumlahBaris() const { return jumlah_; }
    // Marks the first n rows as taken lines (after the form wrote them); the
    // grid grows to show them all.
    void aturJumlahBaris(int n);

    QString teks(int baris, int kolom) const;
    void aturTeks(int baris, int kolom, const QString& teks);
    // An amount cell's value: as accepted, or read from its text.
    double angka(int baris, int kolom) const;
    void aturAngka(int baris, int kolom, double nilai);
    // The sum of an amount column over the taken lines.
    double total(int kolom) const;

    // Deletes a taken line; the lines below move up.
    void hapusBaris(int baris);
    // No line left; the cursor on the first cell.
    void kosongkan();
    // Puts the cursor on a cell and opens its entry box (when it can be typed into).
    void mulaiIsi(int baris, int kolom);
    // Fills a cell as if the text had been typed and Enter pressed: the
    // caller's check runs and the cursor moves on (a picker's choice).
    void isiDanLanjut(int baris, int kolom, const QString& teks);
    // The open entry box, or null.
    QLineEdit* kotakAktif() const { return kotak_; }
    bool bisaDiisi(int baris, int kolom) const;
    // True while the open box holds typed text that no Enter has taken yet (a
    // fresh line's empty or zero amount does not count).
    bool adaKetikan() const;
    // The row a new line is typed into (or the last taken line when no new
    // line may be added or the grid is full).
    int barisMasuk() const;
    int kolomPertama() const;

signals:
    void mintaAkun(int baris, int kolom);  // Enter on an empty account cell
    void barisSelesai(int baris);          // a line was completed
    void barisDihapus(int baris);
    void penuh();                          // the last row of the grid was completed
    // The open amount box's text, as it is typed (for a large display of it).
    void sedangDiketik(int baris, int kolom, const QString& teks);
    void kotakDitutup();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class DelegasiIsian;
    // Enter (arah 1) or Shift+Tab (arah -1) in the box of (baris, kolom).
    bool terima(int baris, int kolom, QString teks, int arah);
    void tulis(int baris, int kolom, const QString& teks);
    void pindah(int baris, int kolom, int arah);
    // `k`: the cell whose entry completed the line.
    void selesaikanBaris(int baris, int k);
    void tutupKotak();
    void tandaiHapus();
    int kolomBerikut(int kolom, int arah) const;
    void pastikanBaris(int n);

    std::vector<KolomGrid> kolom_;
    std::vector<bool> terkunci_;
    Pembaca baca_;
    Penulis tulis_;
    Pemeriksa pemeriksa_;
    QPointer<QLineEdit> kotak_;
    int jumlah_ = 0;
    bool baru_ = true;
    bool saringTombol_ = false;
    QString tanda_;
};

}  // namespace ui
