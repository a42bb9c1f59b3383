/*
 * Builds a made-up cooperative with a year of history and then runs a month's close on it, step by
 * step and timed. buat_koperasi replaces the chart, products, members, accounts and loans, and
 * posts the history through the ledger, all in one transaction. tutup_bulan then calls the
 * program's own runs in a fixed order, since later steps build on what earlier ones posted:
 * interest before instalments, reports at the end. Each step gives its recap's sum next to its
 * journal's total, so a caller can compare the two.
 */
#include "support/koperasi.h"

#include "core/error.h"
#include "core/setelan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jurnal.h"
#include "ledger/report/registry.h"
#include "loans/jasa_rc.h"
#include "loans/kartu_pinjaman.h"
#include "loans/posting_jasa.h"
#include "loans/proses_jasa.h"
#include "loans/saring_batch.h"
#include "savings/bunga_berjangka.h"
#include "savings/bunga_simpanan.h"
#include "loans/daftar_angsuran.h"
#include "loans/posting_angsuran.h"
#include "savings/posting_saldo_minimum.h"
#include "savings/potongan_simpanan.h"
#include "reports/neraca.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "savings/simpanan.h"

#include <QElapsedTimer>
#include <map>
#include <random>

namespace test {

namespace {

// `kode_laporan` goes to `coa.kode` and `bagian` to `coa.kode2`. A balance sheet account has no
// section, and its null pointer is stored as SQL NULL rather than as an empty text.
struct Akun {
    const char *kode, *nama, *grup, *kode_laporan, *bagian;
};
// The chart: cash, the receivables of each loan product and of interest, the
// savings of each product, tax payable, the current result, income, expenses
// (in the profit and loss's sections: 'a' revenue, 'c' operating expenses).
const Akun kBagan[] = {
    {"01.100", "Kas", "AKTIVA", "n", nullptr},
    {"01.210", "Piutang Pinjaman Flat", "AKTIVA", "n", nullptr},
    {"01.220", "Piutang Pinjaman Anuitas", "AKTIVA", "n", nullptr},
    {"01.230", "Piutang Pinjaman Efektif", "AKTIVA", "n", nullptr},
    {"01.240", "Piutang Rekening Koran", "AKTIVA", "n", nullptr},
    {"01.300", "Piutang Jasa", "AKTIVA", "n", nullptr},
    {"02.110", "Simpanan Sukarela", "HUTANG", "n", nullptr},
    {"02.120", "Tabungan Harian", "HUTANG", "n", nullptr},
    {"02.200", "Simpanan Wajib", "HUTANG", "n", nullptr},
    {"02.300", "Simpanan Berjangka", "HUTANG", "n", nullptr},
    {"02.400", "Hutang Pajak Simpanan", "HUTANG", "n", nullptr},
    {"02.410", "Hutang Pajak Deposito", "HUTANG", "n", nullptr},
    {"03.900", "SHU Tahun Berjalan", "MODAL", "n", nullptr},
    {"04.100", "Pendapatan Jasa Pinjaman", "PENDAPATAN", "r", "a"},
    {"04.200", "Pendapatan Administrasi", "PENDAPATAN", "r", "a"},
    {"05.100", "Biaya Jasa Simpanan", "BIAYA", "r", "c"},
    {"05.200", "Biaya Jasa Simpanan Berjangka", "BIAYA", "r", "c"},
};

// Accounts and loans store a product by `nama`, not by `kode`, and the ledger account in `link` is
// looked up by that name. The names must therefore be unique and agree with those in `kMetode`.
struct ProdukDef {
    const char *kode, *nama, *jenis, *link;
    double bunga;
};
// The order counts: buat_koperasi takes the two voluntary products, the mandatory one and the time
// deposit by index 0 to 3.
const ProdukDef kProduk[] = {
    {"T1", "SIMPANAN SUKARELA", "Tabungan", "02.110", 0.5},
    {"T2", "TABUNGAN HARIAN", "Tabungan", "02.120", 0.25},
    {"W1", "SIMPANAN WAJIB", "Wajib", "02.200", 25000},  // a mandatory product's rate is its monthly deposit
    {"D1", "DEPOSITO 12 BULAN", "Deposito", "02.300", 6},
    {"LF", "PINJAMAN FLAT", "FLAT", "01.210", 0},
    {"LA", "PINJAMAN ANUITAS", "ANUITAS", "01.220", 0},
    {"LE", "PINJAMAN EFEKTIF", "EFEKTIF", "01.230", 0},
    {"LR", "REKENING KORAN", "RC", "01.240", 0},
};

// `akun` repeats the `link` of the product of the same name. The two must agree, because a
// disbursement is posted to `akun`, while the monthly repayment journal finds its account through
// the product's name.
struct MetodeDef {
    const char *kode, *produk, *akun;
};
// The loans' methods in turn: flat, annuity, effective, revolving.
const MetodeDef kMetode[] = {{"f", "PINJAMAN FLAT", "01.210"},
                             {"an", "PINJAMAN ANUITAS", "01.220"},
                             {"mn", "PINJAMAN EFEKTIF", "01.230"},
                             {"rc", "REKENING KORAN", "01.240"}};

// Pads the number to six digits: kode('A', 7) is "A-000007". The same number ties a member to the
// accounts and the loan: A-000007 owns T-000007 and W-000007.
QString kode(char awal, int i) { return QStringLiteral("%1-%2").arg(QLatin1Char(awal)).arg(i, 6, 10, QLatin1Char('0')); }

// Sums of one month per ledger account, posted as one journal against cash.
class JurnalBulan {
public:
    explicit JurnalBulan(ledger::Pembukuan& buku) : buku_(buku) {}
    // Sums are kept in whole cents, so adding thousands of amounts brings no rounding error and
    // cash equals the other lines exactly.
    void tambah(const QString& akun, qint64 sen) { sen_[akun] += sen; }
    // Money in: cash debited, each account credited; money out the other way.
    void catat(const QString& nomor, const QDate& tanggal, const QString& keterangan, bool masuk) {
        std::vector<ledger::BarisJurnal> baris;
        qint64 total = 0;
        // The map gives the lines in account order, and an account whose sum is 0 gets none. With
        // 5,000,000 cents on 02.110 and 2,500,000 on 02.200 coming in, the journal debits cash
        // 75,000 and credits 50,000 and 25,000.
        for (const auto& [akun, sen] : sen_) {
            if (sen == 0) continue;
            const double rp = double(sen) / 100;
            baris.push_back({akun, keterangan, masuk ? 0.0 : rp, masuk ? rp : 0.0});
            total += sen;
        }
        // Emptied before the early return too, so the object can start on another month whether or
        // not this one gave a journal.
        sen_.clear();
        if (total == 0) return;
        const double rp = double(total) / 100;
        // Cash is known once all accounts are summed, yet it goes in as the journal's first line.
        baris.insert(baris.begin(), {QStringLiteral("01.100"), QStringLiteral("Kas"), masuk ? rp : 0.0, masuk ? 0.0 : rp});
        buku_.catat_jurnal({nomor, tanggal, QStringLiteral("-"), keterangan, rp, QStringLiteral("kas"), QString()},
                           baris);
    }

private:
    ledger::Pembukuan& buku_;
    std::map<QString, qint64> sen_;
};

}  // namespace

void buat_koperasi(db::Connection& conn, const UkuranKoperasi& u) {
    // One generator serves all random choices, so the same seed and sizes repeat the same
    // cooperative with the same standard library. Adding, dropping or moving a call of `antara`
    // changes the choices drawn after it. Both its bounds are included.
    std::mt19937 acak(u.benih);
    const auto antara = [&acak](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(acak); };
    // Twelve months ending with the month of `akhir`: for 2024-03-31 it is 2023-03-01 plus a
    // month, 2023-04-01. Starting from the 1st keeps addMonths from shortening the day.
    const QDate awal = QDate(u.akhir.year() - 1, u.akhir.month(), 1).addMonths(1);  // the history's first month
    // Nothing is committed until the last line of this function, so the deletes and the new rows
    // take effect together.
    db::Transaction tx(conn);
    for (const char* t : {"coa", "penghubung", "hjurnal", "djurnal", "produk", "pemasok", "pelanggan", "anggota",
                          "hutang", "piutang"})
        conn.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    // Totals start at 0 and are left to the posted journals. All accounts are detail accounts
    // ('D'), so each of them can take journal lines.
    for (const Akun& a : kBagan)
        conn.execute("INSERT INTO coa (perkiraan, deskripsi, grup, kode, kode2, tingkat, debet1, kredit1, saldo1) "
                     "VALUES (?, ?, ?, ?, ?, 'D', 0, 0, 0)",
                     {a.kode, a.nama, a.grup, a.kode_laporan, a.bagian ? QVariant(QString::fromLatin1(a.bagian)) : QVariant()});
    conn.execute("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('rl', '03.900', 'SHU Tahun Berjalan'), "
                 "('bg', '01.300', 'Piutang Jasa'), ('bkb', '02.110', 'Simpanan Sukarela'), "
                 "('ag', '02.200', 'Simpanan Wajib')");
    for (const ProdukDef& p : kProduk)
        conn.execute("INSERT INTO produk (kode, nama, jenis, bunga, link, saldo) VALUES (?, ?, ?, ?, ?, 0)",
                     {p.kode, p.nama, p.jenis, p.bunga, p.link});
    core::simpan_saklar(conn, QStringLiteral("split"), false);
    core::simpan_saklar(conn, QStringLiteral("bungarata"), false);
    core::simpan_saklar(conn, QStringLiteral("pajak"), true);
    core::simpan_saklar(conn, QStringLiteral("pajak2"), true);
    core::simpan_saklar(conn, QStringLiteral("RCBulat"), false);
    // A setting carries a number or a text, with 0 or an empty text for the other. The accounts
    // named by `noperpajak` and `noperpajak2` must be in `kBagan`, as the close books to them.
    const struct {
        const char* kode;
        double nilai;
        const char* teks;
    } setelan[] = {{"sm", 50000, ""},          {"potpajak", 10000, ""},         {"nilpajak", 10, ""},
                   {"namapajak", 0, "PPh"},    {"noperpajak", 0, "02.400"},     {"naperpajak", 0, "Hutang Pajak Simpanan"},
                   {"potpajak2", 240000, ""},  {"nilpajak2", 20, ""},           {"namapajak2", 0, "PPh Final"},
                   {"noperpajak2", 0, "02.410"}, {"naperpajak2", 0, "Hutang Pajak Deposito"}, {"pm", 0, ""}};
    for (const auto& s : setelan)
        core::simpan_setelan(conn, QString::fromLatin1(s.kode), s.nilai, QString::fromLatin1(s.teks));

    // Members with their accounts and loans; the history's lines are kept per
    // month and posted as the month's journals afterwards.
    const QString daftar = awal.toString(Qt::ISODate);
    // A copy of each account in memory. The year's deposits add up here, and the balances are
    // written back to `pemasok` once, after the last month.
    std::vector<savings::Rekening> simpanan;
    struct Setor {
        size_t rekening;
        qint64 sen;
    };
    for (int i = 0; i < u.anggota; ++i) {
        const QString no = kode('A', i), nama = QStringLiteral("Anggota %1").arg(i);
        const QString sektor = QStringLiteral("SEKTOR %1").arg(i % 20);
        conn.send(QStringLiteral("INSERT INTO anggota (NoAng, nama, sektor, status2) VALUES (?, ?, ?, 'a')"),
                  {no, nama, sektor});
        // A time deposit opened on the close's day of the month a year
        // before, earning its monthly interest into the member's voluntary
        // account on the close's day.
        const auto rekening = [&](char awalan, const char* jenis, const ProdukDef& p, double setor, const QVariant& jatuh) {
            const bool deposito = awalan == 'D';
            // `fax` holds the member's number, `kodepos` the sector and `nilaiproduk` the routine
            // deposit. A time deposit names the member's voluntary account in `email`; for the
            // other kinds `email` and `jatuh_tempo` are NULL. `status3` is 'y' just for a
            // voluntary account with a routine amount.
            conn.send(QStringLiteral("INSERT INTO pemasok (kode, nama, fax, kodepos, jenis, produk, tabungan, "
                                     "batas_kredit, tgl_registrasi, tanggal, tbunga, Status, status2, status5, "
                                     "status_pot, nilaiproduk, jatuh_tempo, email, status3) VALUES (?, ?, ?, ?, ?, ?, 0, 0, "
                                     "?, ?, 0, 'b', 'a', 'n', ?, ?, ?, ?, ?)"),
                      {kode(awalan, i), nama, no, sektor, QString::fromLatin1(jenis), QString::fromLatin1(p.nama),
                       deposito ? u.akhir.addYears(-1).toString(Qt::ISODate) : daftar, daftar,
                       i % 3 == 0 ? QStringLiteral("y") : QStringLiteral("n"), setor, jatuh,
                       deposito ? QVariant(kode('T', i)) : QVariant(),
                       awalan == 'T' && setor > 0 ? QStringLiteral("y") : QStringLiteral("n")});
            // Must match the row just sent, since the deposits below are recorded from this copy
            // and not from the table.
            savings::Rekening r;
            r.kode = kode(awalan, i);
            r.nama = nama;
            r.jenis = QString::fromLatin1(jenis);
            r.produk = QString::fromLatin1(p.nama);
            r.batas_kredit = 0.0;
            r.tanggal = awal;
            r.Status = QStringLiteral("b");
            r.status2 = QStringLiteral("a");
            r.status5 = QStringLiteral("n");
            simpanan.push_back(r);
        };
        // Every second member pays a routine deposit into the voluntary
        // account through the collective run (marked, with its amount).
        rekening('T', "t", kProduk[i % 2], i % 2 == 0 ? 50000.0 + 10000.0 * (i % 5) : 0.0, {});
        // The same 25,000 as the product's rate in `kProduk` and as the mandatory deposit in the
        // monthly history below.
        rekening('W', "w", kProduk[2], 25000, {});
        // Members 0, 10, 20 and so on also hold a time deposit, due on the 1st of the close's
        // month a year later.
        if (i % 10 == 0)
            rekening('D', "d", kProduk[3], 0, QDate(u.akhir.year() + 1, u.akhir.month(), 1).toString(Qt::ISODate));
    }

    ledger::Pembukuan buku(conn);
    // Finds a product's ledger account by the product's name, the form in which accounts and loans
    // carry it. An unknown name gives an empty account number.
    const auto produk_akun = [](const QString& nama) {
        for (const ProdukDef& p : kProduk)
            if (nama == QLatin1String(p.nama)) return QString::fromLatin1(p.link);
        return QString();
    };
    // Running numbers for savings card rows, journals and loan card rows. `nomor` raises the
    // counter it is given, so the first journal is HGL00000001. The journal counter is shared by
    // deposits, disbursements and repayments, which keeps their numbers from colliding.
    int pn = 0, gl = 0, rn = 0;
    const auto nomor = [](const char* awalan, int& n) {
        return QStringLiteral("H%1%2").arg(QLatin1String(awalan)).arg(++n, 8, 10, QLatin1Char('0'));
    };
    // A year of deposits: every voluntary and mandatory account each month, a
    // time deposit once, in its first month; a journal each (or one a month).
    const bool per_transaksi = u.jurnal_per_transaksi;
    const QString kas = QStringLiteral("01.100");
    // A desk transaction's own journal: cash against the account, money in or out.
    const auto jurnal_meja = [&](const QString& no, const QDate& tgl, const QString& keterangan, const QString& akun,
                                 double rp, bool masuk, const char* kode_jurnal) {
        // The two lines mirror each other: money in debits cash and credits the account, money out
        // does the reverse.
        buku.catat_jurnal({no, tgl, QStringLiteral("-"), keterangan, rp, QString::fromLatin1(kode_jurnal), QString()},
                          {{kas, keterangan, masuk ? rp : 0.0, masuk ? 0.0 : rp},
                           {akun, keterangan, masuk ? 0.0 : rp, masuk ? rp : 0.0}});
    };
    for (int m = 0; m < 12; ++m) {
        // One date serves all deposits of the month. At most 20 days after the 1st, it stays
        // within the month.
        const QDate tgl = awal.addMonths(m).addDays(antara(0, 20));
        JurnalBulan jurnal(buku);
        // The month's journal is posted after its deposits, but its number is drawn now because
        // each card row has to carry it.
        const QString gl_bulan = per_transaksi ? QString() : nomor("GL", gl);
        for (savings::Rekening& r : simpanan) {
            double setor = 0;
            // A time deposit is paid in once, in the history's first month, with 5 to 50 million.
            if (r.jenis == QLatin1String("d")) {
                if (m != 0) continue;
                setor = 1000000.0 * antara(5, 50);
            } else if (r.jenis == QLatin1String("w")) {
                setor = 25000;
            } else {
                setor = 1000.0 * antara(10, 500);
            }
            // The balance is raised before the card row is written, so `r` already includes this
            // deposit when it is handed over.
            r.tabungan += setor;
            savings::BarisKartu k;
            k.nomor = nomor("PN", pn);
            k.tanggal = tgl;
            k.kredit = setor;
            k.no_ref = QStringLiteral("-");
            k.keterangan = QStringLiteral("SETORAN TUNAI");
            k.nomor_jurnal = per_transaksi ? nomor("GL", gl) : gl_bulan;
            savings::catat_kartu_simpanan(conn, r, k);
            // Each deposit goes to the ledger once, as its own journal or as part of the month's
            // sum. Deposits are whole rupiah, so the cast before the step to cents loses nothing.
            if (per_transaksi) jurnal_meja(k.nomor_jurnal, tgl, k.keterangan, produk_akun(r.produk), setor, true, "ht");
            else jurnal.tambah(produk_akun(r.produk), qint64(setor) * 100);
        }
        if (!per_transaksi)
            jurnal.catat(gl_bulan, tgl, QStringLiteral("Setoran bulan %1").arg(tgl.toString(QStringLiteral("MM/yyyy"))),
                         true);
    }
    // A voluntary balance of 1,234,000 gets a base of 987,200, rounded down to whole rupiah. A
    // time deposit keeps its whole balance.
    for (savings::Rekening& r : simpanan) {
        // The voluntary accounts' minimum base: most of the balance; the
        // mandatory accounts hold no principal share.
        r.batas_kredit = r.jenis == QLatin1String("t")   ? std::floor(r.tabungan * 0.8)
                         : r.jenis == QLatin1String("w") ? 0.0
                                                         : r.tabungan;
        // The insert left both amounts at 0; this brings the row in line with the cards written
        // above.
        conn.send(QStringLiteral("UPDATE pemasok SET tabungan = ?, batas_kredit = ?, tanggal = ? WHERE kode = ?"),
                  {r.tabungan, *r.batas_kredit, u.akhir.addMonths(-1).toString(Qt::ISODate), r.kode});
    }

    // Every second member borrows, the methods in turn, disbursed in the
    // history's first month and repaid a part each month since.
    JurnalBulan cair(buku);
    // All disbursements share this one journal number unless each has its own journal. It is drawn
    // first because the card rows carry it.
    const QString gl_cair = per_transaksi ? QString() : nomor("GL", gl);
    for (int i = 0; i < u.anggota; i += 2) {
        // `i` moves in steps of two, so i / 2 counts the borrowers: members 0, 2, 4 and 6 get the
        // four methods and member 8 starts over. Using i % 4 would reach two of them.
        const MetodeDef& m = kMetode[(i / 2) % 4];
        const bool rc = QLatin1String(m.kode) == QLatin1String("rc");
        const double plafon = 1000000.0 * antara(2, 40);
        const int waktu = 12 * antara(1, 3);
        // Eleven instalments are paid, one in each month after the first. The shortest term is 12
        // months, so no loan is paid off.
        const int ke = 11;
        // Rounded down to whole rupiah. A loan of 10,000,000 over 24 months repays 416,666 a
        // month, so 11 instalments make 4,583,326 and leave 5,416,674. A revolving loan repays
        // nothing here and keeps its full amount.
        const double pokok = rc ? 0 : std::floor(plafon / waktu);
        const double sisa = plafon - pokok * ke;
        const QString k = kode('P', i), nama = QStringLiteral("Anggota %1").arg(i);
        // `kota` holds the member's number, `perkiraan` the product's name rather than an account
        // number, and `keterangan` the method's code. The limit goes to `batas_kredit` and what is
        // still owed to `pinjaman`, which must equal the last balance on the card below. `kodes`
        // names the member's voluntary account.
        conn.send(QStringLiteral("INSERT INTO pelanggan (kode, nama, kota, kontak, perkiraan, keterangan, status2, "
                                 "tgl_registrasi, tanggal, waktu, periode, batas_kredit, bunga, pinjaman, totalbunga, "
                                 "tbunga, shu, ke, kodes) VALUES (?, ?, ?, ?, ?, ?, 'a', ?, ?, ?, 'b', ?, ?, ?, 0, 0, 0, "
                                 "?, ?)"),
                  {k, nama, kode('A', i), QStringLiteral("SEKTOR %1").arg(i % 20), QString::fromLatin1(m.produk),
                   QString::fromLatin1(m.kode), daftar, u.akhir.addMonths(-1).addDays(-antara(0, 10)).toString(Qt::ISODate),
                   waktu, plafon, rc ? 1.5 : 1.0 + 0.25 * antara(0, 4), sisa, ke, kode('T', i)});
        // The disbursement's card row. The instalments below start as copies of it and so take
        // over the loan's code, name and reference.
        loans::BarisPiutang b;
        b.kode_pelanggan = k;
        b.nama_pelanggan = nama;
        b.no_ref = QStringLiteral("-");
        b.tanggal = awal;
        b.keterangan = QStringLiteral("REALISASI PINJAMAN");
        b.debet = plafon;
        b.nomor = nomor("RN", rn);
        b.nomor_jurnal = per_transaksi ? nomor("GL", gl) : gl_cair;
        loans::kirim_kartu_pinjaman(conn, plafon, b);
        // Money out: the loan's receivable is debited and cash credited.
        if (per_transaksi) jurnal_meja(b.nomor_jurnal, awal, b.keterangan, QString::fromLatin1(m.akun), plafon, false, "pt");
        else cair.tambah(QString::fromLatin1(m.akun), qint64(plafon) * 100);
        double saldo = plafon;
        // Instalment n falls n months after the disbursement, and its row is sent with the balance
        // after the payment. The eleventh arrives at the `sisa` stored with the loan.
        for (int n = 1; n <= ke && !rc; ++n) {
            saldo -= pokok;
            loans::BarisPiutang a = b;
            a.nomor = nomor("RN", rn);
            a.tanggal = awal.addMonths(n);
            a.keterangan = QStringLiteral("ANGSURAN");
            a.debet = 0;
            a.kredit = pokok;
            a.pokok = pokok;
            a.ke = n;
            // With monthly journals the repayments get no number here, as their joint journal is
            // drawn up after the loop.
            a.nomor_jurnal = per_transaksi ? nomor("GL", gl) : QString();
            loans::kirim_kartu_pinjaman(conn, saldo, a);
            if (per_transaksi) jurnal_meja(a.nomor_jurnal, a.tanggal, a.keterangan, QString::fromLatin1(m.akun), pokok, true, "pt");
        }
    }
    if (!per_transaksi) cair.catat(gl_cair, awal, QStringLiteral("Realisasi pinjaman"), false);
    // The repayments' journal: cash in, each loan product's receivable down.
    if (!per_transaksi) {
        JurnalBulan angsur(buku);
        // Reads the card rows just written, inside the same transaction, and sums them per product
        // name. Cents are rounded rather than cut off, since a sum may come back as a double
        // slightly below its true value.
        db::Query q = conn.query(QStringLiteral(
            "SELECT pelanggan.perkiraan, SUM(piutang.kredit) FROM piutang JOIN pelanggan ON pelanggan.kode = "
            "piutang.kode_pelanggan GROUP BY pelanggan.perkiraan"));
        while (q.next()) angsur.tambah(produk_akun(q.value(0).toString()), qint64(std::llround(q.value(1).toDouble() * 100)));
        // One journal covers the repayments of all eleven months, dated a month before `akhir`.
        angsur.catat(nomor("GL", gl), u.akhir.addMonths(-1), QStringLiteral("Angsuran pinjaman"), true);
    }
    // The history numbered its rows with counters of its own, so the stored ones are set back to 0
    // for the runs that follow.
    conn.execute(QStringLiteral("UPDATE hitung SET GL = 0, PN = 0, RN = 0"));
    tx.commit();
}

namespace {

// A column of a recap summed in cents, each cell to the cent as it shows.
qint64 jumlah_kolom(const ledger::report::Data& d, const QString& kolom) {
    // An unknown column has a negative index and sums to 0. Each cell is rounded before it is
    // added: two cells of 10.004 give 2000 cents, where rounding their sum would give 2001.
    const int k = d.indeks(kolom);
    qint64 s = 0;
    for (int i = 0; k >= 0 && i < d.baris(); ++i) s += core::sen(d.nilai(i, k).toDouble());
    return s;
}

// A posting run's journal total, or 0 when it wrote none.
double jumlah_jurnal(db::Connection& conn, const QString& nomor) {
    // The debit side alone is the total, since a balanced journal has the same amount on both
    // sides.
    if (nomor.isEmpty()) return 0;
    return conn.scalar(QStringLiteral("SELECT SUM(debet) FROM djurnal WHERE nomor = ?"), {nomor}).toDouble();
}

}  // namespace

// Runs the close for `tanggal` and returns its steps in the order run; `langkah`, when given,
// hears of each step as soon as it is done. The order has to stay: interest is billed before the
// instalments that pay it, and the reports come after all postings they should show.
std::vector<LangkahTutup> tutup_bulan(db::Connection& conn, const QDate& tanggal,
                                      const std::function<void(const LangkahTutup&)>& langkah) {
    std::vector<LangkahTutup> out;
    double rekap_dalam = 0;  // the list's seconds of a step that times its own
    LangkahTutup rekap_run;  // what a run's recap showed, set by its recap
    // A run in two parts, each timed: its list and recap as the window builds
    // them, then the posting, which gives the journal's number.
    const auto jalan = [&](const QString& nama, const std::function<void()>& rekap,
                           const std::function<QString()>& kerja, bool posting = true) {
        QElapsedTimer t;
        t.start();
        LangkahTutup l;
        l.nama = nama;
        l.posting = posting;
        // Cleared for each step, so one without a recap does not take over the figures of the step
        // before it.
        rekap_dalam = 0;
        rekap_run = LangkahTutup();
        if (rekap) {
            rekap();
            l.detik_rekap = double(t.nsecsElapsed()) / 1e9;
        }
        // The recap callback cannot see `l`, so it leaves its figures in `rekap_run` and they are
        // copied from there.
        l.rekap = rekap_run.rekap;
        l.rekap_pajak = rekap_run.rekap_pajak;
        l.akun = rekap_run.akun;
        l.akun_pajak = rekap_run.akun_pajak;
        l.nomor_jurnal = kerja();
        // A step without a recap callback may have timed its list itself, as angsuran_bulan does
        // through `rekap_dalam`; otherwise this is 0.
        if (!rekap) l.detik_rekap = rekap_dalam;
        // Counts the recap as well, so a step of 2.5 seconds with a recap of 1.0 spent 1.5 on
        // posting. The journal's total is read afterwards and is not timed.
        l.detik = double(t.nsecsElapsed()) / 1e9;
        l.jumlah = jumlah_jurnal(conn, l.nomor_jurnal);
        out.push_back(l);
        if (langkah) langkah(l);
    };
    const QString pendapatan = QStringLiteral("04.100"), nama_pendapatan = QStringLiteral("Pendapatan Jasa Pinjaman");
    const QString kas = QStringLiteral("01.100"), nama_kas = QStringLiteral("Kas");
    // The loans' interest is billed to the interest receivable; the income
    // gets it less the shares passed into savings.
    const QString piutang_jasa = QStringLiteral("01.300");

    for (const loans::MetodeJasa m : {loans::MetodeJasa::Flat, loans::MetodeJasa::Anuitas, loans::MetodeJasa::Efektif}) {
        const loans::BentukJasa& b = loans::bentuk_jasa(m);
        // Apart from the date the criteria stay at their defaults.
        loans::KriteriaBatch k;
        k.tanggal = tanggal;
        jalan(
            QStringLiteral("Jasa pinjaman ") + b.kode_metode,
            [&] {
                // The list is built in the database and read back, and lewati_mingguan works on it
                // before the recap is made, so its effect is part of the sum kept here.
                loans::hitung_jasa(conn, b, k);
                loans::buat_daftar_jasa(conn, b, k);
                loans::DaftarJasa d = loans::DaftarJasa::baca(conn, b);
                lewati_mingguan(conn, d);
                const loans::RekapJasa r = loans::rekap_jasa(conn, b, k, d);
                rekap_run.rekap = jumlah_kolom(r.baris, QStringLiteral("n2"));
                rekap_run.akun = piutang_jasa;
            },
            [&] {
                return loans::posting_jasa(conn, b, {tanggal, pendapatan, nama_pendapatan, QStringLiteral("Semua")})
                    .nomor_jurnal;
            });
    }
    {
        // Declared outside both callbacks because the posting needs the `set` that the recap
        // found.
        loans::RekapJasaRC r;
        jalan(
            QStringLiteral("Jasa rekening koran"),
            [&] {
                r = loans::rekap_jasa_rc(conn);
                rekap_run.rekap = jumlah_kolom(r.baris, QStringLiteral("bunga2"));
                rekap_run.akun = piutang_jasa;
            },
            [&] {
                return loans::posting_jasa_rc(conn, r.set, {tanggal, pendapatan, nama_pendapatan, QStringLiteral("Semua")})
                    .nomor_jurnal;
            });
    }
    // The members pay the month's instalments, the interest just billed with them.
    for (const char* m : {"f", "an", "mn"}) {
        const QString kode = QString::fromLatin1(m);
        // No recap callback is given: angsuran_bulan builds its list and posts it in one call, and
        // reports the list's time through the pointer.
        jalan(QStringLiteral("Angsuran ") + kode, {}, [&] { return angsuran_bulan(conn, tanggal, kode, &rekap_dalam); });
    }
    // Both collective runs follow the same path: build the list, mark all of it and store the
    // recap. The list object ends with the first callback, so the posting works from what was
    // stored and not from `d`.
    const auto kolektif = [&](const QString& nama, savings::Kolektif jenis, const QString& catatan) {
        const savings::BentukKolektif& b = savings::bentuk_kolektif(jenis);
        jalan(
            nama,
            [&] {
                savings::KriteriaKolektif k;
                k.tanggal = tanggal;
                savings::buat_daftar_kolektif(conn, b, k);
                savings::DaftarKolektif d = savings::DaftarKolektif::baca(conn, b);
                d.pilih_semua(true);
                savings::simpan_rekap_kolektif(conn, b, d);
            },
            [&] {
                return savings::posting_kolektif(conn, b, {tanggal, kas, nama_kas, QStringLiteral("Semua"), catatan})
                    .nomor_jurnal;
            });
    };
    kolektif(QStringLiteral("Setoran kolektif"), savings::Kolektif::Setoran, QString());
    kolektif(QStringLiteral("Simpanan wajib"), savings::Kolektif::Wajib, QStringLiteral("Simp Wajib"));
    {
        // Kept for the posting, which takes its tax switch, name and account from the same
        // settings the recap was calculated with.
        savings::RekapBunga r;
        jalan(
            QStringLiteral("Jasa simpanan"),
            [&] {
                r = savings::hitung_bunga_simpanan(conn, std::nullopt);
                rekap_run.rekap = jumlah_kolom(r.baris, QStringLiteral("bunga2"));
                // Tax counts just when the setting is on, so the figure stays comparable with what
                // the run posts.
                rekap_run.rekap_pajak = r.setelan.pajak ? jumlah_kolom(r.baris, QStringLiteral("pajak")) : 0;
                rekap_run.akun = QStringLiteral("05.100");
                rekap_run.akun_pajak = r.setelan.noperpajak;
            },
            [&] {
                const savings::SetelanBunga& s = r.setelan;
                return savings::posting_bunga_simpanan(conn, {tanggal, QStringLiteral("05.100"),
                                                              QStringLiteral("Biaya Jasa Simpanan"), s.pajak, s.namapajak,
                                                              s.noperpajak, s.naperpajak})
                    .nomor_jurnal;
            });
    }
    // A deposit earns on its day of the month, the 29th to the 31st on the
    // 1st after a shorter month: a month's end may find none due.
    try {
        jalan(
            QStringLiteral("Jasa simpanan berjangka"),
            [&] {
                const savings::RekapBerjangka r = savings::hitung_bunga_berjangka(conn);
                rekap_run.rekap = jumlah_kolom(r.baris, QStringLiteral("bunga2"));
                rekap_run.rekap_pajak = r.setelan.pajak ? jumlah_kolom(r.baris, QStringLiteral("pajak")) : 0;
                rekap_run.akun = QStringLiteral("05.200");
                rekap_run.akun_pajak = r.setelan.noperpajak;
            },
            [&] {
                return savings::posting_bunga_berjangka(conn, {tanggal, QStringLiteral("05.200"),
                                                                QStringLiteral("Biaya Jasa Simpanan Berjangka")})
                    .nomor_jurnal;
            });
    } catch (const core::UserError& e) {
        // Just the refusal that no deposit is due is accepted; any other goes on to the caller.
        // Texts are compared because the exception's type is the same for other refusals.
        if (e.text() != QLatin1String(savings::kBelumAdaDeposanRekap)) throw;
        // jalan() was left before it could add the step, so one bearing just its name is added
        // here. The step then still appears in the result and reaches `langkah`.
        LangkahTutup l;
        l.nama = QStringLiteral("Jasa simpanan berjangka");
        out.push_back(l);
        if (langkah) langkah(l);
    }
    // The recap and the posting must be given the same 2,500, or the stored recap and the posted
    // deduction would differ.
    jalan(
        QStringLiteral("Potongan simpanan"), [&] { savings::rekap_potongan_simpanan(conn, 2500, std::nullopt); },
        [&] {
            savings::MasukanPotongan m;
            m.jumlah = 2500;
            m.keterangan = QStringLiteral("ADM-Biaya Administrasi");
            m.perkiraan = QStringLiteral("04.200");
            m.deskripsi = QStringLiteral("Pendapatan Administrasi");
            m.tanggal = tanggal;
            return savings::posting_potongan_simpanan(conn, m).nomor_jurnal;
        });
    // This run writes no journal of its own to report: the empty number makes the step's total 0,
    // and the last argument marks it as not a posting.
    jalan(
        QStringLiteral("Saldo minimum"), {},
        [&] {
            savings::posting_saldo_minimum(conn, tanggal);
            return QString();
        },
        false);
    // The reports take month and year as text: March 2024 is "3" and "2024", without a leading
    // zero.
    const ledger::report::Parameter bulan{{QStringLiteral("bulan"), QString::number(tanggal.month())},
                                          {QStringLiteral("tahun"), QString::number(tanggal.year())}};
    // Times how long a report takes to gather its data. The data itself is dropped, and the step
    // counts as neither recap nor posting.
    const auto laporan = [&](const QString& nama, const std::function<void()>& buat) {
        jalan(nama, {}, [&] {
            buat();
            return QString();
        }, false);
    };
    laporan(QStringLiteral("Neraca percobaan"), [&] { reports::data_DataReport21(conn, bulan); });
    laporan(QStringLiteral("Hasil usaha"),
            [&] { ledger::report::laporan_terdaftar(QStringLiteral("DataReport15")).data(conn, bulan); });
    laporan(QStringLiteral("Neraca"), [&] { reports::data_DataReport6(conn, bulan); });
    return out;
}

// The loans whose `periode` is 'm'. The ones buat_koperasi makes have 'b', so on its database the
// list is empty.
QStringList kode_mingguan(db::Connection& conn) {
    QStringList out;
    db::Query q = conn.query(QStringLiteral("SELECT kode FROM pelanggan WHERE periode = 'm' ORDER BY kode"));
    while (q.next()) out << q.text(0);
    return out;
}

// Posts the month's instalments of one method and returns the journal's number. A code other than
// "an" or "mn" is taken as flat. `detik_rekap` may be null; otherwise it receives the seconds
// spent on the list alone, without the posting.
QString angsuran_bulan(db::Connection& conn, const QDate& tanggal, const QString& kode_metode, double* detik_rekap) {
    const loans::MetodeAngsuran m = kode_metode == QLatin1String("an")   ? loans::MetodeAngsuran::Anuitas
                                      : kode_metode == QLatin1String("mn") ? loans::MetodeAngsuran::Efektif
                                                                           : loans::MetodeAngsuran::Flat;
    const loans::BentukAngsuran& b = loans::bentuk_angsuran(m);
    loans::KriteriaBatch k;
    k.tanggal = tanggal;
    QElapsedTimer t;
    t.start();
    loans::TampilAngsuran daftar = loans::tampilkan_angsuran(conn, b, k, QStringLiteral("bunga"));
    // Done before the selection, because the callback below picks its instalments from this same
    // list.
    lewati_mingguan(conn, daftar.daftar);
    if (detik_rekap) *detik_rekap = double(t.nsecsElapsed()) / 1e9;
    // The selection is passed as a callback, so posting_angsuran decides when it is made. It
    // refers to `daftar` and `k` in this function, which stay alive until the call returns.
    return loans::posting_angsuran(conn, b,
                                     {tanggal, QStringLiteral("01.100"), QStringLiteral("Kas"), QStringLiteral("04.200"),
                                      QStringLiteral("Pendapatan Administrasi"), QStringLiteral("genap")},
                                     [&] { return loans::pilih_angsuran(conn, b, daftar.daftar, k, k); })
        .nomor_jurnal;
}

}  // namespace test
