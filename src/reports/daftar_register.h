// The plain register lists of the report browser: each is a query bound to a
// layout of columns, registered by name, with the cooperative's name in its
// page header; they write nothing and take no parameter.
#pragma once

#include "reports/kode_laporan.h"

namespace reports {

void daftar_laporan_register();

// One list: its layout's name and window caption, its title, its query with
// the constants bound, its columns and what its report footer holds.
struct Register {
    QString nama, caption, judul;
    QString sql;
    QVariantList param;
    std::vector<ledger::report::Kolom> kolom;
    QString label_total;          // before the footer's sums; empty: none
    bool tanda_tangan = true;
    QString label_tanggal;        // a print-date line under the title; empty: none
    std::function<void(ledger::report::Layout&)> tambahan;  // what one layout adds of its own
    bool melintang = false;                                 // A4 across, for lists of long names
};
// The common page header, the columns' headings between two rules, the
// detail, and the footer's sums and signature row as `r` asks.
ledger::report::Layout layout_register(const Register& r);
// A column: numbers (a format given) to the right; its heading named `nama_judul`
// or "hdr" + field.
ledger::report::Kolom kolom_register(const char* judul, const char* field, int lebar, const QString& format = {},
                                     bool jumlah = false, const char* nama_judul = "");

// The browser's builders, one per code.
std::optional<ledger::report::Laporan> tampil_daftar_perkiraan(Konteks& k);     // a61
std::optional<ledger::report::Laporan> tampil_daftar_penabung(Konteks& k);      // c1
std::optional<ledger::report::Laporan> tampil_daftar_berjangka(Konteks& k);     // c2
std::optional<ledger::report::Laporan> tampil_penabung_pasif(Konteks& k);       // c3
std::optional<ledger::report::Laporan> tampil_saldo_pasif(Konteks& k);          // c6
std::optional<ledger::report::Laporan> tampil_saldo_wajib(Konteks& k);          // c41
std::optional<ledger::report::Laporan> tampil_daftar_peminjam(Konteks& k);      // d1
std::optional<ledger::report::Laporan> tampil_jaminan_aktif(Konteks& k);        // d4
std::optional<ledger::report::Laporan> tampil_jaminan_tidak_aktif(Konteks& k);  // d5
std::optional<ledger::report::Laporan> tampil_tunggakan_bunga_flat(Konteks& k); // d8
std::optional<ledger::report::Laporan> tampil_shu_pinjaman(Konteks& k);         // d10
std::optional<ledger::report::Laporan> tampil_kolektibilitas(Konteks& k);       // d12
std::optional<ledger::report::Laporan> tampil_jaminan_masuk(Konteks& k);        // d17
std::optional<ledger::report::Laporan> tampil_jaminan_keluar(Konteks& k);       // d18

// The rows of the flat-interest arrears list: one month's interest `JBunga`
// (plafond times rate, whole rupiah, halves to even) below the unpaid
// interest `totalbunga`, in the table's order.
ledger::report::Data data_tunggakan_flat(db::Connection& conn);

}  // namespace reports
