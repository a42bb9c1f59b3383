// Lays out a report page by page and draws the pages. One pass over the rows:
// each band is placed where the previous one ended; a band that does not fit
// above the page footer opens the next page. Sums are kept as the rows pass.
#include "ledger/report/report.h"

#include "core/clock.h"
#include "core/format.h"
#include "db/connection.h"
#include "ui/tanggal.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <limits>
#include <stdexcept>

namespace ledger::report {

// ---- rows

Data Data::dari_query(db::Query& q, size_t baris) {
    Data d;
    // The column names come with the first row: room for the rest after it.
    if (d.baca(q, 1) == 1) {
        d.sel_.reserve(baris * size_t(d.kolom_.size()));
        d.baca(q, std::numeric_limits<int>::max());
    }
    return d;
}

Data Data::dari_sql(db::Connection& conn, const QString& sql, const QVariantList& params) {
    db::Query q = conn.query(sql, params);
    return dari_query(q);
}

int Data::indeks(const QString& kolom) const {
    for (int i = 0; i < kolom_.size(); ++i)
        if (kolom_[i].compare(kolom, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int Data::baca(db::Query& q, int maks) {
    int n = 0;
    while (n < maks && q.next()) {
        if (kolom_.isEmpty())
            for (int c = 0; c < q.columnCount(); ++c) kolom_ << q.columnName(c);
        for (int c = 0; c < kolom_.size(); ++c) sel_.push_back(q.value(c));
        ++n;
    }
    if (kolom_.isEmpty())  // no row: the column names still bind the fields
        for (int c = 0; c < q.columnCount(); ++c) kolom_ << q.columnName(c);
    return n;
}

void Data::lepas_sebelum(int baris) {
    if (baris <= awal_ || kolom_.isEmpty()) return;
    const size_t n = std::min(size_t(baris - awal_), sel_.size() / size_t(kolom_.size()));
    sel_.erase(sel_.begin(), sel_.begin() + std::ptrdiff_t(n * size_t(kolom_.size())));
    awal_ += int(n);
}

BacaBaris baca_query(db::Query q) {
    auto query = std::make_shared<db::Query>(std::move(q));
    return [query](Data& d, int maks) { return d.baca(*query, maks); };
}
void Data::salah_jumlah_sel() { throw std::logic_error("report row has the wrong number of cells"); }

void Data::tambah(const QVariantList& baris) {
    if (baris.size() != kolom_.size()) salah_jumlah_sel();
    for (const QVariant& v : baris) sel_.push_back(v);
}

void Data::tambah(QVariantList&& baris) {
    if (baris.size() != kolom_.size()) salah_jumlah_sel();
    for (QVariant& v : baris) sel_.push_back(std::move(v));
}

// ---- layout into pages

namespace {

// How a field writes its value: told once per control from its format, not
// again for every row.
enum class Bentuk { ApaAdanya, Tanggal, TanggalBulan, Angka };

Bentuk bentuk(const QString& format) {
    if (format.isEmpty()) return Bentuk::ApaAdanya;
    if (format == QLatin1String(kFormatTanggal)) return Bentuk::Tanggal;
    if (format == QLatin1String(kFormatTanggalBulan)) return Bentuk::TanggalBulan;
    return Bentuk::Angka;
}

QString teks_nilai(const QVariant& v, Bentuk b, const QString& format) {
    if (v.isNull()) return {};
    if (b == Bentuk::ApaAdanya) return v.toString();
    if (b == Bentuk::Tanggal) return ui::tanggal_tampil(v.toString());
    // The short month name in the locale's words ("05-Mei-23").
    if (b == Bentuk::TanggalBulan) return ui::tanggal_pendek(v.toString());
    // A text column under a number format (a collateral's description)
    // prints as written unless it reads as a number.
    if (v.typeId() == QMetaType::QString) {
        bool angka = false;
        const double x = v.toString().trimmed().toDouble(&angka);
        return angka ? core::format_angka(x, format) : v.toString();
    }
    return core::format_angka(v.toDouble(), format);
}

}  // namespace

// Lays out the rows as they come: the pages so far, the open groups and
// their sums. It reads a row only while it is the last one laid out, or the
// last detail row (for the page footer), so the rows before can go.
class Penyusun {
public:
    Penyusun(const Layout& l, const Data& d, std::vector<Halaman>& h) : L(&l), D(&d), H(&h) {
        const auto& bands = L->semua_bagian();
        sel_.resize(bands.size());
        const int rapor = L->jumlah_grup();  // scope of sums over the whole report
        for (size_t b = 0; b < bands.size(); ++b) {
            const Bagian& band = bands[b];
            for (const Kontrol& k : band.kontrol) {
                int col = -1, slot = -1;
                if (k.jenis == Jenis::Field || k.jenis == Jenis::Jumlah) col = kolom(k.teks);
                if (k.jenis == Jenis::Jumlah) {
                    const bool grup = band.jenis == JenisBagian::KakiGrup || band.jenis == JenisBagian::KepalaGrup;
                    slot = int(jumlah_.size());
                    jumlah_.push_back({grup ? band.level : rapor, col, 0.0});
                }
                sel_[b].push_back({col, slot, bentuk(k.format),
                                   k.jenis == Jenis::Label && k.teks.contains(QLatin1Char('%'))});
            }
        }
        for (int g = 0; g < L->jumlah_grup(); ++g) {
            std::vector<int> cols;
            for (const QString& c : L->kolom_grup(g)) cols.push_back(kolom(c));
            grup_.push_back(std::move(cols));
        }
        const Bagian& kaki = bands[3];
        batas_ = L->tinggi_kertas - L->margin_bawah - (kaki.tampil ? kaki.tinggi : 0);
    }

    // The report moved: the same layout, rows and pages at their new places.
    void ikat(const Layout& l, const Data& d, std::vector<Halaman>& h) {
        L = &l;
        D = &d;
        H = &h;
    }

    void mulai(bool ada_baris) { buka(ada_baris ? 0 : -1); }

    void tambah(int r) {
        const int levels = L->jumlah_grup();
        const int mulai = r == 0 ? 0 : berubah(r);
        if (r > 0)
            for (int g = levels - 1; g >= mulai; --g) tutup_grup(g, r - 1);
        for (int g = mulai; g < levels; ++g) tempatkan(indeks(JenisBagian::KepalaGrup, g), r);
        tempatkan(2, r);
        for (Jumlah& j : jumlah_) j.nilai += D->nilai(r, j.kolom).toDouble();
        terakhir_ = r;
    }

    void selesai(int n) {
        if (n > 0)
            for (int g = L->jumlah_grup() - 1; g >= 0; --g) tutup_grup(g, n - 1);
        tempatkan(4, n - 1);
        tutup(n - 1);
        const QString total = QString::number(H->size());
        for (const auto& [page, item] : total_)
            (*H)[size_t(page)].isi[size_t(item)].teks.replace(QLatin1String("%P"), total);
    }

    // The first row still read.
    int baris_perlu() const { return row_terakhir_ >= 0 ? std::min(row_terakhir_, terakhir_) : terakhir_; }

private:
    struct Jumlah {
        int scope;  // group level, or the number of levels for the report
        int kolom;
        double nilai;
    };

    int kolom(const QString& nama) const {
        const int c = D->indeks(nama);
        if (c < 0)
            throw std::runtime_error("report " + L->caption.toStdString() + ": no column " + nama.toStdString());
        return c;
    }

    int indeks(JenisBagian j, int level) const {
        const auto& bands = L->semua_bagian();
        for (size_t b = 5; b < bands.size(); ++b)
            if (bands[b].jenis == j && bands[b].level == level) return int(b);
        return -1;
    }

    // The outermost group level whose columns differ from the previous row.
    int berubah(int r) const {
        for (size_t g = 0; g < grup_.size(); ++g)
            for (int c : grup_[g])
                if (D->nilai(r, c) != D->nilai(r - 1, c)) return int(g);
        return int(grup_.size());
    }

    void tutup_grup(int g, int row) {
        tempatkan(indeks(JenisBagian::KakiGrup, g), row);
        for (Jumlah& j : jumlah_)
            if (j.scope == g) j.nilai = 0;
    }

    void buka(int row) {
        // A page holds about as many things as the one before: room made
        // once, not grown step by step, which moved every text drawn.
        if (!H->empty()) isi_ = std::max(isi_, H->back().isi.size());
        H->emplace_back().isi.reserve(isi_);
        y_ = L->margin_atas;
        if (H->size() == 1) pasang(0, row);
        pasang(1, row);
        kosong_ = true;
    }

    void tutup(int row) {
        const Bagian& kaki = L->bagian_ke(3);
        if (kaki.tampil) {
            y_ = batas_;
            pasang(3, row);
        }
    }

    void tempatkan(int b, int row) {
        const Bagian& band = L->bagian_ke(b);
        if (!band.tampil) return;
        // A band taller than the page still goes on a page of its own.
        if (y_ + band.tinggi > batas_ && !kosong_) {
            tutup(row_terakhir_);
            buka(row);
        }
        pasang(b, row);
        kosong_ = false;
        if (band.jenis == JenisBagian::Detail) row_terakhir_ = row;
    }

    // Puts the band's controls at the current height and moves below it.
    void pasang(int b, int row) {
        const Bagian& band = L->bagian_ke(b);
        if (!band.tampil) return;
        Halaman& page = H->back();
        const std::vector<Sel>& sel = sel_[size_t(b)];
        for (size_t i = 0; i < band.kontrol.size(); ++i) {
            const Kontrol& k = band.kontrol[i];
            if (!k.tampil) continue;
            Gambaran g{&k, k.kotak.translated(L->margin_kiri, y_), {}};
            switch (k.jenis) {
            case Jenis::Label:
                g.teks = k.teks;
                if (sel[i].token) token(g.teks, page);
                break;
            case Jenis::Field:
                if (row >= 0) g.teks = teks_nilai(D->nilai(row, sel[i].kolom), sel[i].bentuk, k.format);
                break;
            case Jenis::Jumlah:
                g.teks = core::format_angka(jumlah_[size_t(sel[i].slot)].nilai, k.format);
                break;
            default:
                break;
            }
            page.isi.push_back(std::move(g));
        }
        y_ += band.tinggi;
    }

    void token(QString& t, const Halaman& page) {
        t.replace(QLatin1String("%p"), QString::number(H->size()));
        if (t.contains(QLatin1String("%d"))) {
            // Read once a report: a slip per member prints the date on every slip.
            if (tanggal_.isNull()) tanggal_ = ui::tanggal_tampil(core::hari_ini());
            t.replace(QLatin1String("%d"), tanggal_);
        }
        if (t.contains(QLatin1String("%P"))) total_.push_back({int(H->size()) - 1, int(page.isi.size())});
    }

    const Layout* L;
    const Data* D;
    std::vector<Halaman>* H;
    // What a control shows: the column of a field or sum, the slot of a sum,
    // how a field writes its value, whether a label holds a "%" token.
    struct Sel {
        int kolom, slot;
        Bentuk bentuk;
        bool token;
    };
    std::vector<std::vector<Sel>> sel_;  // per band, per control
    std::vector<std::vector<int>> grup_;          // column indexes per group level
    std::vector<Jumlah> jumlah_;
    std::vector<std::pair<int, int>> total_;  // labels waiting for the page count
    QString tanggal_;  // the print date, "%d"
    size_t isi_ = 0;   // the most things a page held so far
    int y_ = 0, batas_ = 0, row_terakhir_ = -1, terakhir_ = 0;
    bool kosong_ = true;
};

namespace {

// Rows a block reads while the first page is laid out: a page holds some
// dozens, so the first page waits for little more than its own.
constexpr int kBlokPertama = 256;

}  // namespace

Laporan::Laporan(Layout layout, Data data) : layout_(std::move(layout)), data_(std::move(data)) {}

Laporan::Laporan(Layout layout, BacaBaris baca)
    : layout_(std::move(layout)), baca_(std::move(baca)), bertahap_(true) {}

Laporan::Laporan(Laporan&&) noexcept = default;
Laporan& Laporan::operator=(Laporan&&) noexcept = default;
Laporan::~Laporan() = default;

Layout& Laporan::layout() {
    if (!bertahap_) halaman_.clear();
    // Its rows are gone as they are laid out: a change would show on some pages only.
    else if (penyusun_ || !baca_ || gagal_)
        throw std::logic_error("report " + layout_.caption.toStdString() + " is laid out already");
    return layout_;
}

void Laporan::susun() {
    std::vector<Halaman> h;
    Penyusun p(layout_, data_, h);
    const int n = data_.baris();
    p.mulai(n > 0);
    for (int r = 0; r < n; ++r) p.tambah(r);
    p.selesai(n);
    halaman_ = std::move(h);
}

void Laporan::mulai() {
    halaman_.clear();
    penyusun_ = std::make_unique<Penyusun>(layout_, data_, halaman_);
    penyusun_->mulai(data_.baris() > 0);
}

bool Laporan::lanjutkan(int baris) {
    if (gagal_) throw std::runtime_error("the report's rows could not be read");
    if (!baca_) return true;
    try {
        const int dari = data_.baris();
        const int dibaca = baca_(data_, baris);
        if (!penyusun_) mulai();
        penyusun_->ikat(layout_, data_, halaman_);
        const int n = data_.baris();
        for (int r = dari; r < n; ++r) penyusun_->tambah(r);
        if (n > 0) data_.lepas_sebelum(penyusun_->baris_perlu());
        if (dibaca < baris) {
            penyusun_->selesai(n);
            penyusun_.reset();
            baca_ = nullptr;
        }
    } catch (...) {
        // Half a report is no report: what was laid out goes with the rows.
        gagal_ = true;
        baca_ = nullptr;
        penyusun_.reset();
        halaman_.clear();
        throw;
    }
    return !baca_;
}

int Laporan::halaman_siap() const {
    if (gagal_) return 0;
    if (!baca_) return int(halaman_.size());
    return std::max(0, int(halaman_.size()) - 1);
}

int Laporan::susun_sampai(int n) {
    // A report handed all its rows is laid out whole: nothing else would lay
    // it out before the preview draws the pages ready.
    if (!bertahap_) return int(halaman().size());
    while (halaman_siap() < n && !lanjutkan(kBlokPertama)) {
    }
    return halaman_siap();
}

const std::vector<Halaman>& Laporan::halaman() {
    if (gagal_) throw std::runtime_error("the report's rows could not be read");
    if (baca_) {
        while (!lanjutkan(4096)) {
        }
    } else if (halaman_.empty()) {
        susun();
    }
    return halaman_;
}

// ---- drawing

namespace {

// The font a text is drawn in: its control's, made smaller (down to four
// fifths) when one word of it, a number or a date, is wider than its box, or
// when its words wrap to more lines than the box holds, as they do in fonts
// wider than the layout's own; a word cut short would read as another number,
// a line pushed out of its box is not printed at all.
QFont huruf_muat(const QFont& dasar, const Kontrol& k, const Gambaran& g) {
    QFont f = dasar;
    f.setBold(k.tebal);
    if (k.ukuran > 0) f.setPixelSize(qRound(k.ukuran * 20));
    if (g.kotak.width() <= 0) return f;
    const QStringList kata = g.teks.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto muat = [&](const QFont& h) {
        const QFontMetrics fm(h);
        for (const QString& k : kata)
            if (fm.horizontalAdvance(k) > g.kotak.width()) return false;
        const QRect perlu =
            fm.boundingRect(QRect(0, 0, g.kotak.width(), 1000000), Qt::AlignLeft | Qt::TextWordWrap, g.teks);
        return perlu.height() <= std::max(g.kotak.height(), fm.height());
    };
    const int terkecil = f.pixelSize() * 4 / 5;
    while (f.pixelSize() > terkecil && !muat(f)) f.setPixelSize(f.pixelSize() - 2);
    return f;
}

}  // namespace

void Laporan::gambar(QPainter& p, int i) {
    const Halaman& page = (i < halaman_siap() ? halaman_ : halaman())[size_t(i)];
    // Before the last row the page count is not known: it shows blank.
    const bool tanpa_total = !selesai();
    QFont dasar(layout_.font);
    dasar.setPixelSize(qRound(layout_.ukuran_font * 20));
    p.setFont(dasar);
    p.setPen(QPen(Qt::black, 15));
    for (const Gambaran& g : page.isi) {
        const Kontrol& k = *g.kontrol;
        const QRect& r = g.kotak;
        switch (k.jenis) {
        case Jenis::Garis:
            p.drawLine(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
            break;
        case Jenis::Kotak:
            p.drawRect(r);
            break;
        case Jenis::Gambar: {
            // Scaled into its box from the top left, never stretched out of shape.
            if (k.gambar.isNull()) break;
            const QSize s = k.gambar.size().scaled(r.size(), Qt::KeepAspectRatio);
            p.drawImage(QRect(r.topLeft(), s), k.gambar);
            break;
        }
        default: {
            const QFont f = huruf_muat(dasar, k, g);
            p.setFont(f);
            const int align = k.rata == Rata::Kanan ? Qt::AlignRight : k.rata == Rata::Tengah ? Qt::AlignHCenter : Qt::AlignLeft;
            if (tanpa_total && g.teks.contains(QLatin1String("%P")))
                p.drawText(r, align | Qt::AlignTop | Qt::TextWordWrap, QString(g.teks).remove(QLatin1String("%P")));
            else
                p.drawText(r, align | Qt::AlignTop | Qt::TextWordWrap, g.teks);
            p.setFont(dasar);
        }
        }
    }
}

QStringList Laporan::teks_terpotong() {
    QStringList out;
    QFont dasar(layout_.font);
    dasar.setPixelSize(qRound(layout_.ukuran_font * 20));
    for (const Halaman& page : halaman())
        for (const Gambaran& g : page.isi) {
            const Kontrol& k = *g.kontrol;
            if (g.teks.isEmpty() || k.jenis == Jenis::Garis || k.jenis == Jenis::Kotak || k.jenis == Jenis::Gambar)
                continue;
            const QFontMetrics fm(huruf_muat(dasar, k, g));
            const QRect perlu = fm.boundingRect(QRect(0, 0, g.kotak.width(), 1000000), Qt::AlignLeft | Qt::TextWordWrap, g.teks);
            bool kata_lebar = false;
            for (const QString& kata : g.teks.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                kata_lebar = kata_lebar || fm.horizontalAdvance(kata) > g.kotak.width();
            if (kata_lebar || perlu.height() > std::max(g.kotak.height(), fm.height()))
                out << QStringLiteral("%1: %2").arg(k.nama, g.teks);
        }
    return out;
}

Rekaman Laporan::rekam() {
    Rekaman out;
    for (const Halaman& page : halaman()) {
        auto& lines = out.halaman.emplace_back();
        lines.reserve(page.isi.size());
        for (const Gambaran& g : page.isi)
            lines.push_back({g.kontrol->nama, g.kontrol->jenis, g.kotak.left(), g.kotak.top(), g.teks});
    }
    return out;
}

// ---- recorder

QStringList Rekaman::teks(int i) const {
    QStringList out;
    for (const Baris& b : halaman[size_t(i)])
        if (b.jenis == Jenis::Label || b.jenis == Jenis::Field || b.jenis == Jenis::Jumlah) out << b.teks;
    return out;
}

QString Rekaman::teks(int i, const QString& nama) const {
    for (const Baris& b : halaman[size_t(i)])
        if (b.nama.compare(nama, Qt::CaseInsensitive) == 0) return b.teks;
    return {};
}

QString Rekaman::daftar() const {
    QString out;
    for (size_t i = 0; i < halaman.size(); ++i) {
        out += QStringLiteral("== halaman %1 dari %2\n").arg(i + 1).arg(halaman.size());
        for (const Baris& b : halaman[i]) {
            QString t = b.teks;
            if (b.jenis == Jenis::Garis) t = QStringLiteral("[garis]");
            if (b.jenis == Jenis::Kotak) t = QStringLiteral("[kotak]");
            if (b.jenis == Jenis::Gambar) t = QStringLiteral("[gambar]");
            out += QStringLiteral("%1 %2 %3 %4\n").arg(b.x, 6).arg(b.y, 6).arg(b.nama, -16).arg(t);
        }
    }
    return out;
}

}  // namespace ledger::report
