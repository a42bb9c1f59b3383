// Files the program makes in folders other accounts may change (a shared
// print folder, the folder of the loan agreement, the backup folder): a file
// is written under a temporary name made exclusively beside its own, synced,
// and only then renamed onto its name, so that a crash or a power loss leaves
// either the old file or the new one whole under the name, never a part. A
// name is ours only once we have made the file, and an entry swapped in under
// it afterwards (a link to a file of someone else's) is never written through.
//
//   core::FileBaru f(path);                  // nothing under `path` yet
//   f.tulis_lewat([&](const QString& p) {    // a library that writes by name
//       tulis_workbook_ke(p);
//   });                                      // its bytes, whole, under `path`
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>
#include <sys/types.h>

namespace core {

class FileBaru {
public:
    // Baru: `path` must be free, and stays taken by no other FileBaru of this
    // program while this one is written. Ganti: what stands under `path` (a
    // link as any other entry) is replaced whole when the file is finished.
    enum class Tujuan { Baru, Ganti };
    // Settings files and copies of the books: readable by this account only.
    static constexpr mode_t kPemilikSaja = 0600;

    // Makes the temporary file beside `path` with O_CREAT | O_EXCL |
    // O_NOFOLLOW and `mode` (under the umask), after removing the temporary
    // files of `path` that a process of this workstation, dead now, left.
    // Throws SudahAda when Baru finds the name taken (a link that points
    // nowhere included), std::runtime_error when the file cannot be made.
    explicit FileBaru(const QString& path, Tujuan tujuan = Tujuan::Baru, mode_t mode = 0666);
    FileBaru(FileBaru&& lain) noexcept;
    FileBaru(const FileBaru&) = delete;
    FileBaru& operator=(const FileBaru&) = delete;
    FileBaru& operator=(FileBaru&&) = delete;
    // A file not finished goes with it (buang).
    ~FileBaru();

    // The name the file is finished under.
    const QString& path() const { return path_; }

    // Appends through the descriptor made; throws std::runtime_error.
    void tulis(const QByteArray& isi);
    // `tulis` writes a file by its name into a folder only this account may
    // enter; its bytes are then written through the descriptor made and the
    // folder goes. Finishes the file.
    void tulis_lewat(const std::function<void(const QString& path)>& tulis);
    // Syncs the file, renames it onto its name and syncs the folder; throws
    // std::runtime_error (and removes the file) when any of it fails, or when
    // the temporary name no longer holds the file made.
    void selesai();
    // Removes the file made, only while its temporary name still holds it:
    // an entry swapped in under it stays.
    void buang();

    struct SudahAda;

private:
    QString path_;
    QString sementara_;
    Tujuan tujuan_;
    int fd_ = -1;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
};

// Thrown by FileBaru when an entry of that name is there already.
struct FileBaru::SudahAda : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Replaces the entry `path` whole by `isi` (FileBaru, Ganti). Throws
// std::runtime_error.
void ganti_file(const QString& path, const QByteArray& isi, mode_t mode = 0666);
// The same, the new file written by `tulis` (FileBaru::tulis or tulis_lewat).
void ganti_file_lewat(const QString& path, const std::function<void(FileBaru&)>& tulis, mode_t mode = 0666);

// Runs right after FileBaru has made its temporary file, given its name,
// before anything is written (tests: how they swap an entry in as the file
// appears). Returns the previous one.
using KaitFileBaru = std::function<void(const QString& path)>;
KaitFileBaru set_kait_file_baru(KaitFileBaru kait);

}  // namespace core
