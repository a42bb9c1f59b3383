// A prompter that lets a test look at a form while a run is under way: the
// batch-run guard asks its question from inside the run, so `saat_tanya`
// sees the form as the run holds it. Every message and question is kept.
#pragma once

#include "ui/prompter.h"

#include <QStringList>
#include <functional>

namespace test {

class PrompterSaatTanya final : public ui::Prompter {
public:
    std::function<void()> saat_tanya;
    bool jawab = true;
    QStringList teks;
    void message(const QString& t, const QString&, ui::Icon) override { teks << t; }
    bool ask(const QString& t, const QString&, ui::Icon) override {
        teks << t;
        if (saat_tanya) saat_tanya();
        return jawab;
    }
};

}  // namespace test
