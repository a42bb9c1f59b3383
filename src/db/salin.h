// A copy of a database file that is in use, taken with SQLite's online backup
// API so that it is consistent while this and other workstations keep
// writing, keyed with the same password, and written so that a failed or
// cancelled copy leaves no file behind.
#pragma once

#include "db/engine.h"

#include <functional>

namespace db {

// Told the pages copied so far and the pages in all; returns false to cancel.
using KemajuanSalin = std::function<bool(int selesai, int semua)>;

// A copy stopped because the progress callback asked for it.
class SalinDibatalkan : public Error {
public:
    SalinDibatalkan() : Error(QStringLiteral("copy cancelled")) {}
};

// Copies the embedded database file `sumber` into `target`, both keyed with
// `password`. The pages go to a temporary file in the target's folder, which
// is opened by its name and renamed onto `target` (replacing a file there)
// only when complete: `target` belongs in a folder only this account may
// enter (a shared folder is reached through core::FileBaru::tulis_lewat). Throws Error (SalinDibatalkan on cancel) and then
// leaves neither the temporary file nor a new `target`.
void salin_database(const QString& sumber, const QString& target, const QString& password,
                    const KemajuanSalin& kemajuan = {});

// The result of `PRAGMA quick_check` on the embedded database file `path`:
// "ok" for a sound file, otherwise the engine's findings (or its error when a
// damaged page stops the check). Throws Error when the file cannot be opened
// at all.
QString periksa_cepat(const QString& path, const QString& password);

}  // namespace db
