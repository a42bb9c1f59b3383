/*
 * Seeds, reads and writes the setup form's switches and values, driven by two constant tables that
 * pair each stored key with its control. seed_setup adds the missing rows marked for seeding,
 * baca_setup turns stored rows into control contents, and simpan_setup takes such contents back to
 * the rows. The control names are the map keys of IsianSetup, so the form must spell them as the
 * tables do. Seeding and saving each run in one transaction, so a failure halfway leaves no
 * partial set.
 */
#include "core/tambahan.h"

#include "core/format.h"
#include "core/setelan.h"
#include "db/connection.h"
#include "db/schema.h"
#include "db/sql.h"

#include <QLocale>

namespace core {

namespace {

using B = BentukSetelan;

// Numbers live in Nilai and texts in nilai2, so the seed_nilai of a Teks entry is never shown. An
// entry with diseed false gets no row from seed_setup, and baca_setup leaves its box out until a
// save has written one. The order counts in simpan_setup: the first unreadable number in it is the
// one reported.
constexpr KunciSetup kKunci[] = {
    {"sm", "Text1", B::Rupiah, false, 0, ""},
    {"pm", "Text2", B::Rupiah, false, 0, ""},
    {"shu", "Text3", B::Rupiah, false, 0, ""},
    {"valid", "Text4", B::Angka, true, 1440, " "},
    {"topdt", "Text5", B::Angka, true, 800, " "},
    {"lefdt", "Text6", B::Angka, true, 600, " "},
    {"Password", "Text8", B::Rupiah, true, kBatasPasswordSetup, ""},  // its password is seeded as a hash
    {"Lancar", "Text9", B::Angka, true, 0, " "},
    {"perhatian", "Text31", B::Angka, true, 3, " "},
    {"Kurang", "Text10", B::Angka, true, 6, " "},
    {"Ragu", "Text11", B::Angka, true, 12, " "},
    {"pLancar", "Text14", B::Angka, true, 0.5, " "},
    {"pperhatian", "Text32", B::Angka, true, 0.5, " "},
    {"pKurang", "Text15", B::Angka, true, 10, " "},
    {"pRagu", "Text16", B::Angka, true, 20, " "},
    {"pMacet", "Text17", B::Angka, true, 100, " "},
    {"nilpajak", "Text18", B::Angka, false, 0, ""},
    {"potpajak", "Text19", B::Rupiah, false, 0, ""},
    {"namapajak", "Text20", B::Teks, true, 0, "pajak"},
    {"noperpajak", "Text21", B::Teks, true, 0, "9999"},
    {"naperpajak", "Text22", B::Teks, true, 0, "pajak"},
    {"potlain1", "Text23", B::Teks, false, 0, ""},
    {"potlain2", "Text24", B::Teks, false, 0, ""},
    {"potlain3", "Text25", B::Teks, false, 0, ""},
    {"nilpajak2", "Text26", B::Angka, false, 0, ""},
    {"potpajak2", "Text28", B::Rupiah, false, 0, ""},
    {"namapajak2", "Text27", B::Teks, true, 0, "pajak"},
    {"noperpajak2", "Text29", B::Teks, true, 0, "9999"},
    {"naperpajak2", "Text30", B::Teks, true, 0, "pajak"},
};

// Password is a key here and in kKunci without a clash, because switches and values are kept in
// different tables.
constexpr SaklarSetup kSaklar[] = {
    {"EditFlat", "Check1", false, false}, {"bungarata", "Check2", false, false}, {"cetakbesar", "Check3", false, false},
    {"RCBulat", "Check4", true, false},   {"Password", "Check5", true, false},   {"PK", "Check6", true, false},
    {"slip", "Check7", true, false},      {"pajak", "Check8", false, false},     {"pajak2", "Check9", false, false},
    {"split", "Check10", false, false},   {"logo", "Check11", false, true},
};

// Angka turns group separators off and uses the fewest digits that still give the same double:
// 1440 shows as 1440 and 100 as 100, with no trailing zeros.
QString teks_angka(double v, B bentuk) {
    if (bentuk == B::Rupiah) return format_angka(v);
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(v, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

std::span<const KunciSetup> kunci_setup() { return kKunci; }
std::span<const SaklarSetup> saklar_setup() { return kSaklar; }

// Existing rows are skipped, which makes a repeated run harmless to values the cooperative has
// changed; daftar_seed_setup relies on this to use one function for new and older databases.
void seed_setup(db::Connection& conn) {
    db::Transaction tx(conn);
    for (const auto& s : kSaklar)
        if (s.diseed && !saklar_ada(conn, QLatin1String(s.aplikasi))) simpan_saklar(conn, QLatin1String(s.aplikasi), false);
    for (const auto& k : kKunci) {
        const QString kode = QLatin1String(k.kode);
        if (!k.diseed || setelan(conn, kode)) continue;
        // This row holds both a password hash and a number. The UPDATE adds no row and touches
        // only Nilai, so it has to follow the call that stores the password.
        if (kode == QLatin1String(kKunciPersetujuan)) {
            simpan_password_manager(conn, QLatin1String(kPasswordManagerBawaan));
            conn.execute(QStringLiteral("UPDATE tambahan2 SET Nilai = ? WHERE kode = ?"), {k.seed_nilai, kode});
        } else {
            simpan_setelan(conn, kode, k.seed_nilai, QString::fromLatin1(k.seed_nilai2));
        }
    }
    tx.commit();
}

void daftar_seed_setup(db::Schema& s) {
    s.seed(seed_setup);
    s.upgrade(502, seed_setup);
}

IsianSetup baca_setup(db::Connection& conn) {
    IsianSetup isi;
    // Comparing with terbalik flips the inverted switch only: a stored true for logo gives true !=
    // true, an unticked box.
    for (const auto& s : kSaklar)
        isi.centang[QLatin1String(s.kontrol)] = saklar(conn, QLatin1String(s.aplikasi)) != s.terbalik;
    for (const auto& k : kKunci) {
        const auto row = setelan(conn, QLatin1String(k.kode));
        // No entry is made for a missing row, so the caller can tell it from a stored empty text.
        if (!row) continue;
        isi.teks[QLatin1String(k.kontrol)] = k.bentuk == B::Teks ? row->nilai2 : teks_angka(row->Nilai, k.bentuk);
    }
    return isi;
}

// The base class is initialised before kontrol, so it copies k before the move empties it.
SetupBukanAngka::SetupBukanAngka(QString k)
    : UserError(QStringLiteral("   Penyimpanan Gagal ! "), QString(), ui::Icon::Critical, k), kontrol(std::move(k)) {}

void simpan_setup(db::Connection& conn, const IsianSetup& isi) {
    const auto teks = [&isi](const KunciSetup& k) -> std::optional<QString> {
        const auto it = isi.teks.find(QLatin1String(k.kontrol));
        if (it == isi.teks.end()) return std::nullopt;
        return it->second;
    };
    // Every number first: a refused box leaves every row as it was.
    std::map<QString, double> angka;
    // This loop fills angka under the same conditions the write loop meets later, a numeric key
    // whose box is present, so angka.at(kode) finds its entry there.
    for (const auto& k : kKunci) {
        if (k.bentuk == B::Teks) continue;
        const auto t = teks(k);
        if (!t) continue;
        const auto v = baca_angka(*t);
        if (!v) throw SetupBukanAngka(QLatin1String(k.kontrol));
        angka[QLatin1String(k.kode)] = *v;
    }

    db::Transaction tx(conn);
    for (const auto& s : kSaklar) {
        const auto it = isi.centang.find(QLatin1String(s.kontrol));
        // The same comparison as in baca_setup undoes itself: logo ticked is stored as true !=
        // true, false. A box absent from the map leaves its switch untouched.
        if (it != isi.centang.end()) simpan_saklar(conn, QLatin1String(s.aplikasi), it->second != s.terbalik);
    }
    // Runs before the value loop because kKunci holds the number of the same key. With the
    // password stored first, the loop finds the row and changes Nilai alone, instead of adding a
    // row with a blank in place of the hash.
    if (!isi.password_baru.isEmpty())
        simpan_password_manager(conn, isi.password_baru);
    else if (!setelan(conn, QLatin1String(kKunciPersetujuan)))
        simpan_password_manager(conn, QLatin1String(kPasswordManagerBawaan));
    if (!isi.password_hapus_baru.isEmpty()) simpan_password_hapus(conn, isi.password_hapus_baru);
    for (const auto& k : kKunci) {
        const QString kode = QLatin1String(k.kode);
        const auto t = teks(k);
        if (!t) continue;
        const bool ada = setelan(conn, kode).has_value();
        // Only a missing row is skipped for a blank box. Where the row exists, clearing a Teks box
        // stores the empty text.
        if (!ada && t->trimmed().isEmpty()) continue;  // the readers keep their default
        // A setting changes only its own column; a new row of an amount
        // carries a blank text.
        db::Nilai lain;
        if (k.bentuk == B::Teks) {
            lain = {{QStringLiteral("nilai2"), *t}};
        } else {
            lain = {{QStringLiteral("Nilai"), angka.at(kode)}};
            if (!ada) lain.emplace_back(QStringLiteral("nilai2"), QStringLiteral(" "));
        }
        db::simpan_atau_tambah(conn, QStringLiteral("tambahan2"), {{QStringLiteral("kode"), kode}}, lain);
    }
    tx.commit();
}

}  // namespace core
