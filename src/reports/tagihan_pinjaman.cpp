/*
 * Recomputes the next instalment of active loans, stores it in `pelanggan`, and prints the stored
 * amounts as a billing list. perbarui_tagihan writes tbunga, bunga2 and angsuran, and data_Pinjang
 * later reads those same columns under the names the layout uses. The list is therefore only as
 * current as the last update, which is why tampil_tagihan_pinjaman runs the update before it
 * builds the report. The rounding text governs both the computation and the title. The list is
 * registered twice, for all members and for one sector.
 */
#include "reports/tagihan_pinjaman.h"

#include "core/helpers.h"
#include "core/setelan.h"
#include "core/simpan.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "loans/angsuran.h"
#include "reports/laporan7.h"
#include "ui/prompter.h"

#include <vector>

namespace reports {

namespace {

// One loan held between reading and writing: `id` addresses the update, `kode` names the loan if
// it is skipped, and `p` is the input of the calculation.
struct Baris {
    qint64 id = 0;
    QString kode;
    loans::Pinjaman p;
};

}  // namespace

// Expects at least one code; update_tagihan checks for that before it asks for the text. Two codes
// A1 and A2 appear as "A1, A2" on the line below the sentence.
QString pesan_tagihan_dilewati(const QStringList& kode) {
    return QStringLiteral("Tagihan pinjaman berikut tidak dihitung, jangka waktu atau bunganya kosong / 0 :\n") +
           kode.join(QStringLiteral(", "));
}

// Reads the loans, computes each bill and writes it back, all within one simpan_dengan_kunci
// callback, so reading and writing stay together. The result counts the updated loans and lists
// the codes of those for which no bill could be computed.
HasilTagihan perbarui_tagihan(db::Connection& conn, const QString& pembulatan,
                              const std::function<void(int, int)>& langkah) {
    const bool genap = core::pembulatan_genap(pembulatan);
    HasilTagihan h;
    core::simpan_dengan_kunci(conn, [&](core::Penomoran&) {
        const double pm = core::nilai(conn, QStringLiteral("pm"));
        // All rows are collected before the first update. The inner block ends the query object
        // before the same table is written, and the size of the list gives the progress callback
        // its total.
        std::vector<Baris> semua;
        {
            // Loans outside this filter keep whatever tbunga, bunga2 and angsuran they already
            // hold. A null pinjaman fails the comparison and is left out as well.
            db::Query q = conn.query(
                QStringLiteral("SELECT id, kode, keterangan, batas_kredit, bunga, waktu, pinjaman, totalbunga "
                               "FROM pelanggan WHERE keterangan IN ('f', 'an', 'mn', 'st') AND status2 = 'a' "
                               "AND pinjaman > 0 ORDER BY kode"));
            while (q.next()) {
                Baris b;
                b.id = q.value(0).toLongLong();
                b.kode = q.value(1).toString();
                b.p.metode = loans::metode_dari_kode(q.value(2).toString());
                b.p.batas_kredit = q.value(3).toDouble();
                b.p.bunga = q.value(4).toDouble();
                b.p.waktu = q.value(5).toDouble();
                b.p.pinjaman = q.value(6).toDouble();
                b.p.totalbunga = q.value(7).toDouble();
                semua.push_back(std::move(b));
            }
        }
        const QString tulis = QStringLiteral("UPDATE pelanggan SET tbunga = ?, bunga2 = ?, angsuran = ? WHERE id = ?");
        const int total = int(semua.size());
        for (int i = 0; i < total; ++i) {
            const Baris& b = semua[size_t(i)];
            // An empty result means no bill can be computed. Nothing is written then, so the
            // loan's earlier amounts stay in place and its code is reported as skipped.
            if (const auto t = loans::tagihan_berikut(b.p, pm, genap)) {
                // The values follow the order of the placeholders in `tulis`, with the id last.
                conn.execute(tulis, {t->tbunga, t->bunga2, t->angsuran, b.id});
                ++h.diperbarui;
            } else {
                h.dilewati << b.kode;
            }
            // Reports after every 256 loans and after the last one: 600 loans give 256, 512 and
            // 600. The callback may be left empty, and with no loans it is not called.
            if (langkah && (i % 256 == 255 || i + 1 == total)) langkah(i + 1, total);
        }
    });
    return h;
}

}  // namespace reports

namespace reports {

// Uses the same test as perbarui_tagihan, so the title agrees with the rounding applied when both
// get the same text.
QString judul_tagihan_pinjaman(const QString& pembulatan) {
    return core::pembulatan_genap(pembulatan) ? QStringLiteral("Tagihan Pinjaman Anggota (Pembulatan)")
                                                : QStringLiteral("Tagihan Pinjaman Anggota");
}

// Lays out the list with one group per member and totals aligned under the amount columns. The
// sector variant adds one header line, which moves everything below it down by 256, and heads the
// second column "Avalis" instead of "Jenis".
ledger::report::Layout layout_Pinjang(bool per_sektor) {
    using namespace ledger::report;
    Layout l(per_sektor ? QStringLiteral("Daftar Tagihan Pinjaman Per Sektor") : QStringLiteral("Detail Tagihan Pinjaman"));
    const int kanan = l.lebar_isi();
    Bagian& ph = l.kepala_halaman();
    int y = tambah_kepala_umum(l, QStringLiteral("Tagihan Pinjaman Anggota"), QStringLiteral("Label2"),
                               QStringLiteral("Label4"));
    ph.label(QStringLiteral("Label5"), {72, y, 1500, 225}, QStringLiteral("Tanggal Cetak :"));
    ph.label(QStringLiteral("Label6"), {1656, y, 2000, 225}, QStringLiteral("%d"));
    y += 256;
    if (per_sektor) {
        ph.label(QStringLiteral("Label18"), {72, y, 1500, 225}, QStringLiteral("Sektor :"));
        // Created without text; the registration below fills in the chosen sector.
        ph.label(QStringLiteral("Label19"), {1656, y, 5000, 225});
        y += 256;
    }
    ph.garis(QStringLiteral("Line1"), {0, y, kanan, 0});

    Tabel t;
    t.y_judul = y + 48;
    t.jarak = 40;
    // `n` numbers the column's control: column 6 is found again as "Text6" by `letak` below.
    // Renumbering a column means changing those look-ups too.
    const auto kolom = [](const char* judul, const char* field, const char* format, int lebar, Rata rata, int n) {
        return kolom_laporan7(judul, field, format, lebar, rata, n, 20);
    };
    t.kolom = {kolom("Kode", "kode", "", 1000, Rata::Kiri, 1),
               kolom(per_sektor ? "Avalis" : "Jenis", "nama_sales", "", 1400, Rata::Kiri, 2),
               kolom("Angsuran Ke", "angsuran_ke", "", 900, Rata::Tengah, 3),
               kolom("Realisasi", "batas_kredit", kFormatBulat, 1150, Rata::Kanan, 4),
               kolom("Sisa Pinjaman", "pinjaman", kFormatBulat, 1150, Rata::Kanan, 5),
               kolom("AngsPokok", "tpokok", kFormatBulat, 1100, Rata::Kanan, 6),
               kolom("Angs Jasa", "bungap", kFormatBulat, 1000, Rata::Kanan, 7),
               kolom("Total", "totang", kFormatBulat, 1100, Rata::Kanan, 8)};
    t.kolom[0].x = 0;
    tambah_tabel(l, t);
    ph.garis(QStringLiteral("Line2"), {0, t.y_judul + 273, kanan, 0});
    ph.setTinggi(t.y_judul + 320);
    l.detail().setTinggi(240);

    // Groups on both fields, so two members of the same name but different `kota` stay apart.
    // data_Pinjang sorts by kota and nama first, which keeps the loans of one member next to each
    // other.
    const int g = l.grup({QStringLiteral("kota"), QStringLiteral("nama")});
    Bagian& gh = l.kepala_grup(g);
    gh.label(QStringLiteral("Label30"), {0, 30, 1100, 225}, QStringLiteral("No Anggota :")).bold();
    gh.field(QStringLiteral("Text10"), QStringLiteral("kota"), {1150, 30, 1500, 225}).bold();
    gh.label(QStringLiteral("Label31"), {2700, 30, 900, 225}, QStringLiteral("/ Nama :")).bold();
    gh.field(QStringLiteral("Text11"), QStringLiteral("nama"), {3650, 30, 5000, 225}).bold();
    gh.setTinggi(270);
    Bagian& gf = l.kaki_grup(g);
    // Where the table put its columns.
    struct Letak {
        int x, lebar;
    };
    // Reads a column's position back from the finished layout, so the totals follow when column
    // widths change. It has to run after tambah_tabel has created the controls.
    const auto letak = [&l](int n) {
        const QRect k = l.kontrol(QStringLiteral("Text%1").arg(n)).kotak;
        return Letak{k.x(), k.width()};
    };
    const Letak pokok = letak(6), jasa = letak(7), total = letak(8), sisa = letak(5);
    // Runs from the left edge of the principal column to the right edge of the total column. With
    // pokok.x 6000, total.x 8180 and total.lebar 1100 it is 3280 wide.
    gf.garis(QStringLiteral("Line4"), {pokok.x, 20, total.x + total.lebar - pokok.x, 0});
    gf.label(QStringLiteral("Label32"), {pokok.x - 1500, 50, 1400, 225}, QStringLiteral("Total : "), Rata::Kanan);
    gf.jumlah(QStringLiteral("Function4"), QStringLiteral("tpokok"), {pokok.x, 50, pokok.lebar, 225}, kFormatBulat);
    gf.jumlah(QStringLiteral("Function5"), QStringLiteral("bungap"), {jasa.x, 50, jasa.lebar, 225}, kFormatBulat);
    gf.jumlah(QStringLiteral("Function6"), QStringLiteral("totang"), {total.x, 50, total.lebar, 225}, kFormatBulat);
    gf.garis(QStringLiteral("Line5"), {pokok.x, 300, total.x + total.lebar - pokok.x, 0});
    gf.setTinggi(340);

    Bagian& rf = l.kaki_laporan();
    // Starts 1700 before the column and is 1600 wide, so the right-aligned caption ends 100 short
    // of its sum.
    rf.label(QStringLiteral("Label33"), {sisa.x - 1700, 60, 1600, 225}, QStringLiteral("Total Pinjaman : "), Rata::Kanan)
        .bold();
    rf.jumlah(QStringLiteral("Function1"), QStringLiteral("pinjaman"), {sisa.x, 60, sisa.lebar, 225}, kFormatBulat).bold();
    // Ends 100 before the right edge of the interest column, just ahead of the grand total it
    // introduces.
    rf.label(QStringLiteral("Label34"), {jasa.x - 700, 60, jasa.lebar + 600, 225}, QStringLiteral("Total Tagihan : "),
             Rata::Kanan)
        .bold();
    rf.jumlah(QStringLiteral("Function2"), QStringLiteral("totang"), {total.x, 60, total.lebar, 225}, kFormatBulat).bold();
    tambah_tanda_tangan(rf, 500, kanan);
    rf.setTinggi(1700);
    l.kaki_halaman().setTinggi(100);
    return l;
}

// Reads the stored bills without computing anything. The aliases show what the update left there:
// bunga2 is the principal part, tbunga the interest part and angsuran the whole instalment.
ledger::report::Data data_Pinjang(db::Connection& conn, const ledger::report::Parameter& p, bool per_sektor) {
    using namespace ledger::report;
    // The limit of 0.1 drops loans with only a tiny remainder, such as 0.05, from the list.
    QString sql = QStringLiteral("SELECT kode, nama, nama_sales, batas_kredit, kota, kontak, pinjaman, "
                                 "bunga2 AS tpokok, tbunga AS bungap, angsuran AS totang, ke, waktu "
                                 "FROM pelanggan WHERE pinjaman > 0.1");
    QVariantList arg;
    // The sector is matched against `kontak`; placeholder and argument are added together so that
    // their counts agree.
    if (per_sektor) {
        sql += QStringLiteral(" AND kontak = ?");
        arg << p.value(QLatin1String(kPilihan)).toString();
    }
    sql += QStringLiteral(" ORDER BY kota, nama, kode");
    db::Query q = conn.query(sql, arg);
    Data d({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("nama_sales"), QStringLiteral("angsuran_ke"),
            QStringLiteral("batas_kredit"), QStringLiteral("kota"), QStringLiteral("pinjaman"), QStringLiteral("tpokok"),
            QStringLiteral("bungap"), QStringLiteral("totang")});
    // Up to 15 significant digits without a trailing ".0", and an empty text for null. Instalment
    // 3 of 12 shows as "3/12", and a null `ke` as "/12".
    const auto angka = [](const QVariant& v) {
        return v.isNull() ? QString() : QString::number(v.toDouble(), 'g', 15);
    };
    // The values follow the column names given to `d`, not the query: ke and waktu, at 10 and 11,
    // merge into the fourth cell, and kontak, at 5, is not passed on.
    while (q.next())
        d.tambah({q.value(0), q.value(1), q.value(2), angka(q.value(10)) + QStringLiteral("/") + angka(q.value(11)),
                  q.value(3), q.value(4), q.value(6), q.value(7), q.value(8), q.value(9)});
    return d;
}

void daftar_laporan_tagihan_pinjaman() {
    using namespace ledger::report;
    // Registers Pinjang1 for all members and Pinjang2 for one sector. The flag is captured by
    // value, as each function runs after its loop pass has ended.
    for (const bool sektor : {false, true}) {
        daftar_laporan({sektor ? QStringLiteral("Pinjang2") : QStringLiteral("Pinjang1"),
                        [sektor] { return layout_Pinjang(sektor); },
                        [sektor](db::Connection& conn, const Parameter& p) { return data_Pinjang(conn, p, sektor); },
                        [sektor](Layout& l, db::Connection& conn, const Parameter& p) {
                            pasang_nama_koperasi(l, conn, QStringLiteral("Label2"));
                            // Replaces the layout's fixed title with the one for the rounding
                            // passed under kQuestion.
                            l.set_teks(QStringLiteral("Label4"),
                                       judul_tagihan_pinjaman(p.value(QLatin1String(kQuestion)).toString()));
                            if (sektor) l.set_teks(QStringLiteral("Label19"), p.value(QLatin1String(kPilihan)).toString());
                        },
                        sektor ? Parameter{{QLatin1String(kPilihan), QStringLiteral("PASAR")},
                                           {QLatin1String(kQuestion), core::kPembulatanGenap}}
                               : Parameter{{QLatin1String(kQuestion), core::kPembulatanGanjil}}});
    }
}

}  // namespace reports

namespace reports {

// Updates the bills without opening a report, hence the empty return. The message about skipped
// loans comes after perbarui_tagihan has returned, so no dialog waits inside its save callback.
std::optional<ledger::report::Laporan> update_tagihan(Konteks& k) {
    const HasilTagihan h = perbarui_tagihan(k.conn, k.pembulatan, k.langkah);
    if (!h.dilewati.isEmpty()) ui::prompter().message(pesan_tagihan_dilewati(h.dilewati), QStringLiteral("Pesan"));
    return std::nullopt;
}

// The update has to come first because the report only reads stored amounts. Its empty return
// value is ignored, and k.pembulatan goes on to the report so that the title names the rounding
// just used.
std::optional<ledger::report::Laporan> tampil_tagihan_pinjaman(Konteks& k) {
    update_tagihan(k);
    return ledger::report::buat_laporan(QStringLiteral("Pinjang1"), k.conn,
                                        {{QLatin1String(kQuestion), k.pembulatan}});
}

}  // namespace reports
