// The borrower list's maintenance buttons with their questions, messages and
// progress, for the list to call with its own widgets:
//
//   connect(cmdhapus, &QPushButton::clicked, this, [this] {
//       loans::hapus_pinjaman_terpilih(this, kode_terpilih(), [this] { isi_data(); });
//   });
//
// "Isi baru" and "Edit" are Isipelanggan::buka_baru / buka_edit
// (isipelanggan_form.h).
#pragma once

#include <QString>
#include <functional>

class QLabel;
class QProgressBar;
class QWidget;

namespace loans {

// "Hapus": asks, deletes the loan never transacted, then refills the list
// through `isi_ulang` (totals included), or says "Tidak ada data ! " when no
// loan is left. An empty code does nothing.
void hapus_pinjaman_terpilih(QWidget* daftar, const QString& kode, const std::function<void()>& isi_ulang);

// "Non Aktif Kolektif": asks, then sets the paid-off loans inactive in one
// transaction with `P1` running and every button of `daftar` disabled;
// "Proses selesai!" and `isi_ulang`.
void nonaktif_kolektif_terpilih(QWidget* daftar, QProgressBar* P1, const std::function<void()>& isi_ulang);

// "Cek Data Double": one message " Cek Kode : " + code per repeat, `Label6`
// holding the code; then the two maintenance buttons and the label hide.
void cek_data_double(QWidget* daftar, QLabel* Label6, QWidget* Command9, QWidget* Command12);

// "Lanjut..": the saver list in set-up mode, the borrower list hidden (it
// stays open).
void lanjut_setup_peminjam(QWidget* daftar);

// The list's closeEvent: during the first-run set-up every pending step is
// marked done and the set-up ends.
void tutup_setup_peminjam(QWidget* daftar);

}  // namespace loans
