/*
 * Computes interest, principal, schedules and bills of loans from the figures passed in, keeping
 * no state between calls. pokok_rata and angsuran_anuitas supply the two basic figures, and most
 * functions switch on the method around them, passing an empty result up to the caller. For a
 * posting, bunga_angsuran gives the interest, pokok_angsuran the principal and penutup_angsuran
 * tells whether that closes the loan; the last two read the interest from `tbunga`, so it has to
 * be in the loan first. Those first two and tagihan_berikut throw for a revolving or unknown
 * method, while the screen functions answer with a value or none.
 */
#include "loans/angsuran.h"

#include "core/helpers.h"
#include "core/uang.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace loans {

namespace {

// Compares in cents, so that the residue of binary fractions, as in 0.1 + 0.2 against 0.3, does
// not make equal amounts differ.
bool sama_sen(double a, double b) { return core::sen(a) == core::sen(b); }

// P / n, which a term of 0 leaves without a value.
std::optional<double> pokok_rata(const Pinjaman& p) {
    if (p.waktu == 0) return std::nullopt;
    return p.batas_kredit / p.waktu;
}

}  // namespace

// Surrounding blanks are dropped as well, so " RC " is read as RC.
Metode metode_dari_kode(const QString& keterangan) {
    const QString k = keterangan.trimmed().toLower();
    if (k == QLatin1String("f")) return Metode::Flat;
    if (k == QLatin1String("rc")) return Metode::RC;
    if (k == QLatin1String("mn")) return Metode::Efektif;
    if (k == QLatin1String("an")) return Metode::Anuitas;
    if (k == QLatin1String("st")) return Metode::TanpaBunga;
    return Metode::Lain;
}

// Compared exactly, with no trimming or change of case: "Flat" gives Lain here, unlike the codes
// above.
Metode metode_dari_jenis(const QString& jenis) {
    if (jenis == QLatin1String("FLAT")) return Metode::Flat;
    if (jenis == QLatin1String("RC") || jenis == QLatin1String("REKENING KORAN (RC)")) return Metode::RC;
    if (jenis == QLatin1String("EFEKTIF")) return Metode::Efektif;
    if (jenis == QLatin1String("ANUITAS")) return Metode::Anuitas;
    if (jenis == QLatin1String("TANPA BUNGA")) return Metode::TanpaBunga;
    return Metode::Lain;
}

// Lain has no code of its own, so an unknown code does not survive the way there and back: "x"
// becomes Lain and then an empty string.
QString kode_metode(Metode m) {
    switch (m) {
    case Metode::Flat: return QStringLiteral("f");
    case Metode::RC: return QStringLiteral("rc");
    case Metode::Efektif: return QStringLiteral("mn");
    case Metode::Anuitas: return QStringLiteral("an");
    case Metode::TanpaBunga: return QStringLiteral("st");
    case Metode::Lain: break;
    }
    return {};
}

// Both spellings of a revolving loan read by metode_dari_jenis come back as "RC".
QString jenis_metode(Metode m) {
    switch (m) {
    case Metode::Flat: return QStringLiteral("FLAT");
    case Metode::RC: return QStringLiteral("RC");
    case Metode::Efektif: return QStringLiteral("EFEKTIF");
    case Metode::Anuitas: return QStringLiteral("ANUITAS");
    case Metode::TanpaBunga: return QStringLiteral("TANPA BUNGA");
    case Metode::Lain: break;
    }
    return {};
}

// A rate or a term of 0 makes the power 1 and the divisor 1 - 1/1 = 0, hence the test. For
// 1,000,000 at 2 % over 12 periods the result is 20,000 / 0.211507, about 94,559.60.
std::optional<double> angsuran_anuitas(double batas_kredit, double bunga, double waktu) {
    if (bunga == 0 || waktu == 0) return std::nullopt;
    // In the postings' order: r + 1, its power, the reciprocal, one minus it.
    const double r = bunga / 100;
    return (r * batas_kredit) / (1 - 1 / std::pow(r + 1, waktu));
}

// The zero test has to stay ahead of the call: bunga_penuh_meja lifts an annuity's rate of 0 to 1
// and would return interest for it.
double hitung_bunga_penuh(Metode m, double batas_kredit, double bunga, double waktu) {
    // The same periods as the desk's, but a rate of 0 has no interest here.
    if (bunga == 0 || waktu == 0) return 0;
    return core::bulat_sen(bunga_penuh_meja(m, batas_kredit, bunga, waktu));
}

std::optional<Angsuran> angsuran_muat(const Pinjaman& p) {
    const double r = p.bunga / 100;
    const double O = p.sisa_pokok();
    switch (p.metode) {
    case Metode::Flat:
        if (auto pk = pokok_rata(p)) return Angsuran{*pk, r * p.batas_kredit};
        return std::nullopt;
    case Metode::Efektif:
        if (auto pk = pokok_rata(p)) return Angsuran{*pk, r * O};
        return std::nullopt;
    case Metode::TanpaBunga:
        if (auto pk = pokok_rata(p)) return Angsuran{*pk, 0};
        return std::nullopt;
    case Metode::Anuitas:
        // The payment A is fixed and the interest is taken out of it, so the principal part grows
        // as the outstanding principal falls.
        if (auto A = angsuran_anuitas(p.batas_kredit, p.bunga, p.waktu)) return Angsuran{*A - r * O, r * O};
        return std::nullopt;
    // The principal is the whole line, not the balance. With a line of 5,000,000, 3,000,000
    // outstanding and 1.5 %, interest is 45,000; principal is 0 at `ke` 11 of 12 and 5,000,000 at
    // 12.
    case Metode::RC: return Angsuran{p.ke >= p.waktu ? p.batas_kredit : 0.0, r * O};
    case Metode::Lain: break;
    }
    return std::nullopt;
}

// An empty result covers both a method with nothing to show and a formula without a value; the
// caller cannot tell them apart from the result.
std::optional<Angsuran> angsuran_meja(const Pinjaman& p) {
    const double r = p.bunga / 100;
    const double O = p.sisa_pokok();
    const auto pk = pokok_rata(p);
    switch (p.metode) {
    case Metode::Flat:
    case Metode::TanpaBunga:
        if (pk) return Angsuran{*pk, r * p.batas_kredit};
        return std::nullopt;
    case Metode::Efektif:
        if (pk) return Angsuran{*pk, r * O};
        return std::nullopt;
    case Metode::Anuitas:
        if (auto A = angsuran_anuitas(p.batas_kredit, p.bunga, p.waktu)) return Angsuran{*A - r * O, r * O};
        return std::nullopt;
    case Metode::RC:
    case Metode::Lain: break;
    }
    return std::nullopt;
}

// For 1,200,000 over 12 with 900,000 outstanding: 900,000 / 100,000 = 9 instalments left, so 12 -
// 9 + 1 = 4. The rounding absorbs a partial payment: 940,000 gives 9.4, then 9, and again 4. An
// amount of 0 is refused because it would be the divisor.
std::optional<double> angsuran_ke_meja(const Pinjaman& p) {
    const auto pk = pokok_rata(p);
    if (!pk || *pk == 0) return std::nullopt;
    return p.waktu - core::bulatkan_rupiah(p.sisa_pokok() / *pk) + 1;
}

// Adds the interest period by period; a term of 0 runs no period and gives 0. For 1,200,000 at 1 %
// over 12, flat gives 12 x 12,000 = 144,000, while effective falls from 12,000 to 1,000 and gives
// 78,000.
double bunga_penuh_meja(Metode m, double jumlah, double bunga, double waktu) {
    const double P = jumlah;
    double r = bunga;
    double A = 0, R = P;
    if (m == Metode::Anuitas && waktu > 0) {
        // An annuity promised below 1 % is charged as 1 %.
        if (r < 1) r = 1;
        // Dereferenced without a test because the floor above and the term condition rule out both
        // cases in which angsuran_anuitas is empty. Loosening either one needs a test here.
        A = *angsuran_anuitas(P, r, waktu);
    }
    double total = 0;
    for (int i = 1; i <= waktu; ++i) {
        switch (m) {
        case Metode::Flat:
        case Metode::RC: total += P * r / 100; break;
        // (i - 1) x P / n is what the earlier periods have repaid, so the first period is charged
        // on the whole amount.
        case Metode::Efektif: total += (P - (i - 1) * P / waktu) * r / 100; break;
        case Metode::Anuitas: {
            const double bunga_i = R * r / 100;
            total += bunga_i;
            // R goes down only after the period's interest has been taken from it; the rest of the
            // payment is principal.
            R -= A - bunga_i;
            break;
        }
        case Metode::TanpaBunga:
        case Metode::Lain: break;
        }
    }
    return total;
}

// With 10,000 accrued, 3,000,000 outstanding, 1.5 % and 10 days: 45,000 x 10 / 30 = 15,000, total
// 25,000. At -10 days the same loan comes down to -5,000.
double akrual_rc_meja(double tbunga, double pinjaman, double bunga, int hari, double pm) {
    // A credit balance earns the member no interest.
    const double berbunga = pinjaman > ambang_jasa_rc(pm) ? std::max(pinjaman, 0.0) : 0.0;
    return core::bulatkan_rupiah(tbunga + berbunga * bunga / 100 * hari / 30);
}

// Shared by akrual_rc_meja and jasa_rc_rekap so that both draw the line at the same amount. A `pm`
// of 9999.99996 becomes 10000, and a balance of exactly 10000 is then not above it.
double ambang_jasa_rc(double pm) { return core::bulat(pm * 10000, core::Setengah::Genap) / 10000; }

double jasa_rc_pratinjau(double tbunga, double pinjaman, double bunga, int hari) {
    // The cast keeps the division in double; in whole numbers 29 / 30 would be 0.
    return tbunga + double(hari) / 30 * (bunga * std::max(pinjaman, 0.0) / 100);
}

std::optional<AngsuranRealisasi> angsuran_realisasi(double batas_kredit, double bunga, double waktu) {
    // Written as a negation so that a NaN term is turned away together with 0 and negative ones.
    if (!(waktu > 0)) return std::nullopt;
    AngsuranRealisasi a;
    a.pokok = batas_kredit / waktu;
    a.jasa = batas_kredit * (bunga / 100);
    a.angsuran = a.jasa + a.pokok;
    // For 1,000,000 at 1.5 % over 12: 83,333.33 + 15,000 = 98,333.33, raised to 98,400. The exact
    // sum is kept beside it in `angsuran`.
    a.dibulatkan = core::bulatkan_ratusan(a.angsuran);
    return a;
}

// An instalment of 100,000 at 5 % and 15 days late gives 5,000 x 15 / 30 = 2,500.
double denda_flat(double angsuran, double persen, double hari) { return angsuran * (persen / 100) * hari / 30; }

// Each branch sets the parts and the total separately, because for a revolving loan the total is
// not the sum of the parts. The rounding common to all methods waits until after the switch.
std::optional<AngsuranKartu> angsuran_kartu(const Pinjaman& p) {
    const double r = p.bunga / 100;
    const double O = p.sisa_pokok();
    AngsuranKartu k;
    switch (p.metode) {
    case Metode::Flat:
    case Metode::Efektif:
    case Metode::TanpaBunga: {
        const auto pk = pokok_rata(p);
        if (!pk) return std::nullopt;
        const double bunga = p.metode == Metode::Flat      ? r * p.batas_kredit
                             : p.metode == Metode::Efektif ? r * O
                                                           : 0.0;
        k.angsuran = {*pk, bunga};
        k.total = *pk + bunga;
        break;
    }
    case Metode::RC:
        // The card shows a revolving loan's period interest on the whole line.
        k.angsuran = {0, r * O};
        k.total = r * p.batas_kredit;
        break;
    case Metode::Anuitas: {
        const auto A = angsuran_anuitas(p.batas_kredit, p.bunga, p.waktu);
        if (!A) return std::nullopt;
        k.angsuran = {*A - r * O, r * O};
        k.total = *A;
        break;
    }
    case Metode::Lain: return std::nullopt;
    }
    // Rounded only after the totals were taken from the exact interest, so the total can differ by
    // a fraction of a cent from the parts shown.
    k.angsuran.bunga = core::bulat_sen(k.angsuran.bunga);
    k.total_bulat = core::bulatkan_ratusan(k.total);
    return k;
}

int periode_berjalan(const QDate& realisasi, const QDate& hari_ini, bool bulanan) {
    // 31 January to 1 February counts as 1, while 1 January to 31 January counts as 0.
    if (bulanan) return (hari_ini.year() - realisasi.year()) * 12 + hari_ini.month() - realisasi.month();
    // Whole number division drops the started week: 13 days are 1 period.
    return int(realisasi.daysTo(hari_ini) / 7);
}

// With full interest of 180,000, 60,000 paid and 15,000 billed, 120,000 is still to come. If
// 200,000 is billed, more than the full figure, the remainder is 200,000 - 60,000 = 140,000.
SisaBungaKartu sisa_bunga_kartu(const Pinjaman& p, double bungapenuh, double bungaterbayar, double bunga_angsuran) {
    SisaBungaKartu s;
    if (p.metode == Metode::TanpaBunga) {
        s.bunga_penuh = 0;
        s.sisa_bunga = p.totalbunga;
    } else {
        s.bunga_penuh = core::bulat_sen(bungapenuh);
        // Interest billed beyond the full-term figure (a revolving loan drawn
        // past its line, a term run over) counts from what is billed.
        s.sisa_bunga = s.bunga_penuh > p.totalbunga ? bungapenuh - bungaterbayar
                                                    : core::bulat_sen(p.totalbunga - bungaterbayar);
    }
    // Tested in cents, so a residue too small to show does not leave instalments to count.
    // Otherwise instalment 4 of 12 leaves 12 - 4 + 1 = 9, the current one included.
    const bool habis = core::sen(s.sisa_bunga) == 0 || core::sen(bunga_angsuran) == 0;
    s.kali_bunga = habis ? 0 : p.waktu - p.ke + 1;
    return s;
}

std::optional<Angsuran> taksiran_angsuran(const Pinjaman& p, int hari) {
    const double r = p.bunga / 100;
    const double O = p.sisa_pokok();
    switch (p.metode) {
    case Metode::Anuitas:
        if (auto A = angsuran_anuitas(p.batas_kredit, p.bunga, p.waktu)) return Angsuran{*A - r * O, r * O};
        return std::nullopt;
    case Metode::Efektif:
        if (auto pk = pokok_rata(p)) return Angsuran{*pk, r * O};
        return std::nullopt;
    case Metode::RC:
        // In the last period the whole balance falls due with one full period's interest; `hari`
        // plays no part.
        if (p.ke == p.waktu) {
            if (sama_sen(p.pinjaman, p.batas_kredit)) return Angsuran{p.batas_kredit, r * p.batas_kredit};
            return Angsuran{p.pinjaman, r * p.pinjaman};
        }
        {
            // Runs on the full balance `pinjaman`, billed interest included, not on the
            // outstanding principal. For 4,000,000 at 1.5 % and 10 days it is 60,000 x 10 / 30 =
            // 20,000.
            const double berjalan = (p.bunga * p.pinjaman / 100) * hari / 30;
            if (sama_sen(p.pinjaman, p.batas_kredit)) return Angsuran{0, berjalan};
            // Below the line before the last period no rule gives a figure.
            if (core::sen(p.pinjaman) < core::sen(p.batas_kredit)) return std::nullopt;
            // Above the line: what the desk has accrued since plus the days
            // that have run on the balance.
            return Angsuran{0, p.tbunga + berjalan};
        }
    case Metode::Flat:
        // For 1,200,000 at 1.5 % one period's interest is 18,000. A balance of 17,000 is below
        // that and is returned whole as principal with no interest; exactly 18,000 still takes the
        // ordinary instalment.
        if (p.pinjaman >= p.batas_kredit * r) {
            if (auto pk = pokok_rata(p)) return Angsuran{*pk, p.batas_kredit * r};
            return std::nullopt;
        }
        // Less than one period's interest left: it all goes to principal.
        return Angsuran{p.pinjaman, 0};
    case Metode::TanpaBunga:
        if (auto pk = pokok_rata(p)) return Angsuran{*pk, 0};
        return std::nullopt;
    case Metode::Lain: break;
    }
    return std::nullopt;
}

// Balances are worked out from unrounded figures, and rounding is applied only to what goes into a
// row. For 1,000,000 over 12 flat periods the rounded principals of 83,333.33 add up to
// 999,999.96, yet the last balance is 0.
std::optional<std::vector<BarisJadwal>> jadwal_angsuran(const Pinjaman& p, const QDate& realisasi, bool bulanan) {
    const double P = p.batas_kredit, n = p.waktu, r = p.bunga / 100;
    std::optional<double> A;
    if (p.metode == Metode::Anuitas) {
        // The schedule charges the rate as stored, with no floor.
        A = angsuran_anuitas(P, p.bunga, n);
        if (!A) return std::nullopt;
    }
    const auto sen = [](double x) { return core::bulat_sen(x); };
    std::vector<BarisJadwal> rows;
    double R = P, pokok_kumulatif = 0;
    for (int i = 1; i <= n; ++i) {
        BarisJadwal b;
        b.ke = i;
        // Each date counts from the realisation and not from the row before. From 31 January the
        // second due date is 31 March; stepping on from the end of February would stay on that
        // earlier day.
        b.jatuh_tempo = bulanan ? realisasi.addMonths(i) : realisasi.addDays(7 * qint64(i));
        switch (p.metode) {
        case Metode::Flat:
            b.pokok = sen(P / n);
            b.bunga = sen(P * r);
            // Rounded from the exact sum, not from the two rounded parts: fractions of 0.004 and
            // 0.004 both vanish in the parts but make 0.01 here.
            b.angsuran = sen(P / n + P * r);
            b.sisa = sen(P - i * P / n);
            break;
        case Metode::Efektif: {
            const double bunga = (P - (i - 1) * P / n) * r;
            b.pokok = sen(P / n);
            b.bunga = sen(bunga);
            b.angsuran = sen(bunga + P / n);
            b.sisa = sen(P - i * P / n);
            break;
        }
        case Metode::RC:
            // Every row but the last carries interest alone on the whole line; the last one
            // returns the line and brings the balance to 0.
            if (i < n) {
                b.pokok = 0;
                b.bunga = sen(P * r);
                b.angsuran = sen(P * r);
                b.sisa = sen(P);
            } else {
                b.pokok = sen(P);
                b.bunga = sen(P * r);
                b.angsuran = sen(P * r + P);
                b.sisa = 0;
            }
            break;
        case Metode::Anuitas: {
            // Interest is taken from R before this period's principal comes off. For 1,000,000 at
            // 2 % over 12 it is 20,000 first, leaving 74,559.60 as principal, then 2 % of
            // 925,440.40 = 18,508.81.
            const double bunga = R * r;
            const double pokok = *A - bunga;
            R -= pokok;
            pokok_kumulatif += pokok;
            b.pokok = pokok;
            b.bunga = sen(bunga);
            b.angsuran = *A;
            b.sisa = sen(P - pokok_kumulatif);
            break;
        }
        case Metode::TanpaBunga:
        // An unknown method is scheduled as a loan without interest here, whereas the instalment
        // functions above give it no value.
        case Metode::Lain:
            b.pokok = sen(P / n);
            b.bunga = 0;
            b.angsuran = sen(P / n);
            b.sisa = sen(P - i * P / n);
            break;
        }
        rows.push_back(b);
    }
    return rows;
}

// For 1,000,000 at 1.5 % over 12: 15,000 + 83,333.33 is raised to an instalment of 98,400, and the
// total is 1,180,000. The total comes from the exact rate, so it is not 12 x 98,400 = 1,180,800.
std::optional<AngkaPerjanjian> angka_perjanjian(double batas_kredit, double bunga, double waktu, const QDate& realisasi) {
    if (waktu == 0) return std::nullopt;
    const double P = batas_kredit;
    AngkaPerjanjian a;
    a.bunga = P * bunga / 100;
    a.perbulan = P / waktu;
    a.angsuran = core::bulatkan_ratusan(a.bunga + a.perbulan);
    a.total = P + P * (bunga / 100 * waktu);
    // The plain day of the realisation, even where a month is shorter: a loan realised on 31
    // January has 31 here, while `tglmulai` falls on the last day of February.
    a.tglbayar = realisasi.day();
    a.tglmulai = realisasi.addMonths(1);
    a.tglakhir = realisasi.addMonths(int(waktu));
    return a;
}

double bunga_posting_flat(const Pinjaman& p, double pm) {
    const double r = p.bunga / 100;
    const double j = core::bulatkan_rupiah(r * p.batas_kredit);
    return (p.pinjaman > pm && p.pinjaman >= j) ? j : 0.0;
}

// The threshold is tested against the full balance, but the interest is charged on the principal
// within it.
double bunga_posting_menurun(const Pinjaman& p, double pm) {
    const double r = p.bunga / 100;
    return p.pinjaman > pm ? core::bulatkan_rupiah(r * p.sisa_pokok()) : 0.0;
}

std::optional<double> pokok_posting_sisa(const Pinjaman& p) {
    const auto pk = pokok_rata(p);
    if (!pk) return std::nullopt;
    // Say P / n is 100,000, the balance 90,000 and the interest 10,000. If the interest is billed
    // into the balance (`totalbunga` above 1), the principal left is 80,000; if not, it is the
    // full 90,000. When P / n equals what is left it is returned unchanged.
    if (*pk > p.pinjaman - p.tbunga) return p.totalbunga > 1 ? p.pinjaman - p.tbunga : p.pinjaman;
    return *pk;
}

std::optional<double> pokok_posting_anuitas(const Pinjaman& p) {
    const auto A = angsuran_anuitas(p.batas_kredit, p.bunga, p.waktu);
    if (!A) return std::nullopt;
    // Uses the exact interest, while bunga_posting_menurun rounds it to whole rupiah, so the two
    // parts of a charged period can miss A by up to half a rupiah.
    return *A - p.bunga / 100 * p.sisa_pokok();
}

namespace {

// The loan as the posting rules read it: O in place of the balance, and no
// billed interest left in it once O has taken the negative part in.
Pinjaman dengan_sisa(Pinjaman p) {
    // A balance of 500,000 with `totalbunga` at -20,000 becomes 520,000 and 0. The outstanding
    // principal is the same before and after; what changes is the balance that the rules compare
    // with `pm`, with the interest and with P / n. The balance must be set first, since
    // sisa_angsuran reads `totalbunga`. The loan is passed by value, so the caller's own stays as
    // it was.
    if (p.totalbunga < 0) {
        p.pinjaman = sisa_angsuran(p);
        p.totalbunga = 0;
    }
    return p;
}

}  // namespace

// Billed interest above 0 stays in the figure: 515,000 with 15,000 billed gives 515,000.
double sisa_angsuran(const Pinjaman& p) { return p.totalbunga < 0 ? p.pinjaman - p.totalbunga : p.pinjaman; }

// The stored `tbunga` is returned as it is, with no test against `pm`; the threshold counts only
// when the interest is computed again.
double bunga_angsuran(const Pinjaman& p, double pm, bool hitung_ulang) {
    switch (p.metode) {
    case Metode::TanpaBunga: return 0;
    case Metode::Flat:
        return hitung_ulang ? bunga_posting_flat(dengan_sisa(p), pm) : p.tbunga;
    case Metode::Efektif:
    case Metode::Anuitas:
        return hitung_ulang ? bunga_posting_menurun(dengan_sisa(p), pm) : p.tbunga;
    case Metode::RC:
    case Metode::Lain: break;
    }
    throw std::logic_error("bunga_angsuran: not an instalment method");
}

std::optional<double> pokok_angsuran(const Pinjaman& p) {
    std::optional<double> pk;
    switch (p.metode) {
    case Metode::Flat:
    case Metode::Efektif:
    case Metode::TanpaBunga: pk = pokok_posting_sisa(dengan_sisa(p)); break;
    case Metode::Anuitas: pk = pokok_posting_anuitas(dengan_sisa(p)); break;
    case Metode::RC:
    case Metode::Lain: throw std::logic_error("pokok_angsuran: not an instalment method");
    }
    // Catches what the zero tests let through: an annuity rate so small that r + 1 is still 1 in a
    // double gives a divisor of 0 and an infinite payment.
    if (pk && !std::isfinite(*pk)) return std::nullopt;
    return pk;
}

// Any interest in `tbunga` rules out closing. A flat loan ignores `pokok` and compares with P / n:
// for 1,000,000 over 12 that is 83,333, so a balance of 83,333 closes and 83,334 does not. Without
// a term there is no P / n and the answer is false. Revolving and unknown methods give false here
// and do not throw.
bool penutup_angsuran(const Pinjaman& p, double pokok) {
    if (p.tbunga != 0) return false;
    switch (p.metode) {
    case Metode::Flat: {
        const auto pk = pokok_rata(p);
        return pk && sisa_angsuran(p) <= core::bulatkan_rupiah(*pk);
    }
    case Metode::Efektif:
    case Metode::Anuitas: return sisa_angsuran(p) <= core::bulatkan_rupiah(pokok);
    case Metode::TanpaBunga:
    case Metode::RC:
    case Metode::Lain: break;
    }
    return false;
}

// ---- The next bill ---------------------------------------------------------

std::optional<Tagihan> tagihan_berikut(const Pinjaman& p, double pm, bool genap) {
    // A working copy that carries the interest just computed, because pokok_posting_sisa reads it
    // from `tbunga`. It has to be set before that call; otherwise the figure stored in the row
    // would decide the principal.
    Pinjaman q = p;
    Tagihan t;
    std::optional<double> pokok;
    switch (p.metode) {
    case Metode::Flat: {
        const double j = p.batas_kredit * (p.bunga / 100);
        // The test uses the exact interest and only the result goes through single precision,
        // which keeps about seven digits: 1,234,567.89 becomes 1,234,567.875.
        t.tbunga = (p.pinjaman > pm && p.pinjaman >= j) ? double(float(j)) : 0.0;
        q.tbunga = t.tbunga;
        pokok = pokok_posting_sisa(q);
        break;
    }
    case Metode::Efektif:
        t.tbunga = bunga_posting_menurun(p, pm);
        q.tbunga = t.tbunga;
        pokok = pokok_posting_sisa(q);
        break;
    case Metode::TanpaBunga:
        // A `tbunga` left in the row must not reduce the balance that caps the principal.
        q.tbunga = 0;
        pokok = pokok_posting_sisa(q);
        break;
    case Metode::Anuitas: {
        t.tbunga = bunga_posting_menurun(p, pm);
        pokok = pokok_posting_anuitas(p);
        const auto A = angsuran_anuitas(p.batas_kredit, p.bunga, p.waktu);
        if (!A) return std::nullopt;
        // The instalment is A itself and not the sum of the parts, whose interest has been rounded
        // to whole rupiah.
        t.angsuran = *A;
        break;
    }
    case Metode::RC:
    case Metode::Lain: throw std::logic_error("tagihan_berikut: not an instalment method");
    }
    if (!pokok) return std::nullopt;
    t.bunga2 = *pokok;
    if (p.metode != Metode::Anuitas) t.angsuran = t.tbunga + t.bunga2;
    // Going to single precision first drops a tiny excess: 100,000.001 becomes 100,000 and is not
    // pushed up to the next hundred. The parts are left alone, so they can add up to less than the
    // raised instalment.
    if (genap) t.angsuran = double(float(core::bulatkan_ratusan(double(float(t.angsuran)))));
    if (!std::isfinite(t.tbunga) || !std::isfinite(t.bunga2) || !std::isfinite(t.angsuran)) return std::nullopt;
    return t;
}

// ---- The revolving interest recap ----------------------------------------

int hari_jasa_rc(const QDate& tanggal, const QDate& hari_ini, bool rcbulat) {
    const qint64 d = tanggal.daysTo(hari_ini);
    // In a 31-day month 31 days count as 30, 10 as 9, and 0 or fewer as 0. Elsewhere the count
    // goes through as it is.
    if (rcbulat && hari_ini.daysInMonth() == 31) return d > 0 ? int(d - 1) : 0;
    return int(d);
}

// In February 28 days give 1 but 27 give 0.9; in another month 28 give about 0.933. The cap works
// only upwards, so a negative count stays negative: -3 days give -0.1.
double faktor_jasa_rc(int jhari, const QDate& hari_ini) {
    if (hari_ini.month() == 2 && (jhari == 28 || jhari == 29)) return 1;
    return std::min(double(jhari) / 30, 1.0);
}

JasaRC jasa_rc_rekap(double tbunga, double pinjaman, double bunga, const QDate& tanggal, const QDate& hari_ini,
                     bool rcbulat, double pm) {
    JasaRC j;
    j.jhari = hari_jasa_rc(tanggal, hari_ini, rcbulat);
    const double batas = ambang_jasa_rc(pm);
    // What the desk accrued was earned while the loan owed more: billed
    // whatever it owes now. A balance at or below the threshold, or a credit
    // balance, earns nothing more.
    j.bunga2 = tbunga;
    // Only the new interest is rounded, and the accrual is added as it stands, whereas
    // akrual_rc_meja rounds the sum. With 12,345.50 accrued, 3,000,000 at 1.5 % and 20 days:
    // 45,000 x 20 / 30 = 30,000, charged 42,345.50. The second test matters when `pm` is negative.
    if (pinjaman > batas && pinjaman > 0)
        j.bunga2 += core::bulatkan_rupiah(pinjaman * (bunga / 100) * faktor_jasa_rc(j.jhari, hari_ini));
    return j;
}

}  // namespace loans
