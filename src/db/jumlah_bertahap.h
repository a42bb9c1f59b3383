// The count of a selection and sums over it, read a bounded range of keys at
// a time, so that a form can show its rows at once and fill the figures of a
// large table between the user's keys instead of before them.
//
//   db::JumlahBertahap j(s, {QStringLiteral("ROUND(COALESCE(tabungan, 0) * 100)")});
//   while (j.langkah(conn)) {}   // or one step per idle moment
//   j.banyak(), j.jumlah(0)      // as one COUNT(*), SUM(...) over s reads them
//
// Each step reads the selected rows whose key lies in the next range of
// `per_langkah` keys, from the smallest key to the largest one there was when
// the first step ran. Each summed expression must give a whole number for
// each row (an amount in cents): the steps' sums then add up exactly to the
// sum one statement reads. Steps only read, on the connection they are given.
//
// The figures are those of one moment, though another workstation or a desk
// on this one saves between the steps: the database's change stamp is read
// before the first step and after the last, and when it moved the ranges are
// read again from the start. No read is held open between the steps, so none
// keeps a save waiting.
#pragma once

#include "db/seleksi.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db {

class Connection;

// Keys a step covers: a few milliseconds of reading on either engine.
inline constexpr int kLangkahJumlah = 4096;

class JumlahBertahap {
public:
    // `kunci` is an integer column that orders the table by an index (the row id).
    JumlahBertahap(Seleksi s, QStringList jumlah, int per_langkah = kLangkahJumlah,
                   QString kunci = QStringLiteral("id"));

    // Reads the next range; true while ranges remain.
    bool langkah(Connection& conn);
    // Reads every range left.
    void habiskan(Connection& conn);
    bool selesai() const { return selesai_; }

    // The rows counted and the sums, so far; whole once selesai().
    qint64 banyak() const { return banyak_; }
    qint64 jumlah(int i) const { return jumlah_.at(size_t(i)); }
    // Ranges read so far, over every round.
    int langkah_dibaca() const { return langkah_; }
    // Rounds read again because something was saved while they were read.
    int diulang() const { return ulang_; }

private:
    Seleksi seleksi_;
    QStringList ekspresi_;
    int per_langkah_;
    QString kunci_;
    bool mulai_ = false, selesai_ = false;
    qint64 dari_ = 0, sampai_ = 0;  // keys after `dari_` up to `sampai_` are left
    qint64 banyak_ = 0;
    std::vector<qint64> jumlah_;
    int langkah_ = 0;
    int ulang_ = 0;
    QString cap_;  // the change stamp before the round's first step
};

}  // namespace db
