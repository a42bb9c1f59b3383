// A list report's pages laid out by hand for its floor: the design (the
// bands' heights, each shown control's box and caption) taken once from the
// program's own layout, then, per page, every text put at its place on the
// paper: the report header on the first page, the page header with its page
// number, one detail band per row, the page footer at the foot, the report
// footer with its sums, and the page count written in at the end. Groups are
// left out: a floor over a grouped report places its bands itself.
#pragma once

#include "core/clock.h"
#include "ledger/report/layout.h"

#include <QRect>
#include <QString>

#include <algorithm>
#include <vector>

namespace bare {

struct Letak {
    QRect kotak;
    QString teks;
};
using Lembar = std::vector<Letak>;

class SusunHalaman {
public:
    explicit SusunHalaman(const ledger::report::Layout& l) : kiri_(l.margin_kiri), atas_(l.margin_atas) {
        for (int b = 0; b < 5; ++b) {
            const ledger::report::Bagian& band = l.bagian_ke(b);
            Pita& p = pita_[b];
            p.tampil = band.tampil;
            p.tinggi = band.tinggi;
            for (const ledger::report::Kontrol& k : band.kontrol)
                if (k.tampil) p.isi.push_back({k.kotak, k.teks, k.jenis, k.format});
        }
        batas_ = l.tinggi_kertas - l.margin_bawah - (pita_[3].tampil ? pita_[3].tinggi : 0);
    }

    // A band's shown controls in drawing order: its fields and sums take
    // their texts from the caller, by this position.
    struct Isi {
        QRect kotak;
        QString teks;  // a label's caption, or the column a field shows
        ledger::report::Jenis jenis;
        QString format;
    };
    const std::vector<Isi>& isi(int band) const { return pita_[band].isi; }

    // One row's detail band; `teks(i)` the text of its i-th control.
    template <class Teks>
    void baris(Teks&& teks) {
        if (halaman.empty()) buka();
        taruh(2, teks);
    }

    // The report footer (`teks(i)` its sums' texts) and the last page's foot.
    template <class Teks>
    void selesai(Teks&& teks) {
        if (halaman.empty()) buka();
        taruh(4, teks);
        kaki();
        const QString total = QString::number(halaman.size());
        for (const auto& [h, i] : total_) halaman[h][i].teks.replace(QLatin1String("%P"), total);
    }

    std::vector<Lembar> halaman;

private:
    struct Pita {
        bool tampil = true;
        int tinggi = 0;
        std::vector<Isi> isi;
    };

    template <class Teks>
    void taruh(int b, Teks& teks) {
        const Pita& p = pita_[b];
        if (!p.tampil) return;
        if (y_ + p.tinggi > batas_ && !kosong_) {
            kaki();
            buka();
        }
        pasang(b, teks);
        kosong_ = false;
    }

    void buka() {
        // Room for as many things as the page before held.
        if (!halaman.empty()) isi_ = std::max(isi_, halaman.back().size());
        halaman.emplace_back().reserve(isi_);
        y_ = atas_;
        const auto tanpa = [](size_t) { return QString(); };
        if (halaman.size() == 1) pasang(0, tanpa);
        pasang(1, tanpa);
        kosong_ = true;
    }

    void kaki() {
        if (!pita_[3].tampil) return;
        y_ = batas_;
        const auto tanpa = [](size_t) { return QString(); };
        pasang(3, tanpa);
    }

    template <class Teks>
    void pasang(int b, Teks& teks) {
        const Pita& p = pita_[b];
        if (!p.tampil) return;
        Lembar& h = halaman.back();
        for (size_t i = 0; i < p.isi.size(); ++i) {
            const Isi& k = p.isi[i];
            Letak l{k.kotak.translated(kiri_, y_), {}};
            if (k.jenis == ledger::report::Jenis::Label) {
                l.teks = k.teks;
                if (l.teks.contains(QLatin1Char('%'))) {
                    l.teks.replace(QLatin1String("%p"), QString::number(halaman.size()));
                    if (l.teks.contains(QLatin1String("%d"))) {
                        if (tanggal_.isNull()) tanggal_ = core::hari_ini().toString(QStringLiteral("dd/MM/yyyy"));
                        l.teks.replace(QLatin1String("%d"), tanggal_);
                    }
                    if (l.teks.contains(QLatin1String("%P"))) total_.emplace_back(halaman.size() - 1, h.size());
                }
            } else if (k.jenis == ledger::report::Jenis::Field || k.jenis == ledger::report::Jenis::Jumlah) {
                l.teks = teks(i);
            }
            h.push_back(std::move(l));
        }
        y_ += p.tinggi;
    }

    Pita pita_[5];
    int kiri_, atas_, batas_ = 0, y_ = 0;
    size_t isi_ = 0;
    bool kosong_ = true;
    std::vector<std::pair<size_t, size_t>> total_;
    QString tanggal_;
};

}  // namespace bare
