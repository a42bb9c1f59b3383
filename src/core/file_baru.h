// Files the program makes in folders other accounts may change (a shared
// print folder, the folder of the loan agreement): a name is ours only once
// we have made the file, and an entry swapped in under it afterwards (a link
// to a file of someone else's) is never written through.
//
//   core::FileBaru f(path);                  // made here, exclusively
//   f.tulis_lewat([&](const QString& p) {    // a library that writes by name
//       tulis_workbook_ke(p);
//   });                                      // its bytes go into the file made
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>
#include <sys/types.h>

namespace core {

class FileBaru {
public:
    // Makes `path` with O_CREAT | O_EXCL | O_NOFOLLOW: no entry of that name
    // may be there, a link that points nowhere included. Throws SudahAda when
    // the name is taken, std::runtime_error when it cannot be made otherwise.
    explicit FileBaru(const QString& path);
    FileBaru(FileBaru&& lain) noexcept;
    FileBaru(const FileBaru&) = delete;
    FileBaru& operator=(const FileBaru&) = delete;
    FileBaru& operator=(FileBaru&&) = delete;
    // A file not finished goes with it (buang).
    ~FileBaru();

    const QString& path() const { return path_; }

    // Appends through the descriptor made; throws std::runtime_error.
    void tulis(const QByteArray& isi);
    // `tulis` writes a file by its name into a folder only this account may
    // enter; its bytes are then written through the descriptor made and the
    // folder goes. Finishes the file.
    void tulis_lewat(const std::function<void(const QString& path)>& tulis);
    // Closes the file, written whole; throws std::runtime_error when the
    // last bytes cannot be written.
    void selesai();
    // Removes the file made by its name, only while the name is still that
    // file: an entry swapped in under it stays.
    void buang();

    struct SudahAda;

private:
    QString path_;
    int fd_ = -1;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
};

// Thrown by FileBaru when an entry of that name is there already.
struct FileBaru::SudahAda : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Replaces the entry `path` whole by `isi`: a new file made beside it
// exclusively and renamed over it. A link at `path` is replaced, never
// written through; the file is written whole or not at all. Throws
// std::runtime_error.
void ganti_file(const QString& path, const QByteArray& isi);
// The same, the new file written by `tulis` (FileBaru::tulis or tulis_lewat).
void ganti_file_lewat(const QString& path, const std::function<void(FileBaru&)>& tulis);

// Runs right after FileBaru has made a file, before anything is written
// (tests: how they swap an entry in as the file appears). Returns the
// previous one.
using KaitFileBaru = std::function<void(const QString& path)>;
KaitFileBaru set_kait_file_baru(KaitFileBaru kait);

}  // namespace core
