#include "savings/jalan_simpanan.h"

#include "core/batas_jumlah.h"
#include "core/session.h"
#include "core/error.h"
#include "core/nomor.h"
#include "core/tanggal_posting.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"

#include <QSet>

namespace savings {

// The scratch rows' text is joined to the account by the key's own type, so
// the server can use the key's index (the embedded engine reads the type name
// as text and compares by the key's collation).
QString sql_set_beku() {
    return QStringLiteral("FROM temp_report JOIN pemasok ON pemasok.kode = CAST(temp_report.T1 AS citext) "
                          "WHERE temp_report.user_id = ? AND temp_report.c1 = 1 AND temp_report.T15 = ?");
}

QStringList produk_set_beku(db::Connection& conn, const QString& kode) {
    QStringList out;
    db::Query q = conn.query(QStringLiteral("SELECT DISTINCT pemasok.produk ") + sql_set_beku(),
                             {core::sesi().user_id, kode});
    while (q.next()) out << q.value(0).toString();
    return out;
}

ProdukSimpanan ProdukSimpanan::baca(db::Connection& conn) {
    ProdukSimpanan out;
    db::Query q = conn.query(QStringLiteral("SELECT produk.nama, produk.jenis, produk.bunga, produk.saldo, produk.link, "
                                            "coa.deskripsi FROM produk LEFT JOIN coa ON coa.perkiraan = produk.link "
                                            "ORDER BY produk.id"));
    while (q.next()) {
        const QString nama = kunci(q.value(0).toString());
        if (out.produk_.contains(nama)) continue;
        out.produk_.insert(nama, {q.value(1).toString().trimmed(), q.value(2).toDouble(), q.value(3).toDouble(),
                                  q.value(4).toString().trimmed(), q.value(5).toString()});
    }
    return out;
}

const ProdukRun* ProdukSimpanan::cari(const QString& nama) const {
    const auto it = produk_.constFind(kunci(nama));
    return it == produk_.constEnd() ? nullptr : &*it;
}

TotalProduk::TotalProduk(db::Connection& conn, const ProdukSimpanan& produk, KelompokRun kelompok)
    : conn_(conn), produk_(produk), kelompok_(kelompok) {}

ledger::AkunPenghubung TotalProduk::akun(const QString& nama) {
    const bool wajib = kelompok_ == KelompokRun::Wajib;
    const ProdukRun* p = produk_.cari(nama);
    if (p && p->jenis.compare(wajib ? QLatin1String("Wajib") : QLatin1String("Tabungan"), Qt::CaseInsensitive) == 0)
        return {p->link, p->deskripsi};
    if (!penghubung_) {
        const QString kode = wajib ? QStringLiteral("ag") : QStringLiteral("bkb");
        const auto a = ledger::baca_penghubung(conn_, kode);
        if (!a || a->perkiraan.trimmed().isEmpty())
            throw ledger::JurnalDitolak(ledger::kDataTidakDitemukan + QStringLiteral(" : ") + kode);
        penghubung_ = a;
    }
    return *penghubung_;
}

QStringList TotalProduk::akun_untuk(const QStringList& produk) {
    QStringList out;
    QSet<QString> dilihat;
    for (const QString& p : produk) {
        const QString a = akun(p).perkiraan.trimmed();
        if (!dilihat.contains(a)) {
            dilihat.insert(a);
            out << a;
        }
    }
    return out;
}

void TotalProduk::tambah_baris(std::vector<ledger::BarisJurnal>& baris, ledger::Sisi sisi) {
    total_.tambah_baris(baris, sisi, [this](const QString& kunci) { return akun(kunci); });
}

void periksa_akun_run(db::Connection& conn, const QStringList& perkiraan) {
    QStringList salah;
    QSet<QString> dilihat;
    for (const QString& p : perkiraan) {
        const QString a = p.trimmed();
        if (dilihat.contains(a)) continue;
        dilihat.insert(a);
        try {
            ledger::periksa_akun_jurnal(conn, {a});
        } catch (const ledger::JurnalDitolak& e) {
            salah << e.text();
        }
    }
    if (!salah.isEmpty()) throw ledger::JurnalDitolak(salah.join(QLatin1Char('\n')));
}

void periksa_jumlah_run(const QString& kode, double jumlah, qint64& total_sen) {
    if (!core::jumlah_dalam_batas(jumlah))
        throw core::DitolakSebelumTulis(core::pesan_batas_jumlah(QStringLiteral("Jumlah rekening ") + kode));
    total_sen += std::abs(core::sen(jumlah));
    if (total_sen > core::kSenTerbesar)
        throw core::DitolakSebelumTulis(core::pesan_batas_jumlah(QStringLiteral("Total posting")));
}

Run::Run(db::Connection& c, core::Penomoran& nomor, KelompokRun kelompok, std::function<void(int, int)> kemajuan)
    : conn(c),
      produk(ProdukSimpanan::baca(c)),
      total(c, produk, kelompok),
      nomor_(nomor),
      kemajuan_(std::move(kemajuan)) {}

void Run::periksa(const QStringList& perkiraan) {
    try {
        periksa_akun_run(conn, perkiraan);
    } catch (const ledger::JurnalDitolak& e) {
        throw core::DitolakSebelumTulis(e.text(), e.title(), e.icon());
    }
}

void Run::nomori(int jumlah_pn) {
    gl_ = nomor_.ambil(QStringLiteral("GL"));
    pn_ = nomor_.ambil_banyak(QStringLiteral("PN"), jumlah_pn);
    pn_ke_ = 0;
}

void Run::catat_jurnal(const ledger::HeaderJurnal& h, const std::vector<ledger::BarisJurnal>& baris) {
    ledger::Pembukuan buku(conn);
    buku.catat_jurnal(h, baris);
}

bool jalankan_run(db::Connection& conn, const KerangkaRun& k, const std::function<void(Run&)>& isi,
                  const std::function<void(int, int)>& kemajuan) {
    core::cek_tanggal_transaksi(conn, k.tanggal);
    const std::optional<core::IzinPosting> izin = core::cek_tanggal_posting(conn, k.kode_posting);
    if (!izin) return false;
    if (k.ada) k.ada(conn);
    {
        // The products' accounts as the run will read them under the lock.
        const ProdukSimpanan produk = ProdukSimpanan::baca(conn);
        TotalProduk akun(conn, produk, k.kelompok);
        QStringList semua = k.akun;
        if (k.produk) semua << akun.akun_untuk(k.produk(conn));
        periksa_akun_run(conn, semua);
    }

    core::OpsiSimpan opsi = core::opsi_posting(k.pesan_gagal);
    opsi.judul.clear();
    core::simpan_posting(
        conn, *izin, k.tanggal,
        [&](core::Penomoran& nomor) {
            Run run(conn, nomor, k.kelompok, kemajuan);
            isi(run);
        },
        opsi);
    return true;
}

}  // namespace savings
