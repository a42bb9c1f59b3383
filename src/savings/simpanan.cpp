/*
 * Moves money on savings accounts (`pemasok`) and writes the matching card lines (`hutang`). A
 * movement is first worked out in memory on a Rekening, then simpan_rekening() stores the account
 * and catat_kartu_simpanan() adds a line whose `sisa` is the new balance, so the arithmetic has to
 * come first. The line also keeps how far the movement shifted `batas_kredit`, which
 * balik_gerak_rekening() needs to undo it. Balances move in whole cents. No transaction is opened
 * here; a caller that needs the writes to stand or fall together opens one.
 */
#include "savings/simpanan.h"

#include "core/error.h"
#include "core/helpers.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/sql.h"
#include "ledger/kompres.h"
#include "ledger/penghubung.h"
#include "members/anggota.h"

#include <algorithm>

namespace savings {

namespace {

// baca_kartu() looks these up by name, so their order is free, but a name it reads must be in the
// list.
const QString kKolomHutang = QStringLiteral(
    "id, nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, kredit, sisa, Status, cetak, ket, "
    "nomor_jurnal, geser_batas");

std::vector<BarisKartu> baca_kartu(db::Query q) {
    std::vector<BarisKartu> out;
    while (q.next()) {
        BarisKartu b;
        b.id = q.integer(QStringLiteral("id"));
        b.nomor = q.text(QStringLiteral("nomor"));
        b.tanggal = QDate::fromString(q.text(QStringLiteral("tanggal")), Qt::ISODate);
        b.kode_pemasok = q.text(QStringLiteral("kode_pemasok"));
        b.nama_pemasok = q.text(QStringLiteral("nama_pemasok"));
        b.no_ref = q.text(QStringLiteral("no_ref"));
        b.keterangan = q.text(QStringLiteral("keterangan"));
        b.debet = q.number(QStringLiteral("debet"));
        b.kredit = q.number(QStringLiteral("kredit"));
        b.sisa = q.number(QStringLiteral("sisa"));
        b.Status = q.text(QStringLiteral("Status"));
        b.cetak = q.text(QStringLiteral("cetak"));
        b.ket = q.text(QStringLiteral("ket"));
        b.nomor_jurnal = q.text(QStringLiteral("nomor_jurnal"));
        // Empty and zero differ: empty means the shift was not recorded, and
        // balik_gerak_rekening() then falls back on the kind of account.
        if (!q.isNull(QStringLiteral("geser_batas"))) b.geser_batas = q.number(QStringLiteral("geser_batas"));
        out.push_back(std::move(b));
    }
    return out;
}

// An exact comparison, relying on rekening_dari() having trimmed and lowered the kind.
bool wajib(const Rekening& r) { return r.jenis == QLatin1String("w"); }

// The balance moved in whole cents: what is stored is what the card shows.
double geser(double saldo, double jumlah) { return core::dari_sen(core::sen(saldo) + core::sen(jumlah)); }

// With a balance of 100.00, taking 100.01 passes and 100.02 is refused. Callers run it before they
// change the balance.
void cek_saldo(const Rekening& r, double jumlah) {
    // A cent of slack, for balances carried from single precision.
    if (core::sen(jumlah) > core::sen(r.tabungan) + 1) throw core::UserError(pesan_saldo_kurang(), {});
}

}  // namespace

bool Rekening::terpakai() const {
    return status2.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0 ||
           status2.compare(QLatin1String("pa"), Qt::CaseInsensitive) == 0;
}

namespace {
constexpr char kKolomRekeningTeks[] =
    "pemasok.kode, pemasok.nama, pemasok.jenis, pemasok.produk, pemasok.tabungan, pemasok.batas_kredit, "
    "pemasok.tanggal, pemasok.tbunga, pemasok.Status, pemasok.status2, pemasok.status5";
// A column added to the list is read by rekening_dari below and counted in the
// header, or the build stops here.
static_assert(db::jumlah_kolom(kKolomRekeningTeks) == kJumlahKolomRekening);
}  // namespace

const QString kKolomRekening = QString::fromLatin1(kKolomRekeningTeks);

// By position: every caller selects kKolomRekening first, and a whole run
// reads one account per row, so looking eleven names up per row would cost more
// than the row.
Rekening rekening_dari(const db::Query& q) {
    Rekening r;
    r.kode = q.text(0);
    r.nama = q.text(1);
    // Normalised once here, so that the rules below can compare the letter directly.
    r.jenis = q.text(2).trimmed().toLower();
    r.produk = q.text(3);
    r.tabungan = q.number(4);
    // An empty base stays empty, since setor() treats it differently from zero on a mandatory
    // account.
    if (!q.isNull(5)) r.batas_kredit = q.number(5);
    // The first ten characters are the ISO date, which drops a time stored behind it.
    r.tanggal = QDate::fromString(q.text(6).left(10), Qt::ISODate);
    r.tbunga = q.number(7);
    r.Status = q.text(8);
    r.status2 = q.text(9).trimmed();
    r.status5 = q.text(10).trimmed();
    return r;
}

std::optional<Rekening> baca_rekening(db::Connection& conn, const QString& kode) {
    // One text for every call: a run reads thousands of accounts by code.
    static const QString sql = QStringLiteral("SELECT %1 FROM pemasok WHERE kode = ? ORDER BY id LIMIT 1").arg(kKolomRekening);
    auto q = conn.query(sql, {kode.trimmed()});
    if (!q.next()) return std::nullopt;
    return rekening_dari(q);
}

// Stores the figures a movement changes. `status2` is not among them: catat_kartu_simpanan()
// reopens an account with its own statement. An empty base or an invalid date is written as NULL.
void simpan_rekening(db::Connection& conn, const Rekening& r) {
    conn.send(QStringLiteral("UPDATE pemasok SET Status = ?, tabungan = ?, batas_kredit = ?, tanggal = ?, tbunga = ? "
                             "WHERE kode = ?"),
              {r.Status, r.tabungan, r.batas_kredit ? QVariant(*r.batas_kredit) : QVariant(),
               r.tanggal.isValid() ? QVariant(core::teks_iso(r.tanggal)) : QVariant(), r.tbunga, r.kode});
}

// Adds the interest for the days since the last movement, at the balance held during them, so it
// must run before the balance changes. 1,000,000 at 0.5 % a month over 15 days adds 1,000,000 *
// 0.005 * 0.5 = 2,500. An account without a date has no days to count: its clock starts now, at
// zero.
void hitung_tbunga(Rekening& r, const QDate& tanggal, double bunga_produk) {
    if (!r.tanggal.isValid()) {
        r.tanggal = tanggal;
        r.tbunga = 0;
        return;
    }
    // Negative when `tanggal` is before the last movement, which takes interest off again.
    const double hari = double(r.tanggal.daysTo(tanggal));
    r.tbunga += r.tabungan * (bunga_produk / 100) * (hari / 30);
    r.tanggal = tanggal;
}

void setor(Rekening& r, double jumlah, bool pokok) {
    jumlah = core::bulat_sen(jumlah);
    // An empty base takes the amount for any kind, a zero one only on a non-mandatory account.
    // Otherwise a deposit leaves a non-mandatory base alone: balance 500 and base 300 become 700
    // and 300 after a deposit of 200. A mandatory base grows by principal only.
    if (!r.batas_kredit || (!wajib(r) && *r.batas_kredit == 0))
        r.batas_kredit = jumlah;
    else if (wajib(r) && pokok)
        r.batas_kredit = geser(*r.batas_kredit, jumlah);
    r.tabungan = geser(r.tabungan, jumlah);
}

void tarik(Rekening& r, double jumlah, bool pokok) {
    jumlah = core::bulat_sen(jumlah);
    // Both checks come before the first assignment, so a refusal leaves the balance and base as
    // they were.
    cek_saldo(r, jumlah);
    if (wajib(r) && pokok) {
        if (core::sen(jumlah) > core::sen(r.batas_kredit.value_or(0))) throw core::UserError(pesan_saldo_kurang(), {});
        r.batas_kredit = geser(r.batas_kredit.value_or(0), -jumlah);
    }
    r.tabungan = geser(r.tabungan, -jumlah);
    // The base follows the balance down: balance 700 and base 300, less 500, leaves both at 200. A
    // mandatory base is principal and moves only in the branch above.
    if (!wajib(r) && r.batas_kredit && core::sen(r.tabungan) < core::sen(*r.batas_kredit)) r.batas_kredit = r.tabungan;
}

void pindah_keluar(Rekening& r, double jumlah) {
    jumlah = core::bulat_sen(jumlah);
    cek_saldo(r, jumlah);
    r.tabungan = geser(r.tabungan, -jumlah);
    // Unlike tarik(), this lowers the base of a mandatory account too.
    if (r.batas_kredit && core::sen(r.tabungan) < core::sen(*r.batas_kredit)) r.batas_kredit = r.tabungan;
}

void pindah_masuk(Rekening& r, double jumlah) {
    jumlah = core::bulat_sen(jumlah);
    // Tested before the amount is added: only an account that stood at zero takes it as its new
    // base.
    if (core::sen(r.tabungan) == 0) r.batas_kredit = jumlah;
    r.tabungan = geser(r.tabungan, jumlah);
}

// `jumlah` is signed, negative when a share is taken back, and moves balance and base alike. The
// date is moved without accruing, so hitung_tbunga() has to run beforehand.
void terima_bagian(Rekening& r, double jumlah, const QDate& tanggal) {
    const qint64 gerak = core::sen(jumlah);
    r.tabungan = core::dari_sen(core::sen(r.tabungan) + gerak);
    r.batas_kredit = core::dari_sen(core::sen(r.batas_kredit.value_or(0)) + gerak);
    // Matters when the base was already above the balance: balance 50 and base 80, less 30, give
    // 20 and 50, and the base is cut to 20.
    if (gerak < 0 && !wajib(r) && core::sen(*r.batas_kredit) > core::sen(r.tabungan)) r.batas_kredit = r.tabungan;
    r.tanggal = tanggal;
}

// An empty result means no product has this name; a product without a rate gives 0.
std::optional<double> suku_produk(db::Connection& conn, const QString& produk) {
    const QVariant v = conn.scalar(QStringLiteral("SELECT bunga FROM produk WHERE nama = ? ORDER BY id LIMIT 1"), {produk});
    if (!v.isValid()) return std::nullopt;
    return v.toDouble();  // an empty rate is none
}

QString pesan_saldo_kurang() { return QStringLiteral("Saldo tidak mencukupi !"); }

// Finds the ledger account in order: the `sp` link for mandatory principal, the product's own
// account, then the link for the kind.
std::optional<AkunSimpanan> cari_akun_simpanan(db::Connection& conn, const QString& produk, const QString& jenis,
                                               bool pokok) {
    const QString j = jenis.trimmed().toLower();
    if (j == QLatin1String("w") && pokok) {
        const auto sp = ledger::baca_penghubung(conn, QStringLiteral("sp"));
        // Principal has no fallback: without a usable `sp` link the caller gets none, not the
        // product's account.
        if (!sp || sp->perkiraan.trimmed().isEmpty()) return std::nullopt;
        return AkunSimpanan{sp->perkiraan, sp->deskripsi};
    }
    // The inner join finds nothing when the product's link is not in the chart, and the search
    // then goes on to the kind's link.
    auto q = conn.query(QStringLiteral("SELECT produk.link, coa.deskripsi FROM coa INNER JOIN produk ON coa.perkiraan = "
                                       "produk.link WHERE produk.nama = ? ORDER BY produk.id LIMIT 1"),
                        {produk});
    if (q.next()) return AkunSimpanan{q.value(0).toString(), q.value(1).toString()};
    const QString kode = j == QLatin1String("t")   ? QStringLiteral("bkb")
                         : j == QLatin1String("d") ? QStringLiteral("umb")
                         : j == QLatin1String("w") ? QStringLiteral("ag")
                                                   : QString();
    if (kode.isEmpty()) return std::nullopt;
    const auto p = ledger::baca_penghubung(conn, kode);
    if (!p || p->perkiraan.trimmed().isEmpty()) return std::nullopt;
    return AkunSimpanan{p->perkiraan, p->deskripsi};
}

void siapkan_akun_pokok(db::Connection& conn) {
    // Can be called repeatedly: an existing `sp` link is never overwritten. Without `ag` there is
    // nothing to copy and none is made.
    if (ledger::baca_penghubung(conn, QStringLiteral("sp"))) return;
    const auto ag = ledger::baca_penghubung(conn, QStringLiteral("ag"));
    if (!ag) return;
    conn.execute(QStringLiteral("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('sp', ?, ?)"),
                 {ag->perkiraan, ag->deskripsi});
}

// `r` must already hold the new balance, which becomes the line's `sisa`; a `sisa` set in `b` is
// ignored. Returns whether a closed account was reopened, and since `r` is const the caller has to
// update its `status2`.
bool catat_kartu_simpanan(db::Connection& conn, const Rekening& r, BarisKartu b) {
    // An account left holding money, or owing it, is active, whoever wrote
    // the line (a run's interest, a deposit's interest, a loan's share or
    // its taking back, the surplus, a reversal): closed, it would hold a
    // balance no savers' list shows.
    const bool dibuka =
        core::sen(r.tabungan) != 0 && r.status2.compare(QLatin1String("ta"), Qt::CaseInsensitive) == 0;
    if (dibuka) conn.send(QStringLiteral("UPDATE pemasok SET status2 = 'a' WHERE kode = ? AND status2 = 'ta'"), {r.kode});
    // `Status` 'b' is what the card queries select by, and `cetak` 'b' marks the line as not yet
    // printed. A null name takes the account's, while an empty but non-null one is kept.
    conn.send(QStringLiteral("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, "
                             "kredit, sisa, Status, cetak, ket, nomor_jurnal, geser_batas) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'b', 'b', ?, ?, ?)"),
              {b.nomor, core::teks_iso(b.tanggal), r.kode, b.nama_pemasok.isNull() ? r.nama : b.nama_pemasok, b.no_ref,
               b.keterangan, b.debet, b.kredit, r.tabungan, b.ket, b.nomor_jurnal,
               b.geser_batas ? QVariant(*b.geser_batas) : QVariant()});
    return dibuka;
}

void terapkan_gerak(Rekening& r, const GerakRekening& g, BarisKartu& kartu) {
    // The days up to this movement accrue on the balance before it.
    if (g.bunga_produk) hitung_tbunga(r, g.tanggal, *g.bunga_produk);
    // Taken before the switch so that the difference at the end covers all that happens to the
    // base, cuts included.
    const qint64 batas_awal = core::sen(r.batas_kredit.value_or(0));
    double kredit = 0, debet = 0;
    switch (g.jenis) {
    case Gerak::Setor: setor(r, g.jumlah, g.pokok), kredit = g.jumlah; break;
    case Gerak::Tarik: tarik(r, g.jumlah, g.pokok), debet = g.jumlah; break;
    case Gerak::PindahKeluar: pindah_keluar(r, g.jumlah), debet = g.jumlah; break;
    case Gerak::PindahMasuk: pindah_masuk(r, g.jumlah), kredit = g.jumlah; break;
    // The card carries the cents the balance moved by.
    case Gerak::BagianMasuk: terima_bagian(r, g.jumlah, g.tanggal), kredit = core::bulat_sen(g.jumlah); break;
    case Gerak::BagianKeluar: terima_bagian(r, -g.jumlah, g.tanggal), debet = core::bulat_sen(g.jumlah); break;
    // Raises the balance and leaves the base alone.
    case Gerak::Kredit:
        kredit = core::bulat_sen(g.jumlah);
        r.tabungan = geser(r.tabungan, kredit);
        break;
    // Has no balance check, so it can take the account below zero; a non-mandatory base is cut to
    // follow.
    case Gerak::Debet:
        debet = core::bulat_sen(g.jumlah);
        r.tabungan = geser(r.tabungan, -debet);
        if (!wajib(r) && r.batas_kredit && core::sen(*r.batas_kredit) > core::sen(r.tabungan)) r.batas_kredit = r.tabungan;
        break;
    }
    if (g.dipakai) r.Status = QStringLiteral("p");
    kartu.kredit = kredit;
    kartu.debet = debet;
    // A base that went from 300 to 200 is recorded as -100; subtracting it on reversal brings back
    // the 300.
    kartu.geser_batas = core::dari_sen(core::sen(r.batas_kredit.value_or(0)) - batas_awal);
}

bool gerakkan_rekening(db::Connection& conn, Rekening& r, const GerakRekening& g, BarisKartu kartu) {
    GerakRekening gerak = g;
    // A loan's interest share is a movement like a deposit: the days before
    // it accrue at the product's rate, or moving the date would lose them.
    if (!gerak.bunga_produk && (g.jenis == Gerak::BagianMasuk || g.jenis == Gerak::BagianKeluar))
        gerak.bunga_produk = suku_produk(conn, r.produk).value_or(0);
    // Throws before anything is written when the balance does not cover the movement.
    terapkan_gerak(r, gerak, kartu);
    simpan_rekening(conn, r);
    const bool dibuka = catat_kartu_simpanan(conn, r, std::move(kartu));
    // Keeps the caller's copy in step with the row just reopened.
    if (dibuka) r.status2 = QStringLiteral("a");
    return dibuka;
}

void cek_balik_gerak(const Rekening& r, const BarisKartu& asli) {
    // Bites on a line with a negative debit, itself the reversal of a withdrawal: undoing -50
    // takes 50 out again, and the balance must cover it. A line without a debit is not checked.
    if (core::sen(asli.debet) != 0) cek_saldo(r, -core::bulat_sen(asli.debet));
}

bool balik_gerak_rekening(db::Connection& conn, Rekening& r, const BarisKartu& asli, const QDate& tanggal,
                          std::optional<double> bunga_produk, BarisKartu kartu) {
    cek_balik_gerak(r, asli);
    // Accrues on the balance before the line is undone, so it must stay above the subtraction.
    if (bunga_produk) hitung_tbunga(r, tanggal, *bunga_produk);
    // Positive for a line that paid in, negative for one that took out; subtracting it undoes
    // either.
    const qint64 gerak = core::sen(asli.kredit) - core::sen(asli.debet);
    r.tabungan = core::dari_sen(core::sen(r.tabungan) - gerak);

    // From here on the name hides the helper geser(), so the sums below are done directly in
    // cents.
    std::optional<qint64> geser;
    if (asli.geser_batas)
        geser = core::sen(*asli.geser_batas);
    else if (r.jenis == QLatin1String("d") && gerak < 0)
        geser = gerak;  // withdrawn whole, the principal went with the balance
    std::optional<qint64> batas;
    if (r.batas_kredit) batas = core::sen(*r.batas_kredit);
    // A recorded shift of zero leaves the base as it is, even when empty.
    if (geser && *geser != 0) batas = batas.value_or(0) - *geser;
    // The mandatory account's base is its principal share, not a balance.
    if (!wajib(r) && gerak > 0) {
        // Every balance since the line was that much less: the month's lowest
        // balance would have been.
        const QVariant terendah = conn.scalar(
            QStringLiteral("SELECT MIN(sisa) FROM hutang WHERE kode_pemasok = ? AND id > ? AND Status = 'b' AND tanggal >= ?"),
            {r.kode, asli.id, core::teks_iso(QDate(tanggal.year(), tanggal.month(), 1))});
        // If the lowest balance since a deposit of 200 was 400, it would have been 200 without it,
        // so the base goes no higher than 200. No later line this month gives NULL and sets no
        // such limit.
        if (!terendah.isNull()) batas = std::min(batas.value_or(0), core::sen(terendah.toDouble()) - gerak);
    }
    if (!wajib(r) && batas) {
        // No higher than the balance, and no lower than it or nothing, whichever is less.
        const qint64 saldo = core::sen(r.tabungan);
        // A balance of 50 keeps the base between 0 and 50; a balance of -20 forces it to -20.
        batas = std::max(std::min(*batas, saldo), std::min<qint64>(0, saldo));
    }
    // Read before the base is assigned, so the new line records the net shift and can be reversed
    // in its turn.
    const qint64 batas_awal = core::sen(r.batas_kredit.value_or(0));
    if (batas) r.batas_kredit = core::dari_sen(*batas);
    r.Status = QStringLiteral("p");
    simpan_rekening(conn, r);

    // Each amount stays on its own side with the sign turned: a credit of 200 is answered by a
    // credit of -200, so both column totals cancel.
    kartu.kredit = -asli.kredit;
    kartu.debet = -asli.debet;
    kartu.geser_batas = core::dari_sen(core::sen(r.batas_kredit.value_or(0)) - batas_awal);
    const bool dibuka = catat_kartu_simpanan(conn, r, std::move(kartu));
    if (dibuka) r.status2 = QStringLiteral("a");
    return dibuka;
}

std::optional<BarisKartu> baca_baris_kartu(db::Connection& conn, qint64 id) {
    // Selects by id alone, so unlike the card queries below it returns a line whatever its
    // `Status`.
    auto baris = baca_kartu(conn.query(QStringLiteral("SELECT %1 FROM hutang WHERE id = ?").arg(kKolomHutang), {id}));
    if (baris.empty()) return std::nullopt;
    return std::move(baris.front());
}

std::vector<BarisKartu> kartu_simpanan(db::Connection& conn, const QString& kode) {
    // Ordered by id, the order of writing, so that each `sisa` follows from the line before it
    // even when dates run backwards.
    return baca_kartu(conn.query(
        QStringLiteral("SELECT %1 FROM hutang WHERE kode_pemasok = ? AND Status = 'b' ORDER BY id").arg(kKolomHutang),
        {kode.trimmed()}));
}

std::vector<BarisKartu> baris_belum_cetak(db::Connection& conn, const QString& kode) {
    // A NULL or blank mark counts as not printed, like the 'b' new lines are given.
    return baca_kartu(conn.query(QStringLiteral("SELECT %1 FROM hutang WHERE kode_pemasok = ? AND Status = 'b' "
                                                "AND (cetak = 'b' OR cetak IS NULL OR cetak = '') ORDER BY id")
                                     .arg(kKolomHutang),
                                 {kode.trimmed()}));
}

namespace {
// Without COALESCE a NULL on one side would make the difference NULL, and SUM would drop the whole
// line.
const QString kSaldoPada = QStringLiteral("SUM(COALESCE(kredit, 0) - COALESCE(debet, 0))");
// Shared by the grouped query and saldo_pada(), so both cut off at the same day. The bound value
// must come from batas_saldo_pada().
const QString kSampaiHari = QStringLiteral("tanggal < ?");
}  // namespace

QString sql_saldo_pada_per_rekening() {
    return QStringLiteral("SELECT kode_pemasok, %1 AS saldo FROM hutang WHERE %2 GROUP BY kode_pemasok")
        .arg(kSaldoPada, kSampaiHari);
}

// Before the next day: the dates are ISO text, and a longer text of the same day sorts after the day.
QVariant batas_saldo_pada(const QDate& tanggal) { return tanggal.addDays(1).toString(Qt::ISODate); }

double saldo_pada(db::Connection& conn, const QString& kode, const QDate& tanggal) {
    const QVariant s =
        conn.scalar(QStringLiteral("SELECT %1 FROM hutang WHERE kode_pemasok = ? AND %2").arg(kSaldoPada, kSampaiHari),
                    {kode.trimmed(), batas_saldo_pada(tanggal)});
    // An account with no lines sums to NULL, which becomes 0 here.
    return core::bulat_sen(s.toDouble());
}

// Squeezes the lines up to `batas` into one per account. Balances of 100, 250 and 180 on three
// lines leave the third, with credit 180 and debit 0, so summing the card still gives 180.
int rekap_kartu_simpanan(db::Connection& conn, const QDate& batas, bool belum_cetak) {
    const QString tgl = batas.toString(Qt::ISODate);
    const QString diambil = belum_cetak ? QStringLiteral("tanggal <= ?") : QStringLiteral("tanggal <= ? AND cetak = 's'");
    // Each account's last line taken; it stays taken after it is rewritten.
    const QString terakhir = QStringLiteral("SELECT MAX(id) FROM hutang WHERE %1 GROUP BY kode_pemasok").arg(diambil);
    // Bound in order: the new date, the text, and the date inside the subquery.
    const int n = conn.execute(QStringLiteral("UPDATE hutang SET tanggal = ?, keterangan = ?, debet = 0, "
                                              "kredit = COALESCE(sisa, 0) WHERE id IN (%1)")
                                   .arg(terakhir),
                               {tgl, ledger::teks_saldo_per(batas), tgl});
    // The date is bound twice, for the lines to delete and for the subquery naming those to keep.
    conn.execute(QStringLiteral("DELETE FROM hutang WHERE %1 AND id NOT IN (%2)").arg(diambil, terakhir), {tgl, tgl});
    conn.execute(QStringLiteral("DELETE FROM dtrhutang"));
    return n;
}

// Without `batas_sama`, a saldo of 200 cuts a base of 300 to 200 and leaves one of 100. A NULL
// base fails the comparison and stays NULL.
void tetapkan_saldo_kartu(db::Connection& conn, const QString& kode, double saldo, bool batas_sama) {
    // The base follows the balance where asked, else comes no higher than it
    // (a mandatory account's is its principal share); a closed account left
    // off zero is active again, as after any card line.
    conn.execute(QStringLiteral("UPDATE pemasok SET tabungan = ?, batas_kredit = CASE WHEN ? = 1 THEN ? "
                                "WHEN jenis <> 'w' AND batas_kredit > ? THEN ? ELSE batas_kredit END, "
                                "status2 = CASE WHEN status2 = 'ta' AND ? = 1 THEN 'a' ELSE status2 END WHERE kode = ?"),
                 {saldo, batas_sama ? 1 : 0, saldo, saldo, saldo, core::sen(saldo) != 0 ? 1 : 0, kode.trimmed()});
}

void samakan_saldo_rekening(db::Connection& conn, const QString& kode, double saldo) {
    tetapkan_saldo_kartu(conn, kode, saldo, true);
}

// Copies a member's details to the accounts whose `fax` holds the member's number. Some columns
// carry something other than their name: `keterangan` takes NoID, `kodepos` the sektor and
// `deskripsi` the link, so the values must keep this order.
void salin_anggota_ke_rekening(db::Connection& conn, const members::IsianAnggota& a, const QString& nomor) {
    conn.execute(QStringLiteral("UPDATE pemasok SET nama = ?, keterangan = ?, alamat = ?, kota = ?, propinsi = ?, "
                                "kodepos = ?, deskripsi = ?, telepon = ? WHERE fax = ?"),
                 {a.nama, a.NoID, a.alamat, a.kota, a.propinsi, a.sektor, a.link, a.telp, nomor});
}

}  // namespace savings
