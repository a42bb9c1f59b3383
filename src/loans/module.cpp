#include "loans/module.h"

#include "db/schema.h"
#include "ledger/jurnal_salah.h"
#include "loans/cetak_pinjaman.h"
#include "loans/dpelanggan2_form.h"
#include "loans/dpelanggan_form.h"
#include "loans/isipelanggan_form.h"
#include "loans/jaminan_form.h"
#include "loans/kartu_pinjaman_ulang.h"
#include "loans/kpinjaman.h"
#include "loans/laporan_pinjaman.h"
#include "loans/npl.h"
#include "loans/npl_form.h"
#include "loans/plgta_form.h"
#include "loans/posting_jasa_form.h"
#include "loans/produkp_form.h"
#include "loans/tables.h"
#include "ui/forms.h"

namespace loans {

void daftar_modul(db::Schema& schema) {
    daftar_tabel_pelanggan(schema);
    daftar_tabel_piutang(schema);
    daftar_tabel_jaminan(schema);
    daftar_tabel_kolektibilitas(schema);
    ui::forms().add(QStringLiteral("DProdukP"), [] { return new DProdukP; });
    ui::forms().add(QStringLiteral("ProdukP"), [] { return new ProdukP; });
    ui::forms().add(QStringLiteral("Dpelanggan"), [] { return new Dpelanggan; });
    ui::forms().add(QStringLiteral("Dpelanggan2"), [] { return new Dpelanggan2; });
    ui::forms().add(QStringLiteral("Isipelanggan"), [] { return new Isipelanggan; });
    ui::forms().add(QStringLiteral("Jaminan"), [] { return new Jaminan; });
    ui::forms().add(QStringLiteral("PLGTA"), [] { return new PLGTA; });
    ui::forms().add(QStringLiteral("npl"), [] { return new npl; });
    ui::forms().add(QStringLiteral("PostingPiutang"), [] { return new FormPostingJasa(MetodeJasa::Flat); });
    ui::forms().add(QStringLiteral("PostingPiutangA"), [] { return new FormPostingJasa(MetodeJasa::Anuitas); });
    ui::forms().add(QStringLiteral("PostingPiutangE1"), [] { return new FormPostingJasa(MetodeJasa::Efektif); });
    daftar_laporan_kpinjaman();
    daftar_laporan_pinjaman();
    daftar_laporan_peminjam();
    daftar_laporan_npl();
    ledger::set_hitung_ulang_kartu(ledger::JenisKartu::Pinjaman, [](db::Connection& conn, const QStringList& kode) {
        hitung_ulang_kartu_pinjaman_daftar(conn, kode);
    });
}

}  // namespace loans
