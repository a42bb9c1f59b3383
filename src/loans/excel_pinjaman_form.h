// The borrower list's two "Excel" buttons: the main one exports the category
// with current balances, the period panel's with balances as at its day. The
// list's progress bar runs over the loans with the code being written, and
// both buttons wait until the workbook is open.
#pragma once

#include <QDate>
#include <optional>

namespace loans {

class Dpelanggan;

void ekspor_excel(Dpelanggan& d, const std::optional<QDate>& tanggal);

}  // namespace loans
