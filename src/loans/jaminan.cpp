/*
 * Keeps one collateral record per loan, decides whether the collateral may be handed back, and
 * prints the loan agreement. Opening a record creates it if the loan has none, and saving or
 * changing its status then expects it to exist. Printing turns the form's values and the
 * collateral into one row, stores that row in table PK and in a PK.csv beside the document, and
 * then starts the word processor on the document. Failures the clerk should see leave as
 * core::UserError, with technical causes written to the log.
 */
#include "loans/jaminan.h"

#include "core/error.h"
#include "core/file_baru.h"
#include "core/format.h"
#include "core/helpers.h"
#include "core/ini.h"
#include "core/perusahaan.h"
#include "core/proses.h"
#include "core/sama_kode.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ui/tanggal.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

namespace loans {

namespace {

const QString kStrip = QStringLiteral("-");
// The order here fixes what each index of DataJaminan::isi means, since reading, inserting and
// updating all walk this list by position. Index 4 is `nopol`, for example, and caption_jaminan
// gives index 4 the text "No.Polisi". Reordering it would put values under the wrong captions and
// into the wrong agreement fields.
const char* const kKolomIsi[10] = {"merk",    "Type",   "warna", "tahun", "nopol",
                                   "noRangka", "nomesin", "noBPKB", "an",   "keterangan"};

QString kolom_isi() {
    QStringList k;
    for (const char* c : kKolomIsi) k << QString::fromLatin1(c);
    return k.join(QStringLiteral(", "));
}

// Loan codes are stored trimmed; a collateral is found by the same code.
QString kunci_jaminan(const QString& kode) { return kode.trimmed(); }

// Being noreturn, it lets file_ada end on this call without a return value, and lets baris_pk use
// its optionals after a failed check has left the function.
[[noreturn]] void belum_setup() { throw core::UserError(kPkBelumSetup, {}); }

// A path of this workstation's settings that must name an existing file. The
// word processor may also be a bare program name found on the path, as
// desktops install it.
QString file_ada(const QString& path, bool program) {
    const QString p = path.trimmed();
    // A lone "-" counts as no path set, just like an empty one.
    if (p.isEmpty() || p == kStrip) belum_setup();
    if (QFileInfo(p).isFile()) return p;
    // Only a bare name is searched for: "editor" is looked up on the path, while "bin/editor" must
    // exist as written. Both separators are tested because Windows accepts the slash as well as
    // its own.
    if (program && !p.contains(QDir::separator()) && !p.contains(QLatin1Char('/'))) {
        const QString di_path = QStandardPaths::findExecutable(p);
        if (!di_path.isEmpty()) return di_path;
    }
    belum_setup();
}

std::optional<double> angka_taksiran(const QString& typed) {
    bool ok = false;
    const double v = typed.trimmed().toDouble(&ok);
    if (ok && std::isfinite(v)) return v;
    return std::nullopt;
}

// At the cent: the words spell whole rupiah, and a quotient's long fraction
// (P / n) would otherwise count as more digits than the words can spell.
QString kata(double v) { return core::terbilang(core::bulat_sen(v), core::Gaya::Campuran); }

// The weekday in the agreement's words, Sunday first as the calendar reads.
QString nama_hari(const QDate& d) {
    // Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0 and leaves the rest
    // alone: 7 % 7 = 0 gives "Minggu", 5 gives "Jum'at". An invalid date has day 0 and would read
    // as Sunday, so the date must be checked first.
    static const char* const hari[7] = {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jum'at", "Sabtu"};
    return QString::fromLatin1(hari[d.dayOfWeek() % 7]);
}

// RFC 4180: every field quoted, quotes doubled, CRLF between records.
QByteArray baris_csv(const QStringList& isi) {
    QStringList f;
    // The loop takes each string by copy because replace changes it in place. With every field
    // quoted, a comma or line break inside an address stays within its field.
    for (QString s : isi) f << QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return f.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

// The merge row: the loan form's boxes as shown, the agreement figures of a
// flat monthly loan whatever the loan's method, the chairman when there is one.
QStringList baris_pk(db::Connection& conn, const IsianPinjaman& p, const DataJaminan& j) {
    const auto P = core::baca_angka(p.batas_kredit.trimmed());
    const auto r = angka_taksiran(p.bunga), n = angka_taksiran(p.waktu);
    // Only the first ten characters are read, so a time after the date does no harm.
    const QDate D = QDate::fromString(p.tgl_registrasi.left(10), Qt::ISODate);
    // All four inputs must be readable before any is dereferenced below; one bad box stops the
    // whole agreement.
    if (!P || !r || !n || !D.isValid()) belum_setup();
    const auto a = angka_perjanjian(*P, *r, *n, D);
    if (!a) belum_setup();

    // Without company data the letterhead fields come out blank and the agreement still prints.
    // The chairman's two fields behave the same when the query below finds nobody.
    const auto kop = core::baca_perusahaan(conn).value_or(core::DataPerusahaan{});
    QString nama_ketua, alamat_ketua;
    auto q = conn.query(QStringLiteral("SELECT nama, alamat FROM pengurus WHERE Jabatan = ? ORDER BY id LIMIT 1"),
                        {QStringLiteral("Ketua")});
    if (q.next()) {
        nama_ketua = q.value(0).toString();
        alamat_ketua = q.value(1).toString();
    }
    const QString fmt = QStringLiteral("#,##0.00");
    // Values meet columns by position alone, so this list must keep step with kolom_pk(): 34
    // values here and 10 from the collateral make its 44 names. The member names are no guide, as
    // p.kodepos fills NoKTP and p.propinsi fills `pekerjaan`.
    QStringList v{p.kode.trimmed(),
                  p.nama,
                  p.kodepos,
                  p.propinsi,
                  p.alamat,
                  p.telepon,
                  nama_ketua,
                  alamat_ketua,
                  kop.nama,
                  kop.alamat,
                  QStringLiteral("Tulis Kota Anda disini"),
                  kop.email,
                  p.batas_kredit,
                  kata(*P),
                  ui::tanggal_tampil(D),
                  nama_hari(D),
                  p.bunga,
                  QStringLiteral("xx"),
                  QStringLiteral("tidak ada"),
                  QStringLiteral("tidak ada"),
                  p.waktu,
                  kata(*n),
                  core::format_angka(a->bunga, fmt),
                  kata(a->bunga),
                  core::format_angka(a->perbulan, fmt),
                  kata(a->perbulan),
                  core::format_angka(a->angsuran, fmt),
                  kata(a->angsuran),
                  core::format_angka(a->total, fmt),
                  kata(a->total),
                  QString::number(a->tglbayar),
                  kata(a->tglbayar),
                  ui::tanggal_tampil(a->tglmulai),
                  ui::tanggal_tampil(a->tglakhir)};
    for (const QString& s : j.isi) v << s;
    return v;
}

}  // namespace

// The same names serve as the columns of table PK and as the heading line of PK.csv. A new column
// needs its value at the same position in baris_pk, or the INSERT has more marks than values and
// later fields shift.
const QStringList& kolom_pk() {
    static const QStringList k{
        "nopk",          "nama",           "NoKTP",         "pekerjaan",        "alamat",
        "telp",          "namaketua",      "alamatketua",   "namakop",          "alamatkop",
        "kotakop",       "BHkop",          "realisasi",     "terbilang",        "tglrealisasi",
        "harirealisasi", "prsnbunga",      "prsnbungakoma", "terbilprsnbunga",  "terbilprsnbungakoma",
        "jangkawaktu",   "terbilangwaktu", "bunga",         "terbilangbunga",   "perbulan",
        "terbilangperbulan", "angsuran",   "terbilangangsuran", "total",        "terbilangtotal",
        "tglbayar",      "terbilangtglbayar", "tglmulai",   "tglakhir",         "merk1",
        "type2",         "warna3",         "tahun4",        "nopol5",           "norangka6",
        "nomesin7",      "nobpkb8",        "atasnama9",     "ket10"};
    return k;
}

// The comparison is exact after trimming, so "1" is not "01" and falls to Lainnya. An unknown
// stored code such as "07" also opens as Lainnya, and the next save then writes "04" in its place.
JenisJaminan jenis_jaminan(const QString& jenis) {
    const QString j = jenis.trimmed();
    if (j == QLatin1String("01")) return JenisJaminan::BpkbR2;
    if (j == QLatin1String("02")) return JenisJaminan::BpkbR4;
    if (j == QLatin1String("03")) return JenisJaminan::Sertifikat;
    return JenisJaminan::Lainnya;
}

QString kode_jenis_jaminan(JenisJaminan j) {
    switch (j) {
    case JenisJaminan::BpkbR2: return QStringLiteral("01");
    case JenisJaminan::BpkbR4: return QStringLiteral("02");
    case JenisJaminan::Sertifikat: return QStringLiteral("03");
    case JenisJaminan::Lainnya: break;
    }
    return QStringLiteral("04");
}

// Gives captions for the first nine values only; the tenth, `keterangan`, has none here.
std::array<QString, 9> caption_jaminan(JenisJaminan j) {
    std::array<QString, 9> c;
    switch (j) {
    case JenisJaminan::BpkbR2:
    case JenisJaminan::BpkbR4:
        c = {"Merk", "Type", "Warna", "Tahun", "No.Polisi", "No.Rangka", "No.Mesin", "No.BPKB", "Atas Nama"};
        break;
    case JenisJaminan::Sertifikat:
        c = {"Nomor",        "Jenis",        "Pemilik",      "Alamat",      "Luas Tanah",
             "Keterangan 1", "Keterangan 2", "Keterangan 3", "Keterangan 4"};
        break;
    case JenisJaminan::Lainnya:
        for (int i = 0; i < 9; ++i) c[i] = QStringLiteral("Keterangan %1").arg(i + 1);
        break;
    }
    return c;
}

DataJaminan buka_jaminan(db::Connection& conn, const QString& kode, const QString& nama) {
    const QString k = kunci_jaminan(kode);
    DataJaminan d;
    d.kode_pinjaman = k;
    d.nama_peminjam = nama;
    // The lookup and the insert share one transaction. When a row is found the function returns
    // without a commit, having only read.
    db::Transaction tx(conn);
    auto q = conn.query(QStringLiteral("SELECT jenis, %1, gambar, s_barang, s_keterangan, kode_pinjaman FROM jaminan "
                                       "WHERE kode_pinjaman = ? ORDER BY id LIMIT 1")
                            .arg(kolom_isi()),
                        {k});
    if (q.next()) {
        d.jenis = jenis_jaminan(q.value(0).toString());
        // The ten values start at column 1, after `jenis`, which puts `gambar` at 11 and the loan
        // code at 14. A column added to kKolomIsi would move all the later indexes.
        for (int i = 0; i < 10; ++i) d.isi[i] = q.value(1 + i).toString();
        d.gambar = q.value(11).toString();
        d.s_barang = q.value(12).toString();
        d.s_keterangan = q.value(13).toString();
        d.kode_pinjaman = q.value(14).toString();  // as the loan stores it, whatever case was typed
        return d;
    }
    // Stores the defaults of DataJaminan, so the caller gets back exactly what the new row was
    // given. The column s_keterangan is left to the database.
    conn.execute(QStringLiteral("INSERT INTO jaminan (kode_pinjaman, nama_peminjam, jenis, %1, gambar, s_barang) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(kolom_isi()),
                 {k, nama, kode_jenis_jaminan(d.jenis), d.isi[0], d.isi[1], d.isi[2], d.isi[3], d.isi[4], d.isi[5],
                  d.isi[6], d.isi[7], d.isi[8], d.isi[9], d.gambar, d.s_barang});
    tx.commit();
    return d;
}

// Leaves s_barang and s_keterangan alone, so saving the details cannot undo a status set by
// simpan_status_jaminan.
void simpan_jaminan(db::Connection& conn, const DataJaminan& d) {
    const QString k = kunci_jaminan(d.kode_pinjaman);
    db::Transaction tx(conn);
    QStringList set;
    for (const char* c : kKolomIsi) set << QString::fromLatin1(c) + QStringLiteral(" = ?");
    QVariantList v{k, d.nama_peminjam, kode_jenis_jaminan(d.jenis)};
    for (const QString& s : d.isi) v << s;
    // The code is bound twice: first as the new value of kode_pinjaman and here, last, as the key
    // of the WHERE.
    v << d.gambar << k;
    const int n = conn.execute(QStringLiteral("UPDATE jaminan SET kode_pinjaman = ?, nama_peminjam = ?, jenis = ?, %1, "
                                              "gambar = ? WHERE kode_pinjaman = ?")
                                   .arg(set.join(QStringLiteral(", "))),
                               v);
    // Zero rows is taken to mean that no record was opened for this loan. Throwing here skips the
    // commit.
    if (n == 0) throw core::UserError(kJaminanBelumAda, QStringLiteral("Pesan"));
    tx.commit();
}

AmbilJaminan cek_ambil_jaminan(db::Connection& conn, const QString& kode) {
    auto q = conn.query(QStringLiteral("SELECT pinjaman, status2 FROM pelanggan WHERE kode = ? ORDER BY id LIMIT 1"),
                        {kunci_jaminan(kode)});
    if (!q.next()) return AmbilJaminan::Tidak;
    // The balance is compared as an integer, so the test for zero below is exact.
    const qint64 sen = core::sen(q.value(0).toDouble());
    if (sen > 0) return AmbilJaminan::MasihSaldo;
    const bool aktif = core::sama_kode(q.value(1).toString(), "a");
    // Order matters: any balance above zero has already answered MasihSaldo, whatever the status.
    // Here a zero balance with status "a" gives Boleh, while a negative balance or another status
    // gives Tidak.
    return sen == 0 && aktif ? AmbilJaminan::Boleh : AmbilJaminan::Tidak;
}

void simpan_status_jaminan(db::Connection& conn, const QString& kode, bool diambil, const QString& keterangan) {
    try {
        db::Transaction tx(conn);
        // The check runs inside the transaction of the update rather than relying on an earlier
        // answer shown to the clerk. Taking the mark back needs no check, and it also empties the
        // note.
        if (diambil && cek_ambil_jaminan(conn, kode) != AmbilJaminan::Boleh)
            throw core::UserError(kUpdatePinjamanGagal, QStringLiteral("Pesan"));
        const int n = conn.execute(
            QStringLiteral("UPDATE jaminan SET s_barang = ?, s_keterangan = ? WHERE kode_pinjaman = ?"),
            {diambil ? kTelahDiambil : kBelumDiambil, diambil ? keterangan : QString(), kunci_jaminan(kode)});
        if (n == 0) throw core::UserError(kUpdatePinjamanGagal, QStringLiteral("Pesan"));
        tx.commit();
    } catch (const core::UserError&) {
        // Handlers are tried from the top, so this one and the next stand before the general one,
        // which would replace their message with its own.
        throw;
    } catch (const db::TeksNul&) {
        throw;  // the clerk can mend it: the form names it
    } catch (const std::exception& e) {
        qWarning("collateral status: %s", e.what());
        throw core::UserError(kUpdatePinjamanGagal, QStringLiteral("Pesan"));
    }
}

// The paths are declared outside the try because the program is started after it. Both are
// resolved before the database is touched, so a workstation without its settings leaves PK as it
// was.
void cetak_pk(db::Connection& conn, const IsianPinjaman& pinjaman, const DataJaminan& jaminan) {
    const core::ProgramPk setelan = core::program_pk();
    QString word, dokumen;
    try {
        word = file_ada(setelan.word, true);
        dokumen = file_ada(setelan.dokumen, false);
        const QStringList isi = baris_pk(conn, pinjaman, jaminan);
        const QStringList& kolom = kolom_pk();

        db::Transaction tx(conn);
        // PK holds one agreement at a time, so the previous row goes in the same transaction that
        // brings the new one.
        conn.execute(QStringLiteral("DELETE FROM PK"));
        conn.execute(QStringLiteral("INSERT INTO PK (%1) VALUES (%2)")
                         .arg(kolom.join(QStringLiteral(", ")),
                              QStringList(kolom.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                     QVariantList(isi.begin(), isi.end()));
        // Written whole or not at all, and before the row is committed: the
        // document never reads another loan's figures beside this loan's row.
        // The folder may be shared: a link planted there as PK.csv is
        // replaced, and the file it points at keeps what it holds.
        // Members' ID numbers and addresses: readable by this account only.
        const QString csv = QFileInfo(dokumen).dir().filePath(QStringLiteral("PK.csv"));
        try {
            core::ganti_file(csv, baris_csv(kolom) + baris_csv(isi), core::FileBaru::kPemilikSaja);
        } catch (const std::runtime_error& e) {
            qWarning("loan agreement merge: %s", e.what());
            // A failed file gets a message naming its path, since the general one would send the
            // clerk to the settings. Leaving here also skips the commit.
            throw core::UserError(kPkCsvGagalDitulis.arg(QDir::toNativeSeparators(csv)), QStringLiteral("Pesan"),
                                  ui::Icon::Warning);
        }
        tx.commit();
    } catch (const core::UserError&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("loan agreement merge: %s", e.what());
        belum_setup();
    }
    // The program and the document reach it as two arguments, whatever blanks
    // their paths hold; no shell ever reads them.
    if (!core::mulai_program(word, setelan.argumen + QStringList{dokumen})) belum_setup();
}

}  // namespace loans
