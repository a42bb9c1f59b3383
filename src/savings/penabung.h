// The savings accounts as the saver entry form keeps them: opening an account
// of any kind, changing one, reading one back for edit, and what the form's
// lists offer (products of a kind, sectors, the last number saved 'kdSim').
//
//   savings::IsianPenabung p = form_values();
//   savings::tambah_penabung(conn, p);     // or ubah_penabung(conn, p, ask_product_change)
//
// Each save is one transaction: the account row, the set-up step 'pemasok'
// and 'kdSim' together. A refusal comes back as a UserError with the system's
// message, nothing written.
//
// The balance `tabungan` is the money movements' alone: a new account starts
// at 0 and a change never writes it. Writing back a balance shown when the
// form loaded would undo every transaction saved since, and a typed opening
// balance would stand without a card line or a journal.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace savings {

// The kind list of the form; Pasif is a voluntary account ('t') kept passive ('pa').
enum class JenisPenabung { Sukarela, Berjangka, Wajib, Pasif };

struct IsianPenabung {
    QString kode, nama;
    QString tgl_registrasi;  // ISO date
    QString fax = QStringLiteral("-"), keterangan = QStringLiteral("-"), alamat = QStringLiteral("-"),
            kota = QStringLiteral("-"), propinsi = QStringLiteral("-"), telepon = QStringLiteral("-"),
            kodepos = QStringLiteral("-"), deskripsi = QStringLiteral("-"), kontak = QStringLiteral("-"),
            email = QStringLiteral("-");
    JenisPenabung jenis = JenisPenabung::Sukarela;
    QString produk;                                 // the product's name
    bool potongan = false;                          // status_pot
    bool kolektif = false;                          // status3
    QString nilaiproduk = QStringLiteral("0.00");   // the collective amount as typed
    QString waktu = QStringLiteral("1");            // the term box as typed (months)
    bool otomatis = true;                           // perpanjangan
    QString payroll;                                // ISO date
    bool payroll_ikut = false;                      // status6
    // Update only: "Aktif" / "Tidak Aktif" (nothing: status2 stays), "Blokir".
    std::optional<bool> aktif = true;
    bool blokir = false;
};

// A stored account in the form's terms, with its balance.
struct DataPenabung {
    IsianPenabung isian;
    double tabungan = 0;
};

// "Simpan". Refuses, in this order and with nothing written: an empty required
// field ("Data harus dilengkapi ! "); a number already stored, compared trimmed
// and without regard to case (the two-line "Kode tersebut sudah dipakai,"
// message, title "PESAN"); a time deposit without a term of at least one month
// ("Data harus dilengkapi ! ") or without an interest account ("Nomor rekening
// tujuan harus diisi ! "); a collective amount that is no number and any
// database failure ("Proses penyimpanan tidak berhasil!").
void tambah_penabung(db::Connection& conn, const IsianPenabung& p);

// "Update" of the account p.kode. Refuses an empty required field; "Tidak
// Aktif" while the balance is 0.01 or more ("Penabung masih memiliki saldo
// tabungan. Tidak bisa dinon-aktifkan !"); then, when the product differs from
// the stored one, asks `ganti_produk` (No keeps the stored product, the rest
// is stored); a time deposit without a term ("Jangka waktu harus diisi !") or
// interest account; an account not stored and any database failure ("Proses
// update data tidak berhasil!"). Never writes `tabungan`. Returns the product
// stored.
QString ubah_penabung(db::Connection& conn, const IsianPenabung& p, const std::function<bool()>& ganti_produk);

// The stored account (number trimmed, any letter case); nothing when none.
std::optional<DataPenabung> baca_penabung(db::Connection& conn, const QString& kode);

// The names of the products of a kind in table order (Pasif: every savings kind).
QStringList produk_jenis(db::Connection& conn, JenisPenabung jenis);
// The sectors and sub-sectors of active accounts, sorted; empty values left out.
QStringList pilihan_sektor(db::Connection& conn);
QStringList pilihan_subsektor(db::Connection& conn);
// The last account number saved (`tambahan2` 'kdSim'), adding the row with
// "-" when the database has none.
QString nomor_terakhir_simpanan(db::Connection& conn);

// Val() of a term box: the leading whole number ("12", "-3", "7x" gives 7), 0 without one.
int bulan_waktu(const QString& typed);

inline const QString kDataHarusDilengkapi = QStringLiteral("Data harus dilengkapi ! ");
inline const QString kRekeningTujuan = QStringLiteral("Nomor rekening tujuan harus diisi ! ");
inline const QString kJangkaWaktu = QStringLiteral("Jangka waktu harus diisi !");
inline const QString kSimpanGagal = QStringLiteral("Proses penyimpanan tidak berhasil!");
inline const QString kUpdateGagal = QStringLiteral("Proses update data tidak berhasil!");
inline const QString kMasihBersaldo =
    QStringLiteral("Penabung masih memiliki saldo tabungan. Tidak bisa dinon-aktifkan !");
QString pesan_kode_penabung_terpakai();

}  // namespace savings
