// The collateral of a loan (`jaminan`, one row per loan), its taking back by
// the borrower, and the loan agreement merge ("Cetak PK").
//
//   auto j = loans::buka_jaminan(conn, kode, nama);   // adds the row when the loan has none
//   loans::simpan_jaminan(conn, j);                     // "Simpan"
//   if (loans::cek_ambil_jaminan(conn, kode) == loans::AmbilJaminan::Boleh) ...
//   loans::simpan_status_jaminan(conn, kode, true, remark);
//   loans::cetak_pk(conn, loan_form_values, j);         // fills `PK`, starts the word processor
//
// The agreement document lives outside the program and reads the merge row.
// An encrypted database cannot be a mail-merge source, so the row is also
// written as `PK.csv` beside the document (column names on the first line).
// The word processor and the document are the workstation's (ksp.ini).
#pragma once

#include "loans/pinjaman.h"

#include <QString>
#include <QStringList>
#include <array>

namespace db {
class Connection;
}

namespace loans {

// The kind, `jaminan.jenis` "01" .. "04". Any other stored value reads as Lainnya.
enum class JenisJaminan { BpkbR2, BpkbR4, Sertifikat, Lainnya };
JenisJaminan jenis_jaminan(const QString& jenis);
QString kode_jenis_jaminan(JenisJaminan j);
// The captions of Text1 .. Text9 for a kind.
std::array<QString, 9> caption_jaminan(JenisJaminan j);

inline const QString kBelumDiambil = QStringLiteral("BELUM DIAMBIL");
inline const QString kTelahDiambil = QStringLiteral("TELAH DIAMBIL");

struct DataJaminan {
    QString kode_pinjaman, nama_peminjam;
    JenisJaminan jenis = JenisJaminan::BpkbR2;
    // merk, Type, warna, tahun, nopol, noRangka, nomesin, noBPKB, an, keterangan.
    std::array<QString, 10> isi{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                QStringLiteral("-"), QStringLiteral("-")};
    QString gambar = QStringLiteral("-");  // full path of a picture; "-" for none
    QString s_barang = kBelumDiambil;
    QString s_keterangan;
};

// The loan's collateral (code trimmed, any letter case), added with the
// creation values when the loan has none; the name is the loan form's.
DataJaminan buka_jaminan(db::Connection& conn, const QString& kode, const QString& nama);

// "Simpan": code, name, kind, the ten fields and the picture of the row with
// `d.kode_pinjaman`; custody is left alone. A code with no row is refused
// (kJaminanBelumAda) and nothing is written.
void simpan_jaminan(db::Connection& conn, const DataJaminan& d);
inline const QString kJaminanBelumAda = QStringLiteral("Data jaminan dengan kode tersebut belum ada !");

// Ticking "Cek Jika Ingin Diambil". The outstanding is compared at the cent:
// a repaid loan whose stored balance keeps a floating-point residue is repaid.
enum class AmbilJaminan { Boleh, MasihSaldo, Tidak };
AmbilJaminan cek_ambil_jaminan(db::Connection& conn, const QString& kode);
inline const QString kMasihSaldoJaminan =
    QStringLiteral("Peminjam masih memiliki saldo pinjaman. Tidak bisa mengambil barang !");

// "Simpan Status": taken back with the remark, or still held with none. One
// transaction; taking back is checked again inside it, so a loan disbursed
// meanwhile keeps its collateral. Any failure is kUpdatePinjamanGagal with
// nothing written.
void simpan_status_jaminan(db::Connection& conn, const QString& kode, bool diambil, const QString& keterangan);

// "Cetak PK". Checks first, with `PK` left as it was on any refusal: this
// workstation's word processor and document (core::program_pk()) name existing
// files (or the word processor a program on the path), and the loan's amount,
// rate and term are numbers with a term above 0. Then replaces the `PK` row
// and writes `PK.csv` beside the document in one step, and starts the word
// processor with its arguments and then the document. Every failure is
// kPkBelumSetup (no title); a failed start keeps the new row. `pinjaman` holds
// the loan form's boxes as shown, `jaminan` the collateral form's.
void cetak_pk(db::Connection& conn, const IsianPinjaman& pinjaman, const DataJaminan& jaminan);
inline const QString kPkBelumSetup = QStringLiteral("PK belum di setup atau file belum ada");
// The merge file could not be written beside the document (a folder of its
// name, a folder not writable, a full disk); %1 is its path.
inline const QString kPkCsvGagalDitulis = QStringLiteral("File %1 tidak dapat ditulis ! Periksa folder dokumen PK.");

// The columns of `PK`, in table order.
const QStringList& kolom_pk();

}  // namespace loans
