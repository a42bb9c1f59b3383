#include "loans/proses_jasa.h"

#include "core/batas_jumlah.h"
#include "core/error.h"
#include "core/sama_kode.h"
#include "core/session.h"
#include "core/setelan.h"
#include "core/tanggal_posting.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/sql.h"
#include "ledger/jalan_run.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "ledger/report/daftar_kerja.h"
#include "ledger/total_akun.h"
#include "loans/gerak_pinjaman.h"
#include "loans/jalan_pinjaman.h"
#include "loans/kartu_pinjaman.h"
#include "loans/produkp.h"
#include "loans/split_pinjaman.h"
#include "savings/penabung.h"
#include "savings/simpanan.h"

#include <QHash>
#include <optional>
#include <unordered_map>
#include <vector>

namespace loans {

namespace {

struct Produk {
    double bunga = 0;
    QString link, deskripsi;  // the ledger account of a savings product and its name in the chart
};

// Every product once for the whole run, by name without regard to case; the
// first of two with one name.
QHash<QString, Produk> baca_produk(db::Connection& conn) {
    QHash<QString, Produk> out;
    db::Query q = conn.query(QStringLiteral("SELECT produk.nama, produk.bunga, produk.link, coa.deskripsi FROM produk "
                                            "LEFT JOIN coa ON coa.perkiraan = produk.link ORDER BY produk.id"));
    while (q.next()) {
        const QString nama = kunci_nama(q.value(0).toString());
        if (!out.contains(nama))
            out.insert(nama, {q.value(1).toDouble(), q.value(2).toString().trimmed(), q.value(3).toString()});
    }
    return out;
}

// The set the window's own recap froze (its run's kind), never another run's;
// each of its rows with the loan its key names, if there still is one.
const QString kDariBeku = QStringLiteral("FROM temp_report LEFT JOIN pelanggan ON pelanggan.kode = CAST(temp_report.T1 AS citext) "
                                         "WHERE temp_report.user_id = ? AND temp_report.c1 = 1 AND "
                                         "COALESCE(temp_report.T15, '') = ?");

QString nama_batas(const TagihanJasa& c) { return QStringLiteral("Jasa pinjaman ") + c.kode; }

// The frozen set as the loans hold it now, read in one statement under the
// lock and kept in memory, since the loop writes the same rows. A loan is
// charged only when it is still what the recap showed and the user approved:
// still an active loan of the method owing at least 1, with the interest and
// the amount of the recap's row. One paid off, closed, moved, deleted, whose
// interest another "Tampilkan" rewrote or another posting took since, is left
// out and named in `dilewati`, in the set's order.
std::vector<TagihanJasa> baca_beku(db::Connection& conn, const BentukJasa& b, QStringList& dilewati) {
    std::vector<TagihanJasa> out;
    std::vector<qint64> semua, dibaca;  // the frozen rows, and those charged, by id
    const bool flat = b.metode == MetodeJasa::Flat;
    db::Query q = conn.query(QStringLiteral("SELECT %1, pelanggan.batas_kredit, temp_report.id, temp_report.n1, "
                                            "temp_report.n2 %2 ORDER BY pelanggan.kode")
                                 .arg(kKolomTagihan, kDariBeku),
                             {core::sesi().user_id, b.kode_posting});
    constexpr int k = kJumlahKolomTagihan;
    while (q.next()) {
        semua.push_back(q.integer(k + 1));
        TagihanJasa c = tagihan_dari(q);
        c.jasa = c.gerak.tbunga;  // the recap's interest, where the recap left it
        if (!c.gerak.aktif() || !core::sama_kode(c.keterangan, b.kode_metode) || c.pinjaman < 1) continue;
        // Beyond what the program holds to the cent: refused by name, never compared.
        if (!core::jumlah_dalam_batas(c.jasa)) throw core::DitolakSebelumTulis(core::pesan_batas_jumlah(nama_batas(c)));
        const double tampil = flat ? q.number(k) : c.pinjaman;  // the recap's amount column
        if (core::sen(c.jasa) <= 0 || core::sen(c.jasa) != core::sen(q.number(k + 3)) ||
            core::sen(tampil) != core::sen(q.number(k + 2)))
            continue;
        dibaca.push_back(semua.back());
        out.push_back(std::move(c));
    }
    dilewati = ledger::report::kunci_beku_selain(conn, b.kode_posting, std::move(dibaca), std::move(semua));
    return out;
}

}  // namespace

namespace {
constexpr char kKolomTagihanTeks[] = "pelanggan.id, pelanggan.kode, pelanggan.nama, pelanggan.perkiraan, "
                                     "pelanggan.kodes, pelanggan.shu";
constexpr int kAwalGerakTagihan = 6;
// A column added to the list is read by tagihan_dari below and counted in the
// header, or the build stops here.
static_assert(db::jumlah_kolom(kKolomTagihanTeks) + kJumlahKolomGerak == kJumlahKolomTagihan);
static_assert(db::jumlah_kolom(kKolomTagihanTeks) == kAwalGerakTagihan);
}  // namespace

const QString kKolomTagihan =
    QString::fromLatin1(kKolomTagihanTeks) + QStringLiteral(", ") + QString::fromLatin1(kKolomGerak);

TagihanJasa tagihan_dari(const db::Query& q) {
    TagihanJasa t;
    t.id = q.integer(0);
    t.kode = q.text(1);
    t.nama = q.text(2);
    t.produk = q.text(3);
    t.kodes = q.text(4).trimmed();
    t.shu = q.number(5);
    t.gerak = pinjaman_dari(q, kAwalGerakTagihan);
    t.gerak.kode = t.kode;
    t.keterangan = t.gerak.keterangan;
    // An empty amount is charged as 0, as the recap shows it.
    t.pinjaman = t.gerak.pinjaman.value_or(0);
    t.totalbunga = t.gerak.totalbunga.value_or(0);
    t.gerak.pinjaman = t.pinjaman;
    t.ke = int(t.gerak.ke);
    return t;
}

QString pesan_jasa_tidak_diposting(const QStringList& kode) {
    return QStringLiteral("Jasa pinjaman berikut tidak diposting, pinjamannya berubah atau tidak aktif lagi "
                          "sejak rekap ditampilkan :\n") +
           kode.join(QStringLiteral(", "));
}

HasilJasa posting_jasa(db::Connection& conn, const BentukJasa& b, const MasukanJasa& m, const KemajuanJasa& kemajuan) {
    AturanJasa a;
    a.kode_posting = b.kode_posting;
    a.keterangan_kartu = b.keterangan_kartu;
    a.no_ref_jurnal = QStringLiteral("Auto");
    a.keterangan_jurnal = b.awal_jurnal + m.uraian;
    a.ada = [&b](db::Connection& c) {
        if (!ledger::report::ada_beku(c, b.kode_posting)) ledger::tak_ada(QString::fromLatin1(kBelumAdaPeminjam));
    };
    a.tagihan = [&b](db::Connection& c, QStringList& dilewati) { return baca_beku(c, b, dilewati); };
    return jalankan_jasa(conn, a, m, kemajuan);
}

HasilJasa jalankan_jasa(db::Connection& conn, const AturanJasa& a, const MasukanJasa& m,
                        const KemajuanJasa& kemajuan) {
    if (m.perkiraan.isEmpty() || m.deskripsi.isEmpty())
        throw core::UserError(savings::kDataHarusDilengkapi, QStringLiteral("Pesan")).di(QStringLiteral("Command3"));
    HasilJasa h;
    ledger::AkunPenghubung bg;
    ledger::KerangkaRun f(a.kode_posting, m.tanggal, core::kPesanTakTerduga);
    f.ada = a.ada;
    f.akun = [&](ledger::AkunRun& akun) {
        bg = akun.peran(QStringLiteral("bg"));
        akun.peran(QStringLiteral("rl"));
        akun << m.perkiraan;
    };
    h.dijalankan = ledger::jalankan_run(
        conn, f,
        [&](ledger::Run& run) {
            const QHash<QString, Produk> produk = baca_produk(conn);
            const bool split = core::saklar(conn, QStringLiteral("split"));
            const double persen_shu = core::nilai(conn, QStringLiteral("shu"));
            const std::vector<TagihanJasa> calon = a.tagihan(conn, h.dilewati);
            if (calon.empty()) {
                if (h.dilewati.isEmpty()) run.tak_ada(QString::fromLatin1(kBelumAdaPeminjam));
                run.tolak(pesan_jasa_tidak_diposting(h.dilewati));
            }
            // Every amount within what the program holds to the cent, the
            // total too, before the first write.
            qint64 total_sen = 0;
            for (const TagihanJasa& c : calon) {
                run.batas(nama_batas(c), c.jasa);
                total_sen += core::sen(c.jasa);
            }
            // The savings accounts the sharing loans name, each read once
            // (the first of two with one code), by the code in any letter
            // case, as every look-up of a code matches it: loans that share
            // an account, however each spells its code, see each other's
            // shares. The map's nodes stay where they are, so the plan can
            // point at them.
            std::unordered_map<QString, std::optional<savings::Rekening>> rekening;
            if (split) rekening.reserve(calon.size());

            // Who shares is known before anything is written: the numbers are
            // drawn as blocks, the accounts checked.
            struct Rencana {
                double bagian = 0;  // the share to the cent; 0: none
                savings::Rekening* rekening = nullptr;
                QString akun;  // the savings product's ledger account
            };
            std::vector<Rencana> rencana(calon.size());
            QHash<QString, QString> nama_akun;  // ledger account -> its name in the chart
            QStringList akun_split, bagian_minus, produk_minus;
            int jumlah_split = 0;
            for (size_t i = 0; split && i < calon.size(); ++i) {
                const TagihanJasa& c = calon[i];
                Rencana& r = rencana[i];
                const auto p = produk.constFind(kunci_nama(c.produk));
                if (p == produk.constEnd() || p->bunga == 0) continue;
                // A share below zero, stored before the product form refused
                // it, would take the interest back out of the savings
                // accounts; one above 100 % would credit income below zero.
                if (bagian_di_luar_batas(p->bunga)) {
                    if (!produk_minus.contains(p.key())) {
                        produk_minus << p.key();
                        bagian_minus << pesan_bagian_salah(c.produk.trimmed(), p->bunga);
                    }
                    continue;
                }
                if (c.kodes.isEmpty()) continue;
                const QString kodes = kunci_nama(c.kodes);
                auto rek = rekening.find(kodes);
                if (rek == rekening.end()) rek = rekening.emplace(kodes, savings::baca_rekening(conn, c.kodes)).first;
                if (!rek->second) continue;
                const auto ps = produk.constFind(kunci_nama(rek->second->produk));
                if (ps == produk.constEnd() || ps->link.isEmpty()) continue;
                r.bagian = bagian_split_sen(c.jasa, p->bunga);
                r.rekening = &*rek->second;
                r.akun = ps->link;
                if (!nama_akun.contains(r.akun)) {
                    nama_akun.insert(r.akun, ps->deskripsi);
                    akun_split << r.akun;
                }
                ++jumlah_split;
            }
            if (!bagian_minus.isEmpty()) run.tolak(bagian_minus.join(QLatin1Char('\n')));
            run.periksa(akun_split);

            // The lines carry the journal's number from the start.
            const int n = int(calon.size());
            KartuRun kartu(run, n, m.tanggal, QStringLiteral("-"), a.keterangan_kartu);
            ledger::BlokNomor pn = run.blok(QStringLiteral("PN"), jumlah_split);
            SisiSplit sisi;
            sisi.tanggal = m.tanggal;
            sisi.no_ref = QStringLiteral("-");
            sisi.nomor_jurnal = run.gl();
            PenulisPinjaman penulis(conn, QStringLiteral("shu = ?") +
                                              (a.ubah_kolom.isEmpty() ? QString() : QStringLiteral(", ") + a.ubah_kolom));

            ledger::TotalPerKunci per_akun;
            for (int i = 0; i < n; ++i) {
                const TagihanJasa& c = calon[size_t(i)];
                const Rencana& r = rencana[size_t(i)];
                // The card and the loan carry the figure the journal sums; the
                // loan is charged it as a movement.
                const double jasa = core::bulat_sen(c.jasa);
                PinjamanTersimpan gerak = c.gerak;
                gerakkan_pinjaman(gerak, {.tanggal = m.tanggal,
                                          .pinjaman = jasa,
                                          .totalbunga = jasa,
                                          .berjalan = a.tagih_berjalan ? BungaBerjalan::Ditagih : BungaBerjalan::Akrual});
                const double pinjaman = *gerak.pinjaman;
                kartu.baris.debet = jasa;
                kartu.baris.bunga = jasa;
                kartu.baris.ke = c.ke;
                kartu.tulis(c.kode, c.nama, pinjaman);
                if (r.rekening) {
                    sisi.bagian = r.bagian;
                    catat_split_simpanan(conn, pn.berikut(), *r.rekening, sisi);
                    per_akun.tambah(r.akun, core::sen(r.bagian));
                    ++h.split;
                }
                QVariantList lain;
                lain.reserve(1 + c.ubah.size());
                lain << c.shu + jasa * persen_shu / 100 << c.ubah;
                penulis.tulis(c.id, c.gerak.status2, gerak, lain);
                ++h.pinjaman;
                run.maju(i + 1, n);
            }

            // The income line takes what the savings lines leave, so the
            // journal balances to the cent.
            const double total = core::dari_sen(total_sen);
            std::vector<ledger::BarisJurnal> baris;
            baris.reserve(size_t(per_akun.size()) + 2);
            baris.push_back({bg.perkiraan, bg.deskripsi, total, 0});
            baris.push_back({m.perkiraan, m.deskripsi, 0, core::dari_sen(total_sen - per_akun.total_sen())});
            per_akun.tambah_baris(baris, ledger::Sisi::Kredit, [&](const QString& akun) {
                return ledger::AkunPenghubung{akun, nama_akun.value(akun)};
            });
            run.catat_jurnal(a.no_ref_jurnal, a.keterangan_jurnal, total, QStringLiteral("pt"), baris);
            h.total = total;
            h.total_split = core::dari_sen(per_akun.total_sen());
            h.nomor_jurnal = run.gl();
        },
        kemajuan);
    return h;
}

}  // namespace loans
