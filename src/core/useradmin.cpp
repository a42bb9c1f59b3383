#include "core/useradmin.h"

#include "core/error.h"
#include "core/hakakses.h"
#include "core/menumap.h"
#include "core/session.h"
#include "core/users.h"
#include "db/connection.h"

#include <algorithm>

namespace core {

namespace {

bool ada(db::Connection& conn, const QString& sql, const QString& value) {
    return conn.query(sql, {value}).next();
}

bool dapat_login_sql(db::Connection& conn, const QString& nama) {
    return conn.query(QStringLiteral("SELECT 1 FROM user1 WHERE \"user\" = ? AND ") + QLatin1String(kDapatLogin),
                      {nama.trimmed()})
        .next();
}

// The rights of the user who changes users, as their row holds them now and
// not as they were at their login: a user demoted meanwhile at another
// workstation keeps nothing they lost. A row that can no longer log in holds
// nothing. The form they save from must still be open to them.
QString flag_penyunting(db::Connection& conn, const QString& pemberi, const QString& form) {
    Session s;
    s.flag = conn.scalar(QStringLiteral("SELECT COALESCE(Flag, '') FROM user1 WHERE \"user\" = ? AND ") +
                             QLatin1String(kDapatLogin),
                         {pemberi.trimmed()})
                 .toString();
    if (!boleh_buka(s, form)) throw UserError(QLatin1String(kTanpaHak), QStringLiteral("Pesan"), ui::Icon::Warning);
    return s.flag;
}

bool memegang_hak_user(const QString& flag) {
    Session s;
    s.flag = flag;
    return std::all_of(std::begin(kHakKelolaUser), std::end(kHakKelolaUser), [&](int n) { return s.hak(n); });
}

// After `lama` became `baru` for a user who can log in: every right taken
// from them is still held by some user who can log in, and so are the rights
// that keep users, all three by one. A database that already lacked a holder
// of a right the save leaves alone is not asked about it.
void periksa_pemegang_hak(db::Connection& conn, const QString& lama, const QString& baru) {
    std::vector<Session> bisa;
    auto q = conn.query(QStringLiteral("SELECT COALESCE(Flag, '') FROM user1 WHERE ") + QLatin1String(kDapatLogin));
    while (q.next()) bisa.emplace_back().flag = q.text(0);
    if (memegang_hak_user(lama) && !memegang_hak_user(baru) &&
        std::none_of(bisa.begin(), bisa.end(), [](const Session& s) { return memegang_hak_user(s.flag); }))
        throw UserError(kHarusAdaPengelolaUser, QStringLiteral("Pesan"), ui::Icon::Warning);
    Session sebelum, sesudah;
    sebelum.flag = lama;
    sesudah.flag = baru;
    const bool kelola_sebelum = memegang_hak_user(lama), kelola_sesudah = memegang_hak_user(baru);
    for (int n = 1; n <= kJumlahHak; ++n) {
        if (sebelum.hak(n) && !sesudah.hak(n) &&
            std::none_of(bisa.begin(), bisa.end(), [n](const Session& s) { return s.hak(n); }))
            throw UserError(kHarusAdaPemegangHak + caption_hak(n), QStringLiteral("Pesan"), ui::Icon::Warning);
        // A right this user held as a keeper of users, which the save takes
        // from them or takes them from keeping users.
        if (sebelum.hak(n) && kelola_sebelum && !(sesudah.hak(n) && kelola_sesudah) &&
            std::none_of(bisa.begin(), bisa.end(),
                         [n](const Session& s) { return s.hak(n) && memegang_hak_user(s.flag); }))
            throw UserError(kHarusAdaPengelolaPemegangHak + caption_hak(n), QStringLiteral("Pesan"),
                            ui::Icon::Warning);
    }
}

}  // namespace

int hak_lebih(const QString& flag_pemberi, const QString& flag) {
    Session pemberi, pemilik;
    pemberi.flag = flag_pemberi;
    pemilik.flag = flag;
    for (int n = 1; n <= std::max(int(flag.size()), kJumlahHak); ++n)
        if (pemilik.hak(n) && !pemberi.hak(n)) return n;
    return 0;
}

void periksa_pemberian_hak(const QString& flag_pemberi, const QString& lama, const QString& baru) {
    Session pemberi;
    pemberi.flag = flag_pemberi;
    const auto posisi = [](const QString& f, int n) { return n <= f.size() ? f[n - 1] : QLatin1Char('0'); };
    const int n_max = int(std::max({qsizetype(kJumlahHak), lama.size(), baru.size()}));
    bool berubah = false;
    for (int n = 1; n <= n_max; ++n) berubah = berubah || posisi(baru, n) != posisi(lama, n);
    if (!berubah) return;
    // Someone holding a right the editor lacks ranks above them: taking even
    // the editor's own rights from that user would let a clerk strip the
    // administrator of user admin.
    if (const int n = hak_lebih(flag_pemberi, lama))
        throw UserError(kHakLebihTinggi + caption_hak(n), QStringLiteral("Pesan"), ui::Icon::Warning);
    for (int n = 1; n <= n_max; ++n)
        if (!pemberi.hak(n) && posisi(baru, n) != posisi(lama, n))
            throw UserError(kHakTidakDimiliki + caption_hak(n), QStringLiteral("Pesan"), ui::Icon::Warning);
}

HasilTambahUser tambah_user(db::Connection& conn, const QString& nama, const QString& user_id,
                            const QString& baru1, const QString& baru2, const QString& flag,
                            const QString& pemberi) {
    const QString n = nama.trimmed();
    const QString id = user_id.trimmed();
    if (n.isEmpty() || baru1.isEmpty() || baru2.isEmpty() || id.isEmpty()) return HasilTambahUser::Kosong;
    if (baru2 != baru1) return HasilTambahUser::PasswordBeda;
    // The checks and the writes share one write transaction, so two
    // administrators adding the same name at once cannot both pass the checks,
    // and the adder's rights are those that stand as the row is written.
    db::Transaction tx(conn);
    periksa_pemberian_hak(flag_penyunting(conn, pemberi, QStringLiteral("frmtambah")),
                          QString(kJumlahHak, QLatin1Char('0')), flag);
    if (ada(conn, QStringLiteral("SELECT 1 FROM user1 WHERE \"user\" = ?"), n)) return HasilTambahUser::NamaTerdaftar;
    // Counters left by an earlier user of this id would hand out its numbers again.
    if (ada(conn, QStringLiteral("SELECT 1 FROM user1 WHERE user_id = ?"), id) ||
        ada(conn, QStringLiteral("SELECT 1 FROM hitung WHERE user_id = ?"), id))
        return HasilTambahUser::IdTerpakai;
    tambah_user_baris(conn, n, id, baru1, flag);
    tx.commit();
    return HasilTambahUser::Berhasil;
}

HasilGantiPassword ganti_password(db::Connection& conn, const QString& nama, const QString& lama,
                                  const QString& baru1, const QString& baru2) {
    if (nama.isEmpty() || lama.isEmpty() || baru1.isEmpty() || baru2.isEmpty()) return HasilGantiPassword::Kosong;
    if (baru2 != baru1) return HasilGantiPassword::PasswordBeda;
    if (sisa_jeda_password(nama)) return HasilGantiPassword::Ditahan;
    auto q = conn.query(QStringLiteral("SELECT id, Password FROM user1 WHERE \"user\" = ? ORDER BY id LIMIT 1"),
                        {nama.trimmed()});
    if (!q.next()) return HasilGantiPassword::TidakTerdaftar;
    if (!cek_password(q.text(QStringLiteral("Password")), lama.trimmed())) {
        catat_password_salah(nama);
        return HasilGantiPassword::PasswordSalah;
    }
    hapus_password_salah(nama);
    const qint64 row = q.integer(QStringLiteral("id"));
    conn.execute(QStringLiteral("UPDATE user1 SET Password = ? WHERE id = ?"), {hash_password(baru1), row});
    return HasilGantiPassword::Berhasil;
}

std::vector<UserHak> daftar_user(db::Connection& conn) {
    std::vector<UserHak> out;
    auto q = conn.query(QStringLiteral("SELECT \"user\", Flag FROM user1 WHERE kelompok = 'a' ORDER BY id"));
    while (q.next()) out.push_back({q.text(QStringLiteral("user")), q.text(QStringLiteral("Flag"))});
    return out;
}

QString flag_user(db::Connection& conn, const QString& nama) {
    return conn.scalar(QStringLiteral("SELECT Flag FROM user1 WHERE \"user\" = ? ORDER BY id LIMIT 1"),
                       {nama.trimmed()})
        .toString();
}

bool simpan_hak(db::Connection& conn, const QString& nama, const QString& flag_tampil, const QString& flag,
                const QString& pemberi) {
    // Read and written in one transaction: the checks hold for the rights
    // replaced and for the editor's rights as they stand.
    db::Transaction tx(conn);
    const QString flag_pemberi = flag_penyunting(conn, pemberi, QStringLiteral("Userlist"));
    const QVariant dibaca = conn.scalar(
        QStringLiteral("SELECT COALESCE(Flag, '') FROM user1 WHERE \"user\" = ? ORDER BY id LIMIT 1"), {nama.trimmed()});
    if (!dibaca.isValid()) return false;
    const QString lama = dibaca.toString();
    // The boxes the editor changed, onto the row as it stands.
    const auto posisi = [](const QString& f, qsizetype n) { return n < f.size() ? f[n] : QChar(u'0'); };
    const qsizetype panjang = std::max({qsizetype(kJumlahHak), lama.size(), flag.size()});
    QString baru = lama.leftJustified(panjang, QLatin1Char('0'));
    for (qsizetype n = 0; n < panjang; ++n)
        if (posisi(flag, n) != posisi(flag_tampil, n)) baru[n] = posisi(flag, n);
    periksa_pemberian_hak(flag_pemberi, lama, baru);
    const int n = conn.execute(QStringLiteral("UPDATE user1 SET Flag = ? WHERE \"user\" = ?"), {baru, nama.trimmed()});
    // A right nobody who can log in holds is lost for good: nobody can give
    // what they do not hold, and only a database tool could mend it. A user
    // who cannot log in held nothing anyone could use.
    if (dapat_login_sql(conn, nama)) periksa_pemegang_hak(conn, lama, baru);
    tx.commit();
    return n > 0;
}

bool simpan_hak(db::Connection& conn, const QString& nama, const QString& flag, const QString& pemberi) {
    return simpan_hak(conn, nama, flag_user(conn, nama), flag, pemberi);
}

const std::vector<TabHak>& tab_hak() {
    static const std::vector<TabHak> tabs = {
        {QStringLiteral("File"), {1, 2, 3, 4, 5, 38, 39, 40, 41, 42, 43}},
        {QStringLiteral("Jurnal"), {6, 7, 8, 9, 10, 11, 32, 44}},
        {QStringLiteral("Data"), {12, 13, 14, 15, 45, 46, 64, 67}},
        {QStringLiteral("Pinjaman"), {16, 17, 18, 19, 47, 48, 49, 50, 51, 52, 65}},
        {QStringLiteral("Simpanan"), {20, 21, 22, 23, 24, 53, 54, 55, 56, 66, 68}},
        {QStringLiteral("Kas Bank"), {25, 26, 27, 59}},
        {QStringLiteral("Setup"), {28, 29, 30, 37, 57, 58, 60, 61, 62, 63}},
        {QStringLiteral("Password"), {33, 34, 35, 36}},
    };
    return tabs;
}

QString caption_hak(int n) {
    static const char* const captions[kJumlahHak] = {
        "Membuka Menu - File",  // 1
        "Membuat Database Baru",  // 2
        "Mengubah lokasi Database",  // 3
        "Melakukan Compress Database",  // 4
        "Membuka Menu Laporan",  // 5
        "Membuka Menu - Jurnal",  // 6
        "Melihat Daftar Jurnal",  // 7
        "Modifikasi Jurnal",  // 8
        "Memodifikasi Daftar Perkiraan",  // 9
        "Setup Perkiraan Penghubung",  // 10
        "Melihat Daftar Saldo",  // 11
        "Membuka Menu - Data",  // 12
        "Menambah dan Merubah Data Penabung",  // 13
        "Menambah dan Merubah Data Peminjam",  // 14
        "Menambah Data Avalis / Penanggung Jawab",  // 15
        "Membuka Menu Transaksi-Transaksi Pinjaman",  // 16
        "Melakukan Transaksi Pinjaman",  // 17
        "Melakukan Posting Tagihan Bunga Flat",  // 18
        "Melakukan Posting Tagihan  Bunga RC",  // 19
        "Membuka Menu - Simpanan",  // 20
        "Melakukan Transaksi Simpanan",  // 21
        "Melakukan Posting Bunga Simpanan",  // 22
        "Melakukan Posting Bunga Simpanan Berjangka",  // 23
        "Melihat Daftar Simpanan Berjangka Jatuh Tempo + memperpanjang",  // 24
        "Membuka Menu - Kas-Bank",  // 25
        "Memasukkan transaksi Kas-Bank",  // 26
        "Menambah Data Bank",  // 27
        "Membuka Menu - Setup",  // 28
        "Melakukan Setup Produk",  // 29
        "Melakukan Setup Kode Sandi",  // 30
        "Reminder",  // 31
        "Melakukan Rekonsiliasi Perkiraan",  // 32
        "Membuka Menu - Password",  // 33
        "Manambah Nama User (Pemakai) Baru",  // 34
        "Merubah (Edit) Password",  // 35
        "Merubah (Edit) Hak Akses",  // 36
        "Melakukan Reset (Unlock Saving)",  // 37
        "Kelompok Laporan Buku Besar",  // 38
        "Kelompok Laporan Kas Bank",  // 39
        "Kelompok Laporan Simpanan",  // 40
        "Kelompok Laporan Pinjaman",  // 41
        "Kelompok Laporan Keanggotaan",  // 42
        "Melakukan Backup Database",  // 43
        "Melakukan Konsolidasi Laporan Keuangan ",  // 44
        "Menghitung SHU",  // 45
        "Update Informasi Kolektibilitas Pinjaman",  // 46
        "Melakukan Posting Tagihan  Bunga Anuitas",  // 47
        "Melakukan Posting Tagihan  Bunga Efektif (Menurun)",  // 48
        "Melakukan Posting Pembayaran Angsuran Flat",  // 49
        "Melakukan Posting Pembayaran Angsuran Anuitas",  // 50
        "Melakukan Posting Pembayaran Angsuran Efektif (Menurun)",  // 51
        "Melakukan Posting  Realisasi secara Kolektif",  // 52
        "Melakukan Posting Potongan Simpanan Sukarela",  // 53
        "Melakukan Posting Setoran Simpanan Wajib",  // 54
        "Melakukan Posting Saldo Minimum",  // 55
        "Melakukan Posting Setoran Sukarela Kolektif",  // 56
        "Melakukan Setup Properties",  // 57
        "Melakukan Setup Kartu",  // 58
        "Melihat Daftar Transaksi Kas + Jurnal Balik",  // 59
        "Melakukan Setup Nama Koperasi",  // 60
        "Melakukan Setup Nama Pengurus dan Pengelola",  // 61
        "Mencari Data Tidak Balance (Data Salah)",  // 62
        "Merubah Informasi Data Tanggal Posting Terakhir",  // 63
        "Menambah dan Merubah Data Anggota",  // 64
        "Melihat Daftar Transaksi Pinjaman + Jurnal Balik",  // 65
        "Melihat Daftar Transaksi Simpanan + Jurnal Balik",  // 66
        "Merubah Informasi \"Angsuran Ke\"",  // 67
        "Melakukan Posting Penarikan Sukarela Kolektif",  // 68
    };
    return n >= 1 && n <= kJumlahHak ? QString::fromUtf8(captions[n - 1]) : QString();
}

QString caption_hak_user_baru(int n) {
    static const std::pair<int, const char*> sendiri[] = {
        {3, "Mengubah Lokasi Database"},
        {7, "Melihat daftar Jurnal"},
        {8, "Membuat Jurnal Baru"},
        {15, "Menambah Data Avalis / Penanggung jawab"},
        {16, "Membuka Menu - Pinjaman"},
        {19, "Melakukan Posting Tagihan Bunga RC"},
        {24, "Membuka Daftar Simpanan Berjangka Jatuh Tempo"},
        {26, "Melakukan Transaksi Kas-Bank"},
        {27, "Menambah daftar Bank"},
        {34, "Menambah Nama User (Pemakai) Baru"},
        {43, "Melakukan Back Up Database"},
        {44, "Melakukan Konsolidasi Laporan Keuangan"},
        {47, "Melakukan Posting Tagihan Bunga Anuitas"},
        {48, "Melakukan Posting Tagihan Bunga Efektif (Menurun)"},
        {51, "Melakukan Posting Pembayaran Angsuran Efektif / Menurun"},
        {52, "Melakukan Posting Realisasi Secara Kolektif"},
        {59, "Melihat Transaksi Kas + Jurnal Balik"},
        {63, "Merubah Informasi Data Tanggal Terakhir Posting"},
    };
    for (const auto& [pos, text] : sendiri)
        if (pos == n) return QString::fromUtf8(text);
    return caption_hak(n);
}

}  // namespace core
