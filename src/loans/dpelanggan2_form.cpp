/*
 * Configures the shared picker for choosing an active loan and turns the chosen code into what the
 * caller asked for. The constructor supplies the functions that list and count the loans; buka
 * attaches a handler for one mode, which either previews the report or loads the loan through muat
 * and passes it to the callback. The Hasil it returns tells the picker whether the choice went
 * through.
 */
#include "loans/dpelanggan2_form.h"

#include "core/database.h"
#include "loans/kpinjaman.h"

#include <optional>

namespace loans {

namespace {

// Shared by the configuration and buka, so both use the same name.
const QString kNama = QStringLiteral("Dpelanggan2");

}  // namespace

Dpelanggan2::Dpelanggan2(QWidget* parent)
    : ui::Pemilih({.nama = kNama, .judul = QStringLiteral("Pilih Peminjam"),
                   .mode = {{QStringLiteral("cmdpilih2")}, {QStringLiteral("Command2")}, {QStringLiteral("Command6"), false}},
                   // The active loans, or those a code or name search finds.
                   .isi =
                       [](const std::optional<QString>& cari, int) {
                           // Without a search value this lists the active loans. The headings and
                           // widths are chosen by the same has_value test, which keeps them in
                           // step with each other.
                           return isian_cari(
                               cari, judul_pilih_pinjaman(cari.has_value()), lebar_pilih_pinjaman(cari.has_value()),
                               [](const auto& c, int d, int b) { return daftar_pilih_pinjaman(core::db(), c, d, b); },
                               [](const auto& c) { return hitung_pilih_pinjaman(core::db(), c); });
                       },
                   .ukuran = {520, 460}},
                  parent),
      cmdpilih2(tombol(Mode::Kartu)), Command2(tombol(Mode::Transaksi)), Command6(tombol(Mode::Laporan)),
      cmdkeluar(tombol_keluar) {
    mulai();
}

Dpelanggan2* Dpelanggan2::buka(Mode mode, Callback cb, std::function<void(const QString&)> tanpa_kartu) {
    return buka_pemilih<Dpelanggan2>(kNama, int(mode), [mode, cb = std::move(cb), tanpa_kartu = std::move(tanpa_kartu)](
                                                           Dpelanggan2* f, const QString& kode, const QString&) {
        // Leaves before any load: the report needs just the code, and cb is not called.
        if (mode == Mode::Laporan) return Hasil{pratinjau_KPinjaman(kode)};
        const std::optional<Muatan> muatan = f->muat<Muatan>([&]() -> std::optional<Muatan> {
            if (mode == Mode::Transaksi) {
                if (auto t = muat_transaksi(core::db(), kode)) return Muatan(std::move(*t));
            } else {
                try {
                    if (auto k = muat_kartu(core::db(), kode)) return Muatan(std::move(*k));
                } catch (const BelumAdaKartu& e) {
                    if (tanpa_kartu) tanpa_kartu(e.satuan());
                    // Thrown on rather than turned into nullopt, which would pass the refusal off
                    // as a vanished loan and lose its reason.
                    throw;
                }
            }
            return std::nullopt;  // a loan gone since it was listed
        });
        // cb is empty by default, and calling an empty std::function throws. A loaded loan counts
        // as a success without one.
        if (muatan && cb) cb(*muatan);
        return Hasil{muatan.has_value()};
    });
}

}  // namespace loans
