// Manager approval of the desks that take money (cash and bank, savings): the
// switch `tambahan` 'Password' turns it on, and an amount at or above the limit
// `tambahan2` 'Password' (to the cent) needs the manager's password, asked by
// the dialog `Konfirmasi` (setup/konfirmasi_form.h). The dialog does not block
// its desk, so each desk's save refuses what needs an approval it was not given.
//
// An approval is bound to what it was given for: a key (the desk's own: the
// account and the code of a savings transaction, nothing for a voucher) and a
// total in whole cents. A desk names its key and total once, for its own type:
//
//   inline QString kunci_persetujuan(const Voucher&) { return {}; }
//   inline qint64 sen_persetujuan(const Voucher& v) { return v.total_sen(); }
//   using Persetujuan = core::PersetujuanUntuk<Voucher>;
//
// and its check and save ask `persetujuan.mencakup(v)`.
#pragma once

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace core {

// True when the switch is on and `total` reaches the limit.
bool perlu_konfirmasi(db::Connection& conn, double total);

// Adds the approval rows a desk needs when they are missing: the switch off,
// the limit 10,000,000 and the customary password (stored as a hash). Rows
// already there are left as they are.
void siapkan_konfirmasi(db::Connection& conn);

// What a save says when the amount needs an approval it was not given.
QString pesan_perlu_konfirmasi();

// An approval given for one key and one total in whole cents; none by default.
class Persetujuan {
public:
    Persetujuan() = default;
    static Persetujuan untuk(QString kunci, qint64 sen) {
        Persetujuan p;
        p.kunci_ = std::move(kunci);
        p.sen_ = sen;
        return p;
    }
    // Covers exactly the key and the total it was given for.
    bool mencakup(const QString& kunci, qint64 sen) const { return sen_ && *sen_ == sen && kunci_ == kunci; }
    bool ada() const { return sen_.has_value(); }

private:
    QString kunci_;
    std::optional<qint64> sen_;
};

// An approval over a desk's own type T, whose key and total are found by
// `kunci_persetujuan(const T&)` and `sen_persetujuan(const T&)` in T's namespace.
template <class T>
class PersetujuanUntuk {
public:
    PersetujuanUntuk() = default;  // none given
    static PersetujuanUntuk untuk(const T& t) {
        return PersetujuanUntuk(Persetujuan::untuk(kunci_persetujuan(t), sen_persetujuan(t)));
    }
    bool mencakup(const T& t) const { return p_.ada() && p_.mencakup(kunci_persetujuan(t), sen_persetujuan(t)); }
    bool ada() const { return p_.ada(); }

private:
    explicit PersetujuanUntuk(Persetujuan p) : p_(std::move(p)) {}
    Persetujuan p_;
};

}  // namespace core
