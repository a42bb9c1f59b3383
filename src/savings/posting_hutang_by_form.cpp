/*
 * Builds the deductions window and runs its three jobs: recap, export and posting. Each job runs
 * through `langkah`, which hands it the progress to report to, and each reads the amount and
 * product from the form again, so no recap result is kept in the window. A recap that gets through
 * enables posting and Excel, and a completed posting disables its own button until the next recap.
 */
#include "savings/posting_hutang_by_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/format.h"
#include "core/setup/optimasi2_form.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "ledger/report/registry.h"
#include "ledger/report/report.h"
#include "ledger/report/jendela_kerja_form.h"
#include "savings/filter_produk_form.h"
#include "savings/potongan_simpanan.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace savings {

PostingHutangBy::PostingHutangBy(QWidget* parent) : JendelaJalan(parent) {
    setObjectName(QStringLiteral("PostingHutangBy"));
    setWindowTitle(QStringLiteral("Potongan Pada Simpanan Sukarela"));
    auto* utama = new QVBoxLayout(this);
    pasang_kepala(this, utama,
                  {.judul = QStringLiteral("Potongan pada simpanan"),
                   .penjelasan = QStringLiteral("Proses untuk melakukan potongan kepada semua rekening simpanan sukarela"),
                   .frame_perkiraan = QStringLiteral("Pilih Perkiraan Kreditnya (Pendapatan / Hutang)"),
                   .nama_frame = QStringLiteral("Frame3"),
                   .nama_pemilih = QStringLiteral("Command1")});
    // The base class keeps the head's account picker under the name `Command3`, which this class
    // uses for "Backup". The qualified name is needed to reach the picker; a plain `Command3`
    // would mean the other button. It is copied after `pasang_kepala` has built the head.
    Command1 = KepalaKerja::Command3;

    auto* Frame4 = ui::bernama(new QGroupBox(QStringLiteral("Masukkan besarnya potongan per rekening / nasabah"), this),
                               QStringLiteral("Frame4"));
    auto* jumlah = new QHBoxLayout(Frame4);
    Text4 = ui::kotak_teks(Frame4, QStringLiteral("Text4"));
    Text4->setAlignment(Qt::AlignRight);
    Text4->setText(core::format_angka(0));
    jumlah->addWidget(new QLabel(QStringLiteral("Rp."), Frame4));
    jumlah->addWidget(Text4, 1);
    auto* frame_ket = ui::bernama(
        new QGroupBox(QStringLiteral("Masukkan keterangan mengenai  potongan tersebut"), this), QStringLiteral("Frame2"));
    auto* ket = new QHBoxLayout(frame_ket);
    Text1 = ui::kotak_teks(frame_ket, QStringLiteral("Text1"));
    Text1->setText(QStringLiteral("ADM-Biaya Administrasi"));
    ket->addWidget(Text1);
    // The account first, then the amount and the remark: the picker sends the
    // focus on to the amount, and the focus reads down the form as it goes.
    utama->addWidget(Frame4);
    utama->addWidget(frame_ket);

    // `Option1`, `Check1` and `Combo1` only point to the filter's own widgets; `produk` asks the
    // filter itself.
    filter_ = pasang_filter_produk(this, utama, QStringLiteral("Frame5"), QStringLiteral("Check1"));
    Option1 = filter_.Option1;
    Check1 = filter_.Check;
    Combo1 = filter_.Combo1;

    using T = ledger::report::TombolBawah;
    // The buttons are handed over by the address of their members, which are filled here, so the
    // connections below must come after this call. The two entries ending in `true` are those that
    // `rekap` enables later.
    utama->addLayout(ledger::report::pasang_bawah(
        this, {{&Command4, QStringLiteral("Command4"), QStringLiteral("Rekap potongan")},
               {&Command2, QStringLiteral("Command2"), QStringLiteral("Posting potongan"), T::Biasa, true},
               {&btnexcel, QStringLiteral("btnexcel"), QStringLiteral("Excel"), T::Biasa, true},
               {&Command3, QStringLiteral("Command3"), QStringLiteral("Backup"), T::Backup},
               {&Command5, QStringLiteral("Command5"), QStringLiteral("Keluar"), T::Keluar}}));
    utama->addWidget(pasang_bar());
    utama->addStretch();

    // The account is filled only by the picker: the amount comes next.
    connect(txtkode, &QLineEdit::textChanged, this, [this] { QTimer::singleShot(0, Text4, [this] { Text4->setFocus(); }); });
    // Text that cannot be read as a number is left as typed; otherwise it is rewritten in the
    // usual number format. The jobs parse the text again through `baca_potongan`.
    connect(Text4, &QLineEdit::editingFinished, this, [this] {
        if (const auto a = core::baca_angka(Text4->text())) Text4->setText(core::format_angka(*a));
    });
    connect(Command4, &QPushButton::clicked, this, [this] { rekap(); });
    connect(Command2, &QPushButton::clicked, this, [this] { posting(); });
    connect(btnexcel, &QPushButton::clicked, this, [this] { ekspor(); });
    ui::pasang_enter_tab(this);

    // Both steps read stored data, so they run under `ui::jalankan` with the general error
    // message.
    ui::jalankan(this, ui::kPesanTakTerduga, [this] {
        isi_filter_produk(filter_);
        ledger::report::isi_posting_terakhir(Label7, kKodePostingPotongan);
    });
    // Kept out of the block above, where a failing read would skip it.
    Option1->setChecked(true);
}

PostingHutangBy::~PostingHutangBy() = default;

std::optional<QString> PostingHutangBy::produk() const { return filter_.produk(); }

void PostingHutangBy::rekap() {
    const bool ok = langkah(
        QString::fromLatin1(ledger::report::kGagalRekap),
        [&](ui::JalanBatch& jalan) {
            // The order is essential: the recap's result is not passed on, and the report is built
            // by layout name over the same connection, so the recap must have been worked out
            // before the preview.
            db::Connection& conn = core::db();
            const double a = baca_potongan(Text4->text());
            rekap_potongan_simpanan(conn, a, produk(), jalan.kemajuan());
            ledger::report::pratinjau(
                ledger::report::buat_laporan(QString::fromLatin1(kLayoutPotongan), conn, {}), this);
        },
        1.0);
    // Reached with `ok` only when amount, recap and preview all went through, so posting is opened
    // by a recap the user could see.
    if (ok)
        for (QPushButton* b : {Command2, btnexcel}) b->setEnabled(true);
}

// Works the sheet out anew from the amount and product now on the form. If either was changed
// after the recap, the sheet follows the form and not the preview.
void PostingHutangBy::ekspor() {
    langkah(
        ui::kPesanTakTerduga,
        [&](ui::JalanBatch& jalan) {
            const double a = baca_potongan(Text4->text());
            ledger::report::buka_excel(lembar_potongan_simpanan(core::db(), a, produk(), jalan.kemajuan()));
        },
        1.0);
}

// There are three ways out. A failed run leaves the window open and changes nothing else here, a
// run that was not carried out closes the window, and a completed one refreshes the last posting,
// tells the user and locks the button. `h` is declared outside the lambda because the steps after
// it need the result.
void PostingHutangBy::posting() {
    HasilPotongan h;
    const bool ok = langkah(ui::kPesanTakTerduga, [&](ui::JalanBatch& jalan) {
        MasukanPotongan m;
        m.perkiraan = txtkode->text();
        m.deskripsi = txtnama->text();
        // The amount is read only when the account has both a code and a name, spaces alone
        // counting as blank. With no account, `jumlah` keeps its default, so a bad amount cannot
        // raise its error ahead of the missing account.
        if (!m.perkiraan.trimmed().isEmpty() && !m.deskripsi.trimmed().isEmpty())
            m.jumlah = baca_potongan(Text4->text());
        m.keterangan = Text1->text();
        m.produk = produk();
        m.tanggal = DTPicker1->date();
        h = posting_potongan_simpanan(core::db(), m, jalan.kemajuan());
        // The bar is filled only if the posting was really carried out.
        if (h.dijalankan) jalan.penuh();
    });
    if (!ok) return;
    if (!h.dijalankan) {
        close();
        return;
    }
    // Refreshed before the message, so the new posting already shows behind it.
    ledger::report::isi_posting_terakhir(Label7, kKodePostingPotongan);
    ui::prompter().message(QStringLiteral("Proses posting selesai !"), {}, ui::Icon::None);
    // A second click would post the same deduction again, so another recap has to come first.
    // Excel stays as it is.
    Command2->setEnabled(false);
}

}  // namespace savings
