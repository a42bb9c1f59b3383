// The surplus subsystem's own tables.
#pragma once

namespace db {
class Schema;
}

namespace shu {

void daftar_tabel_shu(db::Schema& s);

}  // namespace shu
