// The form "Edit Tanggal Terakhir Posting" (`EditPosting`); its logic is in editposting.h.
#pragma once

#include "core/editposting.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace core {

class EditPosting : public QWidget {
    Q_OBJECT
public:
    explicit EditPosting(QWidget* parent = nullptr);

    QLineEdit* Text[15] = {};        // Text[1] .. Text[14]
    QDateEdit* DTPicker[15] = {};    // DTPicker[1] .. DTPicker[14]
    QPushButton* Command1;           // Simpan
    QPushButton* Command2;           // Keluar

public slots:
    void simpan();
};

}  // namespace core
