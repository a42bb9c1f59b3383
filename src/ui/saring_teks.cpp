#include "ui/saring_teks.h"

#include "ui/prompter.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace ui {

const QString kTeksKontrol = QStringLiteral("Teks yang diketik atau ditempel memuat karakter kontrol (Tab, baris baru, "
                                            "NUL). Teks tersebut tidak dapat diterima !");

namespace {

int jumlah_kontrol(const QString& teks, bool banyak_baris) {
    int n = 0;
    for (const QChar c : teks) {
        if (banyak_baris && (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator)) continue;
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) ++n;
    }
    return n;
}

constexpr const char* kTerpasang = "saringTeks";

// The box's text before each edit: an edit is told (textEdited) before the
// change is (textChanged), so this still holds the text the edit replaced.
class SaringBaris final : public QObject {
public:
    explicit SaringBaris(QLineEdit* e) : QObject(e), e_(e), sebelum_(e->text()) {
        connect(e, &QLineEdit::textChanged, this, [this] { sebelum_ = e_->text(); });
        connect(e, &QLineEdit::textEdited, this, &SaringBaris::diedit);
    }

private:
    void diedit(const QString& baru) {
        if (jumlah_kontrol(baru, false) <= jumlah_kontrol(sebelum_, false)) return;
        // Put back once the box has finished the edit, so every reader of its
        // change sees the text it ends with.
        QTimer::singleShot(0, e_, [e = QPointer<QLineEdit>(e_), asal = sebelum_, pos = e_->cursorPosition()] {
            if (!e || jumlah_kontrol(e->text(), false) <= jumlah_kontrol(asal, false)) return;
            e->setText(asal);
            e->setCursorPosition(std::min(int(pos), int(asal.size())));
            prompter().message(kTeksKontrol, QStringLiteral("Pesan"), Icon::Warning);
        });
    }

    QLineEdit* e_;
    QString sebelum_;
};

}  // namespace

bool ada_karakter_kontrol(const QString& teks, bool banyak_baris) { return jumlah_kontrol(teks, banyak_baris) > 0; }

void saring_teks(QLineEdit* e) {
    if (!e || e->property(kTerpasang).toBool() || e->validator() ||
        qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
        return;
    e->setProperty(kTerpasang, true);
    new SaringBaris(e);
}

void pasang_saring_teks(QWidget* form) {
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) saring_teks(e);
}

QString pesan_batas_panjang(const QString& nama, int maks) {
    return QStringLiteral("%1 paling banyak %2 karakter !").arg(nama.trimmed()).arg(maks);
}

void sebut_batas_panjang(QLineEdit* e, const QString& nama) {
    // A box without a validator refuses input only past its length.
    QObject::connect(e, &QLineEdit::inputRejected, e, [e, nama] {
        const QVariant disebut = e->property("batasDisebut");
        if (e->validator() || (disebut.isValid() && disebut.toString() == e->text())) return;
        e->setProperty("batasDisebut", e->text());
        // Shown once the box has finished the key or the paste.
        QTimer::singleShot(0, e, [e, nama] {
            prompter().message(pesan_batas_panjang(nama, e->maxLength()), QStringLiteral("Pesan"), Icon::Information);
        });
    });
}

}  // namespace ui
