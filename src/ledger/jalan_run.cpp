/*
 * Runs a posting batch in a fixed order: the checks that need no lock come first, then the
 * caller's work runs inside core::simpan_posting with a Run in hand. AkunRun gathers accounts and
 * refusals and reports them in one exception, while Run checks amounts, draws numbers and writes
 * the journal. Refusals made through Run are thrown as core::DitolakSebelumTulis, so those calls
 * belong before the first write.
 */
#include "ledger/jalan_run.h"

#include "core/batas_jumlah.h"
#include "core/error.h"
#include "core/nomor.h"
#include "core/tanggal_posting.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "ledger/total_akun.h"

#include <QSet>
#include <cstdlib>

namespace ledger {

// Each account goes to the check in a call of its own, so one refusal does not hide the next.
// Repeats are skipped after trimming: "101", " 101" and "102" lead to two checks.
void periksa_akun_run(db::Connection& conn, const QStringList& perkiraan) {
    QStringList salah;
    QSet<QString> dilihat;
    for (const QString& p : perkiraan) {
        const QString a = p.trimmed();
        if (dilihat.contains(a)) continue;
        dilihat.insert(a);
        try {
            periksa_akun_jurnal(conn, {a});
        } catch (const JurnalDitolak& e) {
            salah << e.text();
        }
    }
    if (!salah.isEmpty()) throw JurnalDitolak(salah.join(QLatin1Char('\n')));
}

AkunRun& AkunRun::operator<<(const QString& perkiraan) {
    perkiraan_ << perkiraan;
    return *this;
}

AkunRun& AkunRun::operator<<(const QStringList& perkiraan) {
    perkiraan_ << perkiraan;
    return *this;
}

// A refused role does not throw here; it is remembered and an empty account is returned. The
// caller must let periksa() pass before using the result.
AkunPenghubung AkunRun::peran(const QString& kode) {
    try {
        AkunPenghubung a = penghubung_jurnal(conn_, kode);
        perkiraan_ << a.perkiraan;
        return a;
    } catch (const JurnalDitolak& e) {
        tolak(e.text());
        return {};
    }
}

void AkunRun::tolak(const QString& teks) {
    if (!salah_.contains(teks)) salah_ << teks;
}

void AkunRun::periksa() const {
    // Working on a copy leaves the gathered refusals unchanged, so the same AkunRun can be checked
    // before the lock and again under it.
    QStringList salah = salah_;
    try {
        periksa_akun_run(conn_, perkiraan_);
    } catch (const JurnalDitolak& e) {
        salah << e.text();
    }
    if (!salah.isEmpty()) throw JurnalDitolak(salah.join(QLatin1Char('\n')));
}

void tak_ada(const QString& teks, ui::Icon icon) { throw core::UserError(teks, QString(), icon); }

Run::Run(db::Connection& c, core::Penomoran& nomor, const QDate& tanggal, std::function<void(int, int)> kemajuan)
    : conn(c), nomor_(nomor), tanggal_(tanggal), kemajuan_(std::move(kemajuan)) {}

void Run::periksa(const QStringList& perkiraan) {
    AkunRun a(conn);
    a << perkiraan;
    periksa(a);
}

void Run::periksa(const AkunRun& akun) {
    try {
        akun.periksa();
    } catch (const JurnalDitolak& e) {
        // The type changes while text, title and icon are kept, because a JurnalDitolak would not
        // mark the refusal as made before any write.
        throw core::DitolakSebelumTulis(e.text(), e.title(), e.icon());
    }
}

void Run::batas_jumlah(const QString& nama, double jumlah) const {
    if (!core::jumlah_dalam_batas(jumlah)) throw core::DitolakSebelumTulis(core::pesan_batas_jumlah(nama));
}

void Run::batas_total(qint64 sen) {
    // The total grows with each call, so an amount must be reported once only.
    total_sen_ += sen;
    if (total_sen_ > core::kSenTerbesar)
        throw core::DitolakSebelumTulis(core::pesan_batas_jumlah(QStringLiteral("Total posting")));
}

void Run::batas(const QString& nama, double jumlah) {
    // The single amount is tested before it is converted to cents, so core::sen never sees one
    // beyond the ceiling. Sizes are added without their sign: 100.00 and -40.00 add 14,000 cents,
    // not 6,000.
    batas_jumlah(nama, jumlah);
    batas_total(std::abs(core::sen(jumlah)));
}

void Run::tak_ada(const QString& teks, ui::Icon icon) const { throw core::DitolakSebelumTulis(teks, QString(), icon); }

void Run::tolak(const QString& teks, const QString& judul) const { throw core::DitolakSebelumTulis(teks, judul); }

const QString& Run::gl() {
    // An empty gl_ means no number has been drawn yet; later calls return the same one, so a run
    // has one GL number.
    if (gl_.isEmpty()) gl_ = nomor_.ambil(QStringLiteral("GL"));
    return gl_;
}

BlokNomor Run::blok(const QString& awalan, int jumlah) {
    // Called for its effect alone: it makes the GL number come before the block, even if the
    // journal is written last.
    gl();
    return BlokNomor(nomor_.ambil_banyak(awalan, jumlah));
}

void Run::catat_jurnal(const HeaderJurnal& h, const std::vector<BarisJurnal>& baris) {
    Pembukuan buku(conn);
    buku.catat_jurnal(h, baris);
}

void Run::catat_jurnal(const QString& no_ref, const QString& keterangan, double jumlah, const QString& kode,
                       const std::vector<BarisJurnal>& baris) {
    catat_jurnal({gl(), tanggal_, no_ref, keterangan.left(50), jumlah, kode, {}}, baris);
}

KerangkaRun::KerangkaRun(QString kode, QDate t, const QString& pesan_gagal)
    : kode_posting(std::move(kode)), tanggal(t), opsi(core::opsi_posting(pesan_gagal)) {
    opsi.judul.clear();
}

bool jalankan_run(db::Connection& conn, const KerangkaRun& k, const std::function<void(Run&)>& isi,
                  const std::function<void(int, int)>& kemajuan) {
    if (k.cek_tanggal) {
        try {
            core::cek_tanggal_transaksi(conn, k.tanggal);
        } catch (core::UserError& e) {
            // With no control named the refusal goes on unchanged; otherwise it is passed on with
            // the name of the control to return to.
            if (k.kolom_tanggal.isEmpty()) throw;
            throw std::move(e).di(k.kolom_tanggal);
        }
    }
    const std::optional<core::IzinPosting> izin = core::cek_tanggal_posting(conn, k.kode_posting);
    // Declining is not an error: the run ends before `ada`, the account check and the save.
    if (!izin) return false;
    if (k.ada) k.ada(conn);
    if (k.akun) {
        AkunRun akun(conn);
        k.akun(akun);
        akun.periksa();
    }
    core::simpan_posting(
        conn, *izin, k.tanggal,
        [&](core::Penomoran& nomor) {
            // The Run lives only as long as this call, so `isi` must not keep a reference to it.
            Run run(conn, nomor, k.tanggal, kemajuan);
            isi(run);
        },
        k.opsi);
    return true;
}

}  // namespace ledger
