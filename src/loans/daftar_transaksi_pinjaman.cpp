/*
 * Reads the loan card lines for the list, checks the one picked, and posts its reversal. A
 * reversal is first worked out as a plan that only reads: the line, the loan, the trace of what
 * the line posted, the negated amounts and the journal lines. The plan is made once before the
 * lock, to put the questions to the user, and again under it, and only the second one is posted.
 * The loan, card line, journal and savings share are then written in one transaction, in that
 * order.
 */
#include "loans/daftar_transaksi_pinjaman.h"

#include "core/error.h"
#include "core/format.h"
#include "core/jenistran.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/daftar_kartu.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "loans/angsuran.h"
#include "loans/kartu_pinjaman.h"
#include "loans/pilih_pinjaman.h"
#include "loans/split_pinjaman.h"
#include "loans/transaksi_pinjaman.h"
#include "savings/daftar_transaksi_simpanan.h"
#include "savings/simpanan.h"

#include <cmath>

namespace loans {

namespace {

// The statement stops after WHERE for the date or search condition to be added. baca_daftar reads
// the columns by position, so the order here and there must change together. The second list names
// the columns a search looks in.
const db::DaftarKartu kDaftar{
    QStringLiteral("SELECT id, nomor, tanggal, no_ref, kode_pelanggan, nama_pelanggan, keterangan, ke, pokok, bunga, sisa "
                   "FROM piutang WHERE "),
    {QStringLiteral("nomor"), QStringLiteral("kode_pelanggan"), QStringLiteral("nama_pelanggan"), QStringLiteral("keterangan")}};

// By position, in the order of kDaftar's columns: a day's list is read per row.
std::vector<BarisTransaksiPinjaman> baca_daftar(db::Query q) {
    std::vector<BarisTransaksiPinjaman> out;
    while (q.next()) {
        BarisTransaksiPinjaman b;
        // Takes columns 0 to 6 in one call; the four amounts follow from 7, as optionals, so that
        // an empty cell need not look like a 0.
        q.baca(0, b.id, b.nomor, b.tanggal, b.no_ref, b.kode_pelanggan, b.nama_pelanggan, b.keterangan);
        b.ke = db::angka_sel(q.value(7));
        b.pokok = db::angka_sel(q.value(8));
        b.bunga = db::angka_sel(q.value(9));
        b.sisa = db::angka_sel(q.value(10));
        out.push_back(std::move(b));
    }
    return out;
}

// Everything the reversal posts, read and checked.
struct RencanaBalik {
    PinjamanTerpilih t;
    PinjamanTersimpan p;
    JejakPinjaman jejak;
    core::KodeSandi sandi;
    bool tambah = false;  // the reversed transaction raised the loan
    // The line's whole amount, principal and interest, each negated. A payment of 110,000 made of
    // 100,000 principal and 10,000 interest gives -110,000, -100,000 and -10,000.
    double A = 0, P = 0, I = 0;
    // The reversal's journal: the reversed journal's lines, each amount negated.
    std::vector<ledger::BarisJurnal> jurnal;
    // Filled in full by jurnal_menurut_sandi, but with the savings account alone when the share
    // comes from the trace; `dibagi` tells whether it applies.
    SplitPinjaman split;
    bool dibagi = false;
    double bagian = 0;
    bool mundur = false, minus = false;
};

// Gives every failed check of the plan the same message, so the cause is not told apart for the
// user.
[[noreturn]] void gagal() { throw core::UserError(pesan_gagal_pinjaman(), kPesan); }

// The journal of a line carried over without one of its own, as the desk
// would post it today: the only record left of it.
void jurnal_menurut_sandi(db::Connection& conn, RencanaBalik& r) {
    const auto piutang = akun_piutang(conn, r.p.perkiraan, r.p.metode());
    if (!piutang) gagal();
    std::optional<ledger::AkunPenghubung> bg;
    // The interest account is looked up only when there is interest to the cent; the same test
    // guards its use further down, so the two conditions must stay alike.
    if (core::sen(r.I) != 0) {
        bg = ledger::baca_penghubung(conn, QStringLiteral("bg"));
        if (!bg || bg->perkiraan.trimmed().isEmpty()) gagal();
    }
    // Asks with a trial split whether one could apply at all before the loan's own split is
    // loaded. muat_split can refuse a loan, and that refusal should not stop a reversal to which
    // no split applies.
    if (split_meja(SplitPinjaman{1, {}, {}, {}}, r.sandi.perkiraan, core::bulat_sen(r.P), r.I)) {
        try {
            r.split = muat_split(conn, r.p.kode);
        } catch (const core::UserError&) {
            gagal();
        }
        r.dibagi = split_meja(r.split, r.sandi.perkiraan, core::bulat_sen(r.P), r.I);
        // Posted to the cent, so that the journal balances to the cent.
        if (r.dibagi) r.bagian = bagian_split_sen(r.I, r.split.splitJasa);
    }
    // The desk's lines on the desk's sides, each amount negated.
    const double lawan = r.dibagi ? core::dari_sen(core::sen(r.I) - core::sen(r.bagian)) : r.A;
    auto tambah_baris = [&](const QString& akun, const QString& nama, double jumlah, bool debet) {
        r.jurnal.push_back({akun, nama, debet ? jumlah : 0, debet ? 0 : jumlah});
    };
    // A payment has its counter-account first, as debit; a charge has it last, as credit. For a
    // payment of 100,000 and 10,000 without a split, the debit is -110,000 and the credits are
    // -100,000 and -10,000, so both sides agree.
    if (!r.tambah) tambah_baris(r.sandi.perkiraan, r.sandi.deskripsi, lawan, true);
    if (core::sen(r.P) != 0) tambah_baris(piutang->perkiraan, piutang->deskripsi, r.P, r.tambah);
    if (core::sen(r.I) != 0) tambah_baris(bg->perkiraan, bg->deskripsi, r.I, r.tambah);
    if (r.dibagi) tambah_baris(r.split.linkSimpanan, r.split.linkNamaSimpanan, r.bagian, !r.tambah);
    if (r.tambah) tambah_baris(r.sandi.perkiraan, r.sandi.deskripsi, lawan, false);
}

// Only reads, so it can run outside the lock and again inside it. Anything missing ends in
// gagal(), including the selection's own refusals, whose wording is replaced by the common
// message.
RencanaBalik rencanakan_balik(db::Connection& conn, qint64 id) {
    RencanaBalik r;
    try {
        r.t = pilih_transaksi_pinjaman(conn, id);
    } catch (const core::UserError&) {
        gagal();
    }
    if (!r.t.bisa) gagal();
    const auto p = baca_pinjaman_tersimpan(conn, r.t.kode);
    const auto s = core::sandi_dari_keterangan(conn, r.t.keterangan);
    const auto jejak = baca_jejak_pinjaman(conn, id);
    if (!p || !s || !jejak || s->perkiraan.trimmed().isEmpty()) gagal();
    r.p = *p;
    r.sandi = *s;
    r.jejak = *jejak;
    r.tambah = jejak->naik;
    r.A = r.t.jumlah_balik();
    r.P = -r.t.pokok;
    r.I = -r.t.bunga;
    // Infinite or not-a-number amounts are refused before they are converted to whole cents or
    // posted.
    for (double x : {r.A, r.P, r.I})
        if (!std::isfinite(x)) gagal();
    // The lines recorded for the card line come first; rebuilding them from today's accounts is
    // the fallback when none are recorded.
    if (jejak->jurnal.empty()) {
        jurnal_menurut_sandi(conn, r);
    } else {
        // What the line posted, on its own accounts, and the share it paid
        // taken back from the account it went into, whatever the switch, the
        // product's share or the loan's account say now.
        for (const ledger::BarisJurnal& b : jejak->jurnal) r.jurnal.push_back({b.perkiraan, b.deskripsi, -b.debet, -b.kredit});
        if (jejak->bagian) {
            // The savings account must still exist, since the share is to be taken back from it.
            if (!savings::baca_rekening(conn, jejak->bagian->rekening)) gagal();
            r.dibagi = true;
            r.split.splitRekening = jejak->bagian->rekening;
            r.bagian = -jejak->bagian->jumlah;
        }
    }
    // True when the line is dated before the loan's own date: a loan at 20 March and a line of 5
    // March give -15 days. The same day, or a loan without a valid date, does not count as
    // back-dated.
    r.mundur = p->tanggal.isValid() && p->tanggal.daysTo(r.t.tanggal) < 0;
    const qint64 sisa = core::sen(p->sisa_pokok());
    // P is already negated, so a reversed charge adds it and a reversed payment subtracts it. With
    // 300,000 owing, reversing a charge of 500,000 gives -200,000 and sets the flag; reversing a
    // payment of 500,000 gives 800,000. Comparing in whole cents keeps double residue from setting
    // it.
    r.minus = r.tambah ? sisa + core::sen(r.P) < 0 : sisa - core::sen(r.P) < 0;
    return r;
}

void tolak_balik_bila_pertama(const RencanaBalik& r) {
    if (r.mundur && r.p.belum_transaksi())
        throw core::UserError(QStringLiteral(" Tidak bisa dilanjutkan , Transaksi Pertama tidak boleh minus"), {});
}

}  // namespace

// The savings list's words: both desks refuse a reversal without its code alike.
QString pesan_kode_sandi_pinjaman(const QString& keterangan) { return savings::pesan_kode_sandi_tidak_ada(keterangan); }

std::vector<BarisTransaksiPinjaman> cari_transaksi_pinjaman(db::Connection& conn, const QString& teks, int dari_baris,
                                                         int banyak) {
    return baca_daftar(db::kartu_cari(conn, kDaftar, teks, dari_baris, banyak));
}

std::vector<BarisTransaksiPinjaman> daftar_transaksi_pinjaman(db::Connection& conn, const QDate& dari, const QDate& sampai,
                                                           int dari_baris, int banyak) {
    return baca_daftar(db::kartu_per_tanggal(conn, kDaftar, dari, sampai, dari_baris, banyak));
}

PinjamanTerpilih pilih_transaksi_pinjaman(db::Connection& conn, qint64 id) {
    // The subquery takes the product from the first loan row with this code. It is null when the
    // loan is gone, and the null check below then refuses the line.
    db::Query q = conn.query(
        QStringLiteral("SELECT nomor, tanggal, no_ref, kode_pelanggan, nama_pelanggan, keterangan, ke, pokok, bunga, "
                       "debet, kredit, (SELECT perkiraan FROM pelanggan T WHERE T.kode = piutang.kode_pelanggan "
                       "ORDER BY T.id LIMIT 1) AS produk FROM piutang WHERE id = ?"),
        {id});
    if (!q.next()) throw core::UserError(pesan_kode_sandi_pinjaman({}), {});
    const QString keterangan = q.value(5).toString();
    // Every column the reprint and the reversal use must hold a value.
    for (int i : {0, 1, 3, 5, 9, 10, 11})
        if (q.value(i).isNull()) throw core::UserError(pesan_kode_sandi_pinjaman(keterangan), {});

    PinjamanTerpilih t;
    t.id = id;
    t.nomor = q.value(0).toString();
    // The first ten characters hold the date, so a stored time of day does not matter.
    t.tanggal = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
    t.no_ref = q.value(2).toString();
    t.kode = q.value(3).toString();
    t.nama = q.value(4).toString();
    t.keterangan = keterangan;
    // The instalment number, principal and interest are not among the columns checked for null; a
    // null in them reads as 0.
    t.ke = q.value(6).toInt();
    t.pokok = q.value(7).toDouble();
    t.bunga = q.value(8).toDouble();
    t.debet = q.value(9).toDouble();
    t.kredit = q.value(10).toDouble();
    t.produk = q.value(11).toString();
    if (!t.tanggal.isValid()) throw core::UserError(pesan_kode_sandi_pinjaman(keterangan), {});

    const auto sandi = core::sandi_dari_keterangan(conn, keterangan);
    if (!sandi) throw core::UserError(pesan_kode_sandi_pinjaman(keterangan), {});
    t.perkiraan = sandi->perkiraan;
    t.deskripsi = sandi->deskripsi;
    t.bisa = t.nomor != QLatin1String("-");
    return t;
}

// The fixed words take 15 characters, so number and loan code may have 35 together before the code
// is dropped.
QString keterangan_jurnal_balik_pinjaman(const QString& nomor, const QString& kode) {
    const QString teks = QStringLiteral("JB No: ") + nomor + QStringLiteral(" Pj No: ") + kode;
    return teks.size() > 50 ? QStringLiteral("JB No: ") + nomor : teks;
}

HasilBalikPinjaman jurnal_balik_pinjaman(db::Connection& conn, qint64 id, const QDate& tanggal,
                                         const PertanyaanBalik& tanya) {
    HasilBalikPinjaman hasil;
    core::cek_tanggal_transaksi(conn, tanggal);
    {
        // Lives in its own block so that this plan cannot be posted by mistake: it was read
        // without the lock and serves the questions only.
        const RencanaBalik awal = rencanakan_balik(conn, id);
        if (awal.mundur) {
            // A question without a callback counts as answered Yes. A No returns with `disimpan`
            // still false and nothing written.
            if (tanya.lanjut_bila_mundur && !tanya.lanjut_bila_mundur()) return hasil;
            tolak_balik_bila_pertama(awal);
        }
        // Asked here only, because nobody can be asked while the lock is held; if the loan moves
        // in between, the answer given stands.
        if (awal.minus && tanya.lanjut_bila_minus && !tanya.lanjut_bila_minus()) return hasil;
    }
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran& nomor) {
            // Read again under the lock: another workstation may have moved the loan since.
            RencanaBalik r = rencanakan_balik(conn, id);
            tolak_balik_bila_pertama(r);
            // A closed loan the reversal leaves owing is active again, however
            // it was closed (paid to nothing, overpaid, by hand).
            const bool tertutup = !r.p.aktif();
            // The old state has to be noted before this call, which changes r.p; `dibuka` then
            // compares the two.
            balikkan_pinjaman(r.p, r.jejak, tanggal);
            tulis_pinjaman_tersimpan(conn, r.p);
            hasil.dibuka = tertutup && r.p.aktif();

            // The day is set before any number is drawn, for both the receipt and the journal
            // number.
            nomor.untuk_hari(tanggal);
            hasil.nomor = nomor.ambil(QStringLiteral("RN"));
            hasil.nomor_jurnal = nomor.ambil(QStringLiteral("GL"));
            hasil.jumlah = r.A;
            BarisPiutang kartu;
            kartu.nomor = hasil.nomor;
            kartu.kode_pelanggan = r.t.kode;
            // A charge's reversal names the line it takes back, a payment's its receipt.
            kartu.no_ref = r.tambah ? r.t.nomor : r.t.no_ref;
            kartu.nama_pelanggan = r.t.nama;
            (r.tambah ? kartu.debet : kartu.kredit) = r.A;
            kartu.jatuh_tempo = tanggal;
            kartu.tanggal = tanggal;
            kartu.keterangan = r.t.keterangan;
            kartu.pokok = r.P;
            kartu.bunga = r.I;
            kartu.ke = r.t.ke;
            kartu.nomor_jurnal = hasil.nomor_jurnal;
            // The step is negated like the amounts, so the new line cancels the step of the line
            // it reverses.
            kartu.langkah_ke = -r.jejak.langkah_ke;
            // Takes the loan figure after balikkan_pinjaman has changed it, with null as 0, so
            // this must stay below that call.
            hasil.id = catat_kartu_pinjaman(conn, r.p.pinjaman.value_or(0), kartu);

            ledger::Pembukuan buku(conn);
            // Carries the same GL number as the card line, which ties the two together. The lines
            // were made ready in the plan and are already negated.
            buku.catat_jurnal({hasil.nomor_jurnal, tanggal, r.t.no_ref, keterangan_jurnal_balik_pinjaman(r.t.nomor, r.t.kode),
                               r.A, QStringLiteral("pt"), {}},
                              r.jurnal);
            // Comes last because it needs the journal number; it draws its own number from the
            // same numbering, inside the same transaction.
            if (r.dibagi)
                hasil.nomor_split = catat_split_simpanan(conn, nomor, r.split,
                                                         {r.bagian, r.tambah, tanggal, r.t.no_ref, hasil.nomor_jurnal},
                                                         pesan_gagal_pinjaman());
        },
        {pesan_gagal_pinjaman()});
    // Reached only when the save has not thrown, so true means that everything was written.
    hasil.disimpan = true;
    return hasil;
}

}  // namespace loans
