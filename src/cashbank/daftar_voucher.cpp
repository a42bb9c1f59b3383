/*
 * Lists cash and bank vouchers, loads one with its lines, writes its reversal and deletes old cash
 * vouchers. Headers sit in a table per book, while both books keep their lines in dkasbank, tied
 * to the header by number and day. The list functions fetch headers only; baca_voucher adds the
 * lines and is the single way in for both the form's choice and jurnal_balik. The reversal reads
 * the voucher, draws its numbers and writes header, lines and journal inside one locked save, so
 * the steps stand or fall together.
 */
#include "cashbank/daftar_voucher.h"

#include "core/error.h"
#include "core/nomor.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "db/sql.h"
#include "ledger/jurnal.h"
#include "ui/tanggal.h"

namespace cashbank {

namespace {

// The result is pasted into SQL text, where a table name cannot be a bound parameter; it can only
// be one of these two literals.
QString tabel(Buku b) { return b == Buku::Bank ? QStringLiteral("hbank") : QStringLiteral("hkasbank"); }

// Reads columns by name and keeps the row order of the query, so each caller sets the order in its
// own SQL.
std::vector<KepalaDaftar> baca_daftar(db::Query q) {
    std::vector<KepalaDaftar> out;
    while (q.next())
        out.push_back({q.text(QStringLiteral("nomor")), q.text(QStringLiteral("tanggal")), q.text(QStringLiteral("no_ref")),
                       q.text(QStringLiteral("keterangan")), q.number(QStringLiteral("debet")),
                       q.number(QStringLiteral("kredit"))});
    return out;
}

const QString kKolomDaftar = QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan, debet, kredit FROM ");

// An amount the reversal negates must hold a value; the desk writes 0 for the side it leaves.
double jumlah(const db::Query& q, const QString& kolom) {
    const QVariant v = q.value(kolom);
    if (v.isNull()) throw core::UserError(kTidakBisaDibalik);
    return v.toDouble();
}

bool tipe_masuk(const QString& tipe) { return tipe.compare(QLatin1String("i"), Qt::CaseInsensitive) == 0; }

}  // namespace

// Adding in cents keeps binary rounding out of the sum: lines of 0.10 and 0.20 give 30 cents,
// hence 0.30.
double VoucherTerpilih::total() const {
    return core::jumlah_sen(baris, [](const RincianVoucher& b) { return b.debet + b.kredit; }).rupiah();
}

JenisVoucher VoucherTerpilih::jenis() const {
    // The prefix wins over tipe when it belongs to this book: a bank voucher numbered BK is money
    // out even if tipe is 'i'. A KM number in the bank book matches neither BM nor BK, so there
    // tipe decides.
    const QString p = prefix().toUpper();
    const bool bank = buku == Buku::Bank;
    // A number of another form (an old import) goes by the header's kind.
    const bool masuk = p == QLatin1String(bank ? "BM" : "KM") ||
                       (p != QLatin1String(bank ? "BK" : "KK") && tipe_masuk(tipe));
    if (bank) return masuk ? JenisVoucher::BankMasuk : JenisVoucher::BankKeluar;
    return masuk ? JenisVoucher::KasMasuk : JenisVoucher::KasKeluar;
}

std::vector<KepalaDaftar> daftar_voucher(db::Connection& conn, Buku buku, const QDate& dari, const QDate& sampai) {
    return baca_daftar(conn.query(kKolomDaftar + tabel(buku) + QStringLiteral(" WHERE tanggal BETWEEN ? AND ? ORDER BY id, tanggal"),
                                  {dari.toString(Qt::ISODate), sampai.toString(Qt::ISODate)}));
}

std::vector<KepalaDaftar> cari_voucher(db::Connection& conn, Buku buku, const QString& teks) {
    // The same pattern is bound twice below, once for the number and once for the description.
    const QString pola = db::pola_cari(teks.trimmed());
    return baca_daftar(conn.query(kKolomDaftar + tabel(buku) + QStringLiteral(" WHERE ") + db::cocok(QStringLiteral("nomor")) +
                                      QStringLiteral(" OR ") + db::cocok(QStringLiteral("keterangan")) +
                                      QStringLiteral(" ORDER BY id, tanggal"),
                                  {pola, pola}));
}

VoucherTerpilih baca_voucher(db::Connection& conn, Buku buku, const QString& nomor, const QString& tanggal) {
    // Should several headers share the number and day, the one with the lowest id is taken.
    db::Query h = conn.query(
        QStringLiteral("SELECT * FROM %1 WHERE nomor = ? AND tanggal = ? ORDER BY id LIMIT 1").arg(tabel(buku)),
        {nomor, tanggal});
    if (!h.next()) throw core::UserError(kTidakBisaDibalik);
    VoucherTerpilih v;
    v.buku = buku;
    v.nomor = h.text(QStringLiteral("nomor"));
    v.tanggal = h.text(QStringLiteral("tanggal"));
    v.no_ref = h.text(QStringLiteral("no_ref"));
    v.keterangan = h.text(QStringLiteral("keterangan"));
    v.tipe = h.text(QStringLiteral("tipe"));
    v.debet = jumlah(h, QStringLiteral("debet"));
    v.kredit = jumlah(h, QStringLiteral("kredit"));
    v.perkiraan = h.text(QStringLiteral("perkiraan"));
    v.deskripsi = h.text(QStringLiteral("deskripsi"));
    if (buku == Buku::Bank) {
        v.kode_bank = h.text(QStringLiteral("kode_bank"));
        v.nama_bank = h.text(QStringLiteral("nama_bank"));
    }
    // Lines are looked up with the values stored in the header, in id order, which is also the
    // order the reversal writes them in.
    db::Query d = conn.query(
        QStringLiteral("SELECT perkiraan, deskripsi, debet, kredit FROM dkasbank WHERE nomor = ? AND tanggal = ? ORDER BY id"),
        {v.nomor, v.tanggal});
    while (d.next())
        v.baris.push_back({d.text(QStringLiteral("perkiraan")), d.text(QStringLiteral("deskripsi")),
                           jumlah(d, QStringLiteral("debet")), jumlah(d, QStringLiteral("kredit"))});
    return v;
}

QString nama_voucher(const QString& nomor, const QString& tanggal) {
    // The first ten characters are the yyyy-MM-dd part; anything stored after the day is dropped
    // before formatting.
    return nomor + QStringLiteral(" tanggal ") + ui::tanggal_tampil(tanggal.left(10));
}

// Only a preview: jurnal_balik draws the real number under the lock, and it may differ if another
// voucher is saved in between.
QString nomor_balik(db::Connection& conn, const VoucherTerpilih& v) { return core::buat_nomor(conn, v.prefix(), v.hitung()); }

HasilSimpan jurnal_balik(db::Connection& conn, Buku buku, const QString& nomor, const QString& tanggal_voucher,
                         const QDate& tanggal) {
    // The date is checked before the lock is requested and before any number is drawn.
    core::cek_tanggal_transaksi(conn, tanggal);
    HasilSimpan hasil;
    core::simpan_dengan_kunci(
        conn,
        [&](core::Penomoran& penomoran) {
            // Read here and not passed in by the caller, so a voucher deleted since it was clicked
            // ends the save instead of being reversed from a stale copy.
            const VoucherTerpilih v = baca_voucher(conn, buku, nomor, tanggal_voucher);
            // The journal sides follow tipe alone, not the number's prefix as jenis() does.
            const bool masuk = tipe_masuk(v.tipe);
            const QString iso = tanggal.toString(Qt::ISODate);
            const double total = -v.total();
            // The day is set before either number is drawn, since both numbers belong to the
            // reversal's date and not the voucher's.
            penomoran.untuk_hari(tanggal);
            hasil.nomor_jurnal = penomoran.ambil(QStringLiteral("GL"));
            // Prefix and counter are separate: a KK voucher gets a KK number but advances the KM
            // counter, which money in and money out share.
            hasil.nomor = penomoran.ambil(v.prefix(), v.hitung());
            hasil.tanggal = iso;

            if (buku == Buku::Bank)
                conn.execute(QStringLiteral("INSERT INTO hbank (nomor, tanggal, no_ref, keterangan, kode_bank, nama_bank, "
                                            "tipe, perkiraan, deskripsi, debet, kredit, nomor_jurnal) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {hasil.nomor, iso, v.no_ref, v.keterangan, v.kode_bank, v.nama_bank, v.tipe, v.perkiraan,
                              v.deskripsi, -v.debet, -v.kredit, hasil.nomor_jurnal});
            else
                conn.execute(QStringLiteral("INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, tipe, perkiraan, "
                                            "deskripsi, debet, kredit, nomor_jurnal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {hasil.nomor, iso, v.no_ref, v.keterangan, v.tipe, v.perkiraan, v.deskripsi, -v.debet,
                              -v.kredit, hasil.nomor_jurnal});

            std::vector<ledger::BarisJurnal> jurnal;
            jurnal.reserve(v.baris.size() + 1);
            // The amounts stay on their original side with the sign turned. Money in of 500 with
            // credit lines of 300 and 200 gives -500 debit here and -300 and -200 credit below, so
            // both sides total -500.
            jurnal.push_back({v.perkiraan, v.deskripsi, masuk ? total : 0.0, masuk ? 0.0 : total});
            for (const RincianVoucher& b : v.baris) {
                conn.execute(QStringLiteral("INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, debet, kredit) "
                                            "VALUES (?, ?, ?, ?, ?, ?)"),
                             {hasil.nomor, iso, b.perkiraan, b.deskripsi, -b.debet, -b.kredit});
                jurnal.push_back({b.perkiraan, b.deskripsi, masuk ? 0.0 : -b.debet, masuk ? -b.kredit : 0.0});
            }
            const QString asal = buku == Buku::Bank ? QStringLiteral("JB Bank No: ") : QStringLiteral("JB Kas No: ");
            ledger::catat_jurnal(conn, {hasil.nomor_jurnal, tanggal, v.no_ref, asal + nama_voucher(v.nomor, v.tanggal), total, QStringLiteral("kas"), {}},
                                 jurnal);
        },
        {kGagalBalik});
    return hasil;
}

int rekap_voucher_kas(db::Connection& conn, const QDate& batas) {
    // Lines must go first: the subquery finds them through the headers, and with those already
    // deleted it would match nothing and leave the lines behind.
    const QString tgl = batas.toString(Qt::ISODate);
    // A voucher's lines by its number and day: a later voucher whose number
    // an earlier one carries keeps its lines with its header.
    conn.execute(
        QStringLiteral("DELETE FROM dkasbank WHERE (nomor, tanggal) IN (SELECT nomor, tanggal FROM hkasbank WHERE tanggal <= ?)"),
        {tgl});
    // The count covers headers only, not the lines deleted above.
    return conn.execute(QStringLiteral("DELETE FROM hkasbank WHERE tanggal <= ?"), {tgl});
}

}  // namespace cashbank
