// Starting an outside program: the word processor with a document, this
// program anew after a new database, the tools the settings name.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace core {

// The program and its arguments reach the system as separate strings, never
// through a shell, whatever blanks or quotes a path holds. True when it started.
bool mulai_program(const QString& program, const QStringList& args);

// Replaces the starter, so tests record what would have started; an empty one
// restores the real start. Returns the previous one.
using Pemulai = std::function<bool(const QString& program, const QStringList& args)>;
Pemulai set_pemulai(Pemulai p);

}  // namespace core
