// Menu, the side form of the main window: nineteen buttons in five columns
// (JURNAL, DATA, PINJAMAN, SIMPANAN, KAS & BANK), each a transparent label
// `Label6`..`Label24` over its picture, lit by `Image1`..`Image19` while the
// mouse is over it. Closing it ends the program.
#pragma once

#include <QSet>
#include <QWidget>
#include <vector>

class QLabel;

namespace core {

// Opens `form` through the registry and sets the caller's mode: the buttons
// named in `tampil` are made visible, those in `sembunyi` hidden (names
// comma-separated). nullptr when the form is missing or refused.
QWidget* buka_form_mode(const QString& form, const QString& tampil = {}, const QString& sembunyi = {});

class Menu : public QWidget {
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);

    QWidget* Picture2;
    QLabel* label(const QString& name) const;  // Label6 .. Label24
    QLabel* gambar(const QString& label) const;  // the highlight of a label

    // A button shows when its form is registered and the rights leave it on.
    void segarkan(const QSet<QString>& mati);

signals:
    void ditutup();
    void disentuh();  // the mouse came over the side form

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sorot(QLabel* image);  // shows one highlight (nullptr: none)

    std::vector<QLabel*> labels_;
    std::vector<QLabel*> images_;
};

}  // namespace core
