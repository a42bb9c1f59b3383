/*
 * Couples a drive box, a folder tree and a file list through two file system models, one filtered
 * to folders and one to files. Choosing a drive goes through pindah, which selects the folder in
 * the tree and then calls tampilkanFolder; clicking a folder calls tampilkanFolder directly. Both
 * ways end in folder_, from which clicked file paths and new file targets are built.
 */
#include "core/setup/jelajah_form.h"

#include "core/database.h"
#include "core/database_file.h"
#include "ui/jalankan.h"
#include "ui/prompter.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

namespace core {

Jelajah::Jelajah(QWidget* form, const QString& pola) : QObject(form) {
    Drive1 = new QComboBox(form);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    for (const QFileInfo& d : QDir::drives()) Drive1->addItem(QDir::toNativeSeparators(d.absoluteFilePath()), d.absoluteFilePath());

    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setRootPath(QString());
    Dir1 = new QTreeView(form);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(folders_);
    for (int c = 1; c < folders_->columnCount(); ++c) Dir1->hideColumn(c);
    Dir1->header()->hide();

    files_ = new QFileSystemModel(this);
    files_->setFilter(QDir::Files);
    // Without this, names that do not match the filter would stay in the list greyed out.
    files_->setNameFilterDisables(false);
    File1 = new QListView(form);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setModel(files_);
    setPola(pola);

    connect(Drive1, &QComboBox::activated, this, [this](int i) { pindah(Drive1->itemData(i).toString()); });
    connect(Dir1, &QTreeView::clicked, this, [this](const QModelIndex& i) { tampilkanFolder(folders_->filePath(i)); });
    connect(File1, &QListView::clicked, this, [this](const QModelIndex& i) {
        const QString nama = files_->fileName(i);
        emit fileDipilih(folder_.endsWith(QLatin1Char('/')) ? folder_ + nama : folder_ + QLatin1Char('/') + nama);
    });
    pindah(QDir::rootPath());
}

void Jelajah::setPola(const QString& pola) {
    files_->setNameFilters(pola.split(QLatin1Char(';'), Qt::SkipEmptyParts));
}

// The row advances only for what is added: from row 0 with all captions, the drive caption takes
// 0, the drive box 1, the other captions 2 and the lists 3. Without captions the box is on 0 and
// the lists on 1.
void Jelajah::susun(QGridLayout* g, int baris, const QString& drive, const QString& folder, const QString& file) {
    QWidget* p = g->parentWidget();
    if (!drive.isEmpty()) g->addWidget(new QLabel(drive, p), baris++, 0);
    g->addWidget(Drive1, baris++, 0);
    if (!folder.isEmpty() || !file.isEmpty()) {
        g->addWidget(new QLabel(folder, p), baris, 0);
        g->addWidget(new QLabel(file, p), baris++, 1);
    }
    g->addWidget(Dir1, baris, 0);
    g->addWidget(File1, baris, 1);
}

QString Jelajah::fileBaru(QWidget* form, const QString& nama, const QString& gagal, const QString& tanya) const {
    QString target;
    if (!ui::jalankan(form, gagal, [&] { target = path_file_baru(folder_, nama); })) return {};
    // The open database is refused by the copy itself, without a question first.
    if (QFileInfo::exists(target) && !(ada_db() && file_database_terbuka(db(), target)) &&
        !ui::prompter().ask(tanya.arg(QFileInfo(target).fileName()), QStringLiteral("KONFIRMASI")))
        return {};
    return target;
}

void Jelajah::pindah(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir()) return;
    const QString folder = info.absoluteFilePath();
    // Setting the index from code does not send `activated`, so this does not lead back into
    // pindah.
    for (int i = 0; i < Drive1->count(); ++i)
        if (folder.startsWith(Drive1->itemData(i).toString())) Drive1->setCurrentIndex(i);
    const QModelIndex at = folders_->index(folder);
    Dir1->setCurrentIndex(at);
    Dir1->scrollTo(at);
    tampilkanFolder(folder);
}

void Jelajah::tampilkanFolder(const QString& path) {
    folder_ = QFileInfo(path).absoluteFilePath();
    // Changing the model's root does not move the view, so the index that setRootPath returns must
    // be handed to it.
    File1->setRootIndex(files_->setRootPath(folder_));
}

}  // namespace core
