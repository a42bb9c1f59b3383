// The journal list's window as its floors build it: plain widgets laid out by
// hand like the form's (bench/jendela_floor.h builds no tabs).
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace bare {

// The journal list's window as plain widgets, built by hand like the form's:
// the four tabs' grids (the first of `baris` rows), the lines' grid, the
// totals, the period's two lists and the buttons, in the same layout.
inline QWidget* jendela_hjurnal(int baris) {
    auto* w = new QWidget;
    auto* tab = new QTabWidget(w);
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget(tab);
        auto* v = new QTableView(page);
        auto* m = new QStandardItemModel(i == 0 ? baris : 0, i == 0 ? 5 : 4, v);
        m->setHorizontalHeaderLabels({"Nomor Jurnal", "Tanggal", "Referensi", "Keterangan", "status"});
        v->setModel(m);
        auto* pl = new QVBoxLayout(page);
        pl->addWidget(new QLabel("Header Jurnal", page));
        pl->addWidget(v, 1);
        tab->addTab(page, QString::number(i));
    }
    auto* lines = new QTableWidget(0, 9, w);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel("Total ", w));
    total->addWidget(new QLineEdit(w));
    total->addWidget(new QLineEdit(w));
    auto* bawah = new QHBoxLayout;
    auto* fiskal = new QGroupBox("Kondisi Fiskal", w);
    auto* fl = new QHBoxLayout(fiskal);
    for (const int n : {12, 10}) {
        auto* c = new QComboBox(fiskal);
        for (int k = 1; k <= n; ++k) c->addItem(QString::number(k), k);
        fl->addWidget(c);
    }
    bawah->addWidget(fiskal);
    bawah->addStretch();
    for (const char* t : {"Isi baru", "Edit", "Hapus", "Keluar"}) bawah->addWidget(new QPushButton(t, w));
    auto* l = new QVBoxLayout(w);
    l->addWidget(new QLabel("Daftar Jurnal", w));
    l->addWidget(tab, 3);
    l->addWidget(new QLabel("Detail Jurnal", w));
    l->addWidget(lines, 2);
    l->addLayout(total);
    l->addLayout(bawah);
    w->resize(860, 600);
    return w;
}

}  // namespace bare
