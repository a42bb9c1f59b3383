/*
 * Shows the journals of a month or of a search in four lists by source and, below them, the lines
 * of the journal pointed at. Each list has its own HeaderModel, which holds a reader function and
 * the rows read so far; scrolling asks for the next block, which starts after the last row held.
 * Pointing at a row runs tunjuk(), which fills the lines and totals and, on the first tab, sets
 * the buttons. Editing and deleting take the journal from terpilih() and hand its number and date
 * to the entry form, after which the list closes.
 */
#include "ledger/hjurnal_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/menumap.h"
#include "core/sama_kode.h"
#include "core/session.h"
#include "ledger/valid_form.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/daftar_model.h"
#include "ui/kontrol.h"
#include "ui/forms.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QAbstractItemDelegate>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace ledger {

namespace {


// Gives the stored text of a column, not the one shown: the date stays in ISO form, so sort() can
// compare dates as text ("2024-02-01" comes before "2024-11-05"). The reference points into the
// row and holds only as long as the row stays where it is.
const QString& kolom(const HeaderDaftar& h, int c) {
    switch (c) {
        case 0: return h.nomor;
        case 1: return h.tanggal;
        case 2: return h.no_ref;
        case 3: return h.keterangan;
        default: return h.status;
    }
}

bool manual(const HeaderDaftar& h) { return core::sama_kode(h.status, "e"); }

// The entry form, opened; nullptr (and the rights message shown) when this
// user may not open it.
QWidget* buka_isian() { return ui::forms().open(QStringLiteral("Isijurnal")); }

// Hands journal `nomor` of the day `tanggal` to the opened entry form through
// one of its slots.
void serahkan(QWidget* isian, const char* slot, const QString& nomor, const QString& tanggal) {
    // The slot is looked up by name at run time, so the class of the entry form need not be known
    // here. A name or argument list that does not match makes invokeMethod return false, which is
    // only logged.
    if (!QMetaObject::invokeMethod(isian, slot, Q_ARG(QString, nomor), Q_ARG(QString, tanggal)))
        qWarning("Isijurnal has no slot %s", slot);
}

// A list whose columns keep the width of their longest text among the rows
// read. The header asks for a column's width several times as the window
// opens and again after every block; measuring each row's text (what the
// view does by itself) costs the list more than reading its block, so only
// the few texts of each column with the most characters are measured, the
// rows read being looked over once, as they come.
class DaftarLebar final : public QTableView {
public:
    using QTableView::QTableView;

    // Forgets what was noted of an earlier model and ties the notes to the new one. They hold row
    // numbers, so a change that moves, removes or rewrites rows makes them stale; with `dilihat_`
    // back at 0 the next lihat() starts from the first row.
    void setModel(QAbstractItemModel* m) override {
        QTableView::setModel(m);
        calon_.clear();
        dilihat_ = 0;
        const auto ulang = [this] {
            calon_.clear();
            dilihat_ = 0;
        };
        connect(m, &QAbstractItemModel::modelReset, this, ulang);
        connect(m, &QAbstractItemModel::layoutChanged, this, ulang);
        connect(m, &QAbstractItemModel::rowsRemoved, this, ulang);
        connect(m, &QAbstractItemModel::dataChanged, this, ulang);
        // Rows added at the foot are looked over as they come; any other
        // change of places is looked over again whole.
        connect(m, &QAbstractItemModel::rowsInserted, this, [this, ulang](const QModelIndex&, int dari) {
            // Rows put in before `dilihat_` shift those already noted, while rows from there on
            // are simply still to be looked over. With 200 rows seen, an insertion at 200 keeps
            // the notes and one at 50 drops them.
            if (dari < dilihat_) ulang();
        });
    }

    // Serves the columns set to ResizeToContents. It brings the notes up to date with lihat(),
    // then has the delegate measure at most kCalon cells; the extra pixel is for the grid line. A
    // column that does not exist gives -1.
    int sizeHintForColumn(int column) const override {
        QAbstractItemModel* m = model();
        if (!m || column < 0 || column >= m->columnCount()) return -1;
        lihat();
        QStyleOptionViewItem opsi;
        initViewItemOption(&opsi);
        int lebar = 0;
        for (const Calon& c : calon_[size_t(column)]) {
            const QModelIndex ix = m->index(c.baris, column);
            lebar = std::max(lebar, itemDelegateForIndex(ix)->sizeHint(opsi, ix).width());
        }
        return showGrid() ? lebar + 1 : lebar;
    }

private:
    // The texts measured of a column: as many as a proportional font needs
    // to find the widest among texts of nearly the same length.
    static constexpr size_t kCalon = 8;
    // A noted cell: the number of characters of its text, and its row. Each column's list runs
    // from longest to shortest, so back() is the one to give way.
    struct Calon {
        int panjang;
        int baris;
    };

    // Looks over the rows not looked over yet, keeping for each column the
    // rows of its longest texts.
    void lihat() const {
        QAbstractItemModel* m = model();
        const int kolom = m->columnCount(), baris = m->rowCount();
        // True on the first call and after the notes were dropped: the lists are made anew for the
        // present columns and every row is looked over.
        if (calon_.size() != size_t(kolom)) {
            calon_.assign(size_t(kolom), {});
            dilihat_ = 0;
        }
        for (int c = 0; c < kolom; ++c) {
            std::vector<Calon>& daftar = calon_[size_t(c)];
            for (int r = dilihat_; r < baris; ++r) {
                const int n = int(m->index(r, c).data(Qt::DisplayRole).toString().size());
                // A full list admits only a text longer than its shortest, so among texts of equal
                // length the earlier row stays.
                if (daftar.size() == kCalon && n <= daftar.back().panjang) continue;
                if (daftar.size() == kCalon) daftar.pop_back();
                // Finds the first noted text shorter than `n`, which keeps the longest first and
                // equals in row order: 9 put into 12, 9, 5 lands between the 9 and the 5.
                auto at = std::upper_bound(daftar.begin(), daftar.end(), n,
                                           [](int p, const Calon& x) { return p > x.panjang; });
                daftar.insert(at, {n, r});
            }
        }
        dilihat_ = baris;
    }

    // Mutable because the const size hint fills it through lihat(); one list for each column.
    mutable std::vector<std::vector<Calon>> calon_;
    // Rows below this number have been looked over in every column.
    mutable int dilihat_ = 0;
};

// Both arrays run in tab order, as `models_` and `lists_` do, so one index ties together a tab's
// title, list and model.
const char* const kListName[4] = {"ListView1", "ListView2", "ListView5", "ListView6"};
const char* const kTab[4] = {"Semua", "Kas", "Simpanan", "Pinjaman"};

}  // namespace

// ---------------------------------------------------------------- HeaderModel

HeaderModel::HeaderModel(bool denganStatus, QObject* parent)
    : QAbstractTableModel(parent), denganStatus_(denganStatus) {}

// The first block is read before the model is touched, so a read that throws leaves the old rows
// and the old reader in place.
void HeaderModel::setSumber(Pengambil ambil) {
    // A screenful and well past it: the list opens on one short read.
    std::vector<HeaderDaftar> awal = ambil(nullptr, ui::kBlokDaftar);
    setSumber(std::move(ambil), std::move(awal));
}

// Takes a first block already read, which must have been asked for with ui::kBlokDaftar: fewer
// rows than that mean that the source is at its end. A block exactly full leaves the question
// open; the next read then comes back empty and settles it.
void HeaderModel::setSumber(Pengambil ambil, std::vector<HeaderDaftar> awal) {
    beginResetModel();
    habis_ = int(awal.size()) < ui::kBlokDaftar;
    rows_ = std::move(awal);
    ambil_ = std::move(ambil);
    endResetModel();
}

bool HeaderModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && ambil_ && !habis_; }

// With 4000 rows held the next read asks for 4000 more, provided that is above ui::kBlokDaftar, so
// the list doubles with each full read.
void HeaderModel::fetchMore(const QModelIndex& parent) {
    // Blocks grow with the list, so reading a whole month costs a few reads,
    // not one per screen.
    if (canFetchMore(parent)) tambah(std::max(ui::kBlokDaftar, int(rows_.size())));
}

// Reads whatever is left in one go. The limit is the room an int row count still has, so the
// number of rows held cannot overflow it.
void HeaderModel::bacaSemua() {
    if (canFetchMore({})) tambah(std::numeric_limits<int>::max() - int(rows_.size()));
}

// Adds up to `banyak` rows at the foot. The last row held marks where the reading goes on, so the
// rows must still be in the order they were read in; sort() therefore reads everything before it
// moves any.
void HeaderModel::tambah(int banyak) {
    std::vector<HeaderDaftar> baru;
    try {
        baru = ambil_(rows_.empty() ? nullptr : &rows_.back(), banyak);
    } catch (const std::exception& e) {
        // The view asks for rows from within Qt's event handling, which an exception must not
        // cross. A failed read leaves `baru` empty, so fetching stops until setSumber() is called
        // again instead of being retried at each scroll.
        qWarning("journal list rows not read: %s", e.what());
    }
    habis_ = int(baru.size()) < banyak;
    // beginInsertRows takes the first and the last new row, both included, so an empty block has
    // no valid range and has to leave here. Three rows added to 200 are announced as 200 to 202.
    if (baru.empty()) return;
    const int dari = int(rows_.size());
    beginInsertRows({}, dari, dari + int(baru.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(baru.begin()), std::make_move_iterator(baru.end()));
    endInsertRows();
}

int HeaderModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int HeaderModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : (denganStatus_ ? 5 : 4); }

QVariant HeaderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const HeaderDaftar& h = rows_[size_t(index.row())];
    if (role == Qt::DisplayRole) {
        const QString& v = kolom(h, index.column());
        return index.column() == 1 ? ui::tanggal_tampil(v) : v;
    }
    // Applies to every column, so the whole row of a manual journal is red, but only in the list
    // made with the status column.
    if (role == Qt::ForegroundRole && denganStatus_ && manual(h)) return QColor(Qt::red);
    return {};
}

QVariant HeaderModel::headerData(int section, Qt::Orientation o, int role) const {
    static const char* const kHead[5] = {"Nomor Jurnal", "Tanggal", "Referensi", "Keterangan", "status"};
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 4) return {};
    return QString::fromLatin1(kHead[section]);
}

// Sorts the whole list, not merely the part scrolled to. After bacaSemua() no further block is
// fetched, so nothing is added below the sorted rows in another order.
void HeaderModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) return;
    bacaSemua();
    // The reset also drops the view's current row, so terpilih() finds no journal until one is
    // pointed at again.
    beginResetModel();
    // Descending tests for c > 0 instead of turning the sorted list round; with the stable sort,
    // rows of equal text keep their earlier order in both directions.
    std::stable_sort(rows_.begin(), rows_.end(), [&](const HeaderDaftar& a, const HeaderDaftar& b) {
        const int c = QString::compare(kolom(a, column), kolom(b, column), Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    endResetModel();
}

// ---------------------------------------------------------------- Hjurnal

Hjurnal::Hjurnal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Hjurnal"));
    setWindowTitle(QStringLiteral("Jurnal"));

    Label2 = ui::bernama(new QLabel(QStringLiteral("Daftar Jurnal"), this), "Label2");
    Label6 = ui::bernama(new QLabel(QStringLiteral("Pencarian Jurnal :"), this), "Label6");
    Text1 = ui::bernama(new QLineEdit(this), "Text1");
    Text1->setToolTip(QStringLiteral("Ketikkan Nomor Jurnal atau Keterangan yang akan dicari"));
    Label6->hide();
    Text1->hide();

    SSTab1 = ui::bernama(new QTabWidget(this), "SSTab1");
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget(SSTab1);
        models_[size_t(i)] = new HeaderModel(i == 0, this);
        auto* v = new DaftarLebar(page);
        v->setObjectName(QString::fromLatin1(kListName[i]));
        v->setModel(models_[size_t(i)]);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->verticalHeader()->hide();
        // The description takes what the number, date, reference and status
        // leave; those keep the width of their longest text.
        QHeaderView* h = v->horizontalHeader();
        h->setSectionResizeMode(QHeaderView::ResizeToContents);
        h->setSectionResizeMode(3, QHeaderView::Stretch);
        h->setSectionsClickable(true);
        lists_[size_t(i)] = v;
        // Ctrl+End goes to the month's last journal, not the last one read.
        v->installEventFilter(this);
        auto* pl = new QVBoxLayout(page);
        pl->addWidget(new QLabel(QStringLiteral("Header Jurnal"), page));
        pl->addWidget(v, 1);
        SSTab1->addTab(page, QString::fromLatin1(kTab[i]));

        // A click on the row that is already current changes no current row, so only this signal
        // reads its lines again; the next one covers moves by keyboard.
        connect(v, &QAbstractItemView::clicked, this, [this, i](const QModelIndex& ix) { tunjuk(i, ix.row()); });
        // The selection model is created by setModel(), so this connection has to come after it.
        // An invalid index means that no row is current any more.
        connect(v->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, i](const QModelIndex& ix) {
                    if (ix.isValid()) tunjuk(i, ix.row());
                });
        // A click on a column sorts by it; a second click on the same column reverses.
        connect(v->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, i](int c) {
            // Filling a list sets `sortKolom_` to -1, so the first click on a column sorts
            // ascending, the second descending and the third ascending again.
            auto& urut = sortUrut_[size_t(i)];
            urut = (sortKolom_[size_t(i)] == c && urut == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                               : Qt::AscendingOrder;
            sortKolom_[size_t(i)] = c;
            models_[size_t(i)]->sort(c, urut);
        });
    }
    ListView1 = lists_[0];
    ListView2 = lists_[1];
    ListView5 = lists_[2];
    ListView6 = lists_[3];

    flexgrid = ui::bernama(new QTableWidget(0, 9, this), "flexgrid");
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("id"), QStringLiteral("nomor"), QStringLiteral("tanggal"),
                                         QStringLiteral("No.Perkiraan"), QStringLiteral("Nama Perkiraan"),
                                         QStringLiteral("Debet"), QStringLiteral("Kredit"), QStringLiteral("saldo"),
                                         QStringLiteral("valid")});
    // The id, number and date are filled in but not shown; the number and date only repeat the
    // header pointed at.
    for (int c = 0; c < 3; ++c) flexgrid->setColumnHidden(c, true);
    flexgrid->setColumnWidth(3, 95);
    flexgrid->setColumnWidth(4, 290);
    flexgrid->setColumnWidth(5, 115);
    flexgrid->setColumnWidth(6, 115);
    ui::lebar_menurut_kolom(flexgrid);
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->verticalHeader()->hide();

    txtdebet = ui::bernama(new QLineEdit(this), "txtdebet");
    txtkredit = ui::bernama(new QLineEdit(this), "txtkredit");
    for (auto* e : {txtdebet, txtkredit}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    // The field is read-only, which leaves the space bar free: eventFilter() uses it to bring out
    // the hidden buttons.
    txtdebet->installEventFilter(this);
    Label7 = ui::bernama(new QLabel(this), "Label7");
    Label7->hide();

    Combo2 = ui::bernama(new QComboBox(this), "Combo2");
    Combo2->setToolTip(QStringLiteral(" Pilih Bulan yang ingin ditampilkan "));
    Combo3 = ui::bernama(new QComboBox(this), "Combo3");
    Combo3->setToolTip(QStringLiteral(" Pilih tahun yang ingin ditampilkan "));
    const QDate hari = core::hari_ini();
    // The number is stored as item data as well as text, and isi_tab() reads the data.
    for (int m = 1; m <= 12; ++m) Combo2->addItem(QString::number(m), m);
    // This year and the nine before it: in 2024 the list runs from 2015 to 2024, which makes the
    // current year the last entry.
    for (int y = hari.year() - 9; y <= hari.year(); ++y) Combo3->addItem(QString::number(y), y);
    Combo2->setCurrentIndex(hari.month() - 1);
    Combo3->setCurrentIndex(Combo3->count() - 1);

    Command1 = ui::bernama(new QPushButton(QStringLiteral("Isi baru"), this), "Command1");
    Command1->setToolTip(QStringLiteral(" Membuat Jurnal secara manual "));
    cmdedit = ui::bernama(new QPushButton(QStringLiteral("Edit"), this), "cmdedit");
    cmdedit->setToolTip(QStringLiteral(" Merubah Nilai Jurnal yang di sorot diatas "));
    Command2 = ui::bernama(new QPushButton(QStringLiteral("Hapus"), this), "Command2");
    Command2->setToolTip(QStringLiteral(" menghapus Jurnal yang di sorot "));
    cmdkeluar = ui::bernama(new QPushButton(QStringLiteral("Keluar"), this), "cmdkeluar");
    Command3 = ui::bernama(new QPushButton(QStringLiteral("Hapus Jurnal"), this), "Command3");
    Command4 = ui::bernama(new QPushButton(QStringLiteral("Cek Nomor Double"), this), "Command4");
    Label3 = ui::bernama(new QLabel(this), "Label3");
    // No journal is pointed at yet; tunjuk() enables these two when the journal and the user's
    // right allow it.
    cmdedit->setEnabled(false);
    Command2->setEnabled(false);
    Command3->hide();
    Command4->hide();
    Label3->hide();

    // Layout: search line, tabs, lines with totals, period and buttons.
    auto* cariBaris = new QHBoxLayout;
    cariBaris->addWidget(Label2);
    cariBaris->addStretch();
    cariBaris->addWidget(Label6);
    cariBaris->addWidget(Text1);
    auto* total = new QHBoxLayout;
    total->addWidget(Label7);
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total "), this));
    total->addWidget(txtdebet);
    total->addWidget(txtkredit);
    auto* fiskal = new QGroupBox(QStringLiteral("Kondisi Fiskal"), this);
    auto* fl = new QHBoxLayout(fiskal);
    fl->addWidget(new QLabel(QStringLiteral("Bulan"), fiskal));
    fl->addWidget(Combo2);
    fl->addWidget(new QLabel(QStringLiteral("Tahun"), fiskal));
    fl->addWidget(Combo3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fiskal);
    buttons->addWidget(Label3);
    buttons->addStretch();
    for (auto* b : {Command4, Command3, Command1, cmdedit, Command2, cmdkeluar}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cariBaris);
    layout->addWidget(SSTab1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Detail Jurnal"), this));
    layout->addWidget(flexgrid, 2);
    layout->addLayout(total);
    layout->addLayout(buttons);

    Label2->installEventFilter(this);
    ui::tandai_aksi_enter(Text1);
    connect(Text1, &QLineEdit::returnPressed, this, &Hjurnal::cari);
    connect(Command1, &QPushButton::clicked, this, &Hjurnal::isiBaru);
    connect(cmdedit, &QPushButton::clicked, this, &Hjurnal::edit);
    connect(Command2, &QPushButton::clicked, this, &Hjurnal::hapus);
    connect(Command3, &QPushButton::clicked, this, &Hjurnal::hapusJurnal);
    connect(Command4, &QPushButton::clicked, this, &Hjurnal::cekNomorDouble);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // Right 8 of the user logged in: without it the list only shows journals.
    hak_ = core::sesi().hak(8);
    if (!hak_) Command1->setEnabled(false);

    // Only the first tab is read on opening, the others when their tab is clicked or the period
    // changes. The period boxes are connected after their starting values were set, so setting
    // them causes no reads.
    isi_tab(0);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &Hjurnal::isi_semua_tab);
    connect(Combo3, &QComboBox::currentIndexChanged, this, &Hjurnal::isi_semua_tab);
    // This signal also comes for the tab already shown, so clicking it brings the month back after
    // a search. A click beside the tabs gives -1.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int tab) {
        if (tab < 0) return;
        isi_tab(tab);
        kosongkan_baris();
    });
    resize(860, 600);
}

// Gives the tab's model a reader for the chosen period. Month and year are captured by value, so
// blocks read later, while scrolling, stay in the month the list began with. The sort mark is
// cleared only once the first block has been read; until then the old rows, perhaps sorted, are
// still there.
void Hjurnal::isi_tab(int tab) {
    const int bulan = Combo2->currentData().toInt();
    const int tahun = Combo3->currentData().toInt();
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        const SumberJurnal s = sumber(tab);
        models_[size_t(tab)]->setSumber([s, bulan, tahun](const HeaderDaftar* terakhir, int banyak) {
            return blok_bulan(core::db(), s, bulan, tahun, terakhir, banyak);
        });
        sortKolom_[size_t(tab)] = -1;
    });
}

void Hjurnal::isi_semua_tab() {
    for (int t = 0; t < 4; ++t) isi_tab(t);
}

void Hjurnal::kosongkan_baris() {
    flexgrid->setRowCount(0);
    txtdebet->clear();
    txtkredit->clear();
}

// Reads the lines of the journal in `row` and adds up their debits and credits; the sums fill the
// total fields and then decide the buttons. If the read fails it returns before the grid is
// touched, so the lines shown stay as they were.
void Hjurnal::tunjuk(int tab, int row) {
    const auto& rows = models_[size_t(tab)]->rows();
    if (row < 0 || row >= int(rows.size())) return;
    const HeaderDaftar& h = rows[size_t(row)];
    std::vector<DetailJurnal> lines;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { lines = baris_jurnal(core::db(), h.nomor, h.tanggal); }))
        return;
    flexgrid->setRowCount(int(lines.size()));
    double debet = 0, kredit = 0;
    for (int r = 0; r < int(lines.size()); ++r) {
        const DetailJurnal& d = lines[size_t(r)];
        // A null balance becomes an empty cell, which sets it apart from a balance of zero.
        const QString cells[9] = {QString::number(d.id),
                                  d.nomor,
                                  ui::tanggal_tampil(d.tanggal),
                                  d.perkiraan,
                                  d.deskripsi,
                                  core::format_angka(d.debet),
                                  core::format_angka(d.kredit),
                                  d.saldo.isNull() ? QString() : core::format_angka(d.saldo.toDouble()),
                                  d.valid};
        for (int c = 0; c < 9; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c >= 5 && c <= 7) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item from here on and deletes the one it replaces, so rows can be
            // filled again without clearing them first.
            flexgrid->setItem(r, c, item);
        }
        debet += d.debet;
        kredit += d.kredit;
    }
    txtdebet->setText(core::format_angka(debet));
    txtkredit->setText(core::format_angka(kredit));
    // Only the first tab goes on to the buttons, because terpilih() takes the journal from
    // ListView1.
    if (tab != 0) return;
    // Without lines both sums are 0 and would pass for balanced, so an empty journal is judged by
    // the amount in its header.
    const TombolJurnal t = lines.empty() ? atur_tombol_kosong(h.jumlah) : atur_tombol(debet, kredit, h.status);
    Label7->setVisible(t.selisih.has_value());
    if (t.selisih) Label7->setText(core::format_angka(*t.selisih));
    // Without right 8 the buttons stay disabled whatever the journal allows.
    cmdedit->setEnabled(hak_ && t.edit);
    Command2->setEnabled(hak_ && t.hapus);
}

// Returns a copy, so the journal stays known to edit() and hapus() even if the list is filled
// again meanwhile. A header without a number gives nothing, as the number is half of what
// identifies a journal.
std::optional<HeaderDaftar> Hjurnal::terpilih() const {
    const QModelIndex ix = ListView1->currentIndex();
    const auto& rows = models_[0]->rows();
    if (!ix.isValid() || ix.row() >= int(rows.size()) || rows[size_t(ix.row())].nomor.isEmpty()) return std::nullopt;
    return rows[size_t(ix.row())];
}

void Hjurnal::isiBaru() {
    if (!hak_) return;
    ui::forms().open(QStringLiteral("Isijurnal"));
}

// The entry form is opened first and the list closed last: when the form does not open, the list
// stays as it is.
void Hjurnal::edit() {
    const std::optional<HeaderDaftar> h = terpilih();
    if (!hak_ || !h) return;
    QWidget* isian = buka_isian();
    if (!isian) return;
    serahkan(isian, "editJurnal", h->nomor, h->tanggal);
    close();
}

// Asks, opens the entry form, deletes the lines and only then hands the journal over for re-entry.
// The header remains in the table, so number and date still identify the journal when the entry
// form receives them.
void Hjurnal::hapus() {
    const std::optional<HeaderDaftar> h = terpilih();
    if (!hak_ || !h) return;
    if (!ui::prompter().ask(QStringLiteral(" Setelah jurnal dihapus, Anda dianjurkan untuk mengisi kembali\n"
                                           " dengan jurnal yang Anda anggap benar. Apakah ingin dilanjutkan ? "),
                            QStringLiteral("PESAN"), ui::Icon::Question)) {
        // After a refusal the button stays off until tunjuk() runs for a journal again.
        Command2->setEnabled(false);
        return;
    }
    // The lines are re-entered on the entry form: a user who may not open it
    // would lose them, so it is opened before anything is deleted.
    const bool sudah_terbuka = ui::forms().existing(QStringLiteral("Isijurnal")) != nullptr;
    // Whether the form was open had to be noted before this call, since afterwards it exists in
    // either case.
    QWidget* isian = buka_isian();
    if (!isian) return;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { hapus_baris_jurnal(core::db(), h->nomor, h->tanggal); })) {
        // Only a form opened for this deletion is closed again; one that was open before may hold
        // an entry in progress.
        if (!sudah_terbuka) isian->close();
        return;
    }
    serahkan(isian, "isiUlang", h->nomor, h->tanggal);
    close();
}

void Hjurnal::hapusJurnal() {
    if (!ui::forms().open(QStringLiteral("HapusJurnal"))) return;
    close();
}

void Hjurnal::cekNomorDouble() {
    std::vector<NomorGanda> ganda;
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { ganda = nomor_double(core::db()); })) return;
    for (const NomorGanda& g : ganda) {
        Label3->setText(g.nomor);
        // One message per repeated header, as walking the numbers in order shows them.
        for (int i = 1; i < g.jumlah; ++i) ui::prompter().message(QStringLiteral(" Cek Kode : ") + g.nomor);
    }
    // The hidden buttons go away again after a completed check, and the space bar in the debit
    // total brings them back. A failed check returned earlier and leaves them visible.
    Command4->hide();
    Command3->hide();
    Label3->hide();
}

void Hjurnal::tampilkanCari() {
    Label6->show();
    Text1->show();
    Text1->clear();
    Text1->setFocus();
}

// Searches within the source of the tab shown but over every month, as the reader is given no
// period. The text is captured by value, because later blocks are read after Text1 has been
// cleared.
void Hjurnal::cari() {
    const int tab = SSTab1->currentIndex();
    // Read a block at a time as the list is scrolled, as a month is: a
    // search may find a month's journals and more.
    HeaderModel::Pengambil ambil = [s = sumber(tab), teks = Text1->text()](const HeaderDaftar* terakhir, int banyak) {
        return blok_cari(core::db(), s, teks, terakhir, banyak);
    };
    std::vector<HeaderDaftar> awal;
    // The first block is read apart from the model, so that a failed or empty search leaves the
    // present list in place. A failure also keeps the text typed, ready for another try.
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { awal = ambil(nullptr, ui::kBlokDaftar); })) return;
    if (awal.empty()) {
        ui::prompter().message(QStringLiteral("  Jurnal Tidak Ditemukan  "));
    } else {
        models_[size_t(tab)]->setSumber(std::move(ambil), std::move(awal));
        sortKolom_[size_t(tab)] = -1;
    }
    Text1->clear();
}

// Serves the lists, the "Daftar Jurnal" label and the debit total. A filter sees an event before
// its widget does, and returning true keeps the event from the widget.
bool Hjurnal::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ev);
        // The rest of the list is read here, but the key is passed on: the view then moves to the
        // last row by itself, and by that time this is the true last one.
        if (k->key() == Qt::Key_End && (k->modifiers() & Qt::ControlModifier))
            for (int t = 0; t < 4; ++t)
                if (obj == lists_[size_t(t)]) models_[size_t(t)]->bacaSemua();
    }
    if (obj == Label2 && ev->type() == QEvent::MouseButtonDblClick) {
        tampilkanCari();
        return true;
    }
    if (obj == txtdebet && ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Space) {
        // Deleting every journal is a change of journals: the button is there
        // only for a user the form itself would admit.
        if (core::boleh_buka(core::sesi(), QStringLiteral("HapusJurnal"))) Command3->show();
        Command4->show();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace ledger
