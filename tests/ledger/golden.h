// Golden files: a layout's recorded pages compared with a text file under
// tests/data/. A difference fails with the first differing lines and leaves
// the new text beside the build (golden/<name>) for a diff; with the
// environment variable KSP_UPDATE_GOLDEN set the file is rewritten instead.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include "support/folder.h"

namespace test {

inline void cocok_golden(const QString& nama, const QString& aktual) {
    const QString path = test::folder_data() + QLatin1Char('/') + nama;
    if (qEnvironmentVariableIsSet("KSP_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(aktual.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing golden file " << path.toStdString()
                                              << " (run with KSP_UPDATE_GOLDEN=1 to write it)";
    const QString harap = QString::fromUtf8(in.readAll());
    if (harap == aktual) return;

    const QString dir = test::folder_build() + QStringLiteral("/golden");
    QDir().mkpath(dir);
    QFile out(dir + QLatin1Char('/') + nama);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(aktual.toUtf8());

    const QStringList a = harap.split(QLatin1Char('\n')), b = aktual.split(QLatin1Char('\n'));
    QString diff;
    int shown = 0;
    for (int i = 0; i < std::max(a.size(), b.size()) && shown < 12; ++i) {
        const QString x = i < a.size() ? a[i] : QString(), y = i < b.size() ? b[i] : QString();
        if (x == y) continue;
        diff += QStringLiteral("line %1\n- %2\n+ %3\n").arg(i + 1).arg(x, y);
        ++shown;
    }
    ADD_FAILURE() << nama.toStdString() << " differs from its golden file; new text in " << out.fileName().toStdString()
                  << "\n" << diff.toStdString();
}

}  // namespace test
