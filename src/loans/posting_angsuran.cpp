#include "loans/posting_angsuran.h"

#include "core/error.h"
#include "core/helpers.h"
#include "core/sama_kode.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jalan_run.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "ledger/total_akun.h"
#include "loans/angsuran.h"
#include "loans/gerak_pinjaman.h"
#include "loans/jalan_pinjaman.h"
#include "loans/kartu_pinjaman.h"
#include "loans/posting_jasa.h"
#include "savings/penabung.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace loans {

namespace {

// The loan products by name without regard to case (the first of two with one
// name): the ledger account that takes their principal parts and its name.
QHash<QString, ledger::AkunPenghubung> akun_produk_pinjaman(db::Connection& conn) {
    QHash<QString, ledger::AkunPenghubung> out;
    db::Query q = conn.query(QStringLiteral("SELECT produk.nama, produk.jenis, produk.link, coa.deskripsi FROM produk "
                                            "LEFT JOIN coa ON coa.perkiraan = produk.link ORDER BY produk.id"));
    while (q.next()) {
        if (loans::metode_dari_jenis(q.value(1).toString().trimmed().toUpper()) == loans::Metode::Lain) continue;
        const QString nama = kunci_nama(q.value(0).toString());
        if (!out.contains(nama)) out.insert(nama, {q.value(2).toString().trimmed(), q.value(3).toString()});
    }
    return out;
}

// A loan as it stands under the lock.
struct PinjamanDibayar {
    qint64 id = 0;
    QString nama, status2;
    QString produk;  // the loan product's name, as `pelanggan.perkiraan` holds it
    double pinjaman = 0, totalbunga = 0, ke = 0;
    PinjamanTersimpan gerak;  // as the payment moves it
};

// Every loan of the method by code, in one statement: the loop then writes
// the rows it read, and a loan moved to another method is not found.
QHash<QString, PinjamanDibayar> baca_pinjaman_dibayar(db::Connection& conn, const QString& kode_metode, qsizetype jumlah) {
    QHash<QString, PinjamanDibayar> out;
    out.reserve(jumlah);
    db::Query q = conn.query(QStringLiteral("SELECT id, kode, nama, perkiraan, %1 FROM pelanggan WHERE keterangan = ?")
                                 .arg(QLatin1String(kKolomGerak)),
                             {kode_metode});
    while (q.next()) {
        PinjamanDibayar p;
        p.id = q.integer(0);
        p.nama = q.text(2);
        p.produk = q.text(3);
        p.gerak = pinjaman_dari(q, 4);
        p.gerak.kode = q.text(1);
        p.status2 = p.gerak.status2;
        // An empty amount is paid down from 0, as the list shows it.
        p.pinjaman = p.gerak.pinjaman.value_or(0);
        p.totalbunga = p.gerak.totalbunga.value_or(0);
        p.gerak.pinjaman = p.pinjaman;
        p.ke = p.gerak.ke;
        out.insert(p.gerak.kode, std::move(p));
    }
    return out;
}

// Whether the loan is still the one listed: active, owing at least 1, and
// neither paid nor billed since (its balances and instalment count as listed).
bool masih_sama(const PinjamanDibayar* p, const BarisAngsuran& r) {
    if (!p || !core::sama_kode(p->status2, "a")) return false;
    loans::Pinjaman l;
    l.pinjaman = p->pinjaman;
    l.totalbunga = p->totalbunga;
    if (loans::sisa_angsuran(l) < 1) return false;
    return core::sen(p->pinjaman) == core::sen(r.pinjaman) && core::sen(p->totalbunga) == core::sen(r.totalbunga) &&
           p->ke == r.ke.toDouble();
}

// A loan to pay: its row, the listed parts and what they book.
struct Bayar {
    const BarisAngsuran* r = nullptr;
    const PinjamanDibayar* p = nullptr;
    QString produk;  // the per-product key
    double pokok = 0, jasa = 0;
};

}  // namespace

QString pesan_tidak_diposting(const QStringList& kode) {
    return QStringLiteral("Angsuran pinjaman berikut tidak diposting, pinjamannya berubah atau tidak aktif lagi "
                          "sejak daftar ditampilkan :\n") +
           kode.join(QStringLiteral(", "));
}

HasilPostingAngsuran posting_angsuran(db::Connection& conn, const BentukAngsuran& b, const MasukanAngsuran& m,
                                      const std::function<SetAngsuran()>& pilih,
                                      const std::function<void(int, int)>& kemajuan) {
    const bool genap = core::pembulatan_genap(m.pembulatan);
    auto kosong = [](const QString& s) { return s.trimmed().isEmpty(); };
    if (kosong(m.perkiraan) || kosong(m.deskripsi) || (genap && (kosong(m.perkiraan1) || kosong(m.deskripsi1))))
        throw core::UserError(savings::kDataHarusDilengkapi, QStringLiteral("Pesan")).di(QStringLiteral("Command3"));
    HasilPostingAngsuran h;
    SetAngsuran set;
    std::optional<ledger::AkunPenghubung> bg;
    ledger::KerangkaRun f(b.kode_posting, m.tanggal, core::kPesanTakTerduga);
    f.kolom_tanggal = QStringLiteral("DTPicker1");
    f.ada = [&](db::Connection&) {
        set = pilih();
        if (set.baris.empty()) ledger::tak_ada(QString::fromLatin1(loans::kBelumAdaPeminjam));
    };
    // The payment account and the interest receivable are named whatever is
    // paid; the products' accounts and the rounding account once it is known
    // who pays what.
    f.akun = [&](ledger::AkunRun& a) {
        a << m.perkiraan;
        if (b.baris_bunga) bg = a.peran(QStringLiteral("bg"));
    };
    h.dijalankan = ledger::jalankan_run(
        conn, f,
        [&](ledger::Run& run) {
            const QHash<QString, ledger::AkunPenghubung> produk = akun_produk_pinjaman(conn);
            const QHash<QString, PinjamanDibayar> pinjaman = baca_pinjaman_dibayar(conn, b.kode_metode, qsizetype(set.baris.size()));

            // Which loans are paid, and every amount of the journal, is known
            // before anything is written: the journal's accounts are checked
            // and the card lines' numbers drawn as one block.
            std::vector<Bayar> bayar;
            bayar.reserve(set.baris.size());
            QHash<QString, QString> kunci;  // a product name as a loan holds it -> its key
            ledger::TotalPerKunci per_produk;
            qint64 bunga_sen = 0, selisih_sen = 0;
            for (const BarisAngsuran& r : set.baris) {
                const auto ketemu = pinjaman.constFind(r.kode);
                const PinjamanDibayar* p = ketemu == pinjaman.constEnd() ? nullptr : &*ketemu;
                if (!masih_sama(p, r)) {
                    h.dilewati << r.kode;
                    continue;
                }
                auto k = kunci.constFind(p->produk);
                if (k == kunci.constEnd()) k = kunci.insert(p->produk, kunci_nama(p->produk));
                // Each part to the cent (halves away from zero) before anything
                // is written: the card line, the loan's balance and the journal
                // carry the same cents, so the cards sum to the ledger.
                Bayar x{&r, p, *k, core::dari_sen(core::sen(r.pokok.toDouble())),
                        core::dari_sen(core::sen(r.jasa.toDouble()))};
                const double angsuran = x.pokok + x.jasa;
                const double bulat = dibulatkan_angsuran(angsuran, b.satu_tetap_daftar);
                const QString nama = QStringLiteral("Angsuran pinjaman ") + r.kode;
                run.batas_jumlah(nama, angsuran);
                run.batas_jumlah(nama, bulat);
                const qint64 pokok_sen = core::sen(x.pokok), jasa_sen = core::sen(x.jasa);
                per_produk.tambah(x.produk, pokok_sen);
                bunga_sen += jasa_sen;
                // Rounding up to hundreds raises an instalment by at least half
                // a rupiah, or leaves it as it is.
                if (genap) selisih_sen += std::max<qint64>(0, core::sen(bulat) - pokok_sen - jasa_sen);
                bayar.push_back(std::move(x));
            }
            const qint64 debet_sen = per_produk.total_sen() + bunga_sen + selisih_sen;
            run.batas_total(debet_sen);
            if (bayar.empty()) run.tolak(pesan_tidak_diposting(h.dilewati));

            // Every account the journal will name, before the first write.
            QHash<QString, ledger::AkunPenghubung> akun_produk;
            ledger::AkunRun akun(conn);
            akun << m.perkiraan;
            std::optional<ledger::AkunPenghubung> bkj;
            for (int i = 0; i < per_produk.size(); ++i) {
                // A product without a loan product row books on the loans' account.
                const auto ada = produk.constFind(per_produk.kunci(i));
                if (ada == produk.constEnd()) {
                    if (!bkj) bkj = akun.peran(QStringLiteral("bkj"));
                    akun_produk.insert(per_produk.kunci(i), *bkj);
                } else {
                    akun_produk.insert(per_produk.kunci(i), *ada);
                    akun << ada->perkiraan;
                }
            }
            if (bg) akun << bg->perkiraan;
            if (selisih_sen > 0) akun << m.perkiraan1;
            run.periksa(akun);

            // The card lines carry the journal's number from the start.
            const int n = int(bayar.size());
            loans::KartuRun kartu(run, n, m.tanggal, QStringLiteral("auto"),
                                  QString::fromLatin1(loans::kKeteranganAngsuranRun));
            kartu.baris.tanpa_ke = !b.ke_kartu;
            PenulisPinjaman penulis(conn);
            for (int i = 0; i < n; ++i) {
                const Bayar& x = bayar[size_t(i)];
                const PinjamanDibayar& p = *x.p;
                // The exact instalment: the rounding difference never reaches the loan.
                const double kredit = x.pokok + x.jasa;
                // A payment of one instalment, moved as the desk moves one.
                PinjamanTersimpan gerak = p.gerak;
                gerakkan_pinjaman(gerak, {.tanggal = m.tanggal,
                                          .pinjaman = -kredit,
                                          .totalbunga = -x.jasa,
                                          .ke = 1,
                                          .bungaterbayar = x.jasa,
                                          .pembayaran = true});
                kartu.baris.kredit = kredit;
                kartu.baris.pokok = x.pokok;
                kartu.baris.bunga = x.jasa;
                kartu.baris.ke = int(p.ke);
                kartu.tulis(x.r->kode, p.nama, *gerak.pinjaman);
                // The instalment consumes the interest worked out for it:
                // nothing stays accrued.
                gerak.tbunga = 0;
                penulis.tulis(p.id, p.gerak.status2, gerak);
                run.maju(i + 1, n);
            }

            const double debet = core::dari_sen(debet_sen);
            std::vector<ledger::BarisJurnal> baris;
            baris.reserve(size_t(per_produk.size()) + 3);
            baris.push_back({m.perkiraan, m.deskripsi, debet, 0});
            per_produk.tambah_baris(baris, ledger::Sisi::Kredit,
                                    [&](const QString& kunci) { return akun_produk.value(kunci); });
            if (bg) baris.push_back({bg->perkiraan, bg->deskripsi, 0, core::dari_sen(bunga_sen)});
            if (selisih_sen > 0) baris.push_back({m.perkiraan1, m.deskripsi1, 0, core::dari_sen(selisih_sen)});
            run.catat_jurnal(b.no_ref, b.awal_jurnal + set.uraian, debet, QStringLiteral("pt"), baris);
            h.pinjaman = n;
            h.total = debet;
            h.nomor_jurnal = run.gl();
        },
        kemajuan);
    return h;
}

}  // namespace loans
