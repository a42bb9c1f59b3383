// The drive, folder and file lists the database-file forms share, as views
// over the file system: choosing a drive moves the folder list to it, choosing
// a folder moves the file list to it.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QGridLayout;
class QFileSystemModel;
class QListView;
class QTreeView;
class QWidget;

namespace core {

class Jelajah : public QObject {
    Q_OBJECT
public:
    // Builds `Drive1`, `Dir1` and `File1` as children of `form`; the file list
    // shows the names matching `pola` ("*.db;*.txt").
    Jelajah(QWidget* form, const QString& pola);

    QComboBox* Drive1;
    QTreeView* Dir1;
    QListView* File1;

    void setPola(const QString& pola);
    // Lays the three lists into `g` from row `baris` on: the drive list over
    // the folder list, the file list beside the folders; each list under its
    // caption when one is given.
    void susun(QGridLayout* g, int baris, const QString& drive = {}, const QString& folder = {},
               const QString& file = {});
    // The folder the folder list shows (absolute, without a closing slash
    // except at a drive's root).
    QString folder() const { return folder_; }
    // The path of a new database file `nama` in the folder shown (the name rule and
    // checks of path_file_baru; a refusal shows its message, any other failure
    // `gagal`): an existing file is replaced only when the user says Yes to `tanya`
    // ("%1" the file's name). Empty when refused or declined.
    QString fileBaru(QWidget* form, const QString& nama, const QString& gagal, const QString& tanya) const;
    // Moves the drive and folder lists to `path` (a folder) when it exists.
    void pindah(const QString& path);

signals:
    // A file was clicked: the folder path joined with its name, one separator
    // between them also at a drive's root.
    void fileDipilih(const QString& path);

private:
    void tampilkanFolder(const QString& path);
    QFileSystemModel* folders_;
    QFileSystemModel* files_;
    QString folder_;
};

}  // namespace core
