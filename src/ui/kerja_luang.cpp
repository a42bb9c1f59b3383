/*
 * Runs a piece of work in steps from a single-shot timer, returning to the event loop between
 * them. mulai stores the functions and starts the timer; each timeout asks siap_, runs one step
 * and starts the timer again while more remain. An empty langkah_ means that no work is pending.
 */
#include "ui/kerja_luang.h"

#include "db/connection.h"

#include <exception>
#include <memory>

namespace ui {

KerjaLuang::KerjaLuang(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &KerjaLuang::satu_langkah);
}

namespace {
// How long a step waits before asking again whether it may run.
constexpr int kTungguMs = 50;
}  // namespace

void KerjaLuang::mulai(Langkah langkah, Selesai selesai, Siap siap) {
    langkah_ = std::move(langkah);
    selesai_ = std::move(selesai);
    siap_ = std::move(siap);
    timer_.start(0);
}

void KerjaLuang::hitung(std::function<db::Connection&()> conn, db::JumlahBertahap j,
                        std::function<void(const db::JumlahBertahap&)> tampil) {
    // Shared, so that the steps add to the same figures that tampil gets at the end.
    auto p = std::make_shared<db::JumlahBertahap>(std::move(j));
    mulai([conn, p] { return p->langkah(conn()); }, [p, tampil = std::move(tampil)] { tampil(*p); },
          [conn] { return conn().transactionDepth() == 0; });
}

void KerjaLuang::batal() {
    timer_.stop();
    langkah_ = nullptr;
    selesai_ = nullptr;
    siap_ = nullptr;
}

bool KerjaLuang::jalan_satu() {
    if (!langkah_) return true;
    bool lagi = false;
    try {
        lagi = langkah_();
    } catch (const std::exception& e) {
        qWarning("idle work dropped: %s", e.what());
        batal();
        return true;
    }
    if (lagi) return false;
    // Taken out first: what is delivered may start new work.
    Selesai s = std::move(selesai_);
    batal();
    if (s) s();
    return true;
}

void KerjaLuang::satu_langkah() {
    // Asked again before each step, not just the first, since a transaction may open between two
    // of them.
    if (siap_ && !siap_()) {
        timer_.start(kTungguMs);
        return;
    }
    // Not restarted when the work ended: if the delivery called mulai, the timer is already set
    // for the new work.
    if (!jalan_satu()) timer_.start(0);
}

}  // namespace ui
