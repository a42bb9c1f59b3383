// What most reports share: the scratch table `temp_report` (each user reads and
// deletes only the rows of his own run), the common page header, the signature
// row and the texts a report builder shows when it fails.
#pragma once

#include "ledger/report/report.h"

#include <functional>
#include <initializer_list>

namespace db {
class Connection;
class Query;
class Schema;
}  // namespace db

namespace ledger::report {

// The failure texts of report builders; each report names its own.
inline constexpr const char* kGagal1 = " Preview gagal, Kode : Temporary Report, Restart program Anda ";
inline constexpr const char* kGagal2 = " Preview gagal, Kode : Temporary Report , Restart program Anda";
inline constexpr const char* kGagal3 = " Preview gagal, Kode : Temporary Report, Restart Program ! ";
inline constexpr const char* kGagal4 = " Preview gagal, Kode : Temporary Report ";
inline constexpr const char* kGagal5 = " Preview gagal , Kode : Temporary Report ";
// The recap previews of the batch postings show these three lines.
inline constexpr const char* kGagalRekap =
    "Preview tidak bisa ditampilkan, cek tanggal sistem komputer !\n"
    "* Jika tanggal sistem tidak cocok, betulkan lalu restart program.\n"
    "* Jika tanggal sistem tidak bermasalah, hubungi Customer Support- Velmora Tekindo.";

void daftar_temp_report(db::Schema& schema);

// Runs a report builder (filling `temp_report`, preparing and showing the
// layout) in one transaction. On any failure nothing it wrote stays, the user
// sees `teks_gagal` in a plain message box, and the result is false.
bool jalankan_laporan(const QString& teks_gagal, const std::function<void(db::Connection&)>& kerja);
// The failure text of the report builder running now (kGagal4 outside one):
// a preview that goes on reading its rows after the builder returned says it
// when they fail.
QString teks_gagal_berjalan();

// How many rows of `temp_report` the current user has.
qint64 jumlah_temp_report(db::Connection& conn);

// The current user's rows of `temp_report`.
class TempReport {
public:
    // `kolom`: the cells the report fills, among T1..T15, n1..n16, c1..c5.
    TempReport(db::Connection& conn, const QStringList& kolom);
    // Deletes the current user's rows (never another user's).
    void kosongkan();
    // Adds one row for the current user, cells in the order of `kolom`.
    void tambah(const QVariantList& nilai);
    // The current user's rows, the cells of `kolom`, in the order written or
    // by the given cells.
    Data baca(const QStringList& urut = {}) const;
    // The same rows as a query, for a report that lays them out as they are
    // read (Laporan(Layout, BacaBaris)).
    db::Query query(const QStringList& urut = {}) const;

private:
    db::Connection& conn_;
    QStringList kolom_;
    QString insert_;
};

// The common page header at the top of the band: "Nama :" and the cooperative's
// name (label `label_nama`), "Nama Laporan :" and the report's name (label
// `label_laporan`), "Halaman :" page "dari" pages at the right. Returns the
// height it took.
int tambah_kepala_umum(Layout& l, const QString& nama_laporan, const QString& label_nama = QStringLiteral("Label2"),
                       const QString& label_laporan = QStringLiteral("Label3"));

// Sets the cooperative's name (first `perusahaan` row) into the label.
void pasang_nama_koperasi(Layout& l, db::Connection& conn, const QString& label = QStringLiteral("Label2"));

// The letterhead: the names of the controls that show the cooperative's logo,
// name, "Badan Hukum" (`perusahaan.email`), address and "telephone / fax" in a
// layout. An empty name: the layout does not show that part.
struct Kop {
    QString logo, nama, badan_hukum, alamat, telepon;
    QString label_telepon;  // the caption "Phone / Fax :" before the numbers
};

// The slips' letterhead at the top of a band: the logo at the left and, beside
// it, the name in bold, the "Badan Hukum", the address and the phone line.
// Returns the height it took.
int tambah_kop(Bagian& band, const Kop& kop);

// Fills a letterhead from the first `perusahaan` row (empty texts without one)
// and the logo picture: the logo shows only when the cooperative has one.
void pasang_kop(Layout& l, db::Connection& conn, const Kop& kop);

// The cooperative's logo: the picture "logo.png" (or .jpg, .bmp) in the
// program folder; a null image when there is none or it cannot be read.
QImage logo_koperasi();

// The signature row at height y of a band: "Disiapkan Oleh", "Diperiksa",
// "Disetujui Oleh" over `labelsiapttd`, `labelperiksattd`, `labelsetujuttd`,
// which show their design text until a form sets them.
void tambah_tanda_tangan(Bagian& band, int y, int lebar);
// The same row where a layout places its own: each caption's and each
// bracket's left edge and width, their tops, their height, the brackets' text.
struct TempatTandaTangan {
    int x[3];
    int lebar[3];
    int lebar_ttd[3];
    int y, y_ttd, tinggi;
    QString desain;
};
void tambah_tanda_tangan(Bagian& band, const TempatTandaTangan& t);
// "Halaman :", the page, "dari", the pages, in one row where a layout places
// its own (the batch recaps): each part's left edge and width, their top and
// height, the names the layout gives them.
struct TempatHalaman {
    int x[4];
    int lebar[4];
    int y, tinggi = 225;
    Rata rata_dari = Rata::Kanan;
    const char* nama[4] = {"Label22", "Label20", "Label23", "Label21"};
    Rata rata_hal = Rata::Tengah, rata_jumlah = Rata::Tengah;  // the page and the pages
};
void tambah_halaman(Bagian& band, const TempatHalaman& t);
// The same row at the top right of a page header `kanan` wide, as the lists
// and cards place it: "Halaman :" from `kanan` - 2013 (800 wide; `x_judul`
// and `lebar_judul` move and widen it), the page right-aligned, "dari"
// centred, the pages left-aligned.
struct HalamanKanan {
    const char* nama[4];
    int y = 144;
    int x_judul = 2013, lebar_judul = 800;
};
void tambah_halaman_kanan(Bagian& band, int kanan, const HalamanKanan& h);

// The brackets' text of the batch recaps: 46 blanks between them.
QString ttd_rekap();

// The bands of a batch recap below its heading: the detail's height, the page
// footer's (0: as it is), and the report footer's with a rule across its top
// and the caption before the sums (none when `nama_total` is null). Returns
// the report footer, for the sums and signatures a recap adds below.
struct KakiRekap {
    int detail, kaki_halaman, tinggi;
    const char* nama_garis;
    QRect garis;
    const char* nama_total = nullptr;
    QRect total = {};
    const char* teks_total = "Total  :";
};
Bagian& tambah_kaki_rekap(Layout& l, const KakiRekap& k);

// Rows of "caption : text" in a band where a layout places them: the three
// parts' left edges and widths and the rows' height; each row its top and
// the names and texts of its caption, colon and text.
struct TempatJudulTitik {
    int x[3];
    int lebar[3];
    int tinggi = 225;
};
struct BarisJudulTitik {
    const char *judul, *teks, *titik, *isi;
    int y;
    const char* teks_isi = nullptr;
};
void tambah_judul_titik(Bagian& band, const TempatJudulTitik& t, std::initializer_list<BarisJudulTitik> baris);

// The names under the signatures: the logged-in user, the 'Jurubuku' and the
// 'Manager' of `pengurus`, each as "( name )"; a missing row leaves "(  )".
struct TandaTangan {
    QString siap, periksa, setuju;
};
TandaTangan baca_tanda_tangan(db::Connection& conn);
void pasang_tanda_tangan(Layout& l, const TandaTangan& t);

}  // namespace ledger::report
