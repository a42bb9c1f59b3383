/*
 * Fits the shared interest window `JendelaJasa` to time deposits. `hitung` computes and previews
 * the interest and keeps the result in `rekap_`, which feeds the Excel export. `posting` does not
 * pass that result on: it hands over only the date and the expense account from the form.
 */
#include "savings/posting_hutang_d_form.h"

#include "core/clock.h"
#include "core/database.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"
#include "ledger/report/report.h"
#include "ledger/report/jendela_kerja_form.h"
#include "savings/postingd.h"
#include "ui/jalankan.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace savings {

PostingHutangD::PostingHutangD(QWidget* parent)
    : JendelaJasa({QStringLiteral("PostingHutangD"), QStringLiteral("Posting Bunga Simpanan Berjangka"),
                   QStringLiteral("Posting bunga simpanan berjangka"),
                   QStringLiteral("Proses menghitung dan memasukkan Jasa Simpanan Berjangka kedalam rekening "
                                  "tabungan tujuan."),
                   QStringLiteral("Pilih Perkiraan Biaya Jasa Simpanan Berjangka")},
                  parent) {
    // The pair comes back with the recap button first, then the posting button. The Excel action
    // does nothing while there is no recap.
    std::tie(Command1, Command2) =
        pasang_tombol({QStringLiteral("Command1"), QStringLiteral("Rekap Jasa")},
                      {QStringLiteral("Command2"), QStringLiteral("Posting Jasa")}, true, [this] {
                          if (rekap_)
                              ui::jalankan(this, kGagalJasa, [this] {
                                  ledger::report::buka_excel(lembar_bunga_berjangka(*rekap_));
                              });
                      });
    connect(Command1, &QPushButton::clicked, this, [this] { hitung(); });
    connect(Command2, &QPushButton::clicked, this, [this] { posting(); });

    ui::jalankan(this, kGagalJasa, [this] { ledger::report::isi_posting_terakhir(Label7, kKodePostingBerjangka); });
}

PostingHutangD::~PostingHutangD() = default;

void PostingHutangD::hitung() {
    jalankan_rekap([&](const KemajuanJendela& kemajuan) {
        RekapBerjangka r = hitung_bunga_berjangka(core::db(), kemajuan);
        ledger::report::pratinjau(laporan_postingd(r, core::hari_ini()), this);
        // Kept only after the preview, so a computation or preview that fails leaves the earlier
        // recap for Excel. The report also has to read `r` before it is moved away.
        rekap_ = std::move(r);
    });
}

void PostingHutangD::posting() {
    // The inputs are taken before the run starts. The lambda below holds `m` by reference, so it
    // must be run before this method returns.
    const MasukanBerjangka m{tanggal(), txtkode->text(), txtnama->text()};
    // An account lacking its code or its name, or holding only spaces, is reported to
    // `ekor_posting` as missing.
    ekor_posting(tombol_posting(), Command3, m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty(),
                 kGagalJasa, [&](const KemajuanJendela& kemajuan) {
                     return HasilEkor{posting_bunga_berjangka(core::db(), m, kemajuan).dijalankan, {}};
                 });
}

}  // namespace savings
