/*
 * Enters the report subsystem into the program through one call: an upgrade step and the tables go
 * to the schema, then the statements are registered, then the forms go to ui::forms() under their
 * class names. The forms are entered as functions, so registering them builds no widget.
 */
#include "reports/module.h"

#include "db/connection.h"
#include "db/schema.h"
#include "reports/anggaran_form.h"
#include "reports/arus_kas.h"
#include "reports/daftar_anggota.h"
#include "reports/bbantu.h"
#include "reports/buku_besar.h"
#include "reports/daftar_register.h"
#include "reports/hasil_usaha.h"
#include "reports/bbantu_form.h"
#include "reports/dsaldo_form.h"
#include "reports/jurnal_periode.h"
#include "reports/katalog_form.h"
#include "reports/keaktifan.h"
#include "reports/laporan12_form.h"
#include "reports/keuangan_anggota.h"
#include "reports/laporan2_form.h"
#include "reports/laporan4_form.h"
#include "reports/laporan5_form.h"
#include "reports/laporan7_form.h"
#include "reports/laporan9_form.h"
#include "reports/mutasi_kasbank.h"
#include "reports/laporan10_form.h"
#include "reports/laporan_form.h"
#include "reports/neraca.h"
#include "reports/mutasi_tahunan.h"
#include "reports/neraca_lajur.h"
#include "reports/neraca_periode.h"
#include "reports/peminjam_jenis.h"
#include "reports/potongan_rutin.h"
#include "reports/saldo_rekening.h"
#include "reports/tagihan_pinjaman.h"
#include "reports/transaksi_user.h"
#include "reports/tagihan_wajib.h"
#include "reports/tables.h"
#include "reports/tunggakan.h"
#include "ui/forms.h"

namespace reports {

// The index drop belongs to schema number 40 and uses IF EXISTS, so a database without the
// narrower index passes the step as well.
void daftar_modul(db::Schema& schema) {
    // The journal lines' index by account and date now also carries the
    // amounts (djurnal_jumlah); the narrower one it replaces only costs writes.
    schema.upgrade(40, [](db::Connection& conn) { conn.exec(QStringLiteral("DROP INDEX IF EXISTS djurnal_perkiraan_tanggal")); });
    daftar_tabel_laporan(schema);
    // From here to the forms the calls take no schema. daftar_laporan_neraca, for one, registers
    // each statement's name with its layout, data and fill functions, and buat_laporan later asks
    // for a statement by that name.
    daftar_laporan_neraca();
    daftar_laporan_neraca_lajur();
    daftar_laporan_mutasi_tahunan();
    daftar_laporan_neraca_periode();
    daftar_laporan_bbantu();
    daftar_laporan_buku_besar();
    daftar_laporan_peminjam_jenis();
    daftar_laporan_tagihan_pinjaman();
    daftar_laporan_arus_kas();
    daftar_laporan_register();
    daftar_laporan_anggota();
    daftar_laporan_jurnal_periode();
    daftar_laporan_transaksi_user();
    daftar_laporan_keaktifan();
    daftar_laporan_mutasi_kasbank();
    daftar_laporan_keuangan_anggota();
    daftar_laporan_saldo_rekening();
    daftar_laporan_tagihan_wajib();
    daftar_laporan_hasil_usaha();
    daftar_laporan_potongan_rutin();
    daftar_laporan_tunggakan();
    // The widget is made when the function runs, without a parent, so the caller has to see to its
    // lifetime. Flaporan fills its period boxes from today's date in its constructor; a form built
    // at registration would keep the date of that day.
    ui::forms().add(QStringLiteral("Flaporan"), [] { return new Flaporan; });
    ui::forms().add(QStringLiteral("Flaporan2"), [] { return new Flaporan2; });
    ui::forms().add(QStringLiteral("Flaporan5"), [] { return new Flaporan5; });
    ui::forms().add(QStringLiteral("Flaporan4"), [] { return new Flaporan4; });
    ui::forms().add(QStringLiteral("FLaporan7"), [] { return new FLaporan7; });
    ui::forms().add(QStringLiteral("FLaporan9"), [] { return new FLaporan9; });
    ui::forms().add(QStringLiteral("FLaporan12"), [] { return new FLaporan12; });
    ui::forms().add(QStringLiteral("FLaporan10"), [] { return new FLaporan10; });
    ui::forms().add(QStringLiteral("Bbantu"), [] { return new Bbantu; });
    ui::forms().add(QStringLiteral("DSaldo"), [] { return new DSaldo; });
    ui::forms().add(QStringLiteral("Anggaran"), [] { return new Anggaran; });
    // Here Laporan is a widget of this namespace, not ledger::report::Laporan, the computed report
    // that buat_laporan returns.
    ui::forms().add(QStringLiteral("Laporan"), [] { return new Laporan; });
}

}  // namespace reports
