// Cash and bank vouchers: what a voucher holds, the checks it must pass before
// anything is written, and its save (header, lines and one journal, numbers
// drawn under the save lock in one transaction). The desk `Tkas` gathers a
// voucher and calls simpan_voucher; tests and other callers do the same
// without a window.
#pragma once

#include "core/konfirmasi.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace cashbank {

enum class JenisVoucher { KasMasuk, KasKeluar, BankMasuk, BankKeluar };

inline bool voucher_bank(JenisVoucher j) { return j == JenisVoucher::BankMasuk || j == JenisVoucher::BankKeluar; }
inline bool voucher_masuk(JenisVoucher j) { return j == JenisVoucher::KasMasuk || j == JenisVoucher::BankMasuk; }
// "KM", "KK", "BM", "BK".
QString prefix_voucher(JenisVoucher j);
// The user's counter the kind draws on: "KM" for both cash kinds, "BM" for both bank kinds.
QString hitung_voucher(JenisVoucher j);
// The number the next voucher of this kind will get (a preview; see nomor.h).
QString nomor_berikut(db::Connection& conn, JenisVoucher j);

struct BarisVoucher {
    QString perkiraan;
    QString deskripsi;  // empty: the chart's name is taken
    double jumlah = 0;
};

struct Voucher {
    JenisVoucher jenis = JenisVoucher::KasMasuk;
    QDate tanggal;
    QString no_ref;
    QString keterangan;
    QString kode_bank;  // bank vouchers
    QString nama_bank;
    std::vector<BarisVoucher> baris;

    // The sum of the lines, each to the cent, summed in whole cents: what the
    // desk shows, the approval is judged on and the journal carries.
    qint64 total_sen() const;
    double total() const;
};

// A manager's approval, bound to the voucher total (in whole cents) it was
// given for: a voucher whose total is not that one is not approved by it.
inline QString kunci_persetujuan(const Voucher&) { return {}; }
inline qint64 sen_persetujuan(const Voucher& v) { return v.total_sen(); }
using Persetujuan = core::PersetujuanUntuk<Voucher>;

struct HasilSimpan {
    QString nomor;         // the voucher number drawn
    QString nomor_jurnal;  // the GL number of its journal
    // The voucher's date as stored (ISO): with its number it names the
    // voucher, as numbers run from 00001 again after 99999.
    QString tanggal;
};

// The detail accounts a desk line may take: name by upper-case number. A found
// account never gives a null name (null means not found).
QHash<QString, QString> akun_detail(db::Connection& conn);

// The tab's failure text (the cash and the bank tab spell it differently).
QString pesan_gagal(JenisVoucher j);

// Refuses first, with a UserError and nothing written, a voucher that must
// not be written: no line, a line without an account or on an account that
// is not a detail account, an amount of zero, a bank voucher without a known
// bank with a ledger account, no cash account, or a total that needs approval
// which `persetujuan` does not cover. Then writes it under the save lock in
// one transaction: the header (`hkasbank` or `hbank`), its lines in
// `dkasbank` and one journal (source 'kas') whose first line is the cash or
// bank account for the total. A failure writes nothing, uses no number and
// gives the tab's failure text.
HasilSimpan simpan_voucher(db::Connection& conn, const Voucher& v, const Persetujuan& persetujuan = {});

}  // namespace cashbank
