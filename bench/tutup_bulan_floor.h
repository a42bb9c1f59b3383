// The floor of the month-end close over the cooperative of
// tests/support/koperasi.h, on either engine (floor.h, pg_floor.h): every run
// in the close's order doing what the program's run does, in the same
// transactions, through bare prepared statements: the recap's reads, figures
// and writes back (the accrued interest, days and tax on each row), the work
// list and the frozen set in the user's scratch rows, then the run under the
// save lock: the posting date, the counters, the frozen set read again, a card
// line and the account or loan row per row, the journal with its running
// totals. The figures come from the program's own rules (the arithmetic is
// not what is measured). What it leaves out: the one-row reads of settings
// and of the chart that the runs' checks make before the lock (a few dozen
// per run), the work lists' screen models (their rows are read and kept as
// text), and on the server the new row's id the program asks back after
// each loan card line, which no later step uses.
#pragma once

#include "core/uang.h"
#include "floor.h"
#include "loans/angsuran.h"
#include "loans/posting_jasa.h"
#include "posting/bunga_berjangka.h"
#include "posting/bunga_simpanan.h"
#include "posting/potongan_simpanan.h"
#include "savings/penabung.h"
#include "savings/simpanan.h"

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QVariant>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace bare {

struct LangkahLantai {
    std::string nama;
    double detik = 0;
};

namespace tutup {

inline std::string s(const QString& q) { return q.toStdString(); }
inline QString qs(const std::string& t) { return QString::fromStdString(t); }
inline QDate tanggal(const std::string& t) { return QDate::fromString(qs(t).left(10), Qt::ISODate); }

// The numbers a run draws: prefix, month and year, user, five digits.
class Nomor {
public:
    Nomor(Mesin& m, const QDate& hari) : m_(m), mmyy_(s(hari.toString(QStringLiteral("MMyy")))) {}
    // `n` numbers of `kolom` from its counter, the counter raised past them.
    std::vector<std::string> ambil(const char* kolom, int n) {
        std::vector<std::string> out;
        if (n <= 0) return out;
        auto baca = m_.siapkan(std::string("SELECT ") + kolom + " FROM hitung WHERE user_id = '01'");
        long long h = baca->baris() ? baca->bulat(0) : 0;
        baca->tutup();
        out.reserve(size_t(n));
        char b[40];
        for (int i = 0; i < n; ++i) {
            long long d = (h + 1) % 100000;
            if (d == 0) d = 1;
            std::snprintf(b, sizeof b, "%s%s01%05lld", kolom, mmyy_.c_str(), d);
            out.emplace_back(b);
            h = h >= 99999 ? 1 : h + 1;
        }
        m_.siapkan(std::string("UPDATE hitung SET ") + kolom + " = ? WHERE user_id = '01'")->int64(1, h).jalan();
        return out;
    }

private:
    Mesin& m_;
    std::string mmyy_;
};

// The run's frame: the transaction, the save lock, the run's date, and the
// lock given back before the commit, as every batch run holds them.
class Kunci {
public:
    Kunci(Mesin& m, const std::string& kode, const std::string& hari) : m_(m) {
        // The recap's rows the run joins, counted afresh for the server's planner.
        if (m.server()) m.exec("ANALYZE temp_report");
        m.mulai();
        m.exec("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan' AND Status = 'y'");
        m.siapkan("UPDATE posting SET tanggal = ? WHERE kode = ?")->teks(1, hari).teks(2, kode).jalan();
        m.siapkan("INSERT INTO posting (kode, tanggal) SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM posting WHERE kode = ?)")
            ->teks(1, kode)
            .teks(2, hari)
            .teks(3, kode)
            .jalan();
    }
    void selesai(Buku& buku) {
        m_.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
        buku.simpan();
        m_.commit();
    }

private:
    Mesin& m_;
};

// A savings product by name: its rate, its locked minimum, its ledger account.
struct Produk {
    std::string jenis, link, deskripsi;
    double bunga = 0, saldo = 0;
};
inline std::map<std::string, Produk> baca_produk(Mesin& m) {
    std::map<std::string, Produk> out;
    auto p = m.siapkan("SELECT produk.nama, produk.jenis, produk.bunga, produk.saldo, produk.link, coa.deskripsi "
                       "FROM produk LEFT JOIN coa ON coa.perkiraan = produk.link ORDER BY produk.id");
    while (p->baris()) out.emplace(s(qs(p->str(0)).trimmed().toUpper()), Produk{p->str(1), p->str(4), p->str(5), p->angka(2), p->angka(3)});
    return out;
}
inline const Produk* cari(const std::map<std::string, Produk>& p, const std::string& nama) {
    const auto it = p.find(s(qs(nama).trimmed().toUpper()));
    return it == p.end() ? nullptr : &it->second;
}

// A run's journal lines per ledger account, in the order first met.
class PerAkun {
public:
    void tambah(const std::string& akun, const std::string& nama, long long sen) {
        auto it = indeks_.find(akun);
        if (it == indeks_.end()) {
            it = indeks_.emplace(akun, baris_.size()).first;
            baris_.push_back({akun, nama, 0});
        }
        baris_[it->second].sen += sen;
    }
    struct Baris {
        std::string akun, nama;
        long long sen;
    };
    const std::vector<Baris>& baris() const { return baris_; }

private:
    std::map<std::string, size_t> indeks_;
    std::vector<Baris> baris_;
};

inline void ikat(Perintah& p, int i, const QVariant& v) {
    if (v.isNull()) p.null(i);
    else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        p.real(i, v.toDouble());
    else p.teks(i, s(v.toString()));
}

// The savings card line every savings run writes.
inline std::unique_ptr<Perintah> kartu_simpanan(Mesin& m) {
    return m.siapkan("INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, debet, kredit, "
                     "sisa, Status, cetak, ket, nomor_jurnal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'b', 'b', ?, ?)");
}

// A savings account as the runs read it (the program's column list).
const char* const kKolom = "pemasok.kode, pemasok.nama, pemasok.jenis, pemasok.produk, pemasok.tabungan, "
                           "pemasok.batas_kredit, pemasok.tanggal, pemasok.tbunga, pemasok.Status, pemasok.status2, "
                           "pemasok.status5";
struct Rekening {
    std::string kode, nama, jenis, produk, tanggal, status;
    double tabungan = 0, tbunga = 0;
    std::optional<double> batas;
};
inline Rekening rekening(const Perintah& p) {
    Rekening r{p.str(0), p.str(1), p.str(2), p.str(3), p.str(6), p.str(8), p.angka(4), p.angka(7), {}};
    if (!p.kosong(5)) r.batas = p.angka(5);
    return r;
}

class Tutup {
public:
    Tutup(Mesin& m, const QDate& hari) : m_(m), hari_(hari), iso_(s(hari.toString(Qt::ISODate))) {}

    // ---- the loans' monthly interest of one method
    void jasa(loans::MetodeJasa metode) {
        const loans::BentukJasa& b = loans::bentuk_jasa(metode);
        const std::string kode = s(b.kode_metode), posting = s(b.kode_posting);
        const double pm = m_.nilai("SELECT Nilai FROM tambahan2 WHERE kode = 'pm' ORDER BY id LIMIT 1");
        // The interest of each loan into `tbunga`.
        {
            struct B {
                long long id;
                double pinjaman, totalbunga, batas, bunga;
            };
            std::vector<B> baris;
            auto q = m_.siapkan("SELECT id, pinjaman, totalbunga, batas_kredit, bunga FROM pelanggan WHERE keterangan = ? "
                                "AND status2 = 'a' AND pinjaman >= 1 ORDER BY kode");
            q->teks(1, kode);
            while (q->baris()) baris.push_back({q->bulat(0), q->angka(1), q->angka(2), q->angka(3), q->angka(4)});
            m_.mulai();
            auto tulis = m_.siapkan("UPDATE pelanggan SET tbunga = ? WHERE id = ?");
            for (const B& r : baris)
                tulis->real(1, loans::bunga_jasa(metode, r.pinjaman, r.totalbunga, r.batas, r.bunga, pm)).int64(2, r.id).jalan();
            m_.commit();
        }
        // The work list into the scratch rows, read back as the window holds it.
        {
            m_.mulai();
            auto q = m_.siapkan("SELECT kode, nama, batas_kredit, bunga, tbunga, id FROM pelanggan WHERE keterangan = ? "
                                "AND status2 = 'a' AND pinjaman >= 1 AND tbunga > 0 ORDER BY kode");
            q->teks(1, kode);
            m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, n1, n2, n3, n4, c1) "
                                     "VALUES ('01', ?, ?, ?, ?, ?, ?, 0)");
            while (q->baris())
                tambah->teks(1, q->str(0)).teks(2, q->str(1)).real(3, q->angka(2)).real(4, q->angka(3))
                    .real(5, q->angka(4)).real(6, q->angka(5)).jalan();
            m_.commit();
            daftar("SELECT id, T1, T2, n1, n2, n3, n4 FROM temp_report WHERE user_id = '01' ORDER BY T1, id", 7);
        }
        // The recap: every listed loan ticked, the frozen set written.
        {
            m_.mulai();
            m_.exec("UPDATE temp_report SET c2 = 1 WHERE user_id = '01' AND c1 = 0");
            const std::string pilih = "keterangan = ? AND status2 = 'a' AND pinjaman >= 1";
            for (const auto& [ubah, c2] : {std::pair{"status4 = 'y'", 1.0}, std::pair{"status4 = 'n', tbunga = 0", 0.0}})
                m_.siapkan(std::string("UPDATE pelanggan SET ") + ubah + " WHERE " + pilih +
                           " AND kode IN (SELECT T1 FROM temp_report WHERE user_id = '01' AND c1 = 0 AND c2 = ?)")
                    ->teks(1, kode)
                    .real(2, c2)
                    .jalan();
            m_.exec("DELETE FROM temp_report WHERE user_id = '01' AND c1 = 1");
            auto q = m_.siapkan("SELECT kode, nama, bunga, batas_kredit, pinjaman, tbunga FROM pelanggan WHERE " + pilih +
                                " AND tbunga > 0 AND status4 <> 'n' ORDER BY kode");
            q->teks(1, kode);
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T3, n1, n2, T15, c1) "
                                     "VALUES ('01', ?, ?, ?, ?, ?, ?, 1)");
            char suku[32];
            while (q->baris()) {
                std::snprintf(suku, sizeof suku, "%.2f", q->angka(2));
                tambah->teks(1, q->str(0)).teks(2, q->str(1)).teks(3, suku);
                tambah->real(4, metode == loans::MetodeJasa::Flat ? q->angka(3) : core::bulat_sen(q->angka(4)));
                tambah->real(5, core::bulat_sen(q->angka(5))).teks(6, posting).jalan();
            }
            m_.commit();
        }
        // The run over the frozen set.
        struct Tagihan {
            long long id;
            std::string kode, nama;
            double pinjaman, totalbunga, jasa, shu;
            long long ke;
            std::vector<QVariant> ubah;
        };
        std::vector<Tagihan> calon;
        const auto baca = [&] {
            auto q = m_.siapkan("SELECT pelanggan.id, pelanggan.kode, pelanggan.nama, pelanggan.status2, "
                                "pelanggan.keterangan, pelanggan.pinjaman, pelanggan.totalbunga, pelanggan.tbunga, "
                                "pelanggan.shu, pelanggan.ke FROM temp_report JOIN pelanggan ON pelanggan.kode = "
                                "CAST(temp_report.T1 AS citext) WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 "
                                "AND COALESCE(temp_report.T15, '') = ? ORDER BY pelanggan.kode");
            q->teks(1, posting);
            while (q->baris()) {
                const double jasa = q->angka(7);
                if (q->str(3) != "a" || q->str(4) != kode || q->angka(5) < 1 || core::sen(jasa) <= 0) continue;
                calon.push_back({q->bulat(0), q->str(1), q->str(2), q->angka(5), q->angka(6), jasa, q->angka(8), q->bulat(9), {}});
            }
        };
        jalan_jasa(posting, "Auto", s(b.awal_jurnal) + "Semua", s(b.keterangan_kartu), baca, calon, "");
    }

    // ---- the revolving loans' interest: the recap, then the run
    void jasa_rc() {
        const bool rcbulat = m_.nilai("SELECT CASE WHEN Status = 'y' THEN 1 ELSE 0 END FROM tambahan WHERE aplikasi = "
                                      "'RCBulat' ORDER BY id LIMIT 1") != 0;
        const double pm = m_.nilai("SELECT Nilai FROM tambahan2 WHERE kode = 'pm' ORDER BY id LIMIT 1");
        const std::string dari = " FROM pelanggan WHERE keterangan = 'rc' AND status2 = 'a' AND pinjaman > 0 AND tanggal "
                                 "IS NOT NULL AND tanggal <> '' ORDER BY kode";
        struct Jejak {
            QDate tanggal;
            double tbunga, pinjaman, bunga, bunga2;
        };
        QHash<QString, Jejak> set;
        {
            m_.mulai();
            auto q = m_.siapkan("SELECT id, kode, nama, pinjaman, tanggal, bunga, tbunga" + dari);
            auto tulis = m_.siapkan("UPDATE pelanggan SET jhari = ?, bunga2 = ? WHERE id = ?");
            struct B {
                long long id;
                std::string kode;
                double pinjaman;
                QDate tanggal;
                double bunga, tbunga;
            };
            std::vector<B> baris;
            while (q->baris())
                baris.push_back({q->bulat(0), q->str(1), q->angka(3), tanggal(q->str(4)), q->angka(5), q->angka(6)});
            for (const B& r : baris) {
                const loans::JasaRC j = loans::jasa_rc_rekap(r.tbunga, r.pinjaman, r.bunga, r.tanggal, hari_, rcbulat, pm);
                tulis->real(1, j.jhari).real(2, j.bunga2).int64(3, r.id).jalan();
                set.insert(qs(r.kode).toUpper(), {r.tanggal, r.tbunga, r.pinjaman, r.bunga, j.bunga2});
            }
            m_.commit();
        }
        struct Tagihan {
            long long id;
            std::string kode, nama;
            double pinjaman, totalbunga, jasa, shu;
            long long ke;
            std::vector<QVariant> ubah;
        };
        std::vector<Tagihan> calon;
        const auto baca = [&] {
            auto q = m_.siapkan("SELECT id, kode, nama, pinjaman, totalbunga, shu, ke, tanggal, tbunga, bunga, jhari, bunga2" +
                                dari);
            while (q->baris()) {
                Tagihan t{q->bulat(0), q->str(1), q->str(2), q->angka(3), q->angka(4), q->angka(11), q->angka(5), q->bulat(6), {}};
                const Jejak kini{tanggal(q->str(7)), q->angka(8), t.pinjaman, q->angka(9), q->angka(11)};
                double jhari = q->angka(10);
                const auto j = set.constFind(qs(t.kode).toUpper());
                const bool sama = j != set.constEnd() && j->tanggal == kini.tanggal && core::sen(j->tbunga) == core::sen(kini.tbunga) &&
                                  core::sen(j->pinjaman) == core::sen(kini.pinjaman) && j->bunga == kini.bunga &&
                                  core::sen(j->bunga2) == core::sen(kini.bunga2);
                if (!sama) {
                    const loans::JasaRC r = loans::jasa_rc_rekap(kini.tbunga, kini.pinjaman, kini.bunga, kini.tanggal, hari_, rcbulat, pm);
                    jhari = r.jhari;
                    t.jasa = r.bunga2;
                }
                t.ubah = {QVariant(qs(iso_)), jhari, t.jasa};
                calon.push_back(std::move(t));
            }
        };
        jalan_jasa("pr", "-", "Jasa Pinjaman", "Jasa Pinjaman", baca, calon, ", tbunga = 0, tanggal = ?, jhari = ?, bunga2 = ?");
    }

    // ---- the mandatory savings: the list, every account ticked, the run
    void wajib() {
        {
            auto q = m_.siapkan("SELECT pemasok.kode, pemasok.fax, pemasok.nama, pemasok.tabungan - pemasok.batas_kredit, "
                                "produk.bunga, pemasok.tabungan - pemasok.batas_kredit + produk.bunga, pemasok.status5 "
                                "FROM pemasok JOIN produk ON produk.nama = pemasok.produk WHERE pemasok.jenis = 'w' AND "
                                "pemasok.status2 = 'a' ORDER BY pemasok.kode");
            m_.mulai();
            m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T3, n1, n2, n3, c1, T15) "
                                     "VALUES ('01', ?, ?, ?, ?, ?, ?, 0, 'pw')");
            while (q->baris()) {
                if (q->str(6) != "n") continue;
                tambah->teks(1, q->str(0)).teks(2, q->str(1)).teks(3, q->str(2)).real(4, q->angka(3)).real(5, q->angka(4))
                    .real(6, q->angka(5)).jalan();
            }
            m_.commit();
        }
        struct Daftar {
            long long id;
            std::string kode;
            double setor;
        };
        std::vector<Daftar> d;
        {
            auto q = m_.siapkan("SELECT id, T1, T2, T3, n1, n2, n3 FROM temp_report WHERE user_id = '01' ORDER BY T1, id");
            while (q->baris()) d.push_back({q->bulat(0), q->str(1), q->angka(5)});
        }
        {
            m_.mulai();
            m_.exec("UPDATE temp_report SET c1 = 0 WHERE user_id = '01'");
            auto ubah = m_.siapkan("UPDATE pemasok SET status4 = 'y', nilaiproduk = ? WHERE pemasok.kode = ? AND "
                                   "pemasok.jenis = 'w' AND pemasok.status2 = 'a' AND (pemasok.status4 IS NULL OR "
                                   "pemasok.status4 <> 'y' OR pemasok.nilaiproduk IS NULL OR pemasok.nilaiproduk <> ?)");
            auto centang = m_.siapkan("UPDATE temp_report SET c1 = 1 WHERE id = ? AND user_id = '01'");
            for (const Daftar& r : d) {
                ubah->real(1, r.setor).teks(2, r.kode).real(3, r.setor).jalan();
                centang->int64(1, r.id).jalan();
            }
            // The recap's rows as its print reads them.
            daftar("SELECT pemasok.kode, pemasok.fax, pemasok.nama, pemasok.tabungan, pemasok.tabungan - "
                   "pemasok.batas_kredit, produk.bunga, pemasok.tabungan - pemasok.batas_kredit + produk.bunga, "
                   "pemasok.batas_kredit, pemasok.status5 FROM temp_report JOIN pemasok ON pemasok.kode = "
                   "CAST(temp_report.T1 AS citext) JOIN produk ON produk.nama = pemasok.produk WHERE temp_report.user_id "
                   "= '01' AND temp_report.c1 = 1 AND temp_report.T15 = 'pw' AND pemasok.jenis = 'w' AND pemasok.status2 "
                   "= 'a' AND pemasok.status5 = 'n' AND pemasok.status4 = 'y' ORDER BY pemasok.kode", 9);
            m_.commit();
        }
        Kunci kunci(m_, "pw", iso_);
        const auto produk = baca_produk(m_);
        struct Calon {
            Rekening r;
            double jumlah;
        };
        std::vector<Calon> calon;
        {
            auto q = m_.siapkan(std::string("SELECT ") + kKolom + ", pemasok.status3, COALESCE(temp_report.n2, 0), "
                                "pemasok.fax FROM temp_report JOIN pemasok ON pemasok.kode = CAST(temp_report.T1 AS citext) "
                                "WHERE temp_report.user_id = '01' AND temp_report.c1 = 1 AND temp_report.T15 = 'pw' "
                                "ORDER BY pemasok.kode");
            while (q->baris()) {
                Rekening r = rekening(*q);
                if (r.jenis != "w" || q->str(9) != "a" || q->str(10) != "n") continue;
                calon.push_back({std::move(r), core::bulat_sen(q->angka(12))});
            }
        }
        Nomor nomor(m_, hari_);
        const std::string gl = nomor.ambil("GL", 1)[0];
        const std::vector<std::string> pn = nomor.ambil("PN", int(calon.size()));
        auto tabungan = m_.siapkan("UPDATE pemasok SET tabungan = ? WHERE kode = ?");
        auto kartu = kartu_simpanan(m_);
        PerAkun per;
        long long total = 0;
        for (size_t i = 0; i < calon.size(); ++i) {
            Calon& c = calon[i];
            c.r.tabungan = core::bulat_sen(c.r.tabungan + c.jumlah);
            tabungan->real(1, c.r.tabungan).teks(2, c.r.kode).jalan();
            kartu->teks(1, pn[i]).teks(2, iso_).teks(3, c.r.kode).teks(4, c.r.nama).teks(5, "AUTO")
                .teks(6, "Simp Wajib Semua").real(7, 0).real(8, c.jumlah).real(9, c.r.tabungan).teks(10, "Semua")
                .teks(11, gl).jalan();
            const Produk* p = cari(produk, c.r.produk);
            per.tambah(p->link, p->deskripsi, core::sen(c.jumlah));
            total += core::sen(c.jumlah);
        }
        Buku buku(m_);
        buku.header(gl.c_str(), iso_.c_str(), "-", "Simp Wajib Semua", core::dari_sen(total), "ht", nullptr);
        buku.line(gl.c_str(), iso_.c_str(), "01.100", "Kas", core::dari_sen(total), 0);
        for (const auto& b : per.baris()) buku.line(gl.c_str(), iso_.c_str(), b.akun, b.nama.c_str(), 0, core::dari_sen(b.sen));
        kunci.selesai(buku);
    }

    // ---- the savings interest: the recap of every voluntary account, the run over its set
    void bunga_simpanan(const posting::SetelanBunga& st) {
        const auto produk = baca_produk(m_);
        struct B {
            long long id;
            std::string kode, nama, produk;
            posting::AkunBunga a;
        };
        std::vector<B> baris;
        {
            auto q = m_.siapkan("SELECT id, kode, nama, produk, tabungan, batas_kredit, tbunga, tanggal, tgl_registrasi, "
                                "jhari FROM pemasok WHERE jenis = 't' AND status2 = 'a' AND status5 = 'n' ORDER BY id");
            while (q->baris()) {
                B b{q->bulat(0), q->str(1), q->str(2), q->str(3), {}};
                if (!q->kosong(5)) b.a.batas_kredit = q->angka(5);
                b.a.tabungan = q->angka(4);
                b.a.tbunga = q->angka(6);
                b.a.tanggal = tanggal(q->str(7));
                b.a.tgl_registrasi = tanggal(q->str(8));
                if (!q->kosong(9)) b.a.jhari = int(q->angka(9));
                baris.push_back(std::move(b));
            }
        }
        {
            m_.mulai();
            auto tulis = m_.siapkan("UPDATE pemasok SET jhari = ?, bunga = ?, pajak = ? WHERE id = ?");
            struct Set {
                std::string kode, nama, suku;
                double tabungan, dasar, bunga_produk, bunga, pajak, saldo;
                std::optional<int> jhari;
            };
            std::vector<Set> set;
            for (const B& b : baris) {
                const Produk* p = cari(produk, b.produk);
                const posting::HasilBunga h = posting::hitung_bunga(st, b.a, p ? p->bunga : 0, hari_);
                if (h.jhari) tulis->real(1, *h.jhari); else tulis->null(1);
                tulis->real(2, h.bunga).real(3, h.pajak).int64(4, b.id).jalan();
                if (p && b.a.batas_kredit && *b.a.batas_kredit >= st.sm) {
                    const double bunga = core::bulat_sen(h.bunga), pajak = core::bulat_sen(h.pajak);
                    set.push_back({b.kode, b.nama, s(QString::number(p->bunga, 'g', QLocale::FloatingPointShortest)),
                                   b.a.tabungan, st.rata ? b.a.tbunga : *b.a.batas_kredit, p->bunga, bunga, pajak,
                                   core::dari_sen(core::sen(b.a.tabungan) + core::sen(bunga) - core::sen(pajak)), h.jhari});
                }
            }
            std::sort(set.begin(), set.end(), [](const Set& a, const Set& b) { return qs(a.kode) < qs(b.kode); });
            m_.exec("DELETE FROM temp_report WHERE user_id = '01' AND c1 = 1");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T15, n1, n2, n3, n4, n5, n6, n7, T4, c1) "
                                     "VALUES ('01', ?, ?, 'pt', ?, ?, ?, ?, ?, ?, ?, ?, 1)");
            for (const Set& r : set) {
                tambah->teks(1, r.kode).teks(2, r.nama).real(3, r.tabungan).real(4, r.dasar).real(5, r.bunga_produk);
                if (r.jhari) tambah->real(6, *r.jhari); else tambah->null(6);
                tambah->real(7, r.bunga).real(8, r.pajak).real(9, r.saldo).teks(10, r.suku).jalan();
            }
            daftar("SELECT T1, T2, n1, n2, T4, n4, n5, n6, n7, n3 FROM temp_report WHERE user_id = '01' AND c1 = 1 "
                   "AND T15 = 'pt' ORDER BY id", 10);
            m_.commit();
        }
        Kunci kunci(m_, "pt", iso_);
        struct Calon {
            Rekening r;
            double bunga, pajak;
        };
        std::vector<Calon> calon;
        {
            auto q = m_.siapkan(std::string("SELECT ") + kKolom + ", temp_report.n5, temp_report.n6 FROM temp_report JOIN "
                                "pemasok ON pemasok.kode = CAST(temp_report.T1 AS citext) WHERE temp_report.user_id = '01' "
                                "AND temp_report.c1 = 1 AND temp_report.T15 = 'pt' ORDER BY pemasok.kode");
            while (q->baris()) {
                Rekening r = rekening(*q);
                if (r.jenis != "t" || q->str(9) != "a" || q->str(10) != "n" || !r.batas || *r.batas < st.sm) continue;
                calon.push_back({std::move(r), core::bulat_sen(q->angka(11)), st.pajak ? core::bulat_sen(q->angka(12)) : 0.0});
            }
        }
        int n = 0;
        for (const Calon& c : calon)
            if (c.bunga != 0) n += c.pajak != 0 ? 2 : 1;
        const std::string keterangan = "POSTING Jasa Simpanan " + s(QLocale().toString(hari_, QStringLiteral("MMM/yy")));
        kredit_jasa(calon, n, {"auto", "JASA (AUTO)"}, {"auto", s(st.namapajak) + " (AUTO)"},
                    [&](Calon& c, Perintah& akun) {
                        c.r.tbunga = 0;
                        akun.teks(1, c.r.status).real(2, c.r.tabungan).opsi(3, c.r.batas).teks(4, iso_).real(5, 0)
                            .teks(6, c.r.kode).jalan();
                    },
                    "UPDATE pemasok SET Status = ?, tabungan = ?, batas_kredit = ?, tanggal = ?, tbunga = ? WHERE kode = ?",
                    {"auto", keterangan, "05.100", "Biaya Jasa Simpanan", st.pajak, s(st.noperpajak), s(st.naperpajak)},
                    kunci);
    }

    // ---- the time deposits' monthly interest into their savings accounts
    void bunga_berjangka(const posting::SetelanBerjangka& st) {
        const auto produk = baca_produk(m_);
        const posting::SeleksiDeposan sel = posting::deposan_berbunga_hari_ini();
        {
            struct B {
                long long id;
                std::string kode, nama, produk, email, buka;
                double pokok;
            };
            std::vector<B> baris;
            auto q = m_.siapkan("SELECT id, kode, nama, produk, email, tgl_registrasi, batas_kredit FROM pemasok WHERE " +
                                s(sel.where) + " ORDER BY kode");
            for (int i = 0; i < sel.nilai.size(); ++i) ikat(*q, i + 1, sel.nilai[i]);
            while (q->baris())
                baris.push_back({q->bulat(0), q->str(1), q->str(2), q->str(3), q->str(4), q->str(5), q->angka(6)});
            m_.mulai();
            auto tulis = m_.siapkan("UPDATE pemasok SET bunga = ?, pajak = ? WHERE id = ?");
            m_.exec("DELETE FROM temp_report WHERE user_id = '01' AND c1 = 1");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, T1, T2, T15, T3, n1, n2, n3, T4, n4, c1) "
                                     "VALUES ('01', ?, ?, 'pd', ?, ?, ?, ?, ?, ?, 1)");
            for (const B& b : baris) {
                const Produk* p = cari(produk, b.produk);
                const double bunga = posting::bunga_berjangka(p->bunga, b.pokok), pajak = posting::pajak_berjangka(st, bunga);
                tulis->real(1, bunga).real(2, pajak).int64(3, b.id).jalan();
                const QDate buka = tanggal(b.buka);
                tambah->teks(1, b.kode).teks(2, b.nama).teks(3, s(QLocale().toString(buka, QStringLiteral("dd-MMM-yy"))))
                    .real(4, b.pokok).real(5, p->bunga).real(6, bunga).teks(7, b.email).real(8, pajak).jalan();
            }
            daftar("SELECT T1, T2, T3, n1, n2, n3, T4, n4 FROM temp_report WHERE user_id = '01' AND c1 = 1 AND T15 = 'pd' "
                   "ORDER BY id", 8);
            m_.commit();
        }
        const std::string dari = " FROM temp_report JOIN pemasok dep ON dep.kode = CAST(temp_report.T1 AS citext) LEFT JOIN "
                                 "pemasok ON pemasok.kode = CAST(TRIM(dep.email) AS citext) WHERE temp_report.user_id = "
                                 "'01' AND temp_report.c1 = 1 AND temp_report.T15 = 'pd' AND " + s(QString(sel.where).replace(QStringLiteral("pemasok."), QStringLiteral("dep.")));
        {
            // Before the lock: every target there and open.
            auto q = m_.siapkan("SELECT pemasok.produk, MAX(CASE WHEN (pemasok.id IS NULL OR pemasok.status5 IS NULL OR "
                                "LOWER(TRIM(pemasok.status5)) <> 'n') THEN 1 ELSE 0 END)" + dari + " GROUP BY pemasok.produk");
            for (int i = 0; i < sel.nilai.size(); ++i) ikat(*q, i + 1, sel.nilai[i]);
            while (q->baris())
                if (q->bulat(1) != 0) throw std::runtime_error("a target account cannot be posted");
        }
        Kunci kunci(m_, "pd", iso_);
        struct Calon {
            Rekening r;
            double bunga, pajak;
            bool tbunga_kosong;
        };
        std::vector<Calon> calon;
        {
            auto q = m_.siapkan(std::string("SELECT ") + kKolom + ", pemasok.tbunga IS NULL, temp_report.n3, temp_report.n4" +
                                dari + " ORDER BY dep.kode");
            for (int i = 0; i < sel.nilai.size(); ++i) ikat(*q, i + 1, sel.nilai[i]);
            while (q->baris())
                calon.push_back({rekening(*q), core::bulat_sen(q->angka(12)), st.pajak ? core::bulat_sen(q->angka(13)) : 0.0,
                                 q->str(11) == "1" || q->str(11) == "t"});
        }
        int n = 0;
        for (const Calon& c : calon) n += c.pajak != 0 ? 2 : 1;
        // A target that earns from two deposits is carried from the first to the second.
        std::map<std::string, std::pair<Rekening, bool>> tujuan;
        kredit_jasa(calon, n, {"-", "Jasa Simp.Berjangka"}, {"auto", s(st.namapajak) + " (AUTO)"},
                    [&](Calon& c, Perintah& akun) {
                        Rekening& r = c.r;
                        akun.real(1, r.tabungan).opsi(2, r.batas).teks(3, r.tanggal);
                        if (c.tbunga_kosong) akun.null(4); else akun.real(4, r.tbunga);
                        akun.teks(5, r.kode).jalan();
                    },
                    "UPDATE pemasok SET tabungan = ?, batas_kredit = ?, tanggal = ?, tbunga = ? WHERE kode = ?",
                    {"-", "Jasa Simp.Berjangka " + s(hari_.toString(QStringLiteral("dd/MM/yy"))), "05.200",
                     "Biaya Jasa Simpanan Berjangka", st.pajak, s(st.noperpajak), s(st.naperpajak)},
                    kunci, [&](Calon& c) {
                        auto it = tujuan.find(c.r.kode);
                        if (it == tujuan.end()) it = tujuan.emplace(c.r.kode, std::make_pair(c.r, c.tbunga_kosong)).first;
                        Rekening& r = it->second.first;
                        bool& kosong = it->second.second;
                        const QDate tgl = tanggal(r.tanggal);
                        if (!tgl.isValid()) {
                            r.tanggal = iso_;
                            r.tbunga = 0;
                            kosong = false;
                        } else if (!kosong) {
                            r.tbunga += double(tgl.daysTo(hari_)) / 30.0 * (cari(produk, r.produk)->bunga / 100.0 * r.tabungan);
                            r.tanggal = iso_;
                        }
                        if (!r.batas || *r.batas == 0) r.batas = c.bunga;
                        c.r = r;
                        c.tbunga_kosong = kosong;
                    }, [&](Calon& c) { tujuan.at(c.r.kode).first = c.r; });
    }

    // ---- the deductions on voluntary savings: the recap, then the run
    void potongan(double jumlah, const std::string& keterangan, const std::string& akun, const std::string& nama) {
        const auto produk = baca_produk(m_);
        const std::string pilih = " FROM pemasok WHERE pemasok.jenis = 't' AND pemasok.tabungan > 0 AND pemasok.status2 = "
                                  "'a' AND pemasok.status5 = 'n' AND pemasok.status_pot = 'y'";
        {
            auto q = m_.siapkan("SELECT kode, nama, tabungan, produk" + pilih + " ORDER BY pemasok.kode");
            m_.mulai();
            m_.exec("DELETE FROM temp_report WHERE user_id = '01'");
            auto tambah = m_.siapkan("INSERT INTO temp_report (user_id, n1, T1, T2, n2, n3, n4) VALUES ('01', ?, ?, ?, ?, ?, ?)");
            int i = 0;
            while (q->baris()) {
                ++i;
                const Produk* p = cari(produk, q->str(3));
                const double saldo = q->angka(2);
                const std::optional<double> pot = posting::hitung_potongan(jumlah, saldo, p ? p->saldo : 0);
                if (!pot) continue;
                tambah->real(1, i).teks(2, q->str(0)).teks(3, q->str(1)).real(4, saldo).real(5, *pot)
                    .real(6, core::dari_sen(core::sen(saldo) - core::sen(*pot))).jalan();
            }
            m_.commit();
            m_.nilai("SELECT COUNT(*) FROM temp_report WHERE user_id = '01'");
            daftar("SELECT n1, T1, T2, n2, n3, n4 FROM temp_report WHERE user_id = '01' ORDER BY id", 6);
        }
        // Before the lock: anything to deduct, and the products met.
        m_.nilai("SELECT 1" + pilih + " ORDER BY pemasok.kode");
        daftar("SELECT DISTINCT pemasok.produk" + pilih, 1);
        Kunci kunci(m_, "pp", iso_);
        struct Calon {
            Rekening r;
            double potongan;
        };
        std::vector<Calon> calon;
        {
            auto q = m_.siapkan(std::string("SELECT ") + kKolom + pilih + " ORDER BY pemasok.kode");
            while (q->baris()) {
                Rekening r = rekening(*q);
                const Produk* p = cari(produk, r.produk);
                const std::optional<double> pot = posting::hitung_potongan(jumlah, r.tabungan, p ? p->saldo : 0);
                if (pot) calon.push_back({std::move(r), *pot});
            }
        }
        Nomor nomor(m_, hari_);
        const std::string gl = nomor.ambil("GL", 1)[0];
        const std::vector<std::string> pn = nomor.ambil("PN", int(calon.size()));
        auto ubah = m_.siapkan("UPDATE pemasok SET Status = ?, tabungan = ?, batas_kredit = ?, tanggal = ?, tbunga = ? "
                               "WHERE kode = ?");
        auto kartu = kartu_simpanan(m_);
        PerAkun per;
        long long total = 0;
        for (size_t i = 0; i < calon.size(); ++i) {
            Calon& c = calon[i];
            Rekening& r = c.r;
            const Produk* p = cari(produk, r.produk);
            const QDate tgl = tanggal(r.tanggal);
            if (!tgl.isValid()) r.tbunga = 0;
            else r.tbunga += r.tabungan * ((p ? p->bunga : 0) / 100) * (double(tgl.daysTo(hari_)) / 30);
            r.tanggal = iso_;
            r.tabungan = core::dari_sen(core::sen(r.tabungan) - core::sen(c.potongan));
            ubah->teks(1, r.status).real(2, r.tabungan).opsi(3, r.batas).teks(4, iso_).real(5, r.tbunga).teks(6, r.kode).jalan();
            kartu->teks(1, pn[i]).teks(2, iso_).teks(3, r.kode).teks(4, r.nama).teks(5, "auto").teks(6, keterangan)
                .real(7, c.potongan).real(8, 0).real(9, r.tabungan).teks(10, "").teks(11, gl).jalan();
            per.tambah(p->link, p->deskripsi, core::sen(c.potongan));
            total += core::sen(c.potongan);
        }
        Buku buku(m_);
        const std::string ket = keterangan + " " + s(QLocale().toString(hari_, QStringLiteral("MMM/yy")));
        buku.header(gl.c_str(), iso_.c_str(), "auto", ket.c_str(), core::dari_sen(total), "ht", nullptr);
        for (const auto& b : per.baris()) buku.line(gl.c_str(), iso_.c_str(), b.akun, b.nama.c_str(), core::dari_sen(b.sen), 0);
        buku.line(gl.c_str(), iso_.c_str(), akun, nama.c_str(), 0, core::dari_sen(total));
        kunci.selesai(buku);
    }

    // ---- the minimum-balance reset: one update under the lock
    void saldo_minimum() {
        m_.nilai("SELECT COUNT(*) FROM pemasok WHERE jenis = 't' AND status2 = 'a'");
        Kunci kunci(m_, "psm", iso_);
        m_.exec("UPDATE pemasok SET batas_kredit = tabungan WHERE jenis = 't' AND status2 = 'a'");
        m_.exec("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'");
        m_.commit();
    }

    // ---- the month's trial balance (the running totals) and balance sheet (the lines' sums)
    struct Akun {
        std::string kode, nama, grup, jenis, kode2;
        long long d = 0, k = 0;
    };
    size_t neraca_percobaan() {
        std::vector<Akun> a = bagan();
        const std::string rl = rl_akun();
        m_.siapkan("UPDATE coa SET kode2 = 'd' WHERE perkiraan = ? AND tingkat = 'D'")->teks(1, rl).jalan();
        std::vector<const Akun*> rows;
        for (const Akun& x : a)
            if (x.kode != rl && x.kode2 != "d") rows.push_back(&x);
        std::stable_sort(rows.begin(), rows.end(), [](const Akun* x, const Akun* y) { return x->kode2 < y->kode2; });
        return rows.size();
    }
    size_t neraca() {
        std::vector<Akun> a = bagan();
        std::map<std::string, size_t> indeks;
        for (size_t i = 0; i < a.size(); ++i) {
            indeks.emplace(a[i].kode, i);
            a[i].d = a[i].k = 0;
        }
        const std::string rl = rl_akun();
        auto q = m_.siapkan("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal < ? GROUP BY perkiraan");
        q->teks(1, s(QDate(hari_.year(), hari_.month(), 1).addMonths(1).toString(Qt::ISODate)));
        while (q->baris()) {
            const auto it = indeks.find(q->str(0));
            if (it == indeks.end()) continue;
            a[it->second].d += std::llround(q->angka(1) * 100);
            a[it->second].k += std::llround(q->angka(2) * 100);
        }
        long long hasil = 0;
        for (Akun& x : a) {
            if (x.grup == "PENDAPATAN" || x.grup == "PENDAPATAN LAIN") hasil += x.k - x.d;
            else if (x.grup == "BIAYA" || x.grup == "HPP" || x.grup == "BIAYA LAIN" || x.grup == "PAJAK") hasil -= x.d - x.k;
            const long long d = x.d, k = x.k;
            x.d = d > k ? d - k : 0;
            x.k = d > k ? 0 : k - d;
        }
        if (const auto it = indeks.find(rl); it != indeks.end()) a[it->second].k = hasil;
        size_t n = 0;
        for (const Akun& x : a) n += x.jenis == "n";
        return n;
    }

private:
    struct Teks {
        std::string no_ref, keterangan;
    };
    struct Jurnal {
        std::string no_ref, keterangan, akun, nama;
        bool pajak;
        std::string akun_pajak, nama_pajak;
    };

    // A read whose rows are kept as the window or the print holds them.
    size_t daftar(const std::string& sql, int kolom) {
        auto q = m_.siapkan(sql);
        std::vector<std::string> sel;
        size_t n = 0;
        while (q->baris()) {
            for (int c = 0; c < kolom; ++c) sel.push_back(q->str(c));
            ++n;
        }
        return n;
    }

    std::vector<Akun> bagan() {
        std::vector<Akun> a;
        auto q = m_.siapkan("SELECT perkiraan, deskripsi, grup, kode, kode2, sak, grup2, grup3, debet1, kredit1 FROM coa "
                            "WHERE tingkat = 'D' ORDER BY perkiraan");
        while (q->baris())
            a.push_back({q->str(0), q->str(1), q->str(2), q->str(3), q->str(4), std::llround(q->angka(8) * 100),
                         std::llround(q->angka(9) * 100)});
        return a;
    }
    std::string rl_akun() {
        auto q = m_.siapkan("SELECT perkiraan, deskripsi FROM penghubung WHERE kode = 'rl' ORDER BY id LIMIT 1");
        std::string rl = q->baris() ? q->str(0) : std::string();
        q->tutup();
        return rl;
    }

    // The loans' interest run: a card line and the loan row per loan, one
    // journal of the receivable against the income.
    template <class T, class Baca>
    void jalan_jasa(const std::string& posting, const char* no_ref, const std::string& keterangan, const std::string& kartu_teks,
                    Baca baca, std::vector<T>& calon, const std::string& ubah_kolom) {
        Kunci kunci(m_, posting, iso_);
        const double shu = m_.nilai("SELECT Nilai FROM tambahan2 WHERE kode = 'shu' ORDER BY id LIMIT 1");
        baca();
        Nomor nomor(m_, hari_);
        const std::string gl = nomor.ambil("GL", 1)[0];
        const std::vector<std::string> rn = nomor.ambil("RN", int(calon.size()));
        auto kartu = m_.siapkan("INSERT INTO piutang (nomor, kode_pelanggan, no_ref, nama_pelanggan, debet, kredit, sisa, "
                                "jatuh_tempo, tanggal, Status, keterangan, cetak, pokok, bunga, ke, nomor_jurnal) VALUES "
                                "(?, ?, '-', ?, ?, 0, ?, NULL, ?, 'b', ?, 'b', 0, ?, ?, ?)");
        auto pinjaman = m_.siapkan("UPDATE pelanggan SET pinjaman = ?, totalbunga = ?, shu = ?" + ubah_kolom + " WHERE id = ?");
        long long total = 0;
        for (size_t i = 0; i < calon.size(); ++i) {
            const T& c = calon[i];
            const double baru = c.pinjaman + c.jasa;
            kartu->teks(1, rn[i]).teks(2, c.kode).teks(3, c.nama).real(4, c.jasa).real(5, baru).teks(6, iso_)
                .teks(7, kartu_teks).real(8, c.jasa).int64(9, c.ke).teks(10, gl).jalan();
            pinjaman->real(1, baru).real(2, c.totalbunga + c.jasa).real(3, c.shu + c.jasa * shu / 100);
            int k = 4;
            for (const QVariant& v : c.ubah) ikat(*pinjaman, k++, v);
            pinjaman->int64(k, c.id).jalan();
            total += core::sen(c.jasa);
        }
        Buku buku(m_);
        buku.header(gl.c_str(), iso_.c_str(), no_ref, s(qs(keterangan).left(50)).c_str(), core::dari_sen(total), "pt", nullptr);
        buku.line(gl.c_str(), iso_.c_str(), "01.300", "Piutang Jasa", core::dari_sen(total), 0);
        buku.line(gl.c_str(), iso_.c_str(), "04.100", "Pendapatan Jasa Pinjaman", 0, core::dari_sen(total));
        kunci.selesai(buku);
    }

    // The interest credited into savings accounts, the tax taken back, the
    // account row written; one journal of the expense against the products'
    // accounts and the tax.
    template <class C, class Simpan>
    void kredit_jasa(std::vector<C>& calon, int kartu_n, const Teks& bunga_teks, const Teks& pajak_teks, Simpan simpan,
                     const std::string& sql_akun, const Jurnal& j, Kunci& kunci,
                     const std::type_identity_t<std::function<void(C&)>>& sebelum = {},
                     const std::type_identity_t<std::function<void(C&)>>& sesudah = {}) {
        const auto produk = baca_produk(m_);
        Nomor nomor(m_, hari_);
        const std::string gl = nomor.ambil("GL", 1)[0];
        const std::vector<std::string> pn = nomor.ambil("PN", kartu_n);
        auto kartu = kartu_simpanan(m_);
        auto akun = m_.siapkan(sql_akun);
        PerAkun per;
        long long bunga = 0, pajak = 0;
        size_t p = 0;
        for (C& c : calon) {
            if (sebelum) sebelum(c);
            Rekening& r = c.r;
            if (c.bunga != 0) {
                r.tabungan = core::dari_sen(core::sen(r.tabungan) + core::sen(c.bunga));
                kartu->teks(1, pn[p++]).teks(2, iso_).teks(3, r.kode).teks(4, r.nama).teks(5, bunga_teks.no_ref)
                    .teks(6, bunga_teks.keterangan).real(7, 0).real(8, c.bunga).real(9, r.tabungan).teks(10, "")
                    .teks(11, gl).jalan();
                if (c.pajak != 0) {
                    r.tabungan = core::dari_sen(core::sen(r.tabungan) - core::sen(c.pajak));
                    kartu->teks(1, pn[p++]).teks(2, iso_).teks(3, r.kode).teks(4, r.nama).teks(5, pajak_teks.no_ref)
                        .teks(6, pajak_teks.keterangan).real(7, c.pajak).real(8, 0).real(9, r.tabungan).teks(10, "")
                        .teks(11, gl).jalan();
                    pajak += core::sen(c.pajak);
                }
                const Produk* pr = cari(produk, r.produk);
                per.tambah(pr->link, pr->deskripsi, core::sen(c.bunga) - core::sen(c.pajak));
                bunga += core::sen(c.bunga);
            }
            simpan(c, *akun);
            if (sesudah) sesudah(c);
        }
        Buku buku(m_);
        buku.header(gl.c_str(), iso_.c_str(), j.no_ref.c_str(), s(qs(j.keterangan).left(50)).c_str(), core::dari_sen(bunga),
                    "ht", nullptr);
        buku.line(gl.c_str(), iso_.c_str(), j.akun, j.nama.c_str(), core::dari_sen(bunga), 0);
        for (const auto& b : per.baris()) buku.line(gl.c_str(), iso_.c_str(), b.akun, b.nama.c_str(), 0, core::dari_sen(b.sen));
        if (j.pajak) buku.line(gl.c_str(), iso_.c_str(), j.akun_pajak, j.nama_pajak.c_str(), 0, core::dari_sen(pajak));
        kunci.selesai(buku);
    }

    Mesin& m_;
    QDate hari_;
    std::string iso_;
};

}  // namespace tutup

// The whole close on `m`, each run timed; `setelah` hears each as it ends.
inline std::vector<LangkahLantai> lantai_tutup_bulan(Mesin& m, const QDate& hari, const posting::SetelanBunga& bunga,
                                                     const posting::SetelanBerjangka& berjangka,
                                                     const std::function<void(const LangkahLantai&)>& setelah = {}) {
    tutup::Tutup t(m, hari);
    std::vector<LangkahLantai> out;
    const auto jalan = [&](const std::string& nama, const std::function<void()>& kerja) {
        QElapsedTimer w;
        w.start();
        kerja();
        out.push_back({nama, double(w.nsecsElapsed()) / 1e9});
        if (setelah) setelah(out.back());
    };
    for (const loans::MetodeJasa me : {loans::MetodeJasa::Flat, loans::MetodeJasa::Anuitas, loans::MetodeJasa::Efektif})
        jalan("Jasa pinjaman " + tutup::s(loans::bentuk_jasa(me).kode_metode), [&] { t.jasa(me); });
    jalan("Jasa rekening koran", [&] { t.jasa_rc(); });
    jalan("Simpanan wajib", [&] { t.wajib(); });
    jalan("Jasa simpanan", [&] { t.bunga_simpanan(bunga); });
    jalan("Jasa simpanan berjangka", [&] { t.bunga_berjangka(berjangka); });
    jalan("Potongan simpanan", [&] { t.potongan(2500, "ADM-Biaya Administrasi", "04.200", "Pendapatan Administrasi"); });
    jalan("Saldo minimum", [&] { t.saldo_minimum(); });
    jalan("Neraca percobaan", [&] { t.neraca_percobaan(); });
    jalan("Neraca", [&] { t.neraca(); });
    return out;
}

}  // namespace bare
