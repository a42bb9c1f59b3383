/*
 * Sums amounts per key in integer cents and turns the sums into journal lines, with checks that
 * refuse a missing or unusable account by throwing JurnalDitolak. The vector keeps the first-seen
 * order, while the hash maps a key to its place there.
 */
#include "ledger/total_akun.h"

#include "core/sama_kode.h"
#include "core/uang.h"
#include "db/connection.h"

namespace ledger {

void TotalPerKunci::tambah(const QString& kunci, qint64 sen) {
    auto pos = indeks_.constFind(kunci);
    if (pos == indeks_.constEnd()) {
        // The size before the push is the place the new entry takes: 0 for the first key, 1 for
        // the second.
        pos = indeks_.insert(kunci, urut_.size());
        urut_.push_back({kunci, 0});
    }
    urut_[*pos].sen += sen;
    total_ += sen;
}

double TotalPerKunci::total() const { return core::dari_sen(total_); }

void TotalPerKunci::tambah_baris(std::vector<BarisJurnal>& baris, Sisi sisi,
                                 const std::function<AkunPenghubung(const QString& kunci)>& akun) const {
    baris.reserve(baris.size() + urut_.size());
    for (const Total& t : urut_) {
        // Asked once per key, even for one whose amounts cancelled out to 0, which still gets a
        // line.
        const AkunPenghubung a = akun(t.kunci);
        const double v = core::dari_sen(t.sen);
        baris.push_back({a.perkiraan, a.deskripsi, sisi == Sisi::Debet ? v : 0, sisi == Sisi::Kredit ? v : 0});
    }
}

void periksa_akun_jurnal(db::Connection& conn, const QStringList& perkiraan) {
    for (const QString& p : perkiraan) {
        db::Query q = conn.query(QStringLiteral("SELECT tingkat FROM coa WHERE perkiraan = ?"), {p.trimmed()});
        if (!q.next()) throw JurnalDitolak(kDataTidakDitemukan + QStringLiteral(" : ") + p.trimmed());
        if (!core::sama_kode(q.value(0).toString(), "D"))
            throw JurnalDitolak(kBukanDetail.arg(p.trimmed()));
    }
}

AkunPenghubung penghubung_jurnal(db::Connection& conn, const QString& kode) {
    const auto a = baca_penghubung(conn, kode);
    // A row whose account is only spaces counts as missing too.
    if (!a || a->perkiraan.trimmed().isEmpty()) throw JurnalDitolak(kDataTidakDitemukan + QStringLiteral(" : ") + kode);
    return *a;
}

}  // namespace ledger
