#include "savings/dpemasok3_form.h"

#include "core/database.h"
#include "ui/forms.h"

#include <QLineEdit>

namespace savings {

namespace {

const QString kNama = QStringLiteral("DPemasok3");

ui::Pemilih::Konfigurasi konfigurasi() {
    ui::Pemilih::Konfigurasi k;
    k.nama = kNama;
    k.judul = QStringLiteral("Pilih Rekening Tabungan");
    k.kepala = QStringLiteral("                         Daftar Penabung");
    k.bingkai = QStringLiteral("Pencarian Data");
    k.petunjuk_sebaris = QStringLiteral("Tulis yang dicari");
    k.metode = {QStringLiteral("Berdasar Kode"), QStringLiteral("Berdasar Nama")};
    k.mode = {{QStringLiteral("Command6"), true, true}};
    k.isi = [](const std::optional<QString>& cari, int metode) {
        const QString teks = cari.value_or(QString());
        const bool berdasar_nama = cari && metode == 1;
        return ui::Pemilih::Isian{
            ui::tabel_kolom(judul_rekening_sukarela(), lebar_rekening_sukarela()),
            [=](int dari, int banyak) { return rekening_sukarela(core::db(), teks, berdasar_nama, dari, banyak); },
            [=] { return hitung_rekening_sukarela(core::db(), teks, berdasar_nama); }, !teks.isNull()};
    };
    k.ukuran = QSize(520, 440);
    return k;
}

}  // namespace

DPemasok3::DPemasok3(QWidget* parent) : ui::Pemilih(konfigurasi(), parent) {
    Option1 = pilihan_metode[0];
    Option2 = pilihan_metode[1];
    Command6 = tombol_mode[0];
    cmdkeluar = tombol_keluar;
    buka_mode(0, [this](const QString& kode, const QString& nama) {
        Callback cb = std::move(callback_);
        callback_ = nullptr;
        ui::Pemilih::Hasil h{true};
        if (cb) h.sesudah = [cb, r = PilihanRekening{kode, nama}] { cb(r); };
        return h;
    });
    mulai();
}

DPemasok3* DPemasok3::buka(const QString& pinjaman, Callback cb) {
    auto* f = ui::forms().open_as<DPemasok3>(kNama);
    if (!f) return nullptr;
    f->pinjaman = pinjaman;
    f->callback_ = std::move(cb);
    f->Text3->setFocus();
    return f;
}

}  // namespace savings
