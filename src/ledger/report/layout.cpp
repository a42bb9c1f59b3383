#include "ledger/report/layout.h"

#include <stdexcept>

namespace ledger::report {

Kontrol& Bagian::tambah(Jenis j, const QString& nama, QRect kotak, const QString& teks) {
    Kontrol k;
    k.jenis = j;
    k.nama = nama;
    k.kotak = kotak;
    k.teks = teks;
    kontrol.push_back(std::move(k));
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

Layout::Layout(QString caption_) : caption(std::move(caption_)) {
    bagian_.push_back({QStringLiteral("Section4"), JenisBagian::KepalaLaporan});
    bagian_.push_back({QStringLiteral("Section2"), JenisBagian::KepalaHalaman});
    bagian_.push_back({QStringLiteral("Section1"), JenisBagian::Detail});
    bagian_.push_back({QStringLiteral("Section3"), JenisBagian::KakiHalaman});
    bagian_.push_back({QStringLiteral("Section5"), JenisBagian::KakiLaporan});
}

int Layout::grup(const QStringList& kolom, const QString& nama_kepala, const QString& nama_kaki) {
    const int level = int(grup_.size());
    bagian_.push_back({nama_kepala, JenisBagian::KepalaGrup, 0, true, level});
    bagian_.push_back({nama_kaki, JenisBagian::KakiGrup, 0, true, level});
    grup_.push_back({kolom, int(bagian_.size()) - 2, int(bagian_.size()) - 1});
    return level;
}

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

}  // namespace ledger::report
