// The ticked work list of a batch run, beside the scratch rows it is built in.
//
// Every batch form that posts a chosen set of accounts works in three steps:
//  1. the work list: the run's own query writes one scratch row per candidate
//     into the user's `temp_report` rows (`TempReport`), T1 the key the run
//     finds the account by, `c1` 0; the form reads them back into a
//     `DaftarKerja` of its own row type;
//  2. the ticks: every row starts ticked; ticking keeps the totals of the
//     ticked rows' amount columns as running sums in whole cents; the list
//     sorts by any column (amounts by value) and finds a row by its text;
//  3. the recap (`rekap`): in one transaction each listed row's tick is
//     written back where the subsystem keeps it, the ticked scratch rows are
//     marked `c1 = 1` (the frozen set) and the recap's rows are read. The run
//     posts exactly the frozen set (`kunci_beku`), whatever the list or another
//     workstation's recap does meanwhile.
//     A run whose posting set is a selection of its own (it may take accounts
//     the list never showed, by what they already hold) uses
//     `rekap_seleksi`: the ticks go onto the list's scratch rows (`c2`), the
//     subsystem carries them over in a statement or two, and the selection is
//     written as rows of their own, every one frozen.
//
// A run declares its row type and its column table once:
//
//   struct BarisBunga : ledger::report::BarisKerja { QString kode, nama; QVariant saldo, bunga; };
//   const std::vector<KolomKerja<BarisBunga>> kKolom = {
//       {"No Rek", "Kode", 15, &BarisBunga::kode, nullptr, true},
//       {"Nama", "Nama", 30, &BarisBunga::nama, nullptr, true},
//       {"Saldo", "Saldo", 26.57, nullptr, &BarisBunga::saldo},
//       {"Bunga", "Bunga", 26.57, nullptr, &BarisBunga::bunga}};
//   DaftarKerja<BarisBunga> d(kKolom);
//   baca_kerja(conn, "T1, T3, n1, n2", [&](const db::Query& q) { d.tambah({...}); });
//
// The screen's model is `ModelKerja` (daftar_kerja_form.h), the workbook
// `lembar()`.
#pragma once

#include "core/error.h"
#include "core/uang.h"
#include "ledger/report/common.h"
#include "ledger/report/excel.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <vector>

namespace db {
class Connection;
class Query;
}  // namespace db

namespace ledger::report {

// What every row of a work list carries besides its own cells.
struct BarisKerja {
    qint64 id = 0;  // its scratch row
    bool centang = true;
};

// One column of a work list over rows of type B: a text cell or an amount
// cell (a null amount is an empty cell).
template <class B>
struct KolomKerja {
    QString judul;        // heading on the screen
    QString judul_excel;  // heading in the workbook
    double lebar_excel = 15;
    QString B::*teks = nullptr;
    QVariant B::*uang = nullptr;
    bool cari = false;  // the search looks in this text
    // An amount cell shown as the number stored (a rate), centred: in no
    // total, a plain number in the workbook.
    bool angka = false;
};

// Reads the current user's scratch rows in key order (T1, then as written):
// `kolom` the cells after `id`, which is the query's column 0.
void baca_kerja(db::Connection& conn, const QString& kolom, const std::function<void(const db::Query&)>& baris);
// The same into a work list, with room for every row made first: a list of a
// hundred thousand loans would otherwise move to new memory again and again.
template <class D>
void baca_kerja(db::Connection& conn, D& d, const QString& kolom,
                const std::function<void(const db::Query&)>& baris) {
    d.reserve(size_t(jumlah_temp_report(conn)));
    baca_kerja(conn, kolom, baris);
}

// The recap's writes in one transaction: the user's frozen marks cleared;
// for each of the `jumlah` rows `tanda(i)` writes its tick back and returns
// its scratch row's id when it is ticked (0 when not), which is frozen; then
// `baca` reads the recap, which comes back.
Data rekap_kerja(db::Connection& conn, int jumlah, const std::function<qint64(int)>& tanda,
                 const std::function<Data()>& baca);

// The recap of a run whose posting set is a selection: in one transaction the
// current user's list rows (`c1` 0) are marked ticked (`c2` 1) but for the
// scratch ids in `tak_dicentang` (`c2` 0) and `tulis_tanda` carries the marks
// over (skipped when `jumlah`, the list's rows, is 0: no list, no tick); the
// rows of the previous recap go and `isi` writes the selection through the
// function it is handed, cells in the order of `kolom`, each row frozen
// (`c1` 1); then `baca` reads the recap, which comes back. The list's rows
// stay, so the recap can be repeated. Throws std::runtime_error when the
// user's scratch rows are no longer the list (another report of the same user
// replaced them), before anything is written.
using TambahKerja = std::function<void(const QVariantList&)>;
Data rekap_seleksi(db::Connection& conn, int jumlah, const std::vector<qint64>& tak_dicentang,
                   const std::function<void()>& tulis_tanda, const QStringList& kolom,
                   const std::function<void(const TambahKerja&)>& isi, const std::function<Data()>& baca);

// A frozen set carries its run's kind in `T15` (written with the recap's
// cells), so that a run never takes the set a recap of another run of the
// same user froze. The reads below take the kind; the rows of a set frozen
// without one are read with an empty kind.
inline const QString kKolomJenisBeku = QStringLiteral("T15");
// The keys (T1) of the current user's frozen set of `jenis`, in key order:
// what the run posts.
QStringList kunci_beku(db::Connection& conn, const QString& jenis);
// Whether that set has any row, without reading it.
bool ada_beku(db::Connection& conn, const QString& jenis);
// How many rows it has.
qint64 jumlah_beku(db::Connection& conn, const QString& jenis);
// The keys of the rows of that set whose ids (temp_report.id) are not among
// `dibaca`, in key order: what a run that read every row of the set (`semua`,
// an id as often as it came) left out. Nothing more is read when it took
// every row.
QStringList kunci_beku_selain(db::Connection& conn, const QString& jenis, std::vector<qint64> dibaca,
                              std::vector<qint64> semua);

// The search box under a work list, pressed again and again: the same text
// goes on after the last hit, a new text starts from the top, and a miss
// starts the next search from the top. The few ways the windows differ are
// its options.
struct AturanCari {
    Qt::CaseSensitivity huruf = Qt::CaseSensitive;
    // The same text after a hit on the last row finds that row again, rather
    // than running off the end.
    bool tetap_di_akhir = false;
    // A new text that no row holds selects the last row and says nothing.
    bool baru_ke_akhir = false;
};
struct HasilCari {
    int baris = -1;  // the row to select; -1: leave the selection
    bool tidak_ditemukan = false;  // say "Tidak ditemukan"
};
class CariKerja {
public:
    explicit CariKerja(AturanCari aturan = {}) : aturan_(aturan) {}
    // D: anything with `size()` and `cari(teks, mulai, cs)`, as DaftarKerja.
    template <class D>
    HasilCari cari(const D& d, const QString& teks) {
        return langkah(d.size(), teks, [&](int mulai) { return d.cari(teks, mulai, aturan_.huruf); });
    }
    // After the list is filled again.
    void lupa() { teks_.clear(), posisi_ = -1; }

private:
    HasilCari langkah(int jumlah, const QString& teks, const std::function<int(int)>& cari_dari);

    AturanCari aturan_;
    QString teks_;
    int posisi_ = -1;
};

template <class B>
class DaftarKerja {
public:
    using Baris = B;
    using Kolom = KolomKerja<B>;

    DaftarKerja() = default;
    explicit DaftarKerja(std::vector<Kolom> kolom) : kolom_(std::move(kolom)), total_(kolom_.size(), 0) {}

    const std::vector<Kolom>& kolom() const { return kolom_; }
    // Adds a row; a ticked row counts in the totals.
    void tambah(B b) {
        if (b.centang) hitung(b, 1);
        baris_.push_back(std::move(b));
    }
    void reserve(size_t n) { baris_.reserve(n); }

    int size() const { return int(baris_.size()); }
    const B& baris(int i) const { return baris_[size_t(i)]; }

    void centang(int i, bool v) {
        B& b = baris_[size_t(i)];
        if (b.centang == v) return;
        b.centang = v;
        hitung(b, v ? 1 : -1);
    }
    void pilih_semua(bool v) {
        dipilih_ = 0;
        std::fill(total_.begin(), total_.end(), 0);
        for (B& b : baris_) {
            b.centang = v;
            if (v) hitung(b, 1);
        }
    }
    int dipilih() const { return dipilih_; }
    // The total of an amount column (index into the column table) over the
    // ticked rows, summed in whole cents.
    qint64 total_sen(int kolom) const { return total_[size_t(kolom)]; }
    double total(int kolom) const { return core::dari_sen(total_sen(kolom)); }

    // Column 0 is the scratch row's id, column c + 1 the table's column c;
    // amounts sort by value, texts without regard to case; equal rows keep
    // their order.
    void urut(int kolom, bool naik) {
        const Kolom* k = kolom >= 1 && kolom <= int(kolom_.size()) ? &kolom_[size_t(kolom - 1)] : nullptr;
        if (k && k->teks) {
            QString B::*t = k->teks;
            std::stable_sort(baris_.begin(), baris_.end(), [t, naik](const B& a, const B& b) {
                const int c = QString::compare(a.*t, b.*t, Qt::CaseInsensitive);
                return naik ? c < 0 : c > 0;
            });
            return;
        }
        auto nilai = [k](const B& b) { return k ? (b.*(k->uang)).toDouble() : double(id_tampil(b)); };
        std::stable_sort(baris_.begin(), baris_.end(), [&](const B& a, const B& b) {
            return naik ? nilai(a) < nilai(b) : nilai(a) > nilai(b);
        });
    }

    // The next row from `mulai` one of whose searched texts contains `teks`,
    // letters compared without regard to case unless asked; -1 when none.
    int cari(const QString& teks, int mulai, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const {
        for (int i = std::max(mulai, 0); i < size(); ++i)
            for (const Kolom& k : kolom_)
                if (k.cari && (baris_[size_t(i)].*(k.teks)).contains(teks, cs)) return i;
        return -1;
    }

    // What the first column shows: the row's own number when its type has one
    // (`tampil_id`), else its scratch row's id.
    static qint64 id_tampil(const B& b) {
        if constexpr (requires { b.tampil_id; })
            return b.tampil_id;
        else
            return b.id;
    }

    // The recap (see the top of this file): `tulis_tanda` writes a row's tick
    // where the subsystem keeps it, `baca` reads the recap of the frozen set.
    // Throws a UserError with the recap's failure text when no list was built.
    Data rekap(db::Connection& conn, const std::function<void(const B&)>& tulis_tanda,
               const std::function<Data()>& baca) const {
        if (baris_.empty()) throw core::UserError(QString::fromLatin1(kGagalRekap), {});
        return rekap_kerja(
            conn, size(),
            [&](int i) {
                const B& b = baris_[size_t(i)];
                if (tulis_tanda) tulis_tanda(b);
                return b.centang ? b.id : qint64(0);
            },
            baca);
    }

    // The recap over a selection of its own (`rekap_seleksi`); a list with no
    // rows is no refusal: the selection takes what the accounts hold.
    Data rekap_seleksi(db::Connection& conn, const std::function<void()>& tulis_tanda, const QStringList& kolom,
                       const std::function<void(const TambahKerja&)>& isi, const std::function<Data()>& baca) const {
        std::vector<qint64> tak;
        for (const B& b : baris_)
            if (!b.centang) tak.push_back(b.id);
        return ledger::report::rekap_seleksi(conn, size(), tak, tulis_tanda, kolom, isi, baca);
    }

    // The ticked rows as a workbook, the total row under the amounts.
    LembarExcel lembar() const {
        LembarExcel l;
        for (const Kolom& k : kolom_)
            l.kolom.push_back(
                {k.judul_excel, k.lebar_excel, k.angka ? JenisSel::Angka : k.uang ? JenisSel::Uang : JenisSel::Teks});
        l.baris.reserve(size_t(dipilih_));
        for (const B& b : baris_) {
            if (!b.centang) continue;
            QVariantList r;
            r.reserve(qsizetype(kolom_.size()));
            for (const Kolom& k : kolom_) r << (k.uang ? QVariant((b.*(k.uang)).toDouble()) : QVariant(b.*(k.teks)));
            l.baris.push_back(std::move(r));
        }
        l.total = true;
        return l;
    }

private:
    void hitung(const B& b, int tanda) {
        dipilih_ += tanda;
        for (size_t c = 0; c < kolom_.size(); ++c)
            if (kolom_[c].uang && !kolom_[c].angka) total_[c] += tanda * core::sen((b.*(kolom_[c].uang)).toDouble());
    }

    std::vector<Kolom> kolom_;
    std::vector<B> baris_;
    std::vector<qint64> total_;
    int dipilih_ = 0;
};

}  // namespace ledger::report
