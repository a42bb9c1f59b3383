/*
 * Holds the flat and annuity profiles that let one payment design serve both kinds, and the rules
 * its window leans on. `bentuk_angsuran` picks the profile; from it come the list's columns, the
 * values read at the opening and the code that selects the loans. The selection is built in two
 * steps, a base of loans that still owe something and then the clerk's criteria, with the date
 * checked before either. `kontrol_tahap` is a plain table from window state to usable controls.
 */
#include "posting/bayar_angsuran.h"

#include "core/error.h"
#include "core/setelan.h"
#include "core/tanggal_transaksi.h"

namespace posting {

namespace {

// Must stay above the profiles: both append it while they are initialised, and objects in one
// source file are initialised from top to bottom.
const QString kAkhirPenjelasan = QStringLiteral(
    " secara bersamaan, hilangkan tanda cawang, di depan nama peminjam yang tidak melakukan pembayaran");

// The fields are filled by position. Neighbouring switches and texts share a type, so two swapped
// values would still compile and change the behaviour unnoticed.
const BentukAngsuran kFlat{
    MetodeAngsuran::Flat,
    QStringLiteral("POFlat"),
    QStringLiteral("Pembayaran Angsuran Flat Otomatis"),
    QStringLiteral("Posting pembayaran angsuran Flat (Kolektif)"),
    QStringLiteral("Proses memasukan angsuran semua peminjam dengan jenis flat") + kAkhirPenjelasan,
    QStringLiteral("f"),
    QStringLiteral("pa"),
    true,
    true,
    false,
    QStringLiteral("Yes (Y) : Berdasarkan acuan posting jasa yang telah dilakukan\n"
                   "No (N) : Tidak memakai acuan posting bunga, melakukan perhitungan jasa ulang"),
    Penutup::PokokFlat,
    true,
    QStringLiteral("auto"),
    QStringLiteral("POSTING ANGSURAN FLAT : "),
    true,
    QStringLiteral("Angsuran Pinjaman FLAT"),
    true,
};

// Differs from the flat profile in more than its texts: the first three switches are all reversed,
// and the closing rule is `PokokSendiri`.
const BentukAngsuran kAnuitas{
    MetodeAngsuran::Anuitas,
    QStringLiteral("POAnui"),
    QStringLiteral("Pembayaran Angsuran Anuitas "),
    QStringLiteral("Posting pembayaran angsuran Anuitas"),
    QStringLiteral("Proses memasukan angsuran semua peminjam dengan jenis Anuitas") + kAkhirPenjelasan,
    QStringLiteral("an"),
    QStringLiteral("pba"),
    false,
    false,
    true,
    QStringLiteral("Yes (Y) : Berdasarkan acuan posting bunga yang telah dilakukan\n"
                   "No (N) : Tidak memakai acuan posting bunga, melakukan perhitungan bunga ulang"),
    Penutup::PokokSendiri,
    false,
    QStringLiteral("auto"),
    QStringLiteral("POSTING ANGSURAN ANUI : "),
    false,
    QStringLiteral("Angsuran Pinjaman ANUITAS"),
    true,
};

using Kolom = ledger::report::KolomKerja<BarisAngsuran>;

// A column reads from one member: text columns set the fourth field and leave the fifth null,
// these do the opposite.
Kolom uang(const char* judul, QVariant BarisAngsuran::*m) {
    return {QString::fromUtf8(judul), QString::fromUtf8(judul), 15, nullptr, m};
}
// A number shown as stored and centred, in no total.
Kolom angka(const char* judul, QVariant BarisAngsuran::*m) {
    Kolom k = uang(judul, m);
    k.angka = true;
    return k;
}

std::vector<Kolom> kolom_angsuran(const BentukAngsuran& b) {
    std::vector<Kolom> k{{QStringLiteral("Kode"), QStringLiteral("Kode"), 15, &BarisAngsuran::kode, nullptr, true},
                         {QStringLiteral("Nama"), QStringLiteral("Nama"), 30, &BarisAngsuran::nama, nullptr, true},
                         uang("Pokok", &BarisAngsuran::pokok),
                         uang("Jasa", &BarisAngsuran::jasa),
                         uang("Total  Angsuran", &BarisAngsuran::angsuran),
                         uang("Dibulatkan", &BarisAngsuran::dibulatkan),
                         uang("Realisasi", &BarisAngsuran::realisasi),
                         angka("Waktu", &BarisAngsuran::waktu),
                         angka("%", &BarisAngsuran::persen),
                         angka("Angsr Ke", &BarisAngsuran::ke)};
    // Added last, so the ten columns before it keep their positions whether or not the profile
    // asks for this one.
    if (b.kolom_kosong) k.push_back(angka("", &BarisAngsuran::kosong));
    return k;
}

}  // namespace

DaftarAngsuran::DaftarAngsuran(const BentukAngsuran& b) : DaftarKerja(kolom_angsuran(b)) {}

// Flat is the only value tested; whatever else is passed gets the annuity profile. The reference
// is to a static object, so a window may keep it.
const BentukAngsuran& bentuk_angsuran(MetodeAngsuran m) { return m == MetodeAngsuran::Flat ? kFlat : kAnuitas; }

PembukaanAngsuran buka_angsuran(db::Connection& conn, const BentukAngsuran& b) {
    PembukaanAngsuran p;
    // The last run is looked up by the posting code, the choices further down by the method code;
    // the two are not interchangeable.
    p.terakhir = core::tanggal_posting(conn, b.kode_posting);
    p.logo = core::saklar(conn, QStringLiteral("logo"));
    p.pilihan = loans::pilihan_batch(conn, b.kode_metode);
    // A list offers values to choose; an empty one chooses nothing a clerk can name.
    for (QStringList* l : {&p.pilihan.produk, &p.pilihan.sektor, &p.pilihan.sub_sektor, &p.pilihan.avalis,
                           &p.pilihan.pekerjaan})
        l->removeAll(QString());
    return p;
}

db::Seleksi dasar_angsuran(const QString& kode_metode, bool saring_tanda) {
    // Negative `totalbunga` counts as money still owed: a principal of 0 with -500 gives 500 and
    // is selected, while 0 with +500 stays 0 and is not. A remainder below 1 counts as paid off.
    db::Seleksi s(QStringLiteral("pelanggan"));
    // loans::sisa_angsuran; an empty `totalbunga` is no unbilled interest.
    s.dan(QStringLiteral("keterangan = ? AND status2 = ? AND "
                         "(CASE WHEN totalbunga < 0 THEN pinjaman - totalbunga ELSE pinjaman END) >= 1"),
          {kode_metode, QStringLiteral("a")});
    // In SQL a NULL `status4` fails this comparison as well, so such loans are left out together
    // with the 'n' ones.
    if (saring_tanda) s.dan(QStringLiteral("status4 <> 'n'"));
    return s;
}

db::Seleksi kriteria_angsuran(db::Connection& conn, const QString& kode_metode, const loans::KriteriaBatch& k,
                              bool saring_tanda) {
    try {
        core::cek_tanggal_transaksi(conn, k.tanggal);
    } catch (core::UserError& e) {
        // Rethrown with the name of the date picker attached, which the check itself does not
        // know. Errors of other types pass through unchanged.
        throw std::move(e).di(QStringLiteral("DTPicker1"));
    }
    return loans::saring_batch(dasar_angsuran(kode_metode, saring_tanda), k);
}

QString uraian_angsuran(const db::Seleksi& s) { return loans::label_batch(s); }

// Once a recap exists, the criteria and the list are locked so that posting works on what was
// recapped, and posting, Excel and backup open up. Before that it is the other way round, while
// the recap and the pickers work in both phases.
KontrolTahap kontrol_tahap(Tahap t) {
    //                 kriteria daftar rekap  pemilih posting excel  backup
    switch (t) {
    case Tahap::Dibuka:
    case Tahap::Didaftar: return {true, true, true, true, false, false, false};
    case Tahap::Direkap: return {false, false, true, true, true, true, true};
    // Falls to the all-off row below, which also answers for a value outside the enum.
    case Tahap::Ditutup: break;
    }
    return {false, false, false, false, false, false, false};
}

// One object per kind, created on the first call and kept until the program ends. Callers get a
// reference, so what they write is there at the next opening and is shared by windows of the same
// kind.
PilihanAngsuran& pilihan_angsuran(MetodeAngsuran m) {
    static PilihanAngsuran flat, anuitas;
    return m == MetodeAngsuran::Flat ? flat : anuitas;
}

}  // namespace posting
