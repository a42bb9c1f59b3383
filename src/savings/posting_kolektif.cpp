#include "savings/posting_kolektif.h"

#include "core/error.h"
#include "core/sama_kode.h"
#include "core/session.h"
#include "core/tanggal_posting.h"
#include "core/uang.h"
#include "db/connection.h"
#include "savings/jalan_simpanan.h"
#include "savings/penabung.h"
#include "savings/simpanan.h"

#include <QHash>

#include <stdexcept>
#include <vector>

namespace savings {

namespace {

struct CalonKolektif {
    Rekening r;
    QString status3;
    double nilaiproduk = 0;
    QString fax;  // the member number
};

// The frozen set as the accounts hold it now, read in one statement under the
// lock and kept in memory, since the loop writes the same rows.
std::vector<CalonKolektif> baca_beku(db::Connection& conn, const BentukKolektif& b) {
    const QString& jenis = b.kode_posting;
    // Not counted first: counting reads the whole set once more, where growing
    // the vector only moves a few string handles per account.
    std::vector<CalonKolektif> out;
    // The mandatory deposit is the one this user's list showed and the recap
    // stored: another user's recap since then may have written its own into
    // `nilaiproduk`.
    db::Query q = conn.query(QStringLiteral("SELECT %1, pemasok.status3, %3, pemasok.fax %2 ORDER BY pemasok.kode")
                                 .arg(kKolomRekening, sql_set_beku(),
                                      b.wajib ? QStringLiteral("COALESCE(temp_report.n2, 0)")
                                              : QStringLiteral("pemasok.nilaiproduk")),
                             {core::sesi().user_id, jenis});
    // The last three columns follow the account's own.
    constexpr int k = kJumlahKolomRekening;
    while (q.next())
        out.push_back({rekening_dari(q), q.value(k).toString(), q.value(k + 1).toDouble(), q.value(k + 2).toString()});
    return out;
}

// What the list and the recap asked of an account, asked again: it may have
// been closed, blocked or emptied since the recap.
bool masih_layak(const BentukKolektif& b, const CalonKolektif& c, const ProdukRun* p) {
    const Rekening& r = c.r;
    if (b.wajib) return r.jenis == QLatin1String("w") && core::sama_kode(r.status2, "a") && core::sama_kode(r.status5, "n");
    if (r.jenis != QLatin1String("t") || core::sama_kode(r.status2, "ta") || !core::sama_kode(r.status5, "n")) return false;
    if (b.shu) return true;
    if (b.jenis == Kolektif::Setoran) return core::sama_kode(c.status3, "y");
    return r.tabungan > 0 && p && p->saldo <= 0;
}

// The SHU of the members of the frozen set, by member number.
struct ShuAnggota {
    double jumlah = 0;  // savings + loans, to the cent
    bool ada = false;   // not yet credited in this run
    double shupin = 0, shusim = 0;
};

LangkahSetoranShu& langkah_setoran_shu() {
    static LangkahSetoranShu langkah;
    return langkah;
}

QHash<QString, ShuAnggota> baca_shu_anggota(db::Connection& conn, const QString& jenis) {
    QHash<QString, ShuAnggota> out;
    db::Query q = conn.query(QStringLiteral("SELECT NoAng, shusim, shupin FROM anggota WHERE NoAng IN "
                                            "(SELECT pemasok.fax %1)")
                                 .arg(sql_set_beku()),
                             {core::sesi().user_id, jenis});
    while (q.next())
        out.insert(q.value(0).toString(), {core::bulat_sen(q.value(1).toDouble() + q.value(2).toDouble()), true,
                                           q.value(2).toDouble(), q.value(1).toDouble()});
    return out;
}

// The accounts of the SHU set the run cannot post, a line each (its member
// or its product missing), the first twenty of them.
class SalahShu {
public:
    void catat(const QString& teks) {
        if (salah_.size() < 20)
            salah_ << teks;
        else
            ++lain_;
    }
    // Refused before the first write: the lock goes back.
    void tolak() {
        if (salah_.isEmpty()) return;
        if (lain_ > 0) salah_ << QStringLiteral("... dan %1 rekening lain").arg(lain_);
        throw core::DitolakSebelumTulis(salah_.join(QLatin1Char('\n')), QStringLiteral("Pesan"));
    }

private:
    QStringList salah_;
    int lain_ = 0;
};

}  // namespace

void set_langkah_setoran_shu(LangkahSetoranShu langkah) { langkah_setoran_shu() = std::move(langkah); }

HasilPosting posting_kolektif(db::Connection& conn, const BentukKolektif& b, const MasukanPosting& m,
                              const KemajuanPosting& kemajuan) {
    if (m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty())
        throw core::UserError(kDataHarusDilengkapi, QStringLiteral("Pesan")).di(QStringLiteral("Command3"));
    HasilPosting h;
    const bool shu = b.shu;
    // The SHU deposit credits the way a collective deposit does.
    const bool setoran = b.jenis == Kolektif::Setoran || shu;
    const bool wajib = b.wajib;
    KerangkaRun k{b.kode_posting, m.tanggal, core::kPesanTakTerduga,
                  wajib ? KelompokRun::Wajib : KelompokRun::Sukarela};
    // The collective windows' "nothing found" keeps the information icon they always showed.
    k.ada = [&b](db::Connection& c) {
        if (!ada_rekening_beku(c, b)) ledger::tak_ada(b.belum_ada, ui::Icon::Information);
    };
    // The mandatory run's remark and description, cut as the card's column holds them.
    const QString keterangan_wajib = (m.catatan + QLatin1Char(' ') + m.uraian).left(50);
    k.akun = [&m](ledger::AkunRun& a) { a << m.perkiraan; };
    k.produk = [&b](db::Connection& c) { return produk_set_beku(c, b.kode_posting); };
    h.dijalankan = jalankan_run(
        conn, k,
        [&](Run& run) {
            std::vector<CalonKolektif> calon = baca_beku(conn, b);
            const int jumlah_calon = int(calon.size());

            // Which accounts still qualify is known before anything is
            // written, so the card lines' numbers are drawn as one block.
            std::vector<const ProdukRun*> produk_calon(calon.size());
            std::vector<char> layak(calon.size());
            int jumlah_layak = 0;
            QStringList produk;
            // A member's SHU, read under the lock, goes whole into the first of
            // the member's accounts posted; the others get a line of 0.
            QHash<QString, ShuAnggota> anggota;
            QStringList dibayar;
            // Members already paid the division, with nothing left to pay,
            // get no line: a second deposit must not pay them again.
            QSet<QString> lunas;
            int ditinggal = 0;
            QStringList minus;  // products whose frozen mandatory deposit is below zero
            QStringList minus_sukarela;  // accounts whose stored voluntary deposit is below zero
            SalahShu salah;
            if (shu) anggota = baca_shu_anggota(conn, b.kode_posting);
            if (shu && langkah_setoran_shu().sudah_dibayar) lunas = langkah_setoran_shu().sudah_dibayar(conn);
            for (size_t i = 0; i < calon.size(); ++i) {
                produk_calon[i] = run.produk.cari(calon[i].r.produk);
                layak[i] = masih_layak(b, calon[i], produk_calon[i]);
                if (!layak[i]) continue;
                if (shu) {
                    // The member whose SHU it is, and the product whose rate the interest accrues at.
                    const auto a = anggota.find(calon[i].fax);
                    QStringList masalah;
                    if (a == anggota.end()) masalah << QStringLiteral("anggota %1 tidak ditemukan").arg(calon[i].fax);
                    if (!produk_calon[i]) masalah << QStringLiteral("produk %1 tidak ditemukan").arg(calon[i].r.produk);
                    if (!masalah.isEmpty()) {
                        salah.catat(QStringLiteral("Rekening %1 : %2").arg(calon[i].r.kode, masalah.join(QStringLiteral(", "))));
                        continue;
                    }
                    if (lunas.contains(a.key().toCaseFolded()) && core::sen(a->jumlah) == 0) {
                        layak[i] = false;
                        ++ditinggal;
                        continue;
                    }
                    calon[i].nilaiproduk = a->ada ? a->jumlah : 0.0;
                    if (a->ada) dibayar << a.key();
                    a->ada = false;
                }
                if (wajib && core::bulat_sen(calon[i].nilaiproduk) < 0) minus << calon[i].r.produk;
                if (setoran && !shu && core::bulat_sen(calon[i].nilaiproduk) < 0) minus_sukarela << calon[i].r.kode;
                ++jumlah_layak;
                // A few products over a hundred thousand accounts: each kept once, in the order met.
                if (!produk.contains(calon[i].r.produk)) produk << calon[i].r.produk;
                run.batas_rekening(calon[i].r.kode, setoran || wajib ? calon[i].nilaiproduk : calon[i].r.tabungan);
            }
            salah.tolak();
            // A recap frozen before the refusal existed, or scratch rows
            // written by hand, must not take money out of the accounts.
            if (!minus.isEmpty())
                throw core::DitolakSebelumTulis(setoran_wajib_minus(minus), QString(), ui::Icon::Critical);
            // A deposit stored on the account since its recap, or before the
            // account form refused it, likewise.
            if (!minus_sukarela.isEmpty())
                throw core::DitolakSebelumTulis(setoran_sukarela_minus(minus_sukarela), QString(), ui::Icon::Critical);
            if (jumlah_layak == 0 && ditinggal > 0)
                throw core::DitolakSebelumTulis(langkah_setoran_shu().pesan(conn), QStringLiteral("Pesan"));
            if (jumlah_layak == 0) run.tak_ada(b.belum_ada, ui::Icon::Information);
            run.periksa_produk({m.perkiraan}, produk);

            // The card lines carry the journal's number from the start.
            run.nomori(jumlah_layak);
            BarisKartu kartu;
            kartu.tanggal = m.tanggal;
            kartu.no_ref = QStringLiteral("AUTO");
            kartu.keterangan = wajib     ? keterangan_wajib
                               : shu     ? QStringLiteral("STR-SHU (AUTO)")
                               : setoran ? QStringLiteral("STR-SETORAN (AUTO)")
                                         : QStringLiteral("PNR-PENARIKAN (AUTO)");
            kartu.ket = m.uraian.left(50);
            kartu.nomor_jurnal = run.gl();

            for (int i = 0; i < jumlah_calon; ++i) {
                CalonKolektif& c = calon[size_t(i)];
                Rekening& r = c.r;
                const ProdukRun* p = produk_calon[size_t(i)];
                if (layak[size_t(i)]) {
                    // What moves; the card's rules move it. The mandatory
                    // run moves the balance only: the tick and the deposit
                    // stay for next month's run.
                    GerakRekening g{.tanggal = m.tanggal};
                    if (wajib) {
                        g.jenis = Gerak::Kredit;
                        g.jumlah = core::bulat_sen(c.nilaiproduk);
                    } else if (setoran) {
                        // Interest since the last movement needs the product's rate.
                        if (!p && r.tanggal.isValid())
                            throw std::runtime_error("the product of a savings account is missing");
                        g = {.jenis = Gerak::Setor, .jumlah = core::bulat_sen(c.nilaiproduk), .tanggal = m.tanggal,
                             .bunga_produk = p ? p->bunga : 0, .dipakai = true};
                    } else {
                        // The whole balance to the cent leaves the account at
                        // exactly 0, as its card line says, with the days
                        // before it accrued as a withdrawal at the desk does.
                        g = {.jenis = Gerak::Tarik, .jumlah = core::bulat_sen(r.tabungan), .tanggal = m.tanggal,
                             .bunga_produk = p ? p->bunga : 0, .dipakai = true};
                    }
                    const double jumlah = g.jumlah;
                    terapkan_gerak(r, g, kartu);
                    if (g.jenis == Gerak::Tarik) r.batas_kredit = 0.0;  // an empty base too: the account is at nothing
                    // The mandatory credit moved the balance alone: only it is written.
                    if (wajib)
                        conn.send(QStringLiteral("UPDATE pemasok SET tabungan = ? WHERE kode = ?"), {r.tabungan, r.kode});
                    else
                        simpan_rekening(conn, r);
                    kartu.nomor = run.pn();
                    catat_kartu_simpanan(conn, r, kartu);

                    run.total.tambah(r.produk, core::sen(jumlah));
                    ++h.rekening;
                }
                run.maju(i + 1, jumlah_calon);
            }

            // Paid: the members' SHU is cleared with the accounts it went into.
            for (const QString& noang : dibayar)
                conn.send(QStringLiteral("UPDATE anggota SET shusim = 0, shupin = 0 WHERE NoAng = ?"), {noang});
            if (shu && langkah_setoran_shu().catat) {
                std::vector<ShuDisetor> disetor;
                disetor.reserve(size_t(dibayar.size()));
                for (const QString& noang : dibayar) {
                    const ShuAnggota& a = anggota[noang];
                    disetor.push_back({noang, a.shupin, a.shusim});
                }
                langkah_setoran_shu().catat(conn, disetor, m.tanggal, run.gl());
            }

            const double t = run.total.total();
            std::vector<ledger::BarisJurnal> baris;
            baris.reserve(size_t(run.total.size()) + 1);
            const bool masuk = setoran || wajib;
            baris.push_back({m.perkiraan, m.deskripsi, masuk ? t : 0, masuk ? 0 : t});
            run.total.tambah_baris(baris, masuk ? ledger::Sisi::Kredit : ledger::Sisi::Debet);
            const QString judul = shu       ? QStringLiteral("POSTING SHU : ")
                                  : setoran ? QStringLiteral("POSTING SETORAN : ")
                                            : QStringLiteral("POSTING PENARIKAN : ");
            run.catat_jurnal({run.gl(), m.tanggal, QStringLiteral("-"), wajib ? keterangan_wajib : (judul + m.uraian).left(50),
                              t, QStringLiteral("ht"), {}},
                             baris);
            h.total = t;
            h.nomor_jurnal = run.gl();
        },
        kemajuan);
    return h;
}

}  // namespace savings
