// A new database from the template that ships beside the program, with the
// chart of accounts and linking accounts of one type of cooperative.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Schema;
}  // namespace db

namespace core {

// The type tables `jenisusaha`, `coa_template`, `penghubung_template` and the
// set-up checklist `ceksetup`; their rows come from data/.
void daftar_tabel_databasebaru(db::Schema& s);

// The template: "New/data dormak.db" in the program folder.
QString file_template();

struct JenisUsaha {
    QString kode, file, jenis, id, keterangan;
};
// The types offered, ordered by code: those of the database in use, or, when
// it has none (a database made before the types came with every database),
// those of the template.
std::vector<JenisUsaha> isi_data(db::Connection& conn);

// Replaces the chart of accounts and the linking accounts of `conn` by the
// type's rows of the templates (each only when the type has rows for it), all
// totals and budgets zero, in one transaction.
// The ledger fills its chart from the templates: it sets how from its module.
void isi_coa_template(db::Connection& conn, const QString& kode);
using IsiTemplate = std::function<void(db::Connection&, const QString& kode)>;
void set_isi_coa_template(IsiTemplate fn);

// Makes the new database `target` of type `kode`: the template is copied into
// a folder only this account may enter, opened there, filled, and only when
// all went well written through a file made beside `target` and renamed onto
// it (core::ganti_file_lewat). `sebelum_rename` runs on the
// filled file before the rename (tests inject a failure there). Refuses the
// open database and the template as target. Throws UserError; a failure leaves
// no file and changes nothing else.
void buat_database_baru(const QString& target, const QString& kode, const db::Connection* terbuka,
                        const std::function<void(db::Connection&)>& sebelum_rename = {});

}  // namespace core
