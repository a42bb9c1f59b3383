// Every message box and yes/no question of the program goes through the
// prompter: the program shows real message boxes, tests install a scripted one
// that records what was shown and gives the answers the test chose.
#pragma once

#include <QString>
#include <deque>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

namespace ui {

enum class Icon { None, Information, Warning, Critical, Question };

// The program's title: the title of a message box given none of its own.
inline constexpr const char* kJudulProgram = "Norvatesk Accounting";

class Prompter {
public:
    virtual ~Prompter() = default;
    // A message with an OK button. An empty title shows the program's title.
    virtual void message(const QString& text, const QString& title = {}, Icon icon = Icon::None) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(const QString& text, const QString& title = {}, Icon icon = Icon::Question) = 0;
    virtual void beep() {}
};

// The prompter every form uses.
Prompter& prompter();
// Replaces it (tests); returns the previous one. Does not take ownership.
Prompter* set_prompter(Prompter* p);

// The message box the program shows: a message with "OK", or a question with
// "Ya" and "Tidak", which the keys Y and N answer as the questions say ("Yes
// (Y) : ...", "No (N) : ..."). An empty title shows the program's title.
std::unique_ptr<QMessageBox> kotak_pesan(const QString& text, const QString& title, Icon icon, bool tanya,
                                         QWidget* parent = nullptr);

// Real message boxes, parented to the active window.
class BoxPrompter final : public Prompter {
public:
    void message(const QString& text, const QString& title, Icon icon) override;
    bool ask(const QString& text, const QString& title, Icon icon) override;
    void beep() override;
};

// Records every message and question; answers questions from a queue (Yes when
// the queue is empty, unless `defaultAnswer` says otherwise).
class ScriptedPrompter final : public Prompter {
public:
    struct Shown {
        QString text;
        QString title;
        Icon icon;
        bool question;
    };

    ScriptedPrompter();   // installs itself
    ~ScriptedPrompter() override;  // puts the previous prompter back

    void message(const QString& text, const QString& title, Icon icon) override;
    bool ask(const QString& text, const QString& title, Icon icon) override;
    void beep() override { ++beeps; }

    void answer(bool yes) { answers.push_back(yes); }
    const Shown& last() const { return shown.back(); }
    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }
    void clear() { shown.clear(); }

    std::vector<Shown> shown;
    std::deque<bool> answers;
    bool defaultAnswer = true;
    int beeps = 0;

private:
    Prompter* previous_;
};

}  // namespace ui
