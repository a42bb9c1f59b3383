/*
 * Keeps the print layouts of the two kinds of card: one row per kind for font, margins and
 * columns, and two values in the settings table for the lines. Prints take numbers from
 * baca_kartu, while the layout form takes the same data as text from baca_isian_kartu and hands it
 * back to simpan_kartu. Both reading paths fall back to the defaults of KartuCetak, so a missing
 * row is no error. The schema upgrades and siapkan_kartu_pinjaman add missing rows from those same
 * defaults.
 */
#include "core/kartu.h"

#include "core/error.h"
#include "core/sama_kode.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "db/schema.h"
#include "db/sql.h"

#include <QLocale>

namespace core {

namespace {

const char* const kKolomKartu[7] = {"s1", "s2", "s3", "s4", "s5", "s6", "s7"};

// A kind other than the loan card uses the savings keys, here and in kunci_tengah.
QString kunci_akhir(const QString& kode) { return kode == kKartuPinjaman ? QStringLiteral("ba1") : QStringLiteral("ba"); }
QString kunci_tengah(const QString& kode) { return kode == kKartuPinjaman ? QStringLiteral("bt1") : QStringLiteral("bt"); }

const KartuCetak kBawaan{};
// Despite the names, baca_isian_kartu shows these for the savings card as well when its lines are
// not stored.
constexpr int kBarisAkhirPinjaman = 42, kBarisTengahPinjaman = 50;

// A number as the forms store it: the text typed, with a point or the locale's comma.
std::optional<double> angka(const QString& teks) {
    // The point is tried first, whatever the locale: "10.5" is 10.5 everywhere, and "10,5" is read
    // in the second try where the locale has a decimal comma. Under such a locale "1.500" is
    // therefore 1.5, not 1500.
    const QString t = teks.trimmed();
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok) v = QLocale().toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return v;
}

// Zero passes; "-1", "12.5" and text give nullopt.
std::optional<int> bulat(const QString& teks) {
    const QString t = teks.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok || v < 0) return std::nullopt;
    return v;
}

QString teks_angka_kartu(double v) { return QString::number(v, 'g', 12); }

void tulis_baris(db::Connection& conn, const QString& kunci, int nilai) {
    db::simpan_atau_tambah(conn, QStringLiteral("tambahan2"), {{QStringLiteral("kode"), kunci}},
                           {{QStringLiteral("Nilai"), nilai}});
}

// A row of kind `kode` with the defaults.
void tambah_kartu(db::Connection& conn, const QString& kode) {
    // Twelve values are bound and the thirteenth column, Langsung, is fixed at 'n', so a new row
    // previews first.
    conn.execute(QStringLiteral("INSERT INTO SetupKartu (kode, JH, UH, MA, mb, s1, s2, s3, s4, s5, s6, s7, Langsung) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'n')"),
                 {kode, kBawaan.JH, kBawaan.UH, kBawaan.MA, kBawaan.mb, kBawaan.s[0], kBawaan.s[1], kBawaan.s[2],
                  kBawaan.s[3], kBawaan.s[4], kBawaan.s[5], kBawaan.s[6]});
}

// The cast drops a fraction, so a stored 42.7 is shown as 42 and the form gets text that bulat can
// read.
QString nilai_baris(db::Connection& conn, const QString& kunci, int bawaan) {
    const auto s = setelan(conn, kunci);
    return QString::number(s ? qint64(s->Nilai) : bawaan);
}

}  // namespace

void daftar_tabel_kartu(db::Schema& s) {
    using db::Type;
    db::Table t{QStringLiteral("SetupKartu"),
                {{"kode", Type::Key}, {"JH", Type::Text}, {"UH", Type::Real}, {"MA", Type::Real}, {"mb", Type::Real}},
                {{"setupkartu_kode", {"kode"}, true}}};
    for (const char* k : kKolomKartu) t.columns.push_back({QString::fromLatin1(k), Type::Real});
    t.columns.push_back({QStringLiteral("Langsung"), Type::Key, QStringLiteral("'n'")});
    s.add(t);
    // The savings row came with every database from the start; older files
    // without it get the defaults, so that every reader finds it.
    s.upgrade(3, [](db::Connection& c) {
        // An existing row keeps its layout; the upgrade only fills the gap.
        if (!c.scalar(QStringLiteral("SELECT 1 FROM SetupKartu WHERE kode = ?"), {kKartuSimpanan}).isValid())
            tambah_kartu(c, kKartuSimpanan);
    });
    // The loan card's row and lines come with every database too: the loan
    // desk's validation strip reads them before anyone opens the loan card's
    // layout form, which added them only then.
    s.upgrade(503, [](db::Connection& c) {
        if (!c.scalar(QStringLiteral("SELECT 1 FROM SetupKartu WHERE kode = ?"), {kKartuPinjaman}).isValid())
            tambah_kartu(c, kKartuPinjaman);
        // Each line is tested by itself, so a database that has just one of them keeps its value
        // and gains the other.
        for (const auto& [kunci, nilai] : {std::pair{"ba1", kBarisAkhirPinjaman}, {"bt1", kBarisTengahPinjaman}})
            if (!setelan(c, QLatin1String(kunci))) simpan_setelan(c, QLatin1String(kunci), nilai, QStringLiteral(" "));
    });
}

KartuCetak baca_kartu(db::Connection& conn, const QString& kode) {
    KartuCetak k;
    auto q = conn.query(QStringLiteral("SELECT * FROM SetupKartu WHERE kode = ? ORDER BY id LIMIT 1"), {kode});
    if (!q.next()) return k;
    if (!q.text(QStringLiteral("JH")).trimmed().isEmpty()) k.JH = q.text(QStringLiteral("JH"));
    // Writes a column into a double or int field, cast to the field's type: "450.9" gives 450 in
    // an int. A NULL or unreadable value leaves the default already in the field.
    auto isi = [&](const char* kolom, auto& ke) {
        const QVariant v = q.value(QString::fromLatin1(kolom));
        if (v.isNull()) return;
        if (const auto a = angka(v.toString())) ke = static_cast<std::decay_t<decltype(ke)>>(*a);
    };
    isi("UH", k.UH);
    isi("MA", k.MA);
    isi("mb", k.mb);
    for (int i = 0; i < 7; ++i) isi(kKolomKartu[i], k.s[size_t(i)]);
    // Whatever does not match 'n' means direct printing, whereas a missing row has already
    // returned above with preview.
    k.langsung = !core::sama_kode(q.text(QStringLiteral("Langsung")), "n");
    return k;
}

bool kartu_cetak_langsung(db::Connection& conn, const QString& kode) { return baca_kartu(conn, kode).langsung; }

IsianKartu baca_isian_kartu(db::Connection& conn, const QString& kode) {
    const KartuCetak k = baca_kartu(conn, kode);
    IsianKartu i;
    i.kode = kode;
    i.JH = k.JH;
    i.UH = teks_angka_kartu(k.UH);
    i.MA = QString::number(k.MA);
    i.mb = QString::number(k.mb);
    for (size_t n = 0; n < 7; ++n) i.s[n] = QString::number(k.s[n]);
    i.langsung = k.langsung;
    i.ba = nilai_baris(conn, kunci_akhir(kode), kBarisAkhirPinjaman);
    i.bt = nilai_baris(conn, kunci_tengah(kode), kBarisTengahPinjaman);
    return i;
}

void siapkan_kartu_pinjaman(db::Connection& conn) {
    db::Transaction tx(conn);
    // An existing row ends the work here, without a look at the two lines.
    if (conn.scalar(QStringLiteral("SELECT 1 FROM SetupKartu WHERE kode = ?"), {kKartuPinjaman}).isValid()) return;
    tambah_kartu(conn, kKartuPinjaman);
    // Unlike the schema upgrade, this writes over a line value that is already stored, so row and
    // lines start again together from the defaults.
    tulis_baris(conn, QStringLiteral("ba1"), kBarisAkhirPinjaman);
    tulis_baris(conn, QStringLiteral("bt1"), kBarisTengahPinjaman);
    tx.commit();
}

void simpan_kartu(db::Connection& conn, const IsianKartu& i) {
    // The checks run from empty fields to the font size to the whole numbers, so the first message
    // that applies is the one shown. They all come before the transaction opens.
    QStringList semua{i.JH, i.UH, i.MA, i.mb, i.ba, i.bt};
    for (const QString& s : i.s) semua << s;
    for (const QString& s : semua)
        if (s.trimmed().isEmpty()) throw UserError(QStringLiteral("Semua harus di-isi !"), {});

    // The size may have a fraction, so 10.5 is accepted and 0 is refused.
    const auto uh = angka(i.UH);
    if (!uh || *uh <= 0) throw UserError(QStringLiteral("Ukuran huruf harus berupa angka !"), {});
    QStringList bulat_semua{i.MA, i.mb, i.ba, i.bt};
    for (const QString& s : i.s) bulat_semua << s;
    for (const QString& s : bulat_semua)
        if (!bulat(s))
            throw UserError(QStringLiteral("Margin, posisi kolom dan baris harus berupa bilangan bulat !"), {});

    db::Transaction tx(conn);
    // The values are dereferenced without a test because the loop above has proved each of them
    // readable; a new whole-number field must join that list first.
    db::Nilai nilai{{QStringLiteral("JH"), i.JH.trimmed()},
                    {QStringLiteral("UH"), *uh},
                    {QStringLiteral("MA"), *bulat(i.MA)},
                    {QStringLiteral("mb"), *bulat(i.mb)}};
    for (size_t n = 0; n < 7; ++n) nilai.push_back({QString::fromLatin1(kKolomKartu[n]), *bulat(i.s[n])});
    nilai.push_back({QStringLiteral("Langsung"), i.langsung ? QStringLiteral("y") : QStringLiteral("n")});
    db::simpan_atau_tambah(conn, QStringLiteral("SetupKartu"), {{QStringLiteral("kode"), i.kode}}, nilai);
    // The kind selects the keys, so saving one card leaves the other's lines alone.
    tulis_baris(conn, kunci_akhir(i.kode), *bulat(i.ba));
    tulis_baris(conn, kunci_tengah(i.kode), *bulat(i.bt));
    tx.commit();
}

}  // namespace core
