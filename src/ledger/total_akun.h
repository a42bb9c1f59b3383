// Totals per key in whole cents for a batch run's journal: the run adds each
// account's amount under its key (a product, a loan kind), and the journal
// gets one line per key, in the order the keys were first met, each on the
// account the caller names for that key.
//
//   ledger::TotalPerKunci per_produk;
//   for (...) per_produk.tambah(kunci_produk, core::sen(jumlah));
//   std::vector<ledger::BarisJurnal> baris{{kas, nama_kas, per_produk.total(), 0}};
//   per_produk.tambah_baris(baris, ledger::Sisi::Kredit, [&](const QString& k) { return akun_produk(k); });
//
// A run checks the accounts its journal will name before its first write
// (periksa_akun_jurnal), so that a refusal leaves nothing to look at.
#pragma once

#include "ledger/jurnal.h"
#include "ledger/penghubung.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

namespace ledger {

enum class Sisi { Debet, Kredit };

class TotalPerKunci {
public:
    // Adds `sen` to the key's total; a key not met before comes last.
    void tambah(const QString& kunci, qint64 sen);

    int size() const { return int(urut_.size()); }
    const QString& kunci(int i) const { return urut_[size_t(i)].kunci; }
    qint64 sen(int i) const { return urut_[size_t(i)].sen; }
    qint64 total_sen() const { return total_; }
    double total() const;

    // Appends one line per key in first-seen order: the account `akun(key)`,
    // the key's total on the given side.
    void tambah_baris(std::vector<BarisJurnal>& baris, Sisi sisi,
                      const std::function<AkunPenghubung(const QString& kunci)>& akun) const;

private:
    struct Total {
        QString kunci;
        qint64 sen = 0;
    };
    std::vector<Total> urut_;
    QHash<QString, size_t> indeks_;
    qint64 total_ = 0;
};

// Refuses, as the posting would and before anything is written, accounts a
// journal may not name: missing from the chart ("Data tidak ditemukan : " and
// the number) or not a detail account. Throws JurnalDitolak.
void periksa_akun_jurnal(db::Connection& conn, const QStringList& perkiraan);

// The linking account of a role the run's journal names; JurnalDitolak
// ("Data tidak ditemukan : " and the role) when its row is missing or names
// no account.
AkunPenghubung penghubung_jurnal(db::Connection& conn, const QString& kode);

}  // namespace ledger
