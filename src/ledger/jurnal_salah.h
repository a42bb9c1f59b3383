// The ledger's self-checks ("Mencari Data Tidak Balance"): journals whose
// sides differ, savings and loan cards whose running balance does not add up,
// and journal lines without a header. Each check keeps its findings in the
// current user's scratch rows (`jurnalsalah`, `temp_report`), never another
// user's.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}  // namespace db

namespace ledger {

struct JurnalTidakBalance {
    QString nomor;
    QDate tanggal;
    QString no_ref, keterangan;
    double selisih = 0;  // debits less credits
};

// The journals dated in the period whose lines in the period differ by more
// than 10 between debits and credits, by date. Replaces the user's rows of
// `jurnalsalah`. A period ending before it starts finds nothing.
std::vector<JurnalTidakBalance> cek_jurnal_tidak_balance(db::Connection& conn, const QDate& dari, const QDate& sampai);
// The user's rows of `jurnalsalah`, by date.
std::vector<JurnalTidakBalance> baca_jurnal_salah(db::Connection& conn);

// The number of the first journal line (by number) that has no header.
std::optional<QString> cari_baris_tanpa_header(db::Connection& conn);

struct KartuTidakBalance {
    QString kode, nama;
    double saldo_kartu = 0;  // the lines' movements summed
    double saldo_akun = 0;   // the last line's `sisa`, or the account's balance for an empty card
    double selisih = 0;      // saldo_akun - saldo_kartu
};

struct HasilCekKartu {
    std::vector<KartuTidakBalance> kartu;
    double total_selisih = 0;
};

enum class JenisKartu { Simpanan, Pinjaman };

// Every card against its lines, in account order: a card whose last `sisa`
// lies more than 1 off its summed movements, or an empty card whose account
// holds a balance. Replaces the user's `temp_report` rows (T1 code, T2 name,
// n1, n2, n3). `samakan`: savings, every account with lines gets `tabungan`
// and `batas_kredit` set to the summed balance; loans, every loan with lines
// gets `tanggal` set to its last line's date; written in one transaction
// under the save lock. `maju` hears the accounts as they are walked.
// How the listed cards of one kind are recomputed: all of them in one
// transaction under the save lock; set by the subsystem that owns the card.
using HitungUlangKartu = std::function<void(db::Connection&, const QStringList& kode)>;
void set_hitung_ulang_kartu(JenisKartu jenis, HitungUlangKartu fn);
// Nothing when no subsystem set one.
const HitungUlangKartu& hitung_ulang_kartu(JenisKartu jenis);

// How the check's `samakan` sets one account from its lines (the summed
// balance, the last line's date); set by the subsystem that owns the account.
using SamakanKartu = std::function<void(db::Connection&, const QString& kode, double saldo, const QString& tanggal)>;
void set_samakan_kartu(JenisKartu jenis, SamakanKartu fn);

// How the check reads one kind's cards, its statements set by the subsystem
// that owns them: every account (code, name, balance) in code order, and
// every card line (the account's code, row id, debet, kredit, sisa, tanggal)
// by account and then in the order written.
struct BacaKartu {
    QString sql_akun, sql_baris;
};
void set_baca_kartu(JenisKartu jenis, BacaKartu baca);

HasilCekKartu cek_kartu(db::Connection& conn, JenisKartu jenis, bool samakan,
                        const std::function<void(int selesai, int jumlah)>& maju = {});

}  // namespace ledger

namespace ledger {

// The prints `CetakJSalah1` (the user's unbalanced journals) and `CetakJSalah`
// (the user's listed cards).
void daftar_laporan_jurnal_salah();

}  // namespace ledger
