// The tables of the reports: the report catalogue `laporan`.
#pragma once

namespace db {
class Schema;
}

namespace reports {

void daftar_tabel_laporan(db::Schema& schema);

}  // namespace reports
