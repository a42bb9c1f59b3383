// The time-deposit interest window `PostingHutangD`: the posting date and the
// interest expense account; "Rekap Jasa" computes, stores and previews the
// day's interest and tax of the deposits that earn today, and only then lets
// "Posting Jasa", "Backup" and "Excel" go.
#pragma once

#include "savings/bunga_berjangka.h"
#include "savings/jendela_jasa_form.h"

#include <optional>

namespace savings {

class PostingHutangD : public JendelaJasa {
public:
    explicit PostingHutangD(QWidget* parent = nullptr);
    ~PostingHutangD() override;

    QPushButton *Command1, *Command2;  // "Rekap Jasa", "Posting Jasa"

    // The last recap that reached its preview.
    const std::optional<RekapBerjangka>& rekap() const { return rekap_; }

private:
    void hitung();
    void posting();

    std::optional<RekapBerjangka> rekap_;
};

}  // namespace savings
