/*
 * Fits the shared interest window `JendelaJasa` to ordinary savings, with a product filter.
 * `hitung` computes and previews the interest, copies the tax settings it used into hidden
 * controls and keeps the recap in `rekap_` for Excel. `posting` refreshes the tax name and
 * account, then builds its input from the form and those hidden controls, so they are working
 * state shared by the two steps.
 */
#include "savings/posting_hutang_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "core/setelan.h"
#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "ledger/report/jendela_kerja_form.h"
#include "savings/hasil_jasa.h"
#include "savings/posting1.h"
#include "savings/posting_saldo_minimum.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/tanggal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

namespace savings {

PostingHutang::PostingHutang(QWidget* parent)
    : JendelaJasa({QStringLiteral("PostingHutang"), QStringLiteral("Posting Bunga Simpanan"),
                   QStringLiteral("Posting Jasa Simpanan"),
                   QStringLiteral("Proses menghitung dan memasukkan jasa Simpanan kedalam rekening masing-masing "
                                  "penabung"),
                   QStringLiteral("Pilih Perkiraan Biaya Jasa Simpanan")},
                  parent) {
    filter_ = pasang_filter_produk(this, utama(), QStringLiteral("Frame1"), QStringLiteral("Check2"));
    Option1 = filter_.Option1;
    Check2 = filter_.Check;
    Combo1 = filter_.Combo1;

    // What the recap read, kept for the run: the tax switch, name and account.
    Check1 = ui::bernama(new QCheckBox(this), QStringLiteral("Check1"));
    Text3 = ui::kotak_baca(this, QStringLiteral("Text3"));
    Text1 = ui::kotak_baca(this, QStringLiteral("Text1"));
    Text2 = ui::kotak_baca(this, QStringLiteral("Text2"));
    Label10 = ui::bernama(new QLabel(this), QStringLiteral("Label10"));
    // Hidden but in use: `posting` reads the tax switch and texts back from these controls, so
    // removing one would take away part of its input.
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Text3, Text1, Text2, Label10}) w->hide();

    // The recap button is returned first, so here `Command2` is the recap and `Command1` the
    // posting, the reverse of `PostingHutangD`.
    std::tie(Command2, Command1) =
        pasang_tombol({QStringLiteral("Command2"), QStringLiteral(" Rekap Jasa")},
                      {QStringLiteral("Command1"), QStringLiteral(" Posting Jasa")}, false, [this] {
                          if (rekap_)
                              ui::jalankan(this, kGagalJasa, [this] {
                                  ledger::report::buka_excel(lembar_bunga_simpanan(*rekap_));
                              });
                      });
    connect(Command2, &QPushButton::clicked, this, [this] { hitung(); });
    connect(Command1, &QPushButton::clicked, this, [this] { posting(); });

    ui::jalankan(this, kGagalJasa, [this] {
        db::Connection& conn = core::db();
        isi_filter_produk(filter_);
        ledger::report::isi_posting_terakhir(Label7, kKodePostingBunga);
        baca_reset(conn);
    });
    Option1->setChecked(true);
}

// `reset_` keeps the date just as read, absent or invalid included, since `laporan_posting1` makes
// the same check before printing it. The label is blank in both cases.
void PostingHutang::baca_reset(db::Connection& conn) {
    reset_ = core::tanggal_posting(conn, kKodeSaldoMinimum);
    Label10->setText(reset_ && reset_->isValid() ? ui::tanggal_panjang(*reset_) : QString());
}

PostingHutang::~PostingHutang() = default;

std::optional<QString> PostingHutang::produk() const { return filter_.produk(); }

void PostingHutang::hitung() {
    // Read once before the run, so the whole recap uses one choice of product.
    const std::optional<QString> p = produk();
    jalankan_rekap([&](const KemajuanJendela& kemajuan) {
        // The reset may have moved since the window was opened, so it is read again before the
        // report prints it.
        baca_reset(core::db());
        RekapBunga r = hitung_bunga_simpanan(core::db(), p, kemajuan);
        // A reference into `r`, so the copying must be done before `r` is moved into `rekap_`
        // below.
        const SetelanBunga& s = r.setelan;
        Text3->setText(s.namapajak);
        Text1->setText(s.noperpajak);
        Text2->setText(s.naperpajak);
        Check1->setChecked(s.pajak);
        ledger::report::pratinjau(laporan_posting1(r, core::hari_ini(), reset_), this);
        // Last on purpose: a failure in the computation or the preview leaves the earlier recap in
        // place for Excel.
        rekap_ = std::move(r);
    });
}

void PostingHutang::posting() {
    // The tax account as the settings hold it when the run starts: one set in
    // the set-up while this window stayed open counts at once. The switch
    // stays the recap's, which computed each account's tax under it.
    ui::jalankan(this, kGagalJasa, [this] {
        // Must come before `m` is built, as that takes the tax name and account from these boxes.
        // `Check1` is left alone.
        const SetelanPajak s = baca_setelan_pajak(core::db(), "");
        Text3->setText(s.namapajak);
        Text1->setText(s.noperpajak);
        Text2->setText(s.naperpajak);
    });
    // The values are given by position: date, expense account and its name, tax switch, tax name,
    // tax account and its name.
    const MasukanBunga m{tanggal(),     txtkode->text(), txtnama->text(), Check1->isChecked(),
                         Text3->text(), Text1->text(),   Text2->text()};
    // Any one of the four being blank is enough. The tax account and its name count whether or not
    // `Check1` is set.
    const bool tanpa_akun = m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty() ||
                            m.akun_pajak.trimmed().isEmpty() || m.nama_akun_pajak.trimmed().isEmpty();
    // Only whether the posting was carried out goes back to the shared ending.
    ekor_posting(tombol_posting(), Command3, tanpa_akun, kGagalJasa, [&](const KemajuanJendela& kemajuan) {
        return HasilEkor{posting_bunga_simpanan(core::db(), m, kemajuan).dijalankan, {}};
    });
}

}  // namespace savings
