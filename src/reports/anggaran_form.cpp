/*
 * Edits the monthly budgets of one account in a table of twelve rows. The account code in txtkode
 * drives the form: the picker writes it, its change signal runs isi_data() to load the months, and
 * simpan() stores them and clears it, which runs isi_data() once more for the empty account. While
 * the code is empty the amount column is locked and eventFilter() answers typing with a request to
 * pick an account. The total is derived from the table and is not stored.
 */
#include "reports/anggaran_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "ledger/pilih_perkiraan_form.h"
#include "reports/anggaran.h"
#include "ui/entry.h"
#include "ui/grid_isian.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace reports {

namespace {

const char* const kNamaBulan[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                              "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
const QString kPesan = QStringLiteral("Pesan");
const QString kGagalSimpanForm = QStringLiteral("Proses penyimpanan gagal!");
constexpr int kJumlah = 1;  // the amount column


}  // namespace

Anggaran::Anggaran(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Anggaran"));
    setWindowTitle(QStringLiteral("Isi Anggaran"));

    auto* judul = ui::judul_form(this, QStringLiteral("Anggaran (Budget)"));
    txtkode = ui::kotak_baca(this, QStringLiteral("txtkode"));
    txtnama = ui::kotak_baca(this, QStringLiteral("txtnama"));
    Command3 = ui::tombol_pilih(this, QStringLiteral("Command3"), QStringLiteral("Pilih perkiraan"));
    Text5 = ui::kotak_teks(this, QStringLiteral("Text5"), 4);
    Text5->setText(QString::number(core::hari_ini().year()));
    ui::tandai_aksi_enter(Text5);

    flexgrid = ui::bernama(new ui::GridIsian({{QStringLiteral("Bulan"), ui::JenisKolom::Tampil, 100},
                                              {QString(42, QLatin1Char(' ')) + QStringLiteral("Jumlah "),
                                               ui::JenisKolom::Angka, 170, QStringLiteral("Text1")}},
                                             12, this),
                           QStringLiteral("flexgrid"));
    // The table gets the same parser that simpan() uses and the same formatter as the total, so an
    // amount reads alike in all three places.
    flexgrid->aturAngkaDengan(core::baca_angka, core::standar);
    flexgrid->izinkanBarisBaru(false);
    flexgrid->aturJumlahBaris(12);
    // Budgets are typed in whole rupiah: digits and the minus sign. A pasted
    // text of anything else is refused on Enter; a month that is no number
    // (a lone minus sign) is taken and counts 0 in the total.
    flexgrid->aturSaringTombol(true, QStringLiteral("-"));
    // The pattern looks at characters only: "-500" and an empty text pass, "12a" and "1,5" are
    // refused with a beep and the box stays open. The comparison with the cell's present text lets
    // an untouched "0,00" through, which the pattern alone would refuse because of its comma.
    flexgrid->aturPemeriksa([this](int baris, int kolom, QString& t) {
        static const QRegularExpression bulat(QStringLiteral("^[-0-9]*$"));
        // A month left as loaded keeps its decimals.
        if (bulat.match(t.trimmed()).hasMatch() || t == flexgrid->teks(baris, kolom)) return ui::Langkah::Selesai;
        ui::prompter().beep();
        return ui::Langkah::Tetap;
    });
    // The filter lets this form see the table's key presses before the table handles them.
    flexgrid->installEventFilter(this);
    connect(flexgrid, &ui::GridIsian::barisSelesai, this, [this] { hitung_total(); });

    Text4 = ui::kotak_angka(this, QStringLiteral("Text4"));
    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Simpan"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("Keluar"));

    auto* atas = new QGridLayout;
    atas->addWidget(new QLabel(QStringLiteral("Perkiraan"), this), 0, 0);
    atas->addWidget(txtkode, 0, 1);
    atas->addWidget(Command3, 0, 2);
    atas->addWidget(txtnama, 0, 3);
    atas->addWidget(new QLabel(QStringLiteral("Tahun"), this), 1, 0);
    atas->addWidget(Text5, 1, 1);
    atas->setColumnStretch(3, 1);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total"), this));
    total->addWidget(Text4);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command1);
    tombol->addWidget(Command2);
    auto* v = new QVBoxLayout(this);
    v->addWidget(judul);
    v->addLayout(atas);
    v->addWidget(flexgrid);
    v->addLayout(total);
    v->addLayout(tombol);

    connect(Command3, &QPushButton::clicked, this, [this] {
        ledger::Dperkiraan_sok::buka([this](const ledger::Akun& a) {
            // The name goes in first because setting txtkode runs isi_data() at once. Picking the
            // account already shown changes no text, so the signal stays silent and the typed
            // months are not reloaded.
            txtnama->setText(a.deskripsi);
            txtkode->setText(a.perkiraan);
        });
    });
    connect(txtkode, &QLineEdit::textChanged, this, &Anggaran::isi_data);
    // Editing the year loads nothing until Enter is pressed, unlike the account code, which loads
    // on each change. simpan() takes the year as it stands in the box.
    connect(Text5, &QLineEdit::returnPressed, this, &Anggaran::isi_data);
    connect(Command1, &QPushButton::clicked, this, &Anggaran::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    tampil();
    ui::pasang_enter_tab(this);
    resize(520, 520);
}

void Anggaran::tampil() {
    flexgrid->kunciKolom(kJumlah, txtkode->text().isEmpty());
    for (int r = 0; r < 12; ++r) {
        flexgrid->aturTeks(r, 0, QString::fromLatin1(kNamaBulan[r]));
        flexgrid->aturTeks(r, kJumlah, {});
    }
    // Room for the header, twelve rows and both frame edges, so the whole year shows without
    // scrolling. Row 0 stands for the height of the others.
    const int tinggi = flexgrid->horizontalHeader()->height() + 12 * flexgrid->rowHeight(0) + 2 * flexgrid->frameWidth();
    flexgrid->setMinimumHeight(tinggi);
}

// Fills the table by three cases: with no account, or a row of another year, every month becomes
// 0; a stored amount is shown as it is; a NULL month becomes an empty cell. The last two must stay
// distinct, because simpan() writes an empty cell back as NULL and a 0 as 0.
void Anggaran::isi_data() {
    ui::jalankan(this, kGagalSimpanForm, [&] {
        const QString kode = txtkode->text();
        flexgrid->kunciKolom(kJumlah, kode.isEmpty());
        std::optional<BulanAnggaran> b;
        if (!kode.isEmpty()) b = baca_anggaran(core::db(), kode, Text5->text());
        for (int r = 0; r < 12; ++r) {
            if (!b)
                flexgrid->aturAngka(r, kJumlah, 0);
            else if (const auto& x = (*b)[size_t(r)])
                flexgrid->aturAngka(r, kJumlah, *x);
            else
                flexgrid->aturTeks(r, kJumlah, {});
        }
        hitung_total();
        // Opened last, when the months and total are in place, and only with an account, since the
        // column is locked without one.
        if (!kode.isEmpty()) flexgrid->mulaiIsi(0, kJumlah);
    });
}

void Anggaran::hitung_total() { Text4->setText(core::standar(flexgrid->total(kJumlah))); }

void Anggaran::simpan() {
    ui::jalankan(this, kGagalSimpanForm, [&] {
        // What is typed in the open box counts, Enter pressed or not.
        if (QLineEdit* k = flexgrid->kotakAktif()) {
            const int r = k->property("baris").toInt();
            const QString t = k->text();
            if (const auto x = core::baca_angka(t))
                flexgrid->aturAngka(r, kJumlah, *x);
            else
                flexgrid->aturTeks(r, kJumlah, t);
        }
        BulanAnggaran bulan;
        for (int r = 0; r < 12; ++r) {
            const QString t = flexgrid->teks(r, kJumlah).trimmed();
            if (t.isEmpty()) continue;
            const auto x = core::baca_angka(t);
            // Every month is parsed before anything is written: a lone "-" in December stops the
            // save with the first eleven months unwritten too.
            if (!x) throw core::UserError(kGagalSimpanForm);
            bulan[size_t(r)] = *x;
        }
        // Throws when no account is chosen or its row is missing. The clearing steps below are
        // then skipped, and the typed months stay in the table.
        simpan_anggaran(core::db(), txtkode->text(), Text5->text(), bulan);
        tampil();
        txtnama->clear();
        txtkode->clear();  // loads the empty account: every month and the total at zero
        Command3->setFocus();
    });
}

bool Anggaran::eventFilter(QObject* obj, QEvent* ev) {
    // Nothing is typed into a budget before its account is chosen.
    if (obj == flexgrid && ev->type() == QEvent::KeyPress && txtkode->text().isEmpty()) {
        const auto* k = static_cast<QKeyEvent*>(ev);
        // Enter and printable characters are swallowed after the message; arrows and other keys
        // without printable text go on to the table. The empty check has to come before at(0), as
        // such keys may carry no text.
        if (ui::tekan_enter(ev) || (!k->text().isEmpty() && k->text().at(0).isPrint())) {
            ui::prompter().message(QStringLiteral("Pilih perkiraan yang akan diisi !!"), kPesan);
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace reports
