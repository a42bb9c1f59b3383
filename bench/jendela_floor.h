// A form's plain twin: the widgets a form built, read once from the form
// itself (kind, texts, list entries, grid size, read-only and hidden flags,
// the layouts with their stretches, spans and margins), then built again as
// plain Qt widgets as often as a floor needs. Opening a form costs building
// its window; a floor that only reads rows would hide that cost.
//
// Left out: the form's own classes and styling (palettes of locked boxes,
// style sheets of the desk buttons), its event filters and signal
// connections, focus policies and tab order; a grid view's model is a plain
// item model of the same size.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bare {

// Records a widget tree once and builds plain copies of it on demand. The constructor walks the
// tree depth first and fills two flat lists, one of widgets and one of layouts, which refer to
// each other by index and hold no pointer to the source. bangun replays them in three passes:
// widgets, then layouts, then hidden flags. It changes neither list, so it can be called again for
// another independent window. A widget or layout without a plain counterpart throws while
// recording, not while building.
class Jendela {
public:
    // The map from widget to index is needed only while recording, because a layout names its
    // widgets by pointer. What the form changes after this call doesn't reach the twin.
    explicit Jendela(QWidget* asli) {
        std::map<const QWidget*, int> nomor;
        catat(asli, -1, nomor);
    }

    // The twin, a window of its own; the caller deletes it.
    QWidget* bangun() const {
        std::vector<QWidget*> w(kontrol_.size());
        // One pass is enough: catat stores a parent before its children, so w[induk] is already
        // built when a child asks for it.
        for (size_t i = 0; i < kontrol_.size(); ++i) w[i] = buat(kontrol_[i], kontrol_[i].induk < 0 ? nullptr : w[size_t(kontrol_[i].induk)]);
        // Layouts wait until all widgets exist, since a container's layout places widgets that
        // come later in the list than the container.
        for (size_t i = 0; i < kontrol_.size(); ++i)
            if (kontrol_[i].tata >= 0) susun(tata_[size_t(kontrol_[i].tata)], w, w[i]);
        // An explicit hide() keeps these widgets hidden when the caller shows the window; the
        // others appear along with it.
        for (size_t i = 0; i < kontrol_.size(); ++i)
            if (kontrol_[i].tersembunyi) w[i]->hide();
        // The window was recorded first, so it is entry 0, and it owns the rest through Qt's
        // parent links.
        return w[0];
    }

    size_t jumlah_kontrol() const { return kontrol_.size(); }

private:
    // A new kind needs a test in jenis_dari, a case in catat for what it carries and a case in
    // buat that makes it.
    enum class Jenis { Wadah, Grup, Tabel, Pandangan, Tanggal, Combo, Alamat, Kotak, Tombol, Opsi, Centang, Label, Kemajuan };

    // One record serves all kinds, and each kind fills just the fields it has. An index of -1
    // means none: no parent for the window, no layout for a widget without one.
    struct Kontrol {
        Jenis jenis = Jenis::Wadah;
        int induk = -1;
        int tata = -1;
        QString teks;
        QStringList isi;  // list entries, grid headings
        int baris = 0, kolom = 0;
        bool item = false;  // a grid with an item in every cell
        // For a date box tercentang holds whether the calendar pops up; for radio buttons and
        // check boxes it is the checked state.
        bool bisa_ketik = false, baca_saja = false, tersembunyi = false, tercentang = false;
        Qt::Alignment rata;
        int maks = 0;
        QSize ukuran;  // set only when the form sized itself
        QDate tanggal;
        QString format;
    };

    // One entry of a layout: a widget, a nested layout or a spacer, whichever of kontrol, tata and
    // spasi is set. regang counts in a box, the cell and its spans in a grid, and baris with peran
    // in a form layout.
    struct Isi {
        int kontrol = -1, tata = -1;
        bool spasi = false;
        QSize ukuran;
        QSizePolicy::Policy h = QSizePolicy::Minimum, v = QSizePolicy::Minimum;
        int regang = 0;
        Qt::Alignment rata;
        int baris = 0, kolom = 0, rentang_baris = 1, rentang_kolom = 1;
        QFormLayout::ItemRole peran = QFormLayout::FieldRole;
    };

    struct Tata {
        enum { V, H, Grid, Form } jenis = V;
        std::vector<Isi> isi;
        int jarak = -1;
        QMargins tepi;
    };

    // Finds the kind through qobject_cast, so a form's subclass of, say, QLineEdit counts as a
    // plain line edit. QTableWidget has to be tested before QTableView, its base class, or it
    // would be taken for a view with a model.
    static Jenis jenis_dari(QWidget* w) {
        if (qobject_cast<QTableWidget*>(w)) return Jenis::Tabel;
        if (qobject_cast<QTableView*>(w)) return Jenis::Pandangan;
        if (qobject_cast<QDateEdit*>(w)) return Jenis::Tanggal;
        if (qobject_cast<QComboBox*>(w)) return Jenis::Combo;
        if (qobject_cast<QPlainTextEdit*>(w)) return Jenis::Alamat;
        if (qobject_cast<QLineEdit*>(w)) return Jenis::Kotak;
        if (qobject_cast<QPushButton*>(w)) return Jenis::Tombol;
        if (qobject_cast<QRadioButton*>(w)) return Jenis::Opsi;
        if (qobject_cast<QCheckBox*>(w)) return Jenis::Centang;
        if (qobject_cast<QLabel*>(w)) return Jenis::Label;
        if (qobject_cast<QGroupBox*>(w)) return Jenis::Grup;
        if (qobject_cast<QProgressBar*>(w)) return Jenis::Kemajuan;
        // Any other Qt class would need its own twin; a form's own plain containers pass.
        for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
            // Climbs from the widget's own class to the first Qt one. A form's panel derived
            // directly from QWidget passes as a container, while one derived from QScrollArea
            // stops at that name and throws.
            const std::string nama = m->className();
            if (nama == "QWidget") return Jenis::Wadah;
            if (nama.rfind("Q", 0) == 0) throw std::runtime_error("no plain twin for " + nama);
        }
        throw std::runtime_error("not a widget");
    }

    void catat(QWidget* w, int induk, std::map<const QWidget*, int>& nomor) {
        Kontrol k;
        k.jenis = jenis_dari(w);
        k.induk = induk;
        // Asks whether the widget would show if its parent did, so the answer is right even when
        // the form has never been shown.
        k.tersembunyi = induk >= 0 && !w->isVisibleTo(w->parentWidget());
        // Qt sets this attribute on an explicit resize. Without one the size stays invalid and the
        // twin is sized by its own layout.
        if (induk < 0 && w->testAttribute(Qt::WA_Resized)) k.ukuran = w->size();
        switch (k.jenis) {
        case Jenis::Tabel: {
            auto* t = static_cast<QTableWidget*>(w);
            k.baris = t->rowCount();
            k.kolom = t->columnCount();
            // The first cell stands for the whole grid, and the texts in the cells are not
            // recorded.
            k.item = k.baris > 0 && k.kolom > 0 && t->item(0, 0);
            for (int c = 0; c < k.kolom; ++c) k.isi << t->model()->headerData(c, Qt::Horizontal).toString();
            break;
        }
        case Jenis::Pandangan: {
            QAbstractItemModel* m = static_cast<QTableView*>(w)->model();
            // A view without a model counts as 0 by 0 and gets an empty model in the twin.
            k.baris = m ? m->rowCount() : 0;
            k.kolom = m ? m->columnCount() : 0;
            for (int c = 0; c < k.kolom; ++c) k.isi << m->headerData(c, Qt::Horizontal).toString();
            break;
        }
        case Jenis::Tanggal: {
            auto* d = static_cast<QDateEdit*>(w);
            k.tanggal = d->date();
            k.format = d->displayFormat();
            k.tercentang = d->calendarPopup();
            break;
        }
        case Jenis::Combo: {
            auto* c = static_cast<QComboBox*>(w);
            for (int i = 0; i < c->count(); ++i) k.isi << c->itemText(i);
            k.bisa_ketik = c->isEditable();
            // buat uses this text only when the box is editable.
            k.teks = c->currentText();
            break;
        }
        case Jenis::Alamat: k.teks = static_cast<QPlainTextEdit*>(w)->toPlainText(); break;
        case Jenis::Kotak: {
            auto* e = static_cast<QLineEdit*>(w);
            k.teks = e->text();
            k.baca_saja = e->isReadOnly();
            k.rata = e->alignment();
            k.maks = e->maxLength();
            break;
        }
        case Jenis::Tombol:
        case Jenis::Opsi:
        case Jenis::Centang: {
            // The three button kinds share this base class, which has both the text and the
            // checked state.
            auto* b = static_cast<QAbstractButton*>(w);
            k.teks = b->text();
            k.tercentang = b->isChecked();
            break;
        }
        case Jenis::Label: k.teks = static_cast<QLabel*>(w)->text(); break;
        case Jenis::Grup: k.teks = static_cast<QGroupBox*>(w)->title(); break;
        case Jenis::Wadah: k.teks = w->windowTitle(); break;
        case Jenis::Kemajuan: break;
        }
        const int ini = int(kontrol_.size());
        // Entered before the children and the layout are visited, because catat_tata looks widgets
        // up here.
        nomor[w] = ini;
        // Stores a copy, so later changes have to go through kontrol_[ini]. The recursion below
        // can move the vector's contents, which is why an index is kept and not a reference.
        kontrol_.push_back(k);
        // Other kinds end here: the line edit in a combo box or the headers of a grid are made by
        // the Qt class itself and would otherwise appear twice.
        if (k.jenis != Jenis::Wadah && k.jenis != Jenis::Grup) return;
        // Direct children only, as the recursion covers the deeper levels; a child that is a
        // window of its own is left out.
        for (QWidget* anak : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!anak->isWindow()) catat(anak, ini, nomor);
        // Comes after the children, so that the widgets placed by the layout already have their
        // numbers.
        if (w->layout()) kontrol_[size_t(ini)].tata = catat_tata(w->layout(), nomor);
    }

    // Builds the record in a local variable and appends it last. Nested layouts are therefore
    // stored before the one that holds them, and the returned index is the only way to find the
    // outer one.
    int catat_tata(QLayout* l, const std::map<const QWidget*, int>& nomor) {
        Tata t;
        t.jarak = l->spacing();
        t.tepi = l->contentsMargins();
        const auto isi = [&](QLayoutItem* item) {
            Isi i;
            i.rata = item->alignment();
            if (QWidget* w = item->widget()) {
                // at() throws if the layout holds a widget that was not recorded, instead of
                // inventing an index for it.
                i.kontrol = nomor.at(w);
            } else if (QLayout* anak = item->layout()) {
                i.tata = catat_tata(anak, nomor);
            } else if (QSpacerItem* s = item->spacerItem()) {
                i.spasi = true;
                // The size and the two policies are what buat's counterpart for layouts, susun,
                // needs to make an equal spacer.
                i.ukuran = s->sizeHint();
                i.h = s->sizePolicy().horizontalPolicy();
                i.v = s->sizePolicy().verticalPolicy();
            }
            return i;
        };
        if (auto* f = qobject_cast<QFormLayout*>(l)) {
            t.jenis = Tata::Form;
            for (int r = 0; r < f->rowCount(); ++r)
                for (auto peran : {QFormLayout::SpanningRole, QFormLayout::LabelRole, QFormLayout::FieldRole})
                    if (QLayoutItem* item = f->itemAt(r, peran)) {
                        // Qt also returns a row-wide item when asked for the field role. Skipping
                        // the other roles keeps such an item from being recorded twice.
                        if (peran != QFormLayout::SpanningRole && f->itemAt(r, QFormLayout::SpanningRole)) break;
                        Isi i = isi(item);
                        i.baris = r;
                        i.peran = peran;
                        t.isi.push_back(i);
                    }
        } else if (auto* g = qobject_cast<QGridLayout*>(l)) {
            t.jenis = Tata::Grid;
            for (int n = 0; n < g->count(); ++n) {
                Isi i = isi(g->itemAt(n));
                // Position and spans belong to the grid, not to the item, so they are fetched with
                // the same index n.
                g->getItemPosition(n, &i.baris, &i.kolom, &i.rentang_baris, &i.rentang_kolom);
                t.isi.push_back(i);
            }
        } else if (auto* b = qobject_cast<QBoxLayout*>(l)) {
            t.jenis = b->direction() == QBoxLayout::TopToBottom ? Tata::V : Tata::H;
            for (int n = 0; n < b->count(); ++n) {
                Isi i = isi(b->itemAt(n));
                i.regang = b->stretch(n);
                t.isi.push_back(i);
            }
        } else {
            // Reached, for example, by a QStackedLayout, which is neither a form, a grid nor a
            // box.
            throw std::runtime_error("no plain twin for this layout");
        }
        tata_.push_back(std::move(t));
        return int(tata_.size()) - 1;
    }

    // Makes one widget under its parent, which then owns it. Layout and hidden flag are left to
    // bangun's later passes.
    static QWidget* buat(const Kontrol& k, QWidget* induk) {
        switch (k.jenis) {
        case Jenis::Tabel: {
            auto* t = new QTableWidget(k.baris, k.kolom, induk);
            t->setHorizontalHeaderLabels(k.isi);
            if (k.item)
                for (int r = 0; r < k.baris; ++r)
                    for (int c = 0; c < k.kolom; ++c) t->setItem(r, c, new QTableWidgetItem);
            return t;
        }
        case Jenis::Pandangan: {
            auto* v = new QTableView(induk);
            // The model is a child of the view because setModel doesn't take ownership; this way
            // both are deleted together.
            auto* m = new QStandardItemModel(k.baris, k.kolom, v);
            m->setHorizontalHeaderLabels(k.isi);
            v->setModel(m);
            return v;
        }
        case Jenis::Tanggal: {
            auto* d = new QDateEdit(k.tanggal, induk);
            d->setCalendarPopup(k.tercentang);
            d->setDisplayFormat(k.format);
            return d;
        }
        case Jenis::Combo: {
            auto* c = new QComboBox(induk);
            // Comes before setEditText, which has no effect without an edit field. The text is set
            // after the entries, since the first entry added to an empty box becomes current and
            // would replace it.
            c->setEditable(k.bisa_ketik);
            c->addItems(k.isi);
            if (k.bisa_ketik) c->setEditText(k.teks);
            return c;
        }
        case Jenis::Alamat: return new QPlainTextEdit(k.teks, induk);
        case Jenis::Kotak: {
            auto* e = new QLineEdit(k.teks, induk);
            e->setReadOnly(k.baca_saja);
            e->setAlignment(k.rata);
            e->setMaxLength(k.maks);
            return e;
        }
        case Jenis::Tombol: return new QPushButton(k.teks, induk);
        case Jenis::Opsi: {
            auto* o = new QRadioButton(k.teks, induk);
            o->setChecked(k.tercentang);
            return o;
        }
        case Jenis::Centang: {
            auto* c = new QCheckBox(k.teks, induk);
            c->setChecked(k.tercentang);
            return c;
        }
        case Jenis::Label: return new QLabel(k.teks, induk);
        case Jenis::Grup: return new QGroupBox(k.teks, induk);
        case Jenis::Kemajuan: return new QProgressBar(induk);
        case Jenis::Wadah: {
            auto* w = new QWidget(induk);
            // Title and size matter for the window alone. A default QSize is -1 by -1 and so not
            // valid, which leaves an unrecorded size unset.
            if (!induk) {
                w->setWindowTitle(k.teks);
                if (k.ukuran.isValid()) w->resize(k.ukuran);
            }
            return w;
        }
        }
        return nullptr;
    }

    // With an owner the new layout is installed on that widget. A nested one is made without an
    // owner and gets its parent when the outer layout adds it.
    QLayout* susun(const Tata& t, const std::vector<QWidget*>& w, QWidget* pemilik) const {
        QLayout* l = nullptr;
        switch (t.jenis) {
        case Tata::V: l = pemilik ? new QVBoxLayout(pemilik) : new QVBoxLayout; break;
        case Tata::H: l = pemilik ? new QHBoxLayout(pemilik) : new QHBoxLayout; break;
        case Tata::Grid: l = pemilik ? new QGridLayout(pemilik) : new QGridLayout; break;
        case Tata::Form: l = pemilik ? new QFormLayout(pemilik) : new QFormLayout; break;
        }
        // Spacing and margins are set explicitly, so the twin takes the form's values and not the
        // style's defaults.
        l->setSpacing(t.jarak);
        l->setContentsMargins(t.tepi);
        for (const Isi& i : t.isi) {
            // At most one of these three is set for an entry. A nested layout is filled completely
            // by the recursive call before it is added.
            QWidget* kontrol = i.kontrol >= 0 ? w[size_t(i.kontrol)] : nullptr;
            QLayout* anak = i.tata >= 0 ? susun(tata_[size_t(i.tata)], w, nullptr) : nullptr;
            QLayoutItem* spasi = i.spasi ? new QSpacerItem(i.ukuran.width(), i.ukuran.height(), i.h, i.v) : nullptr;
            if (auto* b = qobject_cast<QBoxLayout*>(l)) {
                if (kontrol) b->addWidget(kontrol, i.regang, i.rata);
                else if (anak) b->addLayout(anak, i.regang);
                else if (spasi) b->addItem(spasi);
            } else if (auto* g = qobject_cast<QGridLayout*>(l)) {
                if (kontrol) g->addWidget(kontrol, i.baris, i.kolom, i.rentang_baris, i.rentang_kolom, i.rata);
                else if (anak) g->addLayout(anak, i.baris, i.kolom, i.rentang_baris, i.rentang_kolom, i.rata);
                else if (spasi) g->addItem(spasi, i.baris, i.kolom, i.rentang_baris, i.rentang_kolom, i.rata);
            } else if (auto* f = qobject_cast<QFormLayout*>(l)) {
                // A form layout places by row and role, so a row-wide entry returns through
                // SpanningRole and still covers both columns.
                if (kontrol) f->setWidget(i.baris, i.peran, kontrol);
                else if (anak) f->setLayout(i.baris, i.peran, anak);
                else if (spasi) f->setItem(i.baris, i.peran, spasi);
            }
        }
        return l;
    }

    std::vector<Kontrol> kontrol_;
    std::vector<Tata> tata_;
};

}  // namespace bare
