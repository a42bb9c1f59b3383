/*
 * Builds the surplus window and turns its typed text into calls of the calculations. The amount
 * and the seven percentages give seven pools, written back into boxes as text; the two divisions
 * then read their pool from that text, so a pool typed over is what gets divided. Results pass
 * from one step to the next through the database, not through the window: "Update Data" gathers
 * the shares the divisions stored, so it belongs after them. Bad input is thrown as a UserError
 * inside a runner that shows it and returns false, and the closing messages appear only after
 * true.
 */
#include "shu/resetshu_form.h"

#include "core/batas_jumlah.h"
#include "core/clock.h"
#include "core/database.h"
#include "core/error.h"
#include "core/format.h"
#include "core/tanggal_transaksi.h"
#include "ledger/report/common.h"
#include "shu/cetak_shu.h"
#include "shu/hitung_shu.h"
#include "ui/entry.h"
#include "ui/jalan_batch.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/label.h"
#include "ui/prompter.h"
#include "ui/tanggal.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace shu {

namespace {

const QString kTanda = QStringLiteral("\"");

QLineEdit* kotak_jumlah(QWidget* parent, const QString& nama, const QString& teks) {
    QLineEdit* e = ui::kotak_teks(parent, nama);
    e->setAlignment(Qt::AlignRight);
    e->setText(teks);
    return e;
}

// One row of a frame: the caption, the percent box with "%", the pool.
void baris_dana(QGridLayout* g, int row, QWidget* parent, const QString& judul, QLineEdit* persen, QLineEdit* dana) {
    g->addWidget(ui::label(parent, judul), row, 0);
    g->addWidget(persen, row, 1);
    g->addWidget(ui::label(parent, QStringLiteral("%")), row, 2);
    g->addWidget(dana, row, 3);
}

// A division's frame: its explanation, its percentage, then its pool; the
// caller adds its buttons to the grid below them (row 3).
struct Pembagi {
    // The `const char*` fields are decoded as Latin-1 in frame_pembagi, so their text must stay
    // within that set; only `penjelasan` is a QString.
    const char *frame, *judul, *label;
    QString penjelasan;
    const char *judul_persen, *judul_dana;
};
// `g` is an output: the grid made here belongs to the frame and is handed back so the caller can
// fill row 3. The two boxes were created on the window; adding them to this grid makes the frame
// their parent.
QGroupBox* frame_pembagi(QWidget* parent, const Pembagi& p, QLineEdit* persen, QLineEdit* dana, QGridLayout*& g) {
    auto* f = ui::bernama(new QGroupBox(QString::fromLatin1(p.judul), parent), QString::fromLatin1(p.frame));
    g = new QGridLayout(f);
    g->addWidget(ui::label(f, p.penjelasan, QString::fromLatin1(p.label), true), 0, 0, 1, 4);
    g->addWidget(ui::label(f, QString::fromLatin1(p.judul_persen)), 1, 0);
    g->addWidget(persen, 1, 1);
    g->addWidget(ui::label(f, QStringLiteral("%")), 1, 2);
    g->addWidget(ui::label(f, QString::fromLatin1(p.judul_dana)), 2, 0);
    g->addWidget(dana, 2, 1, 1, 3);
    return f;
}

}  // namespace

// The boxes exist before the layouts that place them, and the event filter goes on near the end,
// when `dana_` is filled and the first texts are set, so eventFilter never meets a half-built
// table.
resetshu::resetshu(QWidget* parent) : ui::JendelaJalan(parent) {
    setWindowTitle(QStringLiteral("Hitung Pembagian SHU"));
    const QString nol = core::format_angka(0);

    shutxt = kotak_jumlah(this, QStringLiteral("shutxt"), nol);
    // Each percentage with its default and its pool, in the order computed.
    const struct {
        // Pointers to members let one loop create the public boxes and pair them. The row order
        // matters: `dana_[0]` is the loans, `dana_[1]` the savings, and 2 to 6 must match the
        // captions in `judul_dana`. The defaults add up to 100: 25 + 20 + 4 x 10 + 15.
        QLineEdit *resetshu::*persen, *resetshu::*dana;
        const char *nama_persen, *nama_dana, *awal;
    } pasangan[] = {{&resetshu::persentxt, &resetshu::dibagitxt, "persentxt", "dibagitxt", "25"},
                    {&resetshu::persensimp, &resetshu::dibagisimp, "persensimp", "dibagisimp", "20"},
                    {&resetshu::Text3, &resetshu::Text7, "Text3", "Text7", "10"},
                    {&resetshu::Text4, &resetshu::Text8, "Text4", "Text8", "10"},
                    {&resetshu::Text5, &resetshu::Text9, "Text5", "Text9", "10"},
                    {&resetshu::Text6, &resetshu::Text10, "Text6", "Text10", "10"},
                    {&resetshu::Text12, &resetshu::Text11, "Text12", "Text11", "15"}};
    // The bound is the size of `dana_`, so `pasangan` must keep as many rows as that array has
    // places; a missing row would be read past the end.
    for (size_t i = 0; i < dana_.size(); ++i) {
        const auto& p = pasangan[i];
        this->*p.persen = kotak_jumlah(this, QString::fromLatin1(p.nama_persen), QString::fromLatin1(p.awal));
        this->*p.dana = kotak_jumlah(this, QString::fromLatin1(p.nama_dana), nol);
        dana_[i] = {this->*p.persen, this->*p.dana};
    }
    for (const auto& [persen, dana] : dana_) {
        persen->setMaximumWidth(60);
        // Only the pools get `ui::saring_angka`; a percent box keeps what is typed until
        // baca_persen accepts or refuses it.
        ui::saring_angka(dana);
    }

    DTPicker1 = ui::kotak_tanggal(this, QStringLiteral("DTPicker1"));
    DTPicker2 = ui::kotak_tanggal(this, QStringLiteral("DTPicker2"));
    const core::RentangTanggal rentang = core::rentang_tanggal_kotak();
    for (QDateEdit* d : {DTPicker1, DTPicker2}) {
        ui::batasi_tanggal(d, rentang.awal, rentang.akhir);
        // Both days start as today, so a range left untouched selects today's lines alone.
        d->setDate(core::hari_ini());
    }
    Text1 = ui::kotak_baca(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_baca(this, QStringLiteral("Text2"));
    // The pickers received their date before being tied to these boxes, so the first texts are
    // written by hand.
    Text1->setText(ui::tanggal_tampil(DTPicker1->date()));
    Text2->setText(ui::tanggal_tampil(DTPicker2->date()));
    ui::tampilkan_tanggal(DTPicker1, Text1);
    ui::tampilkan_tanggal(DTPicker2, Text2);

    Command1 = ui::tombol(this, QStringLiteral("Command1"), QStringLiteral("Hitung Pembagi"));
    Command4 = ui::tombol(this, QStringLiteral("Command4"), QStringLiteral("Cetak per Pinjaman"));
    Command5 = ui::tombol(this, QStringLiteral("Command5"), QStringLiteral("Hitung Pembagi"));
    Command6 = ui::tombol(this, QStringLiteral("Command6"), QStringLiteral("Ctk Per Simpanan"));
    Command7 = ui::tombol(this, QStringLiteral("Command7"), QStringLiteral("Update Data"));
    Command2 = ui::tombol(this, QStringLiteral("Command2"), QStringLiteral("SHU Per Anggota"));
    Command3 = ui::tombol(this, QStringLiteral("Command3"), QStringLiteral("Keluar"));
    pasang_bar();

    // The amount, then the loans' frame on the left; the savings, the funds
    // and the members' totals on the right.
    auto* atas = new QHBoxLayout;
    atas->addWidget(
        ui::label(this, QStringLiteral("Masukkan Nilai SHU yang akan di bagi disini"), QStringLiteral("Label1")));
    atas->addWidget(shutxt);
    atas->addStretch();

    QGridLayout* gp = nullptr;
    QGroupBox* pinjaman = frame_pembagi(
        this, {"Frame1", "Pembagian SHU atas jasa pinjaman Anggota", "Label18",
               QStringLiteral("Anggota yang sudah melakukan Pinjaman kepada Koperasi dan sudah melakukan angsuran, akan "
                              "mendapat imbalan berupa pembagian SHU yang besarnya sebanding dengan besarnya angsuran "
                              "(bunga) yang sudah dilakukan"),
               "Prosentase Pembagi untuk Jasa Usaha", "SHU yang dibagikan untuk Jasa Usaha"},
        persentxt, dibagitxt, gp);
    auto* jasa = ui::bernama(
        new QGroupBox(QStringLiteral("Menghitung Jasa Pinjam yang di peroleh Anggota (Peminjam)"), pinjaman),
        QStringLiteral("Frame2"));
    auto* gj = new QVBoxLayout(jasa);
    gj->addWidget(ui::label(
        jasa,
        QStringLiteral("Tentukan dahulu kisaran tanggal transaksi pinjaman yang akan di hitung nilai SHU "
                       "jasa pinjamnya, kemudian klik tombol ") +
            kTanda + QStringLiteral("Hitung Pembagi") + kTanda + QStringLiteral(" untuk memulai proses penghitungan. "),
        QStringLiteral("Label5"), true));
    auto* kisaran = ui::bernama(new QGroupBox(QStringLiteral("Masukkan kisaran tanggal"), jasa), QStringLiteral("Frame3"));
    auto* gk = new QGridLayout(kisaran);
    gk->addWidget(ui::label(kisaran, QStringLiteral("Mulai dari")), 0, 0);
    gk->addWidget(DTPicker1, 0, 1);
    gk->addWidget(Text1, 0, 2);
    gk->addWidget(ui::label(kisaran, QStringLiteral("Sampai dengan")), 1, 0);
    gk->addWidget(DTPicker2, 1, 1);
    gk->addWidget(Text2, 1, 2);
    gj->addWidget(kisaran);
    gj->addLayout(ui::baris_tombol({Command1, Command4}));
    // Rows 0 to 2 were taken by frame_pembagi; the nested frame with the dates and buttons spans
    // all four columns below them.
    gp->addWidget(jasa, 3, 0, 1, 4);

    QGridLayout* gs = nullptr;
    QGroupBox* simpanan = frame_pembagi(
        this, {"Frame4", "Pembagian SHU atas Simpanan (wajib) Anggota", "Label17",
               QStringLiteral("Anggota yang sudah melakukan Simpanan Pokok dan Wajib akan mendapat  imbalan berupa "
                              "pembagian SHU yang akan dibagikan kepada masing-masing Anggota dengan nilai prosentase "
                              "yang sudah di tentukan"),
               "Prosentase Pembagi untuk Simpanan ", "SHU yang dibagikan Untuk Jasa Simpanan"},
        persensimp, dibagisimp, gs);
    gs->addLayout(ui::baris_tombol({Command5, Command6}), 3, 0, 1, 4);

    auto* dana = ui::bernama(new QGroupBox(QStringLiteral("Pembagian SHU Untuk Dana - Dana"), this), QStringLiteral("Frame5"));
    auto* gd = new QGridLayout(dana);
    const QString judul_dana[] = {QStringLiteral("Dana Pengurus"), QStringLiteral("Dana Karyawan"),
                                  QStringLiteral("Dana Pendidikan"), QStringLiteral("Dana Sosial"),
                                  QStringLiteral("Cadangan")};
    // The offset of 2 skips the loans and the savings, which have frames of their own: row 0 "Dana
    // Pengurus" shows `dana_[2]` (Text3, Text7) and row 4 "Cadangan" shows `dana_[6]` (Text12,
    // Text11).
    for (int i = 0; i < 5; ++i) baris_dana(gd, i, dana, judul_dana[i], dana_[size_t(i + 2)].first, dana_[size_t(i + 2)].second);

    auto* anggota = new QGridLayout;
    anggota->addWidget(Command7, 0, 0);
    anggota->addWidget(ui::label(this,
                                 QStringLiteral("Update data pembagian SHU untuk masing-masing anggota baik yang di "
                                                "peroleh dari simpanan maupun dari pinjaman"),
                                 QStringLiteral("Label3"), true),
                       0, 1);
    anggota->addWidget(Command2, 1, 0);
    anggota->addWidget(
        ui::label(this, QStringLiteral("Cetak Form Pembagian SHU per Anggota"), QStringLiteral("Label4")), 1, 1);

    auto* kiri = new QVBoxLayout;
    kiri->addLayout(atas);
    kiri->addWidget(pinjaman);
    kiri->addWidget(ui::label(
        this,
        QStringLiteral(
            "Jika simpanan (sukarela) dari penabung (anggota) akan mendapat bunga simpanan, maka sebaliknya, "
            "untuk menghargai ke-aktif-an Angota dalam melakukan pinjaman,sebagian SHU yang diperoleh dari "
            "transaksi bunga pinjaman yang terjadi,bisa dibagikan (diberikan) kembali  kepada Anggota "
            "(peminjam) saat akhir tahun (RAT). besarnya prosentase yang akan di berikan kembali, dapat Anda "
            "setup sendiri di menu LAIN-LAIN - SETUP PROPERTIES. Dan perlu diingat bahwa proses ini hanyalah "
            "alat bantu untuk melakukan perhitungan jasa pinjam (tidak menghasilkan jurnal / tidak mengurangi "
            "SHU di Neraca), sehingga Anda dapat mengaturnya sendiri pada laporan Neraca Anda."),
        QStringLiteral("Label2"), true));
    kiri->addStretch();
    auto* kanan = new QVBoxLayout;
    kanan->addWidget(simpanan);
    kanan->addWidget(dana);
    kanan->addLayout(anggota);
    kanan->addStretch();
    kanan->addLayout(ui::baris_tombol({Command3}));
    auto* isi = new QHBoxLayout;
    isi->addLayout(kiri, 1);
    isi->addLayout(kanan, 1);
    auto* utama = new QVBoxLayout(this);
    utama->addLayout(isi);
    utama->addWidget(P1);

    // Without this chain Qt would follow the order of creation, in which all seven pairs come
    // before the date pickers. Enter on the amount relies on it too: focusNextChild goes to
    // `persentxt` because of this first link.
    setTabOrder(shutxt, persentxt);
    setTabOrder(persentxt, dibagitxt);
    setTabOrder(dibagitxt, DTPicker1);
    setTabOrder(DTPicker1, DTPicker2);
    setTabOrder(DTPicker2, Command1);
    setTabOrder(Command1, Command4);
    setTabOrder(Command4, persensimp);
    setTabOrder(persensimp, dibagisimp);
    setTabOrder(dibagisimp, Command5);
    setTabOrder(Command5, Command6);
    // `sebelum` carries the end of the chain through the loop: Command6, Text3, Text7, Text4, and
    // so on to Text11, which is then linked to Command7.
    QWidget* sebelum = Command6;
    for (size_t i = 2; i < dana_.size(); ++i) {
        setTabOrder(sebelum, dana_[i].first);
        setTabOrder(dana_[i].first, dana_[i].second);
        sebelum = dana_[i].second;
    }
    setTabOrder(sebelum, Command7);
    setTabOrder(Command7, Command2);
    setTabOrder(Command2, Command3);

    // The amount and the percent boxes act on Enter themselves.
    ui::tandai_aksi_enter(shutxt);
    shutxt->installEventFilter(this);
    for (const auto& [persen, pool] : dana_) {
        ui::tandai_aksi_enter(persen);
        persen->installEventFilter(this);
    }
    ui::pasang_enter_tab(this);

    connect(Command1, &QPushButton::clicked, this, &resetshu::hitung_shu_pinjaman);
    connect(Command5, &QPushButton::clicked, this, &resetshu::hitung_shu_simpanan);
    connect(Command7, &QPushButton::clicked, this, &resetshu::update_shu_anggota);
    connect(Command4, &QPushButton::clicked, this, &resetshu::cetak_shu_pinjaman);
    connect(Command6, &QPushButton::clicked, this, &resetshu::cetak_shu_simpanan);
    connect(Command2, &QPushButton::clicked, this, &resetshu::cetak_shu_anggota);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

// Returning true swallows the event, false lets the box handle it as usual. The amount is watched
// for keys and for losing the focus, the percent boxes for Enter alone.
bool resetshu::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == shutxt && ev->type() == QEvent::KeyPress) {
        if (ui::tekan_enter(ev)) {
            // The focus moves on only when every pool could be computed. Moving it raises the
            // FocusOut handled below, which rewrites the amount and computes the pools once more
            // from the same value.
            if (hitung_semua_dana()) focusNextChild();
            return true;
        }
        // Only digits, Backspace and the minus sign reach the amount: it is
        // typed as a whole number. Any other character is refused aloud.
        const QString t = static_cast<QKeyEvent*>(ev)->text();
        // Backspace and Ctrl combinations carry a control character and the arrow keys no text, so
        // they pass. Only the key pressed is judged, not the text in the box: the dots and comma
        // of "1.250.000,00" may stay, and pasted text or a misplaced minus is left for
        // baca_nilai_shu to judge.
        if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit() && t.at(0) != QLatin1Char('-')) {
            ui::prompter().beep();
            return true;
        }
        return false;
    }
    if (obj == shutxt && ev->type() == QEvent::FocusOut) {
        // A message box or a menu taking the focus is not the clerk leaving.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
        // The message of a failed computation takes the focus from this box itself; without this
        // test it would start the computation again and raise a second message.
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return false;
        try {
            // "1250000" becomes "1.250.000,00", a form baca_nilai_shu reads back, so leaving the
            // box again does not change the amount.
            shutxt->setText(core::format_angka(baca_nilai_shu(shutxt->text())));
        } catch (const core::UserError&) {
            // Left as typed: the pools below say what is wrong with it.
        }
        // The result is not needed: the focus is already leaving, and a failure has been shown by
        // then. The event still goes on to the box, which has its own work to do on losing the
        // focus.
        hitung_semua_dana();
        return false;
    }
    if (ev->type() == QEvent::KeyPress && ui::tekan_enter(ev))
        for (const auto& [persen, pool] : dana_)
            if (obj == persen) {
                // Recomputes this one pool, so the others, perhaps typed over, keep their text.
                // The key is consumed whatever the result, and nothing here moves the focus on.
                hitung_dana(persen);
                return true;
            }
    return QWidget::eventFilter(obj, ev);
}

// An unreadable amount stops the run before any pool changes. A bad percentage costs only its own
// pool: with 1.000.000 and the default percentages, "x" in `persensimp` leaves the savings pool
// alone while the loans still get 250.000 and Text7 100.000.
bool resetshu::hitung_semua_dana() {
    return ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        const double nilai = baca_nilai_shu(shutxt->text());
        // Keeps the first error only, so several bad percentages give one message, about the first
        // box in order.
        std::optional<core::UserError> salah;
        for (const auto& [persen, pool] : dana_) {
            try {
                // Reading, multiplying and the ceiling check all come before setText, so a throw
                // at any of them leaves the old pool in place.
                const double d = hitung_dana_shu(nilai, baca_persen(persen->text(), persen->objectName()));
                core::cek_batas_jumlah(d, QStringLiteral("SHU yang dibagikan"));
                pool->setText(core::format_angka(d));
            } catch (core::UserError& e) {
                // The ceiling check is not told which box it judges, so the percent box is named
                // here for its error as well. Other exceptions are not caught and end the loop at
                // once.
                if (!salah) salah.emplace(std::move(e).di(persen->objectName()));
            }
        }
        // Thrown after the loop so that the remaining pools are already filled, and inside the
        // lambda so that ui::jalankan reports it.
        if (salah) throw *salah;
    });
}

// The amount is read afresh each time: 12,5 of 2.000.000 writes 250.000. `persen` must be one of
// the boxes in `dana_`; for another the figure would be computed and written nowhere.
bool resetshu::hitung_dana(QLineEdit* persen) {
    return ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        const double nilai = baca_nilai_shu(shutxt->text());
        const double d = hitung_dana_shu(nilai, baca_persen(persen->text(), persen->objectName()));
        core::cek_batas_jumlah(d, QStringLiteral("SHU yang dibagikan"));
        for (const auto& [p, pool] : dana_)
            if (p == persen) pool->setText(core::format_angka(d));
    });
}

// `kerja` must let its exceptions out, those from reading a pool included: that is how the step
// learns it failed and returns false.
bool resetshu::jalan(const std::function<void(const Kemajuan&)>& kerja) {
    return langkah(ui::kPesanTakTerduga, [&](ui::JalanBatch& batch) { kerja(batch.kemajuan()); });
}

// The question comes before the step, so the save lock is not held while the clerk decides. `h`
// lives outside the lambda because the messages follow once the step has ended.
void resetshu::hitung_shu_pinjaman() {
    ui::Prompter& p = ui::prompter();
    if (!p.ask(kTanyaPinjaman, QStringLiteral("Konfirmasi"), ui::Icon::Question)) return;
    HasilPinjaman h;
    if (!jalan([&](const Kemajuan& k) {
            // Takes the pool as it stands in the box, without recomputing it: a percentage changed
            // without Enter has no effect yet. Read inside the step, so unreadable text is shown
            // like any other refusal.
            const double dana = baca_dana(dibagitxt->text(), QStringLiteral("dibagitxt"));
            // The `shu::` is needed: inside the class the bare name means this slot, not the
            // function that does the division.
            h = shu::hitung_shu_pinjaman(core::db(), DTPicker1->date(), DTPicker2->date(), dana, k);
        }))
        return;
    p.message(pesan_bunga_dibayar(h), {}, ui::Icon::Information);
    p.message(kHitungUlangSelesai, {}, ui::Icon::Information);
}

// Follows the pattern of the loan division but uses no dates: the balances as they are now decide
// the shares.
void resetshu::hitung_shu_simpanan() {
    ui::Prompter& p = ui::prompter();
    if (!p.ask(kTanyaSimpanan, QStringLiteral("Konfirmasi"), ui::Icon::Question)) return;
    HasilSimpanan h;
    if (!jalan([&](const Kemajuan& k) {
            h = shu::hitung_shu_simpanan(core::db(), baca_dana(dibagisimp->text(), QStringLiteral("dibagisimp")), k);
        }))
        return;
    p.message(pesan_total_simpanan(h));
    // Shown only when accounts of no member took a part. With a pool of 1.000.000, S of 10.000.000
    // and 500.000 on such accounts, that part is 50.000.
    if (const QString sisa = pesan_tanpa_anggota(h); !sisa.isEmpty()) p.message(sisa, QStringLiteral("Pesan"), ui::Icon::Warning);
    p.message(kHitungUlangSelesai);
}

// Asks nothing first, as the totals are rebuilt from the stored shares and can be rebuilt again. A
// division run later reaches the members only when this is run once more.
void resetshu::update_shu_anggota() {
    if (jalan([](const Kemajuan& k) { shu::update_shu_anggota(core::db(), k); }))
        ui::prompter().message(kHitungUlangSelesai);
}

// `jenis` is a CetakSHU passed as an int, which spares the header that type; the slots below pass
// its values. The local `jalan` hides the method of that name and lasts until the function
// returns, the preview included.
void resetshu::cetak(int jenis) {
    const auto j = CetakSHU(jenis);
    ui::JalanBatch jalan(this, P1);
    ledger::report::jalankan_laporan(QString::fromLatin1(ledger::report::kGagal5), [&](db::Connection& conn) {
        // Must precede the report, with the same connection and kind, so that the preview shows
        // freshly prepared rows.
        isi_cetak_shu(conn, j, jalan.kemajuan());
        ledger::report::pratinjau(laporan_cetak_shu(conn, j));
    });
}

void resetshu::cetak_shu_pinjaman() { cetak(int(CetakSHU::Pinjaman)); }
void resetshu::cetak_shu_simpanan() { cetak(int(CetakSHU::Simpanan)); }
void resetshu::cetak_shu_anggota() { cetak(int(CetakSHU::Anggota)); }

}  // namespace shu
