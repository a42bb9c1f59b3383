#include "support/tahun.h"

#include "core/clock.h"
#include "core/error.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ledger/jurnal_manual.h"
#include "ledger/report/report.h"
#include "loans/daftar_transaksi_pinjaman.h"
#include "loans/jasa_rc.h"
#include "loans/posting_jasa.h"
#include "loans/pilih_pinjaman.h"
#include "loans/pinjaman.h"
#include "loans/proses_jasa.h"
#include "loans/transaksi_pinjaman.h"
#include "members/anggota.h"
#include "posting/bunga_berjangka.h"
#include "posting/bunga_simpanan.h"
#include "posting/daftar_angsuran.h"
#include "posting/posting_angsuran.h"
#include "posting/posting_saldo_minimum.h"
#include "posting/potongan_simpanan.h"
#include "reports/arus_kas.h"
#include "reports/daftar_saldo.h"
#include "reports/hasil_usaha.h"
#include "reports/neraca.h"
#include "reports/saldo.h"
#include "savings/daftar_transaksi_simpanan.h"
#include "savings/kolektif.h"
#include "savings/pemasok.h"
#include "savings/penabung.h"
#include "savings/posting_kolektif.h"
#include "savings/transaksi_simpanan.h"
#include "shu/hitung_shu.h"
#include "ui/prompter.h"

#include <QElapsedTimer>
#include <cmath>
#include <random>

namespace test {

namespace {

const QString kKas = QStringLiteral("01.100");
const QString kShuDibagi = QStringLiteral("03.500");

QString rp(double x) { return QString::number(x, 'f', 2); }

}  // namespace

void siapkan_tahun(db::Connection& conn) {
    db::Transaction tx(conn);
    // The desks' codes: cash in and out of savings, the transfer, the loan's
    // disbursement and its instalment (which counts for the surplus division).
    conn.execute(QStringLiteral("DELETE FROM jenistran"));
    const struct {
        const char *kode, *ket, *nilai, *tipe, *angsuran;
    } sandi[] = {{"ST", "SETORAN TUNAI", "+", "Tab/Dep", "t"},  {"TT", "PENARIKAN TUNAI", "-", "Tab/Dep", "t"},
                 {"PB", "PINDAH BUKU", "-", "Tab/Dep", "t"},    {"RL", "REALISASI", "+", "Pinjaman", "t"},
                 {"AN", "ANGSURAN", "-", "Pinjaman", "p"}};
    for (const auto& s : sandi)
        conn.execute(QStringLiteral("INSERT INTO jenistran (kode, keterangan, perkiraan, deskripsi, Nilai, tipe, angsuran, "
                                    "shu, jenis) VALUES (?, ?, ?, 'Kas', ?, ?, ?, 'y', 'Kas')"),
                     {s.kode, s.ket, kKas, s.nilai, s.tipe, s.angsuran});
    // Where the year's surplus is set aside before it is deposited.
    conn.execute(QStringLiteral("INSERT INTO coa (perkiraan, deskripsi, grup, kode, tingkat, debet1, kredit1, saldo1) "
                                "VALUES (?, 'SHU Belum Dibagi', 'MODAL', 'n', 'D', 0, 0, 0)"),
                 {kShuDibagi});
    // The statements' sections and the cash-flow classes: every account
    // carries one, so the cash flow explains every movement of cash.
    const struct {
        const char *awal, *kode2, *arus;
    } kelas[] = {{"01.100", "", "s"},   {"01.2", "", "o02"},   {"01.300", "", "o03"}, {"02.1", "", "o01"},
                 {"02.200", "", "d02"}, {"02.300", "", "o01"}, {"02.4", "", "o08"},   {"03.", "", "d03"},
                 {"04.", "a", "o03"},   {"05.", "c", "o04"}};
    for (const auto& k : kelas)
        conn.execute(QStringLiteral("UPDATE coa SET arus = ?, kode2 = CASE WHEN ? = '' THEN kode2 ELSE ? END "
                                    "WHERE perkiraan LIKE ?"),
                     {k.arus, k.kode2, k.kode2, QString::fromLatin1(k.awal) + QLatin1Char('%')});
    tx.commit();
    savings::siapkan_meja_simpanan(conn);
    loans::siapkan_meja_pinjaman(conn);
}

// ---- the year

struct Tahun::Isi {
    db::Connection& conn;
    UkuranTahun u;
    std::mt19937 acak;
    std::vector<QString> anggota, sukarela, pinjaman;  // active members, voluntary accounts, loans at the desk
    int baru = 0;                                      // members joined this year

    int antara(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(acak); }
    template <class T>
    const T& salah_satu(const std::vector<T>& v) {
        return v[size_t(antara(0, int(v.size()) - 1))];
    }
    QStringList kolom(const QString& sql) {
        QStringList out;
        db::Query q = conn.query(sql);
        while (q.next()) out << q.text(0);
        return out;
    }
};

Tahun::Tahun(db::Connection& conn, const UkuranTahun& u) : d_(new Isi{conn, u, std::mt19937(u.benih * 7919u + 17u), {}, {}, {}, 0}) {
    if (d_->u.transaksi <= 0) d_->u.transaksi = std::max(20, u.anggota / 50);
    for (const QString& s : d_->kolom(QStringLiteral("SELECT NoAng FROM anggota ORDER BY NoAng"))) d_->anggota.push_back(s);
    for (const QString& s : d_->kolom(QStringLiteral("SELECT kode FROM pemasok WHERE jenis = 't' ORDER BY kode")))
        d_->sukarela.push_back(s);
    for (const QString& s : d_->kolom(QStringLiteral("SELECT kode FROM pelanggan WHERE keterangan <> 'rc' ORDER BY kode")))
        d_->pinjaman.push_back(s);
}

Tahun::~Tahun() = default;

BulanTahun Tahun::bulan(int bulan) {
    BulanTahun b;
    b.akhir = QDate(d_->u.tahun, bulan, 1).addMonths(1).addDays(-1);
    b.meja = meja(bulan);
    QElapsedTimer t;
    t.start();
    b.tutup = tutup(b.akhir);
    b.detik_tutup = double(t.nsecsElapsed()) / 1e9;
    if (bulan == 12) {
        t.restart();
        for (const LangkahTutup& l : shu(b.akhir)) b.tutup.push_back(l);
        b.detik_shu = double(t.nsecsElapsed()) / 1e9;
    }
    return b;
}

MejaBulan Tahun::meja(int bulan) {
    Isi& d = *d_;
    db::Connection& conn = d.conn;
    MejaBulan m;
    QElapsedTimer waktu;
    waktu.start();
    const auto tolak = [&m](const core::UserError& e) {
        ++m.ditolak;
        if (!m.alasan.contains(e.text())) m.alasan << e.text();
    };
    const auto tabungan = [&](const QString& kode, const QDate& hari, const QString& sandi, double jumlah,
                              const QString& tujuan = {}) {
        savings::TransaksiSimpanan t;
        t.kode = kode;
        t.sandi = sandi;
        t.tanggal = hari;
        t.no_ref = QStringLiteral("-");
        t.ket = sandi;
        t.jumlah = jumlah;
        t.tujuan = tujuan;
        return savings::simpan_transaksi(conn, t, {}, [] { return true; });
    };
    const auto pinjaman = [&](const QString& kode, const QDate& hari, const QString& sandi, double pokok, double bunga) {
        loans::TransaksiPinjaman t;
        t.kode = kode;
        t.sandi = sandi;
        t.tanggal = hari;
        t.jatuh_tempo = hari.addMonths(1);
        t.no_ref = QStringLiteral("-");
        t.pokok = pokok;
        t.bunga = bunga;
        t.jumlah = pokok + bunga;
        t.split = loans::muat_split(conn, kode);
        return loans::simpan_transaksi_pinjaman(conn, t, {}, {[] { return true; }, [] { return false; }});
    };
    // The deposits opened on a day the last month lacked earn on the 1st.
    const QDate pertama(d.u.tahun, bulan, 1);
    if (savings::hari_jatuh_deposito(pertama).size() > 1) {
        core::set_jam(QDateTime(pertama, QTime(8, 0)));
        try {
            posting::hitung_bunga_berjangka(conn);
            posting::posting_bunga_berjangka(conn, {pertama, QStringLiteral("05.200"),
                                                    QStringLiteral("Biaya Jasa Simpanan Berjangka")});
            ++m.berjangka;
        } catch (const core::UserError& e) {
            if (e.text() != QLatin1String(posting::kBelumAdaDeposanRekap)) tolak(e);
        }
    }
    // The desk days: the first working days of the month, a few days apart.
    for (int h = 0; h < d.u.hari; ++h) {
        const QDate hari(d.u.tahun, bulan, 2 + h * 7);
        core::set_jam(QDateTime(hari, QTime(10, 0)));
        std::vector<qint64> setoran;  // the day's deposit lines, some reversed before the day ends
        for (int n = 0; n < d.u.transaksi; ++n) {
            const int jenis = d.antara(0, 99);
            try {
                if (jenis < 35) {
                    const QString kode = d.salah_satu(d.sukarela);
                    tabungan(kode, hari, QStringLiteral("SETORAN TUNAI"), 1000.0 * d.antara(10, 500));
                    setoran.push_back(conn.scalar(QStringLiteral("SELECT MAX(id) FROM hutang WHERE kode_pemasok = ?"), {kode})
                                          .toLongLong());
                    ++m.setor;
                } else if (jenis < 60) {
                    // Some of these ask for more than the account holds.
                    tabungan(d.salah_satu(d.sukarela), hari, QStringLiteral("PENARIKAN TUNAI"), 1000.0 * d.antara(10, 2500));
                    ++m.tarik;
                } else if (jenis < 70) {
                    tabungan(d.salah_satu(d.sukarela), hari, QStringLiteral("PINDAH BUKU"), 1000.0 * d.antara(5, 300),
                             d.salah_satu(d.sukarela));
                    ++m.pindah;
                } else if (jenis < 88) {
                    // An instalment at the desk: a principal part and the interest.
                    const QString kode = d.salah_satu(d.pinjaman);
                    const auto p = loans::baca_pinjaman_tersimpan(conn, kode);
                    if (!p || p->sisa_pokok() < 1) continue;
                    const double pokok = std::min(p->sisa_pokok(), std::floor(p->batas_kredit.value_or(0) / std::max(1.0, p->waktu)));
                    const double bunga = std::round(p->sisa_pokok() * p->bunga / 100);
                    const auto hasil = pinjaman(kode, hari, QStringLiteral("ANGSURAN"), pokok, bunga);
                    ++m.angsur;
                    // Now and then the cashier took the wrong loan and reverses it.
                    if (hasil.disimpan && d.antara(0, 19) == 0) {
                        loans::jurnal_balik_pinjaman(conn, hasil.id_kartu, hari, {[] { return true; }, [] { return false; }});
                        ++m.balik;
                    }
                } else if (jenis < 93) {
                    // A new loan for a member: entered, then disbursed at the desk.
                    const QString no = d.salah_satu(d.anggota);
                    const QString kode = QStringLiteral("Q-%1%2").arg(bulan, 2, 10, QLatin1Char('0')).arg(d.pinjaman.size(), 6, 10, QLatin1Char('0'));
                    const int metode = d.antara(0, 2);
                    const char* produk[] = {"PINJAMAN FLAT", "PINJAMAN ANUITAS", "PINJAMAN EFEKTIF"};
                    const loans::Metode m_[] = {loans::Metode::Flat, loans::Metode::Anuitas, loans::Metode::Efektif};
                    const double plafon = 1000000.0 * d.antara(2, 20);
                    loans::IsianPinjaman p;
                    p.kode = kode;
                    p.nama = QStringLiteral("Peminjam %1").arg(no);
                    p.tgl_registrasi = hari.toString(Qt::ISODate);
                    p.kota = no;
                    p.kodepos = p.propinsi = p.alamat = p.deskripsi = p.telepon = QStringLiteral("-");
                    p.kontak = QStringLiteral("SEKTOR BARU");
                    p.produk = QString::fromLatin1(produk[metode]);
                    p.metode = m_[metode];
                    p.batas_kredit = QString::number(plafon, 'f', 0);
                    p.bunga = QStringLiteral("1.5");
                    p.waktu = QString::number(12 * d.antara(1, 2));
                    loans::tambah_pinjaman(conn, p);
                    d.pinjaman.push_back(kode);
                    pinjaman(kode, hari, QStringLiteral("REALISASI"), plafon, 0);
                    ++m.cair;
                } else if (jenis < 97 && !setoran.empty()) {
                    // A deposit booked on the wrong account, reversed the same day.
                    const qint64 id = setoran[size_t(d.antara(0, int(setoran.size()) - 1))];
                    savings::jurnal_balik_simpanan(conn, id, hari, [] { return true; });
                    ++m.balik;
                } else if (jenis < 99) {
                    // A new member with a voluntary account and a first deposit.
                    const int i = ++d.baru;
                    const QString no = QStringLiteral("B-%1").arg(i, 6, 10, QLatin1Char('0'));
                    members::IsianAnggota a;
                    a.NoAng = no;
                    a.nama = QStringLiteral("Anggota Baru %1").arg(i);
                    a.tgl_registrasi = hari.toString(Qt::ISODate);
                    a.sektor = QStringLiteral("SEKTOR BARU");
                    a.link = a.pekerjaan = a.NoID = a.tempatlahir = a.alamat = a.kota = a.propinsi = a.kodepos =
                        a.telp = QStringLiteral("-");
                    a.tanggallahir = QStringLiteral("1990-01-01");
                    a.BatasKredit = a.potlain = a.potlain2 = a.potlain3 = QStringLiteral("0");
                    for (members::RiwayatIsian& r : a.riwayat) r = {a.tgl_registrasi, QStringLiteral("0.00"), QStringLiteral("-")};
                    members::tambah_anggota(conn, a);
                    d.anggota.push_back(no);
                    savings::IsianPenabung s;
                    s.kode = QStringLiteral("U-%1").arg(i, 6, 10, QLatin1Char('0'));
                    s.nama = a.nama;
                    s.tgl_registrasi = a.tgl_registrasi;
                    s.fax = no;
                    s.kodepos = a.sektor;
                    s.produk = QStringLiteral("SIMPANAN SUKARELA");
                    savings::tambah_penabung(conn, s);
                    d.sukarela.push_back(s.kode);
                    tabungan(s.kode, hari, QStringLiteral("SETORAN TUNAI"), 1000.0 * d.antara(100, 1000));
                    ++m.anggota_baru;
                } else {
                    // A member leaves: the voluntary account emptied, then closed.
                    const size_t i = size_t(d.antara(0, int(d.sukarela.size()) - 1));
                    const QString kode = d.sukarela[i];
                    const double saldo =
                        conn.scalar(QStringLiteral("SELECT tabungan FROM pemasok WHERE kode = ?"), {kode}).toDouble();
                    if (saldo >= 0.01) tabungan(kode, hari, QStringLiteral("PENARIKAN TUNAI"), saldo);
                    auto s = savings::baca_penabung(conn, kode);
                    if (!s) continue;
                    // The form asks for every box before it saves: the clerk
                    // fills what the generated account left empty.
                    savings::IsianPenabung& isi = s->isian;
                    for (QString* t : {&isi.alamat, &isi.keterangan, &isi.kota, &isi.propinsi, &isi.kodepos, &isi.kontak,
                                       &isi.deskripsi, &isi.telepon, &isi.fax, &isi.email})
                        if (t->trimmed().isEmpty()) *t = QStringLiteral("-");
                    isi.aktif = false;
                    savings::ubah_penabung(conn, s->isian, [] { return false; });
                    d.sukarela.erase(d.sukarela.begin() + std::ptrdiff_t(i));
                    ++m.rekening_tutup;
                }
            } catch (const core::UserError& e) {
                tolak(e);
            }
        }
    }
    m.detik = double(waktu.nsecsElapsed()) / 1e9;
    return m;
}

namespace {

const posting::MasukanAngsuran kMasukanAngsuran(const QDate& akhir) {
    return {akhir, kKas, QStringLiteral("Kas"), QStringLiteral("04.200"), QStringLiteral("Pendapatan Administrasi"),
            QStringLiteral("genap")};
}
const posting::MetodeAngsuran kMetodeAngsuran[] = {posting::MetodeAngsuran::Flat, posting::MetodeAngsuran::Anuitas,
                                                   posting::MetodeAngsuran::Efektif};

// The instalment runs of the methods that have instalments: "Tampilkan" with
// the interest the month's run posted, every loan ticked, "Posting".
std::vector<LangkahTutup> angsuran(db::Connection& conn, const QDate& akhir) {
    std::vector<LangkahTutup> out;
    for (const posting::MetodeAngsuran m : kMetodeAngsuran) {
        QElapsedTimer t;
        t.start();
        const posting::BentukAngsuran& b = posting::bentuk_angsuran(m);
        loans::KriteriaBatch k;
        k.tanggal = akhir;
        const posting::TampilAngsuran tampil = posting::tampilkan_angsuran(conn, b, k, QStringLiteral("bunga"));
        LangkahTutup l;
        l.nama = QStringLiteral("Angsuran ") + b.kode_metode;
        if (tampil.daftar.size() > 0) {
            const posting::HasilPostingAngsuran h = posting::posting_angsuran(
                conn, b, kMasukanAngsuran(akhir), [&] { return posting::pilih_angsuran(conn, b, tampil.daftar, k, k); });
            l.nomor_jurnal = h.nomor_jurnal;
            l.jumlah = h.total;
        }
        l.detik = double(t.nsecsElapsed()) / 1e9;
        out.push_back(l);
    }
    return out;
}

template <class F>
LangkahTutup langkah(const QString& nama, F&& kerja) {
    QElapsedTimer t;
    t.start();
    LangkahTutup l;
    l.nama = nama;
    kerja(l);
    l.detik = double(t.nsecsElapsed()) / 1e9;
    return l;
}

}  // namespace

std::vector<LangkahTutup> Tahun::tutup(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    core::set_jam(QDateTime(akhir, QTime(17, 0)));
    // The instalments are paid right after the loan interest is posted, before
    // the savings runs: the bookkeeper's order.
    std::vector<LangkahTutup> bayar;
    std::vector<LangkahTutup> out = tutup_bulan(conn, akhir, [&](const LangkahTutup& l) {
        if (l.nama == QLatin1String("Jasa rekening koran")) bayar = angsuran(conn, akhir);
    });
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i].nama == QLatin1String("Jasa rekening koran")) {
            out.insert(out.begin() + std::ptrdiff_t(i + 1), bayar.begin(), bayar.end());
            break;
        }
    // The month's profit and loss and the cash flow of the year so far.
    out.push_back(langkah(QStringLiteral("Hasil usaha"), [&](LangkahTutup&) {
        reports::tulis_hasil_usaha(conn, {{QDate(akhir.year(), akhir.month(), 1), akhir}});
    }));
    out.push_back(langkah(QStringLiteral("Arus kas"), [&](LangkahTutup&) {
        reports::tulis_arus_kas(conn, QDate(akhir.year(), 1, 1), akhir);
    }));
    return out;
}

std::vector<LangkahTutup> Tahun::shu(const QDate& akhir) {
    db::Connection& conn = d_->conn;
    const QDate awal(akhir.year(), 1, 1);
    std::vector<LangkahTutup> out;
    double dana = 0;
    // Half the year's surplus is set aside for the members, a quarter for
    // the borrowers by the interest they paid and a quarter for the
    // mandatory savings by their balances.
    out.push_back(langkah(QStringLiteral("Penyisihan SHU"), [&](LangkahTutup& l) {
        const reports::HasilUsaha h = reports::hitung_hasil_usaha(conn, {{awal, akhir}});
        const double bagian = std::floor(double(h.shu[0]) / 200);
        if (bagian <= 0) return;
        ledger::JurnalManual j;
        j.tanggal = akhir;
        j.keterangan = QStringLiteral("Penyisihan SHU anggota %1").arg(akhir.year());
        j.baris = {{0, QStringLiteral("03.900"), QStringLiteral("SHU Tahun Berjalan"), bagian, 0},
                   {0, kShuDibagi, QStringLiteral("SHU Belum Dibagi"), 0, bagian}};
        l.nomor_jurnal = ledger::simpan_jurnal_baru(conn, j);
        l.jumlah = bagian;
        dana = shu::hitung_dana_shu(bagian, 50);
    }));
    if (dana <= 0) return out;
    out.push_back(langkah(QStringLiteral("Hitung SHU"), [&](LangkahTutup&) {
        shu::hitung_shu_pinjaman(conn, awal, akhir, dana);
        shu::hitung_shu_simpanan(conn, dana);
        shu::update_shu_anggota(conn);
    }));
    out.push_back(langkah(QStringLiteral("Setoran SHU"), [&](LangkahTutup& l) {
        const savings::BentukKolektif& b = savings::bentuk_kolektif(savings::Kolektif::Shu);
        savings::KriteriaKolektif k;
        k.tanggal = akhir;
        savings::buat_daftar_kolektif(conn, b, k);
        savings::DaftarKolektif d = savings::DaftarKolektif::baca(conn, b);
        d.pilih_semua(true);
        savings::simpan_rekap_kolektif(conn, b, d);
        const savings::HasilPosting h = savings::posting_kolektif(
            conn, b, {akhir, kShuDibagi, QStringLiteral("SHU Belum Dibagi"), QStringLiteral("Semua"), {}});
        l.nomor_jurnal = h.nomor_jurnal;
        l.jumlah = h.total;
    }));
    return out;
}

// ---- the checks

namespace {

ledger::report::Parameter parameter_bulan(const QDate& akhir) {
    return {{QStringLiteral("bulan"), QString::number(akhir.month())}, {QStringLiteral("tahun"), QString::number(akhir.year())}};
}

// The two amount columns of a statement's rows summed in cents.
std::pair<qint64, qint64> dua_sisi(const ledger::report::Data& d) {
    const int kd = d.indeks(QStringLiteral("debet")), kk = d.indeks(QStringLiteral("kredit"));
    qint64 debet = 0, kredit = 0;
    for (int i = 0; i < d.baris(); ++i) {
        debet += std::llround(d.nilai(i, kd).toDouble() * 100);
        kredit += std::llround(d.nilai(i, kk).toDouble() * 100);
    }
    return {debet, kredit};
}

QString sen(qint64 s) { return rp(double(s) / 100); }

}  // namespace

QStringList periksa_neraca_percobaan(db::Connection& conn, const QDate& akhir) {
    const auto [debet, kredit] = dua_sisi(reports::data_DataReport21(conn, parameter_bulan(akhir)));
    if (debet == kredit) return {};
    return {QStringLiteral("trial balance of %1: debit %2, credit %3")
                .arg(akhir.toString(Qt::ISODate), sen(debet), sen(kredit))};
}

QStringList periksa_neraca(db::Connection& conn, const QDate& akhir) {
    const auto [debet, kredit] = dua_sisi(reports::data_DataReport6(conn, parameter_bulan(akhir)));
    if (debet == kredit) return {};
    return {QStringLiteral("balance sheet of %1: debit %2, credit %3").arg(akhir.toString(Qt::ISODate), sen(debet), sen(kredit))};
}

QStringList periksa_hasil_usaha(db::Connection& conn, const QDate& akhir) {
    const reports::HasilUsaha h = reports::hitung_hasil_usaha(conn, {{QDate(), akhir}});
    const reports::SaldoLaporan s = reports::hitung_saldo_laporan(conn, akhir);
    if (h.shu[0] == s.hasil) return {};
    return {QStringLiteral("profit and loss up to %1: %2, the balance sheet's result %3")
                .arg(akhir.toString(Qt::ISODate), sen(h.shu[0]), sen(s.hasil))};
}

QStringList periksa_arus_kas(db::Connection& conn, const QDate& awal, const QDate& akhir) {
    const std::vector<reports::BarisArusKas> b = reports::baris_arus_kas(reports::jumlah_arus_kas(conn, awal, akhir));
    const qint64 penutup = std::llround(b.back().nilai * 100);
    const qint64 kas = std::llround(
        conn.scalar(QStringLiteral("SELECT COALESCE(SUM(djurnal.debet - djurnal.kredit), 0) FROM djurnal JOIN coa ON "
                                   "coa.perkiraan = djurnal.perkiraan WHERE coa.arus = 's' AND djurnal.tanggal <= ?"),
                    {akhir.toString(Qt::ISODate)})
            .toDouble() *
        100);
    if (penutup == kas) return {};
    return {QStringLiteral("cash flow %1..%2 closes at %3, the cash accounts hold %4")
                .arg(awal.toString(Qt::ISODate), akhir.toString(Qt::ISODate), sen(penutup), sen(kas))};
}

namespace {

QStringList total_coa(db::Connection& conn) {
    QStringList out;
    db::Query q = conn.query(
        QStringLiteral("SELECT perkiraan, debet1, kredit1, saldo1 FROM coa WHERE tingkat = 'D' ORDER BY perkiraan"));
    while (q.next())
        out << QStringLiteral("%1 %2 %3 %4").arg(q.text(0), rp(q.number(1)), rp(q.number(2)), rp(q.number(3)));
    return out;
}

}  // namespace

QStringList periksa_hitung_ulang(db::Connection& conn) {
    const QStringList sebelum = total_coa(conn);
    reports::hitung_ulang_saldo_akhir(conn);
    const QStringList sesudah = total_coa(conn);
    QStringList salah;
    for (qsizetype i = 0; i < std::min(sebelum.size(), sesudah.size()); ++i)
        if (sebelum[i] != sesudah[i])
            salah << QStringLiteral("the recompute changed the running totals (account debet1 kredit1 saldo1): %1 -> %2")
                         .arg(sebelum[i], sesudah[i]);
    return salah;
}

namespace {

// What a run may write, summed: journals, card lines, balances, running
// totals, run dates, counters.
QString jejak_buku(db::Connection& conn) {
    // Amounts summed in whole cents: a server adds floating columns in any
    // order, and over millions of lines the order moves the last cents.
    const auto s = [](const char* kolom) { return QStringLiteral("SUM(%1)").arg(sen_sql(QLatin1String(kolom))); };
    const QString sql[] = {
        QStringLiteral("SELECT COUNT(*), %1 FROM hjurnal").arg(s("jumlah")),
        QStringLiteral("SELECT COUNT(*), %1, %2 FROM djurnal").arg(s("debet"), s("kredit")),
        QStringLiteral("SELECT COUNT(*), %1, %2 FROM hutang").arg(s("debet"), s("kredit")),
        QStringLiteral("SELECT COUNT(*), %1, %2 FROM piutang").arg(s("debet"), s("kredit")),
        QStringLiteral("SELECT %1, %2, %3, MAX(tanggal) FROM pemasok").arg(s("tabungan"), s("batas_kredit"), s("tbunga")),
        QStringLiteral("SELECT %1, %2, SUM(ke), MAX(tanggal) FROM pelanggan").arg(s("pinjaman"), s("totalbunga")),
        QStringLiteral("SELECT %1, %2, %3 FROM coa").arg(s("debet1"), s("kredit1"), s("saldo1")),
        QStringLiteral("SELECT COUNT(*), MAX(tanggal) FROM posting"),
        QStringLiteral("SELECT SUM(GL), SUM(PN), SUM(RN) FROM hitung")};
    QStringList out;
    for (const QString& q : sql) {
        db::Query r = conn.query(q);
        QStringList sel;
        if (r.next())
            for (int c = 0; c < r.columnCount(); ++c) sel << r.value(c).toString();
        out << sel.join(QLatin1Char(' '));
    }
    return out.join(QStringLiteral(" | "));
}

}  // namespace

QStringList periksa_posting_kedua(db::Connection& conn, const QDate& akhir) {
    core::set_jam(QDateTime(akhir, QTime(18, 0)));
    ui::ScriptedPrompter tanya;
    tanya.defaultAnswer = false;
    const QString sebelum = jejak_buku(conn);
    QStringList salah;
    const auto lagi = [&](const QString& nama, const std::function<void()>& posting) {
        const size_t ditanya = tanya.shown.size();
        try {
            posting();
        } catch (const core::UserError& e) {
            salah << QStringLiteral("%1 run again: refused with \"%2\" instead of asking").arg(nama, e.text());
            return;
        }
        bool ada = false;
        for (size_t i = ditanya; i < tanya.shown.size(); ++i) ada = ada || tanya.shown[i].question;
        if (!ada) salah << QStringLiteral("%1 run again in the month: no question asked").arg(nama);
    };
    const QString pendapatan = QStringLiteral("04.100"), nama_pendapatan = QStringLiteral("Pendapatan Jasa Pinjaman");
    for (const loans::MetodeJasa m : {loans::MetodeJasa::Flat, loans::MetodeJasa::Anuitas, loans::MetodeJasa::Efektif}) {
        const loans::BentukJasa& b = loans::bentuk_jasa(m);
        lagi(QStringLiteral("Jasa pinjaman ") + b.kode_metode, [&] {
            loans::posting_jasa(conn, b, {akhir, pendapatan, nama_pendapatan, QStringLiteral("Semua")});
        });
    }
    lagi(QStringLiteral("Jasa rekening koran"), [&] {
        loans::posting_jasa_rc(conn, loans::rekap_jasa_rc(conn).set, {akhir, pendapatan, nama_pendapatan, QStringLiteral("Semua")});
    });
    for (const posting::MetodeAngsuran m : kMetodeAngsuran) {
        const posting::BentukAngsuran& b = posting::bentuk_angsuran(m);
        lagi(QStringLiteral("Angsuran ") + b.kode_metode, [&] {
            posting::posting_angsuran(conn, b, kMasukanAngsuran(akhir), [&]() -> posting::SetAngsuran {
                throw core::UserError(QStringLiteral("the posting set was asked for"));
            });
        });
    }
    lagi(QStringLiteral("Simpanan wajib"), [&] {
        savings::posting_kolektif(conn, savings::bentuk_kolektif(savings::Kolektif::Wajib),
                                  {akhir, kKas, QStringLiteral("Kas"), QStringLiteral("Semua"), QStringLiteral("Simp Wajib")});
    });
    lagi(QStringLiteral("Jasa simpanan"), [&] {
        const posting::SetelanBunga s = posting::baca_setelan_bunga(conn);
        posting::posting_bunga_simpanan(conn, {akhir, QStringLiteral("05.100"), QStringLiteral("Biaya Jasa Simpanan"), s.pajak,
                                               s.namapajak, s.noperpajak, s.naperpajak});
    });
    // The deposits' run is daily: it runs again only on a day it ran.
    if (core::tanggal_posting(conn, posting::kKodePostingBerjangka) == akhir)
        lagi(QStringLiteral("Jasa simpanan berjangka"), [&] {
            posting::posting_bunga_berjangka(conn, {akhir, QStringLiteral("05.200"),
                                                    QStringLiteral("Biaya Jasa Simpanan Berjangka")});
        });
    lagi(QStringLiteral("Potongan simpanan"), [&] {
        posting::MasukanPotongan m;
        m.jumlah = 2500;
        m.keterangan = QStringLiteral("ADM-Biaya Administrasi");
        m.perkiraan = QStringLiteral("04.200");
        m.deskripsi = QStringLiteral("Pendapatan Administrasi");
        m.tanggal = akhir;
        posting::posting_potongan_simpanan(conn, m);
    });
    lagi(QStringLiteral("Saldo minimum"), [&] { posting::posting_saldo_minimum(conn, akhir); });
    const QString sesudah = jejak_buku(conn);
    if (sesudah != sebelum) salah << QStringLiteral("a declined second run wrote: %1 -> %2").arg(sebelum, sesudah);
    return salah;
}

QStringList periksa_bulan(db::Connection& conn, const QDate& akhir, bool ulang) {
    QStringList salah;
    salah << periksa_jurnal(conn) << periksa_total_akun(conn) << periksa_kartu(conn)
          << periksa_neraca_percobaan(conn, akhir) << periksa_neraca(conn, akhir) << periksa_hasil_usaha(conn, akhir)
          << periksa_arus_kas(conn, QDate(akhir.year(), 1, 1), akhir);
    if (ulang) salah << periksa_hitung_ulang(conn) << periksa_posting_kedua(conn, akhir);
    return salah;
}

}  // namespace test
