/*
 * Works out the interest to bill on active loans of one method, lists it and recaps what is to be
 * posted. hitung_jasa stores each figure in pelanggan.tbunga, buat_daftar_jasa copies the positive
 * ones to temp_report, DaftarJasa::baca loads them, and rekap_jasa turns the ticks into status4
 * and collects the rows. The steps must run in that order, as each reads what the one before
 * stored. Their loan selections are built on one another, each adding a condition.
 */
#include "loans/posting_jasa.h"

#include "core/error.h"
#include "core/session.h"
#include "core/uang.h"
#include "core/setelan.h"
#include "core/tanggal_transaksi.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "loans/angsuran.h"

#include <QLocale>
#include <vector>

namespace loans {

namespace {

// Must stay above the profiles: they fill its %1 while being built, and objects at namespace scope
// in one file are initialised in the order they are defined.
const QString kAkhirPenjelasanJasa = QStringLiteral(
    " secara Accruel kepada para peminjam dengan jenis jasa %1. Hilangkan tanda cawang, di depan nama peminjam yang "
    "tidak ditagihkan jasanya");

const BentukJasa kJasaFlat{
    MetodeJasa::Flat,
    QStringLiteral("PostingPiutang"),
    QStringLiteral("Posting Jasa Pinjaman Flat"),
    QStringLiteral("f"),
    QStringLiteral("pf"),
    QStringLiteral("Pilih Perkiraan PENDAPATAN JASA"),
    QStringLiteral("Posting Tagihan Jasa Flat"),
    QStringLiteral("Proses pengakuan tagihan jasa Pinjaman") + kAkhirPenjelasanJasa.arg(QStringLiteral("Flat")),
    QStringLiteral("Label11"),
    QStringLiteral("Realisasi"),
    true,
    QStringLiteral("JASA - AUTO"),
    QStringLiteral("JASA FLAT : "),
};

const BentukJasa kJasaAnuitas{
    MetodeJasa::Anuitas,
    QStringLiteral("PostingPiutangA"),
    QStringLiteral("Posting Bunga Pinjaman Anuitas"),
    QStringLiteral("an"),
    QStringLiteral("pan"),
    QStringLiteral("Pilih Perkiraan Pendapatan Jasa"),
    QStringLiteral("Posting Tagihan Jasa Anuitas"),
    QStringLiteral("Proses pengakuan tagihan Jasa Pinjaman") + kAkhirPenjelasanJasa.arg(QStringLiteral("Anuitas")),
    QStringLiteral("Label5"),
    QStringLiteral("Sisa Pinjaman"),
    false,
    QStringLiteral("JASA - AUTO "),
    QStringLiteral("JASA ANUI : "),
};

// The three "JASA - AUTO" texts differ only in trailing blanks (none for flat, one for annuity,
// two here), so trimming them would make the methods indistinguishable by that text.
const BentukJasa kJasaEfektif{
    MetodeJasa::Efektif,
    QStringLiteral("PostingPiutangE1"),
    QStringLiteral("Posting Piutang Bunga Efektif"),
    QStringLiteral("mn"),
    QStringLiteral("pm"),
    QStringLiteral("Pilih Perkiraan Pendapatan Jasa"),
    QStringLiteral("Posting Tagihan Jasa Efektif"),
    QStringLiteral("Proses pengakuan tagihan jasa Pinjaman") + kAkhirPenjelasanJasa.arg(QStringLiteral("Efektif")),
    QStringLiteral("Label5"),
    QStringLiteral("Sisa Pinjaman"),
    false,
    QStringLiteral("JASA - AUTO  "),
    QStringLiteral("JASA EFEK : "),
};

using KolomJasa = ledger::report::KolomKerja<BarisJasa>;

// A text column sets the first member pointer and a number column the second, with the other left
// null. The third heading comes from the profile because buat_daftar_jasa puts a different amount
// there for flat loans.
std::vector<KolomJasa> kolom_jasa(const BentukJasa& b) {
    KolomJasa bunga{QStringLiteral("%"), QStringLiteral("Suku Jasa"), 8.57, nullptr, &BarisJasa::bunga};
    bunga.angka = true;
    return {{QStringLiteral("Kode"), QStringLiteral("No. Pinjaman"), 15, &BarisJasa::kode, nullptr, true},
            {QStringLiteral("Nama"), QStringLiteral("Nama"), 30, &BarisJasa::nama, nullptr, true},
            {b.judul_realisasi, QStringLiteral("Sisa Pinjaman"), 15, nullptr, &BarisJasa::realisasi},
            bunga,
            {QStringLiteral("Jasa"), QStringLiteral("Jasa"), 15, nullptr, &BarisJasa::jasa}};
}

}  // namespace

const BentukJasa& bentuk_jasa(MetodeJasa m) {
    switch (m) {
    case MetodeJasa::Flat: return kJasaFlat;
    case MetodeJasa::Anuitas: return kJasaAnuitas;
    case MetodeJasa::Efektif: break;
    }
    return kJasaEfektif;
}

// The widest selection, free of any test on tbunga so that hitung_jasa can also reach loans with
// no interest stored yet. A loan owing 1 is in, one owing 0.99 is out.
db::Seleksi dasar_hitung(const BentukJasa& b) {
    db::Seleksi s(QStringLiteral("pelanggan"));
    s.dan(QStringLiteral("keterangan = ? AND status2 = ? AND pinjaman >= 1"), {b.kode_metode, QStringLiteral("a")});
    return s;
}

// A null tbunga fails the comparison just as 0 does, so neither is listed.
db::Seleksi dasar_daftar(const BentukJasa& b) { return dasar_hitung(b).dan(QStringLiteral("tbunga > 0")); }

// 'n' is the mark rekap_jasa gives an unticked loan. A null status4 fails `<>` too, so a loan
// needs some other stored mark to pass.
db::Seleksi dasar_posting(const BentukJasa& b) { return dasar_daftar(b).dan(QStringLiteral("status4 <> 'n'")); }

PilihanJasa pilihan_jasa(db::Connection& conn, const BentukJasa& b) { return pilihan_batch(conn, b.kode_metode); }

// Only the four figures given here are set on the loan; the rest keep their defaults. Annuity and
// effective loans share the declining formula.
double bunga_jasa(MetodeJasa m, double pinjaman, double totalbunga, double batas_kredit, double bunga, double pm) {
    Pinjaman p;
    p.pinjaman = pinjaman;
    p.totalbunga = totalbunga;
    p.batas_kredit = batas_kredit;
    p.bunga = bunga;
    return m == MetodeJasa::Flat ? bunga_posting_flat(p, pm) : bunga_posting_menurun(p, pm);
}

// The date check and the refusal of an empty selection both come before the transaction opens.
// Returns how many loans were calculated.
int hitung_jasa(db::Connection& conn, const BentukJasa& b, const KriteriaBatch& k,
                const std::function<void(int, int)>& kemajuan) {
    core::cek_tanggal_transaksi(conn, k.tanggal);
    const double pm = core::nilai(conn, QStringLiteral("pm"));
    struct Baris {
        qint64 id;
        double pinjaman, totalbunga, batas_kredit, bunga;
    };
    // Read first, then write: the walk never updates the rows it is reading.
    // An empty rate, plafond or billed interest reads as 0.
    std::vector<Baris> baris;
    {
        db::Query q = saring_batch(dasar_hitung(b), k)
                          .baca(conn, QStringLiteral("id, pinjaman, totalbunga, batas_kredit, bunga"));
        while (q.next())
            baris.push_back({q.value(0).toLongLong(), q.value(1).toDouble(), q.value(2).toDouble(),
                             q.value(3).toDouble(), q.value(4).toDouble()});
    }
    if (baris.empty()) throw core::UserError(QString::fromLatin1(kBelumAdaPeminjam), {}, ui::Icon::None);

    const int n = int(baris.size());
    db::Transaction tx(conn);
    // The interest is replaced, not added to, so a repeat run on unchanged balances and settings
    // does not pile it up.
    const QString tulis = QStringLiteral("UPDATE pelanggan SET tbunga = ? WHERE id = ?");
    for (int i = 0; i < n; ++i) {
        const Baris& r = baris[size_t(i)];
        conn.send(tulis, {bunga_jasa(b.metode, r.pinjaman, r.totalbunga, r.batas_kredit, r.bunga, pm), r.id});
        // Called inside the transaction: the count reaches n before the commit, and an exception
        // from the callback leaves the run uncommitted.
        if (kemajuan) kemajuan(i + 1, n);
    }
    tx.commit();
    return n;
}

int buat_daftar_jasa(db::Connection& conn, const BentukJasa& b, const KriteriaBatch& k) {
    // Under "Sisa Pinjaman" what the borrower still owes, as the recap shows
    // it; the flat list's "Realisasi" is the amount lent.
    const QString jumlah = b.metode == MetodeJasa::Flat ? QStringLiteral("batas_kredit") : QStringLiteral("pinjaman");
    db::Query q = saring_batch(dasar_daftar(b), k)
                      .baca(conn, QStringLiteral("kode, nama, %1, bunga, tbunga, id").arg(jumlah));
    db::Transaction tx(conn);
    ledger::report::TempReport temp(conn, {"T1", "T2", "n1", "n2", "n3", "n4", "c1"});
    int n = 0;
    while (q.next()) {
        // The old list is cleared only once a first row has arrived; an empty selection reaches
        // the refusal below with the previous list untouched.
        if (n++ == 0) temp.kosongkan();
        // Values follow the column order above: n4 keeps the loan's id, and the closing 0.0 goes
        // to c1, which rekap_jasa requires to be 0 when it matches ticks.
        temp.tambah({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), 0.0});
    }
    if (n == 0) throw core::UserError(QString::fromLatin1(kBelumAdaDiposting), {}, ui::Icon::None);
    tx.commit();
    return n;
}

DaftarJasa::DaftarJasa(const BentukJasa& b) : DaftarKerja(kolom_jasa(b)) {}

DaftarJasa DaftarJasa::baca(db::Connection& conn, const BentukJasa& bentuk) {
    DaftarJasa d(bentuk);
    ledger::report::baca_kerja(conn, d, QStringLiteral("T1, T2, n1, n2, n3, n4"), [&](const db::Query& q) {
        BarisJasa b;
        // Order matters: after b.id the members match T1, T2 and n1 to n4 one for one, so the loan
        // id held in n4 ends in tampil_id.
        q.baca(0, b.id, b.kode, b.nama, b.realisasi, b.bunga, b.jasa, b.tampil_id);
        d.tambah(std::move(b));
    });
    return d;
}

ledger::report::LembarExcel lembar_jasa(const DaftarJasa& d) {
    ledger::report::LembarExcel l = d.lembar();
    // The total row carries the interest alone.
    l.total = false;
    // Five cells for the five columns of kolom_jasa, the empty ones keeping the sum under the
    // interest.
    l.baris.push_back({QVariant(), QVariant(), QVariant(), QVariant(), d.total_jasa()});
    return l;
}

RekapJasa rekap_jasa(db::Connection& conn, const BentukJasa& b, const KriteriaBatch& k, const DaftarJasa& d) {
    const db::Seleksi pilih = saring_batch(dasar_posting(b), k);
    RekapJasa r{ledger::report::Data({QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"),
                                      QStringLiteral("n1"), QStringLiteral("n2")}),
                label_batch(pilih)};
    // The ticks go to the loans the list showed, set by set, and only to those
    // that are still loans of the list's kind.
    const db::Seleksi tanda = dasar_hitung(b);
    auto tulis_tanda = [&] {
        const QString sql = QStringLiteral("UPDATE pelanggan SET %1 WHERE %2 AND kode IN (SELECT T1 FROM temp_report "
                                           "WHERE user_id = ? AND c1 = 0 AND c2 = ?)");
        // Bound values must follow the question marks: those of the selection, then the user, then
        // c2. Only the last is swapped between the two updates, 1 for ticked and 0 for unticked.
        QVariantList nilai = tanda.nilai();
        nilai << core::sesi().user_id << 1.0;
        conn.execute(sql.arg(QStringLiteral("status4 = 'y'"), tanda.where()), nilai);
        nilai.back() = 0.0;
        // Zeroing tbunga also drops the loan from dasar_daftar, so it is listed again only after a
        // new calculation gives it interest.
        conn.execute(sql.arg(QStringLiteral("status4 = 'n', tbunga = 0"), tanda.where()), nilai);
    };
    const bool flat = b.metode == MetodeJasa::Flat;
    // Relies on the marks from tulis_tanda being written first, because `pilih` filters on status4
    // when it is read here.
    auto isi = [&](const ledger::report::TambahKerja& tambah) {
        db::Query q = pilih.baca(conn, QStringLiteral("kode, nama, bunga, batas_kredit, pinjaman, tbunga"));
        const QLocale lokal;
        while (q.next()) {
            const QVariant n1 = flat ? q.value(3) : QVariant(core::bulat_sen(q.value(4).toDouble()));
            // The rate becomes text with two decimals in the user's locale, 1.5 showing as "1.50"
            // or "1,50".
            const QVariantList sel{q.value(0), q.value(1), lokal.toString(q.value(2).toDouble(), 'f', 2), n1,
                                   core::bulat_sen(q.value(5).toDouble())};
            // The copy gains the posting code as a sixth value for kKolomJenisBeku; r.baris has
            // five columns and takes the row without it.
            tambah(QVariantList(sel) << b.kode_posting);
            r.baris.tambah(sel);
        }
    };
    d.rekap_seleksi(conn, tulis_tanda, {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"),
                                        QStringLiteral("n1"), QStringLiteral("n2"), ledger::report::kKolomJenisBeku},
                    isi, {});
    return r;
}

// Fills a missing `tanggal` of flat loans ('f') from the registration date and leaves existing
// dates alone. Returns the row count the update reports.
int isi_field_tanggal(db::Connection& conn) {
    db::Transaction tx(conn);
    // A date column kept as text may hold an empty text where the date is missing.
    const int n = conn.execute(QStringLiteral("UPDATE pelanggan SET tanggal = tgl_registrasi "
                                              "WHERE keterangan = ? AND (tanggal IS NULL OR tanggal = '')"),
                               {QStringLiteral("f")});
    tx.commit();
    return n;
}

}  // namespace loans
