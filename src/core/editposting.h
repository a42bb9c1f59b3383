// "Edit Tanggal Terakhir Posting" (`EditPosting`): the last-run dates of the
// fourteen batch kinds an administrator may correct by hand, so that a run
// goes without the guard's question (an earlier month) or asks it (this one).
#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace db {
class Connection;
}

namespace core {

struct FieldPosting {
    int nomor;  // TextN and DTPickerN
    const char* caption;
    const char* kode;
    bool pinjaman;  // left group "Pinjaman", else right group "Simpanan"
    bool ketik;     // may be typed in; the others change only through their picker
};
std::span<const FieldPosting> field_posting();

// The form's display of a date, and its reading of a typed one (day/month/year;
// an empty text is no date).
QString teks_tanggal_posting(const std::optional<QDate>& d);
std::optional<std::optional<QDate>> baca_tanggal_posting(const QString& teks);

// Adds, with today's date, the rows of the kinds the form may add when missing.
void siapkan_posting(db::Connection& conn);
// Writes every given kind's date (adding a missing row), in one transaction,
// after reading every text; a text that is no date is refused and nothing is
// written.
void simpan_tanggal_posting(db::Connection& conn, const std::vector<std::pair<QString, QString>>& kode_teks);

}  // namespace core
