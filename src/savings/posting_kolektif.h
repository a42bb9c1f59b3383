// The collective run behind "Posting": one card line per account of the
// frozen set of the user's last recap, every account moved, and one journal for
// the whole run (the contra line, then one line per savings product in the
// order the products were first met).
//
// The run is whole or nothing: the batch-run guard asks first, then the run
// date, the card lines, the accounts, the counters and the journal are written
// in one transaction under the save lock. A failure rolls all of it back and
// keeps the lock taken until the reset, as batch postings do, so that someone
// looks before the next save; a refusal before the first write (nothing left
// to post, an account the journal would name is missing or not a detail
// account) gives the lock back, since there is nothing to look at.
#pragma once

#include "savings/kolektif.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

namespace savings {

// What the form hands over besides the frozen set.
struct MasukanPosting {
    QDate tanggal;                 // the posting date: card lines, accounts, journal
    QString perkiraan, deskripsi;  // the contra account, as the picker gave it
    QString uraian;                // the selection description
    QString catatan;               // the remark of the mandatory form
};

struct HasilPosting {
    bool dijalankan = false;  // false: a second run in the month was declined
    int rekening = 0;         // accounts posted
    double total = 0;
    QString nomor_jurnal;
};

inline constexpr const char* kBelumAdaData = " Belum ada data !";

// Called after each account with the accounts done and the accounts to do.
using KemajuanPosting = std::function<void(int selesai, int jumlah)>;

// The run. Refuses with "Data harus dilengkapi ! " when the contra account is
// empty and with the form's empty-set text when the recap froze no account, nothing
// written. Then the guard of the form's kind asks before a second run in the
// month; No gives `dijalankan` false and nothing is written. Under the lock
// every account of the set is read again and one that no longer qualifies is
// left out; when none is left, the same text; an account the journal
// would name that is missing gives the posting's refusal ("Data tidak
// ditemukan : " and the number); both give the lock back. Any other failure
// after the lock: " Ada kesalahan Proses ..." (a refusal in the system's own
// words comes back as it is), nothing kept, lock taken.
//
// The SHU run refuses before its first write (the lock given back), naming
// them, accounts whose member or product is missing; under the lock it credits each member's SHU (savings +
// loans, to the cent) once, into the member's first account of the set in
// code order (the others get a line of 0), accrues interest as a deposit
// does, and clears the member's SHU.
//
// The mandatory run credits each account the deposit this user's list showed
// and the recap stored, and changes nothing else on the account; its card lines and
// journal carry the remark and the selection description.
HasilPosting posting_kolektif(db::Connection& conn, const BentukKolektif& b, const MasukanPosting& m,
                              const KemajuanPosting& kemajuan = {});

// What a member was paid by an SHU deposit, as the member's columns held it.
struct ShuDisetor {
    QString NoAng;
    double shupin = 0, shusim = 0;
};

// The record of the divisions' deposits, kept by the subsystem that divides
// the surplus and registered by it as it registers. The SHU run asks it,
// under the lock, which members were already paid the division their SHU
// belongs to: such a member with nothing left to pay is left out of the run,
// and a run that leaves out every account refuses before its first write
// with `pesan` (naming the division). After the run it hands over what each
// member was paid, with the posting date and the journal's number.
struct LangkahSetoranShu {
    std::function<QSet<QString>(db::Connection&)> sudah_dibayar;  // member numbers, case-folded
    std::function<QString(db::Connection&)> pesan;
    std::function<void(db::Connection&, const std::vector<ShuDisetor>&, const QDate&, const QString&)> catat;
};
void set_langkah_setoran_shu(LangkahSetoranShu langkah);

}  // namespace savings
