// The month-end close written as set statements, as a second reference beside
// the floor (tutup_bulan_floor.h), the way a database engineer writes a batch
// run: the products joined once (an indexed scratch table of them by the name
// accounts use), each run's recap and posting as the fewest statements over
// the whole selection in the run's own transactions: INSERT ... SELECT for
// the scratch rows and the card lines (their numbers drawn by a window over
// the selection), one UPDATE ... FROM per table for the figures and the
// balances, each row's figures computed once, by the rules written in SQL
// (halves to even where the program rounds to the whole rupiah, whole cents
// elsewhere, a half told as the program tells it), and one journal of a few lines
// (floor.h's Buku) from the sums the statements leave. The work lists' and
// recaps' reads a window or a print makes are read as the floor reads them:
// the program shows them, so the reference does not skip them.
//
// The embedded engine's SQL (SQLite 3.15) has neither UPDATE ... FROM nor
// windows nor powers: there the figures go into a scratch table indexed by
// the row's id and each column is read from it, a selection's order comes
// from a scratch table's row ids, and an annuity's payment from a scratch
// table of the distinct terms, computed once each by the program's rule. The
// words of a rounded instalment on the work list, a text rule of the
// program, come from a scratch table of the amounts met, on both engines.
//
// What set statements cannot express as the program does: a time-deposit
// target that two deposits credit on one day carries the first credit into
// the second (one row updated twice in order); the statements credit each
// target once with the sum of its deposits, which equals the row rule when
// no target is named twice (as in this cooperative, one deposit a member).
#pragma once

#include "tutup_bulan_floor.h"

namespace bare {

namespace tutup {

// The few expressions the two engines write differently.
class Sql {
public:
    explicit Sql(bool pg) : pg_(pg) {}
    // To whole cents, halves away from zero (core::sen). A rule's exact half
    // reaches the engine as the nearest double, a hair off the half: as the
    // program does (ui::bulat), a figure within a few units in its last place
    // of the half counts as the half. The server's cast to NUMERIC keeps 15
    // digits, which makes those figures the half already.
    std::string sen(const std::string& x) const {
        if (pg_) return "ROUND(CAST((" + x + ") * 100 AS NUMERIC))";
        const std::string v = "((" + x + ") * 100)", a = "ABS" + v, b = "CAST(" + a + " AS INTEGER)";
        return "(CASE WHEN " + setengah(a, b) + " THEN (CASE WHEN " + v + " < 0 THEN -1 ELSE 1 END) * (" + b +
               " + 1) ELSE ROUND" + v + " END)";
    }
    std::string rupiah(const std::string& sen) const {
        return pg_ ? "CAST((" + sen + ") / 100.0 AS DOUBLE PRECISION)" : "((" + sen + ") / 100.0)";
    }
    std::string bulat_sen(const std::string& x) const { return rupiah(sen(x)); }
    // To the whole rupiah, halves to even (core::bulatkan_rupiah), for amounts
    // >= 0, a half counted as the program counts it (see sen).
    std::string genap(const std::string& x) const {
        const std::string a = "(" + x + ")";
        const std::string b = pg_ ? "FLOOR" + a : "CAST(" + a + " AS INTEGER)";
        const std::string ganjil = pg_ ? "MOD(CAST(" + b + " AS BIGINT), 2)" : "(" + b + " % 2)";
        return "(CASE WHEN " + setengah(a, b) + " THEN " + b + " + " + ganjil + " ELSE ROUND(" + a + ") END)";
    }
    // An instalment raised to the next whole hundred (core::bulatkan_ratusan),
    // for amounts >= 0; exactly 1 stays 1 with `satu_tetap`.
    std::string ratusan(const std::string& x, bool satu_tetap) const {
        const std::string n = "CAST(" + genap(x) + " AS " + (pg_ ? "BIGINT" : "INTEGER") + ")";
        return "(CASE WHEN " + std::string(satu_tetap ? "(" + x + ") = 1 THEN 1 WHEN " : "") + n + " % 100 > 0 THEN (" + n +
               " / 100) * 100 + 100 ELSE " + x + " END)";
    }
    // A number into a text column, as a bound number is stored there.
    std::string teks(const std::string& x) const { return pg_ ? "CAST(" + x + " AS TEXT)" : x; }
    // A scratch table made anew (the embedded engine's in its temp schema).
    std::string buang(const std::string& tabel) const { return "DROP TABLE IF EXISTS " + std::string(pg_ ? "" : "temp.") + tabel; }
    // Days from an ISO date column to the ISO date bound as text.
    std::string hari(const std::string& kolom, const std::string& sampai) const {
        return pg_ ? "(CAST('" + sampai + "' AS DATE) - CAST(SUBSTR(" + kolom + ", 1, 10) AS DATE))"
                   : "CAST(julianday('" + sampai + "') - julianday(SUBSTR(" + kolom + ", 1, 10)) AS INTEGER)";
    }
    // A column the embedded planner is not to search by its index.
    std::string lepas(const std::string& kolom) const { return pg_ ? kolom : "+" + kolom; }
    // The k-th number (from 0) of a block drawn from counter value `c0`.
    std::string nomor(const std::string& prefix, long long c0, const std::string& k) const {
        const std::string d = "((" + std::to_string(c0 - 1) + " + " + k + ") % 99999 + 2)";
        const std::string v = "(CASE WHEN " + d + " = 100000 THEN 1 ELSE " + d + " END)";
        return pg_ ? "'" + prefix + "' || LPAD(CAST(" + v + " AS TEXT), 5, '0')" : "'" + prefix + "' || printf('%05d', " + v + ")";
    }

private:
    // `a` (>= 0, with `b` its whole part) lies within the program's tolerance
    // of a half: some units in its last place, never more than a 64th.
    std::string setengah(const std::string& a, const std::string& b) const {
        return "ABS(" + a + " - " + b + " - 0.5) <= " + (pg_ ? "LEAST(" : "MIN(") + a +
               " * 8.8817841970012523e-16, 0.015625)";
    }
    bool pg_;
};

class TutupSet : public Berjam {
public:
    TutupSet(Mesin& m, const QDate& hari)
        : m_(m), sql_(m.server()), hari_(hari), iso_(s(hari.toString(Qt::ISODate))),
          awalan_(s(hari.toString(QStringLiteral("MMyy"))) + "01") {}

    void jasa(loans::MetodeJasa metode) {
        const loans::BentukJasa& b = loans::bentuk_jasa(metode);
        const std::string kode = s(b.kode_metode), posting = s(b.kode_posting);
        const double pm = m_.nilai("SELECT Nilai FROM tambahan2 WHERE kode = 'pm' ORDER BY id LIMIT 1");
        const std::string pilih = " WHERE keterangan = '" + kode + "' AND status2 = 'a' AND pinjaman >= 1";
        m_.mulai();
        const std::string jasa =
            metode == loans::MetodeJasa::Flat
                ? "CASE WHEN pinjaman > ? AND pinjaman >= " + sql_.genap("bunga / 100 * batas_kredit") + " THEN " +
                      sql_.genap("bunga / 100 * batas_kredit") + " ELSE 0 END"
                : "CASE WHEN pinjaman > ? THEN " + sql_.genap("bunga / 100 * (pinjaman - totalbunga)") + " ELSE 0 END";
        m_.siapkan("UPDATE pelanggan SET tbunga = " + jasa + pilih)->real(1, pm).jalan();
        m_.commit();
        m_.mulai();
        m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
        m_.exec("INSERT INTO temp_report (user_id, T1, T2, n1, n2, n3, n4, c1) SELECT '01', kode, nama, batas_kredit, "
                "bunga, tbunga, id, 0 FROM pelanggan" + pilih + " AND tbunga > 0 ORDER BY kode");
        m_.commit();
        daftar("SELECT id, T1, T2, n1, n2, n3, n4 FROM temp_report WHERE user_id = '01' ORDER BY T1, id", 7);
        m_.mulai();
        m_.exec("UPDATE temp_report SET c2 = 1 WHERE user_id = '01' AND c1 = 0");
        m_.exec("UPDATE pelanggan SET status4 = 'y'" + pilih +
                " AND kode IN (SELECT T1 FROM temp_report WHERE user_id = '01' AND c1 = 0 AND c2 = 1)");
        m_.exec("UPDATE pelanggan SET status4 = 'n', tbunga = 0" + pilih +
                " AND kode IN (SELECT T1 FROM temp_report WHERE user_id = '01' AND c1 = 0 AND c2 = 0)");
        m_.exec("DELETE FROM temp_report WHERE user_id = '01' AND c1 = 1");
        const std::string suku = m_.server() ? "TO_CHAR(bunga, 'FM999999990.00')" : "printf('%.2f', bunga)";
        m_.exec("INSERT INTO temp_report (user_id, T1, T2, T3, n1, n2, T15, c1) SELECT '01', kode, nama, " + suku + ", " +
                (metode == loans::MetodeJasa::Flat ? std::string("batas_kredit") : sql_.bulat_sen("pinjaman")) + ", " +
                sql_.bulat_sen("tbunga") + ", '" + posting + "', 1 FROM pelanggan" + pilih +
                " AND tbunga > 0 AND status4 <> 'n' ORDER BY kode");
        m_.commit();
        // The frozen rows first: with the loans' own filters the embedded
        // planner would walk the loans and search the scratch rows for each.
        // The frozen rows lead: were the loans' own columns offered to the
        // embedded planner, it would walk the loans by their index and search
        // the scratch rows for each.
        const std::string beku = " FROM temp_report JOIN pelanggan ON pelanggan.kode = CAST(temp_report.T1 AS citext) "
                                 "WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND COALESCE(temp_report.T15, '') = '" +
                                 posting + "' AND " + sql_.lepas("pelanggan.status2") + " = 'a' AND " +
                                 sql_.lepas("pelanggan.keterangan") + " = '" + kode + "' AND " +
                                 sql_.lepas("pelanggan.pinjaman") + " >= 1 AND " + sql_.sen("pelanggan.tbunga") + " > 0";
        jalan_jasa(posting, "Auto", s(b.awal_jurnal) + "Semua", s(b.keterangan_kartu), beku, "pelanggan.tbunga", "");
    }

    void jasa_rc() {
        const bool rcbulat = m_.nilai("SELECT CASE WHEN Status = 'y' THEN 1 ELSE 0 END FROM tambahan WHERE aplikasi = "
                                      "'RCBulat' ORDER BY id LIMIT 1") != 0;
        const double pm = m_.nilai("SELECT Nilai FROM tambahan2 WHERE kode = 'pm' ORDER BY id LIMIT 1");
        const std::string pilih = " WHERE keterangan = 'rc' AND status2 = 'a' AND pinjaman > 0 AND tanggal IS NOT NULL "
                                  "AND tanggal <> ''";
        std::string jhari = sql_.hari("tanggal", iso_);
        if (rcbulat && hari_.daysInMonth() == 31) jhari = "(CASE WHEN " + jhari + " > 0 THEN " + jhari + " - 1 ELSE 0 END)";
        const std::string faktor =
            hari_.month() == 2 ? "(CASE WHEN " + jhari + " IN (28, 29) THEN 1.0 WHEN " + jhari + " >= 30 THEN 1.0 ELSE " +
                                     jhari + " / 30.0 END)"
                               : "(CASE WHEN " + jhari + " >= 30 THEN 1.0 ELSE " + jhari + " / 30.0 END)";
        const double batas = std::nearbyint(pm * 10000) / 10000;
        m_.mulai();
        m_.siapkan("UPDATE pelanggan SET jhari = " + jhari + ", bunga2 = CASE WHEN pinjaman > ? THEN tbunga + " +
                   sql_.genap("pinjaman * (bunga / 100) * " + faktor) + " ELSE 0 END" + pilih)
            ->real(1, batas)
            .jalan();
        daftar("SELECT kode, nama, pinjaman, tanggal, bunga, jhari, tbunga, bunga2 FROM pelanggan" + pilih + " ORDER BY kode", 8);
        m_.commit();
        // Nothing moved the loans between the recap and the run here, so every
        // loan is charged the recap's figure.
        jalan_jasa("pr", "-", "Jasa Pinjaman", "Jasa Pinjaman", " FROM pelanggan" + pilih, "pelanggan.bunga2",
                   ", tbunga = 0, tanggal = '" + iso_ + "'");
    }

    // The instalment payments of one method, the interest part as the
    // interest run billed it: the parts and the instalment of every loan in
    // one statement, the work list as one INSERT ... SELECT; the ticks in one
    // statement; the card lines as one INSERT ... SELECT, the loans in one
    // UPDATE, one journal from the sums per product.
    void angsuran(loans::MetodeAngsuran metode) {
        const loans::BentukAngsuran& b = loans::bentuk_angsuran(metode);
        const loans::Metode lm = loans::metode_dari_kode(b.kode_metode);
        if (lm == loans::Metode::TanpaBunga) throw std::runtime_error("the no-interest run is not written as set statements");
        const std::string kode = s(b.kode_metode);
        // loans::sisa_angsuran, and the billed interest beside it as the rules read them.
        const std::string sisa = "(CASE WHEN totalbunga < 0 THEN pinjaman - totalbunga ELSE pinjaman END)";
        const std::string ditagih = "(CASE WHEN totalbunga < 0 THEN 0 ELSE totalbunga END)";
        const std::string dasar = " FROM pelanggan WHERE keterangan = '" + kode + "' AND status2 = 'a' AND " + sisa + " >= 1";
        m_.mulai();
        m_.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
        // The principal part, where the terms give one.
        std::string sah = "waktu <> 0", pokok;
        if (lm == loans::Metode::Anuitas) {
            sah += " AND bunga <> 0";
            std::string a = "(bunga / 100 * batas_kredit) / (1 - 1 / POWER(bunga / 100 + 1, waktu))";
            if (!m_.server()) {
                // The embedded engine's SQL has no powers: the payment of each
                // distinct term computed once, in a scratch table.
                m_.exec(sql_.buang("anuitas"));
                m_.exec("CREATE TEMP TABLE anuitas (batas_kredit REAL, bunga REAL, waktu REAL, a REAL)");
                m_.exec("CREATE UNIQUE INDEX temp.anuitas_syarat ON anuitas (batas_kredit, bunga, waktu)");
                auto tambah = m_.siapkan("INSERT INTO anuitas VALUES (?, ?, ?, ?)");
                auto q = m_.siapkan("SELECT DISTINCT batas_kredit, bunga, waktu" + dasar + " AND " + sah);
                while (q->baris())
                    if (const auto pa = loans::angsuran_anuitas(q->angka(0), q->angka(1), q->angka(2)))
                        tambah->real(1, q->angka(0)).real(2, q->angka(1)).real(3, q->angka(2)).real(4, *pa).jalan();
                a = "(SELECT anuitas.a FROM anuitas WHERE anuitas.batas_kredit = pelanggan.batas_kredit AND anuitas.bunga = "
                    "pelanggan.bunga AND anuitas.waktu = pelanggan.waktu)";
            }
            pokok = a + " - bunga / 100 * (" + sisa + " - " + ditagih + ")";
        } else {
            pokok = "CASE WHEN batas_kredit / waktu > " + sisa + " - tbunga THEN (CASE WHEN " + ditagih + " > 1 THEN " + sisa +
                    " - tbunga ELSE " + sisa + " END) ELSE batas_kredit / waktu END";
        }
        // A closing instalment (no interest due, no more owed than the
        // principal part, or than plafond / term for flat) is the whole outstanding amount.
        const std::string pokok_kini = "(CASE WHEN sah = 1 THEN pk ELSE bunga2 END)";
        const std::string penutup = "(CASE WHEN tbunga <> 0 THEN 0 " +
                                    std::string(lm == loans::Metode::Flat
                                                    ? "WHEN waktu = 0 THEN 0 WHEN sisa <= " + sql_.genap("batas_kredit / waktu")
                                                    : "WHEN sisa <= " + sql_.genap(pokok_kini)) +
                                    " THEN 1 ELSE 0 END)";
        ubah_dari({"status4", "bunga2", "angsuran"},
                  "SELECT id, CASE WHEN sah = 1 THEN 'n' ELSE status4 END AS status4, CASE WHEN tutup = 1 THEN sisa ELSE "
                  "pokok END AS bunga2, CASE WHEN tutup = 1 THEN sisa WHEN sah = 1 THEN pk + tbunga ELSE angsuran END AS "
                  "angsuran FROM (SELECT id, status4, angsuran, tbunga, sisa, sah, pk, " + pokok_kini + " AS pokok, " +
                      penutup + " AS tutup FROM (SELECT id, status4, bunga2, angsuran, tbunga, batas_kredit, waktu, " + sisa +
                      " AS sisa, CASE WHEN " + sah + " THEN 1 ELSE 0 END AS sah, CASE WHEN " + sah + " THEN " + pokok +
                      " END AS pk" + dasar + ") a) b",
                  {}, "pelanggan");
        // The work list, each rounded instalment with its words (a text rule
        // of the program, looked up from a scratch table of the amounts met).
        const std::string daftar_ini = dasar + (b.buang_bunga_negatif ? " AND tbunga >= 0" : "");
        const std::string bulat = sql_.ratusan("angsuran", b.satu_tetap_daftar);
        m_.exec(sql_.buang("kata"));
        m_.exec(std::string("CREATE TEMP TABLE kata (jumlah ") + (m_.server() ? "DOUBLE PRECISION" : "REAL") + ", teks TEXT)");
        {
            auto tambah = m_.siapkan("INSERT INTO kata VALUES (?, ?)");
            auto q = m_.siapkan("SELECT DISTINCT " + bulat + daftar_ini);
            while (q->baris()) tambah->real(1, q->angka(0)).salin(2, s(loans::terbilang_angsuran(q->angka(0)))).jalan();
        }
        m_.exec(std::string("CREATE UNIQUE INDEX ") + (m_.server() ? "" : "temp.") + "kata_jumlah ON kata (jumlah)");
        m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
        m_.exec("INSERT INTO temp_report (user_id, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, n1, n2, n3, n4, n5, c1, c2, c3, c4, "
                "c5) SELECT '01', kode, nama, kontak, tgl_registrasi, " + sql_.teks("batas_kredit") + ", " + sql_.teks("waktu") +
                ", (SELECT kata.teks FROM kata WHERE kata.jumlah = " + bulat + "), " + sql_.teks("bunga") + ", " +
                (b.tulis_t9 ? sql_.teks("CASE WHEN angsuran = 0 THEN NULL ELSE batas_kredit / angsuran END") : "NULL") + ", " +
                sql_.teks("ke") + ", " + bulat + ", ke, bunga2, tbunga, angsuran, 0, 0, 0, 0, 0" + daftar_ini + " ORDER BY kode");
        daftar("SELECT id, T1, T2, n3, n4, n5, n1, T5, T6, T8, T10 FROM temp_report WHERE user_id = '01' ORDER BY T1, id", 11);
        m_.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
        m_.commit();
        tanda_rekap();
        m_.mulai();
        m_.exec("UPDATE pelanggan SET status4 = 'y' WHERE keterangan = '" + kode + "' AND status2 = 'a' AND kode IN (SELECT "
                "T1 FROM temp_report WHERE user_id = '01')");
        m_.commit();
        Kunci kunci(m_, s(b.kode_posting), iso_);
        // Nothing moved the loans between the list and the run here, so every
        // listed loan still active and owing is paid its listed parts.
        const std::string beku = " FROM temp_report JOIN pelanggan ON pelanggan.kode = CAST(temp_report.T1 AS citext) WHERE "
                                 "temp_report.user_id = '01' AND temp_report.T1 <> '' AND " +
                                 sql_.lepas("pelanggan.keterangan") + " = '" + kode + "' AND " +
                                 sql_.lepas("pelanggan.status2") + " = 'a' AND (CASE WHEN pelanggan.totalbunga < 0 THEN "
                                 "pelanggan.pinjaman - pelanggan.totalbunga ELSE pelanggan.pinjaman END) >= 1";
        const std::string pc = sql_.bulat_sen("temp_report.n3"), jc = sql_.bulat_sen("temp_report.n4");
        const std::string gl = kartu_pinjaman(beku,
                                              "pelanggan.kode AS kode, pelanggan.nama AS nama, pelanggan.pinjaman AS pinjaman, "
                                              "CAST(pelanggan.ke AS INTEGER) AS ke, " + pc + " AS pc, " + jc + " AS jc",
                                              "kode, 'auto', nama, 0, pc + jc, pinjaman - (pc + jc), NULL, '" + iso_ +
                                                  "', 'b', 'ANGSURAN - AUTO ', 'b', pc, jc, " + (b.ke_kartu ? "ke" : "NULL"));
        // Per product in the order first met: the principal parts, the
        // interest parts and what the rounding up to hundreds adds.
        PerAkun per;
        long long bunga = 0, selisih = 0;
        {
            const std::string pokok_sen = sql_.sen("temp_report.n3"), jasa_sen = sql_.sen("temp_report.n4");
            const std::string tambah = sql_.sen(sql_.ratusan(pc + " + " + jc, b.satu_tetap_daftar)) + " - " + pokok_sen +
                                       " - " + jasa_sen;
            auto q = m_.siapkan("SELECT UPPER(TRIM(pelanggan.perkiraan)), SUM(" + pokok_sen + "), SUM(" + jasa_sen +
                                "), SUM(CASE WHEN " + tambah + " > 0 THEN " + tambah + " ELSE 0 END)" + beku +
                                " GROUP BY UPPER(TRIM(pelanggan.perkiraan)) ORDER BY MIN(pelanggan.kode)");
            while (q->baris()) {
                per.tambah(q->str(0), "", std::llround(q->angka(1)));
                bunga += std::llround(q->angka(2));
                selisih += std::llround(q->angka(3));
            }
        }
        ubah_dari({"pinjaman", "totalbunga", "tanggal", "ke", "bungaterbayar", "tbunga"},
                  "SELECT pelanggan.id AS id, pelanggan.pinjaman - (" + pc + " + " + jc + ") AS pinjaman, pelanggan.totalbunga - " +
                      jc + " AS totalbunga, '" + iso_ + "' AS tanggal, pelanggan.ke + 1 AS ke, pelanggan.bungaterbayar + " + jc +
                      " AS bungaterbayar, 0 AS tbunga" + beku,
                  {}, "pelanggan");
        jurnal_angsuran(m_, b, gl, iso_, per, bunga, selisih, kunci);
    }

    // A collective run: the routine deposits into voluntary accounts, or the
    // mandatory savings.
    void kolektif(bool wajib) {
        const std::string jenis = wajib ? "pw" : "skr";
        const std::string syarat = wajib ? "pemasok.jenis = 'w' AND pemasok.status2 = 'a'"
                                         : "pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.status3 = 'y' AND "
                                           "pemasok.status5 = 'n'";
        const std::string setor = wajib ? "produk.bunga" : "pemasok.nilaiproduk";
        const std::string jumlah_daftar = wajib ? "pemasok.tabungan - pemasok.batas_kredit, produk.bunga, pemasok.tabungan - "
                                                  "pemasok.batas_kredit + produk.bunga"
                                                : "pemasok.tabungan, pemasok.nilaiproduk, pemasok.tabungan + "
                                                  "pemasok.nilaiproduk";
        const std::string produk_join = wajib ? " JOIN produk ON produk.nama = pemasok.produk" : "";
        m_.mulai();
        m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
        m_.exec("INSERT INTO temp_report (user_id, T1, T2, T3, n1, n2, n3, c1, T15) SELECT '01', pemasok.kode, pemasok.fax, "
                "pemasok.nama, " + jumlah_daftar + ", 0, '" + jenis + "' FROM pemasok" + produk_join + " WHERE " + syarat +
                " AND pemasok.status5 = 'n' ORDER BY pemasok.kode");
        m_.commit();
        daftar("SELECT id, T1, T2, T3, n1, n2, n3 FROM temp_report WHERE user_id = '01' ORDER BY T1, id", 7);
        m_.mulai();
        // The ticks (and the listed deposits) written where they differ, in one statement.
        const std::string daftar_ini = "SELECT pemasok.id AS id, 'y' AS status4" +
                                       std::string(wajib ? ", temp_report.n2 AS nilaiproduk" : "") +
                                       " FROM temp_report JOIN pemasok ON pemasok.kode = CAST(temp_report.T1 AS citext) "
                                       "WHERE temp_report.user_id = '01' AND " + syarat +
                                       " AND (pemasok.status4 IS NULL OR pemasok.status4 <> 'y'" +
                                       (wajib ? " OR pemasok.nilaiproduk IS NULL OR pemasok.nilaiproduk <> temp_report.n2"
                                              : "") + ")";
        ubah_dari(wajib ? std::vector<std::string>{"status4", "nilaiproduk"} : std::vector<std::string>{"status4"},
                  daftar_ini);
        m_.exec("UPDATE temp_report SET c1 = 1 WHERE user_id = '01'");
        daftar("SELECT pemasok.kode, pemasok.fax, pemasok.nama, pemasok.tabungan, " + jumlah_daftar + ", pemasok.batas_kredit, "
               "pemasok.status5 FROM temp_report JOIN pemasok ON pemasok.kode = CAST(temp_report.T1 AS citext)" + produk_join +
               " WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = '" + jenis + "' AND " + syarat +
               " AND pemasok.status5 = 'n' AND pemasok.status4 = 'y' ORDER BY pemasok.kode", 9);
        m_.commit();
        tanda_rekap();
        Kunci kunci(m_, jenis, iso_);
        siapkan_produk();
        const std::string set = " FROM temp_report JOIN pemasok ON pemasok.kode = CAST(temp_report.T1 AS citext)" +
                                std::string(kProduk) + " WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND "
                                "temp_report.T15 = '" + jenis + "' AND " +
                                (wajib ? "pemasok.jenis = 'w' AND pemasok.status2 = 'a' AND pemasok.status5 = 'n'" : syarat);
        const long long n = std::llround(m_.nilai("SELECT COUNT(*)" + set));
        const std::string gl = Nomor(m_, hari_).ambil("GL", 1)[0];
        const long long pn = hitung("PN", n);
        const std::string jumlah = sql_.bulat_sen(wajib ? "COALESCE(temp_report.n2, 0)" : "pemasok.nilaiproduk");
        const std::string baru = wajib ? sql_.bulat_sen("pemasok.tabungan + " + jumlah)
                                       : sql_.rupiah(sql_.sen("pemasok.tabungan") + " + " + sql_.sen(jumlah));
        m_.exec("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, kredit, sisa, "
                "Status, cetak, ket, nomor_jurnal) SELECT " + sql_.nomor("PN" + awalan_, pn, "k") + ", '" + iso_ +
                "', kode, nama, 'AUTO', '" + (wajib ? "Simp Wajib Semua" : "STR-SETORAN (AUTO)") + "', 0, jumlah, baru, "
                "'b', 'b', 'Semua', '" + gl + "' FROM " +
                berurut("pemasok.kode AS kode, pemasok.nama AS nama, " + jumlah + " AS jumlah, " + baru + " AS baru", set,
                        "pemasok.kode"));
        const auto per = per_produk("SELECT pemasok.produk, SUM(" + sql_.sen(jumlah) + ")" + set + " GROUP BY pemasok.produk");
        if (wajib) {
            ubah_dari({"tabungan"}, "SELECT pemasok.id AS id, " + baru + " AS tabungan" + set);
        } else {
            // The interest accrued since the last movement, then the deposit.
            const std::string hari_lalu = sql_.hari("pemasok.tanggal", iso_);
            ubah_dari({"Status", "tabungan", "batas_kredit", "tanggal", "tbunga"},
                      "SELECT pemasok.id AS id, 'p' AS Status, " + baru + " AS tabungan, CASE WHEN pemasok.batas_kredit IS "
                      "NULL OR pemasok.batas_kredit = 0 THEN " + jumlah + " ELSE pemasok.batas_kredit END AS batas_kredit, '" +
                      iso_ + "' AS tanggal, CASE WHEN pemasok.tanggal IS NULL OR pemasok.tanggal = '' THEN 0 ELSE "
                      "pemasok.tbunga + pemasok.tabungan * (COALESCE(prod.bunga, 0) / 100) * (" + hari_lalu +
                      " / 30.0) END AS tbunga" + set);
        }
        Buku buku(m_);
        long long total = 0;
        for (const auto& p : per.baris()) total += p.sen;
        buku.header(gl.c_str(), iso_.c_str(), "-", wajib ? "Simp Wajib Semua" : "POSTING SETORAN : Semua",
                    core::dari_sen(total), "ht", nullptr);
        buku.line(gl.c_str(), iso_.c_str(), "01.100", "Kas", core::dari_sen(total), 0);
        for (const auto& p : per.baris()) buku.line(gl.c_str(), iso_.c_str(), p.akun, p.nama.c_str(), 0, core::dari_sen(p.sen));
        kunci.selesai(buku);
    }

    void bunga_simpanan(const savings::SetelanBunga& st) {
        if (st.rata) throw std::runtime_error("the average-balance rule is not written as set statements");
        siapkan_produk();
        const QDate awal(hari_.year(), hari_.month(), 1);
        const std::string bulan_ini = "(pemasok.jhari IS NULL OR pemasok.jhari <> 30) AND SUBSTR(pemasok.tgl_registrasi, 1, "
                                      "7) = '" + s(awal.toString(QStringLiteral("yyyy-MM"))) + "'";
        const std::string cukup = "pemasok.batas_kredit IS NOT NULL AND pemasok.batas_kredit >= " + num(st.sm);
        const std::string pilih = " WHERE pemasok.jenis = 't' AND pemasok.status2 = 'a' AND pemasok.status5 = 'n'";
        // Each account's days, interest and tax computed once, from its
        // product's rate joined once.
        const std::string hari_bunga =
            "SELECT pemasok.id AS id, pemasok.batas_kredit AS batas_kredit, COALESCE(prod.bunga, 0) AS suku, CASE WHEN " +
            bulan_ini + " THEN " + sql_.hari("pemasok.tgl_registrasi", iso_) + " ELSE 30 END AS jhari FROM pemasok" +
            kProduk + pilih;
        const std::string bunga =
            "SELECT id, jhari, CASE WHEN batas_kredit IS NOT NULL AND batas_kredit >= " + num(st.sm) + " THEN " +
            sql_.genap("CASE WHEN jhari = 30 THEN suku * batas_kredit / 100.0 ELSE suku * batas_kredit * jhari / 3000.0 END") +
            " ELSE 0 END AS bunga FROM (" + hari_bunga + ") a";
        const std::string pajak = st.pajak ? "CASE WHEN bunga > " + num(st.potpajak) + " THEN bunga * " + num(st.nilpajak) +
                                                 " / 100.0 ELSE 0 END"
                                           : std::string("0");
        m_.mulai();
        ubah_dari({"jhari", "bunga", "pajak"}, "SELECT id, jhari, bunga, " + pajak + " AS pajak FROM (" + bunga + ") b");
        m_.exec("DELETE FROM temp_report WHERE user_id = '01' AND c1 = 1");
        // The figures as just stored, to the cent; the text of the rate as the print shows it.
        m_.exec("INSERT INTO temp_report (user_id, T1, T2, T15, n1, n2, n3, n4, n5, n6, n7, T4, c1) SELECT '01', "
                "pemasok.kode, pemasok.nama, 'pt', pemasok.tabungan, pemasok.batas_kredit, prod.bunga, pemasok.jhari, " +
                sql_.bulat_sen("pemasok.bunga") + ", " + sql_.bulat_sen("pemasok.pajak") + ", " +
                sql_.rupiah(sql_.sen("pemasok.tabungan") + " + " + sql_.sen("pemasok.bunga") + " - " +
                            sql_.sen("pemasok.pajak")) +
                ", CAST(prod.bunga AS TEXT), 1 FROM pemasok JOIN prod ON prod.kunci = UPPER(TRIM(pemasok.produk))" + pilih +
                " AND prod.bunga IS NOT NULL AND " + cukup + " ORDER BY pemasok.kode");
        daftar("SELECT T1, T2, n1, n2, T4, n4, n5, n6, n7, n3 FROM temp_report WHERE user_id = '01' AND c1 = 1 "
               "AND T15 = 'pt' ORDER BY id", 10);
        m_.commit();
        tanda_rekap();
        Kunci kunci(m_, "pt", iso_);
        const std::string set = " FROM temp_report JOIN pemasok ON pemasok.kode = CAST(temp_report.T1 AS citext) WHERE "
                                "temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = 'pt' AND "
                                "pemasok.jenis = 't' AND pemasok.status2 = 'a' AND pemasok.status5 = 'n' AND "
                                "pemasok.batas_kredit >= " + num(st.sm);
        const std::string b = sql_.bulat_sen("temp_report.n5"), p = st.pajak ? sql_.bulat_sen("temp_report.n6") : "0";
        kredit(set, b, p, "'auto'", "'JASA (AUTO)'", "'auto'", "'" + s(st.namapajak) + " (AUTO)'",
               {{"tanggal", "'" + iso_ + "'"}, {"tbunga", "0"}}, true,
               {"auto", "POSTING Jasa Simpanan " + s(QLocale().toString(hari_, QStringLiteral("MMM/yy"))), "05.100",
                "Biaya Jasa Simpanan", st.pajak, s(st.noperpajak), s(st.naperpajak)},
               kunci);
    }

    void bunga_berjangka(const savings::SetelanBerjangka& st) {
        const savings::SeleksiDeposan sel = savings::deposan_berbunga_hari_ini();
        siapkan_produk();
        const std::string where = s(sel.where);
        const std::string bunga = "SELECT pemasok.id AS id, " + sql_.genap("prod.bunga * pemasok.batas_kredit / 1200.0") +
                                  " AS bunga FROM pemasok" + kProduk + " WHERE " + where;
        const std::string pajak = st.pajak ? "CASE WHEN bunga > " + num(st.potpajak) + " THEN bunga * " + num(st.nilpajak) +
                                                 " / 100.0 ELSE 0 END"
                                           : std::string("0");
        m_.mulai();
        ubah_dari({"bunga", "pajak"}, "SELECT id, bunga, " + pajak + " AS pajak FROM (" + bunga + ") a", sel.nilai);
        m_.exec("DELETE FROM temp_report WHERE user_id = '01' AND c1 = 1");
        const std::string tgl = m_.server() ? "TO_CHAR(CAST(SUBSTR(pemasok.tgl_registrasi, 1, 10) AS DATE), 'DD-Mon-YY')"
                                            : "pemasok.tgl_registrasi";
        ikat_semua(*m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T15, T3, n1, n2, n3, T4, n4, c1) SELECT '01', "
                               "pemasok.kode, pemasok.nama, 'pd', " + tgl + ", pemasok.batas_kredit, prod.bunga, "
                               "pemasok.bunga, pemasok.email, pemasok.pajak, 1 FROM pemasok" + kProduk + " WHERE " + where +
                               " ORDER BY pemasok.kode"),
                   sel.nilai)
            .jalan();
        daftar("SELECT T1, T2, T3, n1, n2, n3, T4, n4 FROM temp_report WHERE user_id = '01' AND c1 = 1 AND T15 = 'pd' "
               "ORDER BY id", 8);
        m_.commit();
        tanda_rekap();
        Kunci kunci(m_, "pd", iso_);
        // Each target once, with what its deposits bring; its interest accrued
        // since its last movement first.
        const std::string dep = s(QString(sel.where).replace(QStringLiteral("pemasok."), QStringLiteral("dep.")));
        const std::string set = " FROM temp_report JOIN pemasok dep ON dep.kode = CAST(temp_report.T1 AS citext) JOIN "
                                "pemasok ON pemasok.kode = CAST(TRIM(dep.email) AS citext) WHERE temp_report.user_id = '01' "
                                "AND temp_report.c1 = 1 AND temp_report.T15 = 'pd' AND " + dep;
        for (const QVariant& v : sel.nilai) nilai_.push_back(v);
        const std::string b = sql_.bulat_sen("temp_report.n3"), p = st.pajak ? sql_.bulat_sen("temp_report.n4") : "0";
        const std::string tbunga = "CASE WHEN pemasok.tanggal IS NULL OR pemasok.tanggal = '' THEN 0 WHEN pemasok.tbunga IS "
                                   "NULL THEN NULL ELSE pemasok.tbunga + " + sql_.hari("pemasok.tanggal", iso_) +
                                   " / 30.0 * (prod.bunga / 100.0 * pemasok.tabungan) END";
        const std::string tanggal = "CASE WHEN pemasok.tanggal IS NULL OR pemasok.tanggal = '' OR pemasok.tbunga IS NOT NULL "
                                    "THEN '" + iso_ + "' ELSE pemasok.tanggal END";
        kredit(set, b, p, "'-'", "'Jasa Simp.Berjangka'", "'auto'", "'" + s(st.namapajak) + " (AUTO)'",
               {{"batas_kredit", "CASE WHEN pemasok.batas_kredit IS NULL OR pemasok.batas_kredit = 0 THEN m.b ELSE "
                                 "pemasok.batas_kredit END"},
                {"tanggal", tanggal},
                {"tbunga", tbunga}},
               false,
               {"-", "Jasa Simp.Berjangka " + s(hari_.toString(QStringLiteral("dd/MM/yy"))), "05.200",
                "Biaya Jasa Simpanan Berjangka", st.pajak, s(st.noperpajak), s(st.naperpajak)},
               kunci);
        nilai_.clear();
    }

    void potongan(double jumlah, const std::string& keterangan, const std::string& akun, const std::string& nama) {
        siapkan_produk();
        const std::string pilih = " FROM pemasok" + std::string(kProduk) + " WHERE pemasok.jenis = 't' AND pemasok.tabungan > "
                                  "0 AND pemasok.status2 = 'a' AND pemasok.status5 = 'n' AND pemasok.status_pot = 'y'";
        const std::string minimum = "COALESCE(prod.saldo, 0)";
        const std::string suku = "COALESCE(prod.bunga, 0)";
        const std::string j = num(jumlah);
        const std::string boleh = "NOT (" + minimum + " > 0 AND " + sql_.sen("pemasok.tabungan") + " - " + sql_.sen(j) +
                                  " < " + sql_.sen(minimum) + ")";
        const std::string pot = "(CASE WHEN pemasok.tabungan > " + j + " THEN " + j + " ELSE pemasok.tabungan END)";
        const std::string sisa = sql_.rupiah(sql_.sen("pemasok.tabungan") + " - " + sql_.sen(pot));
        m_.mulai();
        m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
        const std::string semua = berurut("pemasok.kode AS kode, pemasok.nama AS nama, pemasok.tabungan AS tabungan, " + pot +
                                              " AS pot, " + sisa + " AS sisa, CASE WHEN " + boleh + " THEN 1 ELSE 0 END AS boleh",
                                          pilih, "pemasok.kode");
        m_.exec("INSERT INTO temp_report (user_id, n1, T1, T2, n2, n3, n4) SELECT '01', k + 1, kode, nama, tabungan, pot, "
                "sisa FROM " + semua + " WHERE boleh = 1 ORDER BY k");
        m_.commit();
        m_.nilai("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'");
        daftar("SELECT n1, T1, T2, n2, n3, n4 FROM temp_report WHERE user_id = '01' ORDER BY id", 6);
        tanda_rekap();
        m_.nilai("SELECT 1" + pilih + " ORDER BY pemasok.kode");
        daftar("SELECT DISTINCT pemasok.produk" + pilih, 1);
        Kunci kunci(m_, "pp", iso_);
        const std::string set = pilih + " AND " + boleh;
        const long long n = std::llround(m_.nilai("SELECT COUNT(*)" + set));
        const std::string gl = Nomor(m_, hari_).ambil("GL", 1)[0];
        const long long pn = hitung("PN", n);
        m_.exec("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, kredit, sisa, "
                "Status, cetak, ket, nomor_jurnal) SELECT " + sql_.nomor("PN" + awalan_, pn, "k") + ", '" + iso_ +
                "', kode, nama, 'auto', '" + keterangan + "', pot, 0, sisa, 'b', 'b', '', '" + gl + "' FROM " +
                berurut("pemasok.kode AS kode, pemasok.nama AS nama, " + pot + " AS pot, " + sisa + " AS sisa", set,
                        "pemasok.kode"));
        Buku buku(m_);
        const auto per = per_produk("SELECT pemasok.produk, SUM(" + sql_.sen(pot) + ")" + set + " GROUP BY pemasok.produk");
        const std::string hari_lalu = "(CASE WHEN pemasok.tanggal IS NULL OR pemasok.tanggal = '' THEN NULL ELSE " +
                                      sql_.hari("pemasok.tanggal", iso_) + " END)";
        ubah_dari({"tbunga", "tanggal", "tabungan"},
                  "SELECT pemasok.id AS id, CASE WHEN " + hari_lalu + " IS NULL THEN 0 ELSE pemasok.tbunga + pemasok.tabungan * (" +
                      suku + " / 100) * (" + hari_lalu + " / 30.0) END AS tbunga, '" + iso_ + "' AS tanggal, " + sisa +
                      " AS tabungan" + set);
        long long total = 0;
        for (const auto& p : per.baris()) total += p.sen;
        const std::string ket = keterangan + " " + s(QLocale().toString(hari_, QStringLiteral("MMM/yy")));
        buku.header(gl.c_str(), iso_.c_str(), "auto", ket.c_str(), core::dari_sen(total), "ht", nullptr);
        for (const auto& p : per.baris()) buku.line(gl.c_str(), iso_.c_str(), p.akun, p.nama.c_str(), core::dari_sen(p.sen), 0);
        buku.line(gl.c_str(), iso_.c_str(), akun, nama.c_str(), 0, core::dari_sen(total));
        kunci.selesai(buku);
    }

private:
    struct JurnalSet {
        std::string no_ref, keterangan, akun, nama;
        bool pajak;
        std::string akun_pajak, nama_pajak;
    };

    static std::string num(double v) {
        char b[40];
        std::snprintf(b, sizeof b, "%.17g", v);
        return b;
    }

    Perintah& ikat_semua(Perintah& p, const QVariantList& nilai) {
        for (int i = 0; i < nilai.size(); ++i) ikat(p, i + 1, nilai[i]);
        return p;
    }

    size_t daftar(const std::string& sql, int kolom) {
        auto q = m_.siapkan(sql);
        for (int i = 0; i < int(nilai_.size()) && sql.find('?') != std::string::npos; ++i) ikat(*q, i + 1, nilai_[size_t(i)]);
        std::vector<std::string> sel;
        size_t n = 0;
        while (q->baris()) {
            for (int c = 0; c < kolom; ++c) sel.push_back(q->str(c));
            ++n;
        }
        return n;
    }

    // The rows of `dari` (a FROM clause with its `?`) in the order `urut`, as
    // a source `x` with their place from 0 in `k`: a window on the server; on
    // the embedded engine, whose SQL has no windows, a scratch table whose
    // row ids follow the order the rows were written in.
    std::string berurut(const std::string& kolom, const std::string& dari, const std::string& urut) {
        if (m_.server())
            return "(SELECT " + kolom + ", ROW_NUMBER() OVER (ORDER BY " + urut + ") - 1 AS k" + dari + ") x";
        m_.exec("DROP TABLE IF EXISTS temp.urut");
        auto q = m_.siapkan("CREATE TEMP TABLE urut AS SELECT " + kolom + dari + " ORDER BY " + urut);
        const size_t kali = std::count(dari.begin(), dari.end(), '?');
        for (size_t i = 0; i < kali; ++i) ikat(*q, int(i + 1), nilai_[i % nilai_.size()]);
        q->jalan();
        return "(SELECT rowid - 1 AS k, * FROM temp.urut) x";
    }

    // The products once, by the name as an account names them (trimmed, upper
    // case; the first product of a name), in an indexed scratch table `prod`
    // that every statement of the close joins (kProduk).
    static constexpr const char* kProduk = " LEFT JOIN prod ON prod.kunci = UPPER(TRIM(pemasok.produk))";
    void siapkan_produk() {
        if (produk_siap_) return;
        const std::string temp = m_.server() ? "" : "temp.";
        m_.exec("DROP TABLE IF EXISTS " + temp + "prod");
        m_.exec("CREATE TEMP TABLE prod AS SELECT UPPER(TRIM(nama)) AS kunci, bunga, saldo FROM produk WHERE id IN "
                "(SELECT MIN(id) FROM produk GROUP BY UPPER(TRIM(nama)))");
        m_.exec("CREATE UNIQUE INDEX " + temp + "prod_kunci ON prod (kunci)");
        if (m_.server()) m_.exec("ANALYZE prod");
        produk_siap_ = true;
    }

    // Columns of `pemasok` (or of `tabel`) set from `sumber`, a SELECT of the
    // row's `id` and the new values under the columns' names, each computed
    // once per row (its `?` bound from `nilai`, in turn). On the server one
    // UPDATE ... FROM; the embedded engine's SQL has no UPDATE ... FROM, so the
    // values go into a scratch table indexed by id and each column is read
    // from it.
    void ubah_dari(const std::vector<std::string>& kolom, const std::string& sumber, const QVariantList& nilai = {},
                   const std::string& tabel = "pemasok") {
        const auto jalan = [&](const std::string& sql) {
            auto q = m_.siapkan(sql);
            const size_t kali = std::count(sql.begin(), sql.end(), '?');
            for (size_t i = 0; i < kali && !nilai.isEmpty(); ++i) ikat(*q, int(i + 1), nilai[int(i % size_t(nilai.size()))]);
            q->jalan();
        };
        std::string set;
        if (m_.server()) {
            for (const std::string& k : kolom) set += (set.empty() ? "" : ", ") + k + " = x." + k;
            jalan("UPDATE " + tabel + " SET " + set + " FROM (" + sumber + ") x WHERE x.id = " + tabel + ".id");
            return;
        }
        m_.exec("DROP TABLE IF EXISTS temp.ubah");
        jalan("CREATE TEMP TABLE ubah AS " + sumber);
        m_.exec("CREATE UNIQUE INDEX temp.ubah_id ON ubah (id)");
        // Every column from one look-up of the row's values (row values, as
        // the embedded engine has them).
        std::string dari;
        for (const std::string& k : kolom) {
            set += (set.empty() ? "" : ", ") + k;
            dari += (dari.empty() ? "" : ", ") + std::string("ubah.") + k;
        }
        m_.exec("UPDATE " + tabel + " SET (" + set + ") = (SELECT " + dari + " FROM ubah WHERE ubah.id = " + tabel +
                ".id) WHERE " + tabel + ".id IN (SELECT id FROM ubah)");
    }

    // The loan card lines of a run's set `dari` (a FROM clause), one INSERT
    // ... SELECT in code order: the run's GL number drawn, then an RN number
    // a line. `kolom` the set's columns, `nilai` the line's columns from the
    // loan's code to `ke` over them. The GL number back.
    std::string kartu_pinjaman(const std::string& dari, const std::string& kolom, const std::string& nilai) {
        const long long n = std::llround(m_.nilai("SELECT COUNT(*)" + dari));
        const std::string gl = Nomor(m_, hari_).ambil("GL", 1)[0];
        const long long rn = hitung("RN", n);
        m_.exec("INSERT INTO piutang (nomor, kode_pelanggan, no_ref, nama_pelanggan, debet, kredit, sisa, jatuh_tempo, "
                "tanggal, Status, keterangan, cetak, pokok, bunga, ke, nomor_jurnal) SELECT " +
                sql_.nomor("RN" + awalan_, rn, "k") + ", " + nilai + ", '" + gl + "' FROM " + berurut(kolom, dari, "pelanggan.kode"));
        return gl;
    }

    // A counter read and raised past `n` numbers; its value before.
    long long hitung(const char* kolom, long long n) {
        const long long c0 = std::llround(m_.nilai(std::string("SELECT ") + kolom + " FROM hitung WHERE user_id = '01'"));
        if (n > 0)
            m_.siapkan(std::string("UPDATE hitung SET ") + kolom + " = ? WHERE user_id = '01'")
                ->int64(1, (c0 - 1 + n) % 99999 + 1)
                .jalan();
        return c0;
    }

    // The run's totals per savings product, as journal lines per ledger account.
    PerAkun per_produk(const std::string& sql) {
        const auto produk = baca_produk(m_);
        PerAkun per;
        auto q = m_.siapkan(sql);
        for (int i = 0; i < int(nilai_.size()); ++i) ikat(*q, i + 1, nilai_[size_t(i)]);
        std::vector<std::pair<std::string, long long>> baris;
        while (q->baris()) baris.emplace_back(q->str(0), std::llround(q->angka(1)));
        for (const auto& [nama, sen] : baris) {
            const Produk* p = cari(produk, nama);
            per.tambah(p->link, p->deskripsi, sen);
        }
        return per;
    }

    void jalan_jasa(const std::string& posting, const char* no_ref, const std::string& keterangan,
                    const std::string& kartu_teks, const std::string& set, const std::string& jasa,
                    const std::string& ubah_kolom) {
        tanda_rekap();
        Kunci kunci(m_, posting, iso_);
        const double shu = m_.nilai("SELECT Nilai FROM tambahan2 WHERE kode = 'shu' ORDER BY id LIMIT 1");
        const std::string gl = kartu_pinjaman(set,
                                              "pelanggan.kode AS kode, pelanggan.nama AS nama, pelanggan.pinjaman AS pinjaman, "
                                              "pelanggan.ke AS ke, " + jasa + " AS jasa",
                                              "kode, '-', nama, jasa, 0, pinjaman + jasa, NULL, '" + iso_ + "', 'b', '" +
                                                  kartu_teks + "', 'b', 0, jasa, ke");
        const double total = m_.nilai("SELECT SUM(" + sql_.sen(jasa) + ")" + set) / 100;
        m_.exec("UPDATE pelanggan SET pinjaman = pinjaman + " + jasa + ", totalbunga = totalbunga + " + jasa +
                ", shu = shu + " + jasa + " * " + num(shu) + " / 100" + ubah_kolom + " WHERE pelanggan.id IN (SELECT "
                "pelanggan.id" + set + ")");
        Buku buku(m_);
        buku.header(gl.c_str(), iso_.c_str(), no_ref, s(qs(keterangan).left(50)).c_str(), total, "pt", nullptr);
        buku.line(gl.c_str(), iso_.c_str(), "01.300", "Piutang Jasa", total, 0);
        buku.line(gl.c_str(), iso_.c_str(), "04.100", "Pendapatan Jasa Pinjaman", 0, total);
        kunci.selesai(buku);
    }

    // Interest `b` and tax `p` (expressions over the set's rows) credited into
    // the accounts the set names, an interest line and a tax line each, then
    // the accounts' balances (and `lain`, more columns); the journal.
    void kredit(std::string set, std::string b, std::string p, const std::string& ref_b, const std::string& ket_b,
                const std::string& ref_p, const std::string& ket_p,
                const std::vector<std::pair<std::string, std::string>>& lain, bool rekening_sendiri, const JurnalSet& j,
                Kunci& kunci) {
        std::string urut = rekening_sendiri ? "pemasok.kode" : "dep.kode";
        QVariantList nilai_set;
        if (!m_.server()) {
            // The set, its joins and its figures, computed once into an
            // indexed scratch table that every statement below reads under
            // the name of the accounts (the server plans the joins of each
            // statement well enough as they are).
            m_.exec(sql_.buang("himpun"));
            auto q = m_.siapkan("CREATE TEMP TABLE himpun AS SELECT pemasok.id AS id, pemasok.kode AS kode, pemasok.nama AS "
                                "nama, pemasok.tabungan AS tabungan, pemasok.produk AS produk, " + b + " AS b, " + p +
                                " AS p, " + urut + " AS urut" + set);
            for (int i = 0; i < int(nilai_.size()) && set.find('?') != std::string::npos; ++i) ikat(*q, i + 1, nilai_[size_t(i)]);
            q->jalan();
            m_.exec("CREATE INDEX temp.himpun_kode ON himpun (kode)");
            set = " FROM himpun pemasok WHERE 1 = 1";
            b = "pemasok.b";
            p = "pemasok.p";
            urut = "pemasok.urut";
            nilai_set.swap(nilai_);
        }
        const auto ikat_set = [&](Perintah& q) -> Perintah& {
            for (int i = 0; i < int(nilai_.size()); ++i) ikat(q, i + 1, nilai_[size_t(i)]);
            return q;
        };
        double n = 0;
        {
            auto q = m_.siapkan("SELECT SUM(CASE WHEN " + b + " = 0 THEN 0 WHEN " + p + " <> 0 THEN 2 ELSE 1 END)" + set);
            if (ikat_set(*q).baris()) n = q->angka(0);
            q->tutup();
        }
        const std::string gl = Nomor(m_, hari_).ambil("GL", 1)[0];
        const long long pn = hitung("PN", std::llround(n));
        // The card lines in the run's order: each row's interest line, then its tax line.
        const std::string kolom_baris = "pemasok.kode AS kode, pemasok.nama AS nama, pemasok.tabungan AS tabungan, " + b +
                                        " AS b, " + p + " AS p, " + urut + " AS urut";
        const std::string garis = " FROM (SELECT " + kolom_baris + ", 0 AS baris" + set + " AND " + b + " <> 0 UNION ALL SELECT " +
                                  kolom_baris + ", 1 AS baris" + set + " AND " + b + " <> 0 AND " + p + " <> 0) g";
        const std::string setelah_bunga = sql_.sen("tabungan") + " + " + sql_.sen("b");
        const std::string x = berurut("kode, nama, tabungan, b, p, baris", garis, "urut, baris");
        auto kartu = m_.siapkan(
            "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, kredit, sisa, Status, "
            "cetak, ket, nomor_jurnal) SELECT " + sql_.nomor("PN" + awalan_, pn, "k") + ", '" + iso_ + "', kode, nama, "
            "CASE WHEN baris = 0 THEN " + ref_b + " ELSE " + ref_p + " END, CASE WHEN baris = 0 THEN " + ket_b + " ELSE " +
            ket_p + " END, CASE WHEN baris = 0 THEN 0 ELSE p END, CASE WHEN baris = 0 THEN b ELSE 0 END, CASE WHEN baris = 0 "
            "THEN " + sql_.rupiah(setelah_bunga) + " ELSE " + sql_.rupiah(setelah_bunga + " - " + sql_.sen("p")) +
            " END, 'b', 'b', '', '" + gl + "' FROM " + x);
        if (m_.server()) {
            const size_t kali = std::count(x.begin(), x.end(), '?');
            for (size_t i = 0; i < kali; ++i) ikat(*kartu, int(i + 1), nilai_[i % nilai_.size()]);
        }
        kartu->jalan();
        const auto per = per_produk("SELECT pemasok.produk, SUM(" + sql_.sen(b) + " - " + sql_.sen(p) + ")" + set +
                                    " AND " + b + " <> 0 GROUP BY pemasok.produk");
        long long bunga = 0, pajak = 0;
        {
            auto q = m_.siapkan("SELECT SUM(" + sql_.sen(b) + "), SUM(" + sql_.sen(p) + ")" + set);
            if (ikat_set(*q).baris()) {
                bunga = std::llround(q->angka(0));
                pajak = std::llround(q->angka(1));
            }
            q->tutup();
        }
        // The balances: each account once, with the sum of what its rows bring
        // (`m.sen`; `m.b` the interest, for an empty base), and the columns of
        // `lain` from the account as it stood and its product's rate.
        std::vector<std::string> kolom{"tabungan"};
        std::string sumber = "SELECT pemasok.id AS id, " + sql_.rupiah(sql_.sen("pemasok.tabungan") + " + m.sen") + " AS tabungan";
        for (const auto& [k, nilai] : lain) {
            kolom.push_back(k);
            sumber += ", " + nilai + " AS " + k;
        }
        sumber += " FROM (SELECT pemasok.kode AS kode, SUM(" + sql_.sen(b) + " - " + sql_.sen(p) + ") AS sen, SUM(" + b +
                  ") AS b" + set + " GROUP BY pemasok.kode) m JOIN pemasok ON pemasok.kode = m.kode" + kProduk;
        ubah_dari(kolom, sumber, nilai_);
        if (!nilai_set.isEmpty()) nilai_.swap(nilai_set);
        Buku buku(m_);
        buku.header(gl.c_str(), iso_.c_str(), j.no_ref.c_str(), s(qs(j.keterangan).left(50)).c_str(), core::dari_sen(bunga),
                    "ht", nullptr);
        buku.line(gl.c_str(), iso_.c_str(), j.akun, j.nama.c_str(), core::dari_sen(bunga), 0);
        for (const auto& x : per.baris()) buku.line(gl.c_str(), iso_.c_str(), x.akun, x.nama.c_str(), 0, core::dari_sen(x.sen));
        if (j.pajak) buku.line(gl.c_str(), iso_.c_str(), j.akun_pajak, j.nama_pajak.c_str(), 0, core::dari_sen(pajak));
        kunci.selesai(buku);
    }

    Mesin& m_;
    Sql sql_;
    QDate hari_;
    std::string iso_, awalan_;
    QVariantList nilai_;  // the values of the `?` of the run's set
    bool produk_siap_ = false;
};

}  // namespace tutup

inline std::vector<LangkahLantai> set_tutup_bulan(Mesin& m, const QDate& hari,
                                                  const savings::SetelanBunga& bunga,
                                                  const savings::SetelanBerjangka& berjangka,
                                                  const std::function<void(const LangkahLantai&)>& setelah = {}) {
    tutup::TutupSet t(m, hari);
    tutup::Tutup lantai(m, hari);  // the reset and the statements are one statement or reads already
    return jalankan_tutup(t, lantai, hari, bunga, berjangka, setelah);
}

}  // namespace bare
