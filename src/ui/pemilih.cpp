/*
 * Builds the picker's window from its configuration and joins two paths: a search text goes
 * through k_.isi, whose columns and readers fill the grid, and a pick goes to the handler kept for
 * its mode. Between them stand two hidden boxes: ikutBaris copies columns 1 and 2 of the current
 * row into them, and pilih hands over their texts without asking the grid. A mode is open exactly
 * while penangan_ holds a handler for it. The constructor reads no data, so mulai must follow for
 * the first fill.
 */
#include "ui/pemilih.h"

#include "ui/entry.h"
#include "ui/grid_pilih.h"
#include "ui/jalankan.h"
#include "ui/kontrol.h"
#include "ui/papan_ketik.h"
#include "ui/prompter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

// The configuration is moved into k_, so the body reads k_ and must not touch k.
Pemilih::Pemilih(Konfigurasi k, QWidget* parent) : QWidget(parent), k_(std::move(k)) {
    setObjectName(k_.nama);
    setWindowTitle(k_.judul);
    QLabel* kepala = nullptr;
    if (!k_.kepala.isEmpty()) {
        kepala = judul_form(this, k_.kepala);
        kepala->setTextFormat(Qt::PlainText);
    }

    flexgrid = new GridPilih(this);
    model = flexgrid->model_daftar();

    auto* frame = new QGroupBox(k_.bingkai, this);
    Text3 = kotak_teks(frame, QStringLiteral("Text3"));
    for (qsizetype i = 0; i < k_.metode.size(); ++i)
        pilihan_metode.push_back(
            bernama(new QRadioButton(k_.metode[i], frame), QStringLiteral("Option%1").arg(i + 1)));
    Command3 = tombol(frame, QStringLiteral("Command3"), QStringLiteral("Mulai cari"));
    // Text3 starts empty and textChanged comes only with a change, so the first disabled state is
    // set by hand.
    Command3->setEnabled(false);
    auto* baris_cari = new QHBoxLayout;
    if (!k_.petunjuk_sebaris.isEmpty()) baris_cari->addWidget(new QLabel(k_.petunjuk_sebaris, frame));
    baris_cari->addWidget(Text3, 1);
    baris_cari->addWidget(Command3);
    if (k_.petunjuk.isEmpty() && pilihan_metode.empty()) {
        frame->setLayout(baris_cari);
    } else {
        auto* fl = new QVBoxLayout(frame);
        if (!k_.petunjuk.isEmpty()) fl->addWidget(new QLabel(k_.petunjuk, frame));
        fl->addLayout(baris_cari);
        if (!pilihan_metode.empty()) {
            auto* baris_metode = new QHBoxLayout;
            baris_metode->addWidget(new QLabel(QStringLiteral("Metode pencarian"), frame));
            for (QRadioButton* r : pilihan_metode) {
                baris_metode->addWidget(r);
                r->installEventFilter(this);
            }
            baris_metode->addStretch();
            fl->addLayout(baris_metode);
        }
    }

    Text1 = kotak_teks(this, QStringLiteral("Text1"));
    Text2 = kotak_teks(this, QStringLiteral("Text2"));
    Text1->hide();
    Text2->hide();
    auto* tombol_pilih = new QHBoxLayout;
    // Buttons always shown stand at the right beside the exit; hidden ones at the left.
    const bool semua_tetap = std::all_of(k_.mode.begin(), k_.mode.end(), [](const Mode& m) { return m.tetap; });
    // With no modes at all, all_of is true as well, and the exit button still stands at the right.
    if (semua_tetap) tombol_pilih->addStretch();
    for (size_t m = 0; m < k_.mode.size(); ++m) {
        QPushButton* b = tombol(this, k_.mode[m].tombol, QStringLiteral("Pilih"));
        tombol_mode.push_back(b);
        if (!k_.mode[m].tetap) b->hide();
        tombol_pilih->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, m] { pilih(int(m)); });
    }
    tombol_keluar = tombol(this, k_.keluar, QStringLiteral("Keluar"));
    if (!semua_tetap) tombol_pilih->addStretch();
    tombol_pilih->addWidget(tombol_keluar);

    auto* layout = new QVBoxLayout(this);
    if (kepala) layout->addWidget(kepala);
    layout->addWidget(flexgrid, 1);
    layout->addWidget(frame);
    layout->addLayout(tombol_pilih);

    tandai_aksi_enter(Text3);
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command3->setEnabled(!t.isEmpty()); });
    connect(Text3, &QLineEdit::returnPressed, this, &Pemilih::cari1);
    connect(Command3, &QPushButton::clicked, this, &Pemilih::cari1);
    connect(flexgrid, &GridPilih::barisBerubah, this, &Pemilih::ikutBaris);
    connect(flexgrid, &GridPilih::dipilih, this, &Pemilih::pilihPertama);
    connect(tombol_keluar, &QPushButton::clicked, this, &QWidget::close);
    if (k_.ukuran.isValid()) resize(k_.ukuran);
}

void Pemilih::mulai() {
    isi_data();
    // The fill above ran with no method checked; metode() gives 0 then, the same as once the first
    // button is checked.
    if (!pilihan_metode.empty()) pilihan_metode.front()->setChecked(true);
}

void Pemilih::buka_mode(int m, Penangan p) {
    if (m < 0 || m >= int(k_.mode.size())) return;
    penangan_[m] = std::move(p);
    tombol_mode[size_t(m)]->show();
}

int Pemilih::metode() const {
    for (size_t i = 0; i < pilihan_metode.size(); ++i)
        if (pilihan_metode[i]->isChecked()) return int(i);
    return 0;
}

int Pemilih::tampil2(const std::optional<QString>& cari) {
    // Stays -1 when the reading is cut short, which keeps a failure apart from an empty result, 0.
    int n = -1;
    jalankan(this, kPesanTakTerduga, [&] {
        Isian s = k_.isi(cari, metode());
        n = flexgrid->isi(s.kolom, std::move(s.ambil), s.hitung, s.tetap_bila_kosong);
    });
    // A whole list without rows must not leave an earlier row's code in the boxes. A search that
    // finds nothing leaves them alone, since the grid may have kept its rows.
    if (n == 0 && !cari) {
        Text1->clear();
        Text2->clear();
    }
    return n;
}

void Pemilih::isi_data() { tampil2(std::nullopt); }

void Pemilih::cari1() {
    // Enter also works on an empty box: the text is then present but empty, not nullopt, so k_.isi
    // sees a search and not a request for the whole list.
    const int n = tampil2(Text3->text().trimmed());
    if (n < 0) return;
    if (n == 0) {
        prompter().message(QStringLiteral("Data Tidak Ditemukan!"), {});
        Text3->setFocus();
        Text3->selectAll();
        return;
    }
    flexgrid->setFocus();
}

void Pemilih::ikutBaris() {
    if (flexgrid->currentIndex().row() < 0) return;
    Text1->setText(flexgrid->nilai(1).toString());
    Text2->setText(flexgrid->nilai(2).toString());
}

void Pemilih::pilihPertama() {
    // The configured order decides: if modes 1 and 2 are both open and marked, only 1 runs.
    for (size_t m = 0; m < k_.mode.size(); ++m)
        if (k_.mode[m].enter && terbuka(int(m))) {
            pilih(int(m));
            return;
        }
}

void Pemilih::pilih(int m) {
    if (!terbuka(m)) return;
    // An empty list has nothing to hand over.
    if (model->jumlah() == 0 || Text1->text().isEmpty()) {
        prompter().beep();
        return;
    }
    // A copy, so a handler that calls buka_mode for its own mode does not destroy itself while
    // running.
    Penangan p = penangan_[m];
    Hasil h = p(Text1->text(), Text2->text());
    if (!h.tutup) return;
    // Erasing goes on from the iterator that erase returns, as the erased one is no longer valid.
    for (auto it = penangan_.begin(); it != penangan_.end();)
        it = k_.mode[size_t(it->first)].tetap ? std::next(it) : penangan_.erase(it);
    close();
    if (h.sesudah) h.sesudah();
    // Comes last, so that a focus set by the handler or by `sesudah` is already in place when it
    // decides.
    fokus_sesudah_pilih(this);
}

bool Pemilih::eventFilter(QObject* obj, QEvent* ev) {
    // The space bar on a search method chooses it and moves on to the search box.
    if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Space)
        for (QRadioButton* r : pilihan_metode)
            if (obj == r) {
                r->setChecked(true);
                Text3->setFocus();
                return true;
            }
    return QWidget::eventFilter(obj, ev);
}

}  // namespace ui
