// Moving through a run window as a clerk does between its fields: Tab and
// Enter from the focus, each control reached in sight and open to input.
#pragma once

#include "layar.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <map>

namespace test {

// The window of `form` active again (after a preview or a picker), the focus
// where the form keeps it.
inline void aktifkan(QWidget* form) {
    // Not asked again of the window in front: the window manager may take a
    // request up late, after a window opened meanwhile.
    if (QApplication::activeWindow() != form->window()) form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form->window()));
    QApplication::processEvents();
}

// A registered form opened as the menu opens it and active, so that the
// focus stands where the form puts it.
template <class F>
F* buka_aktif(const char* nama) {
    F* f = buka<F>(nama);
    if (f) aktifkan(f);
    return f;
}

// Presses `kunci` from the focus until `tujuan` has it (at most `paling`
// times) and gives the names passed on the way. A control reached that is
// hidden or disabled fails the test: the clerk would be typing into nothing.
inline QStringList langkah_ke(QWidget* tujuan, Qt::Key kunci = Qt::Key_Tab, int paling = 30) {
    QStringList jalan;
    for (int i = 0; i < paling && fokus() != tujuan; ++i) {
        tekan(kunci);
        QWidget* w = fokus();
        if (!w) {
            ADD_FAILURE() << "the focus left every control";
            break;
        }
        jalan << w->objectName();
        EXPECT_TRUE(w->isVisible() && w->isEnabled()) << "the focus on a control out of use: " << nama_fokus();
    }
    EXPECT_EQ(fokus(), tujuan) << "never reached " << tujuan->objectName().toStdString() << "; passed "
                               << jalan.join(QLatin1Char(' ')).toStdString();
    return jalan;
}

// The account button of a run window reached with Tab, Enter opening the
// account picker, the code typed and searched with Enter, Enter picking it
// into `kode`; the window active again. Call under ASSERT_NO_FATAL_FAILURE.
inline void akun_dengan_enter(QWidget* form, QPushButton* tombol, QLineEdit* kode, const QString& akun) {
    langkah_ke(tombol);
    enter();
    QWidget* p = ui::forms().existing(QStringLiteral("Dperkiraan_sok"));
    ASSERT_NE(p, nullptr) << "Enter on the account button opens the picker";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->window()));
    ketik(akun);
    enter();  // searched; the list found has the focus
    enter();
    EXPECT_EQ(kode->text(), akun) << "searched and picked with Enter";
    aktifkan(form);
}

// Walks a form from the focused field to `simpan` as a clerk does: on each
// field it lands on it types the text given for it (by object name) and
// presses Enter; an address box takes Enter as a new line, so Tab leaves it,
// and Tab passes over a button the clerk does not want. Returns the fields
// typed into, in the order they were reached.
inline QStringList isi_sampai(QWidget* simpan, const std::map<QString, QString>& isi) {
    QStringList diisi;
    for (int langkah = 0; langkah < 80 && fokus() && fokus() != simpan; ++langkah) {
        QWidget* w = fokus();
        const auto it = isi.find(w->objectName());
        if (it != isi.end() && !diisi.contains(w->objectName())) {
            diisi << w->objectName();
            ketik(it->second);
        }
        if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QPushButton*>(w))
            tekan(Qt::Key_Tab);
        else
            enter();
    }
    return diisi;
}

// The names of the fields `isi` fills, sorted.
inline QStringList nama_nama(const std::map<QString, QString>& isi) {
    QStringList out;
    for (const auto& [k, v] : isi) out << k;
    out.sort();
    return out;
}

// The first row `sql` reads, its columns joined by "|", a double with
// `desimal` decimals (a negative count: as many as it needs); "(no row)"
// without one.
inline QString baris_satu(db::Connection& conn, const QString& sql, const QVariantList& args, int desimal) {
    auto q = conn.query(sql, args);
    if (!q.next()) return QStringLiteral("(no row)");
    QStringList kolom;
    for (int i = 0; i < q.columnCount(); ++i) {
        const QVariant v = q.value(i);
        if (v.typeId() != QMetaType::Double)
            kolom << v.toString();
        else
            kolom << (desimal < 0 ? QString::number(v.toDouble(), 'g', 15) : QString::number(v.toDouble(), 'f', desimal));
    }
    return kolom.join(QLatin1Char('|'));
}

// The first (or last) detail account of the sample chart under `awal`.
inline QString akun_sampel(db::Connection& conn, const char* awal, bool terakhir = false) {
    return conn
        .scalar(QStringLiteral("SELECT %1(perkiraan) FROM coa WHERE tingkat = 'D' AND perkiraan LIKE ?")
                    .arg(terakhir ? QStringLiteral("MAX") : QStringLiteral("MIN")),
                {QString::fromLatin1(awal) + QLatin1Char('%')})
        .toString();
}

}  // namespace test
