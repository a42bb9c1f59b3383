// The monthly interest run behind "Posting Jasa" (flat, annuity and effective
// loans): each loan of the frozen set of the user's last recap (posting_jasa.h)
// is charged its interest `tbunga`: a card line, `pinjaman`, `totalbunga` and
// the SHU accrual `shu` raised, and, with the interest split on, the
// borrower's share into his savings account; one journal for the whole run:
// interest receivable ('bg') against the income account and the ledger
// accounts of the savings products that took a share.
//
// The run is whole or nothing: the run date, the lines, the loans, the
// accounts, the counters and the journal are written in one transaction under
// the save lock (core::simpan_posting). A failure rolls all of it back and
// keeps the lock taken until the reset; a refusal before the first write gives
// it back.
#pragma once

#include "loans/gerak_pinjaman.h"
#include "loans/posting_jasa.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace db {
class Connection;
class Query;
}

namespace loans {

// What the form hands over besides the frozen set.
struct MasukanJasa {
    QDate tanggal;                 // the posting date: card lines, savings lines, journal
    QString perkiraan, deskripsi;  // the income account, as the picker gave it
    QString uraian;                // the selection description of the recap (`Text2`)
};

struct HasilJasa {
    bool dijalankan = false;  // false: a second run in the month was declined
    int pinjaman = 0;         // loans charged
    int split = 0;            // of them, with a share into savings
    double total = 0;         // the interest charged
    double total_split = 0;   // the shares, each to the cent
    QString nomor_jurnal;
    QStringList dilewati;     // codes of the frozen loans left out, in the set's order
};

// The message naming the loans the run left out.
QString pesan_jasa_tidak_diposting(const QStringList& kode);

// After each loan of the set, with the loans done and the loans to do.
using KemajuanJasa = std::function<void(int selesai, int jumlah)>;

// The run. Before the lock, with nothing written: "Data harus dilengkapi ! "
// (an empty income account), a posting date outside the transaction dates,
// the guard of the form's kind (No gives `dijalankan` false and the form
// closes), " Belum ada data peminjam !" when the recap froze no loan, and the
// accounts of 'bg', 'rl' and the income account, each of which must be a
// detail account of the chart (the refusal names every offender at once). Under the lock every
// loan of the set is read again and charged only as the recap showed it: a
// loan no longer active, of another method, owing below 1, or whose interest
// or amount differs from its recap row (another "Tampilkan", a posting or a
// desk transaction since) is left out and named in `dilewati`; when none is
// left the run is refused naming them, and the lock given back, as for a
// savings product account that the journal may not name, and for an interest
// or a total beyond the amount ceiling ("Jasa pinjaman <kode>", "Total
// posting"). A loan's share goes to savings when the split is on, its
// product's rate is above 0 and its savings account and that account's
// product with a ledger account exist; every share is posted to the cent, so
// the savings cards of a ledger account add up to its journal lines.
HasilJasa posting_jasa(db::Connection& conn, const BentukJasa& b, const MasukanJasa& m,
                       const KemajuanJasa& kemajuan = {});

// One loan as the run charges it: `jasa` the interest, `ubah` the values the
// run's own columns take (bound before the loan's id, after `pinjaman`,
// `totalbunga`, `shu` and, when the run bills the interest up to its date,
// `tbunga` and `tanggal`).
struct TagihanJasa {
    qint64 id = 0;
    QString kode, nama;
    QString produk;  // the loan product's name, as `pelanggan.perkiraan` holds it
    QString kodes;   // the savings account the interest is split into
    QString keterangan;  // its method, as `pelanggan.keterangan` holds it
    double pinjaman = 0, totalbunga = 0, shu = 0, jasa = 0;
    int ke = 0;
    PinjamanTersimpan gerak;  // the loan as the run's movement reads it
    QVariantList ubah;
};

// The loan's columns a run reads first, in this order, their number (the
// run's own columns are read from there on), and the loan they make (without
// its interest and changes, which are each run's own).
extern const QString kKolomTagihan;
inline constexpr int kJumlahKolomTagihan = 6 + kJumlahKolomGerak;
TagihanJasa tagihan_dari(const db::Query& q);

// What the interest runs differ by; the run itself is one.
struct AturanJasa {
    QString kode_posting;       // the run's kind in `posting`
    QString keterangan_kartu;   // the loan card line's text
    QString no_ref_jurnal;      // the journal header's reference
    QString keterangan_jurnal;  // the journal header's text (cut to 50)
    // Before the lock, with nothing written: throws when there is nothing to post.
    std::function<void(db::Connection&)> ada;
    // Under the lock: the loans to charge, in the run's order; the codes of
    // those it leaves out go to the second argument.
    std::function<std::vector<TagihanJasa>(db::Connection&, QStringList&)> tagihan;
    // Extra assignments of the loan update, matching `TagihanJasa::ubah`.
    QString ubah_kolom;
    // The charge bills a revolving loan's interest up to the run's date: the
    // loan's accrued interest and last movement, as the movement leaves them
    // (loans::gerakkan_pinjaman), are written too.
    bool tagih_berjalan = false;
};

// The run for any of them on the run frame (ledger/jalan_run.h), its loan
// card lines through loans::KartuRun: the guard, the lock, card lines, loans,
// shares, the journal and the run date, as `posting_jasa` above.
HasilJasa jalankan_jasa(db::Connection& conn, const AturanJasa& a, const MasukanJasa& m,
                        const KemajuanJasa& kemajuan = {});

}  // namespace loans
