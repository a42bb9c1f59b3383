/*
 * Prepares a database for a year of a cooperative's work, then plays that year month by month and
 * gathers what happened. siapkan_tahun() lays down the codes and accounts the postings use;
 * Tahun::bulan() then runs the desk, the special cases, the close and, in December, the surplus
 * division. What passes from one month to the next sits in `d_`, such as the missed instalments,
 * the loans paid off and the seeded random generator. Counts and findings travel in MejaBulan and
 * the steps of the close in LangkahTutup, and periksa_bulan() uses both when it checks the books.
 */
#include "support/tahun.h"
#include "support/tahun_dalam.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/jurnal_manual.h"
#include "loans/pemeliharaan_pinjaman.h"
#include "loans/transaksi_pinjaman.h"
#include "loans/daftar_angsuran.h"
#include "loans/posting_angsuran.h"
#include "reports/arus_kas.h"
#include "reports/hasil_usaha.h"
#include "savings/kolektif.h"
#include "savings/posting_kolektif.h"
#include "savings/transaksi_simpanan.h"
#include "shu/hitung_shu.h"

#include <QElapsedTimer>
#include <cmath>
#include <tuple>

namespace test {

// The rows for `coa`, `penghubung` and `bank` are plain INSERTs with no delete before them, unlike
// `jenistran`, so this is meant for a database on which it has not run yet.
void siapkan_tahun(db::Connection& conn) {
    using namespace tahun_dalam;
    db::Transaction tx(conn);
    // The desks' codes: cash in and out of savings, the transfer, the loan's
    // disbursement and its instalment (which counts for the surplus division).
    conn.execute(QStringLiteral("DELETE FROM jenistran"));
    const struct {
        const char *kode, *ket, *nilai, *tipe, *angsuran;
    } sandi[] = {{"ST", "SETORAN TUNAI", "+", "Tab/Dep", "t"},  {"TT", "PENARIKAN TUNAI", "-", "Tab/Dep", "t"},
                 {"PB", "PINDAH BUKU", "-", "Tab/Dep", "t"},    {"RL", "REALISASI", "+", "Pinjaman", "t"},
                 {"AN", "ANGSURAN", "-", "Pinjaman", "p"}};
    // The table was emptied above, so at this point it holds just these five codes, and then the
    // two of the next loop. A code the sample data had is gone unless it is listed here.
    for (const auto& s : sandi)
        conn.execute(QStringLiteral("INSERT INTO jenistran (kode, keterangan, perkiraan, deskripsi, Nilai, tipe, angsuran, "
                                    "shu, jenis) VALUES (?, ?, ?, 'Kas', ?, ?, ?, 'y', 'Kas')"),
                     {s.kode, s.ket, kKas, s.nilai, s.tipe, s.angsuran});
    // Interest charged on a loan at the desk against income (the split
    // passes a share of it into savings), and interest paid back in cash;
    // neither counts for the surplus division.
    for (const auto& [kode, ket, akun, nama] :
         {std::tuple{"BP", "BUNGA PINJAMAN", "04.100", "Pendapatan Jasa Pinjaman"},
          std::tuple{"KB", "KEMBALI BUNGA", "01.100", "Kas"}})
        conn.execute(QStringLiteral("INSERT INTO jenistran (kode, keterangan, perkiraan, deskripsi, Nilai, tipe, angsuran, "
                                    "shu, jenis) VALUES (?, ?, ?, ?, '+', 'Pinjaman', 't', 'n', 'Kas')"),
                     {kode, ket, akun, nama});
    // A revolving line earns only on what it owes above 50,000.
    conn.execute(QStringLiteral("UPDATE tambahan2 SET Nilai = 50000 WHERE kode = 'pm'"));
    // Where the year's surplus is set aside before it is deposited; the bank
    // the cash desk banks with; the office's costs.
    const struct {
        QString kode;
        const char *nama, *grup, *kode_laporan;
    } akun[] = {{kShuDibagi, "SHU Belum Dibagi", "MODAL", "n"},
                {kBank, "Bank", "AKTIVA", "n"},
                {QStringLiteral("05.300"), "Biaya Umum", "BIAYA", "r"}};
    // These accounts must be in `coa` before the classes are set further down, because that step
    // is an UPDATE and reaches only rows that exist. 05.300, for one, gets its class through the
    // prefix "05.".
    for (const auto& a : akun)
        conn.execute(QStringLiteral("INSERT INTO coa (perkiraan, deskripsi, grup, kode, tingkat, debet1, kredit1, saldo1) "
                                    "VALUES (?, ?, ?, ?, 'D', 0, 0, 0)"),
                     {a.kode, a.nama, a.grup, a.kode_laporan});
    conn.execute(QStringLiteral("INSERT INTO penghubung (kode, perkiraan, deskripsi) VALUES ('kas', ?, 'Kas')"), {kKas});
    conn.execute(QStringLiteral("INSERT INTO bank (kode, nama, perkiraan, deskripsi) VALUES ('BANK1', 'Bank Koperasi', ?, "
                                "'Bank')"),
                 {kBank});
    // The statements' sections and the cash-flow classes: every account the
    // cash moves against carries one, so the cash flow explains every
    // movement of cash. The result account carries none: the result reaches
    // the cash flow through the classes of the profit and loss.
    const struct {
        const char *awal, *kode2, *arus;
    } kelas[] = {{"01.100", "", "s"},   {"01.150", "", "s"},   {"01.2", "", "o02"},   {"01.300", "", "o03"},
                 {"02.1", "", "o01"},   {"02.200", "", "d02"}, {"02.300", "", "o01"}, {"02.4", "", "o08"},
                 {"03.", "", "d03"},    {"03.900", "", "b"},   {"04.", "a", "o03"},   {"05.", "c", "o04"}};
    // The order of `kelas` matters, as a later prefix overwrites an earlier one: "03." first gives
    // 03.900 the class d03, then its own entry replaces that with b. An empty kode2 keeps the
    // value the account has; "05." sets it to c.
    for (const auto& k : kelas)
        conn.execute(QStringLiteral("UPDATE coa SET arus = ?, kode2 = CASE WHEN ? = '' THEN kode2 ELSE ? END "
                                    "WHERE perkiraan LIKE ?"),
                     {k.arus, k.kode2, k.kode2, QString::fromLatin1(k.awal) + QLatin1Char('%')});
    // The effective loans pass 7.5 % of their interest into the borrower's
    // voluntary account; the other products none.
    core::simpan_saklar(conn, QStringLiteral("split"), true);
    conn.execute(QStringLiteral("UPDATE produk SET bunga = 7.5 WHERE nama = 'PINJAMAN EFEKTIF'"));
    kelas_pajak_bawaan(conn);
    tx.commit();
    // Both desk setups run after the commit and so outside `tx`: if one of them throws, the rows
    // above stay stored.
    savings::siapkan_meja_simpanan(conn);
    loans::siapkan_meja_pinjaman(conn);
}

// ---- what a month did

int MejaBulan::simpan() const {
    // Adds up the counters that stand for work saved at the desk. Refusals, missed instalments,
    // tried runs and the counts read back from the tables are left out, so the sum is smaller than
    // that of all the entries in jenis().
    return setor + tarik + pindah + cair + angsur + balik + anggota_baru + rekening_tutup + mundur + rc_tarik + rc_bayar +
           kas + bank + deposito_buka + deposito_tarik + lunas + balik_tutup + kejar + serentak + mingguan + rc_lunas;
}

// Pairs every counter with a readable label, in a fixed order. Zeros are kept, so a caller can see
// which kinds of work never came up.
std::vector<std::pair<QString, int>> MejaBulan::jenis() const {
    const std::pair<const char*, int> j[] = {
        {"deposits", setor},
        {"withdrawals", tarik},
        {"transfers", pindah},
        {"loans disbursed", cair},
        {"instalments at the desk", angsur},
        {"reversals", balik},
        {"new members", anggota_baru},
        {"accounts closed", rekening_tutup},
        {"back-dated saves", mundur},
        {"revolving loans drawn", rc_tarik},
        {"revolving loans paid", rc_bayar},
        {"revolving draws between two movements", rc_antara},
        {"weekly instalments, interest paid at the desk", mingguan},
        {"cash vouchers", kas},
        {"bank vouchers", bank},
        {"time deposits opened", deposito_buka},
        {"time deposits due", deposito_jatuh},
        {"time deposits withdrawn", deposito_tarik},
        {"time-deposit runs on the 1st", berjangka},
        {"loans paid off", lunas},
        {"loans closed", pinjaman_tutup},
        {"payoffs reversed on a closed loan", balik_tutup},
        {"accounts a deposit pays into, asked to close", tujuan_tutup},
        {"instalments missed at the close", tunggak},
        {"missed instalments paid late", kejar},
        {"interest shares into savings", bagi},
        {"interest shares taken back from a closed account", bagi_kembali},
        {"the result account's own lines", rl_sendiri},
        {"saves of two workstations at once", serentak},
        {"runs started twice, declined", run_dua_kali},
        {"runs refused for a missing account, then run", run_tolak_akun},
        {"runs tried at a rate below zero", run_tolak_bunga},
        {"revolving loans paid off before the month's run", rc_lunas},
        {"voluntary deposits tried at a deposit below zero", run_tolak_setoran},
        {"refusals", ditolak}};
    std::vector<std::pair<QString, int>> out;
    for (const auto& [nama, n] : j) out.push_back({QString::fromLatin1(nama), n});
    return out;
}

// Sums the counters through a list of member pointers. A new counter has to be added to this list
// as well as to jenis(), or its value is lost when months are added together.
MejaBulan& MejaBulan::operator+=(const MejaBulan& m) {
    for (int MejaBulan::*f :
         {&MejaBulan::setor, &MejaBulan::tarik, &MejaBulan::pindah, &MejaBulan::cair, &MejaBulan::angsur, &MejaBulan::balik,
          &MejaBulan::anggota_baru, &MejaBulan::rekening_tutup, &MejaBulan::berjangka, &MejaBulan::mundur,
          &MejaBulan::rc_tarik, &MejaBulan::rc_bayar, &MejaBulan::rc_antara, &MejaBulan::mingguan,
          &MejaBulan::kas, &MejaBulan::bank, &MejaBulan::deposito_buka,
          &MejaBulan::deposito_jatuh, &MejaBulan::deposito_tarik, &MejaBulan::lunas, &MejaBulan::pinjaman_tutup,
          &MejaBulan::balik_tutup, &MejaBulan::tujuan_tutup, &MejaBulan::tunggak, &MejaBulan::kejar, &MejaBulan::bagi,
          &MejaBulan::bagi_kembali, &MejaBulan::rl_sendiri,
          &MejaBulan::serentak, &MejaBulan::run_dua_kali, &MejaBulan::run_tolak_akun, &MejaBulan::run_tolak_bunga,
          &MejaBulan::rc_lunas, &MejaBulan::run_tolak_setoran, &MejaBulan::ditolak})
        this->*f += m.*f;
    // Reasons are kept once each, while the findings in `salah` are all appended, repeats
    // included.
    for (const QString& a : m.alasan)
        if (!alasan.contains(a)) alasan << a;
    salah << m.salah;
    detik += m.detik;
    return *this;
}

// ---- the year

Tahun::Tahun(db::Connection& conn, const UkuranTahun& u) : d_(new Isi{conn, u, std::mt19937(u.benih * 7919u + 17u)}) {
    // A transaction count of zero or less is replaced by one for every 50 members, but no fewer
    // than 20: 500 members would give 10 and so get 20, 5000 members get 100.
    if (d_->u.transaksi <= 0) d_->u.transaksi = std::max(20, u.anggota / 50);
    // The lists are read in a fixed order. With the generator seeded from `u.benih`, the same data
    // and seed then start from the same state.
    for (const QString& s : d_->kolom(QStringLiteral("SELECT NoAng FROM anggota ORDER BY NoAng"))) d_->anggota.push_back(s);
    for (const QString& s : d_->kolom(QStringLiteral("SELECT kode FROM pemasok WHERE jenis = 't' ORDER BY kode")))
        d_->sukarela.push_back(s);
    // Loans are split by `keterangan`: those marked 'rc' go to a list of their own below and the
    // others stay here. A row whose `keterangan` is NULL matches neither query.
    for (const QString& s : d_->kolom(QStringLiteral("SELECT kode FROM pelanggan WHERE keterangan <> 'rc' ORDER BY kode")))
        d_->pinjaman.push_back(s);
    for (const QString& s : d_->kolom(QStringLiteral("SELECT kode FROM pelanggan WHERE keterangan = 'rc' ORDER BY kode")))
        d_->rc.push_back(s);
}

Tahun::~Tahun() = default;

// Plays one month, 1 to 12, in a fixed sequence: desk work, special cases, close, checks of a
// repeated run, counts. Months should be played in order, since each one leaves missed instalments
// and closed loans in `d_` for later ones.
BulanTahun Tahun::bulan(int bulan) {
    BulanTahun b;
    // One month on from the first and one day back gives the last day whatever the month's length:
    // for February 2024 that is 1 March less a day, the 29th. December steps into the next year
    // and back to the 31st.
    b.akhir = QDate(d_->u.tahun, bulan, 1).addMonths(1).addDays(-1);
    // Emptied before anything runs, because the steps below add counts and findings to it as they
    // go. It is merged into `b.meja` once, at the end; a reset any later would drop some of them.
    d_->tutup = MejaBulan();
    b.meja = meja(bulan);
    // From here to bulan_buruk() come the special cases, most of them tied to certain months. They
    // run after the desk's work and before the close, so what they leave in the books is there
    // when the month is closed.
    if (bulan == 3 || bulan == 7 || bulan == 10) tutup_tujuan(b.akhir);
    if (bulan == 4 || bulan == 11) bagian_kembali(b.akhir);
    if (bulan == 5 || bulan == 10) rc_lunas(b.akhir);
    if (bulan == 6) sukarela_minus(b.akhir);
    setor_pajak(b.akhir);
    if (bulan == 9) wajib_minus(b.akhir);
    if (bulan == 2 || bulan == 8) cek_tolak(b.akhir);
    if (bulan == 6) nomor_ulang(b.akhir);
    if (bulan == 1) jurnal_bawaan(b.akhir);
    if (bulan == 8) bagian_berubah(b.akhir);
    if (bulan == 8 || bulan == 9) rc_ambang(b.akhir);
    if (bulan == 2 || bulan == 3) tanpa_bunga(b.akhir);
    bulan_buruk(b.akhir);
    QElapsedTimer t;
    t.start();
    b.tutup = tutup(b.akhir);
    b.detik_tutup = double(t.nsecsElapsed()) / 1e9;
    // The surplus is divided only after December's own close. Its steps are appended to the same
    // list, so the check of the steps covers them too, but their time is kept apart.
    if (bulan == 12) {
        t.restart();
        for (const LangkahTutup& l : shu(b.akhir)) b.tutup.push_back(l);
        b.detik_shu = double(t.nsecsElapsed()) / 1e9;
    }
    if (bulan == 3) {
        // The bookkeeper starts the month's runs again by mistake.
        core::set_jam(QDateTime(b.akhir, QTime(18, 0)));
        // The clock now stands an hour after the 17:00 that tutup() sets. Findings go into
        // `d_->tutup`, so they reach the caller through the merge below, and the last argument is
        // the counter of declined runs.
        d_->tutup.salah << periksa_posting_kedua(d_->conn, b.akhir, &d_->tutup.run_dua_kali);
    }
    // What the month's lines show: the shares passed into savings, the
    // result account's own lines.
    const QVariantList bulan_ini{QDate(b.akhir.year(), b.akhir.month(), 1).toString(Qt::ISODate), b.akhir.toString(Qt::ISODate)};
    // This is read from the stored lines, not counted along the way, so it must follow every
    // posting of the month. BETWEEN includes both ends: for March 2024 it runs from 2024-03-01 to
    // 2024-03-31.
    d_->tutup.bagi = d_->conn.scalar(QStringLiteral("SELECT COUNT(*) FROM hutang WHERE ket = 'SPLIT' AND tanggal BETWEEN ? AND ?"),
                                     bulan_ini)
                         .toInt();
    // In December this also takes in the lines that shu() wrote to the result account, if that is
    // the one `penghubung` names under 'rl'.
    d_->tutup.rl_sendiri = d_->conn.scalar(QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE perkiraan = (SELECT perkiraan "
                                                          "FROM penghubung WHERE kode = 'rl') AND tanggal BETWEEN ? AND ?"),
                                           bulan_ini)
                               .toInt();
    b.meja += d_->tutup;
    return b;
}

// Posts the month's instalments with one list and at most one posting for each method in
// kMetodeAngsuran, and returns a step for each. tutup() calls it in the middle of the close.
std::vector<LangkahTutup> Tahun::angsuran(const QDate& akhir) {
    using namespace tahun_dalam;
    db::Connection& conn = d_->conn;
    std::vector<LangkahTutup> out;
    for (const loans::MetodeAngsuran m : kMetodeAngsuran) {
        QElapsedTimer t;
        t.start();
        const loans::BentukAngsuran& b = loans::bentuk_angsuran(m);
        loans::KriteriaBatch k;
        k.tanggal = akhir;
        loans::TampilAngsuran tampil = loans::tampilkan_angsuran(conn, b, k, QStringLiteral("bunga"));
        lewati_mingguan(conn, tampil.daftar);
        // A few borrowers do not pay this month: their rows are unticked,
        // and they pay at the desk next month.
        for (int i = 0; i < tampil.daftar.size(); ++i)
            if (tampil.daftar.baris(i).centang && d_->antara(0, 11) == 0) {
                // The random draw in the condition is made only for ticked rows. A change in how
                // many rows are ticked therefore shifts all the draws that follow, for the rest of
                // the year.
                tampil.daftar.centang(i, false);
                d_->tunggak.push_back(tampil.daftar.baris(i).kode);
                ++d_->tutup.tunggak;
            }
        LangkahTutup l;
        l.nama = QStringLiteral("Angsuran ") + b.kode_metode;
        // With no row left ticked nothing is posted, but the step is still listed under its name,
        // without a journal number or total from a posting.
        if (tampil.daftar.dipilih() > 0) {
            // The choice of rows is handed over as a function, so posting_angsuran() decides when
            // it is made. It works on `tampil.daftar` as it stands after the unticking.
            const loans::HasilPostingAngsuran h = loans::posting_angsuran(
                conn, b, masukan_angsuran(akhir), [&] { return loans::pilih_angsuran(conn, b, tampil.daftar, k, k); });
            l.nomor_jurnal = h.nomor_jurnal;
            l.jumlah = h.total;
        }
        l.detik = double(t.nsecsElapsed()) / 1e9;
        out.push_back(l);
    }
    return out;
}

namespace {

// Runs `kerja` as a named, timed step. `posting` starts as false, so work that writes a journal
// has to set it, along with the number and the total, on the step it is given. An exception from
// `kerja` passes through and no step is returned.
template <class F>
LangkahTutup langkah(const QString& nama, F&& kerja) {
    QElapsedTimer t;
    t.start();
    LangkahTutup l;
    l.nama = nama;
    l.posting = false;
    kerja(l);
    l.detik = double(t.nsecsElapsed()) / 1e9;
    return l;
}

}  // namespace

std::vector<LangkahTutup> Tahun::tutup(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    core::set_jam(QDateTime(akhir, QTime(17, 0)));
    // The instalments are paid right after the loan interest is posted, before
    // the savings runs: the bookkeeper's order.
    std::vector<LangkahTutup> bayar;
    // tutup_bulan() calls back after its steps, and the instalments are posted inside that call.
    // The step is known by its name alone: if the text here and the one used there differ, no
    // instalment is posted and nothing reports it.
    std::vector<LangkahTutup> out = tutup_bulan(conn, akhir, [&](const LangkahTutup& l) {
        if (l.nama == QLatin1String("Jasa rekening koran")) bayar = angsuran(akhir);
    });
    // The list from tutup_bulan() is complete only when the whole close is over, so the instalment
    // steps are put in afterwards at the place where they ran: with the loan interest at index 2,
    // they start at index 3.
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i].nama == QLatin1String("Jasa rekening koran")) {
            out.insert(out.begin() + std::ptrdiff_t(i + 1), bayar.begin(), bayar.end());
            break;
        }
    // The loans paid off are set inactive at once; those paid off at the
    // desk this month are then closed loans.
    out.push_back(langkah(QStringLiteral("Non aktif pinjaman"), [&](LangkahTutup&) {
        // A UserError from the collective run is tolerated: the count stays as it was and the loop
        // below still looks at each loan.
        try {
            d_->tutup.pinjaman_tutup += loans::nonaktif_kolektif_pinjaman(conn);
        } catch (const core::UserError&) {
        }
        // The stored status decides, not the run's result. A loan whose `status2` is no longer 'a'
        // joins `tertutup`; one that is still 'a' is dropped from the bookkeeping here, as the
        // list is cleared next.
        for (const auto& l : d_->lunas)
            if (conn.scalar(QStringLiteral("SELECT status2 FROM pelanggan WHERE kode = ?"), {l.first}).toString() != QLatin1String("a"))
                d_->tertutup.push_back(l);
        d_->lunas.clear();
    }));
    // The month's profit and loss and the cash flow of the year so far.
    out.push_back(langkah(QStringLiteral("Hasil usaha"), [&](LangkahTutup&) {
        reports::tulis_hasil_usaha(conn, {{QDate(akhir.year(), akhir.month(), 1), akhir}});
    }));
    out.push_back(langkah(QStringLiteral("Arus kas"), [&](LangkahTutup&) {
        reports::tulis_arus_kas(conn, QDate(akhir.year(), 1, 1), akhir);
    }));
    return out;
}

// Divides the year's surplus and closes the year. `dana` links the steps: the first one sets it,
// and while it stays 0 the calculation and the deposit are skipped. The closing of the accounts is
// tried either way.
std::vector<LangkahTutup> Tahun::shu(const QDate& akhir) {
    using namespace tahun_dalam;
    db::Connection& conn = d_->conn;
    const QDate awal(akhir.year(), 1, 1);
    std::vector<LangkahTutup> out;
    double dana = 0;
    // Half the year's surplus is set aside for the members, a quarter for
    // the borrowers by the interest they paid and a quarter for the
    // mandatory savings by their balances.
    out.push_back(langkah(QStringLiteral("Penyisihan SHU"), [&](LangkahTutup& l) {
        const reports::HasilUsaha h = reports::hitung_hasil_usaha(conn, {{awal, akhir}});
        // `h.shu` is in cents, so dividing by 200 gives half in whole currency units, rounded
        // down: 1,234,567 cents are 12,345.67, and half of that, 6,172.835, becomes 6,172.
        const double bagian = std::floor(double(h.shu[0]) / 200);
        // A year with a loss, or with too little surplus to give one whole unit, ends the step
        // here: no journal is written, `posting` stays false and `dana` stays 0.
        if (bagian <= 0) return;
        ledger::JurnalManual j;
        j.tanggal = akhir;
        j.keterangan = QStringLiteral("Penyisihan SHU anggota %1").arg(akhir.year());
        j.baris = {{0, QStringLiteral("03.900"), QStringLiteral("SHU Tahun Berjalan"), bagian, 0},
                   {0, kShuDibagi, QStringLiteral("SHU Belum Dibagi"), 0, bagian}};
        l.nomor_jurnal = ledger::simpan_jurnal_baru(conn, j);
        l.jumlah = bagian;
        l.posting = true;
        // Half of the amount set aside, so a quarter of the surplus. The same sum is then used
        // twice, once for the borrowers and once for the savings.
        dana = shu::hitung_dana_shu(bagian, 50);
    }));
    if (dana > 0) {
        out.push_back(langkah(QStringLiteral("Hitung SHU"), [&](LangkahTutup&) {
            // Both shares are worked out before update_shu_anggota() runs, and the whole step
            // comes before the deposit list is made.
            shu::hitung_shu_pinjaman(conn, awal, akhir, dana);
            shu::hitung_shu_simpanan(conn, dana);
            shu::update_shu_anggota(conn);
        }));
        out.push_back(langkah(QStringLiteral("Setoran SHU"), [&](LangkahTutup& l) {
            const savings::BentukKolektif& b = savings::bentuk_kolektif(savings::Kolektif::Shu);
            savings::KriteriaKolektif k;
            k.tanggal = akhir;
            // The list is made in the database, read back, ticked in full and saved again.
            // posting_kolektif() is not given `d`, so ticks that were not saved first would not
            // reach it. Its contra account is the one credited when the surplus was set aside, so
            // the deposits draw on that amount.
            savings::buat_daftar_kolektif(conn, b, k);
            savings::DaftarKolektif d = savings::DaftarKolektif::baca(conn, b);
            d.pilih_semua(true);
            savings::simpan_rekap_kolektif(conn, b, d);
            const savings::HasilPosting h = savings::posting_kolektif(
                conn, b, {akhir, kShuDibagi, QStringLiteral("SHU Belum Dibagi"), QStringLiteral("Semua"), {}});
            l.nomor_jurnal = h.nomor_jurnal;
            l.jumlah = h.total;
            l.posting = true;
        }));
    }
    // The year closed: each profit-and-loss account's year moved into the
    // result account, which so carries lines of its own, mostly on credit.
    out.push_back(langkah(QStringLiteral("Tutup buku"), [&](LangkahTutup& l) {
        ledger::JurnalManual j;
        j.tanggal = akhir;
        j.keterangan = QStringLiteral("Tutup buku %1").arg(akhir.year());
        qint64 hasil = 0;
        // Sums are taken in whole cents, so the test for zero below is exact and adding many
        // accounts gathers no rounding error. Only detail accounts ('D') of the listed groups are
        // read, for the whole year.
        db::Query q = conn.query(
            QStringLiteral("SELECT d.perkiraan, c.deskripsi, SUM(%1) - SUM(%2) FROM djurnal d JOIN coa c ON c.perkiraan = "
                           "d.perkiraan AND c.tingkat = 'D' WHERE c.grup IN ('PENDAPATAN', 'HPP', 'BIAYA', 'PENDAPATAN LAIN', "
                           "'BIAYA LAIN', 'PAJAK') AND d.tanggal BETWEEN ? AND ? GROUP BY d.perkiraan, c.deskripsi ORDER BY "
                           "d.perkiraan")
                .arg(sen_sql(QStringLiteral("d.kredit")), sen_sql(QStringLiteral("d.debet"))),
            {awal.toString(Qt::ISODate), akhir.toString(Qt::ISODate)});
        while (q.next()) {
            const qint64 s = q.value(2).toLongLong();  // credit less debit, cents
            if (s == 0) continue;
            // Each account gets the opposite of its balance. Income with 500.00 credit and 20.00
            // debit has s = 48000 and is debited 480.00; a cost of 300.00 debit has s = -30000 and
            // is credited 300.00.
            j.baris.push_back({0, q.text(0), q.text(1), s > 0 ? double(s) / 100 : 0.0, s < 0 ? double(-s) / 100 : 0.0});
            hasil += s;
        }
        if (hasil == 0) return;
        // The result account takes the difference, which balances the journal: 48000 - 30000 =
        // 18000 cents gives a credit of 180.00, and 480.00 debit equals 300.00 + 180.00 credit. A
        // loss lands on the debit side.
        j.baris.push_back({0, QStringLiteral("03.900"), QStringLiteral("SHU Tahun Berjalan"), hasil < 0 ? double(-hasil) / 100 : 0.0,
                           hasil > 0 ? double(hasil) / 100 : 0.0});
        l.nomor_jurnal = ledger::simpan_jurnal_baru(conn, j);
        l.jumlah = double(std::llabs(hasil)) / 100;
        l.posting = true;
    }));
    return out;
}

// Runs the checks of the books one after another and joins their findings; an empty list means
// that none found anything. The cash flow is checked for the month alone and for the year so far.
// `transaksi` has an effect only when `ulang` is true.
QStringList periksa_bulan(db::Connection& conn, const QDate& akhir, bool ulang, bool transaksi) {
    QStringList salah;
    salah << periksa_jurnal(conn) << periksa_total_akun(conn) << periksa_kartu(conn) << periksa_nomor(conn)
          << periksa_saldo_baris(conn) << periksa_neraca_percobaan(conn, akhir) << periksa_neraca(conn, akhir)
          << periksa_hasil_usaha(conn, akhir) << periksa_arus_kas(conn, QDate(akhir.year(), akhir.month(), 1), akhir)
          << periksa_arus_kas(conn, QDate(akhir.year(), 1, 1), akhir) << periksa_arus_kas_tahunan(conn, akhir.year())
          << periksa_pajak(conn) << periksa_dana_shu(conn) << periksa_daftar(conn) << periksa_bagian_split(conn)
          << periksa_jasa_rc(conn) << periksa_akrual_rc(conn) << periksa_tunggakan(conn, akhir)
          << periksa_voucher(conn);
    salah << periksa_tanggal_jurnal(conn);
    salah << periksa_batas_bunga(conn);
    // The recalculation and the repeated posting are asked for separately and come last, after the
    // checks above have looked at the books as the month left them.
    if (ulang) salah << periksa_hitung_ulang(conn, akhir, transaksi) << periksa_posting_kedua(conn, akhir);
    return salah;
}

// Puts the findings gathered while the month was played first, then those about the steps of its
// close, then the checks of the books. It needs the BulanTahun that Tahun::bulan() returned, while
// the other overload needs only a date.
QStringList periksa_bulan(db::Connection& conn, const BulanTahun& b, bool ulang, bool transaksi) {
    return b.meja.salah + periksa_rekap(conn, b.tutup) + periksa_bulan(conn, b.akhir, ulang, transaksi);
}

}  // namespace test
