/*
 * Connects the savings code to the rest of the program. One function gives the schema its tables,
 * then fills the registries for reports and forms, and hands core, ledger and members the
 * functions they call back into. Those modules therefore reach accounts and cards through stored
 * functions, not by naming savings code themselves. The form entries hold only factories, so
 * registering a form does not build it.
 */
#include "savings/module.h"

#include "core/pengingat.h"
#include "db/schema.h"
#include "ledger/jurnal_salah.h"
#include "ledger/kompres.h"
#include "savings/bacaan_anggota.h"
#include "members/anggota.h"
#include "savings/bhutang_form.h"
#include "savings/cetak_penabung.h"
#include "savings/djt_form.h"
#include "savings/dpemasok2_form.h"
#include "savings/dpemasok_form.h"
#include "savings/dpemasok3_form.h"
#include "savings/dsimpanan_form.h"
#include "savings/isipemasok_form.h"
#include "savings/kartu_simpanan.h"
#include "savings/simpanan.h"
#include "savings/kolektif_form.h"
#include "savings/bonus_kolektibilitas.h"
#include "savings/laporan8_form.h"
#include "savings/posting1.h"
#include "savings/posting_hutang_by_form.h"
#include "savings/posting_hutang_d_form.h"
#include "savings/posting_hutang_form.h"
#include "savings/posting_saldo_minimum_form.h"
#include "savings/postingd.h"
#include "savings/potongan_simpanan.h"
#include "savings/laporan_penabung.h"
#include "savings/ksimpanan.h"
#include "savings/pemasok.h"
#include "savings/pmsta_form.h"
#include "savings/postingsw.h"
#include "savings/produk_form.h"
#include "savings/slip_simpanan.h"
#include "savings/tables.h"
#include "ui/forms.h"

namespace savings {

// Only the first three calls take `schema`. The others take no schema and put their entries in
// program-wide registries, so their effect outlasts this call.
void daftar_modul(db::Schema& schema) {
    daftar_tabel_pemasok(schema);
    daftar_tabel_produk(schema);
    daftar_tabel_hutang(schema);
    daftar_rujukan_simpanan();
    daftar_laporan_penabung();
    daftar_laporan_postingsw();
    // Core receives the address of the counting function, so its signature (connection and day in,
    // number out) has to stay as core expects it.
    core::set_hitung_deposito_jatuh(&hitung_deposito_jatuh);
    // The string is the key the form is looked up by, so renaming one breaks whoever opens the
    // form by that name. Each call of the factory allocates a new form.
    ui::forms().add(QStringLiteral("DPRODUK"), [] { return new DPRODUK; });
    ui::forms().add(QStringLiteral("PRODUK"), [] { return new PRODUK; });
    ui::forms().add(QStringLiteral("bhutang"), [] { return new bhutang; });
    ui::forms().add(QStringLiteral("DPemasok3"), [] { return new DPemasok3; });
    ui::forms().add(QStringLiteral("DJT"), [] { return new DJT; });
    ui::forms().add(QStringLiteral("IsiPemasok"), [] { return new IsiPemasok; });
    ui::forms().add(QStringLiteral("DPemasok2"), [] { return new DPemasok2; });
    daftar_laporan_ksimpanan();
    daftar_laporan_slip_simpanan();
    daftar_laporan_kartu();
    // The ledger's card check rewrites the savings cards it listed, or sets
    // each account to its card; its roll-up and a member's change reach the
    // accounts and cards only through the savings' own steps.
    ledger::set_hitung_ulang_kartu(ledger::JenisKartu::Simpanan,
                                   [](db::Connection& conn, const QStringList& kode) { hitung_ulang_kartu_daftar(conn, kode); });
    // The ledger's callback passes a fourth text argument, which is dropped here because setting
    // an account to its card needs only the code and the balance.
    ledger::set_samakan_kartu(ledger::JenisKartu::Simpanan,
                              [](db::Connection& conn, const QString& kode, double saldo, const QString&) {
                                  samakan_saldo_rekening(conn, kode, saldo);
                              });
    ledger::set_langkah_rekap(ledger::Rekap::Simpanan, rekap_kartu_simpanan);
    // Both queries sort by account code, and the card lines also by id, so each account's lines
    // come together in the order they were stored. Changing a column's position or the sorting
    // changes what the ledger reads.
    ledger::set_baca_kartu(ledger::JenisKartu::Simpanan,
                           {QStringLiteral("SELECT kode, nama, tabungan FROM pemasok ORDER BY kode"),
                            QStringLiteral("SELECT kode_pemasok, id, debet, kredit, sisa, tanggal FROM hutang ORDER BY kode_pemasok, id")});
    members::daftar_salin_anggota(salin_anggota_ke_rekening);
    daftar_bacaan_anggota();
    ui::forms().add(QStringLiteral("DPemasok"), [] { return new DPemasok; });
    daftar_laporan_daftar_penabung();
    ui::forms().add(QStringLiteral("PMSTA"), [] { return new PMSTA; });
    ui::forms().add(QStringLiteral("DSimpanan"), [] { return new DSimpanan; });
    // These four entries share one form class. The `Kolektif` value given to the constructor
    // decides which kind of collective run the form handles.
    ui::forms().add(QStringLiteral("SetoranKolektif"), [] { return new FormKolektif(Kolektif::Setoran); });
    ui::forms().add(QStringLiteral("PenarikanKolektif"), [] { return new FormKolektif(Kolektif::Penarikan); });
    ui::forms().add(QStringLiteral("POTab"), [] { return new FormKolektif(Kolektif::Wajib); });
    ui::forms().add(QStringLiteral("setoranshu"), [] { return new FormKolektif(Kolektif::Shu); });
    // The monthly savings runs: interest, time deposits, deductions, the minimum-balance reset, the bonus list.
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

}  // namespace savings
