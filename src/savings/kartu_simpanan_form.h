// The card grid of the desk's card mode: a model over the account's lines,
// newest first, three empty rows below them, every second line tinted.
#pragma once

#include "savings/simpanan.h"

#include <QAbstractTableModel>
#include <vector>

namespace savings {

class ModelKartu : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolom { kTanggal, kNomor, kSandi, kDebet, kKredit, kSaldo, kKeterangan, kJumlahKolom };

    explicit ModelKartu(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The lines newest first, under the heads shown after a pick.
    void isi(std::vector<BarisKartu> baris);
    // No line, under the heads of an empty card.
    void kosongkan();
    int jumlah_baris() const { return int(baris_.size()); }
    bool berwarna(int baris) const { return baris < jumlah_baris() && baris % 2 == 1; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    std::vector<BarisKartu> baris_;
    bool terpilih_ = false;
};

}  // namespace savings
