/*
 * Builds the form for the names and addresses of the board and the names of the staff, and stores
 * them as one set. The constructor creates nine text boxes, places them as the jabatan_pengurus()
 * table tells it, and fills them from the database. simpan() gathers the same boxes in the same
 * order and writes them back. The index into boxes() is what ties a box to its entry in
 * SusunanPengurus.
 */
#include "core/setup/pengurus_form.h"

#include "core/database.h"
#include "core/error.h"
#include "core/perusahaan.h"
#include "core/setup/bersama_form.h"
#include "db/connection.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

pengurus::pengurus(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pengurus"));
    setWindowTitle(QStringLiteral("Susunan Pengurus dan Pengelola"));

    // Addresses of the members, so the loop can assign them; i = 0 creates the box named "Text1"
    // and stores it in Text1.
    QLineEdit** members[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9};
    for (int i = 0; i < 9; ++i) *members[i] = ui::kotak_teks(this, QStringLiteral("Text%1").arg(i + 1));
    // boxes() copies the pointers, so it has to come after the loop that sets them.
    const auto box = boxes();
    QBoxLayout* frames =
        susun_form_koperasi(this, QStringLiteral("Susunan Pengurus dan Pengelola"), Command1, Command2);
    auto* board = new QGroupBox(QStringLiteral("Pengurus"), this);
    auto* bg = new QGridLayout(board);
    auto* staff = new QGroupBox(QStringLiteral("Pengelola"), this);
    auto* sg = new QGridLayout(staff);
    int boardRow = 0, staffRow = 0;
    // nama and alamat are indexes into box. A negative alamat means the post has no address box
    // and puts it in the staff frame.
    for (const JabatanPengurus& j : jabatan_pengurus()) {
        const QString caption = QString::fromLatin1(j.caption);
        if (j.alamat >= 0) {
            bg->addWidget(new QLabel(caption, board), boardRow, 0);
            bg->addWidget(box[size_t(j.nama)], boardRow, 1);
            bg->addWidget(new QLabel(QStringLiteral("Alamat"), board), boardRow, 2);
            bg->addWidget(box[size_t(j.alamat)], boardRow++, 3);
        } else {
            sg->addWidget(new QLabel(caption, staff), staffRow, 0);
            sg->addWidget(box[size_t(j.nama)], staffRow++, 1);
        }
    }

    frames->addWidget(board);
    frames->addWidget(staff);

    // Boxes left empty by a failed read must not be saved over the board.
    const bool terbaca = ui::jalankan(this, ui::kPesanTakTerduga, [&] {
        const SusunanPengurus s = baca_pengurus(db());
        for (size_t i = 0; i < box.size(); ++i) box[i]->setText(s[i]);
    });
    Command1->setEnabled(terbaca);
    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &pengurus::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void pengurus::simpan() {
    SusunanPengurus s;
    const auto box = boxes();
    for (size_t i = 0; i < box.size(); ++i) s[i] = box[i]->text();
    // On a failed write the form stays open with what was typed, so the user can try again.
    if (!ui::jalankan(this, kPenyimpananGagal, [&] { simpan_pengurus(db(), s); })) return;
    ui::prompter().message(QStringLiteral(" Data sudah disimpan! "));
    close();
}

}  // namespace core
