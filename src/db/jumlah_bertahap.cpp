#include "db/jumlah_bertahap.h"

#include "db/connection.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace db {

JumlahBertahap::JumlahBertahap(Seleksi s, QStringList jumlah, int per_langkah, QString kunci)
    : seleksi_(std::move(s)), ekspresi_(std::move(jumlah)), per_langkah_(per_langkah), kunci_(std::move(kunci)),
      jumlah_(size_t(ekspresi_.size()), 0) {
    if (per_langkah_ < 1) throw std::logic_error("a step of no keys");
}

bool JumlahBertahap::langkah(Connection& conn) {
    if (selesai_) return false;
    if (!mulai_) {
        cap_ = conn.engine().changeStamp();
        // The ends of the key index: what is added after this is not counted,
        // as a statement begun now would not count it.
        Query q = conn.query(QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2").arg(kunci_, seleksi_.tabel()));
        mulai_ = true;
        if (!q.next() || q.isNull(0)) {
            selesai_ = true;
            return false;
        }
        dari_ = q.integer(0) - 1;
        sampai_ = q.integer(1);
    }
    const qint64 batas = std::min(sampai_, dari_ + per_langkah_);
    QStringList kolom{QStringLiteral("COUNT(*)")};
    for (const QString& e : ekspresi_) kolom << QStringLiteral("SUM(%1)").arg(e);
    Seleksi rentang = seleksi_;
    rentang.dan(QStringLiteral("%1 > ? AND %1 <= ?").arg(kunci_), {dari_, batas});
    Query q = conn.query(rentang.sql_tanpa_urut(kolom.join(QStringLiteral(", "))), rentang.nilai());
    if (q.next()) {
        banyak_ += q.integer(0);
        // A sum of whole cents, read as a double by one engine and a number by the other.
        for (int i = 0; i < ekspresi_.size(); ++i)
            if (!q.isNull(i + 1)) jumlah_[size_t(i)] += std::llround(q.number(i + 1));
    }
    dari_ = batas;
    ++langkah_;
    if (dari_ < sampai_) return true;
    if (conn.engine().changeStamp() != cap_) {
        // A save came between two of the round's statements: its figures may
        // hold a change in part, or a moved amount twice.
        mulai_ = false;
        banyak_ = 0;
        std::fill(jumlah_.begin(), jumlah_.end(), 0);
        ++ulang_;
        return true;
    }
    selesai_ = true;
    return false;
}

void JumlahBertahap::habiskan(Connection& conn) {
    while (langkah(conn)) {
    }
}

}  // namespace db
