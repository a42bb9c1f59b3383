// The largest amount the program takes. Amounts are doubles and every total
// is summed in whole cents (uang.h); above 2^53 cents a double no longer
// holds every whole cent, and a little further the conversion to cents
// overflows. Every logic function that takes an amount from a clerk (a desk,
// a reversal, a batch run) refuses one beyond the ceiling, either side of
// zero, before it writes anything.
#pragma once

#include <QString>
#include <QtGlobal>

namespace core {

// 2^53 cents: 90.071.992.547.409,92.
inline constexpr qint64 kSenTerbesar = qint64(1) << 53;
inline constexpr double kJumlahTerbesar = double(kSenTerbesar) / 100;

// True for a finite amount whose size is at most the ceiling.
bool jumlah_dalam_batas(double jumlah);
// Throws UserError "Jumlah terlalu besar, paling banyak 90.071.992.547.409,92 !"
// (with `nama`, when given, in place of "Jumlah") unless jumlah_dalam_batas.
void cek_batas_jumlah(double jumlah, const QString& nama = {});
// That message.
QString pesan_batas_jumlah(const QString& nama = {});

}  // namespace core
