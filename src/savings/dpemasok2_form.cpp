#include "savings/dpemasok2_form.h"

#include "core/database.h"
#include "savings/ksimpanan.h"
#include "savings/pilih_penabung.h"
#include "ui/forms.h"
#include "ui/grid_pilih.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <optional>

namespace savings {

namespace {

const QString kNama = QStringLiteral("DPemasok2");

ui::Pemilih::Konfigurasi konfigurasi() {
    ui::Pemilih::Konfigurasi k;
    k.nama = kNama;
    k.judul = QStringLiteral("Pilih Penabung");
    k.kepala = QStringLiteral("                         Daftar Penabung");
    k.bingkai = QStringLiteral("Mencari Data");
    k.petunjuk = QStringLiteral("Tulis yang dicari (Rekening Simpanan atau Nama Penabung)");
    k.mode = {{QStringLiteral("cmdpilih2")},
              {QStringLiteral("Command2")},
              {QStringLiteral("Command6")},
              {QStringLiteral("Command7"), false}};
    k.keluar = QStringLiteral("Command1");
    // The length is asked only when the first block is full, so a search
    // that finds a few accounts reads the table once.
    k.isi = [](const std::optional<QString>& cari, int) {
        return ui::Pemilih::Isian{ui::tabel_kolom(judul_penabung(cari.has_value()), lebar_penabung(cari.has_value())),
                                  [cari](int dari, int banyak) { return daftar_penabung(core::db(), cari, dari, banyak); },
                                  [cari] { return hitung_penabung(core::db(), cari); }, cari.has_value()};
    };
    k.ukuran = QSize(560, 460);
    return k;
}

}  // namespace

DPemasok2::DPemasok2(QWidget* parent) : ui::Pemilih(konfigurasi(), parent) {
    cmdpilih2 = tombol(Mode::Kartu);
    Command2 = tombol(Mode::Transaksi);
    Command6 = tombol(Mode::Tujuan);
    Command7 = tombol(Mode::Laporan);
    Command1 = tombol_keluar;
    mulai();
}

DPemasok2* DPemasok2::buka(Mode mode, Callback cb) {
    auto* f = ui::forms().open_as<DPemasok2>(kNama);
    if (!f) return nullptr;
    f->buka_mode(int(mode), [f, mode, cb = std::move(cb)](const QString& kode, const QString& nama) {
        if (mode == Mode::Laporan) return ui::Pemilih::Hasil{pratinjau_KSimpanan(kode.trimmed(), nama)};
        std::optional<Rekening> r;
        if (!ui::jalankan(f, ui::kPesanTakTerduga, [&] { r = baca_rekening(core::db(), kode); }))
            return ui::Pemilih::Hasil{};
        // An account gone since it was listed.
        if (!r) {
            ui::prompter().beep();
            return ui::Pemilih::Hasil{};
        }
        if (mode == Mode::Transaksi && r->diblokir()) {
            ui::prompter().message(QStringLiteral("Rekening simpanan ini dalam masa blokir, tidak dapat melakukan transaksi"),
                                   QStringLiteral("Pesan"));
            return ui::Pemilih::Hasil{};
        }
        return ui::Pemilih::Hasil{!cb || cb(*r)};
    });
    f->flexgrid->setFocus();
    return f;
}

}  // namespace savings
