// The collective instalment payment of one interest method: four windows
// (`POFlat`, `POAnui`, `POEfek`, `POST`) of one design, everything they do differently a
// row of one profile table (`bentuk_angsuran`). This file holds what the
// window needs without widgets:
//  - the profile of each method;
//  - what the window reads when it opens (`buka_angsuran`): the last run of
//    its kind, the logo switch and the five criteria lists; nothing else is
//    loaded, since the run writes its rows with statements of its own;
//  - the selection rule `kriteria_angsuran`, the batch filter of the loan
//    runs (loans/saring_batch.h) over this window's base, which the
//    computation, the list and the posting set all apply;
//  - the states of one opening and what each lets the clerk use
//    (`kontrol_tahap`);
//  - the choices of the last "Tampilkan" (`pilihan_angsuran`), which outlive
//    the window for the program's run.
#pragma once

#include "db/seleksi.h"
#include "ledger/report/daftar_kerja.h"
#include "loans/saring_batch.h"

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace loans {

enum class MetodeAngsuran { Flat, Anuitas, Efektif, TanpaBunga };

// When a loan's instalment is its whole outstanding amount (the last one).
enum class Penutup {
    PokokFlat,     // no interest due and no more owed than plafond / term
    PokokSendiri,  // no interest due and no more owed than its own principal part
    Tidak,         // never: every loan gets its regular instalment
};

// What the windows differ in. Who may open each is the menu map's (the
// form registry checks it); the texts are the windows' own. A value not given
// by a window's row is the flat window's.
struct BentukAngsuran {
    MetodeAngsuran metode = MetodeAngsuran::Flat;
    QString nama_form;     // the registered form
    QString caption;       // window caption
    QString judul;         // Label9
    QString penjelasan;    // Label8
    QString kode_metode;   // `pelanggan.keterangan`
    QString kode_posting;  // the run's kind in `posting`
    QString judul_rekap;   // the recap's title
    QString awal_jurnal;   // the journal text before the selection description
    bool titik_dua = true;       // the date row shows its two colons
    bool fokus_command6 = true;  // a pick of the rounding-difference account moves the focus to `Command6`
    bool kolom_kosong = false;   // the list has a twelfth, unlabelled column that nothing fills
    // Text of the rounding question of "Tampilkan".
    QString tanya_bulat = QStringLiteral("Yes (Y) : Memakai pembulatan angsuran\n"
                                         "No (N) : Tidak memakai pembulatan angsuran");
    // Text of the interest-reference question; empty: not asked, no `acuan_bunga`.
    QString tanya_acuan = QStringLiteral("Yes (Y) : Berdasarkan acuan posting jasa yang telah dilakukan\n"
                                         "No (N) : Tidak memakai acuan posting bunga, melakukan perhitungan jasa ulang");
    Penutup penutup = Penutup::PokokFlat;
    bool buang_bunga_negatif = true;  // a loan whose interest part is below 0 stays off the list
    bool satu_tetap_daftar = true;    // an instalment of exactly 1 stays 1 in "Dibulatkan" (and what "genap" pays)
    bool tulis_t9 = true;             // the work row keeps plafond / instalment in T9
    QString judul_angsuran = QStringLiteral("Total  Angsuran");  // heading of the instalment column
    bool tampil_rincian = true;      // the list shows "Pokok" and "Jasa" (hidden, they are still filled and summed)
    bool rekap_jasa = true;          // the recap prints the rate and the interest with its total
    bool satu_tetap_bukti = true;    // an instalment of exactly 1 stays 1 on the receipts
    bool bulat_bukti_ganjil = false; // the receipts show the rounded line under "ganjil" too
    bool jasa_excel = true;          // the workbook's totals row carries the interest total (else 0)
    QString no_ref = QStringLiteral("auto");  // the journal's reference
    bool ke_kartu = true;            // the card line carries the instalment number
    bool baris_bunga = true;         // the journal credits the interest receivable ('bg'), 0 included
};

const BentukAngsuran& bentuk_angsuran(MetodeAngsuran m);

// What the opening shows: the last run of the window's kind (none when not
// recorded), the logo switch of the receipts (off when not set) and the
// values of the five criteria lists: distinct values among the method's
// active loans owing anything, sorted, an empty value left out.
struct PembukaanAngsuran {
    std::optional<QDate> terakhir;
    bool logo = false;
    loans::PilihanBatch pilihan;
};
PembukaanAngsuran buka_angsuran(db::Connection& conn, const BentukAngsuran& b);

// The loans every application starts from: the method's active loans whose
// outstanding amount (loans::sisa_angsuran: the balance, with unbilled
// interest paid added back) is at least 1, in code order; with `saring_tanda`
// those not unticked by the last list (`status4` other than 'n').
db::Seleksi dasar_angsuran(const QString& kode_metode, bool saring_tanda = false);
inline db::Seleksi dasar_angsuran(const BentukAngsuran& b, bool saring_tanda = false) {
    return dasar_angsuran(b.kode_metode, saring_tanda);
}

// The selection rule: the base narrowed by the criteria as the window shows
// them (loans::saring_batch: the ticked values in their fixed order, every
// value bound, the payroll date on or before the posting date). With no box
// ticked, whether "Semua" is chosen or not, every loan of the base. Refuses a
// posting date outside the transaction dates (core::cek_tanggal_transaksi),
// naming the date box.
db::Seleksi kriteria_angsuran(db::Connection& conn, const QString& kode_metode, const loans::KriteriaBatch& k,
                              bool saring_tanda = false);
inline db::Seleksi kriteria_angsuran(db::Connection& conn, const BentukAngsuran& b, const loans::KriteriaBatch& k,
                                     bool saring_tanda = false) {
    return kriteria_angsuran(conn, b.kode_metode, k, saring_tanda);
}
// The description of a selection: "Semua", or the ticked values joined by " - ".
QString uraian_angsuran(const db::Seleksi& s);

// A row of the payment list: the loan's code and name, principal part,
// interest part, instalment, the instalment rounded up to hundreds, the
// plafond, the term, the rate and the instalments paid so far.
struct BarisAngsuran : ledger::report::BarisKerja {
    QString kode, nama;
    QVariant pokok, jasa, angsuran, dibulatkan, realisasi, waktu, persen, ke;
    QVariant kosong;  // the twelfth column of the annuity and effective lists
    // The loan's balances when it was listed: the run pays it only while they stand.
    double pinjaman = 0, totalbunga = 0;
};

// The payment list with the window's columns; amounts, terms, rates and
// instalment numbers sort by value; search by code or name.
class DaftarAngsuran : public ledger::report::DaftarKerja<BarisAngsuran> {
public:
    DaftarAngsuran() : DaftarAngsuran(bentuk_angsuran(MetodeAngsuran::Flat)) {}
    explicit DaftarAngsuran(const BentukAngsuran& b);
};

// The states of one opening.
enum class Tahap {
    Dibuka,    // opened
    Didaftar,  // listed by "Tampilkan" (repeatable)
    Direkap,   // a recap ran to its end: the posting stage
    Ditutup,   // closed
};

// What can be used in a state. "Bukti Angsuran", the search and "Keluar"
// can be used while the window is open, whatever its state.
struct KontrolTahap {
    bool kriteria;  // the criteria frame with "Tampilkan"
    bool daftar;    // the list's ticks, "Pilih semua" and sorting
    bool rekap;     // "Cetak Rekap"
    bool pemilih;   // both account pickers
    bool posting;   // "Posting"
    bool excel;     // "Excel"
    bool backup;    // "Backup", once per completed recap
};
KontrolTahap kontrol_tahap(Tahap t);

// The choices of the last "Tampilkan" in a window of the method, kept for the
// program's run: `pembulatan` "genap" or "ganjil", `acuan_bunga` "bunga" or
// "tidak" (never set where the profile asks no interest question); both empty
// until the first.
struct PilihanAngsuran {
    QString pembulatan;
    QString acuan_bunga;
};
PilihanAngsuran& pilihan_angsuran(MetodeAngsuran m);

}  // namespace loans
