#include "savings/posting_kolektif.h"

#include "core/batas_jumlah.h"
#include "core/error.h"
#include "core/session.h"
#include "core/tanggal_posting.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "ledger/total_akun.h"
#include "savings/penabung.h"
#include "savings/simpanan.h"

#include <QHash>
#include <QSet>
#include <stdexcept>
#include <vector>

namespace savings {

namespace {

bool sama(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

QString kunci_nama(const QString& nama) { return nama.trimmed().toUpper(); }

struct Produk {
    double bunga = 0;
    double saldo = 0;  // the locked minimum of a voluntary product
    bool tabungan = false;
    QString link, deskripsi;
};

// Every product once for the whole run, by name without regard to case.
QHash<QString, Produk> baca_produk(db::Connection& conn) {
    QHash<QString, Produk> out;
    db::Query q = conn.query(QStringLiteral("SELECT produk.nama, produk.jenis, produk.bunga, produk.saldo, produk.link, "
                                            "coa.deskripsi FROM produk LEFT JOIN coa ON coa.perkiraan = produk.link "
                                            "ORDER BY produk.id"));
    while (q.next()) {
        const QString nama = kunci_nama(q.value(0).toString());
        if (out.contains(nama)) continue;
        out.insert(nama, {q.value(2).toDouble(), q.value(3).toDouble(), sama(q.value(1).toString(), "Tabungan"),
                          q.value(4).toString(), q.value(5).toString()});
    }
    return out;
}

struct Calon {
    Rekening r;
    QString status3;
    double nilaiproduk = 0;
};

// The frozen set as the accounts hold it now, read in one statement under the
// lock and kept in memory, since the loop writes the same rows.
std::vector<Calon> baca_beku(db::Connection& conn) {
    std::vector<Calon> out;
    // Sized first: growing a vector of a hundred thousand accounts moves them all several times.
    out.reserve(size_t(conn.scalar(QStringLiteral("SELECT COUNT(*) FROM temp_report WHERE user_id = ? AND c1 = 1"),
                                   {core::sesi().user_id})
                           .toLongLong()));
    db::Query q = conn.query(QStringLiteral("SELECT %1, pemasok.status3, pemasok.nilaiproduk FROM temp_report "
                                            "JOIN pemasok ON pemasok.kode = temp_report.T1 "
                                            "WHERE temp_report.user_id = ? AND temp_report.c1 = 1 ORDER BY pemasok.kode")
                                 .arg(kKolomRekening),
                             {core::sesi().user_id});
    // The last two columns follow the account's own.
    while (q.next()) out.push_back({rekening_dari(q), q.value(11).toString(), q.value(12).toDouble()});
    return out;
}

// What the list and the recap asked of an account, asked again: it may have
// been closed, blocked or emptied since the recap.
bool masih_layak(const BentukKolektif& b, const Calon& c, const Produk* p) {
    const Rekening& r = c.r;
    if (r.jenis != QLatin1String("t") || sama(r.status2, "ta") || !sama(r.status5, "n")) return false;
    if (b.jenis == Kolektif::Setoran) return sama(c.status3, "y");
    return r.tabungan > 0 && p && p->saldo <= 0;
}

// Raised inside the run when the recheck left nothing: refused like an empty
// set, before anything is written, so the lock goes back.
class TakAdaRekening : public core::DitolakSebelumTulis {
public:
    TakAdaRekening() : core::DitolakSebelumTulis(QString::fromLatin1(kBelumAdaData), QString()) {}
};

}  // namespace

HasilPosting posting_kolektif(db::Connection& conn, const BentukKolektif& b, const MasukanPosting& m,
                              const KemajuanPosting& kemajuan) {
    if (m.perkiraan.trimmed().isEmpty() || m.deskripsi.trimmed().isEmpty())
        throw core::UserError(kDataHarusDilengkapi, QStringLiteral("Pesan")).di(QStringLiteral("Command3"));
    core::cek_tanggal_transaksi(conn, m.tanggal);
    HasilPosting h;
    const std::optional<core::IzinPosting> izin = core::cek_tanggal_posting(conn, b.kode_posting);
    if (!izin) return h;
    if (!ada_rekening_beku(conn)) throw core::UserError(QString::fromLatin1(kBelumAdaData), QString());

    const bool setoran = b.jenis == Kolektif::Setoran;
    core::OpsiSimpan opsi = core::opsi_posting(QString::fromLatin1(kGagalPosting));
    opsi.judul.clear();
    core::simpan_posting(
        conn, *izin, m.tanggal,
        [&](core::Penomoran& nomor) {
            const QHash<QString, Produk> produk = baca_produk(conn);
            std::vector<Calon> calon = baca_beku(conn);
            const int jumlah_calon = int(calon.size());

            // Which accounts still qualify is known before anything is
            // written, so the card lines' numbers are drawn as one block.
            std::vector<QString> kunci(calon.size());
            std::vector<const Produk*> produk_calon(calon.size());
            std::vector<char> layak(calon.size());
            int jumlah_layak = 0;
            for (size_t i = 0; i < calon.size(); ++i) {
                kunci[i] = kunci_nama(calon[i].r.produk);
                const auto ketemu = produk.constFind(kunci[i]);
                produk_calon[i] = ketemu == produk.constEnd() ? nullptr : &*ketemu;
                layak[i] = masih_layak(b, calon[i], produk_calon[i]);
                jumlah_layak += layak[i];
            }
            // What each account and the whole run would post, refused before anything is written.
            qint64 total_sen = 0;
            for (size_t i = 0; i < calon.size(); ++i) {
                if (!layak[i]) continue;
                const double jumlah = setoran ? calon[i].nilaiproduk : calon[i].r.tabungan;
                if (!core::jumlah_dalam_batas(jumlah))
                    throw core::DitolakSebelumTulis(
                        core::pesan_batas_jumlah(QStringLiteral("Jumlah rekening ") + calon[i].r.kode));
                total_sen += std::abs(core::sen(jumlah));
                if (total_sen > core::kSenTerbesar)
                    throw core::DitolakSebelumTulis(core::pesan_batas_jumlah(QStringLiteral("Total posting")));
            }
            if (jumlah_layak == 0) throw TakAdaRekening();

            // Every account the journal will name, before the first write:
            // one missing since it was picked refuses the run with nothing
            // to look at.
            std::optional<ledger::AkunPenghubung> bkb;
            auto akun_produk = [&](const QString& nama) -> ledger::AkunPenghubung {
                const auto p = produk.constFind(nama);
                if (p != produk.constEnd() && p->tabungan) return {p->link, p->deskripsi};
                if (!bkb) bkb = ledger::baca_penghubung(conn, QStringLiteral("bkb"));
                if (!bkb) throw std::runtime_error("the linking account 'bkb' is missing");
                return *bkb;
            };
            QStringList akun_jurnal{m.perkiraan};
            QSet<QString> dilihat;
            for (size_t i = 0; i < calon.size(); ++i)
                if (layak[i] && !dilihat.contains(kunci[i])) {
                    dilihat.insert(kunci[i]);
                    akun_jurnal << akun_produk(kunci[i]).perkiraan;
                }
            try {
                ledger::periksa_akun_jurnal(conn, akun_jurnal);
            } catch (const ledger::JurnalDitolak& e) {
                throw core::DitolakSebelumTulis(e.text(), e.title(), e.icon());
            }

            // The card lines carry the journal's number from the start.
            const QString gl = nomor.ambil(QStringLiteral("GL"));
            const std::vector<QString> nomor_baris = nomor.ambil_banyak(QStringLiteral("PN"), jumlah_layak);
            BarisKartu k;
            k.tanggal = m.tanggal;
            k.no_ref = QStringLiteral("AUTO");
            k.keterangan = setoran ? QStringLiteral("STR-SETORAN (AUTO)") : QStringLiteral("PNR-PENARIKAN (AUTO)");
            k.ket = m.uraian.left(50);
            k.nomor_jurnal = gl;
            const QString aktif = QStringLiteral("p");

            ledger::TotalPerKunci per_produk;

            for (int i = 0; i < jumlah_calon; ++i) {
                Calon& c = calon[size_t(i)];
                Rekening& r = c.r;
                const Produk* p = produk_calon[size_t(i)];
                if (layak[size_t(i)]) {
                    double jumlah = 0;
                    if (setoran) {
                        // Interest since the last movement needs the product's rate.
                        if (!p && r.tanggal.isValid())
                            throw std::runtime_error("the product of a savings account is missing");
                        jumlah = core::bulat_sen(c.nilaiproduk);
                        hitung_tbunga(r, m.tanggal, p ? p->bunga : 0);
                        setor(r, jumlah, false);
                        k.kredit = jumlah;
                    } else {
                        // The whole balance to the cent leaves the account at
                        // exactly 0, as its card line says.
                        jumlah = core::bulat_sen(r.tabungan);
                        r.tanggal = m.tanggal;
                        tarik(r, jumlah, false);
                        r.batas_kredit = 0.0;
                        k.debet = jumlah;
                    }
                    r.Status = aktif;
                    simpan_rekening(conn, r);
                    k.nomor = nomor_baris[size_t(h.rekening)];
                    catat_kartu_simpanan(conn, r, k);

                    per_produk.tambah(kunci[size_t(i)], core::sen(jumlah));
                    ++h.rekening;
                }
                if (kemajuan) kemajuan(i + 1, jumlah_calon);
            }

            const double t = per_produk.total();
            std::vector<ledger::BarisJurnal> baris;
            baris.reserve(size_t(per_produk.size()) + 1);
            baris.push_back({m.perkiraan, m.deskripsi, setoran ? t : 0, setoran ? 0 : t});
            per_produk.tambah_baris(baris, setoran ? ledger::Sisi::Kredit : ledger::Sisi::Debet, akun_produk);
            const QString judul = setoran ? QStringLiteral("POSTING SETORAN : ") : QStringLiteral("POSTING PENARIKAN : ");
            ledger::Pembukuan buku(conn);
            buku.catat_jurnal({gl, m.tanggal, QStringLiteral("-"), (judul + m.uraian).left(50), t,
                               QStringLiteral("ht"), {}},
                              baris);
            h.total = t;
            h.nomor_jurnal = gl;
        },
        opsi);
    h.dijalankan = true;
    return h;
}

}  // namespace savings
