// Collective deposits and withdrawals and the mandatory savings posting: the
// three batch forms share one design, and everything that differs between them
// is a row of one parameter table
// (`bentuk_kolektif`). Three steps: the work list in the user's scratch rows
// (`buat_daftar_kolektif`), the ticks kept in memory with running totals
// (`DaftarKolektif`), and the recap that stores the ticks in `pemasok.status4`
// and freezes the ticked rows (`simpan_rekap_kolektif`), so that the run posts
// exactly the set the recap showed, whatever another workstation's recap
// writes into `status4` meanwhile.
#pragma once

#include "db/seleksi.h"
#include "ledger/report/daftar_kerja.h"
#include "ledger/report/excel.h"
#include "ledger/report/report.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace savings {

enum class Kolektif { Setoran, Penarikan, Wajib, Shu };

inline constexpr const char* kTidakAdaData = "Tidak Ada Data...!!!";
inline constexpr const char* kTidakAdaDataWajib = "Tidak Ada Data..!!";

// What the forms do differently.
struct BentukKolektif {
    Kolektif jenis;
    QString nama_form;       // SetoranKolektif / PenarikanKolektif / POTab / setoranshu
    QString caption;         // window caption
    QString judul;           // title label, also the recap's title
    QString penjelasan;      // the explanatory text
    QString frame_perkiraan; // caption of the contra-account frame
    QString penjelasan_perkiraan;
    QString kolom_jumlah;    // heading of the amount column: "Setoran" / "Penarikan"
    QString kode_posting;    // kind of the run in `posting`: 'skr' / 'pnr' / 'pw' / 'shu'
    QString syarat_tetap;    // fixed conditions of the filter
    QString syarat_rekap;    // where the recap finds a listed account
    bool payroll = false;    // the "Payroll" box exists
    bool cek_saldo_mengendap = false;  // accounts of a product with a locked minimum are left out
    bool tampil_dikunci = false;  // "Tampilkan" is locked with the criteria after the recap
    // The mandatory form: the list's amounts from the product joined by name
    // (balance less the principal share, the product's fixed deposit, their
    // sum), the recap storing the listed deposit in `nilaiproduk`, a remark.
    bool wajib = false;
    QString tidak_ada = QString::fromLatin1(kTidakAdaData);  // the empty list's message
    QString belum_ada = QStringLiteral(" Belum ada data !");  // the empty posting set's message
    QString tombol_rekap = QStringLiteral("Cetak Rekap");  // caption of the recap button
    QString keterangan;      // the remark's design text; empty: no remark box
    // Control names that differ between the forms: the run, the backup, the search box.
    QString nama_posting = QStringLiteral("Command1"), nama_backup = QStringLiteral("Command4"),
            nama_cari = QStringLiteral("Text8");
    // The SHU form: the list's amounts are the member's SHU from savings, from
    // loans and their sum (joined by member number), and the run pays each
    // member's SHU once into the first of the member's accounts it posts.
    bool shu = false;
};

const BentukKolektif& bentuk_kolektif(Kolektif jenis);

// The criteria of the form. A criterion is ticked when it holds a value.
struct KriteriaKolektif {
    bool semua = true;
    std::optional<QString> produk, sektor, sub_sektor, pengg_jawab;
    bool payroll = false;  // deposit form only
    QDate tanggal;         // the posting date
};

// The one filter rule of the list, the recap and the run: a selection over
// `pemasok` (columns qualified, in code order) of the fixed conditions of the
// form, the payroll condition (deposit form, box ticked), then the ticked
// criteria in the order product, sector, sub-sector, person in charge, whose
// values are the caption parts. "Semua" or no ticked box adds no criterion.
// Every value is bound.
db::Seleksi saring_kolektif(const BentukKolektif& b, const KriteriaKolektif& k);
// The selection description: the caption parts joined by " - ", "Semua"
// without any.
QString uraian_kolektif(const db::Seleksi& s);

// The values the four criteria lists offer, in the order they are read.
struct PilihanKriteria {
    QStringList produk, sektor, sub_sektor, pengg_jawab;
};
PilihanKriteria pilihan_kriteria(db::Connection& conn,
                                 const BentukKolektif& b = bentuk_kolektif(Kolektif::Setoran));

struct HasilDaftar {
    int baris = 0;     // scratch rows written
    int blokir = 0;    // left out: blocked
    int terkunci = 0;  // left out: product with a locked minimum (withdrawal)
    QString uraian;    // the selection description
};

inline constexpr const char* kGagalDaftar = " preview gagal ";

// Builds the current user's work list in `temp_report` (T1 code, T2 member
// number, T3 name, n1 balance, n2 amount, n3 balance after, c1 the frozen tick,
// 0 until the recap, T15 the run's kind) in one transaction. Throws a UserError with
// the form's empty-list text when the filter finds no account (the old rows stay),
// and with " preview gagal " when a withdrawal account names a product that
// does not exist (nothing written).
HasilDaftar buat_daftar_kolektif(db::Connection& conn, const BentukKolektif& b, const KriteriaKolektif& k);

// The message after a list build, empty when there is none.
QString pesan_daftar(const BentukKolektif& b, const HasilDaftar& h);

// A row of the work list: T1 code, T2 member number, T3 name, n1 balance,
// n2 amount, n3 balance after.
struct BarisKolektif : ledger::report::BarisKerja {
    QString kode, fax, nama;
    QVariant saldo, jumlah, akhir;  // null: an empty cell
};

// The work list as the form shows it: the columns of the form, search by code
// or name, totals of the three amounts over the ticked rows.
class DaftarKolektif : public ledger::report::DaftarKerja<BarisKolektif> {
public:
    DaftarKolektif() : DaftarKolektif(bentuk_kolektif(Kolektif::Setoran)) {}
    explicit DaftarKolektif(const BentukKolektif& b);

    // The current user's scratch rows in code order, every row ticked.
    static DaftarKolektif baca(db::Connection& conn, const BentukKolektif& b = bentuk_kolektif(Kolektif::Setoran));

    double total_saldo() const { return total(3); }
    double total_jumlah() const { return total(4); }
    double total_akhir() const { return total(5); }
};

// The recap: stores every listed account's tick in `pemasok.status4` (and on
// the mandatory form the listed deposit in `nilaiproduk`; an
// account the recap's conditions no longer find is left alone), marks the
// ticked scratch rows as the frozen set (c1 = 1), and returns the recap rows
// (kode, fax, nama, tabungan, batas_kredit, setor, akhir, status5) of the
// frozen set as the accounts hold them now, in code order; all in one
// transaction. Throws a UserError with the recap's failure text when no work
// list was built, and, on the mandatory form, one naming each product whose
// listed deposit of a ticked account is below zero, on the voluntary deposit
// form one naming each frozen account whose stored deposit is below zero
// (nothing written either way).
ledger::report::Data simpan_rekap_kolektif(db::Connection& conn, const BentukKolektif& b, const DaftarKolektif& d);

// A mandatory deposit below zero would take money out of every account it
// is posted on: one line per product, "Produk Simpanan : " + name +
// ", setoran wajib tidak boleh minus !"; empty when the list is empty.
QString setoran_wajib_minus(QStringList produk);

// A voluntary deposit below zero, stored on an account, would take money out
// of it at every posting: one line per account, "Rekening : " + code +
// ", setoran sukarela tidak boleh minus !"; empty when the list is empty.
QString setoran_sukarela_minus(QStringList kode);

// The frozen set of the current user's last recap of the form, in code order: what the run posts.
QStringList rekening_beku(db::Connection& conn, const BentukKolektif& b);
// Whether that set has any account, without reading it.
bool ada_rekening_beku(db::Connection& conn, const BentukKolektif& b);

// The ticked rows as a workbook: six columns, the total row.
ledger::report::LembarExcel lembar_kolektif(const BentukKolektif& b, const DaftarKolektif& d);

}  // namespace savings
