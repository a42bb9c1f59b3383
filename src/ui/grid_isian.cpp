#include "ui/grid_isian.h"

#include "ui/saring_teks.h"

#include "ui/kontrol.h"
#include "ui/prompter.h"
#include "ui/saring_tombol.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

namespace ui {

namespace {

constexpr int kNilai = Qt::UserRole;  // an amount cell's accepted value

bool diketik(JenisKolom j) { return j == JenisKolom::Teks || j == JenisKolom::Akun || j == JenisKolom::Angka; }

}  // namespace

// ---------------------------------------------------------------- DelegasiIsian

DelegasiIsian::DelegasiIsian(GridIsian* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* DelegasiIsian::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const KolomGrid& k = grid_->kolom(index.column());
    auto* e = new QLineEdit(parent);
    e->setObjectName(k.nama);
    // Drawn inside its cell, yet plainly the box the keys go to: the cell's
    // edge in the colour of a selection.
    e->setFrame(false);
    e->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid palette(highlight); }"));
    saring_teks(e);
    if (!k.tip.isEmpty()) e->setToolTip(k.tip);
    if (k.jenis == JenisKolom::Angka) {
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (grid_->saringTombol_) saring_tombol(e, grid_->tanda_);
        const int baris = index.row(), kolom = index.column();
        connect(e, &QLineEdit::textEdited, grid_,
                [g = grid_, baris, kolom](const QString& t) { emit g->sedangDiketik(baris, kolom, t); });
    }
    e->setProperty("baris", index.row());
    e->setProperty("kolom", index.column());
    grid_->kotak_ = e;
    return e;
}

void DelegasiIsian::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* e = static_cast<QLineEdit*>(editor);
    e->setText(index.data(Qt::DisplayRole).toString());
    // Selected now, not after the focus settles: a key that opened the box is
    // delivered right after this and must replace the old text, and the next
    // keys must follow it rather than replace it in turn.
    e->selectAll();
}

bool DelegasiIsian::eventFilter(QObject* obj, QEvent* ev) {
    auto* e = qobject_cast<QLineEdit*>(obj);
    if (!e || e != grid_->kotak_) return QStyledItemDelegate::eventFilter(obj, ev);
    switch (ev->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(ev);
        int arah = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab)
            arah = 1;
        else if (k->key() == Qt::Key_Backtab)
            arah = -1;
        if (arah == 0) return QStyledItemDelegate::eventFilter(obj, ev);
        grid_->terima(e->property("baris").toInt(), e->property("kolom").toInt(), e->text(), arah);
        return true;
    }
    case QEvent::ShortcutOverride:
        return QStyledItemDelegate::eventFilter(obj, ev);
    case QEvent::FocusOut:
        // The box stays open with what was typed, unwritten, whatever took the
        // focus (a message box, the picker, a button of the form): the form
        // can tell a line typed but not taken, and nothing typed is lost.
        return false;
    default:
        return QStyledItemDelegate::eventFilter(obj, ev);
    }
}

// ---------------------------------------------------------------- GridIsian

GridIsian::GridIsian(std::vector<KolomGrid> kolom, int baris, QWidget* parent)
    : QTableWidget(0, int(kolom.size()), parent), kolom_(std::move(kolom)), terkunci_(kolom_.size(), false) {
    QStringList judul;
    for (const KolomGrid& k : kolom_) judul << k.judul;
    setHorizontalHeaderLabels(judul);
    // Each heading whole, and every column in sight when the form opens: the
    // grid is never narrower than its columns.
    int lebar = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    for (int c = 0; c < jumlahKolom(); ++c) {
        const int l = std::max(kolom_[size_t(c)].lebar, horizontalHeader()->sectionSizeHint(c));
        setColumnWidth(c, l);
        lebar += l;
    }
    setMinimumWidth(lebar);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // Rows of a line of text, as the desks' grids had: ten lines in sight
    // without the form outgrowing a small screen.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    // Tab inside a box moves along the row; without a box it leaves the grid.
    setTabKeyNavigation(false);
    setItemDelegate(new DelegasiIsian(this));
    pastikanBaris(baris);
    setCurrentCell(0, std::max(0, kolomPertama()));

    connect(this, &QTableWidget::clicked, this, [this](const QModelIndex& i) {
        if (this->kolom(i.column()).jenis == JenisKolom::Hapus) {
            if (i.row() < jumlah_ && !terkunci_[size_t(i.column())]) hapusBaris(i.row());
            return;
        }
        if (bisaDiisi(i.row(), i.column()))
            mulaiIsi(i.row(), i.column());
        else if (i.row() > barisMasuk())
            mulaiIsi(barisMasuk(), kolomPertama());
    });
}

void GridIsian::pastikanBaris(int n) {
    const int lama = rowCount();
    if (n <= lama) return;
    setRowCount(n);
    for (int r = lama; r < n; ++r)
        for (int c = 0; c < jumlahKolom(); ++c) {
            auto* it = new QTableWidgetItem;
            const JenisKolom j = kolom_[size_t(c)].jenis;
            it->setFlags(diketik(j) ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
            if (j == JenisKolom::Angka) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (j == JenisKolom::Hapus) it->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, it);
        }
}

void GridIsian::aturAngkaDengan(Pembaca baca, Penulis tulis) {
    baca_ = std::move(baca);
    tulis_ = std::move(tulis);
}

void GridIsian::izinkanBarisBaru(bool ya) {
    baru_ = ya;
    tutupKotak();
}

void GridIsian::kunciKolom(int k, bool terkunci) {
    terkunci_[size_t(k)] = terkunci;
    tutupKotak();
    tandaiHapus();
}

void GridIsian::aturJumlahBaris(int n) {
    tutupKotak();
    pastikanBaris(n + (baru_ ? 1 : 0));
    jumlah_ = n;
    tandaiHapus();
}

int GridIsian::barisMasuk() const {
    const int r = baru_ ? jumlah_ : jumlah_ - 1;
    return std::clamp(r, 0, std::max(0, rowCount() - 1));
}

int GridIsian::kolomPertama() const { return kolomBerikut(-1, 1); }

bool GridIsian::adaKetikan() const {
    if (!kotak_) return false;
    const int baris = kotak_->property("baris").toInt(), k = kotak_->property("kolom").toInt();
    const QString t = kotak_->text().trimmed();
    if (t == teks(baris, k).trimmed()) return false;
    // An untouched amount box of a fresh line reads "0" or nothing.
    if (kolom_[size_t(k)].jenis == JenisKolom::Angka && teks(baris, k).isEmpty()) {
        const std::optional<double> v = baca_ ? baca_(t) : std::optional<double>(t.toDouble());
        if (t.isEmpty() || (v && *v == 0)) return false;
    }
    return true;
}

bool GridIsian::bisaDiisi(int baris, int k) const {
    if (baris < 0 || baris >= rowCount() || k < 0 || k >= jumlahKolom()) return false;
    if (!diketik(kolom_[size_t(k)].jenis) || terkunci_[size_t(k)]) return false;
    return baris < jumlah_ || (baru_ && baris == jumlah_);
}

int GridIsian::kolomBerikut(int k, int arah) const {
    for (int c = k + arah; c >= 0 && c < jumlahKolom(); c += arah)
        if (diketik(kolom_[size_t(c)].jenis) && !terkunci_[size_t(c)]) return c;
    return -1;
}

QString GridIsian::teks(int baris, int k) const {
    const QTableWidgetItem* it = item(baris, k);
    return it ? it->text() : QString();
}

void GridIsian::aturTeks(int baris, int k, const QString& t) {
    QTableWidgetItem* it = item(baris, k);
    if (!it) return;
    it->setText(t);
    it->setData(kNilai, QVariant());
    if (kotak_ && kotak_->property("baris").toInt() == baris && kotak_->property("kolom").toInt() == k)
        kotak_->setText(t);
}

double GridIsian::angka(int baris, int k) const {
    const QTableWidgetItem* it = item(baris, k);
    if (!it) return 0;
    const QVariant v = it->data(kNilai);
    if (v.isValid()) return v.toDouble();
    if (baca_) return baca_(it->text()).value_or(0);
    return it->text().toDouble();
}

void GridIsian::aturAngka(int baris, int k, double nilai) {
    aturTeks(baris, k, tulis_ ? tulis_(nilai) : QString::number(nilai, 'f', 2));
    item(baris, k)->setData(kNilai, nilai);
}

double GridIsian::total(int k) const {
    double t = 0;
    for (int r = 0; r < jumlah_; ++r) t += angka(r, k);
    return t;
}

void GridIsian::tandaiHapus() {
    for (int c = 0; c < jumlahKolom(); ++c) {
        if (kolom_[size_t(c)].jenis != JenisKolom::Hapus) continue;
        for (int r = 0; r < rowCount(); ++r)
            item(r, c)->setText(r < jumlah_ && !terkunci_[size_t(c)] ? QStringLiteral("X") : QString());
    }
}

void GridIsian::hapusBaris(int baris) {
    if (baris < 0 || baris >= jumlah_) return;
    tutupKotak();
    for (int r = baris; r + 1 < jumlah_; ++r)
        for (int c = 0; c < jumlahKolom(); ++c) {
            item(r, c)->setText(item(r + 1, c)->text());
            item(r, c)->setData(kNilai, item(r + 1, c)->data(kNilai));
        }
    for (int c = 0; c < jumlahKolom(); ++c) {
        item(jumlah_ - 1, c)->setText(QString());
        item(jumlah_ - 1, c)->setData(kNilai, QVariant());
    }
    --jumlah_;
    tandaiHapus();
    emit barisDihapus(baris);
    mulaiIsi(std::min(baris, barisMasuk()), kolomPertama());
}

void GridIsian::kosongkan() {
    tutupKotak();
    // A cell that never held anything is left alone: writing an empty value
    // into it is a change the view redraws, and a fresh grid has hundreds.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < jumlahKolom(); ++c) {
            QTableWidgetItem* it = item(r, c);
            if (it->data(Qt::DisplayRole).isValid()) it->setText(QString());
            if (it->data(kNilai).isValid()) it->setData(kNilai, QVariant());
        }
    jumlah_ = 0;
    tandaiHapus();
    scrollToTop();
    setCurrentCell(0, std::max(0, kolomPertama()));
}

void GridIsian::mulaiIsi(int baris, int k) {
    tutupKotak();
    if (baris < 0 || baris >= rowCount() || k < 0) return;
    setCurrentCell(baris, k);
    scrollToItem(item(baris, k));
    if (bisaDiisi(baris, k)) QAbstractItemView::edit(model()->index(baris, k));
}

void GridIsian::isiDanLanjut(int baris, int k, const QString& t) {
    if (!bisaDiisi(baris, k)) return;
    if (!kotak_ || kotak_->property("baris").toInt() != baris || kotak_->property("kolom").toInt() != k)
        mulaiIsi(baris, k);
    if (kotak_) kotak_->setText(t);
    terima(baris, k, t, 1);
}

bool GridIsian::terima(int baris, int k, QString t, int arah) {
    const KolomGrid& kol = kolom_[size_t(k)];
    if (kol.jenis == JenisKolom::Akun && arah > 0 && t.trimmed().isEmpty()) {
        emit mintaAkun(baris, k);
        return false;
    }
    // Going back over a cell left as it was needs no second look.
    if (arah < 0 && t == teks(baris, k)) {
        tutupKotak();
        pindah(baris, k, arah);
        return true;
    }
    Langkah l = Langkah::Lanjut;
    if (pemeriksa_) {
        l = pemeriksa_(baris, k, t);
    } else if (kol.jenis == JenisKolom::Angka && baca_ && !baca_(t)) {
        prompter().beep();
        l = Langkah::Tetap;
    }
    if (l == Langkah::Tetap) {
        if (kotak_) {
            kotak_->setFocus();
            kotak_->selectAll();
        }
        return false;
    }
    tutupKotak();
    tulis(baris, k, t);
    if (l == Langkah::Selesai)
        selesaikanBaris(baris, k);
    else
        pindah(baris, k, arah);
    return true;
}

void GridIsian::tulis(int baris, int k, const QString& t) {
    if (kolom_[size_t(k)].jenis != JenisKolom::Angka) {
        aturTeks(baris, k, t);
        return;
    }
    std::optional<double> v;
    if (baca_) {
        v = baca_(t);
    } else {
        bool ok = false;
        const double x = t.toDouble(&ok);
        if (ok) v = x;
    }
    if (v)
        aturAngka(baris, k, *v);
    else
        aturTeks(baris, k, t);
}

void GridIsian::pindah(int baris, int k, int arah) {
    const int c = kolomBerikut(k, arah);
    if (c >= 0) {
        mulaiIsi(baris, c);
    } else if (arah > 0) {
        selesaikanBaris(baris, k);
    } else {
        // Back past the row's first cell is back out of the grid, to the
        // control before it (a desk's code list): kept in the grid, a clerk
        // could leave it backwards only with the mouse.
        setCurrentCell(baris, k);
        setFocus(Qt::BacktabFocusReason);
        focusPreviousChild();
    }
}

void GridIsian::selesaikanBaris(int baris, int k) {
    if (baris == jumlah_ && baru_) {
        ++jumlah_;
        tandaiHapus();
    }
    const int berikut = baris + 1;
    const bool penuh_ = baru_ && berikut >= rowCount();
    // The next line opens at its first cell; where that one is locked (a
    // grid whose amounts alone may change), at the cell just completed.
    int mulai = kolomPertama();
    for (int c = 0; c < jumlahKolom(); ++c)
        if (diketik(kolom_[size_t(c)].jenis)) {
            if (terkunci_[size_t(c)] && !terkunci_[size_t(k)]) mulai = k;
            break;
        }
    if (!penuh_ && bisaDiisi(berikut, mulai))
        mulaiIsi(berikut, mulai);
    else
        setCurrentCell(baris, std::max(0, kolomPertama()));
    emit barisSelesai(baris);
    if (penuh_) emit penuh();
}

void GridIsian::tutupKotak() {
    if (!kotak_) return;
    closeEditor(kotak_, QAbstractItemDelegate::NoHint);
}

void GridIsian::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == kotak_) kotak_ = nullptr;
    // Moving on is the grid's own business (terima); Qt's hints would skip
    // the caller's check.
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit kotakDitutup();
}

bool GridIsian::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!bisaDiisi(index.row(), index.column())) return false;
    return QTableWidget::edit(index, trigger, event);
}

void GridIsian::keyPressEvent(QKeyEvent* e) {
    // A key typed with the cursor nowhere, or on a cell that takes nothing,
    // goes to the row being entered rather than nowhere.
    if (!e->text().isEmpty() && e->text().at(0).isPrint() && !bisaDiisi(currentRow(), currentColumn()))
        setCurrentCell(barisMasuk(), std::max(0, kolomPertama()));
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        const QModelIndex i = currentIndex();
        if (bisaDiisi(i.row(), i.column()))
            mulaiIsi(i.row(), i.column());
        else
            mulaiIsi(barisMasuk(), kolomPertama());
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void GridIsian::focusInEvent(QFocusEvent* e) {
    QTableWidget::focusInEvent(e);
    // An open box takes the keys: typed on the grid itself, the first one
    // would only bring the focus back to the box and be lost.
    if (kotak_) {
        kotak_->setFocus(e->reason());
        return;
    }
    // Whatever is typed on arrival goes to the row being entered.
    const QModelIndex i = currentIndex();
    if (!bisaDiisi(i.row(), i.column())) setCurrentCell(barisMasuk(), std::max(0, kolomPertama()));
}

}  // namespace ui
