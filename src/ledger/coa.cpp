/*
 * Holds the fixed account groups and cash-flow classes, and reads and changes the chart of
 * accounts in the database. A position in grup_akun() ties a form's choice to the stored group
 * name, its codes and its caption. An account travels as an IsiAkun: baca_perkiraan fills it from
 * a row, and simpan_perkiraan or update_perkiraan writes it back with the group's codes and
 * caption added. Those two, hapus_perkiraan and update_sak open their own transaction, while
 * isi_coa_dari_template relies on the caller's. Refusals reach the forms as core::UserError.
 */
#include "ledger/coa.h"

#include "core/error.h"
#include "db/connection.h"
#include "ledger/rujukan.h"

namespace ledger {

// IsiAkun::grup, the tab order and the caption lists of caption_grup and update_sak all count by
// position here, so a changed order would file accounts and captions under another group. The
// array is built at the first call and lives on, so references to it stay valid.
const std::array<GrupAkun, 9>& grup_akun() {
    static const std::array<GrupAkun, 9> g{{
        {QStringLiteral("01."), QStringLiteral("AKTIVA"), QStringLiteral("n"), QStringLiteral("1")},
        {QStringLiteral("02."), QStringLiteral("HUTANG"), QStringLiteral("n"), QStringLiteral("1")},
        {QStringLiteral("03."), QStringLiteral("MODAL"), QStringLiteral("n"), QStringLiteral("1")},
        {QStringLiteral("04."), QStringLiteral("PENDAPATAN"), QStringLiteral("r"), QStringLiteral("a")},
        {QStringLiteral("05."), QStringLiteral("HPP"), QStringLiteral("r"), QStringLiteral("b")},
        {QStringLiteral("06."), QStringLiteral("BIAYA"), QStringLiteral("r"), QStringLiteral("c")},
        {QStringLiteral("07."), QStringLiteral("PENDAPATAN LAIN"), QStringLiteral("r"), QStringLiteral("e")},
        {QStringLiteral("08."), QStringLiteral("BIAYA LAIN"), QStringLiteral("r"), QStringLiteral("f")},
        {QStringLiteral("09."), QStringLiteral("PAJAK"), QStringLiteral("r"), QStringLiteral("g")},
    }};
    return g;
}

// baca_perkiraan passes the -1 for an unknown name on in IsiAkun::grup; it must be replaced by 0
// to 8 before the account is saved.
int indeks_grup(const QString& grup) {
    const auto& g = grup_akun();
    for (int i = 0; i < int(g.size()); ++i)
        if (g[size_t(i)].grup.compare(grup, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const std::vector<KelasArus>& kelas_arus() {
    static const std::vector<KelasArus> k{
        {QStringLiteral("o01"), Aktivitas::Operasi, QStringLiteral("PENERIMAAN DARI SIMPANAN")},
        {QStringLiteral("o02"), Aktivitas::Operasi, QStringLiteral("PENYALURAN / PENERIMAAN DARI PINJAMAN")},
        {QStringLiteral("o03"), Aktivitas::Operasi, QStringLiteral("PENERIMAAN BUNGA DARI PINJAMAN")},
        {QStringLiteral("o04"), Aktivitas::Operasi, QStringLiteral("PEMBAYARAN BUNGA DARI SIMPANAN")},
        {QStringLiteral("o05"), Aktivitas::Operasi, QStringLiteral("PENERIMAAN / PEMBAYARAN UTANG PINJAMAN")},
        {QStringLiteral("o06"), Aktivitas::Operasi, QStringLiteral("PEMBAYARAN BUNGA UTANG PINJAMAN")},
        {QStringLiteral("o07"), Aktivitas::Operasi, QStringLiteral("BIAYA IMBALAN KERJA")},
        {QStringLiteral("o08"), Aktivitas::Operasi, QStringLiteral("BIAYA OPERASIONAL")},
        {QStringLiteral("i01"), Aktivitas::Investasi, QStringLiteral("PEROLEHAN / PELEPASAN ASET TETAP")},
        {QStringLiteral("i02"), Aktivitas::Investasi, QStringLiteral("PEROLEHAN / PELEPASAN ASET TAK BERWUJUD")},
        {QStringLiteral("d01"), Aktivitas::Pendanaan, QStringLiteral("PENAMBAHAN / PENGURANGAN SIMPANAN POKOK")},
        {QStringLiteral("d02"), Aktivitas::Pendanaan, QStringLiteral("PENAMBAHAN / PENGURANGAN SIMPANAN WAJIB")},
        {QStringLiteral("d03"), Aktivitas::Pendanaan, QStringLiteral("PEMBAGIAN SISA HASIL USAHA")},
    };
    return k;
}

QStringList item_arus(Aktivitas a) {
    QStringList out;
    for (const auto& k : kelas_arus())
        if (k.aktivitas == a) out << k.item;
    return out;
}

// The cash tick wins over the activity, and an activity of Tidak wins over the item. With no tick,
// Investasi and "PEROLEHAN / PELEPASAN ASET TETAP" give "i01"; the same item under Operasi matches
// nothing and gives a null string, which teks_atau_null would store as NULL.
QString kode_arus(bool setara_kas, Aktivitas a, const QString& item) {
    if (setara_kas) return QStringLiteral("s");
    if (a == Aktivitas::Tidak) return QStringLiteral("b");
    for (const auto& k : kelas_arus())
        if (k.aktivitas == a && k.item == item) return k.kode;
    return {};
}

// Only the first letter counts: "o05" gives Operasi and "d02" Pendanaan, while "b", "s" and an
// empty code fall through to Tidak. A new activity in kelas_arus() needs its own letter here.
Aktivitas aktivitas_dari_kode(const QString& arus) {
    if (arus.startsWith(QLatin1Char('o'), Qt::CaseInsensitive)) return Aktivitas::Operasi;
    if (arus.startsWith(QLatin1Char('i'), Qt::CaseInsensitive)) return Aktivitas::Investasi;
    if (arus.startsWith(QLatin1Char('d'), Qt::CaseInsensitive)) return Aktivitas::Pendanaan;
    return Aktivitas::Tidak;
}

std::optional<IsiAkun> baca_perkiraan(db::Connection& conn, const QString& perkiraan) {
    auto q = conn.query(QStringLiteral("SELECT perkiraan, deskripsi, link, grup, tingkat, grup2, grup3, arus FROM coa "
                                       "WHERE perkiraan = ? ORDER BY id LIMIT 1"),
                        {perkiraan});
    // Should several rows share the number, the lowest id is read, the same row hapus_perkiraan
    // deletes.
    if (!q.next()) return std::nullopt;
    IsiAkun a;
    a.grup = indeks_grup(q.text(QStringLiteral("grup")));
    a.perkiraan = q.text(QStringLiteral("perkiraan"));
    a.deskripsi = q.text(QStringLiteral("deskripsi"));
    a.link = q.text(QStringLiteral("link"));
    // The save methods compare the level with "SG" and "D" exactly, so a level stored in lower
    // case would otherwise lose its parents on the next update.
    a.tingkat = q.text(QStringLiteral("tingkat")).toUpper();
    a.grup2 = q.text(QStringLiteral("grup2"));
    a.grup3 = q.text(QStringLiteral("grup3"));
    a.arus = q.text(QStringLiteral("arus"));
    return a;
}

// Selecting the constant 1 keeps a found row from looking like a missing one, as a nullable column
// could.
bool nomor_dipakai(db::Connection& conn, const QString& perkiraan) {
    return conn.scalar(QStringLiteral("SELECT 1 FROM coa WHERE perkiraan = ? LIMIT 1"), {perkiraan}).isValid();
}

// `grup` must be 0 to 8. For 3 the prefix "04." is cut to "04" and the pattern is "04%", so the
// separator after the two digits does not matter.
QStringList nama_induk(db::Connection& conn, int grup, const QString& tingkat) {
    // The parents are found by the number's first two digits, as the form
    // always did; an account moved to another group keeps its old prefix.
    auto q = conn.query(QStringLiteral("SELECT deskripsi FROM coa WHERE tingkat = ? AND perkiraan LIKE ? "
                                       "ORDER BY perkiraan"),
                        {tingkat, grup_akun()[size_t(grup)].prefix.left(2) + QLatin1Char('%')});
    QStringList out;
    while (q.next()) out << q.text(QStringLiteral("deskripsi"));
    return out;
}

namespace {

// Keeps null and empty apart: a null string becomes SQL NULL, an empty one stays an empty text.
QVariant teks_atau_null(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

// The caption a saved account takes over. update_sak keeps coakelompok in step with psak, so a new
// account gets the same caption as the others of its group.
QVariant sak_kelompok(db::Connection& conn, const QString& grup) {
    return conn.scalar(QStringLiteral("SELECT sak FROM coakelompok WHERE kelompok = ? ORDER BY id LIMIT 1"), {grup});
}

}  // namespace

void simpan_perkiraan(db::Connection& conn, const IsiAkun& a) {
    // at() throws std::out_of_range for an index outside 0 to 8, before anything is written.
    const GrupAkun& g = grup_akun().at(size_t(a.grup));
    // A number equal to the bare prefix, such as "01.", means that nothing was typed after it, so
    // it counts as not filled in.
    if (a.perkiraan.isEmpty() || a.perkiraan == g.prefix || a.deskripsi.isEmpty()) throw core::UserError(kBelumDiisi);
    // Asked first to give the clerk the exact reason. It cannot rule out another workstation
    // adding the number before the insert, which is why the handler below asks again.
    if (nomor_dipakai(conn, a.perkiraan))
        throw core::UserError(kNomorDipakai, QStringLiteral("PESAN")).di(QStringLiteral("txtnomor"));
    // 'G' stores no parent, 'SG' only grup2, and 'D' both grup2 and grup3; the unused ones are
    // written as NULL.
    const bool sg = a.tingkat == QLatin1String("SG"), d = a.tingkat == QLatin1String("D");
    try {
        // Declared inside the try block, so it is destroyed before a handler runs; the handler's
        // query is then not made inside this failed transaction.
        db::Transaction tx(conn);
        conn.execute(QStringLiteral("INSERT INTO coa (perkiraan, deskripsi, link, grup, kode, kode2, sak, tingkat, "
                                    "grup2, grup3, arus) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {a.perkiraan, a.deskripsi, a.link.isEmpty() ? QVariant() : QVariant(a.link), g.grup, g.kode,
                      g.kode2, sak_kelompok(conn, g.grup), a.tingkat,
                      sg || d ? QVariant(a.grup2) : QVariant(), d ? QVariant(a.grup3) : QVariant(),
                      teks_atau_null(a.arus)});
        tx.commit();
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const db::Error&) {
        // The unique index refuses a number another workstation has just added.
        if (nomor_dipakai(conn, a.perkiraan))
        throw core::UserError(kNomorDipakai, QStringLiteral("PESAN")).di(QStringLiteral("txtnomor"));
        // The number is still free, so the insert failed for some other reason.
        throw core::UserError(kGagalSimpan);
    }
}

void update_perkiraan(db::Connection& conn, const IsiAkun& a) {
    const GrupAkun& g = grup_akun().at(size_t(a.grup));
    try {
        db::Transaction tx(conn);
        // The statement grows with the account, and each added placeholder must get its value in
        // `p` at the same step, since they pair by position. An 'SG' account without a link binds
        // 7 values here, then grup2 and the number: 9 in all. A column not added keeps its stored
        // value.
        QString sql = QStringLiteral("UPDATE coa SET deskripsi = ?, grup = ?, kode = ?, kode2 = ?, sak = ?, "
                                     "tingkat = ?, arus = ?");
        QVariantList p{a.deskripsi, g.grup, g.kode, g.kode2, sak_kelompok(conn, g.grup), a.tingkat,
                       teks_atau_null(a.arus)};
        if (!a.link.isEmpty()) {
            sql += QStringLiteral(", link = ?");
            p << a.link;
        }
        if (a.tingkat == QLatin1String("SG") || a.tingkat == QLatin1String("D")) {
            sql += QStringLiteral(", grup2 = ?");
            p << a.grup2;
        }
        if (a.tingkat == QLatin1String("D")) {
            sql += QStringLiteral(", grup3 = ?");
            p << a.grup3;
        }
        sql += QStringLiteral(" WHERE perkiraan = ?");
        // The number belongs to the WHERE clause, so it must be bound last. It only finds the row;
        // this method cannot renumber an account.
        p << a.perkiraan;
        // No row changed means the number is not in the chart, perhaps deleted elsewhere
        // meanwhile; the throw comes before the commit.
        if (conn.execute(sql, p) == 0) throw core::UserError(kGagalUpdate);
        tx.commit();
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const db::Error&) {
        throw core::UserError(kGagalUpdate);
    }
}

void hapus_perkiraan(db::Connection& conn, const QString& perkiraan) {
    // Checked and deleted under one write lock, so no posting can name the
    // account between the check and the delete.
    db::Transaction tx(conn);
    const QString pesan = cek_rujukan_akun(conn, perkiraan);
    // Leaves before the commit, so a refused delete changes nothing.
    if (!pesan.isEmpty()) throw core::UserError(pesan, QString());
    const auto id = conn.scalar(QStringLiteral("SELECT id FROM coa WHERE perkiraan = ? ORDER BY id LIMIT 1"),
                                {perkiraan});
    // A number no longer in the chart is not an error: nothing is deleted and the caller sees
    // success.
    if (id.isValid()) conn.execute(QStringLiteral("DELETE FROM coa WHERE id = ?"), {id});
    tx.commit();
}

// Selects by the stored group name, not by the number's prefix as nama_induk does, so an account
// moved to another group is listed under its new one.
std::vector<BarisAkun> akun_grup(db::Connection& conn, int grup) {
    auto q = conn.query(QStringLiteral("SELECT perkiraan, deskripsi, tingkat FROM coa WHERE grup = ? "
                                       "ORDER BY perkiraan"),
                        {grup_akun().at(size_t(grup)).grup});
    std::vector<BarisAkun> out;
    while (q.next())
        out.push_back({q.text(QStringLiteral("perkiraan")), q.text(QStringLiteral("deskripsi")),
                       q.text(QStringLiteral("tingkat"))});
    return out;
}

QStringList caption_grup(db::Connection& conn) {
    QStringList out;
    // Adds one entry for each group even when its psak row is missing; skipping one would shift
    // the later captions to the wrong group.
    for (const auto& g : grup_akun())
        out << conn.scalar(QStringLiteral("SELECT sak FROM psak WHERE grup = ? ORDER BY id LIMIT 1"), {g.grup})
                   .toString();
    return out;
}

void update_sak(db::Connection& conn, const QStringList& captions) {
    // Groups 01 to 06 must have a caption. value() gives an empty string past the end, so a short
    // list is refused here too; 07 to 09 may be empty, and an empty caption then replaces the old
    // one.
    for (int i = 0; i < 6; ++i)
        if (captions.value(i).isEmpty()) throw core::UserError(kBelumDiisi);
    db::Transaction tx(conn);
    const auto& g = grup_akun();
    for (size_t i = 0; i < g.size(); ++i) {
        const QString sak = captions.value(int(i));
        // The caption is kept in three tables, and all must change together: coa for existing
        // accounts, coakelompok for those saved later, psak for caption_grup.
        conn.execute(QStringLiteral("UPDATE psak SET sak = ? WHERE grup = ?"), {sak, g[i].grup});
        conn.execute(QStringLiteral("UPDATE coa SET sak = ? WHERE grup = ?"), {sak, g[i].grup});
        conn.execute(QStringLiteral("UPDATE coakelompok SET sak = ? WHERE kelompok = ?"), {sak, g[i].grup});
    }
    tx.commit();
}


void isi_coa_dari_template(db::Connection& conn, const QString& kode) {
    const QVariantList k{kode};
    // Counted before the delete, so a type without template rows leaves the present chart standing
    // instead of emptying it.
    if (conn.scalar(QStringLiteral("SELECT count(*) FROM coa_template WHERE kodecoa = ?"), k).toInt() > 0) {
        // The column list and the SELECT below pair by position, so a new column needs its value
        // at the same place in both. `saldo` comes from the template; the zeros run from debet to
        // b12.
        conn.execute(QStringLiteral("DELETE FROM coa"));
        // Every running total, scratch column and budget starts at zero; the
        // columns not copied stay as the table's defaults give them.
        conn.execute(QStringLiteral(
                         "INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, grup2, grup3, saldo, kode, kode2, tahun, "
                         "link, sak, arus, debet, kredit, saldo1, saldo2, saldo3, debet1, kredit1, debet2, kredit2, "
                         "debet3, kredit3, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12) "
                         "SELECT perkiraan, deskripsi, tingkat, grup, grup2, grup3, saldo, kode, kode2, tahun, link, sak, "
                         "arus, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 "
                         "FROM coa_template WHERE kodecoa = ? ORDER BY perkiraan"),
                     k);
    }
    // Decided apart from the chart: a type may have rows in one template only, and then the other
    // table keeps its contents.
    if (conn.scalar(QStringLiteral("SELECT count(*) FROM penghubung_template WHERE kodecoa = ?"), k).toInt() > 0) {
        conn.execute(QStringLiteral("DELETE FROM penghubung"));
        conn.execute(QStringLiteral("INSERT INTO penghubung (kode, perkiraan, deskripsi) SELECT kode, perkiraan, "
                                    "deskripsi FROM penghubung_template WHERE kodecoa = ? ORDER BY kode"),
                     k);
    }
}

}  // namespace ledger
