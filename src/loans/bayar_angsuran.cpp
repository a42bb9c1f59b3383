/*
 * Turns an interest method into everything its payment window shows, selects and enables. A
 * constant profile per method supplies the codes and texts; the opening reads and the list's
 * columns are built from it, and its method code starts the loan selection, which the criteria
 * then narrow. The state table and the remembered answers stand apart from the profiles. Those
 * answers are the one thing here that changes during a run, and callers write them through a
 * reference.
 */
#include "loans/bayar_angsuran.h"

#include "core/error.h"
#include "core/setelan.h"
#include "core/tanggal_transaksi.h"

namespace loans {

namespace {

// Begins with a blank because it is glued to the end of each profile's own sentence. It must stay
// above the profiles: constants of one source file are initialised from top to bottom, and a
// profile placed earlier would read a string not yet built.
const QString kAkhirPenjelasanAngsuran = QStringLiteral(
    " secara bersamaan, hilangkan tanda cawang, di depan nama peminjam yang tidak melakukan pembayaran");

const QString kTanyaAcuanBunga =
    QStringLiteral("Yes (Y) : Berdasarkan acuan posting bunga yang telah dilakukan\n"
                   "No (N) : Tidak memakai acuan posting bunga, melakukan perhitungan bunga ulang");

// Gives only the codes and texts; the switches come from the defaults in `BentukAngsuran`.
// Changing a default there therefore changes this window and every other profile that leaves the
// field out.
const BentukAngsuran kAngsuranFlat{
    .metode = MetodeAngsuran::Flat,
    .nama_form = QStringLiteral("POFlat"),
    .caption = QStringLiteral("Pembayaran Angsuran Flat Otomatis"),
    .judul = QStringLiteral("Posting pembayaran angsuran Flat (Kolektif)"),
    .penjelasan = QStringLiteral("Proses memasukan angsuran semua peminjam dengan jenis flat") +
                  kAkhirPenjelasanAngsuran,
    .kode_metode = QStringLiteral("f"),
    .kode_posting = QStringLiteral("pa"),
    .judul_rekap = QStringLiteral("Angsuran Pinjaman FLAT"),
    .awal_jurnal = QStringLiteral("POSTING ANGSURAN FLAT : "),
};

// `buang_bunga_negatif` is left out and so stays true: a loan with a negative interest part is
// dropped here, while the effective profile keeps it.
const BentukAngsuran kAngsuranAnuitas{
    .metode = MetodeAngsuran::Anuitas,
    .nama_form = QStringLiteral("POAnui"),
    .caption = QStringLiteral("Pembayaran Angsuran Anuitas "),
    .judul = QStringLiteral("Posting pembayaran angsuran Anuitas"),
    .penjelasan = QStringLiteral("Proses memasukan angsuran semua peminjam dengan jenis Anuitas") +
                  kAkhirPenjelasanAngsuran,
    .kode_metode = QStringLiteral("an"),
    .kode_posting = QStringLiteral("pba"),
    .judul_rekap = QStringLiteral("Angsuran Pinjaman ANUITAS"),
    .awal_jurnal = QStringLiteral("POSTING ANGSURAN ANUI : "),
    .titik_dua = false,
    .fokus_command6 = false,
    .kolom_kosong = true,
    .tanya_acuan = kTanyaAcuanBunga,
    .penutup = Penutup::PokokSendiri,
    .satu_tetap_bukti = false,
    .ke_kartu = false,
};

// Two blanks before "secara" in both texts below, as the windows show them.
const BentukAngsuran kAngsuranEfektif{
    .metode = MetodeAngsuran::Efektif,
    .nama_form = QStringLiteral("POEfek"),
    .caption = QStringLiteral("Posting Pembayaran Piutang Efektif"),
    .judul = QStringLiteral("Posting pembayaran angsuran Pinjaman Efektif"),
    .penjelasan = QStringLiteral("Proses memasukan angsuran semua peminjam dengan jenis EFEKTIF ") +
                  kAkhirPenjelasanAngsuran,
    .kode_metode = QStringLiteral("mn"),
    .kode_posting = QStringLiteral("pmn"),
    .judul_rekap = QStringLiteral("Angsuran Pinjaman EFEKTIF"),
    .awal_jurnal = QStringLiteral("POSTING ANGSURAN EFEK :"),
    .titik_dua = false,
    .fokus_command6 = false,
    .kolom_kosong = true,
    .tanya_acuan = kTanyaAcuanBunga,
    .penutup = Penutup::PokokSendiri,
    .buang_bunga_negatif = false,
    .satu_tetap_bukti = false,
    .bulat_bukti_ganjil = true,
    .no_ref = QStringLiteral("Auto"),
    .ke_kartu = false,
};

// `tanya_acuan` is emptied explicitly, since leaving it out would bring back the default question.
// `kolom_kosong` is left out, so this list has no unlabelled column.
const BentukAngsuran kAngsuranTanpaBunga{
    .metode = MetodeAngsuran::TanpaBunga,
    .nama_form = QStringLiteral("POST"),
    .caption = QStringLiteral("Pembayaran Angsuran Pinjaman Tanpa Bunga"),
    .judul = QStringLiteral("Posting pembayaran angsuran Pinjaman Tanpa Jasa"),
    .penjelasan = QStringLiteral("Proses memasukan angsuran semua peminjam dengan jenis ST (Tanpa Jasa) ") +
                  kAkhirPenjelasanAngsuran,
    .kode_metode = QStringLiteral("st"),
    .kode_posting = QStringLiteral("ptb"),
    .judul_rekap = QStringLiteral("Angsuran Pinjaman TANPA BUNGA"),
    .awal_jurnal = QStringLiteral("POSTING ANGSURAN TANPA BUNGA: "),
    .titik_dua = false,
    .fokus_command6 = false,
    .tanya_bulat = QStringLiteral("Apakah Anda ingin memakai pembulatan angsuran..??"),
    .tanya_acuan = {},
    .penutup = Penutup::Tidak,
    .buang_bunga_negatif = false,
    .satu_tetap_daftar = false,
    .tulis_t9 = false,
    .judul_angsuran = QStringLiteral("Angsuran"),
    .tampil_rincian = false,
    .rekap_jasa = false,
    .satu_tetap_bukti = false,
    .jasa_excel = false,
    .baris_bunga = false,
};

using KolomAngsuran = ledger::report::KolomKerja<BarisAngsuran>;

// The same heading serves the screen and the workbook. The null pointer is the slot for a text
// field: an amount is read through `m`, whereas the code and name columns fill the text slot and
// leave the other null.
KolomAngsuran kolom_uang(const char* judul, QVariant BarisAngsuran::*m) {
    return {QString::fromUtf8(judul), QString::fromUtf8(judul), 15, nullptr, m};
}
// A number shown as stored and centred, in no total.
KolomAngsuran kolom_angka(const char* judul, QVariant BarisAngsuran::*m) {
    KolomAngsuran k = kolom_uang(judul, m);
    k.angka = true;
    return k;
}

std::vector<KolomAngsuran> kolom_angsuran(const BentukAngsuran& b) {
    std::vector<KolomAngsuran> k{{QStringLiteral("Kode"), QStringLiteral("Kode"), 15, &BarisAngsuran::kode, nullptr, true},
                         {QStringLiteral("Nama"), QStringLiteral("Nama"), 30, &BarisAngsuran::nama, nullptr, true},
                         kolom_uang("Pokok", &BarisAngsuran::pokok),
                         kolom_uang("Jasa", &BarisAngsuran::jasa),
                         kolom_uang("", &BarisAngsuran::angsuran),
                         kolom_uang("Dibulatkan", &BarisAngsuran::dibulatkan),
                         kolom_uang("Realisasi", &BarisAngsuran::realisasi),
                         kolom_angka("Waktu", &BarisAngsuran::waktu),
                         kolom_angka("%", &BarisAngsuran::persen),
                         kolom_angka("Angsr Ke", &BarisAngsuran::ke)};
    // Index 4 is the instalment column, after code, name, principal and interest, created with an
    // empty heading because its text comes from the profile. A column inserted before it must move
    // this index, or the heading lands on a neighbour.
    k[4].judul = k[4].judul_excel = b.judul_angsuran;
    // Appended last, so the fixed index above holds with or without it.
    if (b.kolom_kosong) k.push_back(kolom_angka("", &BarisAngsuran::kosong));
    return k;
}

}  // namespace

DaftarAngsuran::DaftarAngsuran(const BentukAngsuran& b) : DaftarKerja(kolom_angsuran(b)) {}

// The reference points to a constant that lives as long as the program, so callers may keep it.
// `Flat` leaves the switch and shares the final return, which also catches a value outside the
// enumeration.
const BentukAngsuran& bentuk_angsuran(MetodeAngsuran m) {
    switch (m) {
    case MetodeAngsuran::Flat: break;
    case MetodeAngsuran::Anuitas: return kAngsuranAnuitas;
    case MetodeAngsuran::Efektif: return kAngsuranEfektif;
    case MetodeAngsuran::TanpaBunga: return kAngsuranTanpaBunga;
    }
    return kAngsuranFlat;
}

PembukaanAngsuran buka_angsuran(db::Connection& conn, const BentukAngsuran& b) {
    PembukaanAngsuran p;
    p.terakhir = core::tanggal_posting(conn, b.kode_posting);
    p.logo = core::saklar(conn, QStringLiteral("logo"));
    p.pilihan = loans::pilihan_batch(conn, b.kode_metode);
    // A list offers values to choose; an empty one chooses nothing a clerk can name.
    for (QStringList* l : {&p.pilihan.produk, &p.pilihan.sektor, &p.pilihan.sub_sektor, &p.pilihan.avalis,
                           &p.pilihan.pekerjaan})
        l->removeAll(QString());
    return p;
}

// The two bound values follow the order of the placeholders. A loan with `pinjaman` 0 and
// `totalbunga` -5000 counts as owing 0 + 5000 and is selected; with 500000 and 20000 the positive
// interest is ignored and 500000 is tested.
db::Seleksi dasar_angsuran(const QString& kode_metode, bool saring_tanda) {
    db::Seleksi s(QStringLiteral("pelanggan"));
    // loans::sisa_angsuran; an empty `totalbunga` is no unbilled interest.
    s.dan(QStringLiteral("keterangan = ? AND status2 = ? AND "
                         "(CASE WHEN totalbunga < 0 THEN pinjaman - totalbunga ELSE pinjaman END) >= 1"),
          {kode_metode, QStringLiteral("a")});
    // In SQL a null `status4` does not satisfy this comparison, so such a row would be left out as
    // well.
    if (saring_tanda) s.dan(QStringLiteral("status4 <> 'n'"));
    return s;
}

db::Seleksi kriteria_angsuran(db::Connection& conn, const QString& kode_metode, const loans::KriteriaBatch& k,
                              bool saring_tanda) {
    // The date is checked before any selection is built, so a refused date yields none. The error
    // is thrown on with the date control's name attached, which tells the window where the mistake
    // lies.
    try {
        core::cek_tanggal_transaksi(conn, k.tanggal);
    } catch (core::UserError& e) {
        throw std::move(e).di(QStringLiteral("DTPicker1"));
    }
    return loans::saring_batch(dasar_angsuran(kode_metode, saring_tanda), k);
}

// The text is derived from the selection, not from the criteria, so pass what `kriteria_angsuran`
// returned to describe what is really applied.
QString uraian_angsuran(const db::Seleksi& s) { return loans::label_batch(s); }

// The values are positional and must follow the field order of `KontrolTahap`.
KontrolTahap kontrol_tahap(Tahap t) {
    //                 kriteria daftar rekap  pemilih posting excel  backup
    switch (t) {
    case Tahap::Dibuka:
    case Tahap::Didaftar: return {true, true, true, true, false, false, false};
    // A finished recap locks the criteria and the ticks, so the selection can no longer be altered
    // from the window while posting, workbook and backup are open.
    case Tahap::Direkap: return {false, false, true, true, true, true, true};
    case Tahap::Ditutup: break;
    }
    // Reached by `Ditutup` and by a value outside the enumeration: nothing can be used.
    return {false, false, false, false, false, false, false};
}

PilihanAngsuran& pilihan_angsuran(MetodeAngsuran m) {
    // One slot per method, indexed by the enumerator's number, so a fifth method needs a larger
    // array. The slots are created empty on the first call and shared by all callers without a
    // lock.
    static PilihanAngsuran pilihan[4];
    return pilihan[int(m)];
}

}  // namespace loans
