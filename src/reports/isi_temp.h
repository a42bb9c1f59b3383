// A catalogue list written into the current user's `temp_report` rows (other
// users' rows stay) from one bound query and read back for its layout. The
// query gives the texts T1, T2, ... (`teks` of them), then the amounts n2,
// n3, n4, n5, c1 .. c5 in that order (`angka` of them), then whatever
// `ubah` reads; `n1` is the running number from 1 in the query's order;
// texts up to T5 and amounts it leaves out are empty text and 0, an empty
// amount stays empty. A window following the build (langkah.h) sees its bar
// move every 256 rows.
#pragma once

#include "ledger/report/registry.h"
#include "reports/kode_laporan.h"

#include <QString>
#include <QVariantList>
#include <functional>

namespace db {
class Connection;
class Query;
}  // namespace db

namespace reports {

struct IsiTemp {
    QString sql;
    QVariantList arg;
    int teks = 3;
    int angka = 0;
    unsigned bulat = 0;  // the amounts, by position from 0, raised to whole hundreds
    QStringList urut;    // the order read back, before the order written
    QStringList baca;    // the cells read back, those the layout prints; empty: all
    // Changes a row before it is written: texts T1.., then n1..n5, c1..c5.
    std::function<void(QVariantList& baris, const db::Query& q)> ubah;
};

ledger::report::Data isi_temp(db::Connection& conn, const IsiTemp& isi);

// A registered report built for the browser in one transaction, the
// browser's bar following it: a failure leaves nothing written.
std::optional<ledger::report::Laporan> bangun_laporan(Konteks& k, const char* nama,
                                                      const ledger::report::Parameter& p = {});

}  // namespace reports
