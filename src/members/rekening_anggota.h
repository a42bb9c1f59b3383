// What the members' logic reads of the savings and loan accounts, whose
// tables sit in the libraries above it: each owner sets its readers as it
// registers (savings/module.cpp, loans/module.cpp), as it adds the steps that
// carry a member's change to its rows (daftar_salin_anggota). A reader runs
// the owner's own query; the members' logic keeps its rules and its rows.
#pragma once

#include "db/connection.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace members {

// The accounts the financial summary reads, joined to their member (the
// query's first column is the member's row id `anggota.id`).
struct PilihanRingkasan {
    std::optional<qint64> satu;   // one member, by row id; else the register
    bool daftar_payroll = false;  // the register run: accounts billed through payroll only
    std::optional<QDate> payroll_sebelum;  // and of a payroll date on or before this day
};
// The payroll-date limit on the column `kolom` as an " AND ..." condition for
// one `?`, bound to payroll_batas(day): a date on or before the day (a
// stored time of day included); an empty or undated `payroll` is left out.
QString syarat_payroll(const QString& kolom);
QVariant payroll_batas(const QDate& hari);

// The selection of the members' loan list print (`PinAnggota`).
enum class PilihPinAnggota { Anggota, Semua, Sektor };

struct BacaanRekening {
    // Loans (`pelanggan`), read by the loans' library.
    // The member's loans, newest registration first: registration date, amount, class.
    std::function<db::Query(db::Connection&, const QString& NoAng, int banyak)> riwayat_pinjaman;
    // Whether any loan or savings account names the member.
    std::function<bool(db::Connection&, const QString& NoAng)> ada_pinjaman, ada_simpanan;
    // The loan list print: kode, nama, tgl_registrasi, kode_sales, ke, waktu,
    // batas_kredit, pokok, kota, in code order.
    std::function<db::Query(db::Connection&, PilihPinAnggota, const QString& nilai)> daftar_pinjaman;
    // The summary's loans still owed: member id, goods loan (1/0), the columns
    // of kKolomPinjamanHitung, shu, totalangsur.
    std::function<db::Query(db::Connection&, const PilihanRingkasan&)> ringkasan_pinjaman;
    // What a source database's loan card lines hold per loan code: code, SUM(sisa).
    std::function<db::Query(db::Connection& sumber)> sisa_kartu_pinjaman;

    // Savings (`pemasok`), read by the savings' library.
    // The savings print of one member: kode, nama, jenis, tabungan, fax.
    std::function<db::Query(db::Connection&, const QString& NoAng)> simpanan_anggota;
    // The summary's savings: member id, kind (1 voluntary or time, 2
    // mandatory, else 0), tabungan, batas_kredit, the routine deposit (null
    // when the account makes none) and the amount of the product a mandatory
    // account names (null for any other account).
    std::function<db::Query(db::Connection&, const PilihanRingkasan&)> ringkasan_simpanan;
};

// The readers, set once as the subsystems register.
BacaanRekening& bacaan_rekening();

}  // namespace members
