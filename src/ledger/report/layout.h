// A report layout, built in code: a caption, the paper and its margins, and the
// bands (report header, page header, group headers, detail, group footers, page
// footer, report footer), each holding named controls placed in twips.
//
//   Layout l(QStringLiteral("Jurnal Manual"));
//   l.kepala_halaman().label("Label2", {1656, 144, 4000, 225});
//   l.detail().field("Text3", "debet", {6000, 0, 1800, 225}, kFormatUang, Rata::Kanan);
//   l.kaki_laporan().jumlah("Function1", "debet", {6000, 60, 1800, 225}, kFormatUang, Rata::Kanan);
//   l.set_teks("Label2", nama_koperasi);      // a caption set at run time
//
// Control positions are relative to their band; x counts from the left margin.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace ledger::report {

inline constexpr const char* kFormatUang = "#,##0.00";
inline constexpr const char* kFormatBulat = "#,##0";
inline constexpr const char* kFormatKurung = "#,##0.00;(#,##0.00)";
// An ISO date column shown day/month/year.
inline constexpr const char* kFormatTanggal = "dd/mm/yyyy";
// An ISO date column shown with the month's short name in the locale's words ("14-Mar-24").
inline constexpr const char* kFormatTanggalBulan = "dd-mmm-yy";

enum class Jenis { Label, Field, Jumlah, Garis, Kotak, Gambar };
enum class Rata { Kiri, Tengah, Kanan };

struct Kontrol {
    Jenis jenis = Jenis::Label;
    QString nama;
    QRect kotak;     // twips in the band; a line runs along its top or left edge (one side 0)
    QString teks;    // a label's caption ("%p", "%P", "%d" are replaced), or the bound column
    QString format;  // number or date format of fields and sums; empty: the value as stored
    Rata rata = Rata::Kiri;
    bool tebal = false;
    double ukuran = 0;  // font size in points; 0 takes the layout's
    bool tampil = true;
    QImage gambar;

    Kontrol& bold(bool b = true) { tebal = b; return *this; }
    Kontrol& font(double pt) { ukuran = pt; return *this; }
};

enum class JenisBagian { KepalaLaporan, KepalaHalaman, KepalaGrup, Detail, KakiGrup, KakiHalaman, KakiLaporan };

struct Bagian {
    QString nama;  // "Section1" .. as the layouts name them
    JenisBagian jenis;
    int tinggi = 0;  // twips
    bool tampil = true;
    int level = -1;  // the group level of a group header or footer
    std::vector<Kontrol> kontrol;

    Bagian& setTinggi(int twips) { tinggi = twips; return *this; }
    Kontrol& label(const QString& nama, QRect kotak, const QString& teks = {}, Rata rata = Rata::Kiri);
    Kontrol& field(const QString& nama, const QString& kolom, QRect kotak, const QString& format = {},
                   Rata rata = Rata::Kiri);
    // The sum of a column over the group (in a group footer) or over the report.
    Kontrol& jumlah(const QString& nama, const QString& kolom, QRect kotak, const QString& format = kFormatUang,
                    Rata rata = Rata::Kanan);
    Kontrol& garis(const QString& nama, QRect kotak);
    Kontrol& kotak(const QString& nama, QRect kotak);
    Kontrol& gambar(const QString& nama, QRect kotak, const QImage& img);

private:
    Kontrol& tambah(Jenis j, const QString& nama, QRect kotak, const QString& teks);
};

class Layout {
public:
    explicit Layout(QString caption);

    QString caption;  // the preview window's title
    int lebar_kertas = 11906;  // A4 portrait, twips
    int tinggi_kertas = 16838;
    int margin_kiri = 1000, margin_kanan = 1000, margin_atas = 500, margin_bawah = 500;
    QString font = QStringLiteral("Arial");
    double ukuran_font = 8.25;

    Bagian& kepala_laporan() { return bagian_[0]; }  // Section4
    Bagian& kepala_halaman() { return bagian_[1]; }  // Section2
    Bagian& detail() { return bagian_[2]; }          // Section1
    Bagian& kaki_halaman() { return bagian_[3]; }    // Section3
    Bagian& kaki_laporan() { return bagian_[4]; }    // Section5

    // Adds a group level inside those already added: the rows (ordered by these
    // columns) are grouped by them; returns the level. Its bands are
    // kepala_grup(level) and kaki_grup(level).
    int grup(const QStringList& kolom, const QString& nama_kepala = QStringLiteral("Section6"),
             const QString& nama_kaki = QStringLiteral("Section7"));
    Bagian& kepala_grup(int level) { return bagian_[size_t(grup_[size_t(level)].kepala)]; }
    Bagian& kaki_grup(int level) { return bagian_[size_t(grup_[size_t(level)].kaki)]; }
    int jumlah_grup() const { return int(grup_.size()); }
    const QStringList& kolom_grup(int level) const { return grup_[size_t(level)].kolom; }

    // A band by its name, or by position in the order report header (1), page
    // header (2), detail (3), page footer (4), report footer (5).
    Bagian& bagian(const QString& nama);
    Bagian& bagian(int posisi);
    const std::deque<Bagian>& semua_bagian() const { return bagian_; }
    const Bagian& bagian_ke(int i) const { return bagian_[size_t(i)]; }

    // A control by its name (unique in the layout). Unknown names are a
    // programming error and throw std::logic_error.
    Kontrol& kontrol(const QString& nama);
    void set_teks(const QString& nama, const QString& teks) { kontrol(nama).teks = teks; }
    void set_tampil(const QString& nama, bool tampil) { kontrol(nama).tampil = tampil; }

    // Width between the margins.
    int lebar_isi() const { return lebar_kertas - margin_kiri - margin_kanan; }

    // The columns its fields, sums and groups read, each once, in the order
    // met: what a report over a wide scratch row needs to read back.
    QStringList kolom_terpakai() const;

private:
    struct Grup {
        QStringList kolom;
        int kepala, kaki;
    };
    std::deque<Bagian> bagian_;  // references stay valid as bands are added
    std::vector<Grup> grup_;
};

// Where a column's heading or sum stands when not exactly over its field (the
// batch recaps keep the places they were drawn at): each part given replaces
// the field's x and width or the table's y and height.
struct Tempat {
    int x = -1, y = -1;         // -1: the field's x, the table's y
    int lebar = 0, tinggi = 0;  // 0: the field's width, the table's height
};

// One column of a report whose body is a table: its heading in the page
// header, its field in the detail and, when summed, its total in the report
// footer, at the same x and width unless placed apart.
struct Kolom {
    QString judul;  // heading text; empty: no heading
    QString field;  // the bound column
    QString format;
    int lebar = 0;
    bool jumlah = false;  // a sum of the column in the report footer
    Rata rata = Rata::Kiri;
    // Control names as the layout gives them; empty names are made from the field.
    QString nama_judul, nama_field, nama_jumlah;
    QString nama_garis;  // a rule over the sum, when named
    int x = -1;          // -1: after the previous column, `Tabel::jarak` apart
    Tempat di_judul, di_jumlah;
    int tinggi = 0;                  // the field's height; 0: the table's
    std::optional<Rata> rata_judul;  // the heading's alignment when not the field's
    double ukuran_judul = 0;         // the heading's font size; 0: the layout's
    // A label in the detail in place of a field (`field` empty), named
    // `nama_field`: the same text on every row, which a form may set.
    std::optional<QString> label;
};

struct Tabel {
    std::vector<Kolom> kolom;
    int y_judul = 0;    // in the page header
    int y_detail = 0;   // in the detail
    int y_jumlah = 60;  // in the report footer; a rule sits 60 twips above
    int tinggi = 225;
    int tinggi_judul = 0, tinggi_jumlah = 0;  // 0: `tinggi`
    int jarak = 100;
    bool judul_tebal = true;
};

// Adds the table's headings to the page header, its fields to the detail and
// its sums (with their rules) to the report footer, each after what the band
// already holds.
void tambah_tabel(Layout& l, const Tabel& t);

}  // namespace ledger::report
