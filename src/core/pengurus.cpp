#include "core/pengurus.h"

#include "core/database.h"
#include "core/error.h"
#include "core/perusahaan.h"
#include "db/connection.h"
#include "ui/entry.h"
#include "ui/forms.h"
#include "ui/prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

namespace {

struct Jabatan {
    const char* jabatan;
    const char* caption;
    int nama, alamat;  // box indexes; -1: the office keeps no address here
};
constexpr Jabatan kJabatan[] = {{"Ketua", "Ketua", 0, 1},       {"Sekertaris", "Sekertaris", 2, 3},
                                {"Bendahara", "Bendahara", 4, 5}, {"Manager", "Manager", 6, -1},
                                {"Jurubuku", "Juru Buku", 7, -1}, {"Kasir", "Kasir", 8, -1}};

}  // namespace

SusunanPengurus baca_pengurus(db::Connection& conn) {
    SusunanPengurus s;
    s.fill(QStringLiteral("-"));
    for (const Jabatan& j : kJabatan) {
        db::Query q = conn.query(QStringLiteral("SELECT nama, alamat FROM pengurus WHERE Jabatan = ? ORDER BY id LIMIT 1"),
                                 {QString::fromLatin1(j.jabatan)});
        if (!q.next()) continue;
        s[size_t(j.nama)] = q.text("nama");
        if (j.alamat >= 0) s[size_t(j.alamat)] = q.text("alamat");
    }
    return s;
}

void simpan_pengurus(db::Connection& conn, const SusunanPengurus& s) {
    db::Transaction tx(conn);
    for (const Jabatan& j : kJabatan) {
        const QString jabatan = QString::fromLatin1(j.jabatan);
        const int n = j.alamat >= 0
                          ? conn.execute(QStringLiteral("UPDATE pengurus SET nama = ?, alamat = ? WHERE Jabatan = ?"),
                                         {s[size_t(j.nama)], s[size_t(j.alamat)], jabatan})
                          : conn.execute(QStringLiteral("UPDATE pengurus SET nama = ? WHERE Jabatan = ?"),
                                         {s[size_t(j.nama)], jabatan});
        if (n == 0) throw UserError(QStringLiteral("   Penyimpanan Gagal ! "), QString(), ui::Icon::None);
    }
    tx.commit();
}

pengurus::pengurus(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pengurus"));
    setWindowTitle(QStringLiteral("Susunan Pengurus dan Pengelola"));

    QLineEdit** members[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9};
    for (int i = 0; i < 9; ++i) {
        *members[i] = new QLineEdit(this);
        (*members[i])->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    }
    const auto box = boxes();
    QBoxLayout* frames =
        susun_form_koperasi(this, QStringLiteral("Susunan Pengurus dan Pengelola"), Command1, Command2);
    auto* board = new QGroupBox(QStringLiteral("Pengurus"), this);
    auto* bg = new QGridLayout(board);
    auto* staff = new QGroupBox(QStringLiteral("Pengelola"), this);
    auto* sg = new QGridLayout(staff);
    int boardRow = 0, staffRow = 0;
    for (const Jabatan& j : kJabatan) {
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

    const SusunanPengurus s = baca_pengurus(db());
    for (size_t i = 0; i < box.size(); ++i) box[i]->setText(s[i]);
    ui::pasang_enter_tab(this);
    connect(Command1, &QPushButton::clicked, this, &pengurus::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void pengurus::simpan() {
    SusunanPengurus s;
    const auto box = boxes();
    for (size_t i = 0; i < box.size(); ++i) s[i] = box[i]->text();
    try {
        simpan_pengurus(db(), s);
    } catch (const UserError& e) {
        e.tampilkan();
        return;
    }
    ui::prompter().message(QStringLiteral(" Data sudah disimpan! "));
    close();
}

void daftar_form_pengurus() {
    ui::forms().add(QStringLiteral("pengurus"), [] { return new pengurus; }, 61);
}

}  // namespace core
