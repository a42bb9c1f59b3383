/*
 * Stores, changes and reads the members in `anggota`, and supplies the form with its pick lists,
 * loan history and last number used. Amounts arrive as typed text and are parsed before a
 * transaction opens; database errors leave as messages for the user. A change to a member can be
 * carried to other tables by copiers registered beforehand, which run inside the same transaction
 * as the member's own update.
 */
#include "members/anggota.h"

#include "core/error.h"
#include "core/format.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "db/nilai_kolom.h"
#include "members/rekening_anggota.h"

namespace members {

namespace {

// Key of the setting that tambah_anggota writes and nomor_terakhir reads.
const QString kKdAng = QStringLiteral("kdAng");

// An amount box as typed: it must hold a number ("", a lone "-" or "1-2" do not).
std::optional<double> jumlah(const QString& typed) {
    // The digit test catches texts without any number; baca_angka then decides on the rest, such
    // as "1-2".
    const QString t = typed.trimmed();
    bool digit = false;
    for (QChar c : t) digit = digit || c.isDigit();
    if (!digit) return std::nullopt;
    return core::baca_angka(t);
}

// The match is exact and case-sensitive: any other text, an empty one included, is stored as "P".
QString kode_kelamin(const QString& pilihan) {
    return pilihan == QLatin1String("LAKI-LAKI") ? QStringLiteral("L") : QStringLiteral("P");
}

bool ada_anggota(db::Connection& conn, const QString& NoAng) {
    return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM anggota WHERE NoAng = ?"), {NoAng}).toInt() > 0;
}

// The fields "Simpan" requires; telephone and the first other obligation are not among them.
bool lengkap(const IsianAnggota& a) {
    QStringList isi = {a.NoAng,     a.nama,        a.BatasKredit, a.NoID,          a.alamat,       a.kota,
                       a.propinsi,  a.kodepos,     a.tgl_registrasi, a.sektor,     a.tempatlahir,  a.tanggallahir,
                       a.potlain2,  a.potlain3,    a.jenis_kelamin, a.link,        a.pekerjaan};
    // The three texts of each history row count too, so one blank date stops the save.
    for (const RiwayatIsian& r : a.riwayat) isi << r.tanggal << r.nilai << r.status;
    for (const QString& t : isi)
        if (t.trimmed().isEmpty()) return false;
    return true;
}

// A static inside a function is built on first use, so a copier can be registered while other
// files' globals are still being initialised, whatever their order.
std::vector<SalinAnggota>& penyalin() {
    static std::vector<SalinAnggota> semua;
    return semua;
}

}  // namespace

// Copiers run in the order of registration; one registered twice runs twice.
void daftar_salin_anggota(SalinAnggota salin) { penyalin().push_back(std::move(salin)); }

QString pesan_nomor_terpakai() { return QStringLiteral("Nomor tersebut sudah dipakai,\n     Cari Nomor yang lain! "); }

void tambah_anggota(db::Connection& conn, const IsianAnggota& a) {
    if (!lengkap(a)) throw core::UserError(kDataHarusDilengkapi);
    const QString nomor = a.NoAng.trimmed();
    // Parsed here but judged after the number check, so a number already taken is reported ahead
    // of a bad amount.
    const auto batas = jumlah(a.BatasKredit), p1 = jumlah(a.potlain), p2 = jumlah(a.potlain2), p3 = jumlah(a.potlain3);
    try {
        // The check runs under the write lock the transaction takes, so no
        // other workstation stores the number between check and insert.
        db::Transaction tx(conn);
        if (ada_anggota(conn, nomor)) throw core::UserError(pesan_nomor_terpakai(), QStringLiteral("PESAN"));
        if (!batas || !p1 || !p2 || !p3) throw core::UserError(kPenyimpananGagal);
        // A new member starts with zero balances and as active ('a' in `status2`). The bound
        // values follow the column list and skip the literals, so the one after *p1 is `link`; a
        // new column must keep the two lists in step.
        conn.execute(
            QStringLiteral(
                "INSERT INTO anggota (NoAng, nama, tgl_registrasi, sektor, alamat, pekerjaan, NoID, telp, kota, propinsi, "
                "kodepos, BatasKredit, potlain, Simpanan, pinjaman, simWajib, SimPokok, PinjBarang, setwajib, angspinj, "
                "angsbrg, totsimp, totpin, shupin, kewajiban, Status, status2, link, tempatlahir, tanggallahir, sex, "
                "potlain2, potlain3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                "'b', 'a', ?, ?, ?, ?, ?, ?)"),
            {nomor, a.nama.trimmed(), a.tgl_registrasi, a.sektor, a.alamat, a.pekerjaan, a.NoID, a.telp, a.kota,
             a.propinsi, a.kodepos, *batas, *p1, a.link, a.tempatlahir, a.tanggallahir, kode_kelamin(a.jenis_kelamin),
             *p2, *p3});
        // Shares the insert's transaction, so a failed save does not move the last number on.
        core::simpan_setelan(conn, kKdAng, 0, a.NoAng);
        tx.commit();
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const db::Error& e) {
        qWarning("member not saved: %s", e.what());
        // A server engine does not lock the table: another workstation may
        // have stored the number since the check, and the unique index refused
        // this one. The user reads why.
        if (ada_anggota(conn, nomor)) throw core::UserError(pesan_nomor_terpakai(), QStringLiteral("PESAN"));
        throw core::UserError(kPenyimpananGagal);
    }
}

// With `teruskan` false only the member's own row changes. The number identifies the row and is
// not itself changed here.
void ubah_anggota(db::Connection& conn, const IsianAnggota& a, bool teruskan) {
    const QString nomor = a.NoAng.trimmed();
    QVariantList riwayat;
    // Each row adds three values, and the UPDATE has nine placeholders for them (`tglpin1` to
    // `statuspin3`), so the form must hand over exactly three rows.
    for (const RiwayatIsian& r : a.riwayat) {
        const auto n = jumlah(r.nilai);
        if (!n) throw core::UserError(kUpdateGagal);
        riwayat << r.tanggal << *n << r.status;
    }
    const auto batas = jumlah(a.BatasKredit), p1 = jumlah(a.potlain), p2 = jumlah(a.potlain2), p3 = jumlah(a.potlain3);
    if (!batas || !p1 || !p2 || !p3) throw core::UserError(kUpdateGagal);

    int n = 0;
    try {
        db::Transaction tx(conn);
        QVariantList p = {a.aktif ? QStringLiteral("a") : QStringLiteral("ta"),
                          teruskan ? a.nama.trimmed() : a.nama,
                          a.tgl_registrasi, a.sektor, a.alamat, a.pekerjaan, a.NoID, a.telp, a.kota, a.propinsi,
                          a.kodepos, *batas, *p1};
        p << riwayat;
        // The number goes last, for the WHERE clause; the list as a whole must keep the order of
        // the SET columns.
        p << a.link << a.tempatlahir << a.tanggallahir << kode_kelamin(a.jenis_kelamin) << *p2 << *p3 << nomor;
        n = conn.execute(QStringLiteral("UPDATE anggota SET status2 = ?, nama = ?, tgl_registrasi = ?, sektor = ?, "
                                        "alamat = ?, pekerjaan = ?, NoID = ?, telp = ?, kota = ?, propinsi = ?, "
                                        "kodepos = ?, BatasKredit = ?, potlain = ?, tglpin1 = ?, nilaipin1 = ?, "
                                        "statuspin1 = ?, tglpin2 = ?, nilaipin2 = ?, statuspin2 = ?, tglpin3 = ?, "
                                        "nilaipin3 = ?, statuspin3 = ?, link = ?, tempatlahir = ?, tanggallahir = ?, "
                                        "sex = ?, potlain2 = ?, potlain3 = ? WHERE NoAng = ?"),
                         p);
        // Copiers run before the commit and on the same connection, so a database error in one of
        // them also drops the member's change. They are skipped when no row matched.
        if (n > 0 && teruskan) {
            for (const SalinAnggota& salin : penyalin()) salin(conn, a, nomor);
        }
        if (n > 0) tx.commit();
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const db::Error& e) {
        qWarning("member not updated: %s", e.what());
        throw core::UserError(kUpdateGagal);
    }
    // No row had this number: nothing was committed, and the user gets the same message as for a
    // database error.
    if (n == 0) throw core::UserError(kUpdateGagal);
}

// Returns the member as the form shows it, amounts formatted as text. The history rows are not
// filled here; riwayat_pinjaman reads loans separately.
std::optional<IsianAnggota> baca_anggota(db::Connection& conn, const QString& NoAng) {
    auto q = conn.query(QStringLiteral("SELECT NoAng, nama, tgl_registrasi, sektor, link, pekerjaan, NoID, tempatlahir, "
                                       "tanggallahir, sex, alamat, kota, propinsi, kodepos, telp, BatasKredit, potlain, "
                                       "potlain2, potlain3, status2 FROM anggota WHERE NoAng = ? ORDER BY id LIMIT 1"),
                        {NoAng.trimmed()});
    if (!q.next()) return std::nullopt;
    IsianAnggota a;
    // The pointers follow the SELECT by position: columns 0 to 8 here, 10 to 14 for the address,
    // 15 to 18 for the amounts. `sex` and `status2` are read by name. Inserting a column in the
    // SELECT shifts the fields after it.
    QString* teks[] = {&a.NoAng, &a.nama,        &a.tgl_registrasi, &a.sektor, &a.link,   &a.pekerjaan, &a.NoID,
                       &a.tempatlahir, &a.tanggallahir};
    for (int i = 0; i < 9; ++i) *teks[i] = q.value(i).toString();
    // Anything but "L" or "l" shows as PEREMPUAN, an empty column included.
    a.jenis_kelamin = q.text(QStringLiteral("sex")).compare(QLatin1String("L"), Qt::CaseInsensitive) == 0
                          ? QStringLiteral("LAKI-LAKI")
                          : QStringLiteral("PEREMPUAN");
    QString* alamat[] = {&a.alamat, &a.kota, &a.propinsi, &a.kodepos, &a.telp};
    for (int i = 0; i < 5; ++i) *alamat[i] = q.value(10 + i).toString();
    QString* angka[] = {&a.BatasKredit, &a.potlain, &a.potlain2, &a.potlain3};
    for (int i = 0; i < 4; ++i) *angka[i] = core::format_angka(q.value(15 + i).toDouble());
    // Any status other than 'a' in either case reads as inactive, and ubah_anggota would then
    // write it back as 'ta'.
    a.aktif = q.text(QStringLiteral("status2")).compare(QLatin1String("a"), Qt::CaseInsensitive) == 0;
    return a;
}

std::vector<PinjamanAnggota> riwayat_pinjaman(db::Connection& conn, const QString& NoAng) {
    // The query comes from bacaan_rekening(); the loop below relies on its first three columns
    // being a text, a number and a text.
    db::Query q = bacaan_rekening().riwayat_pinjaman(conn, NoAng.trimmed(), 3);
    std::vector<PinjamanAnggota> out;
    while (q.next()) out.push_back({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toString()});
    return out;
}

QStringList pilihan_anggota(db::Connection& conn, KolomPilihan kolom) {
    // The column name is one of three fixed words, and a value other than `sektor` or `link` falls
    // to `pekerjaan`.
    const QString nama = kolom == KolomPilihan::sektor ? QStringLiteral("sektor")
                         : kolom == KolomPilihan::link ? QStringLiteral("link")
                                                       : QStringLiteral("pekerjaan");
    // The indexes lead with the status, then the column: the walk steps through
    // the active members' values alone.
    return db::nilai_kolom(conn, {QStringLiteral("anggota"), nama, QStringLiteral("status2 = 'a'"), {}, true});
}

// Not a pure read: on a database without the setting, the first call stores "-" and returns it,
// and later calls find that row until a new member replaces it.
QString nomor_terakhir(db::Connection& conn) {
    if (const auto s = core::setelan(conn, kKdAng)) return s->nilai2;
    core::simpan_setelan(conn, kKdAng, 0, QStringLiteral("-"));
    return QStringLiteral("-");
}

}  // namespace members
