// The year's desk days: the savings and loan desks' saves through their own
// save functions, the cash and bank vouchers, the time deposits opened, due
// and withdrawn, the revolving loans drawn and paid, the loans paid off and,
// once closed, a payoff reversed, the instalments a close missed paid late,
// back-dated saves, and two workstations saving at once.
#include "support/tahun.h"
#include "support/tahun_dalam.h"

#include "cashbank/voucher.h"
#include "core/clock.h"
#include "core/error.h"
#include "db/connection.h"
#include "loans/daftar_transaksi_pinjaman.h"
#include "loans/pilih_pinjaman.h"
#include "loans/pinjaman.h"
#include "loans/transaksi_pinjaman.h"
#include "members/anggota.h"
#include "savings/bunga_berjangka.h"
#include "savings/daftar_transaksi_simpanan.h"
#include "savings/jatuh_tempo.h"
#include "savings/pemasok.h"
#include "savings/penabung.h"
#include "savings/transaksi_simpanan.h"

#include <QElapsedTimer>
#include <cmath>
#include <thread>

namespace test {

savings::HasilSimpanan tabungan(db::Connection& conn, const QString& kode, const QDate& hari, const QString& sandi,
                                double jumlah, const QString& tujuan) {
    savings::TransaksiSimpanan t;
    t.kode = kode;
    t.sandi = sandi;
    t.tanggal = hari;
    t.no_ref = QStringLiteral("-");
    t.ket = sandi;
    t.jumlah = jumlah;
    t.tujuan = tujuan;
    return savings::simpan_transaksi(conn, t, {}, [] { return true; });
}

loans::HasilSimpanPinjaman pinjaman_meja(db::Connection& conn, const QString& kode, const QDate& hari, const QString& sandi,
                                         double pokok, double bunga) {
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
}

namespace {

// The member's voluntary account still open, or nothing.
QString rekening_anggota(db::Connection& conn, const QString& no) {
    return conn
        .scalar(QStringLiteral("SELECT MIN(kode) FROM pemasok WHERE fax = ? AND jenis = 't' AND status2 = 'a'"), {no})
        .toString();
}

}  // namespace

void buka_deposito(db::Connection& conn, const QString& kode, const QString& no, const QString& tujuan, const QDate& hari,
                   int bulan) {
    savings::IsianPenabung s;
    s.kode = kode;
    s.nama = QStringLiteral("Deposan %1").arg(no);
    s.tgl_registrasi = hari.toString(Qt::ISODate);
    s.fax = no;
    s.kodepos = QStringLiteral("SEKTOR BARU");
    s.jenis = savings::JenisPenabung::Berjangka;
    s.produk = QStringLiteral("DEPOSITO 12 BULAN");
    s.waktu = QString::number(bulan);
    s.email = tujuan;
    s.otomatis = false;
    savings::tambah_penabung(conn, s);
}

bool tutup_rekening(db::Connection& conn, const QString& kode) {
    auto s = savings::baca_penabung(conn, kode);
    if (!s) return false;
    // The form asks for every box before it saves: the clerk fills what the
    // generated account left empty.
    savings::IsianPenabung& isi = s->isian;
    for (QString* t : {&isi.alamat, &isi.keterangan, &isi.kota, &isi.propinsi, &isi.kodepos, &isi.kontak, &isi.deskripsi,
                       &isi.telepon, &isi.fax, &isi.email})
        if (t->trimmed().isEmpty()) *t = QStringLiteral("-");
    isi.aktif = false;
    savings::ubah_penabung(conn, isi, [] { return false; });
    return true;
}

namespace {

// A loan's instalment as the close would take it: its share of the principal
// and the interest billed and not yet paid.
std::pair<double, double> angsuran_pinjaman(const loans::PinjamanTersimpan& p) {
    const double pokok = std::min(p.sisa_pokok(), std::floor(p.batas_kredit.value_or(0) / std::max(1.0, p.waktu)));
    return {pokok, std::max(0.0, p.totalbunga.value_or(0))};
}

}  // namespace

MejaBulan Tahun::meja(int bulan) {
    using namespace tahun_dalam;
    Isi& d = *d_;
    db::Connection& conn = d.conn;
    MejaBulan m;
    QElapsedTimer waktu;
    waktu.start();
    const auto tolak = [&m](const core::UserError& e) {
        ++m.ditolak;
        if (!m.alasan.contains(e.text())) m.alasan << e.text();
    };
    // Each desk action apart: a refusal is counted and the day goes on.
    const auto coba = [&](const std::function<void()>& kerja) {
        try {
            kerja();
        } catch (const core::UserError& e) {
            tolak(e);
        }
    };
    // The deposits opened on a day the last month lacked earn on the 1st.
    const QDate pertama(d.u.tahun, bulan, 1);
    if (savings::hari_jatuh_deposito(pertama).size() > 1) {
        core::set_jam(QDateTime(pertama, QTime(8, 0)));
        try {
            savings::hitung_bunga_berjangka(conn);
            savings::posting_bunga_berjangka(conn, {pertama, QStringLiteral("05.200"),
                                                    QStringLiteral("Biaya Jasa Simpanan Berjangka")});
            ++m.berjangka;
        } catch (const core::UserError& e) {
            if (e.text() != QLatin1String(savings::kBelumAdaDeposanRekap)) tolak(e);
        }
    }
    // The desk days: the first working days of the month, a few days apart.
    for (int h = 0; h < d.u.hari; ++h) {
        const QDate hari(d.u.tahun, bulan, 2 + h * 7);
        core::set_jam(QDateTime(hari, QTime(10, 0)));
        if (h == 0) {
            // The loans whose instalment the last close did not take pay it now.
            for (const QString& kode : d.tunggak)
                coba([&] {
                    const auto p = loans::baca_pinjaman_tersimpan(conn, kode);
                    if (!p || !p->aktif() || p->sisa_pokok() < 1) return;
                    const auto [pokok, bunga] = angsuran_pinjaman(*p);
                    if (pinjaman_meja(conn, kode, hari, QStringLiteral("ANGSURAN"), pokok, bunga).disimpan) ++m.kejar;
                });
            d.tunggak.clear();
            // A payoff taken on the wrong loan, found after the loan was
            // closed: the payment is reversed and the loan owes again.
            if (!d.tertutup.empty()) {
                const auto [kode, id] = d.tertutup.front();
                d.tertutup.erase(d.tertutup.begin());
                coba([&] {
                    loans::jurnal_balik_pinjaman(conn, id, hari, {[] { return true; }, [] { return false; }});
                    ++m.balik_tutup;
                });
            }
            // The time deposits past their maturity are listed due and
            // withdrawn whole, and the account closed.
            for (size_t i = 0; i < d.deposito.size();) {
                const QString kode = d.deposito[i];
                if (savings::cari_jatuh_tempo(conn, hari, kode, false).empty()) {
                    ++i;
                    continue;
                }
                ++m.deposito_jatuh;
                d.deposito.erase(d.deposito.begin() + std::ptrdiff_t(i));
                coba([&] {
                    const double saldo =
                        conn.scalar(QStringLiteral("SELECT tabungan FROM pemasok WHERE kode = ?"), {kode}).toDouble();
                    tabungan(conn, kode, hari, QStringLiteral("PENARIKAN TUNAI"), saldo);
                    ++m.deposito_tarik;
                    tutup_rekening(conn, kode);
                });
            }
            // A member opens a time deposit of one or two months, its
            // interest into the member's voluntary account.
            coba([&] {
                const QString no = d.salah_satu(d.anggota);
                const QString tujuan = rekening_anggota(conn, no);
                if (tujuan.isEmpty()) return;
                const QString kode =
                    QStringLiteral("J-%1%2").arg(bulan, 2, 10, QLatin1Char('0')).arg(d.deposito.size(), 4, 10, QLatin1Char('0'));
                buka_deposito(conn, kode, no, tujuan, hari, d.antara(1, 2));
                d.deposito.push_back(kode);
                tabungan(conn, kode, hari, QStringLiteral("SETORAN TUNAI"), 1000000.0 * d.antara(5, 20));
                ++m.deposito_buka;
            });
        }
        // A revolving loan pays a part and its interest; another draws on
        // what its ceiling leaves.
        if (!d.rc.empty()) {
            coba([&] {
                const QString kode = d.salah_satu(d.rc);
                const auto p = loans::baca_pinjaman_tersimpan(conn, kode);
                if (!p || p->sisa_pokok() < 100000) return;
                const double pokok = std::floor(p->sisa_pokok() * d.antara(10, 40) / 100 / 1000) * 1000;
                if (pinjaman_meja(conn, kode, hari, QStringLiteral("ANGSURAN"), pokok, std::max(0.0, p->totalbunga.value_or(0))).disimpan)
                    ++m.rc_bayar;
            });
            coba([&] {
                for (int cari = 0; cari < 10; ++cari) {
                    const QString kode = d.salah_satu(d.rc);
                    const auto p = loans::baca_pinjaman_tersimpan(conn, kode);
                    if (!p) continue;
                    const double ruang = p->batas_kredit.value_or(0) - p->sisa_pokok();
                    if (ruang < 100000) continue;
                    const double tarik = std::floor(ruang * d.antara(20, 80) / 100 / 1000) * 1000;
                    if (pinjaman_meja(conn, kode, hari, QStringLiteral("REALISASI"), tarik, 0).disimpan) ++m.rc_tarik;
                    return;
                }
            });
        }
        rc_antara(hari, h, bulan, m);
        mingguan(hari, h, bulan, m);
        // The cash desk's vouchers: administration fees in, office costs
        // out; the bank takes the day's surplus cash and pays a bill.
        coba([&] {
            cashbank::Voucher v;
            v.jenis = h % 2 == 0 ? cashbank::JenisVoucher::KasMasuk : cashbank::JenisVoucher::KasKeluar;
            v.tanggal = hari;
            v.no_ref = QStringLiteral("-");
            v.keterangan = h % 2 == 0 ? QStringLiteral("Biaya administrasi") : QStringLiteral("Biaya kantor");
            v.baris = {{h % 2 == 0 ? QStringLiteral("04.200") : QStringLiteral("05.300"), {}, 1000.0 * d.antara(50, 500)}};
            cashbank::simpan_voucher(conn, v);
            ++m.kas;
        });
        coba([&] {
            cashbank::Voucher v;
            v.jenis = h % 2 == 0 ? cashbank::JenisVoucher::BankMasuk : cashbank::JenisVoucher::BankKeluar;
            v.tanggal = hari;
            v.no_ref = QStringLiteral("-");
            v.kode_bank = QStringLiteral("BANK1");
            v.nama_bank = QStringLiteral("Bank Koperasi");
            v.keterangan = h % 2 == 0 ? QStringLiteral("Setor kas ke bank") : QStringLiteral("Bayar listrik");
            v.baris = {{h % 2 == 0 ? kKas : QStringLiteral("05.300"), {}, 1000.0 * d.antara(100, 900)}};
            cashbank::simpan_voucher(conn, v);
            ++m.bank;
        });
        if (h >= 1) {
            // A deposit the clerk forgot on an earlier day, entered with its day.
            coba([&] {
                tabungan(conn, d.salah_satu(d.sukarela), hari.addDays(-5), QStringLiteral("SETORAN TUNAI"),
                         1000.0 * d.antara(10, 300));
                ++m.mundur;
            });
        }
        if (h == 1) {
            // A borrower pays the whole loan off: the close sets it inactive.
            coba([&] {
                for (int coba_lagi = 0; coba_lagi < 20; ++coba_lagi) {
                    const QString kode = d.salah_satu(d.pinjaman);
                    const auto p = loans::baca_pinjaman_tersimpan(conn, kode);
                    if (!p || !p->aktif() || p->sisa_pokok() < 1) continue;
                    const auto hasil = pinjaman_meja(conn, kode, hari, QStringLiteral("ANGSURAN"), p->sisa_pokok(),
                                                std::max(0.0, p->totalbunga.value_or(0)));
                    if (!hasil.disimpan) continue;
                    d.lunas.push_back({kode, hasil.id_kartu});
                    ++m.lunas;
                    break;
                }
            });
            if (d.u.sambung_lagi) serentak(hari, m);
        }
        std::vector<qint64> setoran;  // the day's deposit lines, some reversed before the day ends
        for (int n = 0; n < d.u.transaksi; ++n) {
            const int jenis = d.antara(0, 99);
            try {
                if (jenis < 35) {
                    const QString kode = d.salah_satu(d.sukarela);
                    tabungan(conn, kode, hari, QStringLiteral("SETORAN TUNAI"), 1000.0 * d.antara(10, 500));
                    setoran.push_back(conn.scalar(QStringLiteral("SELECT MAX(id) FROM hutang WHERE kode_pemasok = ?"), {kode})
                                          .toLongLong());
                    ++m.setor;
                } else if (jenis < 60) {
                    // Some of these ask for more than the account holds.
                    tabungan(conn, d.salah_satu(d.sukarela), hari, QStringLiteral("PENARIKAN TUNAI"), 1000.0 * d.antara(10, 2500));
                    ++m.tarik;
                } else if (jenis < 70) {
                    tabungan(conn, d.salah_satu(d.sukarela), hari, QStringLiteral("PINDAH BUKU"), 1000.0 * d.antara(5, 300),
                             d.salah_satu(d.sukarela));
                    ++m.pindah;
                } else if (jenis < 88) {
                    // An instalment at the desk: a principal part and the interest.
                    const QString kode = d.salah_satu(d.pinjaman);
                    const auto p = loans::baca_pinjaman_tersimpan(conn, kode);
                    if (!p || p->sisa_pokok() < 1) continue;
                    const double pokok = std::min(p->sisa_pokok(), std::floor(p->batas_kredit.value_or(0) / std::max(1.0, p->waktu)));
                    const double bunga = std::round(p->sisa_pokok() * p->bunga / 100);
                    const auto hasil = pinjaman_meja(conn, kode, hari, QStringLiteral("ANGSURAN"), pokok, bunga);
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
                    // The effective product passes a share of its interest
                    // into the borrower's voluntary account.
                    if (metode == 2) p.kodes = rekening_anggota(conn, no);
                    loans::tambah_pinjaman(conn, p);
                    d.pinjaman.push_back(kode);
                    pinjaman_meja(conn, kode, hari, QStringLiteral("REALISASI"), plafon, 0);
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
                    tabungan(conn, s.kode, hari, QStringLiteral("SETORAN TUNAI"), 1000.0 * d.antara(100, 1000));
                    ++m.anggota_baru;
                } else {
                    // A member leaves: the voluntary account emptied, then
                    // closed. One a running loan passes its interest share
                    // into, or a time deposit its interest, stays: its
                    // member has not left.
                    const size_t i = size_t(d.antara(0, int(d.sukarela.size()) - 1));
                    const QString kode = d.sukarela[i];
                    if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pelanggan WHERE kodes = ? AND status2 = 'a'"), {kode}).toInt() +
                            conn.scalar(QStringLiteral("SELECT COUNT(*) FROM pemasok WHERE email = ? AND jenis = 'd' AND "
                                                       "status2 = 'a'"),
                                        {kode})
                                .toInt() >
                        0)
                        continue;
                    const double saldo =
                        conn.scalar(QStringLiteral("SELECT tabungan FROM pemasok WHERE kode = ?"), {kode}).toDouble();
                    if (saldo >= 0.01) tabungan(conn, kode, hari, QStringLiteral("PENARIKAN TUNAI"), saldo);
                    if (!tutup_rekening(conn, kode)) continue;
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

// A desk save that the desk refuses is counted, and the day goes on.
void catat_tolak(MejaBulan& m, const core::UserError& e) {
    ++m.ditolak;
    if (!m.alasan.contains(e.text())) m.alasan << e.text();
}

}  // namespace

void Tahun::rc_antara(const QDate& hari, int h, int bulan, MejaBulan& m) {
    Isi& d = *d_;
    if (d.rc.empty() || h > 2) return;
    const QString kode = d.rc[size_t(bulan - 1) % d.rc.size()];
    try {
        const auto p = loans::baca_pinjaman_tersimpan(d.conn, kode);
        if (!p || !p->aktif()) return;
        if (h == 1) {
            // The draw between the two repayments: half of what the first left.
            const double ruang = p->batas_kredit.value_or(0) - p->sisa_pokok();
            const double tarik = std::floor(ruang / 2 / 1000) * 1000;
            if (tarik >= 100000 && pinjaman_meja(d.conn, kode, hari, QStringLiteral("REALISASI"), tarik, 0).disimpan)
                ++m.rc_antara;
            return;
        }
        const double pokok = std::floor(p->sisa_pokok() / 5 / 1000) * 1000;
        if (pokok >= 1000) pinjaman_meja(d.conn, kode, hari, QStringLiteral("ANGSURAN"), pokok, 0);
    } catch (const core::UserError& e) {
        catat_tolak(m, e);
    }
}

void Tahun::mingguan(const QDate& hari, int h, int bulan, MejaBulan& m) {
    Isi& d = *d_;
    db::Connection& conn = d.conn;
    const QString kode[] = {QStringLiteral("W-000001"), QStringLiteral("W-000002")};
    try {
        if (bulan == 1 && h == 0) {
            // 1,000,000 at 1 % a week over ten weeks, to two members.
            for (int i = 0; i < 2; ++i) {
                const QString no = d.anggota[size_t(i)];
                loans::IsianPinjaman p;
                p.kode = kode[i];
                p.nama = QStringLiteral("Peminjam Mingguan %1").arg(no);
                p.tgl_registrasi = hari.toString(Qt::ISODate);
                p.kota = no;
                p.kodepos = p.propinsi = p.alamat = p.deskripsi = p.telepon = QStringLiteral("-");
                p.kontak = QStringLiteral("SEKTOR BARU");
                p.produk = QStringLiteral("PINJAMAN FLAT");
                p.metode = loans::Metode::Flat;
                p.mingguan = true;
                p.batas_kredit = QStringLiteral("1000000");
                p.bunga = QStringLiteral("1");
                p.waktu = QStringLiteral("10");
                loans::tambah_pinjaman(conn, p);
                pinjaman_meja(conn, kode[i], hari, QStringLiteral("REALISASI"), 1000000, 0);
            }
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (i == 1 && h != 0) continue;
            const auto p = loans::baca_pinjaman_tersimpan(conn, kode[i]);
            if (!p || !p->aktif() || p->sisa_pokok() < 1) continue;
            // An instalment of the principal and the week's interest, paid
            // as it falls due: the interest is booked now, never billed.
            const double pokok = std::min(p->sisa_pokok(), 100000.0);
            if (pinjaman_meja(conn, kode[i], hari, QStringLiteral("ANGSURAN"), pokok, 10000).disimpan) ++m.mingguan;
        }
    } catch (const core::UserError& e) {
        catat_tolak(m, e);
    }
}

void Tahun::serentak(const QDate& hari, MejaBulan& m) {
    Isi& d = *d_;
    // Each workstation's saves drawn before either starts: deposits and
    // withdrawals on the voluntary accounts, the same account now and then.
    struct Simpan {
        QString kode, sandi;
        double jumlah;
    };
    std::vector<Simpan> rencana[2];
    for (auto& r : rencana)
        for (int i = 0; i < 8; ++i)
            r.push_back({d.salah_satu(d.sukarela),
                         d.antara(0, 1) ? QStringLiteral("SETORAN TUNAI") : QStringLiteral("PENARIKAN TUNAI"),
                         1000.0 * d.antara(10, 300)});
    const std::unique_ptr<db::Connection> lain = d.u.sambung_lagi();
    struct Hasil {
        int disimpan = 0;
        QStringList ditolak, gagal;
    };
    Hasil hasil[2];
    const auto kerja = [&](db::Connection& c, const std::vector<Simpan>& r, Hasil& h) {
        for (const Simpan& s : r) {
            try {
                tabungan(c, s.kode, hari, s.sandi, s.jumlah);
                ++h.disimpan;
            } catch (const core::UserError& e) {
                // A refusal by the rules is the desk's answer; a save that
                // failed is a fault.
                (e.text() == savings::pesan_gagal_simpanan() ? h.gagal : h.ditolak) << e.text();
            } catch (const std::exception& e) {
                h.gagal << QString::fromUtf8(e.what());
            }
        }
    };
    std::thread a([&] { kerja(d.conn, rencana[0], hasil[0]); });
    std::thread b([&] { kerja(*lain, rencana[1], hasil[1]); });
    a.join();
    b.join();
    for (const Hasil& h : hasil) {
        m.serentak += h.disimpan;
        for (const QString& t : h.ditolak) {
            ++m.ditolak;
            if (!m.alasan.contains(t)) m.alasan << t;
        }
        for (const QString& t : h.gagal) m.salah << QStringLiteral("a save beside another workstation's failed: %1").arg(t);
    }
}

}  // namespace test
