/*
 * Turns one cashier entry on a loan into an updated loan row, a card line, a journal and, when
 * split, a savings line. rencanakan reads and checks without writing, and the save runs it twice:
 * first to ask the cashier its questions, then under the lock to plan from fresh rows.
 * gerakkan_meja next changes the planned loan in memory, and both the row written and the balance
 * on the card line come from that one copy. Sums and comparisons of money go through whole cents.
 */
#include "loans/transaksi_pinjaman.h"

#include "core/batas_jumlah.h"
#include "core/error.h"
#include "core/jenistran.h"
#include "core/sama_kode.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "loans/angsuran.h"
#include "loans/kartu_pinjaman.h"
#include "loans/split_pinjaman.h"
#include "savings/simpanan.h"
#include "savings/transaksi_simpanan.h"

namespace loans {

namespace {

QString masih_ada() { return QStringLiteral("Masih ada data yang belum diisi !"); }

// Everything the save posts, read and checked.
struct RencanaSimpan {
    // The loan as read; gerakkan_meja changes this copy in place before it is written back.
    PinjamanTersimpan pinjaman;
    core::KodeSandi sandi;
    AkunPiutang piutang;
    // Set only when the interest is not zero in cents; the journal reads it under the same test.
    std::optional<ledger::AkunPenghubung> bg;
    bool split = false;
    double bagian = 0;
    QString no_ref;
    // Findings, not refusals: the caller decides whether to ask or to stop.
    bool mundur = false, minus = false;
};

RencanaSimpan rencanakan(db::Connection& conn, const TransaksiPinjaman& t, const Persetujuan& p) {
    // The parts are checked as well as the total, because a total in range does not bound them:
    // 5,000 and -4,000 also add up to 1,000.
    for (double x : {t.jumlah, t.pokok, t.bunga}) core::cek_batas_jumlah(x);
    if (t.kode.trimmed().isEmpty() || !t.jatuh_tempo.isValid() || t.jumlah_sen() == 0)
        throw core::UserError(masih_ada(), {});
    // The due date may lie beyond the range of transaction dates.
    core::cek_tanggal_transaksi(conn, t.tanggal);
    // The parts frame keeps them at the total; the journal rests on it.
    if (core::sen(t.pokok) + core::sen(t.bunga) != t.jumlah_sen()) throw core::UserError(ledger::kHarusSama, kPesan);
    if (core::perlu_konfirmasi(conn, t.jumlah) && !p.mencakup(t))
        throw core::UserError(core::pesan_perlu_konfirmasi(), kPesan);

    RencanaSimpan r;
    const auto b = baca_pinjaman_tersimpan(conn, t.kode);
    if (!b) throw core::UserError(masih_ada(), {});
    if (!b->aktif()) throw core::UserError(pesan_pinjaman_tidak_aktif(b->kode), kPesan).di(QStringLiteral("txtkodep"));
    r.pinjaman = *b;
    // The code is found by its text. Its account becomes the cash side of the journal, so a code
    // without one cannot be posted.
    const auto s = core::sandi_dari_keterangan(conn, t.sandi.trimmed());
    if (!s || !core::sama_kode(s->tipe, core::kTipePinjaman) ||
        s->perkiraan.trimmed().isEmpty())
        throw core::UserError(pesan_gagal_pinjaman(), kPesan);
    r.sandi = *s;
    const auto piutang = akun_piutang(conn, b->perkiraan, b->metode());
    if (!piutang) throw core::UserError(pesan_gagal_pinjaman(), kPesan);
    r.piutang = *piutang;
    // Only interest needs this linking account, so a payment of pure principal goes through
    // without it.
    if (core::sen(t.bunga) != 0) {
        r.bg = ledger::baca_penghubung(conn, QStringLiteral("bg"));
        if (!r.bg || r.bg->perkiraan.trimmed().isEmpty()) throw core::UserError(pesan_gagal_pinjaman(), kPesan);
    }
    r.split = split_meja(t.split, s->perkiraan, t.pokok, t.bunga);
    if (r.split) {
        // Posted to the cent, so that the journal balances to the cent.
        r.bagian = bagian_split_sen(t.bunga, t.split.splitJasa);
        if (!savings::baca_rekening(conn, t.split.splitRekening)) throw core::UserError(pesan_gagal_pinjaman(), kPesan);
    }
    // The card line, the journal and the savings line share this reference.
    r.no_ref = t.no_ref.trimmed().left(12);
    if (r.no_ref.isEmpty()) r.no_ref = QStringLiteral("-");
    // daysTo is negative when the new date is the earlier one: last movement on the 10th, entry on
    // the 8th gives -2. The same day is not backdated, and a loan without a valid date has nothing
    // to compare.
    r.mundur = b->tanggal.isValid() && b->tanggal.daysTo(t.tanggal) < 0;
    // Only the principal counts here, not the interest. With 500.00 left, a payment of 500.00
    // gives 0 and passes, while 500.01 gives -1 cent and sets `minus`.
    const qint64 sisa = core::sen(b->sisa_pokok());
    r.minus = (mengurangi(*s) && sisa - core::sen(t.pokok) < 0) || (menambah(*s) && sisa + core::sen(t.pokok) < 0);
    return r;
}

// Runs after the question and again under the lock, since the loan read there may differ from the
// one asked about.
void tolak_bila_pertama(const RencanaSimpan& r) {
    if (r.minus && r.pinjaman.belum_transaksi())
        throw core::UserError(QStringLiteral(" Tidak bisa dilanjutkan , Transaksi Pertama tidak boleh minus"), {});
}

// The loan's totals after the transaction (the card line takes its `pinjaman`);
// returns the first transaction's marks the card line keeps for its reversal.
QString gerakkan_meja(PinjamanTersimpan& b, const TransaksiPinjaman& t, const core::KodeSandi& s) {
    // The marks describe the loan as it was before this transaction, so the first is taken ahead
    // of the move.
    QString awal;
    if (b.belum_transaksi()) awal += kAwalBelumTransaksi;
    const double total = core::dari_sen(t.jumlah_sen());
    const bool naik = menambah(s);
    GerakPinjaman g;
    g.tanggal = t.tanggal;
    // The outstanding amount moves by the whole total, interest included: a payment of 1,000 with
    // 200 interest gives -1,000 here and -200 in `totalbunga`.
    g.pinjaman = naik ? total : -total;
    g.totalbunga = naik ? t.bunga : -t.bunga;
    g.ke = langkah_ke(s);
    g.pembayaran = !naik;
    if (mengurangi(s) && t.bunga != 0) g.bungaterbayar = t.bunga;
    gerakkan_pinjaman(b, g);
    // A loan registered without a plafond takes its first transaction's total.
    if (b.batas_kredit.value_or(0) == 0) {
        // Set, not added, so this has to follow the move above. A first disbursement of 5,000
        // leaves both the plafond and the outstanding amount at 5,000.
        b.batas_kredit = total;
        b.pinjaman = total;
        b.tanggal = t.tanggal;
        awal += kAwalPlafond;
    }
    // The mark is added only when a figure results; a result of 0 changed nothing that a reversal
    // would have to undo.
    if (b.bungapenuh == 0) {
        b.bungapenuh = bunga_penuh_meja(b.metode(), total, b.bunga, b.waktu);
        if (b.bungapenuh != 0) awal += kAwalBungaPenuh;
    }
    return awal;
}

}  // namespace

double langkah_ke(const core::KodeSandi& s) {
    const QString ang = s.angsuran.trimmed().toLower();
    if (ang == QLatin1String("p")) return 1;
    if (ang == QLatin1String("m")) return -1;
    return 0;
}

qint64 TransaksiPinjaman::jumlah_sen() const { return core::sen(jumlah); }

// Trimming and upper case let the same entry retyped in another case keep its approval. The line
// break keeps the two texts apart, so "A1" with "2X" does not equal "A12" with "X".
QString kunci_persetujuan(const TransaksiPinjaman& t) {
    return t.kode.trimmed().toUpper() + QLatin1Char('\n') + t.sandi.trimmed().toUpper();
}

// A missing approval is returned, not thrown, so that the desk can obtain one and call again with
// it.
HasilPeriksa periksa_jumlah(db::Connection& conn, const TransaksiPinjaman& t, const Persetujuan& p) {
    if (t.jumlah_sen() <= 0) throw core::UserError(QStringLiteral("Jumlah harus diisi !"), kPesan);
    core::cek_batas_jumlah(t.jumlah);
    if (core::perlu_konfirmasi(conn, t.jumlah) && !p.mencakup(t)) return HasilPeriksa::PerluKonfirmasi;
    return HasilPeriksa::Boleh;
}

// With a total of 1,000, typing 300 beside 900 exceeds it and gives 1,000 and 0; typing 300 beside
// 400 fits and gives 300 and 700. The other part thus serves only for the excess test and is then
// replaced. A typed 0 is not refused and leaves the other part the whole total.
HasilBagian periksa_bagian(double total, double ini, double lain, bool dari_pokok) {
    const qint64 t = core::sen(total), a = core::sen(ini), b = core::sen(lain);
    if (a + b > t && a > 0) {
        return {total, 0,
                dari_pokok ? QStringLiteral("Jumlah angsuran pokok tidak boleh melebihi total angsuran !")
                           : QStringLiteral("Jumlah angsuran bunga tidak boleh melebihi total angsuran !")};
    }
    return {ini, core::dari_sen(t - a), std::nullopt};
}

// The inner join makes a product's link count only if the chart has that account; otherwise the
// method chooses. Among products of the same name the lowest id wins.
std::optional<AkunPiutang> akun_piutang(db::Connection& conn, const QString& produk, Metode metode) {
    auto q = conn.query(QStringLiteral("SELECT produk.link, coa.deskripsi FROM coa INNER JOIN produk ON coa.perkiraan = "
                                       "produk.link WHERE produk.nama = ? ORDER BY produk.id LIMIT 1"),
                        {produk});
    if (q.next()) return AkunPiutang{q.value(0).toString(), q.value(1).toString()};
    QString kode;
    switch (metode) {
    case Metode::Flat:
    case Metode::Efektif:
    case Metode::Anuitas:
    case Metode::TanpaBunga: kode = QStringLiteral("bkj"); break;
    case Metode::RC: kode = QStringLiteral("umj"); break;
    case Metode::Lain: return std::nullopt;
    }
    const auto a = ledger::baca_penghubung(conn, kode);
    // A linking row with a blank account counts as missing, which rencanakan turns into a refusal.
    if (!a || a->perkiraan.trimmed().isEmpty()) return std::nullopt;
    return AkunPiutang{a->perkiraan, a->deskripsi};
}

QString pesan_gagal_pinjaman() {
    return QStringLiteral("Penyimpanan gagal ! Restart Program Anda, kemudian pastikan Setup Perkiraan Penghubung dan "
                          "Setup Kode Sandi Anda benar.");
}

QString pesan_tanggal_mundur_pinjaman() {
    return QStringLiteral("Tanggal yang di pilih lebih kecil dari pada transaksi terakhir,\n"
                          "Kartu akan tidak urut dan jika menggunakan Jenis bunga menurun (RC)\n"
                          "maka proses perhitungan bunga akan salah\n"
                          "Apakah ingin dilanjutkan ?");
}

QString pesan_pokok_minus() { return QStringLiteral("Transaksi ini menghasilkan sisa pokok minus, ingin dilanjutkan ?"); }

QString pesan_pinjaman_tidak_aktif(const QString& kode) {
    return QStringLiteral("Pinjaman %1 sudah tidak aktif, transaksi tidak dapat disimpan !").arg(kode.trimmed());
}

HasilSimpanPinjaman simpan_transaksi_pinjaman(db::Connection& conn, const TransaksiPinjaman& t, const Persetujuan& p,
                                              const PertanyaanSimpan& tanya) {
    // `disimpan` starts false, so the early returns below report an unsaved transaction without
    // further marking.
    HasilSimpanPinjaman hasil;
    {
        const RencanaSimpan awal = rencanakan(conn, t, p);
        // A question left unset counts as Yes. Asking here, ahead of the lock, keeps other
        // workstations from waiting on the cashier's answer.
        if (awal.mundur && tanya.lanjut_bila_mundur && !tanya.lanjut_bila_mundur()) return hasil;
        if (awal.minus) {
            if (tanya.lanjut_bila_minus && !tanya.lanjut_bila_minus()) return hasil;
            // Comes after the question, so even a Yes does not carry a first transaction below
            // zero.
            tolak_bila_pertama(awal);
        }
    }
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran& nomor) {
            // Read again under the lock: another workstation may have moved the loan since.
            RencanaSimpan r = rencanakan(conn, t, p);
            tolak_bila_pertama(r);
            PinjamanTersimpan& b = r.pinjaman;
            // Taken before the move: a loan at instalment 3 with a raising code gets 3 on its card
            // line and 4 in its own row.
            const int ke = int(b.ke);
            const QString awal = gerakkan_meja(b, t, r.sandi);
            tulis_pinjaman_tersimpan(conn, b);

            const bool tambah = menambah(r.sandi);
            const double total = core::dari_sen(t.jumlah_sen());
            hasil.nomor = nomor.ambil(QStringLiteral("RN"));
            // Drawn before the card line is written, because that line carries the journal's
            // number.
            hasil.nomor_jurnal = nomor.ambil(QStringLiteral("GL"));
            BarisPiutang kartu;
            kartu.nomor = hasil.nomor;
            kartu.kode_pelanggan = b.kode;
            kartu.no_ref = r.no_ref;
            kartu.nama_pelanggan = b.nama.left(50);
            (tambah ? kartu.debet : kartu.kredit) = total;
            kartu.jatuh_tempo = t.jatuh_tempo;
            kartu.tanggal = t.tanggal;
            kartu.keterangan = r.sandi.keterangan;
            kartu.pokok = t.pokok;
            kartu.bunga = t.bunga;
            kartu.ke = ke;
            kartu.nomor_jurnal = hasil.nomor_jurnal;
            kartu.langkah_ke = langkah_ke(r.sandi);
            kartu.awal = awal;
            // A loan without an outstanding amount at all has none to show.
            hasil.id_kartu = catat_kartu_pinjaman(conn, b.pinjaman.value_or(0), kartu);

            // The lines in the desk's order: the cash side first on a payment, last on a charge.
            const double lawan = r.split ? core::dari_sen(t.jumlah_sen() - core::sen(r.bagian)) : total;
            // Example of a split payment: total 1,000, principal 800, interest 200, of which 50
            // goes to savings. Cash 950 and savings 50 are debited, receivables 800 and interest
            // 200 credited, so both sides reach 1,000. A charge swaps the sides.
            std::vector<ledger::BarisJurnal> baris;
            auto tambah_baris = [&](const QString& akun, const QString& nama, double jumlah, bool debet) {
                baris.push_back({akun, nama, debet ? jumlah : 0, debet ? 0 : jumlah});
            };
            if (!tambah) tambah_baris(r.sandi.perkiraan, r.sandi.deskripsi, lawan, true);
            // Parts that are zero in cents get no journal line.
            if (core::sen(t.pokok) != 0) tambah_baris(r.piutang.perkiraan, r.piutang.deskripsi, t.pokok, tambah);
            if (core::sen(t.bunga) != 0) tambah_baris(r.bg->perkiraan, r.bg->deskripsi, t.bunga, tambah);
            if (r.split) tambah_baris(t.split.linkSimpanan, t.split.linkNamaSimpanan, r.bagian, !tambah);
            if (tambah) tambah_baris(r.sandi.perkiraan, r.sandi.deskripsi, lawan, false);
            ledger::Pembukuan buku(conn);
            buku.catat_jurnal({hasil.nomor_jurnal, t.tanggal, r.no_ref, savings::keterangan_jurnal(r.sandi.keterangan, b.nama),
                               total, QStringLiteral("pt"), {}},
                              baris);
            // Comes last because the savings line takes the journal's number; its own number is
            // drawn from the same `nomor`.
            if (r.split)
                hasil.nomor_split = catat_split_simpanan(
                    conn, nomor, t.split, {r.bagian, tambah, t.tanggal, r.no_ref, hasil.nomor_jurnal}, pesan_gagal_pinjaman());
        },
        {pesan_gagal_pinjaman()});
    // Reached only when the locked work returned without throwing.
    hasil.disimpan = true;
    return hasil;
}

void siapkan_meja_pinjaman(db::Connection& conn) { core::siapkan_konfirmasi(conn); }

}  // namespace loans
