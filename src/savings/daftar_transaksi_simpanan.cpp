/*
 * Lists savings card lines from `hutang`, checks one picked by its row id and posts its reversal.
 * A reversal goes from jurnal_balik_simpanan to rencanakan_balik, which calls
 * pilih_transaksi_simpanan for the refusals and then gathers account, rate and journal sides into
 * a plan. The plan is made twice: first without the lock, to refuse or ask the user early, then
 * under it, and only the second one is posted. Refusals are thrown as core::UserError, while a
 * declined question comes back as a result with `disimpan` false.
 */
#include "savings/daftar_transaksi_simpanan.h"

#include "core/error.h"
#include "core/format.h"
#include "core/jenistran.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "core/helpers.h"
#include "db/connection.h"
#include "db/daftar_kartu.h"
#include "ledger/daftar_jurnal.h"
#include "ledger/jurnal.h"
#include "savings/simpanan.h"
#include "savings/slip_simpanan.h"
#include "savings/transaksi_simpanan.h"


namespace savings {

namespace {

// The select stops after WHERE because the condition is added by the list functions; the names
// after it are the columns a search looks in. baca_daftar reads by position, from id at 0 to sisa
// at 9, so both must change together.
const db::DaftarKartu kDaftar{
    QStringLiteral("SELECT id, nomor, tanggal, no_ref, kode_pemasok, nama_pemasok, keterangan, debet, kredit, sisa "
                   "FROM hutang WHERE "),
    {QStringLiteral("nomor"), QStringLiteral("kode_pemasok"), QStringLiteral("nama_pemasok"), QStringLiteral("keterangan")}};

// Keeps NULL apart from 0, so a list can leave a missing amount blank.
std::optional<double> angka_kolom(const db::Query& q, int kolom) {
    if (q.isNull(kolom)) return std::nullopt;
    return q.number(kolom);
}

// The columns by their place in kKolom: a day's list reads thousands of rows.
std::vector<BarisDaftarSimpanan> baca_daftar(db::Query q) {
    std::vector<BarisDaftarSimpanan> out;
    while (q.next()) {
        BarisDaftarSimpanan b;
        b.id = q.integer(0);
        b.nomor = q.text(1);
        b.tanggal = q.text(2);
        b.no_ref = q.text(3);
        b.kode_pemasok = q.text(4);
        b.nama_pemasok = q.text(5);
        b.keterangan = q.text(6);
        b.debet = angka_kolom(q, 7);
        b.kredit = angka_kolom(q, 8);
        b.sisa = angka_kolom(q, 9);
        out.push_back(std::move(b));
    }
    return out;
}

QString pesan_wajib() {
    return QStringLiteral("Untuk Penabung Berjenis Simpanan Wajib-Pokok tidak bisa dijurnal balik");
}
QString pesan_blokir_balik() { return QStringLiteral("Tidak dapat dijurnal balik, Penabung dalam masa blokir"); }

// Everything the reversal will post, read and checked.
struct RencanaBalik {
    // The line as selected, with its code's counter-account and what may be done with it.
    TransaksiTerpilih t;
    // The same line as a card row; the journal lookup and the account movement work from this one.
    BarisKartu asli;
    Rekening rek;
    double bunga = 0;
    // Minus the line's amount: a deposit of 50,000 gives -50,000.
    double jumlah = 0;
    // Already negated when the plan is returned, ready to post.
    std::vector<ledger::BarisJurnal> jurnal;
};

// The journal the line posted, read by the number and day the line carries:
// a desk line's journal is that line's two sides alone. Empty when the line
// names none, or one holding more than this line (a run's journal).
std::vector<ledger::BarisJurnal> jurnal_asli(db::Connection& conn, const BarisKartu& b) {
    if (b.nomor_jurnal.trimmed().isEmpty()) return {};
    const auto baris = ledger::baris_jurnal(conn, b.nomor_jurnal, core::teks_iso(b.tanggal));
    // Amounts are compared in whole cents, so binary fractions cannot make equal amounts differ.
    const qint64 jumlah = core::sen(b.debet + b.kredit);
    if (baris.size() != 2) return {};
    std::vector<ledger::BarisJurnal> out;
    for (const auto& d : baris) {
        // Each row must carry the line's full amount on one side only. For a line of 50,000, a row
        // with debit 50,000 passes; debit 25,000 fails on the sum, and debit 30,000 with credit
        // 20,000 fails for using both sides.
        if (core::sen(d.debet) + core::sen(d.kredit) != jumlah || (core::sen(d.debet) != 0 && core::sen(d.kredit) != 0))
            return {};
        out.push_back({d.perkiraan, d.deskripsi, d.debet, d.kredit});
    }
    // One row must be the debit and the other the credit. Two debits of 50,000 pass the loop but
    // are turned away here, as are two rows of zero.
    if ((core::sen(out[0].debet) == 0) == (core::sen(out[1].debet) == 0)) return {};
    return out;
}

RencanaBalik rencanakan_balik(db::Connection& conn, qint64 id) {
    RencanaBalik r;
    r.t = pilih_transaksi_simpanan(conn, id);
    // Tested before the flags, so a transfer on a blocked account gets the transfer text and not
    // the blocking one.
    if (pindah_buku(r.t.keterangan)) throw core::UserError(pesan_tidak_bisa_dibalik(), {});
    // An empty warning is possible here: a line numbered "-" on an account neither mandatory nor
    // blocked cannot be reversed, yet carries no text of its own.
    if (!r.t.bisa_balik)
        throw r.t.peringatan.isEmpty() ? core::UserError(pesan_tidak_bisa_dibalik(), {})
                                       : core::UserError(r.t.peringatan, kPesan);
    const auto asli = baca_baris_kartu(conn, id);
    const auto rek = baca_rekening(conn, r.t.kode);
    const auto sandi = core::sandi_dari_keterangan(conn, r.t.keterangan);
    // The code's counter-account must be filled in even when the original journal is found later
    // and its accounts are used instead.
    if (!asli || !rek || !sandi || sandi->perkiraan.trimmed().isEmpty()) throw core::UserError(pesan_gagal_balik(), kPesan);
    r.asli = *asli;
    r.rek = *rek;
    const auto bunga = suku_produk(conn, r.rek.produk);
    // Only a missing rate is refused; a rate of 0 passes.
    if (!bunga) throw core::UserError(pesan_gagal_balik(), kPesan);
    r.bunga = *bunga;
    r.jumlah = r.t.jumlah_balik();
    // The journal undone is the one the line posted, on its own accounts,
    // whatever the code and the product name today; a line whose journal
    // cannot be told apart (a run's) takes them as the desk would today.
    // Without a product link only voluntary accounts and time deposits have
    // a savings side; any other kind is refused here, not half posted.
    std::vector<ledger::BarisJurnal> jurnal = jurnal_asli(conn, r.asli);
    if (jurnal.empty()) {
        const auto akun = cari_akun_simpanan(conn, r.rek.produk, r.rek.jenis, false);
        if (!akun || akun->perkiraan.trimmed().isEmpty()) throw core::UserError(pesan_gagal_balik(), kPesan);
        const ledger::BarisJurnal lawan{sandi->perkiraan, sandi->deskripsi, 0, 0};
        const ledger::BarisJurnal simpanan{akun->perkiraan, akun->deskripsi, 0, 0};
        // A credit on the card is money coming in: the counter-account is debited and savings
        // credited; for a withdrawal the two swap. Entry 0 is therefore the debit side. A deposit
        // of 50,000 gives 50,000 on each side, which the loop below turns into -50,000 each.
        const bool masuk = core::sen(r.asli.kredit) != 0;
        jurnal = {masuk ? lawan : simpanan, masuk ? simpanan : lawan};
        jurnal[0].debet = r.t.jumlah();
        jurnal[1].kredit = r.t.jumlah();
    }
    // The same sides, negated.
    for (auto& b : jurnal) b.debet = -b.debet, b.kredit = -b.kredit;
    r.jurnal = std::move(jurnal);
    // Being part of the plan, this check runs before the lock and again under it, each time on the
    // account as just read.
    cek_balik_gerak(r.rek, r.asli);
    return r;
}

}  // namespace

std::vector<BarisDaftarSimpanan> daftar_transaksi_simpanan(db::Connection& conn, const QDate& dari, const QDate& sampai,
                                                           int dari_baris, int banyak) {
    return baca_daftar(db::kartu_per_tanggal(conn, kDaftar, dari, sampai, dari_baris, banyak));
}

std::vector<BarisDaftarSimpanan> cari_transaksi_simpanan(db::Connection& conn, const QString& teks, int dari_baris,
                                                         int banyak) {
    return baca_daftar(db::kartu_cari(conn, kDaftar, teks, dari_baris, banyak));
}

QString pesan_kode_sandi_tidak_ada(const QString& keterangan) {
    return QStringLiteral("   Tidak bisa di jurnal balik, kode sandi tidak ditemukan   \n   Buatlah kode sandi transaksi ") +
           keterangan + QStringLiteral(" tersebut   ");
}

QString pesan_tidak_bisa_dibalik() { return QStringLiteral("   Tidak bisa di jurnal balik   "); }

QString pesan_gagal_balik() {
    return QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!,\n"
                          "Restart Program Anda, kemudian Pastikan Setup Perkiraan penghubung dan Setup Kode Sandi Anda "
                          "benar.\n"
                          "Cek Kartu simpanan dan Jurnal transaksi ini");
}

TransaksiTerpilih pilih_transaksi_simpanan(db::Connection& conn, qint64 id) {
    // The product comes from the account row with the lowest id. If no account has the number the
    // subselect is NULL, and the check for empty columns below refuses the line.
    db::Query q = conn.query(QStringLiteral("SELECT id, nomor, tanggal, no_ref, kode_pemasok, nama_pemasok, keterangan, "
                                            "debet, kredit, sisa, ket, (SELECT produk FROM pemasok T WHERE T.kode = "
                                            "hutang.kode_pemasok ORDER BY T.id LIMIT 1) AS produk FROM hutang WHERE id = ?"),
                             {id});
    // No row means no code text to quote, so the message is built with an empty one.
    if (!q.next()) throw core::UserError(pesan_kode_sandi_tidak_ada({}), {});
    const QString keterangan = q.text(QStringLiteral("keterangan"));
    // Every column the reprint and the reversal use must hold a value.
    for (const char* kolom : {"nomor", "tanggal", "no_ref", "kode_pemasok", "nama_pemasok", "keterangan", "debet", "kredit",
                              "sisa", "ket", "produk"})
        if (q.value(QString::fromLatin1(kolom)).isNull()) throw core::UserError(pesan_kode_sandi_tidak_ada(keterangan), {});

    TransaksiTerpilih t;
    t.id = id;
    t.nomor = q.text(QStringLiteral("nomor"));
    // Only the day part is parsed: "2024-03-05 14:20:00" is cut to "2024-03-05". A text that is no
    // date is refused below.
    t.tanggal = QDate::fromString(q.text(QStringLiteral("tanggal")).left(10), Qt::ISODate);
    t.no_ref = q.text(QStringLiteral("no_ref"));
    t.kode = q.text(QStringLiteral("kode_pemasok"));
    t.nama = q.text(QStringLiteral("nama_pemasok"));
    t.keterangan = keterangan;
    t.ket = q.text(QStringLiteral("ket"));
    t.debet = q.number(QStringLiteral("debet"));
    t.kredit = q.number(QStringLiteral("kredit"));
    t.produk = q.text(QStringLiteral("produk"));
    if (!t.tanggal.isValid()) throw core::UserError(pesan_kode_sandi_tidak_ada(keterangan), {});

    // The transaction code is looked up by the line's text, so a line whose text matches no code
    // is refused.
    const auto sandi = core::sandi_dari_keterangan(conn, keterangan);
    if (!sandi) throw core::UserError(pesan_kode_sandi_tidak_ada(keterangan), {});
    t.perkiraan = sandi->perkiraan;
    t.deskripsi = sandi->deskripsi;

    const bool bernomor = t.nomor != QLatin1String("-");
    t.bisa_balik = t.bisa_cetak = bernomor;
    const auto rek = baca_rekening(conn, t.kode);
    if (!rek) throw core::UserError(pesan_kode_sandi_tidak_ada(keterangan), {});
    if (rek->jenis == QLatin1String("w") || rek->diblokir()) {
        // For an account both mandatory and blocked, the mandatory text is the one shown.
        t.peringatan = rek->jenis == QLatin1String("w") ? pesan_wajib() : pesan_blokir_balik();
        t.bisa_balik = false;
        t.bisa_cetak = true;
    }
    return t;
}

QString keterangan_jurnal_balik(const QString& nomor, const QString& kode) {
    const QString teks = QStringLiteral("JB No: ") + nomor + QStringLiteral(" No Rek: ") + kode;
    // The fixed words take 16 characters, so number and account may have 34 together; beyond that
    // the account is dropped whole rather than cut.
    return teks.size() > 50 ? QStringLiteral("JB No: ") + nomor : teks;
}

HasilJurnalBalik jurnal_balik_simpanan(db::Connection& conn, qint64 id, const QDate& tanggal,
                                       const std::function<bool()>& lanjut_bila_mundur) {
    HasilJurnalBalik hasil;
    if (!tanggal.isValid()) throw core::UserError(pesan_gagal_balik(), kPesan);
    core::cek_tanggal_transaksi(conn, tanggal);
    {
        // Made outside the lock, so that the lock is not held while the user considers the
        // question. The plan is discarded at the end of this block.
        const RencanaBalik awal = rencanakan_balik(conn, id);
        const QDate akhir = awal.rek.tanggal;
        // With the last movement on 10 March, undoing a line of 8 March asks even when dated 12
        // March, while a line and a reversal both of 10 March do not. An account without a valid
        // last date never asks.
        const bool mundur = akhir.isValid() && (awal.t.tanggal < akhir || tanggal < akhir);
        // Without a callback a back-dated reversal goes ahead unasked.
        if (mundur && lanjut_bila_mundur && !lanjut_bila_mundur()) return hasil;
    }
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran& nomor) {
            // Read and checked again under the lock: another workstation may
            // have moved the account since.
            RencanaBalik r = rencanakan_balik(conn, id);
            // The day is set before either number is drawn, and both come after the plan, so a
            // refused reversal draws none.
            nomor.untuk_hari(tanggal);
            hasil.nomor = nomor.ambil(QStringLiteral("PN"));
            hasil.nomor_jurnal = nomor.ambil(QStringLiteral("GL"));
            hasil.jumlah = r.jumlah;

            BarisKartu kartu;
            kartu.nomor = hasil.nomor;
            kartu.tanggal = tanggal;
            kartu.nama_pemasok = r.t.nama;
            kartu.no_ref = r.t.no_ref;
            kartu.keterangan = r.t.keterangan;
            kartu.ket = QStringLiteral("Jurnal Balik");
            // Ties the card line to its journal; jurnal_asli needs this number and the line's day
            // to find the two sides again if this line is reversed in turn.
            kartu.nomor_jurnal = hasil.nomor_jurnal;
            // The line undone from its own row; a deposit reversed on an
            // account emptied and closed since leaves it owing, and active again.
            Rekening& a = r.rek;
            hasil.dibuka = balik_gerak_rekening(conn, a, r.asli, tanggal, r.bunga, std::move(kartu));
            // Looked up by number and account together, because a PN number alone can repeat. It
            // has to follow the call above, which stores the line.
            hasil.id = baris_kartu_tersimpan(conn, hasil.nomor, a.kode);

            // Posted inside the same locked save as the card line, so neither is kept without the
            // other.
            ledger::Pembukuan buku(conn);
            buku.catat_jurnal({hasil.nomor_jurnal, tanggal, r.t.no_ref, keterangan_jurnal_balik(r.t.nomor, r.t.kode),
                               r.jumlah, QStringLiteral("ht"), {}},
                              r.jurnal);
        },
        {pesan_gagal_balik()});
    // Reached only when the save did not throw, so a caller can rely on the numbers and id
    // whenever this is true.
    hasil.disimpan = true;
    return hasil;
}

}  // namespace savings
