/*
 * Puts the subsystem's windows and printed reports into their registries. A window goes in as a
 * key with a factory lambda, so nothing is built until its factory runs, and the reports go in
 * through the daftar_laporan functions of their own sources. The widgets are made without a
 * parent, which leaves their lifetime to whoever calls the factory.
 */
#include "posting/module.h"

#include "db/schema.h"
#include "posting/bayar_angsuran_form.h"
#include "posting/bonus_kolektibilitas.h"
#include "posting/laporan8_form.h"
#include "posting/posting1.h"
#include "posting/posting_hutang_by_form.h"
#include "posting/posting_hutang_d_form.h"
#include "posting/posting_hutang_form.h"
#include "posting/posting_saldo_minimum_form.h"
#include "posting/postingd.h"
#include "posting/potongan_simpanan.h"
#include "posting/rekap_angsuran.h"
#include "ui/forms.h"

namespace posting {

void daftar_modul(db::Schema& schema) {
    daftar_laporan_postang();
    // The four instalment keys share one window class and differ just in the MetodeAngsuran passed
    // to it, so a change to FormAngsuran shows under all four.
    ui::forms().add(QStringLiteral("POFlat"), [] { return new FormAngsuran(MetodeAngsuran::Flat); });
    ui::forms().add(QStringLiteral("POAnui"), [] { return new FormAngsuran(MetodeAngsuran::Anuitas); });
    ui::forms().add(QStringLiteral("POEfek"), [] { return new FormAngsuran(MetodeAngsuran::Efektif); });
    ui::forms().add(QStringLiteral("POST"), [] { return new FormAngsuran(MetodeAngsuran::TanpaBunga); });
    ui::forms().add(QStringLiteral("PostingHutang"), [] { return new PostingHutang; });
    daftar_laporan_posting1();
    ui::forms().add(QStringLiteral("PostingHutangD"), [] { return new PostingHutangD; });
    daftar_laporan_postingd();
    daftar_laporan_potongan();
    ui::forms().add(QStringLiteral("PostingHutangBy"), [] { return new PostingHutangBy; });
    daftar_laporan_posting_bonus();
    ui::forms().add(QStringLiteral("PostingHutangSM"), [] { return new PostingHutangSM; });
    ui::forms().add(QStringLiteral("FLaporan8"), [] { return new FLaporan8; });
}

}  // namespace posting
