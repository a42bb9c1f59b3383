// The tables of the cash and bank subsystem: the bank register `bank`, the
// cash vouchers `hkasbank`, the bank vouchers `hbank` and the lines of both,
// `dkasbank`.
#pragma once

namespace db {
class Schema;
}

namespace cashbank {

void daftar_tabel_kasbank(db::Schema& schema);

}  // namespace cashbank
