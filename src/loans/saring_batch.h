// The batch filter: the one rule by which the batch forms over loans (the
// monthly interest postings, the collective disbursement, the instalment
// postings) turn their criteria panel into a selection and a label. Each form
// gives its own base (the loans it may take at all) and, where its columns
// differ, its own columns; the rule is the same for all:
//
//   db::Seleksi s = loans::saring_batch(dasar, k);   // base + ticked filters + payroll
//   Text2->setText(loans::label_batch(s));           // "Semua" or "A - B"
//
// The ticked filters come in a fixed order (product, sector, sub-sector,
// account officer, occupation), whatever order they were ticked in, and the
// payroll condition last. "Semua" adds nothing of its own: with no filter
// ticked the selection is the base, whether or not "Semua" is chosen.
#pragma once

#include "db/seleksi.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

namespace loans {

// The panel's state. A filter is ticked when it holds a value (the text of
// its list, possibly empty).
struct KriteriaBatch {
    std::optional<QString> produk, sektor, sub_sektor, avalis, pekerjaan;
    bool payroll = false;
    QDate tanggal;  // the posting date, for the payroll condition
};

// The columns the filters compare, in the fixed order, and the payroll date's.
struct KolomBatch {
    QString produk = QStringLiteral("perkiraan");
    QString sektor = QStringLiteral("kontak");
    QString sub_sektor = QStringLiteral("deskripsi");
    QString avalis = QStringLiteral("nama_sales");
    QString pekerjaan = QStringLiteral("propinsi");
    QString payroll = QStringLiteral("payroll");
};

// The base narrowed by the ticked filters (each value a caption part) and,
// when "Payroll" is ticked, by a payroll date on or before the posting date; a
// loan without a payroll date never passes it. An empty value selects the
// loans whose column is empty, null included, as the list offers them as one
// empty entry. Every value is bound.
db::Seleksi saring_batch(db::Seleksi dasar, const KriteriaBatch& k, const KolomBatch& kolom = {});

// The values the five filter lists of a method's batch forms offer: the
// distinct product, sector, sub-sector, account officer and occupation among
// its active loans that owe anything (`pinjaman` above 0), each sorted; an
// empty text and a null are one empty entry.
struct PilihanBatch {
    QStringList produk, sektor, sub_sektor, avalis, pekerjaan;
};
PilihanBatch pilihan_batch(db::Connection& conn, const QString& kode_metode, const KolomBatch& kolom = {});

// The label of a selection: its caption parts joined by " - ", "Semua"
// without any (the payroll date is never part of it).
QString label_batch(const db::Seleksi& s);

}  // namespace loans
