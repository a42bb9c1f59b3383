/*
 * Reads this workstation's settings from an ini file in the program folder. The text and list
 * readers go through baca_ini, which sets up its own QSettings per call and keeps no state here.
 */
#include "core/ini.h"

#include "core/database.h"

#include <QDir>
#include <QSettings>

namespace core {

QVariant baca_ini(const QString& key, const QVariant& fallback) {
    const QSettings ini(QDir(folder_program()).filePath(QStringLiteral("ksp.ini")), QSettings::IniFormat);
    return ini.value(key, fallback);
}

QString baca_ini_teks(const QString& key, const QString& fallback) { return baca_ini(key, fallback).toString(); }

QStringList baca_ini_daftar(const QString& key, const QStringList& fallback) {
    const QVariant v = baca_ini(key, fallback);
    // QSettings gives a single value without a comma as a plain string.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList();
    // A lone value becomes a one-item list; an empty one gives an empty list, not one blank
    // argument.
    const QString s = v.toString();
    return s.isEmpty() ? QStringList{} : QStringList{s};
}

ProgramPk program_pk() {
    return {baca_ini_teks(QStringLiteral("Program/Word"), QStringLiteral("libreoffice")),
            baca_ini_daftar(QStringLiteral("Program/WordArgumen"), {}),
            baca_ini_teks(QStringLiteral("Program/FilePK"), {})};
}

}  // namespace core
