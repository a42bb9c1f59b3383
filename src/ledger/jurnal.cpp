#include "ledger/jurnal.h"

#include "core/uang.h"
#include "db/connection.h"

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

Pembukuan::Pembukuan(db::Connection& conn) : conn_(conn) {}

Pembukuan::Akun* Pembukuan::cari(const QString& perkiraan) {
    const QString key = perkiraan.trimmed().toUpper();
    if (Akun* a = indeks_.value(key)) return a;
    auto q = conn_.query(
        QStringLiteral("SELECT perkiraan, grup, tingkat, debet1, kredit1, saldo1 FROM coa WHERE perkiraan = ?"),
        {perkiraan.trimmed()});
    if (!q.next()) return nullptr;
    Akun& a = akun_.emplace_back();
    a.perkiraan = q.text(QStringLiteral("perkiraan"));
    const QString grup = q.text(QStringLiteral("grup"));
    for (const auto& r : kAturan) {
        if (grup == QLatin1String(r.grup)) {
            a.arah = r.arah;
            a.laba_rugi = r.laba_rugi;
        }
    }
    a.detail = q.text(QStringLiteral("tingkat")).trimmed().compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
    a.debet1 = q.number(QStringLiteral("debet1"));
    a.kredit1 = q.number(QStringLiteral("kredit1"));
    a.saldo1 = q.number(QStringLiteral("saldo1"));
    indeks_.insert(key, &a);
    return &a;
}

Pembukuan::Akun& Pembukuan::akun(const QString& perkiraan) {
    if (Akun* a = cari(perkiraan)) return *a;
    throw db::Error(QStringLiteral("account not in the chart: ") + perkiraan);
}

Pembukuan::Akun& Pembukuan::akun_laba() {
    if (!laba_) {
        const QVariant rl =
            conn_.scalar(QStringLiteral("SELECT perkiraan FROM penghubung WHERE kode = 'rl' ORDER BY id LIMIT 1"));
        if (!rl.isValid() || rl.toString().trimmed().isEmpty())
            throw db::Error(QStringLiteral("no result account (linking row 'rl')"));
        laba_ = rl.toString();
    }
    return akun(*laba_);
}

std::optional<double> Pembukuan::gerakkan(const QString& perkiraan, double debet, double kredit) {
    Akun& a = akun(perkiraan);
    // The result account first: a failure to find it must leave this account
    // unmoved. Reading it may add to akun_, which leaves `a` where it is.
    Akun* laba = a.laba_rugi ? &akun_laba() : nullptr;
    a.debet1 += debet;
    a.kredit1 += kredit;
    a.saldo1 += a.arah * (debet - kredit);
    tandai(a);
    if (laba) {
        // The result account moves in the credit-normal sense and carries the
        // running result in its credit total.
        laba->saldo1 += kredit - debet;
        laba->kredit1 = laba->saldo1;
        tandai(*laba);
    }
    if (a.arah == 0) return std::nullopt;
    return a.arah * a.saldo1;
}

void Pembukuan::tandai(Akun& a) {
    if (a.berubah) return;
    a.berubah = true;
    berubah_.push_back(&a);
}

void Pembukuan::simpan() {
    for (Akun* p : berubah_) {
        Akun& a = *p;
        conn_.execute(QStringLiteral("UPDATE coa SET debet1 = ?, kredit1 = ?, saldo1 = ? WHERE perkiraan = ?"),
                      {a.debet1, a.kredit1, a.saldo1, a.perkiraan});
        a.berubah = false;
    }
    berubah_.clear();
}

void Pembukuan::periksa(const std::vector<BarisJurnal>& lines, Keseimbangan seimbang) {
    // No desk or batch run gets past this: whatever it checked itself, an
    // unbalanced journal or a line on a group account never reaches the books.
    core::JumlahSen debet, kredit;
    for (const auto& l : lines) {
        const Akun* a = cari(l.perkiraan);
        if (!a) throw JurnalDitolak(kDataTidakDitemukan + QStringLiteral(" : ") + l.perkiraan.trimmed());
        if (!a->detail) throw JurnalDitolak(kBukanDetail.arg(l.perkiraan.trimmed()));
        debet += l.debet;
        kredit += l.kredit;
    }
    if (seimbang == Keseimbangan::Wajib && debet.sen() != kredit.sen()) throw JurnalDitolak(kHarusSama);
}

void Pembukuan::tulis_baris(const QString& nomor, const QDate& tanggal, const std::vector<BarisJurnal>& lines) {
    const QString tgl = tanggal.toString(Qt::ISODate);
    for (const auto& l : lines) {
        const std::optional<double> saldo = gerakkan(l.perkiraan, l.debet, l.kredit);
        conn_.execute(QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, saldo, valid) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, 'Belum')"),
                      {nomor, tgl, l.perkiraan.trimmed(), l.deskripsi, l.debet, l.kredit,
                       saldo ? QVariant(*saldo) : QVariant()});
    }
    simpan();
}

void Pembukuan::catat_jurnal(const HeaderJurnal& h, const std::vector<BarisJurnal>& lines, Keseimbangan seimbang) {
    try {
        periksa(lines, seimbang);
        std::optional<db::Transaction> tx;
        // Inside the caller's transaction a savepoint per journal would copy
        // every page the journal touches into the statement journal, encrypted,
        // which costs more than the journal itself. The caller's transaction
        // already keeps the save whole: a failure ends it, as every failure
        // inside a save does.
        if (conn_.transactionDepth() == 0) tx.emplace(conn_);
        conn_.execute(QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah, kode, status) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {h.nomor, h.tanggal.toString(Qt::ISODate), h.no_ref, h.keterangan, h.jumlah,
                   h.kode.isEmpty() ? QVariant() : QVariant(h.kode), h.status.isEmpty() ? QVariant() : QVariant(h.status)});
        tulis_baris(h.nomor, h.tanggal, lines);
        if (tx) tx->commit();
    } catch (...) {
        lupakan();
        throw;
    }
}

void Pembukuan::catat_baris(const QString& nomor, const QDate& tanggal, const std::vector<BarisJurnal>& lines,
                            Keseimbangan seimbang) {
    try {
        periksa(lines, seimbang);
        std::optional<db::Transaction> tx;
        if (conn_.transactionDepth() == 0) tx.emplace(conn_);
        tulis_baris(nomor, tanggal, lines);
        if (tx) tx->commit();
    } catch (...) {
        lupakan();
        throw;
    }
}

void Pembukuan::lupakan() {
    // The rolled-back rows are the truth again: read them afresh when needed.
    indeks_.clear();
    akun_.clear();
    laba_.reset();
    berubah_.clear();
}

void catat_jurnal(db::Connection& conn, const HeaderJurnal& header, const std::vector<BarisJurnal>& lines,
                  Keseimbangan seimbang) {
    Pembukuan(conn).catat_jurnal(header, lines, seimbang);
}

}  // namespace ledger
