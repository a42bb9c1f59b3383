// Small routines every subsystem shares: amounts in words, rounding.
#pragma once

#include <QDate>
#include <QString>

namespace core {

enum class Gaya { Campuran, Kapital };  // mixed-case words / capitals + "RUPIAH"

// Spells an amount of rupiah in Indonesian words, rounded to whole rupiah
// (halves away from zero). Amounts whose decimal text has 13 characters or more
// give "Melebihi batas maksimum !".
QString terbilang(double amount, Gaya gaya);
// One group of three digits ("123"); place 1 milyar, 2 juta, 3 ribu, 4 units.
QString terbilang_ratusan(const QString& group, int place, Gaya gaya);

// Raises an amount to the next whole hundred when its rounded whole part is not
// a multiple of 100; otherwise returns it unchanged, fraction included.
double bulatkan_ratusan(double amount);

// The rounding choice of the instalment lists, runs and bills, as the
// question answers it and a print's parameters carry it: "genap" raises each
// instalment with bulatkan_ratusan, "ganjil" keeps the exact one. A choice
// never asked (empty) is neither.
inline const QString kPembulatanGenap = QStringLiteral("genap");
inline const QString kPembulatanGanjil = QStringLiteral("ganjil");
inline QString teks_pembulatan(bool genap) { return genap ? kPembulatanGenap : kPembulatanGanjil; }
inline bool pembulatan_genap(const QString& pilihan) { return pilihan == kPembulatanGenap; }
inline bool pembulatan_ganjil(const QString& pilihan) { return pilihan == kPembulatanGanjil; }

// Posted interest: whole rupiah, halves to the even neighbour; a figure
// whose decimal working is an exact half counts as one (core::bulat).
double bulatkan_rupiah(double amount);

// A date as ISO text (yyyy-MM-dd), made once for a run of calls on one day:
// a run writes a hundred thousand lines with the same date.
const QString& teks_iso(const QDate& d);

}  // namespace core
