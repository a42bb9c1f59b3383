/*
 * Fills the bands of a report layout with positioned controls and finds them again by name or
 * position. The typed adders pass through one private routine, which stores the control and
 * stretches its band. A table description is turned into the same calls, spread over the page
 * header, detail and report footer. Bands sit in one deque where the first five places are fixed
 * and group bands follow, so the order of insertion is part of the contract.
 */
#include "ledger/report/layout.h"

#include <stdexcept>

namespace ledger::report {

// The reference returned points into the band's vector, so the next control added to that band may
// invalidate it. Set a control's properties before adding another.
Kontrol& Bagian::tambah(Jenis j, const QString& nama, QRect kotak, const QString& teks) {
    Kontrol k;
    k.jenis = j;
    k.nama = nama;
    k.kotak = kotak;
    k.teks = teks;
    kontrol.push_back(std::move(k));
    // QRect's bottom() is y + height - 1, hence the + 1: a box at y 144, 225 high, needs 369
    // twips. The band only grows here, so a larger height set earlier stays.
    if (kotak.bottom() + 1 > tinggi) tinggi = kotak.bottom() + 1;
    return kontrol.back();
}

Kontrol& Bagian::label(const QString& nama, QRect kotak, const QString& teks, Rata rata) {
    Kontrol& k = tambah(Jenis::Label, nama, kotak, teks);
    k.rata = rata;
    return k;
}

Kontrol& Bagian::field(const QString& nama, const QString& kolom, QRect kotak, const QString& format, Rata rata) {
    Kontrol& k = tambah(Jenis::Field, nama, kotak, kolom);
    k.format = format;
    k.rata = rata;
    return k;
}

Kontrol& Bagian::jumlah(const QString& nama, const QString& kolom, QRect kotak, const QString& format, Rata rata) {
    Kontrol& k = tambah(Jenis::Jumlah, nama, kotak, kolom);
    k.format = format;
    k.rata = rata;
    return k;
}

Kontrol& Bagian::garis(const QString& nama, QRect kotak) { return tambah(Jenis::Garis, nama, kotak, {}); }

Kontrol& Bagian::kotak(const QString& nama, QRect kotak) { return tambah(Jenis::Kotak, nama, kotak, {}); }

Kontrol& Bagian::gambar(const QString& nama, QRect kotak, const QImage& img) {
    Kontrol& k = tambah(Jenis::Gambar, nama, kotak, {});
    k.gambar = img;
    return k;
}

// kepala_laporan() to kaki_laporan() and bagian(int) index these five by place; reordering them
// would return the wrong band.
Layout::Layout(QString caption_) : caption(std::move(caption_)) {
    bagian_.push_back({QStringLiteral("Section4"), JenisBagian::KepalaLaporan});
    bagian_.push_back({QStringLiteral("Section2"), JenisBagian::KepalaHalaman});
    bagian_.push_back({QStringLiteral("Section1"), JenisBagian::Detail});
    bagian_.push_back({QStringLiteral("Section3"), JenisBagian::KakiHalaman});
    bagian_.push_back({QStringLiteral("Section5"), JenisBagian::KakiLaporan});
}

// The pair goes at the end, leaving the fixed five in place: the first group gets level 0 and
// bands 5 and 6.
int Layout::grup(const QStringList& kolom, const QString& nama_kepala, const QString& nama_kaki) {
    const int level = int(grup_.size());
    bagian_.push_back({nama_kepala, JenisBagian::KepalaGrup, 0, true, level});
    bagian_.push_back({nama_kaki, JenisBagian::KakiGrup, 0, true, level});
    grup_.push_back({kolom, int(bagian_.size()) - 2, int(bagian_.size()) - 1});
    return level;
}

// The first match wins. A second group with the default names is therefore reached through
// kepala_grup(level) and kaki_grup(level), not by name.
Bagian& Layout::bagian(const QString& nama) {
    for (Bagian& b : bagian_)
        if (b.nama.compare(nama, Qt::CaseInsensitive) == 0) return b;
    throw std::logic_error("layout " + caption.toStdString() + " has no section " + nama.toStdString());
}

Bagian& Layout::bagian(int posisi) {
    if (posisi < 1 || posisi > 5) throw std::logic_error("section position out of range");
    return bagian_[size_t(posisi - 1)];
}

Kontrol& Layout::kontrol(const QString& nama) {
    for (Bagian& b : bagian_)
        for (Kontrol& k : b.kontrol)
            if (k.nama.compare(nama, Qt::CaseInsensitive) == 0) return k;
    throw std::logic_error("layout " + caption.toStdString() + " has no control " + nama.toStdString());
}

// Only fields and sums hold a column name in teks; a label's is its caption. Names differing only
// in case count as one, in the first spelling met.
QStringList Layout::kolom_terpakai() const {
    QStringList out;
    const auto tambah = [&out](const QString& k) {
        if (!out.contains(k, Qt::CaseInsensitive)) out << k;
    };
    for (const Bagian& b : bagian_)
        for (const Kontrol& k : b.kontrol)
            if (k.jenis == Jenis::Field || k.jenis == Jenis::Jumlah) tambah(k.teks);
    for (const Grup& g : grup_)
        for (const QString& k : g.kolom) tambah(k);
    return out;
}

namespace {

// Zero is a real x or y but means "not given" for a width or height, so the tests differ.
QRect di(const Tempat& t, int x, int y, int lebar, int tinggi) {
    return {t.x >= 0 ? t.x : x, t.y >= 0 ? t.y : y, t.lebar > 0 ? t.lebar : lebar, t.tinggi > 0 ? t.tinggi : tinggi};
}

}  // namespace

void tambah_tabel(Layout& l, const Tabel& t) {
    struct Letak {
        const Kolom* k;
        int x;
    };
    std::vector<Letak> kolom;
    int x = 0;
    for (const Kolom& k : t.kolom) {
        // A given x also moves the columns after it. With widths of 1000 and a gap of 100, columns
        // start at 0 and 1100; a third placed at 3000 puts the fourth at 4100.
        if (k.x >= 0) x = k.x;
        kolom.push_back({&k, x});
        x += k.lebar + t.jarak;
    }
    const int tinggi_judul = t.tinggi_judul > 0 ? t.tinggi_judul : t.tinggi;
    const int tinggi_jumlah = t.tinggi_jumlah > 0 ? t.tinggi_jumlah : t.tinggi;
    for (const Letak& c : kolom) {
        const Kolom& k = *c.k;
        if (k.judul.isEmpty()) continue;
        const QString nama = k.nama_judul.isEmpty() ? QStringLiteral("lbl") + k.field : k.nama_judul;
        Kontrol& judul = l.kepala_halaman().label(nama, di(k.di_judul, c.x, t.y_judul, k.lebar, tinggi_judul), k.judul,
                                                  k.rata_judul.value_or(k.rata));
        judul.bold(t.judul_tebal).font(k.ukuran_judul);
    }
    for (const Letak& c : kolom) {
        const Kolom& k = *c.k;
        const QRect kotak{c.x, t.y_detail, k.lebar, k.tinggi > 0 ? k.tinggi : t.tinggi};
        // The optional is tested for presence, so an empty text still makes a label, which a form
        // can fill later by name.
        if (k.label)
            l.detail().label(k.nama_field, kotak, *k.label, k.rata);
        else
            l.detail().field(k.nama_field.isEmpty() ? k.field : k.nama_field, k.field, kotak, k.format, k.rata);
    }
    // Rules first, then the sums: a reader of the recorded page sees the
    // footer's rules before its figures, as the page is read.
    for (const Letak& c : kolom)
        if (c.k->jumlah && !c.k->nama_garis.isEmpty())
            l.kaki_laporan().garis(c.k->nama_garis, {c.x, t.y_jumlah - 60, c.k->lebar, 0});
    for (const Letak& c : kolom) {
        const Kolom& k = *c.k;
        if (!k.jumlah) continue;
        l.kaki_laporan().jumlah(k.nama_jumlah.isEmpty() ? QStringLiteral("sum") + k.field : k.nama_jumlah, k.field,
                                di(k.di_jumlah, c.x, t.y_jumlah, k.lebar, tinggi_jumlah),
                                k.format.isEmpty() ? QString(kFormatUang) : k.format, k.rata);
    }
}

}  // namespace ledger::report
