// Batch postings: loan interest, instalments, savings postings: registers the subsystem's tables, seed rows and forms.
#pragma once

namespace db {
class Schema;
}

namespace posting {

void daftar_modul(db::Schema& schema);

}  // namespace posting
