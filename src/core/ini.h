// Settings kept in "ksp.ini" beside the program: what belongs to the
// workstation rather than to the database (the database password, the desktop
// programs the menu starts, the support pages).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace core {

// The value of `key` ("Group/Name") in "ksp.ini" of the program folder, or
// `fallback` when the file or the key is missing.
QVariant baca_ini(const QString& key, const QVariant& fallback = {});
QString baca_ini_teks(const QString& key, const QString& fallback);
// A list written in the ini as comma-separated values; `fallback` when missing.
QStringList baca_ini_daftar(const QString& key, const QStringList& fallback);

// The loan agreement's word processor and document on this workstation:
// `Program/Word` (default `libreoffice`), its leading arguments
// `Program/WordArgumen` (comma-separated) and the agreement document
// `Program/FilePK`, beside which the merge writes `PK.csv`. They are the
// workstation's, never a row of the shared database, which would let one user
// choose the program every desk runs and the folder it writes into.
struct ProgramPk {
    QString word;
    QStringList argumen;
    QString dokumen;
};
ProgramPk program_pk();

}  // namespace core
