/*
 * Declares the tables for business types, template charts and the set-up checklist, and builds new
 * books from the template database. The build copies the template, opens the copy, which also
 * upgrades its schema, and fills its chart for the chosen kode, all before the bytes go to the
 * target. The chart is filled by a function that set_isi_coa_template must have registered
 * beforehand.
 */
#include "core/databasebaru.h"

#include "core/database.h"
#include "core/database_file.h"
#include "core/error.h"
#include "core/file_baru.h"
#include "db/connection.h"
#include "db/salin.h"
#include "db/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

void daftar_tabel_databasebaru(db::Schema& s) {
    using db::Type;
    s.add({QStringLiteral("jenisusaha"),
           {{"kode", Type::Key}, {"file", Type::Text}, {"jenis", Type::Text}, {"keterangan", Type::Text}},
           {{"jenisusaha_kode", {"kode"}, true}}});
    // A type's `id` is the key column every table has: the rows are loaded in
    // order of their code, so it numbers them 1, 2, 3 as the chooser shows.
    db::Table coa{QStringLiteral("coa_template"),
                  {{"kodecoa", Type::Key},
                   {"perkiraan", Type::Key},
                   {"deskripsi", Type::Text},
                   {"tingkat", Type::Key},
                   {"grup", Type::Key},
                   {"grup2", Type::Text},
                   {"grup3", Type::Text},
                   {"saldo", Type::Real, QStringLiteral("0")},
                   {"kode", Type::Key},
                   {"kode2", Type::Key},
                   {"tahun", Type::Text},
                   {"link", Type::Key},
                   {"sak", Type::Text},
                   {"arus", Type::Key}},
                  {{"coa_template_kodecoa", {"kodecoa", "perkiraan"}, true}}};
    s.add(coa);
    s.add({QStringLiteral("penghubung_template"),
           {{"kodecoa", Type::Key}, {"kode", Type::Key}, {"perkiraan", Type::Key}, {"deskripsi", Type::Text}},
           {{"penghubung_template_kodecoa", {"kodecoa", "kode"}, true}}});
    // A new step starts at 'b', the value that tandai_setup_selesai looks for and turns into 's'.
    s.add({QStringLiteral("ceksetup"), {{"nama", Type::Key}, {"Status", Type::Key, QStringLiteral("'b'")}},
           {{"ceksetup_nama", {"nama"}, true}}});
}

QString file_template() { return QDir(folder_program()).filePath(QStringLiteral("New/data dormak.db")); }

namespace {

std::vector<JenisUsaha> baca_jenis(db::Connection& conn) {
    std::vector<JenisUsaha> out;
    // The values fill JenisUsaha by position, so a change to this column order must be matched in
    // the struct.
    auto q = conn.query(QStringLiteral("SELECT kode, file, jenis, \"id\", keterangan FROM jenisusaha ORDER BY kode"));
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toString()});
    return out;
}

}  // namespace

std::vector<JenisUsaha> isi_data(db::Connection& conn) {
    auto out = baca_jenis(conn);
    // The template is opened only when the given database lists no types. Opening goes through
    // buka_file, so it also upgrades the template's schema and throws db::Error when the file is
    // refused.
    if (out.empty() && QFileInfo::exists(file_template())) out = baca_jenis(*buka_file(file_template()));
    return out;
}

namespace {

// Built on first use, so a registration made during another file's static initialisation still
// finds it ready.
IsiTemplate& isi_template() {
    static IsiTemplate fn;
    return fn;
}

}  // namespace

void set_isi_coa_template(IsiTemplate fn) { isi_template() = std::move(fn); }

void isi_coa_template(db::Connection& conn, const QString& kode) {
    db::Transaction tx(conn);
    // With nothing registered the transaction commits empty and kode has no effect. An exception
    // from the function skips the commit and reaches the caller.
    if (isi_template()) isi_template()(conn, kode);
    tx.commit();
}

void buat_database_baru(const QString& target, const QString& kode, const db::Connection* terbuka,
                        const std::function<void(db::Connection&)>& sebelum_rename) {
    const QFileInfo info(target);
    // Paths match when they are equal in absolute form or when links resolve to one file. The
    // canonical path of a missing file is empty, so without the isEmpty test a new target and a
    // missing template would count as the same file.
    const auto sama = [&info](const QString& lain) {
        const QFileInfo l(lain);
        return l.absoluteFilePath() == info.absoluteFilePath() ||
               (!l.canonicalFilePath().isEmpty() && l.canonicalFilePath() == info.canonicalFilePath());
    };
    if ((terbuka && sama(terbuka->location())) || sama(file_template()))
        throw UserError(QStringLiteral("Database yang sedang dipakai atau database template tidak dapat ditimpa !"),
                        QStringLiteral("Pesan"), ui::Icon::Warning);
    if (!QFileInfo::exists(file_template()))
        throw UserError(QStringLiteral("Database template tidak ditemukan: ") + file_template(), QStringLiteral("Pesan"),
                        ui::Icon::Warning);

    try {
        // Made and filled in a folder of our own; its bytes then go through
        // the file made beside the target, which replaces the target whole.
        // The folder may be shared: an entry swapped in there is never
        // written through, nor opened as the new books.
        ganti_file_lewat(
            info.absoluteFilePath(),
            [&](FileBaru& f) {
                f.tulis_lewat([&](const QString& sementara) {
                    db::salin_database(file_template(), sementara, password_database());
                    // The connection lives only inside this lambda, so it is closed before the
                    // finished file is handed on.
                    auto baru = buka_file(sementara);
                    isi_coa_template(*baru, kode);
                    // Runs last, so the caller's step sees the upgraded schema and the filled
                    // chart.
                    if (sebelum_rename) sebelum_rename(*baru);
                });
            },
            FileBaru::kPemilikSaja);
    } catch (const UserError&) {
        // Keeps the text and title of a refusal raised during the build, instead of putting the
        // general failure message in front of it.
        throw;
    } catch (const std::exception& e) {
        throw UserError(QStringLiteral("Database baru gagal dibuat !\n") + QString::fromUtf8(e.what()),
                        QStringLiteral("Pesan"), ui::Icon::Warning);
    }
}

}  // namespace core
