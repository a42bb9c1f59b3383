// The window of a ticked work list (the collective runs, the collective
// disbursement, the loan interest and the instalment payment windows): the
// list `ListView1` over a `ModelKerja`, "Pilih Semua" and the totals it keeps,
// the search box with its search-next, the recap that freezes the list and
// the filter, the steps that hold the database with the window still and the
// bar `P1` moving, and the close that waits while one runs. Each window lays
// out its own criteria, buttons and texts and hands their controls here.
//
//   class FormX : public ledger::report::JendelaKerja<DaftarX> {
//       FormX() {
//           pasang_daftar(DaftarX(...));                 // ListView1
//           pasang_pilih_semua(Check1);
//           pasang_cari(Text7, {Qt::CaseSensitive});     // Enter searches on
//           ...
//       }
//       void tampil_total() override { ... model_->d ... }
//   };
#pragma once

#include "ledger/report/daftar_kerja_form.h"
#include "ui/kelas_widget.h"
#include "ui/kontrol.h"

#include <QWidget>
#include <functional>
#include <initializer_list>

namespace ui {
class JalanBatch;
}

namespace ledger::report {

class JendelaKerjaDasar : public QWidget {
public:
    ~JendelaKerjaDasar() override;

    QTableView* ListView1 = nullptr;
    QProgressBar* P1 = nullptr;

protected:
    explicit JendelaKerjaDasar(QWidget* parent) : QWidget(parent) {}

    // The bar `P1`, hidden until a step shows it.
    QProgressBar* pasang_bar();

    // A step that holds the database: none while another runs, and the
    // window cannot close meanwhile. `kerja` says whether it ended well; false
    // also when another step was running.
    bool tahan(const std::function<bool()>& kerja);
    // Such a step with the window still and `P1` moving (`skala` as
    // ui::JalanBatch takes it), through the action runner: a failure shows
    // `gagal`.
    bool langkah(const QString& gagal, const std::function<void(ui::JalanBatch&)>& kerja, double skala = 1.05);
    bool sibuk() const { return sibuk_; }

    // "Pilih Semua" ticks or clears every row and shows the totals again.
    void pasang_pilih_semua(QCheckBox* kotak);
    // Enter in `kotak` searches on: a hit selects the row and puts the focus
    // in the list, a miss says "Tidak ditemukan".
    void pasang_cari(QLineEdit* kotak, AturanCari aturan);
    // The next search starts anew (the list was filled again).
    void lupa_cari() { cari_.lupa(); }

    // The recap froze the list (`beku`): the list, `filter` and "Pilih Semua"
    // stay as it took them and `tombol` go; the other way round when not.
    void bekukan(bool beku, QWidget* filter, std::initializer_list<QPushButton*> tombol);

    // Hooks: the totals of the ticked rows after a tick; the search over the list.
    virtual void tampil_total() {}
    virtual HasilCari cari_berikut(CariKerja& cari, const QString& teks) = 0;
    virtual void pilih_semua(bool v) = 0;

    void closeEvent(QCloseEvent* e) override;

    QCheckBox* pilih_semua_ = nullptr;

private:
    void cari(const QString& teks);

    CariKerja cari_;
    bool sibuk_ = false;
};

// D: a DaftarKerja or a class derived from it.
template <class D>
class JendelaKerja : public JendelaKerjaDasar {
public:
    const D& daftar() const { return model_->d; }

protected:
    explicit JendelaKerja(QWidget* parent) : JendelaKerjaDasar(parent) {}

    // The list `ListView1` over `kosong`, sized to its columns; a tick shows
    // the totals again.
    QTableView* pasang_daftar(D kosong) {
        model_ = new ModelKerja<D>(std::move(kosong), this);
        model_->berubah = [this] { tampil_total(); };
        ListView1 = tabel_kerja(this, model_);
        ui::lebar_sesuai_isi(ListView1);
        return ListView1;
    }

    HasilCari cari_berikut(CariKerja& cari, const QString& teks) override { return cari.cari(model_->d, teks); }
    void pilih_semua(bool v) override { model_->pilih_semua(v); }

    ModelKerja<D>* model_ = nullptr;
};

}  // namespace ledger::report
