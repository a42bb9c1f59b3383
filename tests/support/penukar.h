// Another account that may rename entries in a shared folder: a thread that
// watches the folder and, as each hidden file appears (a temporary file of a
// copy or a print), moves it aside and plants a link to `korban` under its
// name, until it is stopped.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include "core/database.h"
#include "core/error.h"

namespace test {

class Penukar {
public:
    Penukar(const QString& folder, const QString& korban)
        : jalan_([this, folder, korban] {
              while (!berhenti_) {
                  for (const QString& nama : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                      const QString p = QDir(folder).filePath(nama);
                      if (!nama.startsWith('.') || nama.endsWith(".pindah") || QFileInfo(p).isSymLink()) continue;
                      if (QFile::rename(p, p + ".pindah") && QFile::link(korban, p)) ++ditukar_;
                  }
              }
          }) {}
    ~Penukar() { berhenti(); }
    // Stops the watching; returns how many entries it swapped.
    int berhenti() {
        berhenti_ = true;
        if (jalan_.joinable()) jalan_.join();
        return ditukar_;
    }

private:
    std::atomic<bool> berhenti_{false};
    std::atomic<int> ditukar_{0};
    std::thread jalan_;
};

// A file of someone else's, that a link planted in a shared folder points at.
inline bool buat_korban(const QString& path, const QByteArray& isi) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(isi) == isi.size();
}

// Makes `target` in `folder` by `buat` six times, a Penukar watching the
// folder each time and `korban` an empty file as each begins: `buat` may
// fail (with a text that starts with `gagal`), but never writes where a link
// points nor leaves a link under `target`; a `target` made opens as a sound
// database. Returns how many entries were swapped in all.
inline int buat_selagi_ditukar(const QString& folder, const QString& korban, const QString& target,
                               const QString& gagal, const std::function<void()>& buat) {
    int ditukar = 0;
    for (int kali = 0; kali < 6; ++kali) {
        SCOPED_TRACE(kali);
        // Empty, as a file just made is: what the copy would fill.
        QFile k(korban);
        EXPECT_TRUE(k.open(QIODevice::WriteOnly));
        k.close();
        {
            Penukar penukar(folder, korban);
            try {
                buat();
            } catch (const core::UserError& e) {
                EXPECT_TRUE(e.text().startsWith(gagal)) << e.text().toStdString();
            }
            ditukar += penukar.berhenti();
        }
        EXPECT_EQ(QFileInfo(korban).size(), 0) << "written through the link";
        EXPECT_FALSE(QFileInfo(target).isSymLink());
        if (QFileInfo::exists(target)) EXPECT_EQ(core::buka_file(target)->scalar("PRAGMA quick_check").toString(), "ok");
    }
    return ditukar;
}

}  // namespace test
