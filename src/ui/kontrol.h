// The controls every form builds the same way: each control's member and
// objectName is its given name (`txtuser`, `Command1`), dates show
// day/month/year and are stored as ISO text.
#pragma once

#include "ui/tanggal.h"

#include <QDate>
#include <QString>
#include <initializer_list>
#include <vector>

class QAbstractItemView;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class QAbstractItemModel;
class QTableView;

namespace ui {

// Gives a control its name, as the form names it.
template <class W>
W* bernama(W* w, const QString& nama) {
    w->setObjectName(nama);
    return w;
}
// The same for a name written in the source, without building a QString at
// each call site.
template <class W>
W* bernama(W* w, const char* nama) {
    w->setObjectName(QString::fromLatin1(nama));
    return w;
}

// The bold, larger caption at the top of a form.
QLabel* judul_form(QWidget* parent, const QString& teks);

// A line edit; `maks` limits the characters typed (0: no limit).
QLineEdit* kotak_teks(QWidget* parent, const QString& nama, int maks = 0);
// The same, showing dots for what is typed.
QLineEdit* kotak_sandi(QWidget* parent, const QString& nama, int maks = 0);
// A read-only, right-aligned box the form writes an amount into (a total),
// starting at "0" and skipped by the focus.
QLineEdit* kotak_angka(QWidget* parent, const QString& nama);
// A box the clerk cannot change: it looks read-only (the window's colour, no
// white field) and the focus, Enter included, passes over it.
QLineEdit* kotak_baca(QWidget* parent, const QString& nama);
// A box never narrower than the text it shows: a figure or a name is read
// whole, whatever the captions beside it come to hold. Follows every change of
// its text, the form's window growing when it must.
void lebar_ikut_teks(QLineEdit* e);
// Locks or unlocks a box the same way, when the form's state decides it.
void kunci(QLineEdit* e, bool terkunci = true);
// A locked box that Tab still stops at, for a key the form gives it there
// (Space in the loan desk's total shows "Denda"); Enter passes on from it.
void kunci_tetap_fokus(QLineEdit* e);
// Gives a line edit or spin box the look and focus of its read-only state
// (Enter-as-Tab calls it whenever that state changes).
void tampilan_kunci(QWidget* w);
// Lets only what an amount or a rate is typed with into `e`: digits, the
// minus sign, the thousands point and the decimal comma (or point). Other
// printable keys are refused with a beep; keys that type nothing pass.
void saring_angka(QLineEdit* e);
// Whether a box's text only holds its place ("-", "--"): no letter or digit.
bool teks_pengisi(const QString& teks);
// An editable combo box whose typed text is not added to its list.
QComboBox* combo_isian(QWidget* parent, const QString& nama);
// A few lines of address: Enter and typing go into it, Tab leaves it, and
// entering it puts the cursor after what is there, or selects a placeholder
// so typing replaces it. Tall enough for `baris` lines.
QPlainTextEdit* kotak_alamat(QWidget* parent, const QString& nama, int baris = 3);
// The desks' buttons: light blue, light red while focused, so the clerk sees
// which one Enter presses.
void warna_tombol_meja(std::initializer_list<QPushButton*> tombol);
// Tab through `form` as its layouts read: each layout's rows top to bottom,
// a row left to right, a group box or a tab page read whole where it stands.
// For a form whose controls were made in another order than they are laid
// out; a control in no layout keeps its place.
void urut_tab_susunan(QWidget* form);
// Controls an option shows and hides keep their place while hidden, so the
// controls around them stay where the clerk's next click aims.
void tahan_tempat(std::initializer_list<QWidget*> kontrol);
// A date field showing day/month/year with a calendar to pick from.
QDateEdit* kotak_tanggal(QWidget* parent, const QString& nama);
QPushButton* tombol(QWidget* parent, const QString& nama, const QString& teks, const QString& tip = {});
// A row of buttons pushed to the right.
QHBoxLayout* baris_tombol(std::initializer_list<QPushButton*> tombol);

// A register list's foot: its maintenance tools on the left (hidden until
// the title's double-click, see tampil_saat_klik_ganda), then "Total :" "Rp."
// with the total boxes, "Jumlah :" with the count box and the count's unit.
QHBoxLayout* kaki_daftar(QWidget* parent, std::initializer_list<QWidget*> alat,
                         std::initializer_list<QLineEdit*> total, QLineEdit* jumlah, const QString& satuan = {});
// A double-click on `judul` shows `alat`: tools a supervisor uses now and then.
void tampil_saat_klik_ganda(QWidget* judul, std::vector<QWidget*> alat);
// A hidden tool the keyboard still reaches: `kunci` anywhere in `form`
// presses `alat` (hidden or not; greyed, nothing), and the label it returns,
// named `nama`, says so: "F8 : Non Aktif Kolektif".
QLabel* kunci_alat(QWidget* form, QPushButton* alat, Qt::Key kunci, const QString& nama);
// Space in a list moves on to the next control, as Tab does, so the clerk
// steps out of the list without leaving the keyboard's home row.
void spasi_maju(QAbstractItemView* v);

// The grid of a list: named `nama`, bound to `model`, whole rows chosen one
// at a time, read only, no row headings.
QTableView* grid_daftar(QWidget* parent, QAbstractItemModel* model, const QString& nama = QStringLiteral("flexgrid"));

// A form's window (its frame in the document area) grown to hold what the
// form shows now, after captions or controls it shows changed in code; it
// never shrinks.
void tampung_isi(QWidget* form);

// Every column of a list as wide as its heading and its longest text, the
// last one taking what is left; the list is never narrower than its columns,
// so the form around it opens wide enough. Called again after each fill.
void lebar_sesuai_isi(QAbstractItemView* v);
// The same keeping the widths the columns were given.
void lebar_menurut_kolom(QAbstractItemView* v);
// The widths of the original layout, in twips, each column never narrower
// than its heading (the fonts here are wider than the original's); a width of
// 0 hides its column. Ends with lebar_menurut_kolom.
void lebar_kolom_twips(QTableView* v, const std::vector<int>& twips);

// A length of the original layout, in twips, as pixels.
constexpr int px(int twips) { return twips / 15; }

}  // namespace ui
