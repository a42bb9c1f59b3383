/*
 * Shows one account's unreconciled journal lines for a period and marks the ticked ones. A change
 * of the account code or of either date runs isi_data, which drops the ticks, empties the list,
 * reads the first block and hands the model a reader for the blocks that follow. The ticks live in
 * ModelValid as a set of line ids, apart from the rows. simpan passes that set to tandai_valid and
 * lists again only when the marking succeeded, so after a failure the rows and ticks are still
 * there.
 */
#include "ledger/valid_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/valid.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/tanggal.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <set>

namespace ledger {

namespace {


// The list's columns; the line's id rides along unseen after them.
const ui::TabelKolom kKolomValid = {
    {QStringLiteral("Tanggal"), 0, Qt::AlignLeft, ui::JenisNilai::Tanggal},
    {QStringLiteral("No. Transaksi")},
    {QStringLiteral("Referensi")},
    {QStringLiteral("Keterangan")},
    {QStringLiteral("Debet"), 0, Qt::AlignRight, ui::JenisNilai::Uang},
    {QStringLiteral("Kredit"), 0, Qt::AlignRight, ui::JenisNilai::Uang},
};
// Index of the id in a row, one past the six headings of kKolomValid. A column added or removed
// there has to move this number and the value order in baris_daftar with it.
constexpr int kKolomId = 6;

// The values follow the order of kKolomValid, with the id last at kKolomId. The date stays at
// index 0 as the ISO text from the query, because the reader in isi_data takes it back from there
// to ask for the next block.
ui::ModelDaftar::Baris baris_daftar(const std::vector<BarisValid>& baris) {
    ui::ModelDaftar::Baris out;
    out.reserve(baris.size());
    for (const BarisValid& b : baris) out.push_back({b.tanggal, b.nomor, b.no_ref, b.keterangan, b.debet, b.kredit, b.id});
    return out;
}

}  // namespace

// The list's lines with a check box on each, the ticks kept by the line's id,
// so a sort or a block read later keeps them.
class ModelValid final : public ui::ModelDaftar {
public:
    using ui::ModelDaftar::ModelDaftar;

    // A reference to the live set: simpan copies it before isi_data empties it.
    const std::set<qint64>& centang() const { return centang_; }
    // Sends no dataChanged; isi_data replaces the rows straight after calling it.
    void lupakan_centang() { centang_.clear(); }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = ui::ModelDaftar::flags(index);
        // Column 0 alone carries the box, matching the column test in data and setData.
        if (index.isValid() && index.column() == 0) f |= Qt::ItemIsUserCheckable;
        return f;
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (role == Qt::CheckStateRole && index.column() == 0) {
            const QVariantList* b = baris(index.row());
            if (!b) return {};
            // The state is looked up by id at each call, so the row's position has no part in it.
            return centang_.count(b->value(kKolomId).toLongLong()) ? Qt::Checked : Qt::Unchecked;
        }
        return ui::ModelDaftar::data(index, role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override {
        // Another column leaves b null, as does a row the model does not have, and both are
        // refused below along with every role but the check state.
        const QVariantList* b = index.column() == 0 ? baris(index.row()) : nullptr;
        if (role != Qt::CheckStateRole || !b) return false;
        const qint64 id = b->value(kKolomId).toLongLong();
        // Qt::Checked is 2; any other value, Qt::PartiallyChecked (1) included, takes the tick
        // off.
        if (value.toInt() == Qt::Checked)
            centang_.insert(id);
        else
            centang_.erase(id);
        // Tells the view to redraw the box; without it the set would change while the old state
        // stayed on screen.
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }

private:
    // Being a set, it holds each id once and in ascending order, and that is how simpan hands them
    // on.
    std::set<qint64> centang_;
};

// The pickers get their dates before any signal is connected to isi_data, so building the window
// runs no query. The list starts with headings only and fills once an account code is entered.
valid::valid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("valid"));
    setWindowTitle(QStringLiteral("Rekonsiliasi Perkiraan"));
    auto* judul = new QLabel(QStringLiteral("Rekonsiliasi"), this);
    QFont f = judul->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    judul->setFont(f);

    Label1 = ui::bernama(new QLabel(QStringLiteral("Nomor Perkiraan"), this), "Label1");
    txtkode = ui::bernama(new QLineEdit(this), "txtkode");
    txtnama = ui::bernama(new QLineEdit(this), "txtnama");
    txtnama->setReadOnly(true);
    Command1 = ui::bernama(new QToolButton(this), "Command1");
    Command1->setArrowType(Qt::DownArrow);
    Label2 = ui::bernama(new QLabel(QStringLiteral("Dari Tanggal"), this), "Label2");
    Text1 = ui::bernama(new QLineEdit(this), "Text1");
    DTPicker2 = ui::kotak_tanggal(this, QStringLiteral("DTPicker2"));
    Label7 = ui::bernama(new QLabel(QStringLiteral("Sampai Tanggal"), this), "Label7");
    Text7 = ui::bernama(new QLineEdit(this), "Text7");
    DTPicker1 = ui::kotak_tanggal(this, QStringLiteral("DTPicker1"));
    for (auto* d : {DTPicker1, DTPicker2}) d->setDate(core::hari_ini());
    for (auto* t : {Text1, Text7}) t->setReadOnly(true);
    Text1->setText(ui::tanggal_tampil(DTPicker2->date()));
    Text7->setText(ui::tanggal_tampil(DTPicker1->date()));

    Label5 = ui::bernama(new QLabel(QStringLiteral("Daftar Transaksi"), this), "Label5");
    ListView1 = ui::bernama(new QTreeView(this), "ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    daftar_ = new ModelValid(this);
    daftar_->set_belang(false);
    daftar_->isi_kolom(kKolomValid, {});
    ListView1->setModel(daftar_);
    ListView1->header()->setSectionsClickable(true);
    cmdsimpan = ui::bernama(new QPushButton(QStringLiteral("Valid"), this), "cmdsimpan");
    Command2 = ui::bernama(new QPushButton(QStringLiteral("Keluar"), this), "Command2");

    auto* g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(txtkode, 0, 1);
    g->addWidget(Command1, 0, 2);
    g->addWidget(txtnama, 0, 3, 1, 3);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Text1, 1, 1);
    g->addWidget(DTPicker2, 1, 2);
    g->addWidget(Label7, 1, 3);
    g->addWidget(Text7, 1, 4);
    g->addWidget(DTPicker1, 1, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsimpan);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(judul);
    layout->addLayout(g);
    layout->addWidget(Label5);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);

    ui::pasang_enter_tab(this);
    // Fires on each keystroke and also when pilihAkun sets the text, so every change of the code
    // reloads the list and drops the ticks.
    connect(txtkode, &QLineEdit::textChanged, this, &valid::isi_data);
    ui::tampilkan_tanggal(DTPicker2, Text1);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &valid::isi_data);
    ui::tampilkan_tanggal(DTPicker1, Text7);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &valid::isi_data);
    connect(Command1, &QToolButton::clicked, this, &valid::pilihAkun);
    connect(cmdsimpan, &QPushButton::clicked, this, &valid::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // A click on a column sorts every line by its value (dates and amounts
    // as such); a second click on the same column reverses.
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int c) {
        // Worked out before sortKolom_ is overwritten, since it compares the new column with the
        // old one. Clicking column 4 three times gives ascending, descending, ascending; column 5
        // after that starts ascending.
        sortUrut_ = (sortKolom_ == c && sortUrut_ == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
        sortKolom_ = c;
        daftar_->sort(c, sortUrut_);
    });
    resize(760, 480);
}

// Ticks go first: an id left over from the previous account or period would otherwise still be
// passed to tandai_valid, though its line is no longer listed.
void valid::isi_data() {
    daftar_->lupakan_centang();
    // Emptied before the query, so that a blank code or a failed read leaves an empty list and not
    // the previous account's lines.
    daftar_->isi_kolom(kKolomValid, {});
    // No column has this index, so the first click after a reload sorts ascending whatever
    // sortUrut_ still holds.
    sortKolom_ = -1;
    const QString kode = txtkode->text().trimmed();
    if (kode.isEmpty()) return;
    const QDate dari = DTPicker2->date(), sampai = DTPicker1->date();
    std::vector<BarisValid> awal;
    // A screenful and well past it; the rest as the list is scrolled.
    if (!ui::jalankan(this, ui::kPesanTakTerduga,
                      [&] { awal = blok_belum_valid(core::db(), kode, dari, sampai, nullptr, ui::kBlokDaftar); }))
        return;
    // The reader captures the code and dates by value, so later blocks ask for the same account
    // and period as the first one.
    daftar_->isi_bertahap(kKolomValid, baris_daftar(awal), ui::kBlokDaftar,
                          // The model holds the reader: it reads its own last row.
                          [m = daftar_, kode, dari, sampai](int terbaca, int banyak) {
                              // With 50 lines read the last one is row 49. When there is no such
                              // row the pointer is null and the query starts from the first line.
                              const QVariantList* akhir = m->baris(terbaca - 1);
                              BarisValid sesudah;
                              if (akhir) {
                                  sesudah.tanggal = akhir->value(0).toString();
                                  sesudah.id = akhir->value(kKolomId).toLongLong();
                              }
                              return baris_daftar(
                                  blok_belum_valid(core::db(), kode, dari, sampai, akhir ? &sesudah : nullptr, banyak));
                          });
}

// The name is set before the code because setting the code fires textChanged and runs isi_data at
// once. Picking the code already shown changes no text, so the list and its ticks stay.
void valid::pilihAkun() {
    Dperkiraan_sok::buka([this](const Akun& a) {
        txtnama->setText(a.deskripsi);
        txtkode->setText(a.perkiraan);
    });
}

// The ids are copied out of the model before the call, all ticked lines going in one request. On
// failure the function returns early and the user keeps the ticks.
void valid::simpan() {
    const std::vector<qint64> ids(daftar_->centang().begin(), daftar_->centang().end());
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { tandai_valid(core::db(), txtkode->text(), ids); })) return;
    // The lines just marked are no longer "Belum", so reading again takes them off the list and
    // clears their ticks.
    isi_data();
}

}  // namespace ledger
