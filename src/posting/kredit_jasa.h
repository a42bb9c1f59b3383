// What the interest runs on savings (the monthly savings interest, the daily
// time-deposit interest) write alike under the run's lock: per account the
// interest card line, then the tax card line when there is tax, the balance
// moved by each in whole cents and the net added to the product's total; at
// the end the one journal: the expense on the debit, each product's net and
// the tax payable on the credit side.
//
//   KreditJasa k(run, tanggal, {"-", "Jasa Simp.Berjangka"}, nama_pajak + " (AUTO)");
//   for (...) k.kredit(rekening, bunga, pajak);          // the account row is the caller's to write
//   k.tutup(hasil, no_ref, keterangan, biaya, pajak ? &akun_pajak : nullptr);
#pragma once

#include "core/uang.h"
#include "posting/hasil_jasa.h"
#include "savings/jalan_simpanan.h"
#include "savings/simpanan.h"

#include <QVariantList>

namespace posting {

// The total row of an interest recap's workbook: `lebar` cells, empty but
// the interest at `kolom_bunga` and the tax beside it.
QVariantList baris_total_jasa(int lebar, int kolom_bunga, const core::JumlahSen& bunga, const core::JumlahSen& pajak);

class KreditJasa {
public:
    struct Teks {
        QString no_ref, keterangan;
    };
    KreditJasa(savings::Run& run, const QDate& tanggal, const Teks& bunga, const Teks& pajak);

    // Interest and tax taken to the cent; no tax line for a tax of 0.
    void kredit(savings::Rekening& r, double bunga, double pajak);
    // The journal of the run (the tax line whenever `akun_pajak` is given,
    // also of 0), then the run's card lines, totals and journal into `h`.
    void tutup(HasilJasa& h, const QString& no_ref, const QString& keterangan, const savings::AkunSimpanan& biaya,
               const savings::AkunSimpanan* akun_pajak);

    int kartu() const { return kartu_; }
    double bunga() const { return total_bunga_.rupiah(); }
    double pajak() const { return total_pajak_.rupiah(); }

private:
    savings::Run& run_;
    QDate tanggal_;
    savings::BarisKartu bunga_, pajak_;
    core::JumlahSen total_bunga_, total_pajak_;
    int kartu_ = 0;
};

}  // namespace posting
