// What the interest runs on savings (the monthly savings interest, the daily
// time-deposit interest) write alike under the run's lock: per account the
// interest card line, then the tax card line when there is tax, the balance
// moved by each in whole cents and the net added to the product's total; at
// the end the one journal: the expense on the debit, each product's net and
// the tax payable on the credit side.
//
//   KreditJasa k(run, tanggal, {"-", "Jasa Simp.Berjangka"}, nama_pajak + " (AUTO)");
//   for (...) k.kredit(rekening, bunga, pajak);          // the account row is the caller's to write
//   k.tutup(hasil, no_ref, keterangan, biaya, pajak, akun_pajak);
#pragma once

#include "core/uang.h"
#include "ledger/report/excel.h"
#include "savings/hasil_jasa.h"
#include "savings/jalan_simpanan.h"
#include "savings/simpanan.h"

#include <QVariantList>
#include <functional>

namespace savings {

// An interest recap's workbook: `jumlah` rows made by `baris`, each holding
// the interest in its 7th cell and the tax in its 8th, and under them a row
// empty but for the two totals.
ledger::report::LembarExcel lembar_jasa(std::vector<ledger::report::KolomExcel> kolom, int jumlah,
                                        const std::function<QVariantList(int)>& baris);

class KreditJasa {
public:
    struct Teks {
        QString no_ref, keterangan;
    };
    KreditJasa(savings::Run& run, const QDate& tanggal, const Teks& bunga, const Teks& pajak);

    // Interest and tax taken to the cent; no tax line for a tax of 0.
    void kredit(savings::Rekening& r, double bunga, double pajak);
    // The journal of the run (the tax line on `akun_pajak` whenever
    // `ada_pajak`, also of 0), then the run's card lines, totals and journal
    // into `h`.
    void tutup(HasilJasa& h, const QString& no_ref, const QString& keterangan, const savings::AkunSimpanan& biaya,
               bool ada_pajak, const savings::AkunSimpanan& akun_pajak);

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

}  // namespace savings
