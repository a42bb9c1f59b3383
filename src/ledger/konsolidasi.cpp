#include "ledger/konsolidasi.h"

#include "core/database.h"
#include "core/error.h"
#include "core/sama_kode.h"
#include "core/session.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "core/tanggal_transaksi.h"
#include "core/uang.h"
#include "db/alamat.h"
#include "db/connection.h"
#include "db/open.h"
#include "db/schema.h"
#include "ledger/jurnal.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

namespace ledger {

namespace {

const QString kTujuanTakAda = QStringLiteral("Database tujuan tidak ditemukan !");
const QString kBelumAdaLink = QStringLiteral("Link perkiraan tujuan belum diisi !");
const QString kBelumAdaLinkCek = QStringLiteral("Link perkiraan tujuan belum diisi  atau belum ada data!");
const QString kKodeSumber = QStringLiteral("konsolidasi_id");

// A location as a message names it and the other database keeps it: a server
// address without the user name and password it may carry.
QString tampil_lokasi(const QString& lokasi) {
    if (!db::is_server_location(lokasi)) return QDir::toNativeSeparators(lokasi);
    return db::tanpa_kredensial(lokasi);
}

bool sama_lokasi(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    const QString ka = fa.canonicalFilePath(), kb = fb.canonicalFilePath();
    if (!ka.isEmpty() && !kb.isEmpty()) return ka == kb;
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

Periode baca_periode(const QString& bulan, const QString& tahun) {
    bool ok_b = false, ok_t = false;
    const int b = bulan.trimmed().toInt(&ok_b);
    const int t = tahun.trimmed().toInt(&ok_t);
    if (!ok_b || b < 1 || b > 12 || !ok_t || t < 1900 || t > 9999)
        throw core::UserError(QStringLiteral("Bulan (1 - 12) dan tahun (4 angka) harus diisi dengan benar !"));
    return {b, t};
}

HasilMutasi hitung_mutasi(db::Connection& conn, const Periode& p) {
    HasilMutasi h;
    QHash<QString, size_t> indeks;
    auto a = conn.query(QStringLiteral("SELECT perkiraan, deskripsi, grup, link FROM coa WHERE tingkat = 'D' ORDER BY id"));
    std::vector<int> arah;
    while (a.next()) {
        indeks.insert(a.text(QStringLiteral("perkiraan")).trimmed().toUpper(), h.akun.size());
        h.akun.push_back({a.text(QStringLiteral("perkiraan")), a.text(QStringLiteral("deskripsi")),
                          a.text(QStringLiteral("link")).trimmed()});
        arah.push_back(arah_grup(a.text(QStringLiteral("grup"))));
    }
    auto m = conn.query(QStringLiteral("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal "
                                       "WHERE tanggal BETWEEN ? AND ? GROUP BY perkiraan"),
                        {p.awal().toString(Qt::ISODate), p.akhir().toString(Qt::ISODate)});
    while (m.next()) {
        const QString kode = m.value(0).toString();
        const auto it = indeks.constFind(kode.trimmed().toUpper());
        if (it == indeks.constEnd()) {
            if (!h.bukan_detail.contains(kode.trimmed(), Qt::CaseInsensitive)) h.bukan_detail << kode.trimmed();
            continue;
        }
        MutasiAkun& ak = h.akun[*it];
        ak.debet = core::bulat_sen(ak.debet + m.value(1).toDouble());
        ak.kredit = core::bulat_sen(ak.kredit + m.value(2).toDouble());
    }
    for (size_t i = 0; i < h.akun.size(); ++i) {
        MutasiAkun& ak = h.akun[i];
        // Groups outside the nine move by the debit side, as a debit-normal account.
        ak.saldo = core::bulat_sen((arah[i] < 0 ? -1 : 1) * (ak.debet - ak.kredit));
    }
    return h;
}

HasilMutasi simpan_mutasi(db::Connection& conn, const Periode& p) {
    db::Transaction tx(conn);
    HasilMutasi h = hitung_mutasi(conn, p);
    conn.execute(QStringLiteral("UPDATE coa SET debet2 = 0, kredit2 = 0, saldo2 = 0 WHERE tingkat = 'D'"));
    for (const MutasiAkun& a : h.akun)
        if (a.debet != 0 || a.kredit != 0)
            conn.execute(QStringLiteral("UPDATE coa SET debet2 = ?, kredit2 = ?, saldo2 = ? WHERE perkiraan = ? AND tingkat = 'D'"),
                         {a.debet, a.kredit, a.saldo, a.perkiraan});
    tx.commit();
    return h;
}

std::unique_ptr<db::Connection> buka_tujuan(db::Connection& sumber, const QString& lokasi) {
    if (lokasi.trimmed().isEmpty()) throw core::UserError(QStringLiteral("Pilih dulu database tujuan !"), {});
    if (sama_lokasi(lokasi, sumber.location()))
        throw core::UserError(QStringLiteral("Database tujuan tidak boleh sama dengan database yang sedang dibuka !"), {});
    // The target is another unit's database: it is read and written as it
    // is, never given this program's tables or upgrades.
    std::unique_ptr<db::Connection> tujuan;
    try {
        tujuan = db::open(lokasi.trimmed(), core::password_database(), db::OpenMode::Existing);
        if (!tujuan->engine().tableExists(QStringLiteral("user1"))) tujuan.reset();
    } catch (const std::exception&) {
        tujuan.reset();
    }
    if (!tujuan) throw core::UserError(kTujuanTakAda, {});
    const int versi = tujuan->engine().userVersion(), kita = db::Schema::global().version();
    if (versi != kita)
        throw core::UserError(QStringLiteral("Database tujuan %1 berversi %2, program ini memakai versi %3. Buka dulu "
                                             "database tujuan dengan program versi ini.")
                                  .arg(tampil_lokasi(lokasi.trimmed()))
                                  .arg(versi)
                                  .arg(kita),
                              {});
    return tujuan;
}

namespace {

std::vector<BarisKirim> siapkan(db::Connection& sumber, db::Connection& tujuan, const Periode& p, bool cek) {
    const HasilMutasi h = hitung_mutasi(sumber, p);
    QHash<QString, std::pair<QString, bool>> akun_tujuan;  // upper-case number -> (name, detail)
    QHash<QString, QString> nomor_tujuan;
    auto t = tujuan.query(QStringLiteral("SELECT perkiraan, deskripsi, tingkat FROM coa ORDER BY id"));
    while (t.next()) {
        const QString kode = t.text(QStringLiteral("perkiraan")).trimmed().toUpper();
        if (akun_tujuan.contains(kode)) continue;
        akun_tujuan.insert(kode, {t.text(QStringLiteral("deskripsi")),
                                  core::sama_kode(t.text(QStringLiteral("tingkat")), "D")});
        nomor_tujuan.insert(kode, t.text(QStringLiteral("perkiraan")));
    }

    QStringList tanpa_link, bukan_detail;
    QString tak_ada;  // the first account whose link the target lacks
    std::vector<BarisKirim> out;
    for (const MutasiAkun& a : h.akun) {
        if (a.saldo == 0) continue;  // equal debits and credits: nothing to send
        if (a.link.isEmpty()) {
            tanpa_link << a.perkiraan + QStringLiteral(" ") + a.deskripsi;
            continue;
        }
        const auto it = akun_tujuan.constFind(a.link.toUpper());
        if (it == akun_tujuan.constEnd()) {
            // The check names it in capitals, the send as it is stored.
            if (tak_ada.isEmpty()) tak_ada = cek ? a.deskripsi.toUpper() : a.deskripsi;
            continue;
        }
        if (!it->second) {
            bukan_detail << a.link + QStringLiteral(" (") + a.deskripsi.toUpper() + QStringLiteral(")");
            continue;
        }
        const QString kode = nomor_tujuan.value(a.link.toUpper());
        if (a.debet != 0) out.push_back({kode, it->first, a.debet, 0});
        if (a.kredit != 0) out.push_back({kode, it->first, 0, a.kredit});
    }
    if (!h.bukan_detail.isEmpty())
        throw core::UserError(QStringLiteral("Jurnal bulan ini memakai perkiraan yang bukan perkiraan detail: ") +
                                  h.bukan_detail.join(QStringLiteral(", ")),
                              {});
    // Nothing linked at all reads as the link not yet filled in.
    if (out.empty() && tak_ada.isEmpty() && bukan_detail.isEmpty())
        throw core::UserError(cek ? kBelumAdaLinkCek : kBelumAdaLink, {});
    if (!tak_ada.isEmpty())
        throw core::UserError(QStringLiteral("Perkiraan tujuan untuk perkiraan ") + tak_ada +
                                  QStringLiteral(" tidak ditemukan !"),
                              {});
    if (!bukan_detail.isEmpty())
        throw core::UserError(QStringLiteral("Perkiraan tujuan bukan perkiraan detail: ") +
                                  bukan_detail.join(QStringLiteral(", ")),
                              {});
    if (!tanpa_link.isEmpty())
        throw core::UserError(QStringLiteral("Perkiraan berikut mempunyai mutasi tetapi belum diberi link: ") +
                                  tanpa_link.join(QStringLiteral(", ")),
                              {});
    const auto debet = core::jumlah_sen(out, [](const BarisKirim& b) { return b.debet; });
    const auto kredit = core::jumlah_sen(out, [](const BarisKirim& b) { return b.kredit; });
    if (debet.sen() != kredit.sen())
        throw core::UserError(QStringLiteral("Jumlah debet dan kredit yang akan dikirim tidak sama !"), {});
    return out;
}

// This database's mark in the targets it sends to, made once and committed
// on its own: a mark lost with a failed send would leave that send's journal
// in the target unrecognised.
QString kode_basis_sumber(db::Connection& sumber) {
    QString kode = core::nilai2(sumber, kKodeSumber).trimmed();
    if (!kode.isEmpty()) return kode;
    kode = QUuid::createUuid().toString(QUuid::WithoutBraces);
    db::Transaction tx(sumber);
    core::simpan_setelan(sumber, kKodeSumber, 0, kode);
    tx.commit();
    return kode;
}

bool nomor_terpakai(db::Connection& tujuan, const QString& nomor) {
    return tujuan.scalar(QStringLiteral("SELECT COUNT(*) FROM hjurnal WHERE nomor = ?"), {nomor}).toLongLong() > 0 ||
           tujuan.scalar(QStringLiteral("SELECT COUNT(*) FROM djurnal WHERE nomor = ?"), {nomor}).toLongLong() > 0;
}

}  // namespace

std::vector<BarisKirim> siapkan_kiriman(db::Connection& sumber, db::Connection& tujuan, const Periode& p) {
    return siapkan(sumber, tujuan, p, false);
}

QString cek_link(db::Connection& sumber, db::Connection& tujuan, const Periode& p) {
    siapkan(sumber, tujuan, p, true);
    return QStringLiteral("Proses selesai. Anda bisa melanjutkan proses konsolidasi ! ");
}

namespace {

bool diterima(db::Connection& tujuan, const QString& nomor, const QString& asal) {
    return tujuan.scalar(QStringLiteral("SELECT COUNT(*) FROM konsolidasi_masuk WHERE nomor = ? AND sumber = ?"),
                         {nomor, asal})
               .toLongLong() > 0;
}

// A send this database made that the send of a month finds in the target
// instead of sending, and what the user is told of it.
struct Ditemukan {
    QString nomor;  // empty: none
    QString pesan;
};

QString pesan_sudah_ada(const QString& nomor, const QString& pengirim) {
    return QStringLiteral("Jurnal %1 dari database ini sudah ada di database tujuan (kiriman yang lalu%2, yang belum "
                          "tercatat di database ini). Sekarang sudah dicatat, tidak ada yang dikirim.")
        .arg(nomor, pengirim.trimmed().isEmpty() ? QString() : QStringLiteral(" oleh ") + pengirim.trimmed());
}

// Sends of month `p` recorded here as under way ('kirim') that the target
// holds from this database: their journal landed, the record of it here was
// lost. Each is recorded once, whoever finds it. Its own sender (or anyone,
// for a send of no known sender) records it complete. Another user records it
// as recovered ('pulih'), and is told whose send it was; its sender, whose
// failure message said to send the month again, is told at that next send of
// the month who recorded it, and nothing is sent twice; only a send after
// that is a second journal. One the target lacks stays under way: that send
// never landed, since the save lock keeps every other send here from looking
// between the target's commit and the record that the send is complete.
// Sends of other months wait for their own month to be sent again, so that a
// lost one is never taken for done unseen.
Ditemukan cocokkan_kiriman(db::Connection& sumber, db::Connection& tujuan, const QString& asal, const Periode& p) {
    const core::Session& saya = core::sesi();
    struct Catatan {
        QString nomor, status, user_id, pengirim, pencatat;
    };
    std::vector<Catatan> catatan;
    auto q = sumber.query(QStringLiteral("SELECT nomor, status, user_id, pengirim, pencatat FROM konsolidasi_keluar "
                                         "WHERE status IN ('kirim', 'pulih') AND bulan = ? AND tahun = ? ORDER BY id"),
                          {p.bulan, p.tahun});
    while (q.next())
        catatan.push_back({q.text(0), q.text(1).trimmed(), q.text(2), q.text(3), q.text(4)});
    const QString tandai = QStringLiteral("UPDATE konsolidasi_keluar SET status = ?, pencatat = ? WHERE nomor = ?");
    Ditemukan d;
    for (const Catatan& c : catatan) {
        const bool milik_saya = core::sama_kode(c.user_id, saya.user_id);
        const bool pulih = c.status.compare(QLatin1String("pulih"), Qt::CaseInsensitive) == 0;
        if (pulih && !milik_saya) continue;  // recorded already; it waits for its sender
        if (!diterima(tujuan, c.nomor, asal)) continue;
        if (pulih) {
            sumber.execute(tandai, {QStringLiteral("selesai"), c.pencatat, c.nomor});
            d = {c.nomor, QStringLiteral("Jurnal %1 yang Anda kirim untuk bulan %2/%3 sudah masuk ke database tujuan dan "
                                         "sudah dicatat di database ini oleh %4. Bulan itu tidak dikirim lagi; "
                                         "Konsolidasi sekali lagi akan mengirim jurnal kedua.")
                              .arg(c.nomor)
                              .arg(p.bulan)
                              .arg(p.tahun)
                              .arg(c.pencatat.trimmed())};
            continue;
        }
        const bool orang_lain = !milik_saya && !c.user_id.trimmed().isEmpty();
        sumber.execute(tandai, {orang_lain ? QStringLiteral("pulih") : QStringLiteral("selesai"), saya.user_name, c.nomor});
        d = {c.nomor, pesan_sudah_ada(c.nomor, c.pengirim)};
    }
    return d;
}

SesudahTujuan& sesudah_tujuan() {
    static SesudahTujuan f;
    return f;
}

QVariant hitung_gl(db::Connection& conn) {
    return conn.scalar(QStringLiteral("SELECT GL FROM hitung WHERE user_id = ?"), {core::sesi().user_id});
}

}  // namespace

QString kirim_konsolidasi(db::Connection& sumber, db::Connection& tujuan, const Kiriman& k) {
    if (k.keterangan.trimmed().isEmpty() || !k.tanggal.isValid())
        throw core::UserError(QStringLiteral("Keterangan dan tanggal harus diisi!"));
    core::cek_tanggal_transaksi(sumber, k.tanggal);
    // Refusals come before the lock, so that they leave nothing taken.
    siapkan_kiriman(sumber, tujuan, k.periode);
    const QString asal = kode_basis_sumber(sumber);
    const QString gagal = QStringLiteral("Proses konsolidasi gagal, tidak ada yang dikirim !");

    // First, in this database's own transaction under the lock: what earlier
    // sends left under way is settled against the target, the number drawn
    // and the send recorded as under way. That record is committed before the
    // target sees anything, so a send whose last step here is lost is known
    // again however many numbers are drawn in between.
    QString nomor;
    Ditemukan tertinggal;
    QVariant gl_sebelum, gl_sesudah;
    std::vector<BarisKirim> kiriman;
    core::OpsiSimpan opsi;
    opsi.pesan_gagal = gagal;
    core::simpan_dengan_kunci(
        sumber,
        [&](core::Penomoran& penomoran) {
            tertinggal = cocokkan_kiriman(sumber, tujuan, asal, k.periode);
            if (!tertinggal.nomor.isEmpty()) return;
            kiriman = siapkan_kiriman(sumber, tujuan, k.periode);
            gl_sebelum = hitung_gl(sumber);
            // Numbers the target already holds are passed over: its own
            // journals and other units' sends may carry any number of this
            // counter. One this database sent itself before sends were
            // recorded here is such a send whose commit here was lost.
            for (int kali = 0;; ++kali) {
                if (kali == 100000) throw core::UserError(QStringLiteral("Nomor jurnal GL di database tujuan sudah habis !"));
                nomor = penomoran.ambil(QStringLiteral("GL"));
                if (diterima(tujuan, nomor, asal)) {
                    tertinggal = {nomor, pesan_sudah_ada(nomor, {})};
                    return;
                }
                if (!nomor_terpakai(tujuan, nomor)) break;
            }
            gl_sesudah = hitung_gl(sumber);
            sumber.execute(QStringLiteral("INSERT INTO konsolidasi_keluar (nomor, tujuan, bulan, tahun, status, "
                                          "user_id, pengirim) VALUES (?, ?, ?, ?, 'kirim', ?, ?)"),
                           {nomor, tampil_lokasi(tujuan.location()), k.periode.bulan, k.periode.tahun,
                            core::sesi().user_id, core::sesi().user_name});
        },
        opsi);
    if (!tertinggal.nomor.isEmpty()) throw core::UserError(tertinggal.pesan);

    std::vector<BarisJurnal> baris;
    baris.reserve(kiriman.size());
    for (const BarisKirim& b : kiriman) baris.push_back({b.perkiraan, b.deskripsi, b.debet, b.kredit});
    bool masuk = false;
    try {
        // Then the target, in one transaction: the journal and who sent it;
        // and here the send recorded complete. This database's lock is held
        // from before the target's transaction to after that record, so no
        // other send here sees the journal landed and its send still under
        // way, which only a lost last step leaves. The failure itself comes
        // back, to say below what became of the send.
        core::simpan_dengan_kunci(sumber, [&](core::Penomoran&) {
            try {
                db::Transaction tx(tujuan);
                Pembukuan(tujuan).catat_jurnal(
                    {nomor, k.tanggal, QStringLiteral("Konsolidasi"), k.keterangan, 0, {}, QStringLiteral("ko")},
                    baris);
                tujuan.execute(QStringLiteral("INSERT INTO konsolidasi_masuk (nomor, sumber, lokasi) VALUES (?, ?, ?)"),
                               {nomor, asal, tampil_lokasi(sumber.location())});
                tx.commit();
            } catch (const std::exception& e) {
                // The wait that ran out was the target's, not this database's
                // save lock: it is busy with a save of its own, a send into
                // this database among them.
                if (core::db_sibuk(e)) throw core::UserError(kTujuanSibuk, QStringLiteral("Pesan"), ui::Icon::Warning);
                throw;
            }
            masuk = true;
            if (sesudah_tujuan()) sesudah_tujuan()();
            sumber.execute(QStringLiteral("UPDATE konsolidasi_keluar SET status = 'selesai' WHERE nomor = ?"), {nomor});
        });
    } catch (const std::exception& e) {
        if (masuk)
            throw core::UserError(QStringLiteral("Jurnal %1 sudah masuk ke database tujuan, tetapi database ini gagal "
                                                 "mencatatnya. Jalankan Konsolidasi bulan itu sekali lagi ke database "
                                                 "tujuan yang sama: jurnal itu tidak dikirim ulang, hanya dicatat di "
                                                 "database ini.")
                                      .arg(nomor));
        // The target rolled back. When it says so, the send is taken back
        // here with its number (unless another save drew since); when it
        // cannot be asked, the record stays under way for the next send.
        try {
            if (!diterima(tujuan, nomor, asal)) {
                db::Transaction batal(sumber);
                sumber.execute(QStringLiteral("DELETE FROM konsolidasi_keluar WHERE nomor = ? AND status = 'kirim'"),
                               {nomor});
                sumber.execute(QStringLiteral("UPDATE hitung SET GL = ? WHERE user_id = ? AND GL = ?"),
                               {gl_sebelum, core::sesi().user_id, gl_sesudah});
                batal.commit();
            }
        } catch (const std::exception& lagi) {
            qWarning("consolidation send %s left under way: %s", qPrintable(nomor), lagi.what());
        }
        if (dynamic_cast<const core::UserError*>(&e) || dynamic_cast<const db::TeksNul*>(&e)) throw;
        qWarning("consolidation failed: %s", e.what());
        throw core::UserError(gagal);
    }
    return nomor;
}

SesudahTujuan set_sesudah_tujuan(SesudahTujuan f) { return std::exchange(sesudah_tujuan(), std::move(f)); }

}  // namespace ledger
