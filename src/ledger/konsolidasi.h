// Consolidation: the movements of one month of the open database (the source)
// sent as one journal into another database of the same kind (the target).
// Every detail account whose `link` names a target account sends the month's
// total debits and total credits as a debit line and a credit line on that
// account. The target journal is posted there like any other journal, so its
// running totals follow its lines.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

namespace ledger {

struct Periode {
    int bulan = 0;  // 1..12
    int tahun = 0;
    QDate awal() const { return QDate(tahun, bulan, 1); }
    QDate akhir() const { return awal().addMonths(1).addDays(-1); }
};

// Reads the month and year as typed in the period chooser; refuses a month
// outside 1..12 or a year that is no four-digit number.
Periode baca_periode(const QString& bulan, const QString& tahun);

struct MutasiAkun {
    QString perkiraan;
    QString deskripsi;
    QString link;
    double debet = 0;   // the month's debits
    double kredit = 0;  // the month's credits
    double saldo = 0;   // net movement by the group's normal side
};

struct HasilMutasi {
    std::vector<MutasiAkun> akun;   // every detail account, with or without movement
    QStringList bukan_detail;       // accounts of month lines that are not detail accounts
};

// The month's movement per detail account, from one grouped query over the
// month's lines. Reads only.
HasilMutasi hitung_mutasi(db::Connection& conn, const Periode& p);

// "Hitung Mutasi": writes the movement into the scratch columns `debet2`,
// `kredit2`, `saldo2` of the detail accounts (zero where there is none), in
// one transaction, as the statements do.
HasilMutasi simpan_mutasi(db::Connection& conn, const Periode& p);

// Opens the target by its path (a file or a server address) with the
// program's password, as it is: no table is added and no upgrade run there.
// Refuses the open database itself; a target that does not open as a database
// of this program gives "Database tujuan tidak ditemukan !"; one of another
// schema version is refused with a message naming it (without credentials).
std::unique_ptr<db::Connection> buka_tujuan(db::Connection& sumber, const QString& lokasi);

struct BarisKirim {
    QString perkiraan;  // target account
    QString deskripsi;
    double debet = 0;
    double kredit = 0;
};

// What the send would write, after every check: accounts with a movement and
// no link, links missing from the target (or not detail accounts there), and
// lines that do not balance to the cent are refused with a UserError naming
// the accounts. Nothing to send gives "Link perkiraan tujuan belum diisi !".
std::vector<BarisKirim> siapkan_kiriman(db::Connection& sumber, db::Connection& tujuan, const Periode& p);

// "Cek Link": the same checks; returns the text the form shows on success.
QString cek_link(db::Connection& sumber, db::Connection& tujuan, const Periode& p);

struct Kiriman {
    QDate tanggal;
    QString keterangan;
    Periode periode;
};

// "Konsolidasi", in two steps, each under this database's save lock. First,
// in the source's transaction: sends of this month recorded as under way that
// the target's `konsolidasi_masuk` holds from this database are recorded
// (when one is found, nothing is sent and a UserError says whose send it was;
// see the recovery rule in the source), and so is one recovered by another
// user that its sender sends again; the GL number is drawn from the source's
// counter, never one the target already holds, and the send is recorded as
// under way (`konsolidasi_keluar`: number, target without credentials, month,
// sender). Then, in a second source transaction, one transaction on the
// target posts the header (`no_ref` "Konsolidasi", `status` 'ko') and its
// lines and records in `konsolidasi_masuk` that this database sent it (its
// address without credentials), and the source records the send as complete:
// no other send of this database looks at the target between the two. A
// failure before the target commits leaves both databases as they were (the
// number given back unless another save drew since) and the lock free; a
// failure after it leaves the send under way, and the next send of that month
// to the target records it instead of sending it twice. A second send while
// one is writing waits for it, or is refused with the save lock's message.
// A target that stays busy with a save of its own (a send from it into this
// database among them) refuses the send with kTujuanSibuk, nothing sent.
// Two completed sends of one month are two journals. Returns the journal
// number.
QString kirim_konsolidasi(db::Connection& sumber, db::Connection& tujuan, const Kiriman& k);
inline const QString kTujuanSibuk =
    QStringLiteral("Database tujuan sedang menyimpan data lain (misalnya konsolidasi dari database tujuan ke database "
                   "ini). Tidak ada yang dikirim; coba lagi sebentar lagi !");

// Runs once the target has committed a send and before this database records
// it as complete: the moment a send whose last step is lost stops at. Tests
// put another workstation's send there. Returns the previous one.
using SesudahTujuan = std::function<void()>;
SesudahTujuan set_sesudah_tujuan(SesudahTujuan f);

}  // namespace ledger
