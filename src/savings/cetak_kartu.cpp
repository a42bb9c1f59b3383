/*
 * Turns the lines a caller reads into rows that follow the physical lines of a card, prints them,
 * and hands the ids of the printed ones back for marking. cetak_kartu drives it: the caller's
 * `baca` supplies the lines, the typed start line and the stored geometry are checked,
 * susun_halaman pads the page with blank rows, and pasang_kartu moves the layout's boxes to the
 * stored edges. Only a direct print goes on to the confirmation and `tandai`. The checks must come
 * before susun_halaman, which takes the start line as given.
 */
#include "savings/cetak_kartu.h"

#include "core/error.h"
#include "core/kartu.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "ui/prompter.h"

#include <stdexcept>

namespace savings {

namespace {

// The order must match the values susun_halaman adds, which are given by position; the layout's
// fields refer to these names. `cetak` travels with the row but has no box.
const QStringList kKolomCetakKartu{QStringLiteral("no"),         QStringLiteral("nomor"), QStringLiteral("tanggal"),
                                   QStringLiteral("keterangan"), QStringLiteral("debet"), QStringLiteral("kredit"),
                                   QStringLiteral("sisa"),       QStringLiteral("cetak")};

// The detail boxes in the order of the row's left edges s1 .. s7.
const char* const kKotak[7] = {"tNo2", "tNomor", "tTanggal", "tKeterangan", "tDebet", "tKredit", "tSisa"};

constexpr int kTinggiBaris = 240;

void kosong(ledger::report::Data& d) { d.tambah(QVariantList(kKolomCetakKartu.size())); }

// A missing setting throws a runtime_error, not a UserError, so cetak_kartu answers with the
// caller's `pesan_gagal` and prints nothing.
int baris_setelan(db::Connection& conn, const QString& kunci) {
    const auto s = core::setelan(conn, kunci);
    if (!s) throw std::runtime_error("card line setting missing: " + kunci.toStdString());
    return int(s->Nilai);
}

}  // namespace

QString pesan_tidak_ada_data() { return QStringLiteral("Tidak ada data !"); }
QString pesan_cetak_benar() { return QStringLiteral("Apakah semua data sudah tercetak dengan benar ?"); }

GeometriKartu baca_geometri(db::Connection& conn, const QString& kunci_ba, const QString& kunci_bt) {
    return {baris_setelan(conn, kunci_ba), baris_setelan(conn, kunci_bt)};
}

int baca_baris_mulai(const QString& teks) {
    bool ok = false;
    // Empty text, "3.5" and a number too big for an int all clear `ok`; " 4 " is read as 4.
    const int n = teks.trimmed().toInt(&ok);
    if (!ok || n < 1) throw core::UserError(QStringLiteral("Baris pencetakan harus berupa bilangan bulat mulai dari 1 !"), {});
    return n;
}

void periksa_baris_mulai(int mulai, const GeometriKartu& g) {
    if (mulai > g.ba)
        throw core::UserError(QStringLiteral("Baris pencetakan tidak boleh melebihi ") + QString::number(g.ba), {});
    if (mulai >= g.bt && mulai <= g.bt + 2)
        throw core::UserError(QStringLiteral("Baris pencetakan tidak boleh terletak di antara ") + QString::number(g.bt) +
                                  QStringLiteral(" sampai ") + QString::number(g.bt + 2),
                              {});
}

std::vector<BarisCetakKartu> baris_dicetak(std::vector<BarisCetakKartu> baris, const AturanKartu& a) {
    // A mark of spaces alone counts as none. cetak_kartu tests for emptiness after this step, so a
    // card with only unmarked lines also ends in "Tidak ada data !".
    if (a.hanya_bertanda)
        std::erase_if(baris, [](const BarisCetakKartu& b) { return b.cetak.trimmed().isEmpty(); });
    return baris;
}

HalamanKartu susun_halaman(const std::vector<BarisCetakKartu>& baris, int mulai, const GeometriKartu& g,
                           const AturanKartu& a) {
    using namespace ledger::report;
    HalamanKartu h{Data(kKolomCetakKartu), {}};
    for (int i = 1; i < mulai; ++i) kosong(h.baris);
    // With ba 6, bt 3 and mulai 2, row 1 is blank, the first line takes 2, rows 3 to 5 stay blank,
    // the second line takes 6 and a third is left over. With `lipat_lihat_depan` the blanks come
    // at 2 to 4 and the first line takes 5.
    int n = mulai;
    for (const BarisCetakKartu& b : baris) {
        if (n > g.ba) {
            if (!a.ulang_dari_satu) break;
            n = 1;
        }
        if ((a.lipat_lihat_depan ? n + 1 : n) == g.bt) {
            for (int i = 0; i < 3; ++i) kosong(h.baris);
            n += 3;
            // Skipping the fold can itself run past ba, so the limit is tested again before the
            // line is added.
            if (n > g.ba && !a.ulang_dari_satu) break;
        }
        h.baris.tambah({n, b.nomor, b.tanggal, b.keterangan, b.debet, b.kredit, b.sisa,
                        b.cetak.isEmpty() ? QVariant() : QVariant(b.cetak)});
        // Recorded only beside an added row, so a line cut off by either break is not handed to
        // `tandai`.
        h.dicetak.push_back(b.id);
        ++n;
    }
    return h;
}

ledger::report::Layout layout_DataReport1() {
    using namespace ledger::report;
    Layout l(QStringLiteral("Cetak Kartu"));
    l.margin_kiri = 10;
    l.margin_kanan = 1440;
    l.font = QStringLiteral("Arial");
    l.ukuran_font = 8.25;
    l.kepala_laporan().setTinggi(30);
    l.kepala_halaman().setTinggi(0);
    Bagian& d = l.detail();
    d.setTinggi(kTinggiBaris);
    const QString bulat = QString::fromLatin1(kFormatBulat);
    d.field(QStringLiteral("tNo2"), QStringLiteral("no"), {72, 0, 285, kTinggiBaris});
    // The document number and the date read whole (the number stands alone
    // at the right; the date has up to the description's place).
    d.field(QStringLiteral("tNomor"), QStringLiteral("nomor"), {7344, 0, 1500, kTinggiBaris}, {}, Rata::Tengah);
    d.field(QStringLiteral("tTanggal"), QStringLiteral("tanggal"), {432, 0, 1000, kTinggiBaris},
            QString::fromLatin1(kFormatTanggal));
    d.field(QStringLiteral("tKeterangan"), QStringLiteral("keterangan"), {1368, 0, 1296, kTinggiBaris});
    d.field(QStringLiteral("tDebet"), QStringLiteral("debet"), {2808, 0, 1455, kTinggiBaris}, bulat, Rata::Kanan);
    d.field(QStringLiteral("tKredit"), QStringLiteral("kredit"), {4320, 0, 1455, kTinggiBaris}, bulat, Rata::Kanan);
    d.field(QStringLiteral("tSisa"), QStringLiteral("sisa"), {5832, 0, 1455, kTinggiBaris}, bulat, Rata::Kanan);
    l.kaki_halaman().setTinggi(120);
    l.kaki_laporan().setTinggi(360);
    return l;
}

void pasang_kartu(ledger::report::Layout& l, const core::KartuCetak& k) {
    l.margin_atas = k.MA;
    l.margin_bawah = k.mb;
    l.font = k.JH;
    l.ukuran_font = k.UH;
    // moveLeft keeps the width, so the card's row sets only the left edges and the widths stay
    // those of layout_DataReport1. The index ties kKotak to `k.s`, so the order of the names
    // matters.
    for (size_t i = 0; i < 7; ++i) l.kontrol(QString::fromLatin1(kKotak[i])).kotak.moveLeft(k.s[i]);
}

HasilCetakKartu cetak_kartu(db::Connection& conn, const CetakKartu& c, const QString& baris_mulai) {
    using namespace ledger::report;
    ui::Prompter& p = ui::prompter();
    const auto gagal = [&](const std::exception& e) {
        qWarning("card not printed: %s", e.what());
        p.message(c.pesan_gagal, {});
        return HasilCetakKartu::Gagal;
    };
    HalamanKartu halaman;
    Layout layout = layout_DataReport1();
    bool langsung = false;
    try {
        const std::vector<BarisCetakKartu> baris = baris_dicetak(c.baca(conn), c.aturan);
        if (baris.empty()) {
            p.message(pesan_tidak_ada_data(), {});
            return HasilCetakKartu::Ditolak;
        }
        const int mulai = baca_baris_mulai(baris_mulai);
        const GeometriKartu g = baca_geometri(conn, c.kunci_ba, c.kunci_bt);
        periksa_baris_mulai(mulai, g);
        // Nothing is guessed: a page printed with another card's edges spoils the passbook.
        if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM SetupKartu WHERE kode = ?"), {c.kode_kartu}).toInt() == 0)
            throw std::runtime_error("card layout row missing");
        const core::KartuCetak k = core::baca_kartu(conn, c.kode_kartu);
        langsung = k.langsung;
        pasang_kartu(layout, k);
        halaman = susun_halaman(baris, mulai, g, c.aturan);
    } catch (const core::UserError& e) {
        e.tampilkan();
        return HasilCetakKartu::Ditolak;
    } catch (const std::exception& e) {
        return gagal(e);
    }

    // Only the rows are moved out; `halaman.dicetak` stays behind for `tandai`.
    Laporan lap(std::move(layout), std::move(halaman.baris));
    if (!langsung) {
        pratinjau(std::move(lap));
        return HasilCetakKartu::Pratinjau;
    }
    try {
        lap.cetak_langsung();
    } catch (const std::exception& e) {
        return gagal(e);
    }
    if (!p.ask(pesan_cetak_benar(), QStringLiteral("KONFIRMASI"), ui::Icon::Question)) return HasilCetakKartu::Salah;
    // A failure here is the database's, not the printer's: it reaches the
    // form's own failure text, with nothing marked.
    db::Transaction tx(conn);
    c.tandai(conn, halaman.dicetak);
    tx.commit();
    return HasilCetakKartu::Benar;
}

}  // namespace savings
