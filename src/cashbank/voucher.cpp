/*
 * Checks a cash or bank voucher and then stores it as one header row, its detail rows and a
 * matching journal entry. The checks run first and throw core::UserError at the first problem,
 * before a number is drawn or a row written. What they return, the trimmed and rounded lines, is
 * what gets posted, not the raw lines of the voucher. The numbers are drawn and the rows written
 * inside a callback given to core::simpan_dengan_kunci, where the head account is read a second
 * time.
 */
#include "cashbank/voucher.h"

#include "core/batas_jumlah.h"
#include "core/error.h"
#include "core/konfirmasi.h"
#include "core/nomor.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jurnal.h"

namespace cashbank {

namespace {

struct Akun {
    QString perkiraan, deskripsi;
};

// The account the voucher's header and first journal line carry: the cash
// account of the linking account 'kas', or the chosen bank's account.
Akun akun_kepala(db::Connection& conn, const Voucher& v) {
    // Should a bank code or 'kas' occur twice, the row with the lowest id wins.
    db::Query q = voucher_bank(v.jenis)
                      ? conn.query(QStringLiteral("SELECT perkiraan, deskripsi FROM bank WHERE kode = ? ORDER BY id LIMIT 1"),
                                   {v.kode_bank.trimmed()})
                      : conn.query(QStringLiteral("SELECT perkiraan, deskripsi FROM penghubung WHERE kode = 'kas' "
                                                  "ORDER BY id LIMIT 1"));
    // A missing row and a blank account number are treated alike: without a head account the
    // journal would have no counter side.
    if (!q.next() || q.text(QStringLiteral("perkiraan")).trimmed().isEmpty())
        throw core::UserError(pesan_gagal(v.jenis));
    return {q.text(QStringLiteral("perkiraan")), q.text(QStringLiteral("deskripsi"))};
}

// The lines as they will be posted: each on a detail account, with the
// chart's name when the line brings none.
std::vector<BarisVoucher> baris_diperiksa(db::Connection& conn, const Voucher& v) {
    if (v.baris.empty()) throw core::UserError(QStringLiteral("Detail transaksi belum diisi !"));
    std::vector<BarisVoucher> out;
    // Counts from 1, so the messages name the line as the user sees it in the grid.
    int n = 0;
    for (const BarisVoucher& b : v.baris) {
        ++n;
        const QString kode = b.perkiraan.trimmed();
        if (kode.isEmpty())
            throw core::UserError(QStringLiteral("No. Perkiraan pada baris %1 belum diisi !").arg(n));
        // Only accounts with tingkat 'D' match, so an account of another level is refused just
        // like an unknown one.
        const QVariant nama = conn.scalar(
            QStringLiteral("SELECT deskripsi FROM coa WHERE perkiraan = ? AND tingkat = 'D' ORDER BY id LIMIT 1"), {kode});
        if (!nama.isValid())
            throw core::UserError(QStringLiteral("No. Perkiraan %1 pada baris %2 tidak ada di daftar perkiraan detail !")
                                      .arg(kode)
                                      .arg(n));
        core::cek_batas_jumlah(b.jumlah, QStringLiteral("Jumlah pada baris %1").arg(n));
        // Stored, posted and totalled as shown: to the cent.
        const double jumlah = core::bulat_sen(b.jumlah);
        // Tested after rounding: 0.004 becomes 0.00 and is refused, while 0.01 passes.
        if (jumlah == 0) throw core::UserError(QStringLiteral("Jumlah pada baris %1 harus diisi !").arg(n));
        out.push_back({kode, b.deskripsi.isEmpty() ? nama.toString() : b.deskripsi, jumlah});
    }
    return out;
}

}  // namespace

QString prefix_voucher(JenisVoucher j) {
    switch (j) {
    case JenisVoucher::KasMasuk: return QStringLiteral("KM");
    case JenisVoucher::KasKeluar: return QStringLiteral("KK");
    case JenisVoucher::BankMasuk: return QStringLiteral("BM");
    case JenisVoucher::BankKeluar: return QStringLiteral("BK");
    }
    return {};
}

// Names the counter, not the prefix. Money in and money out share one: a BankKeluar voucher
// carries the prefix "BK" but counts on "BM", and KasKeluar carries "KK" but counts on "KM".
QString hitung_voucher(JenisVoucher j) { return voucher_bank(j) ? QStringLiteral("BM") : QStringLiteral("KM"); }

QString nomor_berikut(db::Connection& conn, JenisVoucher j) {
    return core::buat_nomor(conn, prefix_voucher(j), hitung_voucher(j));
}

// Totals are summed in whole cents, so binary fractions such as 0.1 + 0.2 can't drift across many
// lines.
qint64 Voucher::total_sen() const {
    return core::jumlah_sen(baris, [](const BarisVoucher& b) { return b.jumlah; }).sen();
}

double Voucher::total() const { return core::dari_sen(total_sen()); }

QHash<QString, QString> akun_detail(db::Connection& conn) {
    QHash<QString, QString> out;
    auto rows = conn.query(QStringLiteral("SELECT perkiraan, deskripsi FROM coa WHERE tingkat = 'D'"));
    while (rows.next()) {
        const QString nama = rows.value(1).toString();
        // Keys are upper-case, so a lookup must upper-case its text too. A NULL name is stored as
        // an empty, non-null string, which keeps it distinct from the null QString that
        // QHash::value() gives for an absent account.
        out.insert(rows.value(0).toString().toUpper(), nama.isNull() ? QStringLiteral("") : nama);
    }
    return out;
}

QString pesan_gagal(JenisVoucher j) {
    return voucher_bank(j) ? QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!")
                           : QStringLiteral("Penyimpanan gagal atau masih ada data yang belum diisi!");
}

namespace {

// The bank choice is tested first because akun_kepala would otherwise fail on the empty code with
// only the general message.
std::vector<BarisVoucher> periksa(db::Connection& conn, const Voucher& v, const Persetujuan& persetujuan) {
    if (voucher_bank(v.jenis) && v.kode_bank.trimmed().isEmpty())
        throw core::UserError(QStringLiteral("Nama Bank belum dipilih !"));
    core::cek_tanggal_transaksi(conn, v.tanggal);
    std::vector<BarisVoucher> baris = baris_diperiksa(conn, v);
    // Lines that each pass the limit can still add up to more than it.
    core::cek_batas_jumlah(v.total(), QStringLiteral("Total"));
    // Called only for its exception; the account is discarded here.
    akun_kepala(conn, v);
    // The approval is asked first, so the confirmation rule is consulted only when the approval
    // doesn't cover this voucher.
    if (!persetujuan.mencakup(v) && core::perlu_konfirmasi(conn, v.total()))
        throw core::UserError(core::pesan_perlu_konfirmasi());
    return baris;
}

}  // namespace

HasilSimpan simpan_voucher(db::Connection& conn, const Voucher& v, const Persetujuan& persetujuan) {
    const std::vector<BarisVoucher> baris = periksa(conn, v, persetujuan);
    const bool masuk = voucher_masuk(v.jenis);
    const bool bank = voucher_bank(v.jenis);
    const QString tanggal = v.tanggal.toString(Qt::ISODate);
    const double total = v.total();

    // Filled by reference inside the callback, so it is complete only once simpan_dengan_kunci has
    // returned.
    HasilSimpan hasil;
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran& nomor) {
            // Read again under the lock: the bank or the linking account may
            // have changed since the check.
            const Akun kepala = akun_kepala(conn, v);
            // Must come before both ambil calls, so that the numbers are drawn for the voucher's
            // own date and not for another day.
            nomor.untuk_hari(v.tanggal);
            hasil.nomor = nomor.ambil(prefix_voucher(v.jenis), hitung_voucher(v.jenis));
            hasil.nomor_jurnal = nomor.ambil(QStringLiteral("GL"));
            hasil.tanggal = tanggal;
            const QVariant debet = masuk ? QVariant(total) : QVariant(0.0);
            const QVariant kredit = masuk ? QVariant(0.0) : QVariant(total);
            const QString tipe = masuk ? QStringLiteral("i") : QStringLiteral("o");
            if (bank)
                conn.execute(QStringLiteral("INSERT INTO hbank (nomor, tanggal, no_ref, keterangan, kode_bank, nama_bank, "
                                            "debet, kredit, tipe, perkiraan, deskripsi, nomor_jurnal) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {hasil.nomor, tanggal, v.no_ref.left(12), v.keterangan.left(50), v.kode_bank.trimmed(),
                              v.nama_bank, debet, kredit, tipe, kepala.perkiraan, kepala.deskripsi, hasil.nomor_jurnal});
            else
                conn.execute(QStringLiteral("INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, debet, kredit, "
                                            "tipe, perkiraan, deskripsi, nomor_jurnal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {hasil.nomor, tanggal, v.no_ref.left(12), v.keterangan.left(50), debet, kredit, tipe,
                              kepala.perkiraan, kepala.deskripsi, hasil.nomor_jurnal});

            std::vector<ledger::BarisJurnal> jurnal;
            jurnal.reserve(baris.size() + 1);
            // The head account takes the whole total on one side and the lines take the other.
            // Cash in with lines of 100 and 50 gives debet 150 here, then kredit 100 and kredit
            // 50; cash out swaps the sides.
            jurnal.push_back({kepala.perkiraan, kepala.deskripsi, masuk ? total : 0.0, masuk ? 0.0 : total});
            for (const auto& b : baris) {
                // Both cash and bank lines go to dkasbank. Its column list has kredit before
                // debet, the reverse of the header inserts, so the values must keep that order.
                conn.execute(QStringLiteral("INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, kredit, debet) "
                                            "VALUES (?, ?, ?, ?, ?, ?)"),
                             {hasil.nomor, tanggal, b.perkiraan, b.deskripsi, masuk ? b.jumlah : 0.0,
                              masuk ? 0.0 : b.jumlah});
                jurnal.push_back({b.perkiraan, b.deskripsi, masuk ? 0.0 : b.jumlah, masuk ? b.jumlah : 0.0});
            }
            // The journal carries the same nomor_jurnal as the header row, which is what ties the
            // two together.
            ledger::catat_jurnal(conn,
                                 {hasil.nomor_jurnal, v.tanggal, v.no_ref, v.keterangan.left(50), total,
                                  QStringLiteral("kas"), {}},
                                 jurnal);
        },
        {pesan_gagal(v.jenis)});
    return hasil;
}

}  // namespace cashbank
