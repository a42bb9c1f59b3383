/*
 * Serves the loan desk's actions on one card: renumbering a line, supplying the paper print,
 * previewing revolving interest, working out a fine and laying out the information sheet. The
 * renumbering takes the save lock itself, while the print hands its reading and marking steps over
 * as callbacks. The preview computes in memory and passes its single row to the `POSTINGR` report.
 * The sheet is built in three steps joined by label names: the layout creates the labels, the data
 * function supplies the card's lines, and the last step fills the labels from the loaded card.
 */
#include "loans/kartu_pinjaman_meja.h"

#include "core/format.h"
#include "core/kartu.h"
#include "core/session.h"
#include "core/simpan.h"
#include "db/connection.h"
#include "ledger/report/registry.h"
#include "loans/angsuran.h"
#include "loans/pilih_pinjaman.h"
#include "loans/postingr.h"
#include "ui/tanggal.h"

#include <stdexcept>

namespace loans {

QString pesan_ke_diganti() {
    return QStringLiteral("Informasi ANGSURAN KE sudah di ganti, Anda ingin me Refresh data?");
}
QString pesan_ke_bukan_angka() { return QStringLiteral("Angsuran ke harus berupa bilangan bulat !"); }
QString pesan_hitung_ulang_pinjaman_selesai() {
    return QStringLiteral(" hitung ulang selesai, pastikan jurnal-jurnal yang terjadi pada kartu Pinjaman ini sudah benar !");
}

// The right is tested before the text is parsed and both before the lock is taken, so a refused
// change never opens a save. Surrounding blanks are accepted, but an empty box or "3,5" is no
// whole number and gives `BukanAngka`.
HasilGantiKe ganti_ke_kartu(db::Connection& conn, qint64 id, const QString& kode, const QString& ke) {
    if (!core::sesi().EditKe) return HasilGantiKe::TanpaHak;
    bool ok = false;
    const int n = ke.trimmed().toInt(&ok);
    if (!ok) return HasilGantiKe::BukanAngka;
    // Set inside the save and read after it, to tell a changed line from one that no longer
    // matches. The update repeats the loan code and `Status` beside the id, so an id belonging to
    // another loan changes nothing.
    int diubah = 0;
    core::simpan_dengan_kunci(conn, [&](core::Penomoran&) {
        diubah = conn.execute(QStringLiteral("UPDATE piutang SET ke = ? WHERE id = ? AND kode_pelanggan = ? AND Status = 'b'"),
                              {n, id, kode.trimmed()});
    });
    return diubah == 1 ? HasilGantiKe::Diganti : HasilGantiKe::TanpaBaris;
}

std::vector<savings::BarisCetakKartu> baris_cetak_pinjaman(db::Connection& conn, const QString& kode) {
    std::vector<savings::BarisCetakKartu> out;
    // The unmarked lines come too: the card's own rule leaves them out.
    auto q = conn.query(QStringLiteral("SELECT id, nomor, tanggal, keterangan, debet, kredit, sisa, cetak FROM piutang "
                                       "WHERE kode_pelanggan = ? AND Status = 'b' "
                                       "AND (cetak = 'b' OR cetak IS NULL OR cetak = '') ORDER BY id"),
                        {kode.trimmed()});
    // `mid(6, 2)` counts from 0 and so takes the 7th and 8th characters: "ABCDEFGH" would print as
    // "GH". A number of six characters or fewer leaves that column empty.
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString().mid(6, 2),
                       QDate::fromString(q.value(2).toString().left(10), Qt::ISODate), q.value(3).toString(),
                       q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toString()});
    return out;
}

QString pesan_gagal_cetak_kartu_pinjaman() {
    return QStringLiteral("Printer untuk cetak langsung belum siap ! atau setup kartu pinjaman belum dilakukan");
}

// The reading callback holds its own copy of `kode`, because it runs after this function has
// returned and the caller's string may be gone by then.
savings::CetakKartu cetak_kartu_pinjaman(const QString& kode) {
    return {core::kKartuPinjaman,
            QStringLiteral("ba1"),
            QStringLiteral("bt1"),
            pesan_gagal_cetak_kartu_pinjaman(),
            [kode](db::Connection& conn) { return baris_cetak_pinjaman(conn, kode); },
            [](db::Connection& conn, const std::vector<qint64>& id) {
                // Marking by id limits the change to the lines handed in. A line set to 's' no
                // longer meets the selection of `baris_cetak_pinjaman`, so the next print starts
                // after it.
                for (qint64 i : id) conn.execute(QStringLiteral("UPDATE piutang SET cetak = 's' WHERE id = ?"), {i});
            },
            {.ulang_dari_satu = true, .lipat_lihat_depan = true, .hanya_bertanda = true}};
}

QString pesan_gagal_pratinjau_jasa() {
    return QStringLiteral("Preview tidak bisa ditampilkan, cek tanggal sistem komputer !\r\n"
                          "* Jika tanggal sistem tidak cocok, betulkan lalu restart program.\r\n"
                          "* Jika tanggal sistem tidak bermasalah, hubungi Customer Support- Velmora Tekindo.");
}

// Builds the one-row preview from the stored loan: the days are counted, `jasa_rc_pratinjau` gives
// the charge, and the row is laid out in the columns of `data_postingr`. The values added must
// follow that column order.
ledger::report::Data data_jasa_rc(db::Connection& conn, const QString& kode, const QDate& tanggal_meja) {
    using namespace ledger::report;
    auto q = conn.query(QStringLiteral("SELECT kode, nama, pinjaman, tanggal, bunga, tbunga FROM pelanggan "
                                       "WHERE kode = ? ORDER BY id LIMIT 1"),
                        {kode.trimmed()});
    if (!q.next()) throw std::runtime_error("no such loan");
    const QDate terakhir = QDate::fromString(q.value(3).toString().left(10), Qt::ISODate);
    // Either date being invalid stops the preview here, since `daysTo` returns 0 for an invalid
    // date and would pass for a loan that moved today.
    if (!terakhir.isValid() || !tanggal_meja.isValid()) throw std::runtime_error("no date to count the days from");
    // The starting day is not counted: from the 1st to the 31st of a month is 30 days. A desk date
    // before the last movement gives a negative count, which is passed on as it is.
    const int hari = int(terakhir.daysTo(tanggal_meja));
    const double pinjaman = q.value(2).toDouble(), bunga = q.value(4).toDouble(), tbunga = q.value(5).toDouble();
    const double bunga2 = jasa_rc_pratinjau(tbunga, pinjaman, bunga, hari);
    // The last column is the outstanding amount plus the charge: 1,000,000 with a charge of 15,000
    // shows 1,015,000.
    Data d = data_postingr();
    // The rate as the loan holds it, in the locale's writing.
    d.tambah({q.value(0), q.value(1), pinjaman, ui::tanggal_tampil(terakhir), angka_tersimpan(q.value(4)), hari, tbunga, bunga2,
              pinjaman + bunga2});
    return d;
}

// Two dates play different parts: `tanggal_meja` ends the day count, `hari_ini` is handed to the
// report.
ledger::report::Laporan pratinjau_jasa(db::Connection& conn, const QString& kode, const QDate& tanggal_meja,
                                       const QDate& hari_ini) {
    return laporan_postingr(data_jasa_rc(conn, kode, tanggal_meja), hari_ini);
}

// Empty or unreadable stored text comes back as an invalid date, so callers must test `isValid()`
// before using it.
QDate tanggal_realisasi(db::Connection& conn, const QString& kode) {
    const QVariant v = conn.scalar(QStringLiteral("SELECT tgl_registrasi FROM pelanggan WHERE kode = ? ORDER BY id LIMIT 1"),
                                   {kode.trimmed()});
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

std::optional<double> hitung_denda(const QString& angsuran, const QString& persen, const QString& hari) {
    // An empty box is no number, not a zero.
    const auto baca = [](const QString& t) {
        return t.trimmed().isEmpty() ? std::nullopt : core::baca_angka(t.trimmed());
    };
    const auto a = baca(angsuran), p = baca(persen), h = baca(hari);
    // One unreadable box is enough for no result, so a half-filled form never yields a fine.
    if (!a || !p || !h) return std::nullopt;
    return denda_flat(*a, *p, *h);
}

namespace {

// One caption with its ":" and the value's label beside it.
struct BarisInfo {
    // `nilai` is the control name by which `pasang_CetakInfoAngsuran` later finds the label;
    // renaming it here means renaming it there.
    const char* judul;
    const char* nilai;
};

// Places the whole sheet in the report header, working down with `y` as the top of the next line.
// Captions and colons take running names from `Label100` on, which keeps them apart from the named
// value labels, the highest being `Label66`.
ledger::report::Layout layout_CetakInfoAngsuran() {
    using namespace ledger::report;
    Layout l(QStringLiteral("DATA INFORMASI ANGSURAN PINJAMAN"));
    Bagian& rh = l.kepala_laporan();
    rh.label("Label1", {0, 72, 9000, 360}, QStringLiteral("DATA INFORMASI ANGSURAN PINJAMAN"), Rata::Tengah)
        .font(12)
        .bold();
    int y = 600, n = 100;
    constexpr int kTinggi = 285, kJudul = 360, kTitik = 3960, kNilai = 4176;
    // The caption's width is what remains up to `kTitik`, so colons stay in one column whatever
    // the indent: 3816 wide at x 144, 3240 at x 720. `y` has moved on when this returns.
    const auto baris = [&](const BarisInfo& b, int x = 360) {
        rh.label(QStringLiteral("Label%1").arg(n++), {x, y, kTitik - x, kTinggi}, QString::fromUtf8(b.judul));
        rh.label(QStringLiteral("Label%1").arg(n++), {kTitik, y, 144, kTinggi}, QStringLiteral(":"));
        rh.label(QString::fromLatin1(b.nilai), {kNilai, y, 3000, kTinggi});
        y += kTinggi;
    };
    const auto kelompok = [&](const char* judul) {
        y += 120;
        rh.label(QStringLiteral("Label%1").arg(n++), {360, y, 5000, kTinggi}, QString::fromUtf8(judul)).bold();
        y += kTinggi;
    };
    for (const BarisInfo& b : {BarisInfo{"Nomor Rekening", "Label11"}, {"Nama", "Label12"}, {"Realisasi", "Label13"},
                               {"Tanggal Realisasi", "Label55"}, {"Jenis Jasa", "Label58"}})
        baris(b, 144);
    // The rate sits beside the method; the period's word beside the term.
    y -= kTinggi;
    // `y` was stepped back one line, so the rate shares the line of `Label58`: five lines from 600
    // bring `y` to 2025, and the step back gives 1740. It is moved on again after the three
    // labels.
    rh.label(QStringLiteral("Label%1").arg(n++), {5904, y, 1000, kTinggi}, QStringLiteral("Suku Jasa"));
    rh.label(QStringLiteral("Label%1").arg(n++), {6912, y, 144, kTinggi}, QStringLiteral(":"));
    rh.label(QStringLiteral("Label61"), {7056, y, 1800, kTinggi});
    y += kTinggi;
    baris({"Jangka Waktu", "Label64"}, 144);
    // Narrowed to end at 4896, so that the period's word, starting at 4968, fits on the same line.
    // That label uses `y - kTinggi` because `baris` has already advanced.
    l.kontrol(QStringLiteral("Label64")).kotak.setWidth(720);
    rh.label(QStringLiteral("Label6"), {kNilai + 792, y - kTinggi, 1000, kTinggi});
    kelompok("Informasi Angsuran Per Bulan");
    for (const BarisInfo& b : {BarisInfo{"Jasa yang ditagihkan (Jasa YMH diterima)", "Label24"},
                               {"Angsuran Pokok", "Label25"}, {"Angsuran Jasa", "Label26"}, {"Total Angsuran", "Label46"}})
        baris(b);
    kelompok("Informasi Detail Pinjaman");
    for (const BarisInfo& b : {BarisInfo{"Masuk Periode Angsuran Ke-", "Label28"}, {"Kolektibilitas", "Label29"},
                               {"Total Jasa Yang Harus Dibayar", "Label47"}})
        baris(b);
    kelompok("Yang Sudah Dibayar");
    baris({"Pokok", "Label33"}, 720);
    baris({"Jasa", "Label34"}, 720);
    kelompok("Yang Belum Dibayar");
    baris({"Pokok", "Label39"}, 720);
    baris({"Jasa", "Label40"}, 720);
    // Placed on the line of `Label40`, again one step back from the advanced `y`.
    rh.label(QStringLiteral("Label41"), {kNilai + 1800, y - kTinggi, 1200, kTinggi});
    y += 120;
    baris({"Total Yang Belum Terbayar", "Label66"}, 144);
    // The height follows the cursor, so added lines enlarge the section by themselves; with the
    // present lines `y` ends at 7470 and the height is 7830.
    rh.setTinggi(y + kJudul);
    // The card's lines are the sheet's source; the sheet shows the loan only.
    l.kepala_halaman().setTinggi(0);
    l.detail().setTinggi(0).tampil = false;
    l.kaki_halaman().setTinggi(0);
    l.kaki_laporan().setTinggi(0);
    return l;
}

// The rows feed the report as its source but are not shown, as the layout hides the detail
// section.
ledger::report::Data data_CetakInfoAngsuran(db::Connection& conn, const ledger::report::Parameter& p) {
    using namespace ledger::report;
    Data d({QStringLiteral("nomor"), QStringLiteral("tanggal"), QStringLiteral("keterangan")});
    auto q = conn.query(QStringLiteral("SELECT nomor, tanggal, keterangan FROM piutang WHERE kode_pelanggan = ? "
                                       "AND Status = 'b' ORDER BY id"),
                        {p.value(QStringLiteral("kode")).toString().trimmed()});
    while (q.next()) d.tambah({q.value(0), q.value(1), q.value(2)});
    return d;
}

// The captions as the card's panels show them.
void pasang_CetakInfoAngsuran(ledger::report::Layout& l, db::Connection& conn, const ledger::report::Parameter& p) {
    // The loan is loaded afresh from the `kode` parameter, and a code without a loan throws
    // instead of giving an empty sheet. Card fields that are optional leave their label blank when
    // unset.
    const auto k = muat_kartu(conn, p.value(QStringLiteral("kode")).toString().trimmed());
    if (!k) throw std::runtime_error("no such loan");
    const auto isi = [&](const char* nama, const QString& teks) { l.set_teks(QString::fromLatin1(nama), teks); };
    isi("Label11", k->txtkode);
    isi("Label12", k->txtnama);
    isi("Label13", QStringLiteral("Rp. ") + k->txt_real);
    isi("Label55", k->txt_tglreal);
    isi("Label58", k->txt_jenis.value_or(QString()));
    isi("Label61", k->txt_suku + QStringLiteral(" %"));
    isi("Label64", k->txt_jangka);
    isi("Label6", k->satuan);
    isi("Label24", k->txt_ymh);
    isi("Label25", k->txt_angpokok.value_or(QString()));
    isi("Label26", k->txt_angbun);
    isi("Label46", k->txt_totang.value_or(QString()));
    isi("Label28", k->txt_periode);
    isi("Label29", k->txt_kolek);
    isi("Label47", k->txt_totbun);
    isi("Label33", k->txt_bayarpokok);
    isi("Label34", k->txt_bayarbunga);
    isi("Label39", k->txt_sisapokok);
    isi("Label40", k->txt_sisabunga);
    isi("Label41", k->txt_kalibunga + QStringLiteral(" X"));
    isi("Label66", k->txt_totsisa);
}

}  // namespace

// Ties the layout, data and fill functions to the report name; the `kode` parameter declared here
// is the key the latter two look up.
void daftar_laporan_kartu_pinjaman() {
    using namespace ledger::report;
    daftar_laporan({QStringLiteral("CetakInfoAngsuran"), layout_CetakInfoAngsuran, data_CetakInfoAngsuran,
                    pasang_CetakInfoAngsuran, {{QStringLiteral("kode"), QStringLiteral("01.0001")}}});
}

}  // namespace loans
