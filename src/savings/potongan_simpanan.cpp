/*
 * Takes one amount from each selected savings account and shows the outcome as a recap, as a
 * spreadsheet or as a posting with cards and a journal. The three share one selection and one rule
 * for what an account gives, so a preview matches the posting as long as the accounts and products
 * stay unchanged in between. Recap and export leave the accounts alone; the posting reads them
 * again inside the run and changes them there. Sums are kept in cents, so that the total credited
 * equals the product amounts debited. The registered layout prints the recap's scratch rows or
 * rows handed to it.
 */
#include "savings/potongan_simpanan.h"

#include "core/batas_jumlah.h"
#include "core/clock.h"
#include "core/error.h"
#include "core/format.h"
#include "core/session.h"
#include "core/tanggal_posting.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jurnal.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "savings/bunga_simpanan.h"
#include "savings/jalan_simpanan.h"
#include "savings/simpanan.h"
#include "ui/tanggal.h"

#include <QLocale>
#include <vector>

namespace savings {

namespace {

// `kolom` is spliced into the statement, so it must be text from the code, while the product is
// bound as a value. The fixed order by code is what makes the positions in the recap and the
// export agree.
QString sql_pilihan(const QString& kolom, const std::optional<QString>& produk) {
    // Because only balances above zero are selected, an account that is not skipped gives more
    // than zero for a positive amount.
    QString sql = QStringLiteral("SELECT %1 FROM pemasok WHERE pemasok.jenis = 't' AND pemasok.tabungan > 0 AND "
                                 "pemasok.status2 = 'a' AND pemasok.status5 = 'n' AND pemasok.status_pot = 'y'")
                      .arg(kolom);
    if (produk) sql += QStringLiteral(" AND pemasok.produk = ?");
    return sql + QStringLiteral(" ORDER BY pemasok.kode");
}

// Must stay in step with sql_pilihan: one value exactly when the statement has its `?`.
QVariantList nilai_pilihan(const std::optional<QString>& produk) {
    return produk ? QVariantList{*produk} : QVariantList{};
}

// A product that is not in the list yields 0, which hitung_potongan takes as having no locked
// minimum.
double minimum(const savings::ProdukSimpanan& daftar, const QString& produk) {
    const savings::ProdukRun* p = daftar.cari(produk);
    return p ? p->saldo : 0;
}

struct Potongan {
    QString kode, nama;
    double saldo = 0;
    // Empty when the account is skipped. Such an account stays in the list, because the position
    // numbers count it.
    std::optional<double> potongan;
};

// The selected accounts in code order, each with what it gives.
std::vector<Potongan> hitung_semua(db::Connection& conn, double jumlah, const std::optional<QString>& produk) {
    // The products are read once, ahead of the accounts, so the minimum of each account comes from
    // memory and not from another query per row.
    const savings::ProdukSimpanan daftar = savings::ProdukSimpanan::baca(conn);
    std::vector<Potongan> out;
    db::Query q = conn.query(sql_pilihan(QStringLiteral("kode, nama, tabungan, produk"), produk), nilai_pilihan(produk));
    while (q.next()) {
        Potongan p{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), {}};
        p.potongan = hitung_potongan(jumlah, p.saldo, minimum(daftar, q.value(3).toString()));
        out.push_back(std::move(p));
    }
    return out;
}

// The column names are the fields the layout below binds to, and their order is the one in which
// rekap_potongan_simpanan fills a row.
ledger::report::TempReport temp_potongan(db::Connection& conn) {
    return ledger::report::TempReport(conn, {QStringLiteral("n1"), QStringLiteral("T1"), QStringLiteral("T2"),
                                             QStringLiteral("n2"), QStringLiteral("n3"), QStringLiteral("n4")});
}

// Subtracts in cents to keep binary fractions out of the result: 1250000.50 less 10000 is
// 125000050 - 1000000 = 124000050 cents, or 1240000.50.
double sisa(double saldo, double potongan) { return core::dari_sen(core::sen(saldo) - core::sen(potongan)); }

}  // namespace

double baca_potongan(const QString& teks) {
    const std::optional<double> a = core::baca_angka(teks);
    // Text that is no number and a number beyond the ceiling get the same message; the sign is
    // judged only after this.
    if (!a || !core::jumlah_dalam_batas(*a))
        throw core::UserError(QStringLiteral("Besarnya potongan harus berupa angka !"), QStringLiteral("Pesan"))
            .di(QStringLiteral("Text4"));
    if (*a <= 0)
        throw core::UserError(QStringLiteral("Besarnya potongan harus lebih dari 0 !"), QStringLiteral("Pesan"))
            .di(QStringLiteral("Text4"));
    return core::bulat_sen(*a);
}

std::optional<double> hitung_potongan(double jumlah, double saldo, double saldo_minimum) {
    // Compared in cents, and landing exactly on the minimum is allowed. With a minimum of 10000
    // and an amount of 5000, a balance of 15000 gives 5000, while 12000 would fall to 7000 and is
    // skipped.
    if (saldo_minimum > 0 && core::sen(saldo) - core::sen(jumlah) < core::sen(saldo_minimum)) return std::nullopt;
    // The whole balance is given only where no minimum is locked, since passing the test above
    // leaves more than the amount: a balance of 3000 against 5000 gives 3000.
    return saldo > jumlah ? jumlah : saldo;
}

RekapPotongan rekap_potongan_simpanan(db::Connection& conn, double jumlah, const std::optional<QString>& produk,
                                      const KemajuanPotongan& kemajuan) {
    // Everything is computed before the transaction opens, so that it spans no more than the
    // rewriting of the scratch rows.
    const std::vector<Potongan> semua = hitung_semua(conn, jumlah, produk);
    if (semua.empty()) throw core::UserError(ledger::kDataTidakDitemukan);
    RekapPotongan r;
    // Counts skipped accounts too. If all of them are skipped there is no error, only a recap
    // without rows and this count above zero.
    r.dipilih = int(semua.size());
    ledger::report::TempReport temp = temp_potongan(conn);
    // Clearing and refilling belong together: a failure halfway must not leave a cleared or
    // half-filled recap behind.
    db::Transaction tx(conn);
    temp.kosongkan();
    const int n = r.dipilih;
    for (int i = 0; i < n; ++i) {
        const Potongan& p = semua[size_t(i)];
        // Numbered by position among the selected accounts, so with the second one skipped the
        // rows read 1, 3.
        if (p.potongan) temp.tambah({i + 1, p.kode, p.nama, p.saldo, *p.potongan, sisa(p.saldo, *p.potongan)});
        // Reported for skipped accounts as well, so the progress reaches n of n.
        if (kemajuan) kemajuan(i + 1, n);
    }
    tx.commit();
    // Read back from the scratch rows, so the caller holds the same data that the registered
    // report prints later.
    r.baris = temp.baca();
    return r;
}

ledger::report::LembarExcel lembar_potongan_simpanan(db::Connection& conn, double jumlah,
                                                     const std::optional<QString>& produk,
                                                     const KemajuanPotongan& kemajuan) {
    using ledger::report::JenisSel;
    ledger::report::LembarExcel l;
    l.kolom = {{QStringLiteral("No Rekening"), 15},
               {QStringLiteral("Nama"), 30},
               {QStringLiteral("Saldo Awal"), 26.57, JenisSel::Uang},
               {QStringLiteral("Potongan"), 26.57, JenisSel::Uang},
               {QStringLiteral("Saldo Setelah Potongan"), 26.57, JenisSel::Uang}};
    // There is no refusal of an empty selection here, unlike in the recap: the sheet then has its
    // headings and zero totals.
    const std::vector<Potongan> semua = hitung_semua(conn, jumlah, produk);
    core::JumlahSen potongan, akhir;
    l.baris.reserve(semua.size());
    const int n = int(semua.size());
    for (int i = 0; i < n; ++i) {
        const Potongan& p = semua[size_t(i)];
        if (p.potongan) {
            const double s = sisa(p.saldo, *p.potongan);
            l.baris.push_back({p.kode, p.nama, p.saldo, *p.potongan, s});
            potongan += *p.potongan;
            akhir += s;
        } else {
            // Five empty cells hold the place of a skipped account, which keeps later accounts on
            // the row of their position.
            l.baris.push_back({QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
        }
        if (kemajuan) kemajuan(i + 1, n);
    }
    // The three blanks put the totals under the fourth and fifth columns; the opening balances are
    // not totalled.
    l.bawah.push_back({QString(), QString(), QString(), potongan.rupiah(), akhir.rupiah()});
    return l;
}

// The month name comes from the default locale, so the length depends on it. With a six-character
// month such as "Mar/24", a remark of 43 characters makes 43 + 1 + 6 = 50 and is kept; one of 44
// makes 51 and the fixed text replaces it whole, without the month.
QString keterangan_jurnal_potongan(const QString& keterangan, const QDate& hari_ini) {
    const QString teks = keterangan + QLatin1Char(' ') + QLocale().toString(hari_ini, QStringLiteral("MMM/yy"));
    return teks.size() < 51 ? teks : QStringLiteral("Potongan Simpanan");
}

HasilPotongan posting_potongan_simpanan(db::Connection& conn, const MasukanPotongan& m,
                                        const KemajuanPotongan& kemajuan) {
    if (m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty())
        throw core::UserError(QStringLiteral("Data harus dilengkapi ! "), QStringLiteral("Pesan"))
            .di(QStringLiteral("Command1"));
    // Written as !(x > 0) so that a NaN is caught as well. The amount goes through baca_potongan
    // as text only to raise the message that function has for it.
    if (!(m.jumlah > 0) || !core::jumlah_dalam_batas(m.jumlah)) (void)baca_potongan(QString::number(m.jumlah));
    const double jumlah = core::bulat_sen(m.jumlah);

    HasilPotongan h;
    // The run is described by the hooks below and carried out by jalankan_run; the last function
    // handed to it does the posting itself.
    savings::KerangkaRun k{kKodePostingPotongan, m.tanggal, core::kPesanTakTerduga};
    // Asks only whether an account is selected, not whether it would give anything. That answer
    // needs the minimums and comes from the check on `calon` in the run.
    k.ada = [&](db::Connection& c) {
        if (!c.query(sql_pilihan(QStringLiteral("1"), m.produk), nilai_pilihan(m.produk)).next())
            ledger::tak_ada(QString::fromLatin1(kBelumAdaPenabung));
    };
    k.akun = [&m](ledger::AkunRun& a) { a << m.perkiraan; };
    k.produk = [&](db::Connection& c) {
        QStringList out;
        // The ordering is cut off because many engines refuse DISTINCT with an ORDER BY on a
        // column that is not selected. The text cut must match the end of sql_pilihan exactly.
        db::Query q = c.query(sql_pilihan(QStringLiteral("DISTINCT pemasok.produk"), m.produk).replace(
                                  QStringLiteral(" ORDER BY pemasok.kode"), QString()),
                              nilai_pilihan(m.produk));
        while (q.next()) out << q.value(0).toString();
        return out;
    };
    // `h` is filled from inside the run, so when the run is declined its count, total and journal
    // number keep their defaults.
    h.dijalankan = savings::jalankan_run(
        conn, k,
        [&](savings::Run& run) {
            struct Calon {
                savings::Rekening r;
                double potongan;
            };
            // Candidates are collected in full before anything is changed: the number of cards
            // must be known for the numbering, and the inner block ends the query before the
            // accounts are rewritten.
            std::vector<Calon> calon;
            {
                db::Query q = conn.query(sql_pilihan(savings::kKolomRekening, m.produk), nilai_pilihan(m.produk));
                while (q.next()) {
                    savings::Rekening r = savings::rekening_dari(q);
                    const savings::ProdukRun* p = run.produk.cari(r.produk);
                    // Skipped accounts drop out here and, unlike in the recap, leave no gap: from
                    // here on n counts only accounts that give something.
                    if (const auto d = hitung_potongan(jumlah, r.tabungan, p ? p->saldo : 0))
                        calon.push_back({std::move(r), *d});
                }
            }
            if (calon.empty()) run.tak_ada(QString::fromLatin1(kBelumAdaPenabung));
            QStringList produk;
            // Each candidate passes its check before the first number is taken or the first
            // account saved.
            for (const Calon& c : calon) {
                run.batas_rekening(c.r.kode, c.potongan);
                produk << c.r.produk;
            }
            // Accounts of the same product would otherwise name it again and again in the check
            // that follows.
            produk.removeDuplicates();
            run.periksa_produk({m.perkiraan}, produk);

            // One number per candidate is asked for, matching the one run.pn() per account in the
            // loop below.
            run.nomori(int(calon.size()));
            // One card is reused for all accounts. Date, texts and journal number are shared, and
            // the loop replaces only its number and debit.
            savings::BarisKartu kartu;
            kartu.tanggal = m.tanggal;
            kartu.no_ref = QStringLiteral("auto");
            // The card gets the remark cut to 50 characters, whereas the journal text starts from
            // the uncut remark and follows its own length rule.
            kartu.keterangan = m.keterangan.left(50);
            if (m.produk) kartu.ket = m.produk->left(50);
            kartu.nomor_jurnal = run.gl();
            core::JumlahSen total;
            const int n = int(calon.size());
            for (int i = 0; i < n; ++i) {
                Calon& c = calon[size_t(i)];
                savings::Rekening& r = c.r;
                const savings::ProdukRun* p = run.produk.cari(r.produk);
                // The interest accrued so far is earned on the balance before the deduction.
                savings::hitung_tbunga(r, m.tanggal, p ? p->bunga : 0);
                // A withdrawal like the desk's: the minimum-balance base comes
                // down with the balance, so no later interest is paid on money
                // that left.
                savings::tarik(r, c.potongan, false);
                // Saved only after interest and withdrawal have both changed `r`; the card is then
                // written from the same, already reduced account.
                savings::simpan_rekening(conn, r);
                kartu.nomor = run.pn();
                kartu.debet = c.potongan;
                savings::catat_kartu_simpanan(conn, r, kartu);
                // The same amount goes into the product's sum and the overall total, which is what
                // makes the journal balance.
                run.total.tambah(r.produk, core::sen(c.potongan));
                total += c.potongan;
                ++h.rekening;
                run.maju(i + 1, n);
            }
            // The debits come from the product sums and one credit closes them: with 5000 from
            // each of two accounts of one product and 3000 from another, debits of 10000 and 3000
            // face a credit of 13000.
            std::vector<ledger::BarisJurnal> baris;
            baris.reserve(size_t(run.total.size()) + 1);
            run.total.tambah_baris(baris, ledger::Sisi::Debet);
            baris.push_back({m.perkiraan, m.deskripsi, 0, total.rupiah()});
            // The journal is dated with the posting date, but the month in its text is today's, so
            // the two can differ.
            run.catat_jurnal({run.gl(), m.tanggal, QStringLiteral("auto"),
                              keterangan_jurnal_potongan(m.keterangan, core::hari_ini()), total.rupiah(),
                              QStringLiteral("ht"), {}},
                             baris);
            h.total = total.rupiah();
            h.nomor_jurnal = run.gl();
        },
        kemajuan);
    return h;
}

namespace {

ledger::report::Layout layout_posting_pot() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Potongan Simpanan Sukarela"));
    l.kepala_laporan().setTinggi(480).label("Label1", {72, 72, 6000, 360},
                                             QStringLiteral("Posting Potongan Simpanan Sukarela"))
        .font(15.75)
        .bold();
    Bagian& ph = l.kepala_halaman();
    ph.setTinggi(800);
    ph.garis("Line1", {0, 0, 9900, 0});
    ph.label("Label8", {72, 96, 900, 225}, QStringLiteral("Tanggal :"));
    // Left without text; the registered entry below fills in today's date before printing.
    ph.label("Label9", {1000, 96, 2400, 225});
    tambah_halaman(ph, {{7900, 8770, 9145, 9505}, {870, 375, 360, 375}, 96});
    Bagian& rf = tambah_kaki_rekap(l, {240, 0, 2205, "Line3", {0, 0, 9900, 0}});

    const QString uang = QString::fromLatin1(kFormatUang);
    Tabel t{.y_judul = 480, .y_jumlah = 72};
    // The fields n1, T1, T2, n2, n3 and n4 are those of temp_potongan. The last three are
    // totalled, while the position number is not.
    t.kolom = {{.judul = QStringLiteral("No"), .field = QStringLiteral("n1"), .format = QString::fromLatin1(kFormatBulat),
                .lebar = 600, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label2"),
                .nama_field = QStringLiteral("Text1"), .x = 72},
               {.judul = QStringLiteral("No Rek"), .field = QStringLiteral("T1"), .lebar = 1300,
                .nama_judul = QStringLiteral("Label3"), .nama_field = QStringLiteral("Text2"), .x = 800},
               {.judul = QStringLiteral("Nama"), .field = QStringLiteral("T2"), .lebar = 2600,
                .nama_judul = QStringLiteral("Label4"), .nama_field = QStringLiteral("Text3"), .x = 2200},
               {.judul = QStringLiteral("Saldo"), .field = QStringLiteral("n2"), .format = uang, .lebar = 1600,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label5"),
                .nama_field = QStringLiteral("Text4"), .nama_jumlah = QStringLiteral("Function3"), .x = 4900},
               {.judul = QStringLiteral("Potongan"), .field = QStringLiteral("n3"), .format = uang, .lebar = 1500,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label6"),
                .nama_field = QStringLiteral("Text5"), .nama_jumlah = QStringLiteral("Function2"), .x = 6600},
               {.judul = QStringLiteral("Saldo Akhir"), .field = QStringLiteral("n4"), .format = uang, .lebar = 1650,
                .jumlah = true, .rata = Rata::Kanan, .nama_judul = QStringLiteral("Label7"),
                .nama_field = QStringLiteral("Text6"), .nama_jumlah = QStringLiteral("Function1"), .x = 8200}};
    tambah_tabel(l, t);
    ph.garis("Line2", {0, 760, 9900, 0});
    tambah_tanda_tangan(rf, {{72, 3300, 6528}, {3000, 3000, 3000}, {3000, 3000, 3000}, 1056, 1920, 225,
                             QStringLiteral("( )")});
    return l;
}

}  // namespace

// The registered entry prints the current user's recap rows, or the rows it
// is handed ("baris": n1, T1, T2, n2, n3, n4).
void daftar_laporan_potongan() {
    using namespace ledger::report;
    // The samples show the two special cases: position 2 is missing as a skipped account would be,
    // and the second row gives its whole balance of 6000.
    const QVariantList contoh{QVariantList{1, "S-0007", "Siti Aminah", 1250000.5, 10000.0, 1240000.5},
                              QVariantList{3, "S-0012", "Budi O'Neil", 6000.0, 6000.0, 0.0}};
    daftar_laporan({QString::fromLatin1(kLayoutPotongan), layout_posting_pot,
                    [](db::Connection& conn, const Parameter& p) {
                        // Without "baris" the scratch rows of the last recap are printed as they
                        // stand, so the recap has to be run first.
                        if (!p.contains(QStringLiteral("baris"))) return temp_potongan(conn).baca();
                        Data d({QStringLiteral("n1"), QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("n2"),
                                QStringLiteral("n3"), QStringLiteral("n4")});
                        // The values are taken by position, so each row handed in must follow the
                        // column order above.
                        for (const QVariant& r : p.value(QStringLiteral("baris")).toList()) d.tambah(r.toList());
                        return d;
                    },
                    [](Layout& l, db::Connection&, const Parameter&) {
                        l.set_teks(QStringLiteral("Label9"),
                                   ui::tanggal_panjang(core::hari_ini()));
                    },
                    {{QStringLiteral("baris"), contoh}}});
}

}  // namespace savings
