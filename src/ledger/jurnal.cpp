#include "ledger/jurnal.h"

#include "core/sama_kode.h"
#include "core/uang.h"
#include "db/connection.h"

#include <QHash>
#include <deque>

namespace ledger {

namespace {

struct Aturan {
    const char* grup;
    int arah;
    bool laba_rugi;
};

// The balance rule by group name (exact text).
constexpr Aturan kAturan[] = {
    {"AKTIVA", +1, false},     {"HUTANG", -1, false}, {"MODAL", -1, false},
    {"PENDAPATAN", -1, true},  {"HPP", +1, true},     {"BIAYA", +1, true},
    {"PENDAPATAN LAIN", -1, true}, {"BIAYA LAIN", +1, true}, {"PAJAK", +1, true},
};

}  // namespace

int arah_grup(const QString& grup) {
    for (const auto& r : kAturan)
        if (grup == QLatin1String(r.grup)) return r.arah;
    return 0;
}

class Pembukuan::Buku final : public db::Held {
public:
    struct Akun {
        QString perkiraan;
        int arah = 0;        // +1 debit-normal, -1 credit-normal, 0 outside the nine groups
        bool laba_rugi = false;  // moves the result account
        bool detail = false;     // level 'D': the only accounts a journal may name
        double debet1 = 0, kredit1 = 0, saldo1 = 0;
        bool berubah = false;
    };

    explicit Buku(db::Connection& conn) : conn_(conn) {}

    // Null when the account is not in the chart.
    Akun* cari(const QString& perkiraan) {
        // Callers name an account in the same spelling line after line: the
        // text as given finds it without trimming or upper-casing it again.
        if (Akun* a = ejaan_.value(perkiraan)) return a;
        const QString kode = perkiraan.trimmed();
        const QString kunci = kode.toUpper();
        Akun* a = indeks_.value(kunci);
        if (!a) {
            auto q = conn_.query(QStringLiteral("SELECT perkiraan, grup, tingkat, debet1, kredit1, saldo1 FROM coa "
                                                "WHERE perkiraan = ?"),
                                 {kode});
            if (!q.next()) return nullptr;
            a = &akun_.emplace_back();
            a->perkiraan = q.value(0).toString();
            const QString grup = q.value(1).toString();
            for (const auto& r : kAturan) {
                if (grup == QLatin1String(r.grup)) {
                    a->arah = r.arah;
                    a->laba_rugi = r.laba_rugi;
                }
            }
            a->detail = core::sama_kode(q.value(2).toString(), "D");
            a->debet1 = q.value(3).toDouble();
            a->kredit1 = q.value(4).toDouble();
            a->saldo1 = q.value(5).toDouble();
            indeks_.insert(kunci, a);
        }
        ejaan_.insert(perkiraan, a);
        return a;
    }

    Akun& akun(const QString& perkiraan) {
        if (Akun* a = cari(perkiraan)) return *a;
        throw db::Error(QStringLiteral("account not in the chart: ") + perkiraan);
    }

    Akun& akun_laba() {
        if (!laba_) {
            if (!kode_laba_) {
                const QVariant rl = conn_.scalar(
                    QStringLiteral("SELECT perkiraan FROM penghubung WHERE kode = 'rl' ORDER BY id LIMIT 1"));
                if (!rl.isValid() || rl.toString().trimmed().isEmpty())
                    throw db::Error(QStringLiteral("no result account (linking row 'rl')"));
                kode_laba_ = rl.toString();
            }
            laba_ = &akun(*kode_laba_);
        }
        return *laba_;
    }

    std::optional<double> gerakkan(const QString& perkiraan, double debet, double kredit) {
        Akun& a = akun(perkiraan);
        // The result account first: a failure to find it must leave this account
        // unmoved. Reading it may add to akun_, which leaves `a` where it is.
        Akun* laba = a.laba_rugi ? &akun_laba() : nullptr;
        // A move of nothing changes no total and leaves the row unwritten: on
        // the server every write of a row a transaction already changed adds
        // a version the next one must pass.
        if (debet == 0 && kredit == 0) laba = nullptr;
        else tandai(a);
        a.debet1 += debet;
        a.kredit1 += kredit;
        a.saldo1 += a.arah * (debet - kredit);
        if (laba) {
            // The result account moves in the credit-normal sense and carries the
            // result on its credit side beside its own lines: `kredit1` its own
            // credits plus the result, `debet1` its own debits, so that
            // `kredit1` - `debet1` is `saldo1`, as the balance recompute leaves it.
            laba->saldo1 += kredit - debet;
            laba->kredit1 += kredit - debet;
            tandai(*laba);
        }
        if (a.arah == 0) return std::nullopt;
        return a.arah * a.saldo1;
    }

    // Marks the totals as no longer matching the rows written: a commit that
    // would write them fails instead.
    void rusak() { rusak_ = true; }

    void write() override {
        if (rusak_) throw db::Error(QStringLiteral("a journal failed half-way in this transaction"));
        for (Akun* p : berubah_) {
            Akun& a = *p;
            conn_.send(QStringLiteral("UPDATE coa SET debet1 = ?, kredit1 = ?, saldo1 = ? WHERE perkiraan = ?"),
                       {a.debet1, a.kredit1, a.saldo1, a.perkiraan});
            a.berubah = false;
        }
        berubah_.clear();
    }

private:
    void tandai(Akun& a) {
        if (a.berubah) return;
        a.berubah = true;
        berubah_.push_back(&a);
    }

    db::Connection& conn_;
    // The accounts read so far. A deque never moves what it holds when it
    // grows, so a pointer taken before another account is read stays good.
    std::deque<Akun> akun_;
    QHash<QString, Akun*> indeks_;  // by upper-case code: codes compare without regard to case
    QHash<QString, Akun*> ejaan_;   // by the text callers gave
    std::optional<QString> kode_laba_;  // the 'rl' account's code, looked up once
    Akun* laba_ = nullptr;
    bool rusak_ = false;
    std::vector<Akun*> berubah_;  // the accounts to write, so a save does not walk the chart
};

namespace {
// The key of the accounts a transaction holds.
const char kBukuTransaksi = 0;
}  // namespace

Pembukuan::Pembukuan(db::Connection& conn) : conn_(conn) {}
Pembukuan::~Pembukuan() = default;

Pembukuan::Buku& Pembukuan::buku() {
    if (conn_.transactionDepth() == 0) {
        if (!sendiri_) sendiri_ = std::make_unique<Buku>(conn_);
        return *sendiri_;
    }
    if (db::Held* h = conn_.held(&kBukuTransaksi)) return static_cast<Buku&>(*h);
    return static_cast<Buku&>(conn_.hold(&kBukuTransaksi, std::make_unique<Buku>(conn_)));
}

std::optional<double> Pembukuan::gerakkan(const QString& perkiraan, double debet, double kredit) {
    return buku().gerakkan(perkiraan, debet, kredit);
}

void Pembukuan::simpan() {
    if (sendiri_) sendiri_->write();
    if (conn_.transactionDepth() > 0) buku().write();
}

void Pembukuan::periksa(const std::vector<BarisJurnal>& lines, Keseimbangan seimbang) {
    // No desk or batch run gets past this: whatever it checked itself, an
    // unbalanced journal or a line on a group account never reaches the books.
    // Outside a transaction the check reads the accounts on its own, before
    // the write lock is asked for; what it read is not kept, as the journal's
    // own transaction reads them again.
    std::optional<Buku> sendiri;
    if (conn_.transactionDepth() == 0) sendiri.emplace(conn_);
    Buku& b = sendiri ? *sendiri : buku();
    core::JumlahSen debet, kredit;
    for (const auto& l : lines) {
        const Buku::Akun* a = b.cari(l.perkiraan);
        if (!a) throw JurnalDitolak(kDataTidakDitemukan + QStringLiteral(" : ") + l.perkiraan.trimmed());
        if (!a->detail) throw JurnalDitolak(kBukanDetail.arg(l.perkiraan.trimmed()));
        debet += l.debet;
        kredit += l.kredit;
    }
    if (seimbang == Keseimbangan::Wajib && debet.sen() != kredit.sen()) throw JurnalDitolak(kHarusSama);
}

void Pembukuan::tulis_baris(const QString& nomor, const QDate& tanggal, const std::vector<BarisJurnal>& lines) {
    const QString tgl = tanggal.toString(Qt::ISODate);
    Buku& b = buku();
    for (const auto& l : lines) {
        const std::optional<double> saldo = b.gerakkan(l.perkiraan, l.debet, l.kredit);
        conn_.send(QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, valid) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, 'Belum')"),
                   {nomor, tgl, l.perkiraan.trimmed(), l.deskripsi, l.debet, l.kredit,
                    saldo ? QVariant(*saldo) : QVariant()});
    }
    // The totals are written when the transaction commits.
}

void Pembukuan::catat_jurnal(const HeaderJurnal& h, const std::vector<BarisJurnal>& lines, Keseimbangan seimbang) {
    // Inside the caller's transaction a savepoint per journal would copy
    // every page the journal touches into the statement journal, encrypted,
    // which costs more than the journal itself. The caller's transaction
    // already keeps the save whole: a failure ends it, as every failure
    // inside a save does.
    periksa(lines, seimbang);
    std::optional<db::Transaction> tx;
    if (conn_.transactionDepth() == 0) tx.emplace(conn_);
    try {
        conn_.send(QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, status) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {h.nomor, h.tanggal.toString(Qt::ISODate), h.no_ref, h.keterangan, h.jumlah,
                    h.kode.isEmpty() ? QVariant() : QVariant(h.kode), h.status.isEmpty() ? QVariant() : QVariant(h.status)});
        tulis_baris(h.nomor, h.tanggal, lines);
    } catch (...) {
        lupakan();
        throw;
    }
    if (tx) tx->commit();
}

void Pembukuan::catat_baris(const QString& nomor, const QDate& tanggal, const std::vector<BarisJurnal>& lines,
                            Keseimbangan seimbang) {
    periksa(lines, seimbang);
    std::optional<db::Transaction> tx;
    if (conn_.transactionDepth() == 0) tx.emplace(conn_);
    try {
        tulis_baris(nomor, tanggal, lines);
    } catch (...) {
        lupakan();
        throw;
    }
    if (tx) tx->commit();
}

void Pembukuan::lupakan() {
    // A journal failed half-way: the totals in memory moved for lines that the
    // rollback takes back. The transaction cannot be committed any more.
    buku().rusak();
}

void catat_jurnal(db::Connection& conn, const HeaderJurnal& header, const std::vector<BarisJurnal>& lines,
                  Keseimbangan seimbang) {
    Pembukuan(conn).catat_jurnal(header, lines, seimbang);
}

}  // namespace ledger
