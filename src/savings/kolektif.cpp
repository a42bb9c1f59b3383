#include "savings/kolektif.h"

#include "core/error.h"
#include "core/session.h"
#include "core/uang.h"
#include "db/connection.h"
#include "ledger/report/common.h"

#include <algorithm>

namespace savings {

namespace {

using ledger::report::Data;

const BentukKolektif kSetoran{
    Kolektif::Setoran,
    QStringLiteral("SetoranKolektif"),
    QStringLiteral("Setoran Simpanan Sukarela"),
    QStringLiteral("Posting Setoran Kolektif Simpanan Sukarela"),
    QStringLiteral("Proses memasukkan dan menerima setoran simpanan sukarela secara bersamaan , untuk nama-nama "
                   "penabung yang sudah di beri tanda pada DATA PENABUNG, beserta besarnya setoran rutin yang akan "
                   "di lakukan"),
    QStringLiteral("Pilih Perkiraan Debetnya"),
    QStringLiteral("Pilih perkiraan debet, sebagai bentuk penerimaan setoran simpanan tersebut (misal kas)"),
    QStringLiteral("Setoran"),
    QStringLiteral("skr"),
    QStringLiteral("pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.status3 = 'y' AND "
                   "pemasok.status5 = 'n'"),
    QStringLiteral("pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.status3 = 'y' AND "
                   "pemasok.status5 = 'n'"),
    true,
    false,
    false,
};

const BentukKolektif kPenarikan{
    Kolektif::Penarikan,
    QStringLiteral("PenarikanKolektif"),
    QStringLiteral("Penarikan Simpanan Sukarela"),
    QStringLiteral("Posting Penarikan Kolektif Simpanan Sukarela"),
    QStringLiteral("Proses memasukkan dan mengambil penarikan simpanan sukarela secara bersamaan , untuk nama-nama "
                   "penabung yang sudah di beri tanda pada DATA PENABUNG, beserta besarnya setoran rutin yang akan "
                   "di lakukan"),
    QStringLiteral("Pilih Perkiraan Kreditnya"),
    QStringLiteral("Pilih perkiraan kredit, sebagai bentuk penarikan simpanan tersebut (misal kas)"),
    QStringLiteral("Penarikan"),
    QStringLiteral("pnr"),
    QStringLiteral("pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.tabungan > 0"),
    QStringLiteral("pemasok.jenis = 't' AND pemasok.status2 <> 'ta' AND pemasok.status5 = 'n'"),
    false,
    true,
    true,
};

// The amount and the balance after, per form, as select-list expressions.
QString kolom_jumlah(const BentukKolektif& b) {
    return b.jenis == Kolektif::Setoran
               ? QStringLiteral("pemasok.nilaiproduk AS setor, pemasok.tabungan + pemasok.nilaiproduk AS akhir")
               : QStringLiteral("pemasok.tabungan AS setor, 0 AS akhir");
}

QStringList distinct(db::Connection& conn, const QString& kolom, const char* jenis) {
    QStringList out;
    db::Query q = conn.query(QStringLiteral("SELECT DISTINCT %1 FROM pemasok WHERE jenis = ? AND status2 <> 'ta' "
                                            "ORDER BY %1")
                                 .arg(kolom),
                             {QString::fromLatin1(jenis)});
    while (q.next()) out << q.value(0).toString();
    return out;
}

}  // namespace

const BentukKolektif& bentuk_kolektif(Kolektif jenis) { return jenis == Kolektif::Setoran ? kSetoran : kPenarikan; }

db::Seleksi saring_kolektif(const BentukKolektif& b, const KriteriaKolektif& k) {
    db::Seleksi s(QStringLiteral("pemasok"), QStringLiteral("pemasok.kode"));
    s.dan(b.syarat_tetap);
    if (b.payroll && k.payroll) s.dan(QStringLiteral("pemasok.payroll <= ?"), {k.tanggal.toString(Qt::ISODate)});
    if (!k.semua) {
        const struct {
            const std::optional<QString>& nilai;
            const char* kolom;
        } kriteria[] = {{k.produk, "pemasok.produk"},
                        {k.sektor, "pemasok.kodepos"},
                        {k.sub_sektor, "pemasok.deskripsi"},
                        {k.pengg_jawab, "pemasok.kontak"}};
        for (const auto& c : kriteria) {
            if (!c.nilai) continue;
            s.dan(QString::fromLatin1(c.kolom) + QStringLiteral(" = ?"), {*c.nilai});
            s.tambah_judul(*c.nilai);
        }
    }
    return s;
}

QString uraian_kolektif(const db::Seleksi& s) {
    return s.judul(QStringLiteral(" - ")).value_or(QStringLiteral("Semua"));
}

PilihanKriteria pilihan_kriteria(db::Connection& conn) {
    // The persons in charge are those of the mandatory accounts, as the
    // cooperative names them there.
    return {distinct(conn, QStringLiteral("produk"), "t"), distinct(conn, QStringLiteral("kodepos"), "t"),
            distinct(conn, QStringLiteral("deskripsi"), "t"), distinct(conn, QStringLiteral("kontak"), "w")};
}

HasilDaftar buat_daftar_kolektif(db::Connection& conn, const BentukKolektif& b, const KriteriaKolektif& k) {
    const db::Seleksi s = saring_kolektif(b, k);
    HasilDaftar h;
    h.uraian = uraian_kolektif(s);
    // The locked minimum comes with the row by a join (product names are
    // unique); a missing product shows as a null `ada_produk`.
    db::Query q = conn.query(
        QStringLiteral("SELECT pemasok.kode, pemasok.fax, pemasok.nama, pemasok.tabungan, %1, pemasok.status5, "
                       "produk.saldo AS saldo_kunci, produk.id AS ada_produk "
                       "FROM pemasok LEFT JOIN produk ON produk.nama = pemasok.produk "
                       "WHERE %2 ORDER BY pemasok.kode")
            .arg(kolom_jumlah(b), s.where()),
        s.nilai());
    db::Transaction tx(conn);
    ledger::report::TempReport temp(conn, {"T1", "T2", "T3", "n1", "n2", "n3", "c1"});
    bool ada = false;
    while (q.next()) {
        if (!ada) {
            temp.kosongkan();
            ada = true;
        }
        if (q.text(QStringLiteral("status5")) != QLatin1String("n")) {
            ++h.blokir;
            continue;
        }
        QVariant saldo = q.value(QStringLiteral("tabungan")), jumlah = q.value(QStringLiteral("setor")),
                 akhir = q.value(QStringLiteral("akhir"));
        if (b.cek_saldo_mengendap) {
            if (q.value(QStringLiteral("ada_produk")).isNull()) throw core::UserError(QString::fromLatin1(kGagalDaftar), {});
            if (q.number(QStringLiteral("saldo_kunci")) > 0) {
                ++h.terkunci;
                continue;
            }
            saldo = jumlah = core::bulat_sen(saldo.toDouble());
            akhir = 0.0;
        }
        temp.tambah({q.value(0), q.value(1), q.value(2), saldo, jumlah, akhir, 0.0});
        ++h.baris;
    }
    if (!ada) throw core::UserError(QString::fromLatin1(kTidakAdaData), {});
    tx.commit();
    return h;
}

QString pesan_daftar(const BentukKolektif& b, const HasilDaftar& h) {
    const QString blokir =
        QStringLiteral("Ada %1 penabung tidak bisa melakukan posting (Rekening Masa Blokir..!!)").arg(h.blokir);
    if (!b.cek_saldo_mengendap) return h.blokir > 0 ? blokir : QString();
    if (h.blokir == 0 && h.terkunci == 0) return {};
    return QStringLiteral("Ada %1 penabung tidak bisa melakukan penarikan kolektif (Harus Ada Saldo Mengendap..!!)")
               .arg(h.terkunci) +
           QLatin1Char('\n') + blokir;
}

DaftarKolektif DaftarKolektif::baca(db::Connection& conn) {
    DaftarKolektif d;
    db::Query q = conn.query(QStringLiteral("SELECT id, T1, T2, T3, n1, n2, n3 FROM temp_report WHERE user_id = ? "
                                            "ORDER BY T1, id"),
                             {core::sesi().user_id});
    while (q.next()) {
        Baris b;
        b.id = q.value(0).toLongLong();
        b.kode = q.value(1).toString();
        b.fax = q.value(2).toString();
        b.nama = q.value(3).toString();
        b.saldo = q.value(4);
        b.jumlah = q.value(5);
        b.akhir = q.value(6);
        d.tambah_total(b, 1);
        d.baris_.push_back(std::move(b));
    }
    return d;
}

void DaftarKolektif::tambah_total(const Baris& b, int tanda) {
    dipilih_ += tanda;
    saldo_ += tanda * core::sen(b.saldo.toDouble());
    jumlah_ += tanda * core::sen(b.jumlah.toDouble());
    akhir_ += tanda * core::sen(b.akhir.toDouble());
}

void DaftarKolektif::centang(int i, bool v) {
    Baris& b = baris_[size_t(i)];
    if (b.centang == v) return;
    b.centang = v;
    tambah_total(b, v ? 1 : -1);
}

void DaftarKolektif::pilih_semua(bool v) {
    dipilih_ = 0;
    saldo_ = jumlah_ = akhir_ = 0;
    for (Baris& b : baris_) {
        b.centang = v;
        if (v) tambah_total(b, 1);
    }
}

double DaftarKolektif::total_saldo() const { return core::dari_sen(saldo_); }
double DaftarKolektif::total_jumlah() const { return core::dari_sen(jumlah_); }
double DaftarKolektif::total_akhir() const { return core::dari_sen(akhir_); }

void DaftarKolektif::urut(int kolom, bool naik) {
    auto kunci_teks = [kolom](const Baris& b) -> const QString& {
        return kolom == 1 ? b.kode : kolom == 2 ? b.fax : b.nama;
    };
    auto kunci_angka = [kolom](const Baris& b) {
        return kolom == 0 ? double(b.id) : kolom == 4 ? b.saldo.toDouble() : kolom == 5 ? b.jumlah.toDouble()
                                                                                         : b.akhir.toDouble();
    };
    const bool teks = kolom >= 1 && kolom <= 3;
    std::stable_sort(baris_.begin(), baris_.end(), [&](const Baris& a, const Baris& b) {
        if (teks) {
            const int c = QString::compare(kunci_teks(a), kunci_teks(b), Qt::CaseInsensitive);
            return naik ? c < 0 : c > 0;
        }
        return naik ? kunci_angka(a) < kunci_angka(b) : kunci_angka(a) > kunci_angka(b);
    });
}

int DaftarKolektif::cari(const QString& teks, int mulai) const {
    for (int i = std::max(mulai, 0); i < size(); ++i) {
        const Baris& b = baris_[size_t(i)];
        if (b.kode.contains(teks, Qt::CaseInsensitive) || b.nama.contains(teks, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

Data simpan_rekap_kolektif(db::Connection& conn, const BentukKolektif& b, const DaftarKolektif& d) {
    if (d.size() == 0) throw core::UserError(QString::fromLatin1(ledger::report::kGagalRekap), {});
    const QString user = core::sesi().user_id;
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("UPDATE temp_report SET c1 = 0 WHERE user_id = ?"), {user});
    // The connection keeps both statements prepared across the rows.
    const QString beku = QStringLiteral("UPDATE temp_report SET c1 = 1 WHERE id = ? AND user_id = ?");
    // A tick the account already holds is not written again: most accounts
    // keep theirs from one month's recap to the next.
    const QString tanda = QStringLiteral("UPDATE pemasok SET status4 = ? WHERE pemasok.kode = ? AND %1 AND "
                                         "(pemasok.status4 IS NULL OR pemasok.status4 <> ?)")
                              .arg(b.syarat_rekap);
    const QString y = QStringLiteral("y"), n = QStringLiteral("n");
    for (int i = 0; i < d.size(); ++i) {
        const DaftarKolektif::Baris& r = d.baris(i);
        conn.execute(tanda, {r.centang ? y : n, r.kode, r.centang ? y : n});
        if (r.centang) conn.execute(beku, {r.id, user});
    }
    // The frozen set as the accounts hold it now; one that stopped meeting
    // the recap's conditions since the list was built drops out.
    Data rekap = Data::dari_sql(
        conn,
        QStringLiteral("SELECT pemasok.kode, pemasok.fax, pemasok.nama, pemasok.tabungan, pemasok.batas_kredit, %1, "
                       "pemasok.status5 FROM temp_report JOIN pemasok ON pemasok.kode = temp_report.T1 "
                       "WHERE temp_report.user_id = ? AND temp_report.c1 = 1 AND %2 AND pemasok.status4 = 'y' "
                       "ORDER BY pemasok.kode")
            .arg(kolom_jumlah(b), b.syarat_rekap),
        {user});
    tx.commit();
    return rekap;
}

QStringList rekening_beku(db::Connection& conn) {
    QStringList out;
    db::Query q = conn.query(
        QStringLiteral("SELECT T1 FROM temp_report WHERE user_id = ? AND c1 = 1 ORDER BY T1"), {core::sesi().user_id});
    while (q.next()) out << q.value(0).toString();
    return out;
}

bool ada_rekening_beku(db::Connection& conn) {
    return conn.scalar(QStringLiteral("SELECT 1 FROM temp_report WHERE user_id = ? AND c1 = 1 LIMIT 1"),
                       {core::sesi().user_id})
        .isValid();
}

ledger::report::LembarExcel lembar_kolektif(const BentukKolektif& b, const DaftarKolektif& d) {
    using ledger::report::JenisSel;
    ledger::report::LembarExcel l;
    l.kolom = {{QStringLiteral("Kode"), 15},
               {QStringLiteral("Nomor Anggota"), 15},
               {QStringLiteral("Nama"), 30},
               {QStringLiteral("Saldo Sebelumnya"), 26.57, JenisSel::Uang},
               {b.kolom_jumlah, 26.57, JenisSel::Uang},
               {QStringLiteral("Saldo Setelah Posting"), 26.57, JenisSel::Uang}};
    l.baris.reserve(size_t(d.dipilih()));
    for (int i = 0; i < d.size(); ++i) {
        const DaftarKolektif::Baris& r = d.baris(i);
        if (!r.centang) continue;
        l.baris.push_back({r.kode, r.fax, r.nama, r.saldo.toDouble(), r.jumlah.toDouble(), r.akhir.toDouble()});
    }
    l.total = true;
    return l;
}

}  // namespace savings
