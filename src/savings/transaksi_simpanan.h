// One transaction of the savings desk `bhutang`: a deposit or withdrawal on
// one account by a code of type 'Tab/Dep' (its `Nilai` '+' deposits, any
// other withdraws), or a transfer ("PINDAH BUKU") to another account. The
// desk gathers it, runs periksa_jumlah on Enter in the amount box, and calls
// simpan_transaksi, which runs every check again on exactly what it posts.
#pragma once

#include "core/jenistran.h"
#include "core/konfirmasi.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace savings {

// The title of the desk's and the reversal's refusals.
inline const QString kPesan = QStringLiteral("Pesan");

// Whether a code's name is the transfer code, in any letter case, blanks around it.
bool pindah_buku(const QString& sandi);

struct TransaksiSimpanan {
    QString kode;    // the account (txtkodeh)
    QString sandi;   // the transaction code's name (tketh)
    QDate tanggal;
    QString no_ref;
    QString ket;     // remark: the description of the first pending line
    double jumlah = 0;  // the total to post
    bool pokok = false;  // "Pokok" chosen (mandatory accounts only)
    QString tujuan;  // the transfer's target account (T1)

    bool pindah() const { return pindah_buku(sandi); }
    qint64 jumlah_sen() const;
};

// A manager's approval, bound to the account, code and total it was given
// for; the same approval does not cover another account, code or total.
QString kunci_persetujuan(const TransaksiSimpanan& t);
inline qint64 sen_persetujuan(const TransaksiSimpanan& t) { return t.jumlah_sen(); }
using Persetujuan = core::PersetujuanUntuk<TransaksiSimpanan>;

enum class HasilPeriksa { Boleh, PerluKonfirmasi };

// The checks of Enter in the amount box, on the account, code and total as
// they stand: the account is chosen ("Harus pilih rekening simpanan dahulu !"),
// the amount is a positive number ("Jumlah harus diisi !"); an amount at the
// approval limit without an approval for it gives PerluKonfirmasi and skips
// the rest; below it (or without approval on) the rules of the kinds: a
// voluntary account keeps its product's locked minimum, a time deposit is
// withdrawn whole and takes no second deposit. A transfer's source is checked
// as a withdrawal. Refusals are UserErrors with the desk's texts.
HasilPeriksa periksa_jumlah(db::Connection& conn, const TransaksiSimpanan& t, const Persetujuan& p = {});

struct HasilSimpanan {
    bool disimpan = false;  // false: the back-dated movement was not confirmed
    QString nomor;          // the PN number of the account's card line
    QString nomor_tujuan;   // the PN number of a transfer's target line
    QString nomor_jurnal;   // the GL number of the journal
};

// "Harus pilih rekening simpanan dahulu !": no such account.
QString pesan_pilih_rekening();
// The question asked when the date lies before the account's last movement.
QString pesan_tanggal_mundur();
// The save's failure text.
QString pesan_gagal_simpanan();
// The header text of the journal: code + " a/n " + holder, shortened to the
// holder's first ten characters and "..." beyond 50, and never above 50.
QString keterangan_jurnal(const QString& sandi, const QString& nama);

// Saves the transaction: checks everything it will post (the fields, both
// accounts of a transfer, the approval, the rules of periksa_jumlah, the
// balance), asks `lanjut_bila_mundur` (before the lock) when the date lies
// before the account's last movement, then in one transaction under the save
// lock draws the PN number(s) and the GL number, moves the account(s), writes
// the card line(s) and posts one journal ('ht'). A refusal or failure writes
// nothing and uses no number.
HasilSimpanan simpan_transaksi(db::Connection& conn, const TransaksiSimpanan& t, const Persetujuan& p = {},
                               const std::function<bool()>& lanjut_bila_mundur = {});

// What the desk needs before its first save: the approval rows and the
// linking account 'sp'.
void siapkan_meja_simpanan(db::Connection& conn);

}  // namespace savings
