// Work a form does while the user's keys are idle: a step at a time, each
// from a zero timer, so that keys and paints queued meanwhile come first. A
// form starts it after showing its rows and takes the result when the last
// step is done:
//
//   kerja_ = new ui::KerjaLuang(this);
//   kerja_->hitung(core::db, ringkasan_bertahap(s), [this](const db::JumlahBertahap& j) { tampil(j); });
//
// Starting again drops the work that ran (a list filled again); so do
// batal() and the owner's end, and nothing of dropped work is delivered. A
// step that throws ends the work without delivering: the warning is logged
// and the figures stay as the form left them. A step waits while `siap`
// says no: work on the one connection must not read inside a transaction a
// save holds open behind its question box.
#pragma once

#include "db/jumlah_bertahap.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace db {
class Connection;
}

namespace ui {

class KerjaLuang : public QObject {
    Q_OBJECT
public:
    // A step: true while more remain.
    using Langkah = std::function<bool()>;
    using Selesai = std::function<void()>;
    using Siap = std::function<bool()>;

    explicit KerjaLuang(QObject* parent);

    void mulai(Langkah langkah, Selesai selesai, Siap siap = {});
    // The count and sums of `j` read a range at a time on the connection
    // `conn` gives, never while a transaction is open on it, and given to
    // `tampil` once whole.
    void hitung(std::function<db::Connection&()> conn, db::JumlahBertahap j,
                std::function<void(const db::JumlahBertahap&)> tampil);
    void batal();
    bool berjalan() const { return bool(langkah_); }

private:
    void satu_langkah();
    // True once the work ended, by its last step or a failure.
    bool jalan_satu();

    QTimer timer_;
    Langkah langkah_;
    Selesai selesai_;
    Siap siap_;
};

}  // namespace ui
