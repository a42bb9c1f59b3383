/*
 * Checks one savings movement and posts it as card line(s) plus one journal. periksa_jumlah
 * answers the desk's early question about an amount, while simpan_transaksi builds a full Rencana
 * through rencanakan twice: once before the save lock to refuse or ask early, and again under it
 * on freshly read data. Only the second plan is posted: numbers are drawn first, then the account
 * or accounts move, and the journal comes last. Amounts are compared as whole cents, and a refusal
 * travels as an exception. siapkan_meja_simpanan has to run before the first save.
 */
#include "savings/transaksi_simpanan.h"

#include "core/batas_jumlah.h"
#include "core/error.h"
#include "core/format.h"
#include "core/jenistran.h"
#include "core/konfirmasi.h"
#include "core/sama_kode.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jurnal.h"
#include "savings/simpanan.h"

namespace savings {

namespace {

QString masih_ada() { return QStringLiteral("Masih ada data yang belum diisi !"); }
QString pesan_blokir_transaksi() {
    return QStringLiteral("Rekening simpanan ini dalam masa blokir, tidak dapat melakukan transaksi");
}

// The two product values a movement needs: `bunga` is handed on as the product's rate, `saldo` is
// the minimum that a voluntary account must keep.
struct DataProduk {
    double bunga = 0, saldo = 0;
};

// Accounts hold the product's name, not its code, so the lookup goes by name. An unknown name
// gives an empty result, and the callers decide whether that matters.
std::optional<DataProduk> baca_produk_nama(db::Connection& conn, const QString& nama) {
    auto q = conn.query(QStringLiteral("SELECT bunga, saldo FROM produk WHERE nama = ? ORDER BY id LIMIT 1"), {nama});
    if (!q.next()) return std::nullopt;
    return DataProduk{q.number(QStringLiteral("bunga")), q.number(QStringLiteral("saldo"))};
}

// An unknown code and a code of another type are refused alike, so whatever this returns is a
// savings code.
core::KodeSandi cari_sandi(db::Connection& conn, const QString& nama) {
    const auto s = core::sandi_dari_keterangan(conn, nama);
    if (!s || !core::sama_kode(s->tipe, core::kTipeSimpanan))
        throw core::UserError(pesan_gagal_simpanan());
    return *s;
}

// The rules of the kinds on an amount that needs no approval (or is below it).
void aturan_keluar(const Rekening& r, const std::optional<DataProduk>& produk, qint64 sen) {
    // In whole cents the comparison is exact. With a minimum of 50,000 and a balance of 120,000,
    // taking 70,000 leaves exactly 50,000 and passes, while taking 80,000 leaves 40,000 and is
    // refused. A minimum of 0 or a missing product switches the rule off.
    const qint64 saldo = core::sen(r.tabungan);
    if (r.jenis == QLatin1String("t") && produk && core::sen(produk->saldo) > 0 &&
        saldo - sen < core::sen(produk->saldo))
        throw core::UserError(QStringLiteral("Saldo tidak mencukupi untuk melakukan transaksi, saldo minimum (mengendap) "
                                             "harus tersisa Rp. ") +
                                  core::format_angka(produk->saldo) + QStringLiteral(" !!"),
                              {});
    // A time deposit of 1,000,000 can only go out as 1,000,000. A balance of 0 is not refused
    // here.
    if (r.jenis == QLatin1String("d") && saldo > 0 && saldo - sen != 0)
        throw core::UserError(
            QStringLiteral("Untuk simpanan berjangka penarikan harus keseluruhan, cek kembali transaksi anda!!"), {});
}

// The first deposit on an empty time deposit passes; only one that already holds money refuses
// more.
void aturan_masuk(const Rekening& r, qint64 sen) {
    if (r.jenis == QLatin1String("d") && core::sen(r.tabungan) > 0 && sen > 0)
        throw core::UserError(QStringLiteral("Untuk simpanan berjangka telah ada saldo tidak dapat menambah saldo "
                                             "kembali, cek kembali transaksi anda!!"),
                              {});
}

// Everything the save will post, read and checked.
struct Rencana {
    Rekening rek;
    // Set only for a transfer; simpan_transaksi tells a transfer from other movements by its
    // presence.
    std::optional<Rekening> tujuan;
    core::KodeSandi sandi;
    std::optional<DataProduk> produk;
    // `akun_tujuan` is filled only for a transfer and stays at its defaults otherwise.
    AkunSimpanan akun, akun_tujuan;
    double jumlah = 0;
    QString no_ref;
};

// Used for the source and for a transfer's target, so a blocked account can neither send nor
// receive.
Rekening rekening_terpakai(db::Connection& conn, const QString& kode) {
    const auto r = baca_rekening(conn, kode);
    if (!r || !r->terpakai()) throw core::UserError(pesan_pilih_rekening(), kPesan);
    if (r->diblokir()) throw core::UserError(pesan_blokir_transaksi(), kPesan);
    return *r;
}

AkunSimpanan akun_dari(db::Connection& conn, const Rekening& r, bool pokok) {
    const auto a = cari_akun_simpanan(conn, r.produk, r.jenis, pokok);
    if (!a) throw core::UserError(pesan_gagal_simpanan());
    return *a;
}

// Collects and checks everything before anything is posted, throwing at the first refusal. It must
// stay repeatable, since simpan_transaksi calls it once outside the lock and once inside.
Rencana rencanakan(db::Connection& conn, const TransaksiSimpanan& t, const Persetujuan& p) {
    core::cek_batas_jumlah(t.jumlah);
    core::cek_tanggal_transaksi(conn, t.tanggal);
    const qint64 sen = t.jumlah_sen();
    // An amount of zero counts as a box not filled in; a negative one gets its own text further
    // down.
    if (t.kode.trimmed().isEmpty() || sen == 0) throw core::UserError(masih_ada(), kPesan);
    const bool pindah = t.pindah();
    if (pindah && t.tujuan.trimmed().isEmpty()) throw core::UserError(masih_ada(), kPesan);
    if (sen < 0) throw core::UserError(QStringLiteral("Jumlah harus diisi !"), kPesan);

    Rencana r;
    r.jumlah = core::dari_sen(sen);
    // The reference is cut to twelve characters, and an empty one becomes "-" on the card and in
    // the journal.
    r.no_ref = t.no_ref.trimmed().left(12);
    if (r.no_ref.isEmpty()) r.no_ref = QStringLiteral("-");
    r.rek = rekening_terpakai(conn, t.kode);
    r.sandi = cari_sandi(conn, t.sandi);
    r.produk = baca_produk_nama(conn, r.rek.produk);
    // A transfer is never treated as a deposit, whatever sign its code carries, so the source goes
    // through the withdrawal rules.
    const bool masuk = !pindah && menambah(r.sandi);
    if (pindah) {
        r.tujuan = rekening_terpakai(conn, t.tujuan);
        // The codes as read from the table are compared, not the typed ones. Source and target are
        // held as separate copies read before either moves, so a transfer onto itself would start
        // its second movement from a stale balance.
        if (r.tujuan->kode.compare(r.rek.kode, Qt::CaseInsensitive) == 0)
            throw core::UserError(QStringLiteral("Rekening tujuan harus berbeda dengan rekening asal !"), kPesan);
    }

    // An approval stands in for the rules of the kinds, not for the balance.
    if (core::perlu_konfirmasi(conn, r.jumlah)) {
        if (!p.mencakup(t)) throw core::UserError(core::pesan_perlu_konfirmasi(), kPesan);
    } else if (masuk) {
        aturan_masuk(r.rek, sen);
    } else {
        aturan_keluar(r.rek, r.produk, sen);
        // A transfer has to satisfy both sides. periksa_jumlah looks at the source alone, so a
        // time deposit that already holds money is refused as a target only here.
        if (pindah) aturan_masuk(*r.tujuan, sen);
    }

    // The movement is tried on a copy, so its refusals come before a number is drawn or a line
    // written, and `r.rek` keeps the balance as read.
    Rekening coba = r.rek;
    if (pindah)
        pindah_keluar(coba, r.jumlah);
    else if (!masuk)
        tarik(coba, r.jumlah, t.pokok);

    // The accrual needs the product's rate once the account has moved before.
    if (!pindah && r.rek.tanggal.isValid() && !r.produk) throw core::UserError(pesan_gagal_simpanan());
    // A transfer posts between the two savings accounts' ledger accounts, so only other movements
    // need the code's own account.
    if (!pindah && r.sandi.perkiraan.trimmed().isEmpty()) throw core::UserError(pesan_gagal_simpanan());
    r.akun = akun_dari(conn, r.rek, t.pokok);
    if (pindah) r.akun_tujuan = akun_dari(conn, *r.tujuan, false);
    // The posting would refuse these only after the card lines are written.
    for (const QString& akun : {pindah ? r.akun_tujuan.perkiraan : r.sandi.perkiraan, r.akun.perkiraan}) {
        // The loop covers both sides of the coming journal: each ledger account must exist and be
        // of level D.
        const QVariant tingkat = conn.scalar(
            QStringLiteral("SELECT tingkat FROM coa WHERE perkiraan = ? ORDER BY id LIMIT 1"), {akun.trimmed()});
        if (!tingkat.isValid())
            throw ledger::JurnalDitolak(ledger::kDataTidakDitemukan + QStringLiteral(" : ") + akun.trimmed());
        if (!core::sama_kode(tingkat.toString(), "D"))
            throw ledger::JurnalDitolak(ledger::kBukanDetail.arg(akun.trimmed()));
    }
    return r;
}

}  // namespace

bool pindah_buku(const QString& sandi) {
    return core::sama_kode(sandi, "PINDAH BUKU");
}

qint64 TransaksiSimpanan::jumlah_sen() const { return core::sen(jumlah); }

// The line break keeps the parts apart: account "A1" with code "2B" and account "A12" with code
// "B" would otherwise both give "A12B". The total is not in the key; sen_persetujuan supplies it.
QString kunci_persetujuan(const TransaksiSimpanan& t) {
    // A code and an account compare without regard to case or blanks around them.
    return t.kode.trimmed().toUpper() + QLatin1Char('\n') + t.sandi.trimmed().toUpper();
}

// Saves nothing. The date, a block on the account and a transfer's target are left to rencanakan.
HasilPeriksa periksa_jumlah(db::Connection& conn, const TransaksiSimpanan& t, const Persetujuan& p) {
    const auto rek = baca_rekening(conn, t.kode);
    if (t.kode.trimmed().isEmpty() || !rek)
        throw core::UserError(pesan_pilih_rekening(), kPesan).di(QStringLiteral("txtkodeh"));
    core::cek_batas_jumlah(t.jumlah);
    const qint64 sen = t.jumlah_sen();
    if (sen <= 0) throw core::UserError(QStringLiteral("Jumlah harus diisi !"), kPesan);
    const core::KodeSandi sandi = cari_sandi(conn, t.sandi);
    if (core::perlu_konfirmasi(conn, core::dari_sen(sen))) {
        // A covering approval skips the rules of the kinds, as it does in rencanakan; the two must
        // agree, or the desk would accept what the save refuses.
        return p.mencakup(t) ? HasilPeriksa::Boleh : HasilPeriksa::PerluKonfirmasi;
    }
    if (!t.pindah() && menambah(sandi))
        aturan_masuk(*rek, sen);
    else
        aturan_keluar(*rek, baca_produk_nama(conn, rek->produk), sen);
    return HasilPeriksa::Boleh;
}

QString pesan_pilih_rekening() { return QStringLiteral("Harus pilih rekening simpanan dahulu !"); }

QString pesan_tanggal_mundur() {
    return QStringLiteral("Tanggal yang di pilih lebih kecil dari pada transaksi terakhir,\n"
                          "Kartu akan tidak urut dan jika Anda menggunakan metode saldo rata rata\n"
                          "maka proses perhitungan bunga simpanan akan salah\n"
                          "Apakah ingin dilanjutkan ?");
}

QString pesan_gagal_simpanan() {
    return QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!,\n"
                          "RESTART PROGRAM NORVATESK ANDA, CEK KARTU SIMPANAN DAN JURNAL transaksi ini\n"
                          "kemudian Pastikan Setup Perkiraan penghubung dan Setup Kode Sandi Anda benar.");
}

QString keterangan_jurnal(const QString& sandi, const QString& nama) {
    QString teks = sandi + QStringLiteral(" a/n ") + nama;
    // Code "SETOR TUNAI" with a 40-character name makes 11 + 5 + 40 = 56, so it becomes 11 + 5 +
    // 10 + 3 = 29. The final cut matters for long code names: 40 characters would still give 58.
    if (teks.size() > 50) teks = sandi + QStringLiteral(" a/n ") + nama.left(10) + QStringLiteral("...");
    return teks.left(50);
}

HasilSimpanan simpan_transaksi(db::Connection& conn, const TransaksiSimpanan& t, const Persetujuan& p,
                               const std::function<bool()>& lanjut_bila_mundur) {
    HasilSimpanan hasil;
    {
        const Rencana awal = rencanakan(conn, t, p);
        // Asked before the lock, so other workstations do not wait on an open question. An account
        // without a last date raises no question, and without a callback a back-dated movement
        // goes ahead unasked.
        if (awal.rek.tanggal.isValid() && t.tanggal < awal.rek.tanggal && lanjut_bila_mundur && !lanjut_bila_mundur())
            return hasil;
    }
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran& nomor) {
            // Read and checked again under the lock: another workstation may
            // have moved the account since.
            Rencana r = rencanakan(conn, t, p);
            const bool pindah = r.tujuan.has_value();
            const bool masuk = !pindah && menambah(r.sandi);
            // Numbers are drawn only after the second check has passed.
            hasil.nomor = nomor.ambil(QStringLiteral("PN"));
            if (pindah) hasil.nomor_tujuan = nomor.ambil(QStringLiteral("PN"));
            hasil.nomor_jurnal = nomor.ambil(QStringLiteral("GL"));

            const QString ket = t.ket.isEmpty() ? r.sandi.keterangan : t.ket;
            BarisKartu kartu;
            kartu.nomor = hasil.nomor;
            kartu.tanggal = t.tanggal;
            kartu.no_ref = r.no_ref;
            kartu.keterangan = r.sandi.keterangan;
            kartu.ket = ket;
            kartu.nomor_jurnal = hasil.nomor_jurnal;
            kartu.nama_pemasok = r.rek.nama;

            std::vector<ledger::BarisJurnal> baris;
            if (pindah) {
                // The source keeps its accrued interest and its date, the target
                // is marked used: the transfer's rules.
                BarisKartu masuk_kartu = kartu;
                // `masuk_kartu` was copied beforehand because `kartu` is moved away here. Both
                // lines keep the same journal number but get their own PN number.
                gerakkan_rekening(conn, r.rek, {.jenis = Gerak::PindahKeluar, .jumlah = r.jumlah, .tanggal = t.tanggal},
                                  std::move(kartu));
                Rekening& b = *r.tujuan;
                masuk_kartu.nomor = hasil.nomor_tujuan;
                masuk_kartu.nama_pemasok = b.nama;
                gerakkan_rekening(conn, b,
                                  {.jenis = Gerak::PindahMasuk, .jumlah = r.jumlah, .tanggal = t.tanggal, .dipakai = true},
                                  std::move(masuk_kartu));
                // For 100,000 the source's ledger account carries the amount in the first column
                // and the target's in the second, so the journal balances.
                baris = {{r.akun.perkiraan, r.akun.deskripsi, r.jumlah, 0},
                         {r.akun_tujuan.perkiraan, r.akun_tujuan.deskripsi, 0, r.jumlah}};
            } else {
                // These two only hold account and text; the branches below put the amount on
                // opposite sides for a deposit and a withdrawal.
                const ledger::BarisJurnal lawan{r.sandi.perkiraan, r.sandi.deskripsi, 0, 0};
                const ledger::BarisJurnal simpanan{r.akun.perkiraan, r.akun.deskripsi, 0, 0};
                if (masuk) {
                    kartu.nama_pemasok = r.rek.nama.left(50);
                    baris = {{lawan.perkiraan, lawan.deskripsi, r.jumlah, 0},
                             {simpanan.perkiraan, simpanan.deskripsi, 0, r.jumlah}};
                } else {
                    baris = {{simpanan.perkiraan, simpanan.deskripsi, r.jumlah, 0},
                             {lawan.perkiraan, lawan.deskripsi, 0, r.jumlah}};
                }
                // The rate falls back to 0 only for an account that has never moved, since
                // rencanakan refuses a missing product once there is a last date.
                gerakkan_rekening(conn, r.rek,
                                  {.jenis = masuk ? Gerak::Setor : Gerak::Tarik,
                                   .jumlah = r.jumlah,
                                   .tanggal = t.tanggal,
                                   .pokok = t.pokok,
                                   .bunga_produk = r.produk ? r.produk->bunga : 0,
                                   .dipakai = true},
                                  std::move(kartu));
            }
            ledger::Pembukuan buku(conn);
            buku.catat_jurnal({hasil.nomor_jurnal, t.tanggal, r.no_ref, keterangan_jurnal(r.sandi.keterangan, r.rek.nama),
                               r.jumlah, QStringLiteral("ht"), {}},
                              baris);
        },
        {pesan_gagal_simpanan()});
    // Reached only when the locked save returned without throwing.
    hasil.disimpan = true;
    return hasil;
}

// Both preparations share one transaction, so if either throws, the commit is not reached.
void siapkan_meja_simpanan(db::Connection& conn) {
    db::Transaction tx(conn);
    siapkan_akun_pokok(conn);
    core::siapkan_konfirmasi(conn);
    tx.commit();
}

}  // namespace savings
