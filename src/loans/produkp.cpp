#include "loans/produkp.h"

#include "core/format.h"
#include "db/connection.h"

#include <QLocale>
#include <cmath>

namespace loans {

namespace {

const QString kLebihSeratus = QStringLiteral("Simpanan % dari Jasa Pinjaman tidak boleh lebih dari 100 !");

struct Nilai {
    double bunga, saldo;
};

// The checks "Simpan" and "Update" both make, before anything is written.
Nilai periksa_isian(const IsianProdukP& p) {
    if (p.nama.trimmed().isEmpty())
        throw core::UserError(QStringLiteral("Nama produk pinjaman tidak boleh kosong !"), {})
            .di(QStringLiteral("nama"));
    // A fresh form shows "-" until an account is picked: that is no account.
    const QString link = p.link.trimmed();
    if (link.isEmpty() || link == QLatin1String("-"))
        throw core::UserError(QStringLiteral("Nomor Perkiraan tidak boleh kosong !"), {}).di(QStringLiteral("pno"));
    const auto bunga = savings::baca_nilai_produk(p.bunga);
    if (!bunga || *bunga < 0)
        throw core::UserError(QStringLiteral("Simpanan % dari Jasa Pinjaman harus berupa angka, tidak boleh minus !"),
                              {})
            .di(QStringLiteral("Text1"));
    // More than the whole interest into savings leaves the income line of
    // every interest run below zero.
    if (*bunga > 100) throw core::UserError(kLebihSeratus, {}).di(QStringLiteral("Text1"));
    const auto saldo = savings::baca_nilai_produk(p.saldo);
    if (!saldo || *saldo < 0)
        throw core::UserError(QStringLiteral("Batas Plafond harus berupa angka, tidak boleh minus !"), {})
            .di(QStringLiteral("Text2"));
    return {*bunga, *saldo};
}

}  // namespace

QString pesan_produk_pinjaman_hilang() {
    return QStringLiteral("Data produk tidak ditemukan, mungkin sudah dihapus oleh user lain !");
}

bool bagian_di_luar_batas(double bunga) { return bunga < 0 || bunga > 100; }

QString pesan_bagian_salah(const QString& nama, double bunga) {
    return QStringLiteral("Produk Pinjaman : ") + nama + QStringLiteral(", ") +
           (bunga > 100 ? kLebihSeratus : QStringLiteral("Simpanan % dari Jasa Pinjaman tidak boleh minus !"));
}

std::vector<savings::Produk> daftar_produk_pinjaman(db::Connection& conn) {
    return savings::daftar_produk_jenis(conn, {QStringLiteral("FLAT"), QStringLiteral("RC"), QStringLiteral("EFEKTIF"),
                                               QStringLiteral("ANUITAS"), QStringLiteral("TANPA BUNGA")});
}

std::optional<savings::Produk> baca_produk_pinjaman(db::Connection& conn, const QString& kode) {
    auto p = savings::baca_produk(conn, kode);
    if (!p || metode_dari_jenis(p->jenis) == Metode::Lain) return std::nullopt;
    return p;
}

void simpan_produk_pinjaman(db::Connection& conn, const IsianProdukP& p) {
    const Nilai n = periksa_isian(p);
    const QString kode = p.kode.trimmed(), nama = p.nama.trimmed();
    if (kode.isEmpty())
        throw core::UserError(QStringLiteral("Kode produk tidak boleh kosong !"), {}).di(QStringLiteral("kode"));
    // Checked under the transaction's write lock; on a server engine the
    // unique indexes of `produk` keep a second workstation's code or name out.
    db::Transaction tx(conn);
    if (savings::kode_produk_terpakai(conn, kode))
        throw core::UserError(savings::pesan_kode_produk_terpakai(), QStringLiteral("PESAN"))
            .di(QStringLiteral("kode"));
    if (savings::nama_produk_terpakai(conn, nama))
        throw core::UserError(savings::pesan_nama_produk_terpakai(), QStringLiteral("PESAN"))
            .di(QStringLiteral("nama"));
    conn.execute(QStringLiteral("INSERT INTO produk (kode, nama, bunga, jenis, saldo, link) VALUES (?, ?, ?, ?, ?, ?)"),
                 {kode, nama, n.bunga, jenis_metode(p.metode), n.saldo, p.link.trimmed()});
    tx.commit();
}

int ubah_produk_pinjaman(db::Connection& conn, const IsianProdukP& p) {
    const Nilai n = periksa_isian(p);
    const QString kode = p.kode.trimmed(), nama = p.nama.trimmed();
    db::Transaction tx(conn);
    const auto lama = baca_produk_pinjaman(conn, kode);
    if (!lama) throw core::UserError(pesan_produk_pinjaman_hilang(), QStringLiteral("Pesan"));
    // The count takes any letter case and this product too, so a rename that
    // changes only the case is refused as a duplicate.
    if (nama != lama->nama &&
        conn.scalar(QStringLiteral("SELECT COUNT(*) FROM produk WHERE nama = ?"), {nama}).toInt() > 0)
        throw core::UserError(QStringLiteral("Nama produk ada yang sama !"), {}).di(QStringLiteral("nama"));
    // Every loan of the product, active or not, whatever its balance: only its
    // method code and product name change.
    const int pinjaman = conn.execute(
        QStringLiteral("UPDATE pelanggan SET keterangan = ?, perkiraan = ? WHERE perkiraan = ?"),
        {kode_metode(p.metode), nama, lama->nama});
    conn.execute(QStringLiteral("UPDATE produk SET nama = ?, bunga = ?, saldo = ?, link = ?, jenis = ? WHERE kode = ?"),
                 {nama, n.bunga, n.saldo, p.link.trimmed(), jenis_metode(p.metode), lama->kode});
    tx.commit();
    return pinjaman;
}

bool hapus_produk_pinjaman(db::Connection& conn, const QString& kode) {
    db::Transaction tx(conn);
    const auto p = baca_produk_pinjaman(conn, kode);
    if (!p) throw core::UserError(pesan_produk_pinjaman_hilang(), QStringLiteral("Pesan"));
    // Loans of a deleted product would post to no ledger account.
    if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pelanggan WHERE perkiraan = ?"), {p->nama}).toInt() > 0)
        throw core::UserError(QStringLiteral("Produk tidak dapat dihapus, karena masih dipakai oleh data peminjam !"));
    conn.execute(QStringLiteral("DELETE FROM produk WHERE kode = ?"), {p->kode});
    const bool kosong = conn.scalar(QStringLiteral("SELECT COUNT(*) FROM produk")).toInt() == 0;
    tx.commit();
    return kosong;
}

}  // namespace loans
