#include "loans/dpelanggan2_form.h"

#include "core/database.h"
#include "loans/kpinjaman.h"
#include "ui/forms.h"
#include "ui/grid_pilih.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <QLineEdit>
#include <optional>

namespace loans {

namespace {

const QString kNama = QStringLiteral("Dpelanggan2");

ui::Pemilih::Konfigurasi konfigurasi() {
    ui::Pemilih::Konfigurasi k;
    k.nama = kNama;
    k.judul = QStringLiteral("Pilih Peminjam");
    k.mode = {{QStringLiteral("cmdpilih2")}, {QStringLiteral("Command2")}, {QStringLiteral("Command6"), false}};
    k.isi = [](const std::optional<QString>& cari, int) {
        return ui::Pemilih::Isian{
            ui::tabel_kolom(judul_pilih_pinjaman(cari.has_value()), lebar_pilih_pinjaman(cari.has_value())),
            [cari](int dari, int banyak) { return daftar_pilih_pinjaman(core::db(), cari, dari, banyak); },
            [cari] { return hitung_pilih_pinjaman(core::db(), cari); }, cari.has_value()};
    };
    k.ukuran = QSize(520, 460);
    return k;
}

}  // namespace

Dpelanggan2::Dpelanggan2(QWidget* parent) : ui::Pemilih(konfigurasi(), parent) {
    cmdpilih2 = tombol(Mode::Kartu);
    Command2 = tombol(Mode::Transaksi);
    Command6 = tombol(Mode::Laporan);
    cmdkeluar = tombol_keluar;
    mulai();
}

Dpelanggan2* Dpelanggan2::buka(Mode mode, Callback cb) {
    auto* f = ui::forms().open_as<Dpelanggan2>(kNama);
    if (!f) return nullptr;
    f->buka_mode(int(mode), [f, mode, cb = std::move(cb)](const QString& kode, const QString&) {
        if (mode == Mode::Laporan) return ui::Pemilih::Hasil{pratinjau_KPinjaman(kode)};
        std::optional<Muatan> muatan;
        const bool jalan = ui::jalankan(f, ui::kPesanTakTerduga, [&] {
            if (mode == Mode::Transaksi) {
                if (auto t = muat_transaksi(core::db(), kode)) muatan = std::move(*t);
            } else if (auto k = muat_kartu(core::db(), kode)) {
                muatan = std::move(*k);
            }
        });
        if (!jalan) return ui::Pemilih::Hasil{};
        // A loan gone since it was listed.
        if (!muatan) {
            ui::prompter().beep();
            return ui::Pemilih::Hasil{};
        }
        if (cb) cb(*muatan);
        return ui::Pemilih::Hasil{true};
    });
    f->flexgrid->setFocus();
    return f;
}

}  // namespace loans
