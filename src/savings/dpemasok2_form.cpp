/*
 * Configures the shared picker with a paged account source and four modes, each with its own
 * button. Opening it stores a handler for one mode, and a pick goes through that handler. The
 * handler either previews the card or loads the account, checks it and passes it to the caller's
 * callback.
 */
#include "savings/dpemasok2_form.h"

#include "core/database.h"
#include "savings/ksimpanan.h"
#include "savings/pilih_penabung.h"

#include <optional>

namespace savings {

namespace {

const QString kNamaDpemasok2 = QStringLiteral("DPemasok2");

// The active and passive accounts, or those a code or name search finds. The
// length is asked only when the first block is full, so a search that finds a
// few accounts reads the table once.
ui::Pemilih::Isian penabung_aktif(const std::optional<QString>& cari, int) {
    // Whether a search is active also selects the headings and widths. The unnamed int is the
    // search method, ignored because this picker offers no choice of method.
    return ui::Pemilih::isian_cari(cari, judul_penabung(cari.has_value()), lebar_penabung(cari.has_value()),
                                   [](const auto& c, int d, int b) { return daftar_penabung(core::db(), c, d, b); },
                                   [](const auto& c) { return hitung_penabung(core::db(), c); });
}

}  // namespace

// The .mode entries must stand in the order of Mode, because tombol() indexes the buttons by enum
// value: Tujuan is 2 and gives Command6.
DPemasok2::DPemasok2(QWidget* parent)
    : ui::Pemilih({.nama = kNamaDpemasok2, .judul = QStringLiteral("Pilih Penabung"),
                   .kepala = QStringLiteral("                         Daftar Penabung"), .bingkai = QStringLiteral("Mencari Data"),
                   .petunjuk = QStringLiteral("Tulis yang dicari (Rekening Simpanan atau Nama Penabung)"),
                   .mode = {{QStringLiteral("cmdpilih2")}, {QStringLiteral("Command2")}, {QStringLiteral("Command6")},
                            {QStringLiteral("Command7"), false}},
                   .keluar = QStringLiteral("Command1"), .isi = penabung_aktif, .ukuran = {560, 460}},
                  parent),
      cmdpilih2(tombol(Mode::Kartu)), Command2(tombol(Mode::Transaksi)), Command6(tombol(Mode::Tujuan)),
      Command7(tombol(Mode::Laporan)), Command1(tombol_keluar) {
    mulai();
}

DPemasok2* DPemasok2::buka(Mode mode, Callback cb) {
    return buka_pemilih<DPemasok2>(kNamaDpemasok2, int(mode), [mode, cb = std::move(cb)](DPemasok2* f, const QString& kode,
                                                                                const QString& nama) {
        // Returns before the account is read, so the report mode never calls cb.
        if (mode == Mode::Laporan) return Hasil{pratinjau_KSimpanan(kode.trimmed(), nama)};
        const std::optional<Rekening> r = f->muat<Rekening>([&] { return baca_rekening(core::db(), kode); });
        if (!r) return Hasil{};
        if (mode == Mode::Transaksi && r->diblokir()) {
            ui::prompter().message(QStringLiteral("Rekening simpanan ini dalam masa blokir, tidak dapat melakukan transaksi"),
                                   QStringLiteral("Pesan"));
            return Hasil{};
        }
        // Without a callback the pick counts as accepted.
        return Hasil{!cb || cb(*r)};
    });
}

}  // namespace savings
