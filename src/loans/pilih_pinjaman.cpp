#include "loans/pilih_pinjaman.h"

#include "core/clock.h"
#include "core/format.h"
#include "core/sama_kode.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/seleksi.h"
#include "loans/angsuran.h"
#include "loans/produkp.h"
#include "ui/tanggal.h"

#include <QLocale>

namespace loans {

namespace {

db::Seleksi pilihan(const std::optional<QString>& cari) {
    db::Seleksi s(QStringLiteral("pelanggan"));
    s.dan(QStringLiteral("status2 = 'a'"));
    if (cari) s.cari({QStringLiteral("kode"), QStringLiteral("nama")}, *cari);
    return s;
}

QString uang(double v) { return core::format_angka(v); }
QString uang(const std::optional<double>& v) { return v ? uang(*v) : QString(); }

QString apa_adanya(const std::optional<double>& v) {
    if (!v) return {};
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(*v, 'f', QLocale::FloatingPointShortest);
}

// One loan as the loads read it. The terms may be missing; the counters count
// a missing value as 0, as the desk's save does.
struct BarisPinjaman {
    QString kode, nama, periode, keterangan, perkiraan, status3;
    QVariant kodes;
    QDate tgl_registrasi;
    std::optional<double> batas_kredit, bunga, waktu;
    bool totalbunga_ada = false;
    double pinjaman = 0, totalbunga = 0, bungapenuh = 0, bungaterbayar = 0, ke = 0;

    bool bulanan() const { return core::sama_kode(periode, "b"); }
    Metode metode() const { return metode_dari_kode(keterangan); }
    // The terms the instalment of the loan's method rests on are all there.
    bool syarat_lengkap() const {
        return batas_kredit && waktu && (bunga || metode() == Metode::TanpaBunga);
    }
    Pinjaman pinjaman_angsuran() const {
        Pinjaman p;
        p.metode = metode();
        p.batas_kredit = batas_kredit.value_or(0);
        p.bunga = bunga.value_or(0);
        p.waktu = waktu.value_or(0);
        p.pinjaman = pinjaman;
        p.totalbunga = totalbunga;
        p.ke = ke;
        return p;
    }
    double sisa_pokok() const { return pinjaman - totalbunga; }
};

std::optional<BarisPinjaman> baca_baris_pinjaman(db::Connection& conn, const QString& kode, bool aktif = false) {
    auto q = conn.query(QStringLiteral("SELECT kode, nama, periode, keterangan, perkiraan, status3, kodes, tgl_registrasi, "
                                       "batas_kredit, bunga, waktu, pinjaman, totalbunga, bungapenuh, bungaterbayar, ke "
                                       "FROM pelanggan WHERE kode = ?%1 ORDER BY id LIMIT 1")
                            .arg(aktif ? QStringLiteral(" AND status2 = 'a'") : QString()),
                        {kode});
    if (!q.next()) return std::nullopt;
    BarisPinjaman b;
    b.kode = q.text(QStringLiteral("kode"));
    b.nama = q.text(QStringLiteral("nama"));
    b.periode = q.text(QStringLiteral("periode"));
    b.keterangan = q.text(QStringLiteral("keterangan"));
    b.perkiraan = q.text(QStringLiteral("perkiraan"));
    b.status3 = q.text(QStringLiteral("status3"));
    b.kodes = q.value(QStringLiteral("kodes"));
    b.tgl_registrasi = QDate::fromString(q.text(QStringLiteral("tgl_registrasi")).left(10), Qt::ISODate);
    b.batas_kredit = db::angka_sel(q.value(QStringLiteral("batas_kredit")));
    b.bunga = db::angka_sel(q.value(QStringLiteral("bunga")));
    b.waktu = db::angka_sel(q.value(QStringLiteral("waktu")));
    const auto totalbunga = db::angka_sel(q.value(QStringLiteral("totalbunga")));
    b.totalbunga_ada = totalbunga.has_value();
    b.totalbunga = totalbunga.value_or(0);
    b.pinjaman = db::angka_sel(q.value(QStringLiteral("pinjaman"))).value_or(0);
    b.bungapenuh = db::angka_sel(q.value(QStringLiteral("bungapenuh"))).value_or(0);
    b.bungaterbayar = db::angka_sel(q.value(QStringLiteral("bungaterbayar"))).value_or(0);
    b.ke = db::angka_sel(q.value(QStringLiteral("ke"))).value_or(0);
    return b;
}


// The split refusals show in a plain box.
[[noreturn]] void tolak(const char* pesan) { throw core::UserError(QString::fromUtf8(pesan), {}, ui::Icon::None); }

SplitPinjaman split_dari(db::Connection& conn, const std::optional<BarisPinjaman>& b) {
    if (!core::saklar(conn, QStringLiteral("split"))) return {};
    // A loan whose product is gone, or holds no share, has none to split.
    const double share =
        b ? db::angka_sel(conn.scalar(QStringLiteral("SELECT bunga FROM produk WHERE nama = ? ORDER BY id LIMIT 1"),
                              {b->perkiraan}))
                .value_or(0)
          : 0;
    if (!b) tolak("Bermasalah dengan Link rekening simpanan pada pinjaman");
    if (share == 0) return {};
    // A share the product form refuses (below 0, above 100 %), stored before
    // it did, would take the interest back out of the savings account or
    // credit income below zero: refused by the product's name, in the words
    // of the interest runs that refuse it too, before the accounts are looked
    // for, as the runs do.
    if (bagian_di_luar_batas(share))
        throw core::UserError(pesan_bagian_salah(b->perkiraan.trimmed(), share), {}, ui::Icon::None);
    // A missing account (no value at all) is looked for and not found.
    if (!b->kodes.isNull() && b->kodes.toString().trimmed().isEmpty())
        tolak("Link Simpanan Pinjaman tidak ditemukan");
    // The code as stored may carry blanks a form once kept; the account is
    // found, and the split names it, as the payer and the close read it.
    const QString kodes = b->kodes.toString().trimmed();
    auto q = conn.query(QStringLiteral("SELECT T.link, (SELECT deskripsi FROM coa WHERE perkiraan = T.link) AS deskripsi "
                                       "FROM produk T WHERE T.nama = (SELECT produk FROM pemasok WHERE kode = ? "
                                       "ORDER BY id LIMIT 1)"),
                        {kodes});
    if (b->kodes.isNull() || !q.next()) tolak("Bermasalah dengan rekening simpanan");
    // No ledger account, or one without a name, would post the share to
    // nowhere: a missing value is refused like an empty one.
    const QString link = q.text(QStringLiteral("link"));
    if (link.trimmed().isEmpty()) tolak("Link Simpanan tidak ditemukan");
    const QString deskripsi = q.text(QStringLiteral("deskripsi"));
    if (deskripsi.trimmed().isEmpty()) tolak("Link Nama Simpanan tidak ditemukan");
    return {share, kodes, link, deskripsi};
}

}  // namespace

QString angka_tersimpan(const QVariant& v) { return apa_adanya(db::angka_sel(v)); }

int hitung_pilih_pinjaman(db::Connection& conn, const std::optional<QString>& cari) {
    return pilihan(cari).hitung(conn);
}

std::vector<QVariantList> daftar_pilih_pinjaman(db::Connection& conn, const std::optional<QString>& cari, int dari,
                                                int banyak) {
    // Only the full list carries the terms.
    const QString kolom = cari ? QStringLiteral("batas_kredit, kode, nama")
                               : QStringLiteral("batas_kredit, kode, nama, bunga, waktu, keterangan, tgl_registrasi");
    return pilihan(cari).blok(conn, kolom, dari, banyak);
}

QStringList judul_pilih_pinjaman(bool cari) {
    QStringList j{QStringLiteral("batas_kredit"), QStringLiteral("Kode"), QStringLiteral("Nama Peminjam")};
    if (!cari)
        j << QStringLiteral("bunga") << QStringLiteral("waktu") << QStringLiteral("keterangan")
          << QStringLiteral("tgl_registrasi");
    return j;
}

std::vector<int> lebar_pilih_pinjaman(bool) { return {0, 1800, 3180}; }

SplitPinjaman muat_split(db::Connection& conn, const QString& kode) { return split_dari(conn, baca_baris_pinjaman(conn, kode)); }

std::optional<MuatTransaksi> muat_transaksi(db::Connection& conn, const QString& kode, CaraMuat cara) {
    const bool ketik = cara == CaraMuat::Ketik;
    const auto b = baca_baris_pinjaman(conn, kode, ketik);
    // The split checks come first: a refused loan changes nothing on the desk.
    SplitPinjaman split = split_dari(conn, b);
    if (!b) return std::nullopt;

    MuatTransaksi t;
    t.txtkodep = b->kode;
    t.txtnamap = b->nama;
    t.produkAnggota = b->perkiraan;
    t.split = std::move(split);

    const Metode m = b->metode();
    if (m != Metode::Lain) {
        t.TJEnis = m == Metode::TanpaBunga ? QStringLiteral("ST") : jenis_metode(m);
        t.nAngsuran = apa_adanya(b->ke);
        const Pinjaman p = b->pinjaman_angsuran();
        const bool lengkap = b->syarat_lengkap();
        if (ketik && m == Metode::RC) {
            // Typed, a revolving loan shows its counter against its term once past it.
            if (b->waktu && b->ke > *b->waktu) *t.nAngsuran += QStringLiteral(" / ") + apa_adanya(b->waktu);
        } else if (ketik) {
            if (b->pinjaman <= 0)
                t.nAngsuran = QStringLiteral("XXX");
            else
                t.nAngsuran = lengkap ? apa_adanya(angsuran_ke_meja(p)) : QString();
        }
        const auto a = !lengkap ? std::nullopt : ketik ? angsuran_meja(p) : angsuran_muat(p);
        if (ketik && m == Metode::RC) {
            // The two boxes stay as they were, hidden.
        } else if (a) {
            t.BungaP = uang(a->bunga);
            t.TPokok = uang(a->pokok);
            // The two parts as shown, each to the cent.
            t.TotalPin = uang(core::bulat_sen(a->bunga) + core::bulat_sen(a->pokok));
        } else {
            t.BungaP = t.TPokok = t.TotalPin = QString();
        }
        if (m == Metode::RC) {
            // A revolving loan pays its principal only from its last period on.
            const bool pokok = !ketik && b->waktu && b->ke >= *b->waktu;
            t.tampil.Label24 = t.tampil.BungaP = !ketik;
            t.tampil.Command7 = true;
            t.tampil.Label22 = t.tampil.TPokok = pokok;
        } else {
            t.tampil.Label24 = t.tampil.BungaP = t.tampil.Label22 = t.tampil.TPokok = true;
            t.tampil.Command7 = false;
        }
    }
    t.TotBunga = b->totalbunga_ada ? uang(b->totalbunga) : QStringLiteral("0");
    t.sPokok = uang(b->sisa_pokok());
    t.TPlafond = uang(b->batas_kredit);
    t.TbungaP = apa_adanya(b->bunga);
    t.TWaktu = apa_adanya(b->waktu);
    t.Label10 = QStringLiteral("Realisasi ") + ui::tanggal_tampil(b->tgl_registrasi);
    return t;
}

BelumAdaKartu::BelumAdaKartu(QString satuan)
    : core::UserError(QStringLiteral("Belum ada data Pinjaman!"), QStringLiteral("PESAN")), satuan_(std::move(satuan)) {}

std::optional<MuatKartu> muat_kartu(db::Connection& conn, const QString& kode) {
    const auto b = baca_baris_pinjaman(conn, kode);
    if (!b) return std::nullopt;
    MuatKartu k;
    k.satuan = b->bulanan() ? QStringLiteral("Bulan") : QStringLiteral("Minggu");

    auto q = conn.query(QStringLiteral("SELECT tanggal, nomor, keterangan, ke, debet, kredit, sisa, pokok, bunga, id "
                                       "FROM piutang WHERE kode_pelanggan = ? AND Status = 'b' ORDER BY id DESC"),
                        {b->kode});
    core::JumlahSen debet, kredit;
    while (q.next()) {
        QStringList sel{ui::tanggal_tampil(q.text(0)), q.text(1), q.text(2), q.text(3)};
        sel.reserve(9);
        std::optional<double> nilai[5];
        for (int i = 0; i < 5; ++i) sel << uang(nilai[i] = db::angka_sel(q.value(4 + i)));
        // The totals add the cells as shown, each to the cent.
        debet += nilai[0].value_or(0);
        kredit += nilai[1].value_or(0);
        k.baris.push_back(std::move(sel));
        k.id.push_back(q.integer(9));
    }
    if (k.baris.empty()) throw BelumAdaKartu(k.satuan);

    k.txtkode = b->kode;
    k.txtnama = b->nama;
    k.txtket = QStringLiteral("-");
    k.judul = QStringList{QStringLiteral("Tanggal"), QStringLiteral("No. Transaksi"), QStringLiteral("Keterangan"),
                          QStringLiteral("Ke"),      QStringLiteral("Debet"),         QStringLiteral("Kredit"),
                          QStringLiteral("Saldo"),   QStringLiteral("Pokok"),         QStringLiteral("Bunga")};
    k.tpiutang = uang(debet.rupiah());
    k.tbayar = uang(kredit.rupiah());
    k.spiutang = uang(core::dari_sen(debet.sen() - kredit.sen()));

    k.txt_real = uang(b->batas_kredit);
    k.txt_tglreal = ui::tanggal_tampil(b->tgl_registrasi);
    k.txt_suku = apa_adanya(b->bunga);
    k.txt_jangka = apa_adanya(b->waktu);

    const Metode m = b->metode();
    const Pinjaman p = b->pinjaman_angsuran();
    // The interest part as shown; unknown while the terms are missing.
    std::optional<double> bunga_angsuran = 0.0;
    if (m != Metode::Lain) {
        k.txt_jenis = m == Metode::TanpaBunga ? QStringLiteral("TAK BERBUNGA") : jenis_metode(m);
        const auto a = b->syarat_lengkap() ? angsuran_kartu(p) : std::nullopt;
        bunga_angsuran = a ? std::optional<double>(a->angsuran.bunga) : std::nullopt;
        k.txt_angpokok = a ? uang(a->angsuran.pokok) : QString();
        k.txt_totang = a ? uang(a->total_bulat) : QString();
    }
    k.txt_angbun = uang(bunga_angsuran);
    k.txt_ymh = b->totalbunga_ada ? uang(b->totalbunga) : QStringLiteral("0");
    k.txt_kolek = b->status3;
    k.txt_periode = apa_adanya(b->ke);

    if (b->tgl_registrasi.isValid() && b->waktu)
        k.Label57 = periode_berjalan(b->tgl_registrasi, core::hari_ini(), b->bulanan()) > *b->waktu;

    k.txt_sisapokok = uang(b->sisa_pokok());
    k.txt_bayarpokok = b->batas_kredit ? uang(*b->batas_kredit - b->sisa_pokok()) : QString();
    k.txt_bayarbunga = uang(b->bungaterbayar);

    const SisaBungaKartu s = sisa_bunga_kartu(p, b->bungapenuh, b->bungaterbayar, bunga_angsuran.value_or(0));
    k.txt_totbun = uang(s.bunga_penuh);
    k.txt_sisabunga = uang(s.sisa_bunga);
    // The instalments still to come need the term and the interest part.
    k.txt_kalibunga = bunga_angsuran && b->waktu ? apa_adanya(s.kali_bunga) : QString();
    k.txt_totsisa = uang(core::bulat_sen(b->sisa_pokok()) + core::bulat_sen(s.sisa_bunga));
    return k;
}

}  // namespace loans
