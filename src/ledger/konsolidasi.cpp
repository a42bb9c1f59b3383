#include "ledger/konsolidasi.h"

#include "core/database.h"
#include "core/error.h"
#include "core/simpan.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/jurnal.h"

#include <QFileInfo>
#include <QHash>

namespace ledger {

namespace {

const QString kTujuanTakAda = QStringLiteral("Database tujuan tidak ditemukan !");
const QString kBelumAdaLink = QStringLiteral("Link perkiraan tujuan belum diisi !");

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
    try {
        return core::buka_file(lokasi.trimmed());
    } catch (const std::exception&) {
        throw core::UserError(kTujuanTakAda, {});
    }
}

std::vector<BarisKirim> siapkan_kiriman(db::Connection& sumber, db::Connection& tujuan, const Periode& p) {
    const HasilMutasi h = hitung_mutasi(sumber, p);
    QHash<QString, std::pair<QString, bool>> akun_tujuan;  // upper-case number -> (name, detail)
    QHash<QString, QString> nomor_tujuan;
    auto t = tujuan.query(QStringLiteral("SELECT perkiraan, deskripsi, tingkat FROM coa ORDER BY id"));
    while (t.next()) {
        const QString kode = t.text(QStringLiteral("perkiraan")).trimmed().toUpper();
        if (akun_tujuan.contains(kode)) continue;
        akun_tujuan.insert(kode, {t.text(QStringLiteral("deskripsi")),
                                  t.text(QStringLiteral("tingkat")).trimmed().compare(QLatin1String("D"), Qt::CaseInsensitive) == 0});
        nomor_tujuan.insert(kode, t.text(QStringLiteral("perkiraan")));
    }

    QStringList tanpa_link, tak_ada;
    std::vector<BarisKirim> out;
    for (const MutasiAkun& a : h.akun) {
        if (a.saldo == 0) continue;  // equal debits and credits: nothing to send
        if (a.link.isEmpty()) {
            tanpa_link << a.perkiraan + QStringLiteral(" ") + a.deskripsi;
            continue;
        }
        const auto it = akun_tujuan.constFind(a.link.toUpper());
        if (it == akun_tujuan.constEnd() || !it->second) {
            tak_ada << a.link + QStringLiteral(" (") + a.deskripsi.toUpper() + QStringLiteral(")");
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
    if (out.empty() && tak_ada.isEmpty()) throw core::UserError(kBelumAdaLink, {});
    if (!tak_ada.isEmpty())
        throw core::UserError(QStringLiteral("Perkiraan tujuan tidak ditemukan di database tujuan (atau bukan perkiraan "
                                             "detail): ") +
                                  tak_ada.join(QStringLiteral(", ")),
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

QString cek_link(db::Connection& sumber, db::Connection& tujuan, const Periode& p) {
    siapkan_kiriman(sumber, tujuan, p);
    return QStringLiteral("Proses selesai. Anda bisa melanjutkan proses konsolidasi ! ");
}

QString kirim_konsolidasi(db::Connection& sumber, db::Connection& tujuan, const Kiriman& k) {
    if (k.keterangan.trimmed().isEmpty() || !k.tanggal.isValid())
        throw core::UserError(QStringLiteral("Keterangan dan tanggal harus diisi!"));
    // Refusals come before the lock, so that they leave nothing taken.
    siapkan_kiriman(sumber, tujuan, k.periode);
    QString nomor;
    bool terkirim = false;
    core::OpsiSimpan opsi;
    opsi.kunci_tetap_bila_gagal = true;
    opsi.pesan_gagal = QStringLiteral("Proses konsolidasi gagal, tidak ada yang dikirim !");
    const auto kirim = [&](core::Penomoran& penomoran) {
        const std::vector<BarisKirim> kiriman = siapkan_kiriman(sumber, tujuan, k.periode);
        nomor = penomoran.ambil(QStringLiteral("GL"));
        std::vector<BarisJurnal> baris;
        baris.reserve(kiriman.size());
        for (const BarisKirim& b : kiriman) baris.push_back({b.perkiraan, b.deskripsi, b.debet, b.kredit});
        db::Transaction tx(tujuan);
        Pembukuan(tujuan).catat_jurnal(
            {nomor, k.tanggal, QStringLiteral("Konsolidasi"), k.keterangan, 0, {}, QStringLiteral("ko")}, baris);
        tx.commit();
        terkirim = true;
    };
    try {
        core::simpan_dengan_kunci(sumber, kirim, opsi);
    } catch (const core::UserError&) {
        // The target commits first; should this database then fail to commit,
        // the journal stands in the target alone and must be deleted there.
        if (terkirim)
            throw core::UserError(QStringLiteral("Jurnal %1 sudah masuk ke database tujuan, tetapi database ini gagal "
                                                 "menyimpan. Hapus jurnal %1 di database tujuan.")
                                      .arg(nomor));
        throw;
    }
    return nomor;
}

}  // namespace ledger
