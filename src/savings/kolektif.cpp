/*
 * Builds the account lists behind the collective savings forms and stores the clerk's ticks. One
 * constant descriptor per form supplies the conditions, headings and messages, and the functions
 * below turn it into SQL and columns. A list build filters `pemasok` and writes scratch rows to
 * `temp_report`; `DaftarKolektif::baca` loads them into memory; the recap writes the ticks back to
 * the accounts, freezes the ticked rows and reads them again from `pemasok`. The steps need that
 * order, and the form's posting code, stored with the scratch rows, ties them together.
 */
#include "savings/kolektif.h"

#include "core/error.h"
#include "core/session.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/daftar_kerja.h"
#include "savings/jalan_simpanan.h"

#include <algorithm>

namespace savings {

namespace {

// The fixed filter already asks for `status5 = 'n'`, so no blocked account reaches the list and
// the blocked count of a build stays 0 on this form. The recap repeats the same conditions to
// catch accounts that changed after the list was built.
const BentukKolektif kSetoran{
    .jenis = Kolektif::Setoran,
    .nama_form = QStringLiteral("SetoranKolektif"),
    .caption = QStringLiteral("Setoran Simpanan Sukarela"),
    .judul = QStringLiteral("Posting Setoran Kolektif Simpanan Sukarela"),
    .penjelasan =
        QStringLiteral("Proses memasukkan dan menerima setoran simpanan sukarela secara bersamaan , untuk nama-nama "
                       "penabung yang sudah di beri tanda pada DATA PENABUNG, beserta besarnya setoran rutin yang akan "
                       "di lakukan"),
    .frame_perkiraan = QStringLiteral("Pilih Perkiraan Debetnya"),
    .penjelasan_perkiraan =
        QStringLiteral("Pilih perkiraan debet, sebagai bentuk penerimaan setoran simpanan tersebut (misal kas)"),
    .kolom_jumlah = QStringLiteral("Setoran"),
    .kode_posting = QStringLiteral("skr"),
    .syarat_tetap = QStringLiteral("pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.status3 = 'y' AND "
                                   "pemasok.status5 = 'n'"),
    .syarat_rekap = QStringLiteral("pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.status3 = 'y' AND "
                                   "pemasok.status5 = 'n'"),
    .payroll = true,
};

// `status5` is left out of the fixed filter on purpose: blocked accounts must come through the
// query so that the build can count them for its message. The recap asks for `status5 = 'n'` but
// no longer for a balance above zero.
const BentukKolektif kPenarikan{
    .jenis = Kolektif::Penarikan,
    .nama_form = QStringLiteral("PenarikanKolektif"),
    .caption = QStringLiteral("Penarikan Simpanan Sukarela"),
    .judul = QStringLiteral("Posting Penarikan Kolektif Simpanan Sukarela"),
    .penjelasan =
        QStringLiteral("Proses memasukkan dan mengambil penarikan simpanan sukarela secara bersamaan , untuk nama-nama "
                       "penabung yang sudah di beri tanda pada DATA PENABUNG, beserta besarnya setoran rutin yang akan "
                       "di lakukan"),
    .frame_perkiraan = QStringLiteral("Pilih Perkiraan Kreditnya"),
    .penjelasan_perkiraan =
        QStringLiteral("Pilih perkiraan kredit, sebagai bentuk penarikan simpanan tersebut (misal kas)"),
    .kolom_jumlah = QStringLiteral("Penarikan"),
    .kode_posting = QStringLiteral("pnr"),
    .syarat_tetap = QStringLiteral("pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.tabungan > 0"),
    .syarat_rekap = QStringLiteral("pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.status5 = 'n'"),
    .cek_saldo_mengendap = true,
    .tampil_dikunci = true,
};

// Neither condition mentions `status5`: the build counts the blocked accounts itself, and the
// recap's read-back tests it separately. The run and backup control names are the reverse of the
// defaults used by the other forms.
const BentukKolektif kWajib{
    .jenis = Kolektif::Wajib,
    .nama_form = QStringLiteral("POTab"),
    .caption = QStringLiteral("Posting Simpanan Wajib "),
    .judul = QStringLiteral("Posting Setoran Simpanan Wajib"),
    .penjelasan =
        QStringLiteral("Proses Penerimaan Iuran Simpanan Wajib yang disetorkan anggota, dan mencatatnya pada rekening "
                       "Simpanan Wajib masing-masing anggota"),
    .frame_perkiraan = QStringLiteral("Pilih Perkiraan Debetnya"),
    .penjelasan_perkiraan =
        QStringLiteral("Pilih perkiraan debet, sebagai bentuk penerimaan setoran simpanan wajib tersebut (misal kas)"),
    .kolom_jumlah = QStringLiteral("Setoran"),
    .kode_posting = QStringLiteral("pw"),
    .syarat_tetap = QStringLiteral("pemasok.jenis = 'w' AND pemasok.status2 = 'a'"),
    .syarat_rekap = QStringLiteral("pemasok.jenis = 'w' AND pemasok.status2 = 'a'"),
    .payroll = true,
    .tampil_dikunci = true,
    .wajib = true,
    .tidak_ada = QString::fromLatin1(kTidakAdaDataWajib),
    .belum_ada = QStringLiteral(" Belum ada data Rekening Simpanan Wajib!"),
    .tombol_rekap = QStringLiteral("Rekap Iuran"),
    .keterangan = QStringLiteral("Simp Wajib"),
    .nama_posting = QStringLiteral("Command4"),
    .nama_backup = QStringLiteral("Command1"),
    .nama_cari = QStringLiteral("Text7"),
};

// The fixed filter reads `anggota`, so any query using it must join that table, as `gabung_produk`
// does. The recap condition has to stay on `pemasok` columns alone, because it also goes into an
// UPDATE that joins nothing.
const BentukKolektif kShu{
    .jenis = Kolektif::Shu,
    .nama_form = QStringLiteral("setoranshu"),
    .caption = QStringLiteral("Setoran SHU Kolektif"),
    .judul = QStringLiteral("Posting Setoran SHU Kolektif"),
    .frame_perkiraan = QStringLiteral("Pilih Perkiraan Debetnya"),
    .penjelasan_perkiraan =
        QStringLiteral("Pilih perkiraan debet, sebagai bentuk pengeluaran setoran shu untuk simpanan tersebut (misal shu "
                       "belum dibagi)"),
    .kolom_jumlah = QStringLiteral("SHU PINJ."),
    .kode_posting = QStringLiteral("shu"),
    .syarat_tetap =
        QStringLiteral("pemasok.jenis = 't' AND (anggota.shusim > 0 OR anggota.shupin > 0) AND pemasok.status2 <> 'ta' "
                       "AND pemasok.status5 = 'n'"),
    .syarat_rekap = QStringLiteral("pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.status5 = 'n'"),
    .shu = true,
};

// The balance, the amount and the balance after, per form, as select-list
// expressions named tabungan, setor and akhir. The mandatory form lists the
// balance without the principal share and the product's fixed deposit.
QString kolom_jumlah(const BentukKolektif& b) {
    // Every account of a member shows the member's whole SHU.
    if (b.shu)
        return QStringLiteral("anggota.shusim AS tabungan, anggota.shupin AS setor, "
                              "COALESCE(anggota.shusim, 0) + COALESCE(anggota.shupin, 0) AS akhir");
    // With a balance of 150000, a `batas_kredit` of 100000 and a `bunga` of 20000, the row shows
    // 50000, 20000 and 70000.
    if (b.wajib)
        return QStringLiteral("pemasok.tabungan - pemasok.batas_kredit AS tabungan, produk.bunga AS setor, "
                              "pemasok.tabungan - pemasok.batas_kredit + produk.bunga AS akhir");
    // A deposit row with balance 100000 and `nilaiproduk` 25000 ends at 125000; a null
    // `nilaiproduk` makes both the amount and the sum null. A withdrawal takes the whole balance
    // and leaves 0.
    return b.jenis == Kolektif::Setoran
               ? QStringLiteral("pemasok.tabungan, pemasok.nilaiproduk AS setor, "
                                "pemasok.tabungan + pemasok.nilaiproduk AS akhir")
               : QStringLiteral("pemasok.tabungan, pemasok.tabungan AS setor, 0 AS akhir");
}

// The mandatory form leaves out an account whose product name has no product.
// The SHU form lists only the accounts of a member.
QString gabung_produk(const BentukKolektif& b) {
    // The list query selects `produk.saldo` and `produk.id` on every form, so the product join
    // must stay even though the SHU form makes no use of them.
    if (b.shu)
        return QStringLiteral("LEFT JOIN produk ON produk.nama = pemasok.produk "
                              "JOIN anggota ON anggota.NoAng = pemasok.fax");
    // The outer join keeps an account with an unknown product in the result: the withdrawal build
    // must see it to refuse the list, while the deposit form simply lists it.
    return b.wajib ? QStringLiteral("JOIN produk ON produk.nama = pemasok.produk")
                   : QStringLiteral("LEFT JOIN produk ON produk.nama = pemasok.produk");
}

// The recap's frozen rows: an SHU account whose member is gone still shows,
// with empty amounts, so that the run's refusal naming it is no surprise.
QString gabung_rekap(const BentukKolektif& b) {
    if (b.shu) return QStringLiteral("LEFT JOIN anggota ON anggota.NoAng = pemasok.fax");
    // Only the mandatory amounts read a `produk` column, `bunga`; the deposit and withdrawal
    // expressions need nothing beyond `pemasok`.
    return b.wajib ? gabung_produk(b) : QString();
}

// `kolom` becomes part of the SQL text and cannot be bound, so pass only column names fixed in the
// code. An account whose `status2` is null matches neither variant of the condition, so its values
// are not offered.
QStringList distinct(db::Connection& conn, const QString& kolom, const char* jenis, bool aktif = false) {
    QStringList out;
    db::Query q = conn.query(QStringLiteral("SELECT DISTINCT %1 FROM pemasok WHERE jenis = ? AND %2 ORDER BY %1")
                                 .arg(kolom, aktif ? QStringLiteral("status2 = 'a'") : QStringLiteral("status2 <> 'ta'")),
                             {QString::fromLatin1(jenis)});
    while (q.next()) out << q.value(0).toString();
    return out;
}

}  // namespace

// The reference points at a constant that lives until the program ends, so callers may keep it. Do
// not call this while another file's globals are being initialised: the descriptors hold strings
// built at start-up and may not exist yet.
const BentukKolektif& bentuk_kolektif(Kolektif jenis) {
    switch (jenis) {
    case Kolektif::Setoran: return kSetoran;
    case Kolektif::Penarikan: return kPenarikan;
    case Kolektif::Shu: return kShu;
    case Kolektif::Wajib: break;
    }
    return kWajib;
}

db::Seleksi saring_kolektif(const BentukKolektif& b, const KriteriaKolektif& k) {
    db::Seleksi s(QStringLiteral("pemasok"), QStringLiteral("pemasok.kode"));
    s.dan(b.syarat_tetap);
    // Applies even when `semua` is set, and only if both the form and the box ask for it. A
    // posting date of 5 March 2024 is bound as 2024-03-05 and keeps accounts with a `payroll` up
    // to and including that day; a null `payroll` drops out.
    if (b.payroll && k.payroll) s.dan(QStringLiteral("pemasok.payroll <= ?"), {k.tanggal.toString(Qt::ISODate)});
    if (!k.semua) {
        // The row order fixes both the order of the conditions and the order of the caption parts.
        // The entries refer to the optionals inside `k` rather than copying them.
        const struct {
            const std::optional<QString>& nilai;
            const char* kolom;
        } kriteria[] = {{k.produk, "pemasok.produk"},
                        {k.sektor, "pemasok.kodepos"},
                        {k.sub_sektor, "pemasok.deskripsi"},
                        {k.pengg_jawab, "pemasok.kontak"}};
        for (const auto& c : kriteria) {
            // Only a missing value skips the criterion. An empty string is still a value and
            // selects the accounts where the column is empty.
            if (!c.nilai) continue;
            s.dan(QString::fromLatin1(c.kolom) + QStringLiteral(" = ?"), {*c.nilai});
            s.tambah_judul(*c.nilai);
        }
    }
    return s;
}

// A product "A" and a sector "B" give "A - B". The payroll condition adds no caption part, so a
// list narrowed by payroll alone still reads "Semua".
QString uraian_kolektif(const db::Seleksi& s) {
    return s.judul(QStringLiteral(" - ")).value_or(QStringLiteral("Semua"));
}

// The results fill the struct by position and all four members have the same type, so a swapped
// pair of queries would compile and put the values under the wrong criterion.
PilihanKriteria pilihan_kriteria(db::Connection& conn, const BentukKolektif& b) {
    if (b.wajib)
        return {distinct(conn, QStringLiteral("produk"), "w", true), distinct(conn, QStringLiteral("kodepos"), "w", true),
                distinct(conn, QStringLiteral("deskripsi"), "w", true), distinct(conn, QStringLiteral("kontak"), "w", true)};
    // The persons in charge are those of the mandatory accounts, as the
    // cooperative names them there.
    return {distinct(conn, QStringLiteral("produk"), "t"), distinct(conn, QStringLiteral("kodepos"), "t"),
            distinct(conn, QStringLiteral("deskripsi"), "t"), distinct(conn, QStringLiteral("kontak"), "w")};
}

HasilDaftar buat_daftar_kolektif(db::Connection& conn, const BentukKolektif& b, const KriteriaKolektif& k) {
    const db::Seleksi s = saring_kolektif(b, k);
    HasilDaftar h;
    h.uraian = uraian_kolektif(s);
    // The locked minimum comes with the row by a join (product names are
    // unique); a missing product shows as a null `ada_produk`.
    db::Query q = conn.query(
        QStringLiteral("SELECT pemasok.kode, pemasok.fax, pemasok.nama, %1, pemasok.status5, "
                       "produk.saldo AS saldo_kunci, produk.id AS ada_produk "
                       "FROM pemasok %3 "
                       "WHERE %2 ORDER BY pemasok.kode")
            .arg(kolom_jumlah(b), s.where(), gabung_produk(b)),
        s.nilai());
    db::Transaction tx(conn);
    ledger::report::TempReport temp(conn, {"T1", "T2", "T3", "n1", "n2", "n3", "c1", kKolomJenisSet});
    bool ada = false;
    while (q.next()) {
        // The old rows are cleared only once the filter has returned an account, which is what
        // keeps the previous list when nothing matches.
        if (!ada) {
            temp.kosongkan();
            ada = true;
        }
        // Tested before the product check, so a blocked withdrawal account with a missing product
        // is counted here and does not stop the whole build.
        if (q.text(QStringLiteral("status5")) != QLatin1String("n")) {
            ++h.blokir;
            continue;
        }
        // Kept as variants so that a null amount stays null and shows as an empty cell instead of
        // 0.
        QVariant saldo = q.value(QStringLiteral("tabungan")), jumlah = q.value(QStringLiteral("setor")),
                 akhir = q.value(QStringLiteral("akhir"));
        if (b.cek_saldo_mengendap) {
            if (q.value(QStringLiteral("ada_produk")).isNull()) throw core::UserError(QString::fromLatin1(kGagalDaftar), {});
            // The size of the balance plays no part: an account holding 500000 under a product
            // with a locked 10000 is left out entirely and counted, not withdrawn down to 10000.
            if (q.number(QStringLiteral("saldo_kunci")) > 0) {
                ++h.terkunci;
                continue;
            }
            saldo = jumlah = core::bulat_sen(saldo.toDouble());
            akhir = 0.0;
        }
        // The values follow the column order given to `temp`. The 0.0 goes to c1, so a fresh row
        // is never part of a frozen set until a recap marks it.
        temp.tambah({q.value(0), q.value(1), q.value(2), saldo, jumlah, akhir, 0.0, b.kode_posting});
        ++h.baris;
    }
    // This asks whether the filter found an account, not whether a row was written. Three accounts
    // that are all blocked clear the old list, commit with `baris` 0 and `blokir` 3, and leave the
    // explanation to `pesan_daftar`.
    if (!ada) throw core::UserError(b.tidak_ada, {});
    tx.commit();
    return h;
}

// The withdrawal form reports both counts as soon as one is above zero: `blokir` 2 and `terkunci`
// 0 give a first line with 0 and a second with 2. The other forms only ever mention blocked
// accounts.
QString pesan_daftar(const BentukKolektif& b, const HasilDaftar& h) {
    const QString blokir =
        QStringLiteral("Ada %1 penabung tidak bisa melakukan posting (Rekening Masa Blokir..!!)").arg(h.blokir);
    if (!b.cek_saldo_mengendap) return h.blokir > 0 ? blokir : QString();
    if (h.blokir == 0 && h.terkunci == 0) return {};
    return QStringLiteral("Ada %1 penabung tidak bisa melakukan penarikan kolektif (Harus Ada Saldo Mengendap..!!)")
               .arg(h.terkunci) +
           QLatin1Char('\n') + blokir;
}

namespace {

using Kolom = ledger::report::KolomKerja<BarisKolektif>;

// The three amounts must stay at positions 3, 4 and 5: the totals of `DaftarKolektif` and the
// heading set in `lembar_kolektif` address them by number. Each column points at either a text
// member or an amount member, with null for the other.
std::vector<Kolom> kolom_kolektif(const BentukKolektif& b) {
    // The three amounts' headings, on the screen and in the workbook.
    const QString judul[3][2] = {
        {b.shu ? QStringLiteral("SHU SIMP.") : QStringLiteral("Saldo Awal"),
         b.shu ? QStringLiteral("SHU Simpanan") : QStringLiteral("Saldo Sebelumnya")},
        {b.kolom_jumlah, b.shu ? QStringLiteral("SHU Pinjaman") : b.kolom_jumlah},
        {b.shu ? QStringLiteral("TOTAL SHU") : QStringLiteral("Saldo Stlh Posting"),
         b.shu ? QStringLiteral("Total SHU") : QStringLiteral("Saldo Setelah Posting")}};
    return {{QStringLiteral("No Rek"), QStringLiteral("Kode"), 15, &BarisKolektif::kode, nullptr, true},
            {QStringLiteral("No Anggota"), QStringLiteral("Nomor Anggota"), 15, &BarisKolektif::fax},
            {QStringLiteral("Nama"), QStringLiteral("Nama"), 30, &BarisKolektif::nama, nullptr, true},
            {judul[0][0], judul[0][1], 26.57, nullptr, &BarisKolektif::saldo},
            {judul[1][0], judul[1][1], 26.57, nullptr, &BarisKolektif::jumlah},
            {judul[2][0], judul[2][1], 26.57, nullptr, &BarisKolektif::akhir}};
}

}  // namespace

DaftarKolektif::DaftarKolektif(const BentukKolektif& b) : DaftarKerja(kolom_kolektif(b)) {}

DaftarKolektif DaftarKolektif::baca(db::Connection& conn, const BentukKolektif& bentuk) {
    DaftarKolektif d(bentuk);
    ledger::report::baca_kerja(conn, d, QStringLiteral("T1, T2, T3, n1, n2, n3"), [&](const db::Query& q) {
        BarisKolektif b;
        // Seven targets for six requested columns: the row id comes first, ahead of T1. The
        // targets must keep the order of the column list passed above.
        q.baca(0, b.id, b.kode, b.fax, b.nama, b.saldo, b.jumlah, b.akhir);
        d.tambah(std::move(b));
    });
    return d;
}

namespace {

// One line per name, each once: `awal` + name + `akhir`.
QString baris_minus(QStringList nama, const QString& awal, const QString& akhir) {
    // Works on its own copy of the list, and the first occurrence keeps its place: A, B, A gives
    // two lines, A then B.
    nama.removeDuplicates();
    QStringList baris;
    for (const QString& n : nama) baris << awal + n.trimmed() + akhir;
    return baris.join(QLatin1Char('\n'));
}

}  // namespace

QString setoran_wajib_minus(QStringList produk) {
    return baris_minus(std::move(produk), QStringLiteral("Produk Simpanan : "),
                       QStringLiteral(", setoran wajib tidak boleh minus !"));
}

QString setoran_sukarela_minus(QStringList kode) {
    return baris_minus(std::move(kode), QStringLiteral("Rekening : "), QStringLiteral(", setoran sukarela tidak boleh minus !"));
}

ledger::report::Data simpan_rekap_kolektif(db::Connection& conn, const BentukKolektif& b, const DaftarKolektif& d) {
    using ledger::report::Data;
    if (b.wajib) {
        // The listed deposit is what the run posts: refused here, before any tick is stored.
        QStringList produk;
        for (int i = 0; i < d.size(); ++i) {
            const BarisKolektif& r = d.baris(i);
            // Unticked rows and rows without an amount cannot cause a refusal. The sign is tested
            // after rounding, so a tiny negative that rounds to zero passes.
            if (!r.centang || r.jumlah.isNull() || core::bulat_sen(r.jumlah.toDouble()) >= 0) continue;
            // The work list carries no product name, so it is looked up per offending row; several
            // accounts of one product collapse into one line in the message.
            produk << conn.scalar(QStringLiteral("SELECT produk FROM pemasok WHERE kode = ?"), {r.kode}).toString();
        }
        if (!produk.isEmpty()) throw core::UserError(setoran_wajib_minus(produk), QString(), ui::Icon::None);
    }
    // A tick (and deposit) the account already holds is not written again:
    // most accounts keep theirs from one month's recap to the next.
    const QString tanda =
        b.wajib ? QStringLiteral("UPDATE pemasok SET status4 = ?, nilaiproduk = ? WHERE pemasok.kode = ? AND %1 AND "
                                 "(pemasok.status4 IS NULL OR pemasok.status4 <> ? OR pemasok.nilaiproduk IS NULL OR "
                                 "pemasok.nilaiproduk <> ?)")
                      .arg(b.syarat_rekap)
                : QStringLiteral("UPDATE pemasok SET status4 = ? WHERE pemasok.kode = ? AND %1 AND "
                                 "(pemasok.status4 IS NULL OR pemasok.status4 <> ?)")
                      .arg(b.syarat_rekap);
    const QString y = QStringLiteral("y"), n = QStringLiteral("n");
    return d.rekap(
        conn,
        [&](const BarisKolektif& r) {
            // Unticked rows are written too, as 'n', which clears a tick left by an earlier recap.
            // Accounts outside the list keep what they have.
            const QString& t = r.centang ? y : n;
            if (b.wajib) {
                // The deposit as the list showed it, not the product's amount now.
                const QVariant jumlah = r.jumlah.isNull() ? QVariant(0.0) : r.jumlah;
                // Tick and deposit are bound twice, first as new values and then for the
                // comparison. An account already holding 'y' and 20000 is not touched by a ticked
                // row of 20000.
                conn.send(tanda, {t, jumlah, r.kode, t, jumlah});
            } else {
                conn.send(tanda, {t, r.kode, t});
            }
        },
        [&] {
            // The frozen set as the accounts hold it now; one that stopped
            // meeting the recap's conditions since the list was built drops out.
            Data rekap = Data::dari_sql(
                conn,
                QStringLiteral(
                    "SELECT pemasok.kode, pemasok.fax, pemasok.nama, pemasok.tabungan AS tbg, %1, "
                    "pemasok.batas_kredit, pemasok.status5 FROM temp_report JOIN pemasok ON pemasok.kode = "
                    "CAST(temp_report.T1 AS citext) %3 "
                    "WHERE temp_report.user_id = ? AND temp_report.c1 = 1 AND temp_report.T15 = ? AND %2 "
                    "AND pemasok.status5 = 'n' AND pemasok.status4 = 'y' ORDER BY pemasok.kode")
                    .arg(kolom_jumlah(b), b.syarat_rekap, gabung_rekap(b)),
                {core::sesi().user_id, b.kode_posting});
            // The voluntary deposit is each account's own, as stored now, and
            // what the run posts: one below zero is refused here, naming the
            // account, and the ticks go back with the transaction.
            if (b.jenis == Kolektif::Setoran && !b.shu) {
                // Looked up by name because the amounts come from `kolom_jumlah` in the middle of
                // the select list, where a number would shift with any column added before them.
                const int setor = rekap.indeks(QStringLiteral("setor"));
                QStringList minus;
                for (int i = 0; i < rekap.baris(); ++i)
                    if (core::bulat_sen(rekap.nilai(i, setor).toDouble()) < 0) minus << rekap.nilai(i, 0).toString();
                if (!minus.isEmpty()) throw core::UserError(setoran_sukarela_minus(minus), QString(), ui::Icon::None);
            }
            return rekap;
        });
}

// The posting code selects the set, so a recap made on the withdrawal form leaves nothing to post
// on the deposit form.
QStringList rekening_beku(db::Connection& conn, const BentukKolektif& b) {
    return ledger::report::kunci_beku(conn, b.kode_posting);
}

bool ada_rekening_beku(db::Connection& conn, const BentukKolektif& b) { return ledger::report::ada_beku(conn, b.kode_posting); }

// Position 4 is the amount column of `kolom_kolektif` and has to follow any change there. The SHU
// form is skipped because its workbook heading, "SHU Pinjaman", differs from its `kolom_jumlah`,
// "SHU PINJ.".
ledger::report::LembarExcel lembar_kolektif(const BentukKolektif& b, const DaftarKolektif& d) {
    ledger::report::LembarExcel l = d.lembar();
    // A list read without its form heads the amount as the deposit form does.
    if (!b.shu) l.kolom[4].judul = b.kolom_jumlah;
    return l;
}

}  // namespace savings
