/*
 * Shows the ledger card of one account over a period in an upper list, and the whole journal of
 * the list's current row in a lower grid. A changed code or a press of Command2 runs isi_data,
 * which reads the figures into kartu_ and the first block of rows into `daftar`; a callback reads
 * further blocks as the list is scrolled. A change of current row runs tampil_jurnal, which fills
 * `detail`. The period comes from the hidden Text6 and Text7, for the reading as well as for print
 * and workbook. A failed read keeps the earlier card, so kartu_ and the list stay in step.
 */
#include "reports/bbantu_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "core/uang.h"
#include "ledger/jurnal_manual.h"
#include "ledger/pilih_perkiraan_form.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "ui/daftar_model.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

namespace {

// Titles for positions 0 to 5 of a card row. The rows carry more than is titled: tampil_jurnal
// takes the number from position 0 and the stored date from position 6, so a new column must leave
// both where they are or change them there too.
const ui::TabelKolom kKolomKartu = {
    {QStringLiteral("Nomor"), 1900},
    {QStringLiteral("Tanggal"), 1200, Qt::AlignLeft, ui::JenisNilai::Tanggal},
    {QStringLiteral("Referensi"), 1400},
    {QStringLiteral("Keterangan"), 3600},
    {QStringLiteral("Debet"), 1600, Qt::AlignRight, ui::JenisNilai::Uang},
    {QStringLiteral("Kredit"), 1600, Qt::AlignRight, ui::JenisNilai::Uang},
};

// Used with rows by tampil_jurnal and without rows by tampil, so the emptied grid keeps its
// headings. The order is that of the values in DetailJurnal's `baris`.
const ui::TabelKolom kKolomDetail = {
    {QStringLiteral("No. Perkiraan"), 1500},
    {QStringLiteral("Nama Perkiraan"), 5250},
    {QStringLiteral("Debet"), 1500, Qt::AlignRight, ui::JenisNilai::Uang},
    {QStringLiteral("Kredit"), 1500, Qt::AlignRight, ui::JenisNilai::Uang},
};

// The card's figures are whole cents and become rupiah just before formatting: 150050 is formatted
// as 1500.50.
QString uang(qint64 sen) { return core::format_angka(core::dari_sen(sen)); }

}  // namespace

Bbantu::Bbantu(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Bbantu"));
    setWindowTitle(QStringLiteral("Buku Bantu Perkiraan"));

    txtkode = ui::kotak_teks(this, QStringLiteral("txtkode"));
    txtnama = ui::kotak_baca(this, QStringLiteral("txtnama"));
    Command1 = ui::tombol_pilih(this, QStringLiteral("Command1"));
    DTPicker2 = ui::kotak_tanggal(this, QStringLiteral("DTPicker2"));
    DTPicker1 = ui::kotak_tanggal(this, QStringLiteral("DTPicker1"));
    // These two hold the period the form works with: tanggal parses their text, and nothing in the
    // form reads a date back from the pickers. They stay hidden because the pickers already show
    // the same dates.
    Text6 = ui::bernama(new QLineEdit(this), QStringLiteral("Text6"));
    Text7 = ui::bernama(new QLineEdit(this), QStringLiteral("Text7"));
    Text6->hide();
    Text7->hide();
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Tampilkan"));
    txtSalAwal = ui::kotak_baca(this, QStringLiteral("txtSalAwal"));
    TxtSalAkhir = ui::kotak_baca(this, QStringLiteral("TxtSalAkhir"));
    txtdebet = ui::kotak_baca(this, QStringLiteral("txtdebet"));
    txtkredit = ui::kotak_baca(this, QStringLiteral("txtkredit"));
    txtsaldo = ui::kotak_baca(this, QStringLiteral("txtsaldo"));
    // The card's figures start as a formatted zero, whereas the two detail totals further down
    // start blank, as kosongkan_detail leaves them when no journal is shown.
    for (QLineEdit* e : {txtSalAwal, TxtSalAkhir, txtdebet, txtkredit, txtsaldo}) {
        e->setAlignment(Qt::AlignRight);
        e->setText(core::format_angka(0));
    }
    daftar = new ui::ModelDaftar(this);
    daftar->set_belang(false);
    ListView1 = ui::grid_daftar(this, daftar, QStringLiteral("ListView1"));
    ListView1->setSortingEnabled(true);
    ListView1->horizontalHeader()->setSortIndicatorShown(true);
    detail = new ui::ModelDaftar(this);
    detail->set_belang(false);
    flexgrid = ui::grid_daftar(this, detail, QStringLiteral("flexgrid"));
    txtdebet2 = ui::kotak_baca(this, QStringLiteral("txtdebet2"));
    txtkredit2 = ui::kotak_baca(this, QStringLiteral("txtkredit2"));
    txtdebet2->setAlignment(Qt::AlignRight);
    txtkredit2->setAlignment(Qt::AlignRight);
    P1 = ui::bernama(new QProgressBar(this), QStringLiteral("P1"));
    P1->hide();
    CmdCetak = ui::tombol(this, QStringLiteral("CmdCetak"), QStringLiteral("Cetak"));
    btnexcel = ui::tombol(this, QStringLiteral("btnexcel"), QStringLiteral("Excel"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Keluar"));

    auto* atas = new QGridLayout;
    atas->addWidget(new QLabel(QStringLiteral("Perkiraan"), this), 0, 0);
    atas->addWidget(txtkode, 0, 1);
    atas->addWidget(Command1, 0, 2);
    atas->addWidget(txtnama, 0, 3, 1, 3);
    atas->addWidget(new QLabel(QStringLiteral("Dari"), this), 1, 0);
    atas->addWidget(DTPicker2, 1, 1);
    atas->addWidget(new QLabel(QStringLiteral("Sampai"), this), 1, 2);
    atas->addWidget(DTPicker1, 1, 3);
    atas->addWidget(Command2, 1, 4);
    atas->addWidget(new QLabel(QStringLiteral("Saldo Awal :"), this), 2, 0);
    atas->addWidget(txtSalAwal, 2, 1);
    atas->setColumnStretch(5, 1);

    auto* kepala = ui::bernama(new QGroupBox(QStringLiteral("Header Jurnal"), this), QStringLiteral("Frame1"));
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total"), kepala));
    total->addWidget(txtdebet);
    total->addWidget(txtkredit);
    auto* akhir = new QHBoxLayout;
    akhir->addStretch();
    akhir->addWidget(new QLabel(QStringLiteral("Mutasi :"), kepala));
    akhir->addWidget(txtsaldo);
    akhir->addWidget(new QLabel(QStringLiteral("Saldo Akhir :"), kepala));
    akhir->addWidget(TxtSalAkhir);
    auto* k = new QVBoxLayout(kepala);
    k->addWidget(ListView1);
    k->addLayout(total);
    k->addLayout(akhir);

    auto* rinci = ui::bernama(new QGroupBox(QStringLiteral("Detail Jurnal"), this), QStringLiteral("Frame2"));
    auto* total2 = new QHBoxLayout;
    total2->addStretch();
    total2->addWidget(new QLabel(QStringLiteral("Total"), rinci));
    total2->addWidget(txtdebet2);
    total2->addWidget(txtkredit2);
    auto* r = new QVBoxLayout(rinci);
    r->addWidget(flexgrid);
    r->addLayout(total2);

    auto* semua = new QVBoxLayout(this);
    semua->addLayout(atas);
    semua->addWidget(kepala, 3);
    semua->addWidget(rinci, 2);
    semua->addWidget(P1);
    semua->addLayout(ui::baris_tombol({CmdCetak, btnexcel, Command3}));
    resize(1100, 700);

    // Ties each picker to its text. DTPicker2 with Text6 is the start and DTPicker1 with Text7 the
    // end, so the numbers run against the order of the dates.
    ui::tampilkan_tanggal(DTPicker2, Text6);
    ui::tampilkan_tanggal(DTPicker1, Text7);
    // A new code is read at once, with each character typed. The period has no such connection
    // here: a new date counts from the next reading, started by Command2 or by another code.
    connect(txtkode, &QLineEdit::textChanged, this, &Bbantu::isi_data);
    connect(Command2, &QPushButton::clicked, this, &Bbantu::isi_data);
    // The detail follows the current row, reached by a click or by the keys.
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &Bbantu::tampil_jurnal);
    connect(CmdCetak, &QPushButton::clicked, this, &Bbantu::cetak);
    connect(btnexcel, &QPushButton::clicked, this, &Bbantu::excel);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, [this] {
        ledger::Dperkiraan_sok::buka([this](const ledger::Akun& a) {
            // When the code differs, textChanged runs isi_data inside this call, before the name
            // is set. Picking the account already shown emits no signal, so the card is not read
            // again.
            txtkode->setText(a.perkiraan);
            txtnama->setText(a.deskripsi);
            // Needed for the account already shown: no reading follows then, and the detail would
            // otherwise stay.
            kosongkan_detail();
        });
    });
    ui::pasang_enter_tab(this);

    const QDate hari_ini = core::hari_ini();
    DTPicker2->setDate(hari_ini);
    DTPicker1->setDate(hari_ini);
    // Written directly as well, since setDate emits no change signal when the picker already holds
    // that date, and an empty text would give an invalid period.
    Text6->setText(ui::tanggal_tampil(hari_ini));
    Text7->setText(ui::tanggal_tampil(hari_ini));
    // The detail grid gets its headings first, then the list gets its own from isi_data. The code
    // box is still empty here, so no textChanged has started a reading yet.
    tampil();
    isi_data();
}

// Returns null when the form could not be opened. The name goes in before the code because a
// changed code runs isi_data, which replaces the name with the one found for that code. With the
// same code there is no reading, and the name given here stays.
Bbantu* Bbantu::buka(const QString& perkiraan, const QString& nama) {
    auto* f = ui::forms().open_as<Bbantu>(QStringLiteral("Bbantu"));
    if (!f) return nullptr;
    f->txtnama->setText(nama);
    f->txtkode->setText(perkiraan);
    return f;
}

// Text that does not match ui::kFormatTanggal gives an invalid QDate, not an error, so the callers
// pass it on and the readers must cope with it.
QDate Bbantu::tanggal(const QLineEdit* teks) const { return QDate::fromString(teks->text(), ui::kFormatTanggal); }

void Bbantu::isi_data() {
    // Printing is off while the card is read, because cetak takes the balances from boxes that are
    // filled at the end of this method.
    CmdCetak->setEnabled(false);
    const QString kode = txtkode->text();
    const QDate dari = tanggal(Text6), sampai = tanggal(Text7);
    std::vector<QVariantList> awal;
    QString nama;
    const bool dibaca = ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        // The name of the code read, whatever the box showed before it.
        if (const auto a = ledger::cari_perkiraan(core::db(), kode)) nama = a->deskripsi;
        // Kept in a local until the first block is read too. If either read fails, kartu_ still
        // holds the figures that belong to the rows on screen.
        KartuBukuBantu k = ringkasan_kartu(core::db(), kode, dari, sampai);
        // A screenful and well past it; the rest as the list is scrolled.
        awal = blok_kartu(core::db(), kode, dari, sampai, nullptr, ui::kBlokDaftar);
        kartu_ = std::move(k);
    });
    // Stands before the early return, so a failed read does not leave the print button disabled.
    CmdCetak->setEnabled(true);
    // A card that could not be read leaves the list and figures shown.
    if (!dibaca) return;
    // Empty when no account has this code, as with a code half typed; the name of the account
    // before it does not linger.
    txtnama->setText(nama);
    // The code and the dates are captured by value, so later blocks continue the card that was
    // read even if the boxes have changed since. The first block passes nullptr for "from the
    // start"; later ones pass the last row held. With 200 rows read, that is row 199, and the
    // reader goes on after it.
    daftar->isi_bertahap(kKolomKartu, std::move(awal), ui::kBlokDaftar, [m = daftar, kode, dari, sampai](int terbaca, int banyak) {
        // The model holds the reader: it reads its own last row.
        return blok_kartu(core::db(), kode, dari, sampai, m->baris(terbaca - 1), banyak);
    });
    ui::pasang_lebar(ListView1, kKolomKartu);
    // A card read again leaves no detail of a journal it may no longer list.
    tampil_jurnal(ListView1->currentIndex());
    // The figures come from ringkasan_kartu and not from adding up the list, which may hold just
    // the first block at this point.
    txtSalAwal->setText(uang(kartu_.saldo_awal));
    txtdebet->setText(uang(kartu_.debet));
    txtkredit->setText(uang(kartu_.kredit));
    txtsaldo->setText(uang(kartu_.mutasi));
    TxtSalAkhir->setText(uang(kartu_.saldo_akhir));
}

void Bbantu::tampil() {
    detail->isi_kolom(kKolomDetail, {});
    ui::pasang_lebar(flexgrid, kKolomDetail);
}

void Bbantu::kosongkan_detail() {
    tampil();
    txtdebet2->clear();
    txtkredit2->clear();
}

void Bbantu::tampil_jurnal(const QModelIndex& index) {
    // Emptied before anything can fail or return, so the lines of the previous journal are not
    // left beside another row.
    kosongkan_detail();
    if (!index.isValid()) return;
    // The view's row number is used on `daftar` directly. This holds as long as the model itself
    // does the sorting; a proxy model between the two would make the numbers differ.
    const QString nomor = daftar->nilai(index.row(), 0).toString();
    if (nomor.isEmpty()) return;
    DetailJurnal d;
    // The number alone does not identify a journal, since another day may use it again. The date
    // is taken from the untitled position 6, not from the Tanggal column.
    const QString tanggal = daftar->nilai(index.row(), 6).toString();  // as stored
    if (!ui::jalankan(this, ui::kPesanTakTerduga, [&] { d = detail_jurnal(core::db(), nomor, tanggal); })) return;
    detail->isi_kolom(kKolomDetail, d.baris);
    ui::pasang_lebar(flexgrid, kKolomDetail);
    txtdebet2->setText(core::format_angka(double(d.debet)));
    txtkredit2->setText(core::format_angka(double(d.kredit)));
}

void Bbantu::cetak() {
    // The answer sets the "saldo" parameter and nothing else: the report is previewed after No as
    // well.
    const bool saldo = ui::prompter().ask(QStringLiteral("Yes (Y) : Sekaligus Menampilkan Saldo Per Transaksi\n"
                                                         "No (N) : Menampilkan Per Transaksi Tanpa Saldo Transaksi"),
                                          QStringLiteral("Konfirmasi Cetak Buku Bantu"), ui::Icon::Question);
    ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        // The dates go over in ISO form, while both balances go over as the text in the boxes, so
        // the print repeats the figures exactly as the form shows them.
        ledger::report::Laporan lap = ledger::report::buat_laporan(
            QStringLiteral("rdbbantu"), core::db(),
            {{QStringLiteral("perkiraan"), txtkode->text()},
             {QStringLiteral("nama"), txtnama->text()},
             {QStringLiteral("dari"), ui::tanggal_iso(tanggal(Text6))},
             {QStringLiteral("sampai"), ui::tanggal_iso(tanggal(Text7))},
             {QStringLiteral("saldo_awal"), txtSalAwal->text()},
             {QStringLiteral("saldo_akhir"), TxtSalAkhir->text()},
             {QStringLiteral("saldo"), saldo}});
        ledger::report::pratinjau(std::move(lap), this);
    });
}

void Bbantu::excel() {
    // A range of 0 to 0 makes the bar a busy indicator, as the number of rows is not known before
    // baca_semua has read them.
    P1->setRange(0, 0);
    P1->show();
    // The rows as the list shows them, sorted or not, every one read first.
    daftar->baca_semua();
    // A copy takes the figures and then the rows, so kartu_ itself does not grow by the whole
    // list.
    KartuBukuBantu k = kartu_;
    k.baris.clear();
    for (int i = 0; i < daftar->jumlah(); ++i)
        if (const QVariantList* b = daftar->baris(i)) k.baris.push_back(*b);
    ledger::report::buka_excel(lembar_bbantu(k, txtkode->text(), txtnama->text(), Text6->text(), Text7->text()));
    P1->hide();
}

}  // namespace reports
