// Golden files: a layout's recorded pages compared with a text file under
// tests/data/. A difference fails with the first differing lines and leaves
// the new text beside the build (golden/<name>) for a diff; with the
// environment variable KSP_UPDATE_GOLDEN set the file is rewritten instead,
// and each file rewritten is named with the lines it lost and gained, so a
// regenerate that touches more than the change meant to shows at once.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

#include "support/folder.h"

namespace test {

// How many lines of `lama` a change to `baru` drops and adds: the lines off
// their longest common run, in order.
struct SelisihBaris {
    int hilang = 0, tambah = 0;
};
inline SelisihBaris selisih_baris(const QStringList& lama, const QStringList& baru) {
    const size_t n = size_t(lama.size()), m = size_t(baru.size());
    std::vector<std::vector<int>> sama(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            sama[i][j] = lama[qsizetype(i)] == baru[qsizetype(j)] ? sama[i + 1][j + 1] + 1
                                                                  : std::max(sama[i + 1][j], sama[i][j + 1]);
    return {int(n) - sama[0][0], int(m) - sama[0][0]};
}

inline void cocok_golden(const QString& nama, const QString& aktual) {
    const QString path = test::folder_data() + QLatin1Char('/') + nama;
    if (qEnvironmentVariableIsSet("KSP_UPDATE_GOLDEN")) {
        QFile in(path);
        const bool ada = in.open(QIODevice::ReadOnly);
        const QString lama = ada ? QString::fromUtf8(in.readAll()) : QString();
        in.close();
        if (ada && lama == aktual) return;
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(aktual.toUtf8());
        const SelisihBaris d = selisih_baris(ada ? lama.split(QLatin1Char('\n')) : QStringList(),
                                             aktual.split(QLatin1Char('\n')));
        std::printf("golden %s: %s, -%d +%d lines\n", qPrintable(nama), ada ? "changed" : "new", d.hilang, d.tambah);
        std::fflush(stdout);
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
