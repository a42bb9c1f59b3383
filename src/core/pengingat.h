// The time-deposit reminder's count. The deposits are savings accounts, and
// savings build on the core: the savings subsystem installs the count when it
// registers, and the reminder at start-up asks for it through here.
#pragma once

#include <QDate>
#include <functional>

namespace db {
class Connection;
}

namespace core {

// How many time deposits earn their monthly interest on the given day.
using HitungDepositoJatuh = std::function<int(db::Connection&, const QDate&)>;

void set_hitung_deposito_jatuh(HitungDepositoJatuh hitung);

// The count on `hari`; 0 when no count is installed.
int deposito_jatuh(db::Connection& conn, const QDate& hari);

inline constexpr const char* kFormPostingDeposito = "PostingHutangD";

}  // namespace core
