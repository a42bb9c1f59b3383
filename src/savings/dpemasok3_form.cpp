/*
 * Configures the shared picker with one mode and two search methods. The constructor installs a
 * permanent handler for that mode, while each opening stores the caller's callback, which the
 * handler takes out and schedules to run after the pick.
 */
#include "savings/dpemasok3_form.h"

#include "core/database.h"

#include <QLineEdit>

namespace savings {

namespace {

const QString kNamaDpemasok3 = QStringLiteral("DPemasok3");

// The active and passive voluntary accounts, or those a search by code
// (method 0) or by name (method 1) finds.
ui::Pemilih::Isian rekening_pilihan(const std::optional<QString>& cari, int metode) {
    // No search leaves teks null, and the last field below tests isNull(), not isEmpty(), so an
    // empty but non-null text still counts as a search.
    const QString teks = cari.value_or(QString());
    const bool berdasar_nama = cari && metode == 1;
    return {ui::tabel_kolom(judul_rekening_sukarela(), lebar_rekening_sukarela()),
            [=](int dari, int banyak) { return rekening_sukarela(core::db(), teks, berdasar_nama, dari, banyak); },
            [=] { return hitung_rekening_sukarela(core::db(), teks, berdasar_nama); }, !teks.isNull()};
}

}  // namespace

DPemasok3::DPemasok3(QWidget* parent)
    : ui::Pemilih({.nama = kNamaDpemasok3, .judul = QStringLiteral("Pilih Rekening Tabungan"),
                   .kepala = QStringLiteral("                         Daftar Penabung"), .bingkai = QStringLiteral("Pencarian Data"),
                   .petunjuk_sebaris = QStringLiteral("Tulis yang dicari"),
                   .metode = {QStringLiteral("Berdasar Kode"), QStringLiteral("Berdasar Nama")},
                   .mode = {{QStringLiteral("Command6"), true, true}}, .isi = rekening_pilihan, .ukuran = {520, 440}},
                  parent),
      Option1(pilihan_metode[0]), Option2(pilihan_metode[1]), Command6(tombol_mode[0]), cmdkeluar(tombol_keluar) {
    buka_mode(0, [this](const QString& kode, const QString& nama) {
        // Taken out before use, so one opening's callback serves one pick. The explicit reset is
        // needed because a moved-from std::function has an unspecified state.
        Callback cb = std::move(callback_);
        callback_ = nullptr;
        ui::Pemilih::Hasil h{true};
        // The lambda holds its own copies of the callback and the pick, so it needs nothing from
        // the form.
        if (cb) h.sesudah = [cb, r = PilihanRekening{kode, nama}] { cb(r); };
        return h;
    });
    mulai();
}

DPemasok3* DPemasok3::buka(const QString& pinjaman, Callback cb) {
    auto* f = ui::forms().open_pemilih_as<DPemasok3>(kNamaDpemasok3);
    if (!f) return nullptr;
    f->pinjaman = pinjaman;
    // Replaces any callback left by an earlier opening that ended without a pick.
    f->callback_ = std::move(cb);
    f->Text3->setFocus();
    return f;
}

}  // namespace savings
