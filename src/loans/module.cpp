/*
 * Connects the loan code to the rest of the program: table definitions go into the given schema,
 * window factories into `ui::forms()` under their string names, and the loan cards' recalculation,
 * alignment, reading and recap into the ledger as callbacks. Prints register themselves through
 * the `daftar_laporan_` functions called here. Building a window or touching a card is left to the
 * lambdas, which run only when a window is asked for by name or the ledger calls back, so
 * registration itself creates no window.
 */
#include "loans/module.h"

#include "db/schema.h"
#include "core/database.h"
#include "core/jenistran.h"
#include "loans/bayar_angsuran_form.h"
#include "loans/bacaan_anggota.h"
#include "loans/bpiutang_form.h"
#include "loans/bukti_angs.h"
#include "ledger/jurnal_salah.h"
#include "loans/cetak_pinjaman.h"
#include "loans/denda_form.h"
#include "loans/dpelanggan2_form.h"
#include "loans/dpelanggan_form.h"
#include "loans/dpinjaman_form.h"
#include "loans/isipelanggan_form.h"
#include "loans/jaminan_form.h"
#include "ledger/kompres.h"
#include "loans/kartu_pinjaman.h"
#include "loans/kartu_pinjaman_meja.h"
#include "members/anggota.h"
#include "loans/kartu_pinjaman_ulang.h"
#include "loans/kpinjaman.h"
#include "loans/laporan_pinjaman.h"
#include "loans/npl.h"
#include "loans/npl_form.h"
#include "loans/plgta_form.h"
#include "loans/posting_jasa_form.h"
#include "loans/posting_jasa_rc_form.h"
#include "loans/postingf.h"
#include "loans/postingr.h"
#include "loans/produkp_form.h"
#include "loans/realisasi_kolektif.h"
#include "loans/realisasi_kolektif_form.h"
#include "loans/rekap_angsuran.h"
#include "loans/slip_pinjaman.h"
#include "loans/tables.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

namespace loans {

// The factories and callbacks capture nothing from this call, neither `schema` nor a connection,
// so they stay valid after it returns. A callback works on the connection its caller passes in.
void daftar_modul(db::Schema& schema) {
    daftar_tabel_pelanggan(schema);
    daftar_tabel_piutang(schema);
    daftar_tabel_jaminan(schema);
    // The desk cannot prepare itself without a code of its type, however it is
    // opened (the menu says so before it gets here; an icon or label does not).
    ui::forms().add(QStringLiteral("bpiutang"), []() -> bpiutang* {
        // Set only by the lookup below, so its value means something only once `jalankan` has
        // returned true.
        bool ada = false;
        // A lookup that fails and a lookup that finds no code are kept apart. The first ends the
        // factory here, so the user is not told that a code is missing when nobody could check.
        if (!ui::jalankan(nullptr, ui::kPesanTakTerduga,
                          [&] { ada = core::ada_kode_sandi(core::db(), QString::fromLatin1(core::kTipePinjaman)); }))
            return nullptr;
        // Both refusals return null instead of a window, so whoever opens `bpiutang` by name has
        // to cope with a null result.
        if (!ada) {
            ui::prompter().message(pesan_tanpa_sandi_pinjaman());
            return nullptr;
        }
        return new bpiutang;
    });
    daftar_tabel_kolektibilitas(schema);
    ui::forms().add(QStringLiteral("DProdukP"), [] { return new DProdukP; });
    ui::forms().add(QStringLiteral("ProdukP"), [] { return new ProdukP; });
    ui::forms().add(QStringLiteral("Dpelanggan"), [] { return new Dpelanggan; });
    ui::forms().add(QStringLiteral("Dpelanggan2"), [] { return new Dpelanggan2; });
    ui::forms().add(QStringLiteral("DPinjaman"), [] { return new DPinjaman; });
    ui::forms().add(QStringLiteral("Isipelanggan"), [] { return new Isipelanggan; });
    ui::forms().add(QStringLiteral("Jaminan"), [] { return new Jaminan; });
    ui::forms().add(QStringLiteral("PLGTA"), [] { return new PLGTA; });
    ui::forms().add(QStringLiteral("npl"), [] { return new npl; });
    ui::forms().add(QStringLiteral("denda"), [] { return new denda; });
    // One class serves three names, and the method given to its constructor is the only difference
    // between them. The revolving posting has a class of its own.
    ui::forms().add(QStringLiteral("PostingPiutang"), [] { return new FormPostingJasa(MetodeJasa::Flat); });
    ui::forms().add(QStringLiteral("PostingPiutangA"), [] { return new FormPostingJasa(MetodeJasa::Anuitas); });
    ui::forms().add(QStringLiteral("PostingPiutangE1"), [] { return new FormPostingJasa(MetodeJasa::Efektif); });
    ui::forms().add(QStringLiteral("PostingPiutangR"), [] { return new FormPostingJasaRC; });
    ui::forms().add(QStringLiteral("RealisasiKol"), [] { return new RealisasiKol; });
    daftar_laporan_kpinjaman();
    daftar_laporan_pinjaman();
    daftar_laporan_peminjam();
    daftar_laporan_npl();
    daftar_laporan_postingf();
    daftar_laporan_slip_pinjaman();
    daftar_laporan_bukti_angs();
    daftar_laporan_postingr();
    daftar_laporan_realkol();
    daftar_laporan_kartu_pinjaman();
    // The work runs on the connection handed in, so it belongs to whatever transaction the caller
    // has open there.
    ledger::set_hitung_ulang_kartu(ledger::JenisKartu::Pinjaman, [](db::Connection& conn, const QStringList& kode) {
        hitung_ulang_kartu_pinjaman_daftar(conn, kode);
    });
    // The amount in the third argument is left unnamed and dropped: for loan cards only the date
    // is passed on to be aligned.
    ledger::set_samakan_kartu(ledger::JenisKartu::Pinjaman,
                              [](db::Connection& conn, const QString& kode, double, const QString& tanggal) {
                                  samakan_tanggal_pinjaman(conn, kode, tanggal);
                              });
    // The first query reads the loans, the second their card lines. Both sort by loan code and the
    // lines also by `id`, so the lines of one loan arrive together and in `id` order.
    ledger::set_baca_kartu(
        ledger::JenisKartu::Pinjaman,
        {QStringLiteral("SELECT kode, nama, pinjaman FROM pelanggan ORDER BY kode"),
         QStringLiteral("SELECT kode_pelanggan, id, debet, kredit, sisa, tanggal FROM piutang ORDER BY kode_pelanggan, id")});
    // The closing date and the result pass straight through; the flag in the third argument has no
    // effect on loan cards.
    ledger::set_langkah_rekap(ledger::Rekap::Pinjaman,
                              [](db::Connection& conn, const QDate& batas, bool) { return rekap_kartu_pinjaman(conn, batas); });
    members::daftar_salin_anggota(salin_anggota_ke_pinjaman);
    daftar_bacaan_anggota();
    // The instalment payment windows and their run.
    daftar_laporan_postang();
    // Four window names share `FormAngsuran`. The name decides the method, so a wrong pairing here
    // would open the right-looking window with another loan type's method.
    ui::forms().add(QStringLiteral("POFlat"), [] { return new FormAngsuran(MetodeAngsuran::Flat); });
    ui::forms().add(QStringLiteral("POAnui"), [] { return new FormAngsuran(MetodeAngsuran::Anuitas); });
    ui::forms().add(QStringLiteral("POEfek"), [] { return new FormAngsuran(MetodeAngsuran::Efektif); });
    ui::forms().add(QStringLiteral("POST"), [] { return new FormAngsuran(MetodeAngsuran::TanpaBunga); });
}

}  // namespace loans
