// The search panel of the long lists: "search by" options, the text, the
// search button and "Batal". The button is open only while a text is typed;
// Enter on an option goes to the text, Enter in the text searches. The panel
// says which option was chosen (`cari`); what each option searches stays with
// the form:
//
//   cari_ = new ui::PanelCari({{"No Simpanan", "Nama Penabung"}, "Berdasarkan :",
//                              "Tulis data yang dicari :", "Mulai cari", "Command5"}, Frame4);
//   connect(cari_, &ui::PanelCari::cari, this, [this](int opsi) { cari_pada(kolom[opsi]); });
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

struct BentukPanelCari {
    QStringList opsi;    // the options' captions, named Option1, Option2, ...
    QString label_opsi;  // a caption above the options (may be empty)
    QString label_teks;  // before the text
    QString tombol_cari; // the search button, named Command2
    QString nama_batal;  // the name of "Batal"
    // Enter in the text searches even when it is empty (otherwise only while
    // the search button is open).
    bool enter_tanpa_teks = false;
};

class PanelCari : public QWidget {
    Q_OBJECT
public:
    PanelCari(BentukPanelCari bentuk, QWidget* parent);

    std::vector<QRadioButton*> opsi;
    QLineEdit* Text1;       // the search text
    QPushButton* Command2;  // the search button
    QPushButton* batal;     // "Batal"

    // The chosen option, -1 without one.
    int opsi_terpilih() const;
    // Clears the text (the search button closes with it).
    void kosongkan();

public slots:
    // Emits `cari` with the chosen option; nothing without one.
    void mulai_cari();

signals:
    void cari(int opsi);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

}  // namespace ui
