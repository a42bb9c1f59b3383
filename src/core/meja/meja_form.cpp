#include "core/meja/meja_form.h"

#include "core/format.h"
#include "core/uang.h"
#include "ui/entry.h"
#include "ui/grid_isian.h"
#include "ui/kontrol.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace core {

ui::GridIsian* grid_meja(QWidget* parent, const QString& nama, const QString& kotak_ket, const QString& kotak_jumlah) {
    auto* g = ui::bernama(new ui::GridIsian({{QStringLiteral("NO."), ui::JenisKolom::Tampil, ui::px(500)},
                                             {QStringLiteral("KETERANGAN"), ui::JenisKolom::Teks, ui::px(4000), kotak_ket},
                                             {QStringLiteral("JUMLAH"), ui::JenisKolom::Angka, ui::px(1500), kotak_jumlah}},
                                            99, parent),
                          nama);
    g->aturAngkaDengan(baca_angka, standar);
    g->aturSaringTombol(true);
    return g;
}

QLabel* label_angka(QWidget* parent) {
    auto* l = ui::bernama(new QLabel(parent), QStringLiteral("lblangka"));
    // A palette and a font, not a style sheet: the sheet is parsed afresh for
    // every desk that opens.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->hide();
    return l;
}

QString pratinjau_angka(double x) { return x != 0 ? format_angka(x, QStringLiteral("#,##0")) : QString(); }

double total_meja(const ui::GridIsian* g, int kecuali) {
    JumlahSen j;
    for (int r = 0; r < g->jumlahBaris(); ++r)
        if (r != kecuali) j += g->angka(r, kMejaJumlah);
    return j.rupiah();
}

void pasang_pratinjau(ui::GridIsian* g, QLabel* label, std::function<void(double)> tampil_total) {
    QObject::connect(g, &ui::GridIsian::sedangDiketik, label,
                     [g, label, tampil_total](int baris, int kolom, const QString& teks) {
                         if (kolom != kMejaJumlah) return;
                         const double x = baca_angka(teks).value_or(0);
                         label->setText(pratinjau_angka(x));
                         label->show();
                         // What "Simpan" would take now: the lines with this one as typed.
                         tampil_total(dari_sen(sen(total_meja(g, baris)) + sen(x)));
                     });
    // However the box closes, the total is what the lines show: a box left
    // with Escape drops what was typed in it, and the cell shows what it held.
    QObject::connect(g, &ui::GridIsian::kotakDitutup, label, [g, label, tampil_total] {
        label->hide();
        tampil_total(total_meja(g));
    });
}

void minta_persetujuan_baris(Konfirmasi::Meja meja, ui::GridIsian* grid, int baris, int kolom, const QString& teks,
                             std::function<bool()> berlaku, std::function<void()> setuju) {
    QPointer<ui::GridIsian> g(grid);
    Konfirmasi::buka(
        meja,
        [g, baris, kolom, teks, berlaku, setuju] {
            if (!g || !berlaku()) return;  // given for a transaction that is gone
            setuju();
            // The line is taken as Enter takes it; the approval covers it only
            // while what it is bound to stays as it was.
            if (g->bisaDiisi(baris, kolom)) g->isiDanLanjut(baris, kolom, teks);
        },
        [g, berlaku] {
            if (!g || !berlaku()) return;
            if (QLineEdit* k = g->kotakAktif()) k->clear();
        });
}

KodeMeja::KodeMeja(QWidget* meja, QLineEdit* kotak, std::function<void()> muat, std::function<void()> lupakan)
    : QObject(kotak), meja_(meja), kotak_(kotak), muat_(std::move(muat)), lupakan_(std::move(lupakan)) {
    kotak->installEventFilter(this);
    // Only what the clerk types: a load writes the box without forgetting.
    connect(kotak, &QLineEdit::returnPressed, this, [this] { dicoba_ = kotak_->text().trimmed(); });
    connect(kotak, &QLineEdit::textEdited, this, [this] {
        dicoba_.clear();
        if (dimuat_.isEmpty() || cocok()) return;
        dimuat_.clear();
        lupakan_();
    });
}

void KodeMeja::dimuat(const QString& kode) { dimuat_ = kode.trimmed(); }

bool KodeMeja::cocok() const {
    return !dimuat_.isEmpty() && kotak_->text().trimmed().compare(dimuat_, Qt::CaseInsensitive) == 0;
}

QString KodeMeja::kode() const { return cocok() ? dimuat_ : QString(); }

bool KodeMeja::siap() {
    if (kotak_->text().trimmed().isEmpty() || cocok()) return true;
    if (!memuat_) {
        memuat_ = true;
        muat_();
        memuat_ = false;
    }
    return false;
}

bool KodeMeja::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == kotak_ && ev->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
        // After the focus has settled where the clerk sent it: a load that
        // moves it must not fight the move that is still under way.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason)
            QTimer::singleShot(0, this, [this] { tinggalkan(); });
    }
    return QObject::eventFilter(obj, ev);
}

void KodeMeja::tinggalkan() {
    if (memuat_ || kotak_->hasFocus() || !kotak_->isVisible() || !kotak_->isEnabled() || kotak_->isReadOnly()) return;
    const QString teks = kotak_->text().trimmed();
    if (teks.isEmpty() || cocok() || teks.compare(dicoba_, Qt::CaseInsensitive) == 0) return;
    dicoba_ = teks;
    QPointer<QWidget> ke = QApplication::focusWidget();
    memuat_ = true;
    muat_();
    memuat_ = false;
    if (cocok()) {
        if (ke && ke->isVisible() && ke->isEnabled()) ke->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* kini = QApplication::focusWidget();
    if (!kini || kini == meja_ || meja_->isAncestorOf(kini)) {
        kotak_->setFocus(Qt::OtherFocusReason);
        kotak_->selectAll();
    }
}

namespace {

// Hands the keys of one box to `kunci`; true eats the key.
class SaringTombol : public QObject {
public:
    SaringTombol(QObject* parent, std::function<bool(int)> kunci) : QObject(parent), kunci_(std::move(kunci)) {}
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::KeyPress) return kunci_(static_cast<QKeyEvent*>(ev)->key());
        return QObject::eventFilter(obj, ev);
    }

private:
    std::function<bool(int)> kunci_;
};

}  // namespace

void pasang_kode_kartu(QLineEdit* kode, std::function<void()> pilih) {
    kode->setReadOnly(true);
    ui::tandai_aksi_enter(kode);
    kode->installEventFilter(new SaringTombol(kode, [pilih = std::move(pilih)](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pilih();
            return true;
        }
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }));
}

void pasang_spasi_hitung_ulang(QLineEdit* saldo, QWidget* hitung_ulang) {
    saldo->installEventFilter(new SaringTombol(saldo, [hitung_ulang](int key) {
        if (key != Qt::Key_Space) return false;
        hitung_ulang->show();
        return true;
    }));
}

}  // namespace core
