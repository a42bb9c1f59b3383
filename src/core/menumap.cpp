#include "core/menumap.h"

#include "core/session.h"

#include <array>

namespace core {

namespace {

using A = Aksi;

// Order is the order of the menu; a submenu comes before its entries. No two
// entries of one menu share a letter: Alt and the letters reach each one.
const EntriMenu kMenu[] = {
    {"mfile", "&File Data", "", 1, A::Submenu},
    {"m", "Membuat &Database Baru", "mfile", 2, A::Form, "databasebaru"},
    {"m101", "&Ubah Lokasi Database", "mfile", 3, A::Form, "database", "", "Command1"},
    {"MnBD", "B&ack Up Database", "mfile", 43, A::Form, "Optimasi2", "", "CmdSimpan3"},
    {"m99", "&Compress Database", "mfile", 4, A::Form, "Optimasi"},

    {"moper", "&Operasional", "", 0, A::Submenu},
    {"mjurnal", "&Jurnal", "moper", 6, A::Submenu},
    {"m11", "Daftar J&urnal", "mjurnal", 7, A::Form, "Hjurnal"},
    {"m12", "Mem&buat Jurnal Baru", "mjurnal", 8, A::Form, "Isijurnal"},
    {"m83", "Daftar &Saldo", "mjurnal", 11, A::Form, "DSaldo"},
    {"m82", "&Rekonsiliasi Perkiraan", "mjurnal", 32, A::Form, "valid"},
    {"ks1", "&Konsolidasi Neraca", "mjurnal", 44, A::Form, "Konsolidasi"},
    {"", "", "mjurnal", 0, A::Pemisah},
    {"m13", "&Daftar Perkiraan", "mjurnal", 9, A::Form, "perkiraan"},
    {"sk", "&Grup Perkiraan", "mjurnal", 0, A::Form, "sak"},
    {"m14", "&Perkiraan Penghubung", "mjurnal", 10, A::Form, "Hubung"},

    {"m2", "&Master Data", "moper", 12, A::Submenu},
    {"m20", "Daftar &Anggota", "m2", 12, A::Form, "DAnggota"},
    {"m21", "Daftar &Penabung", "m2", 12, A::Form, "DPemasok"},
    {"m23", "Daftar Pe&minjam", "m2", 12, A::Form, "Dpelanggan"},
    {"m24", "Daftar A&valis", "m2", 15, A::Form, "Dsales", "", "Command3"},
    {"", "", "m2", 0, A::Pemisah},
    {"m25", "&Hitung SHU", "m2", 45, A::Form, "resetshu"},
    {"mkolek", "&Kolektibilitas Pinjaman", "m2", 46, A::Form, "npl"},

    {"m3", "Transaksi &Pinjaman", "moper", 16, A::Submenu},
    {"m31", "&Transaksi Pinjaman", "m3", 17, A::Form, "bpiutang", "Pinjaman"},
    {"m32", "&Daftar Transaksi Pinjaman", "m3", 65, A::Form, "DPinjaman"},
    {"", "", "m3", 0, A::Pemisah},
    {"mpos1", "&Posting Tagihan (Pend) Jasa", "m3", 0, A::Submenu},
    {"mpos", "&Flat", "mpos1", 18, A::Form, "PostingPiutang"},
    {"mpos4", "&RC (Harian)", "mpos1", 19, A::Form, "PostingPiutangR"},
    {"mpos6", "&Anuitas", "mpos1", 47, A::Form, "PostingPiutangA"},
    {"mpos5", "&Efektif (menurun)", "mpos1", 48, A::Form, "PostingPiutangE1"},
    {"mpo1", "Pem&bayaran Angsuran", "m3", 0, A::Submenu},
    {"mpo", "&Flat", "mpo1", 49, A::Form, "POFlat"},
    {"mpoa", "&Anuitas", "mpo1", 50, A::Form, "POAnui"},
    {"POe", "&Efektif", "mpo1", 51, A::Form, "POEfek"},
    // A run that posts for every loan takes the right of its neighbours: the
    // no-interest run is the effective run's twin.
    {"mPOst", "&Tanpa Jasa", "mpo1", 51, A::Form, "POST"},
    {"MnRea", "&Realisasi Kolektif", "m3", 52, A::Form, "RealisasiKol"},

    {"m5", "Transaksi &Simpanan", "moper", 20, A::Submenu},
    {"m51", "&Transaksi Simpanan", "m5", 21, A::Form, "bhutang", "Tab/Dep"},
    {"m53", "&Daftar Transaksi Simpanan", "m5", 66, A::Form, "DSimpanan"},
    {"", "", "m5", 0, A::Pemisah},
    {"mpos2", "&Posting Jasa Simpanan", "m5", 22, A::Form, "PostingHutang"},
    {"mpos3", "P&osting Jasa Simp Berjangka", "m5", 23, A::Form, "PostingHutangD"},
    {"mpos4h", "Posting Poton&gan Simpanan", "m5", 53, A::Form, "PostingHutangBy"},
    {"msw", "Posting &Simpanan Wajib", "m5", 54, A::Form, "POTab"},
    {"MnSM", "Posting Saldo &Minimum", "m5", 55, A::Form, "PostingHutangSM"},
    {"MnSKol", "Posting Setoran &Kolektif", "m5", 56, A::Form, "SetoranKolektif"},
    {"ppkol", "Posting Pe&narikan Kolektif", "m5", 68, A::Form, "PenarikanKolektif"},
    // Pays every member's SHU into their voluntary savings in one run: the
    // right of the collective voluntary deposit beside it.
    {"psk", "Posting S&HU Kolektif", "m5", 56, A::Form, "setoranshu"},
    {"", "", "m5", 0, A::Pemisah},
    {"m52", "Simp &Berjangka Jatuh Tempo", "m5", 24, A::Form, "DJT"},

    {"m6", "&Kas-Bank", "moper", 25, A::Submenu},
    {"m61", "&Transaksi Kas-Bank", "m6", 26, A::Form, "Tkas"},
    {"m63", "&Daftar Transaksi Kas", "m6", 59, A::Form, "DKasBank"},
    {"", "", "m6", 0, A::Pemisah},
    {"m62", "Daftar &Bank", "m6", 27, A::Form, "Bank"},

    {"m8", "&Setup", "", 28, A::Submenu},
    {"mta", "&Setup Properties", "m8", 57, A::Form, "Tambahan"},
    {"MNSpasi", "Setup K&artu", "m8", 58, A::Submenu},
    {"MNSpasi1", "Kartu &Simpanan", "MNSpasi", 0, A::Form, "KonfigurasiSpasi"},
    {"MNSpasi2", "Kartu &Pinjaman", "MNSpasi", 0, A::Form, "KonfigurasiSpasi2"},
    {"m888", "Setup Pr&oduk Simpanan", "m8", 29, A::Form, "DPRODUK"},
    // The loan products set credit limits and the share of interest paid into
    // savings: they take the right of their neighbour, the savings products.
    {"mnuProdukP", "Setup Produk &Pinjaman", "m8", 29, A::Form, "DProdukP"},
    {"m88", "Setup Kode San&di", "m8", 30, A::Form, "DSandi"},
    {"m84", "Setup Data &Koperasi", "m8", 60, A::Form, "perusahaan"},
    {"m841", "Setup Data Pen&gurus", "m8", 61, A::Form, "pengurus"},

    {"mpass", "User / Pass&word", "", 33, A::Submenu},
    {"m9", "&Tambah User", "mpass", 34, A::Form, "frmtambah"},
    {"m91", "&Edit Password", "mpass", 35, A::Form, "ganti"},
    {"m92", "Edit &Hak Akses", "mpass", 36, A::Form, "Userlist"},

    {"mll", "&Lain-lain", "", 0, A::Submenu},
    {"chat", "&Chat Dengan Kami", "mll", 0, A::Chat},
    {"supportonline", "Support &Online - Remote Jarak Jauh", "mll", 0, A::Remote},
    {"", "", "mll", 0, A::Pemisah},
    {"m810", "Mencari &Data Tidak Balance", "mll", 62, A::Form, "JurnalSalah"},
    {"metp", "Edit &Tanggal Posting (manual)", "mll", 63, A::Form, "EditPosting"},
    {"m87", "Re&set (unlock saving)", "mll", 37, A::Form, "multiuser"},
    {"mnrs", "Cek &Regional Setting", "mll", 0, A::Regional},
    {"mnvr", "Info &Versi", "mll", 0, A::InfoVersi},

    {"m85", "&Daftar Laporan", "", 5, A::Form, "Laporan"},
    {"mCal", "&Calculator", "", 0, A::Kalkulator},
    {"mkel", "&Keluar", "", 0, A::Keluar},
};

const EntriTombol kIkon[] = {
    {"ikon1", "Hjurnal", "Daftar Jurnal"},
    {"ikon2", "Dpelanggan", "Daftar Peminjam"},
    {"ikon3", "DPemasok", "Daftar Penabung"},
    {"ikon4", "bhutang", "Transaksi Simpanan"},
    {"ikon5", "bpiutang", "Transaksi Pinjaman"},
    {"ikon6", "Tkas", "Transaksi Kas-Bank"},
};

const EntriTombol kSamping[] = {
    {"Label6", "Hjurnal", "Jurnal", 0},
    {"Label7", "DSaldo", "Saldo", 0},
    {"Label8", "valid", "Rekonsiliasi", 0},
    {"Label9", "Konsolidasi", "Konsolidasi", 0},
    {"Label10", "DAnggota", "Anggota", 1},
    {"Label11", "DPemasok", "Penabung", 1},
    {"Label12", "Dpelanggan", "Peminjam", 1},
    {"Label13", "Dsales", "Avalis", 1, "Command3", "Command1,Command4"},
    {"Label14", "bpiutang", "Transaksi Pinjaman & Kartu Pinjaman", 2},
    {"Label15", "DPinjaman", "Daftar Transaksi Pinjaman", 2},
    {"Label16", "PostingPiutang", "Posting Bunga Flat", 2},
    {"Label17", "POFlat", "Posting Angsuran Flat", 2},
    {"Label18", "bhutang", "Transaksi Simpanan & Kartu Simpanan", 3},
    {"Label19", "DSimpanan", "Daftar Transaksi Simpanan", 3},
    {"Label20", "PostingHutang", "Posting Bunga Simpanan", 3},
    {"Label21", "POTab", "Posting Simpanan Wajib", 3},
    {"Label22", "Tkas", "Transaksi Kas Bank", 4},
    {"Label23", "DKasBank", "Daftar Transaksi Kas", 4},
    {"Label24", "Bank", "Bank", 4},
};

const HakForm kFormDalam[] = {
    {"SANDI", 30},  // the code entry, from the code list
    {"IsiAnggota", 64},  // the member entry, from the member list
    {"DAnggotaTA", 12},  // the inactive members, from the member list
    {"TagihanPotongan", 12},  // the deduction import, from the member list
    {"PRODUK", 29},  // the savings product entry, from the product list
    {"Isisales", 15},  // the officer entry, from the officer register
    {"IsiPemasok", 13},  // the saver entry, from the saver list
    {"PMSTA", 12},  // the inactive savers, from the saver list
    {"Isipelanggan", 14},  // the loan entry, from the borrower list
    {"Jaminan", 14},  // the collateral, from the loan entry
    {"PLGTA", 12},  // the inactive borrowers, from the borrower list
    {"Optimasi3", 4},  // the roll-up, from the backup copy of "&Compress Database"
    {"Bbantu", 11},  // the ledger card, from the balances list
    {"Anggaran", 11},  // the budget entry, from the balances list
    {"HapusJurnal", 8, "Hjurnal"},  // the deletion of every journal: a change of journals, from their list
    {"denda", 0, "bpiutang"},  // the late charge, from the loan desk
    {"IsiAnggota2", 0, "IsiAnggota"},  // a member's financial summary, from the member entry
    {"Isibank", 0, "Bank"},  // the bank entry, from the bank register
    {"IsiPerkiraan", 0, "perkiraan"},  // the account entry, from the chart of accounts
    {"jenisusaha", 0, "databasebaru"},  // the type of cooperative, from the new database
    {"Pembetulan", 0, "Hubung"},  // the correction of links, from the linking accounts
    {"ProdukP", 0, "DProdukP"},  // the loan product entry, from the product list
    {"SETUP2", 0, "DPemasok"},  // the end of the first-run set-up, from the savers' register
    // The report forms, from the report browser.
    {"Flaporan", 0, "Laporan"},
    {"Flaporan2", 0, "Laporan"},
    {"Flaporan4", 0, "Laporan"},
    {"Flaporan5", 0, "Laporan"},
    {"FLaporan7", 0, "Laporan"},
    {"FLaporan8", 0, "Laporan"},
    {"FLaporan9", 0, "Laporan"},
    {"FLaporan10", 0, "Laporan"},
    {"FLaporan12", 0, "Laporan"},
};

// Open to every logged-in user, declared one by one: the start-up reminder
// and the pickers, which return a record to a form the user already has open.
const char* const kFormBebas[] = {
    "RemindBerjangka",  // the time-deposit reminder at start-up
    // The pickers: a record chosen goes back to the form that opened it.
    "Danggota2", "Dbank", "Dpelanggan2", "DPemasok2", "DPemasok3", "Dperkiraan_sok", "DsalesPilih",
};

const std::array<const char*, 5> kKolomSamping = {"JURNAL", "DATA", "PINJAMAN", "SIMPANAN", "KAS & BANK"};

// The icons and the side buttons alike.
const std::array<std::span<const EntriTombol>, 2> kTombol = {std::span<const EntriTombol>(kIkon),
                                                             std::span<const EntriTombol>(kSamping)};

bool sama(const char* a, const QString& b) { return b.compare(QLatin1String(a), Qt::CaseInsensitive) == 0; }

// A menu entry can be chosen when its own position and those of every submenu
// above it are not '0'.
bool entri_tersedia(const Session& s, const EntriMenu& e) {
    for (const EntriMenu* p = &e; p; p = *p->induk ? cari_entri(QLatin1String(p->induk)) : nullptr)
        if (!s.hak(p->hak)) return false;
    return true;
}

}  // namespace

std::span<const EntriMenu> entri_menu() { return kMenu; }
std::span<const EntriTombol> ikon_toolbar() { return kIkon; }
std::span<const EntriTombol> tombol_samping() { return kSamping; }
std::span<const char* const> kolom_samping() { return kKolomSamping; }
std::span<const HakForm> hak_form_dalam() { return kFormDalam; }

const EntriMenu* cari_entri(const QString& kontrol) {
    if (kontrol.isEmpty()) return nullptr;
    for (const EntriMenu& e : kMenu)
        if (kontrol == QLatin1String(e.kontrol)) return &e;
    return nullptr;
}

QSet<QString> kontrol_mati(const Session& s) {
    QSet<QString> off;
    for (const EntriMenu& e : kMenu)
        if (!s.hak(e.hak)) off.insert(QLatin1String(e.kontrol));
    for (std::span<const EntriTombol> list : kTombol)
        for (const EntriTombol& t : list)
            if (!boleh_buka(s, QLatin1String(t.form))) off.insert(QLatin1String(t.kontrol));
    return off;
}

void terapkan_hak_sesi(Session& s) {
    const std::pair<int, bool Session::*> boxes[] = {{38, &Session::CHBukBes}, {39, &Session::CHKas},
                                                     {40, &Session::CHSim},    {41, &Session::CHPin},
                                                     {42, &Session::CHAng},    {67, &Session::EditKe}};
    for (const auto& [pos, box] : boxes)
        if (!s.hak(pos)) s.*box = false;
}

namespace {

// `langkah` bounds a chain of openers, so a row naming itself cannot loop.
bool boleh(const Session& s, const QString& form, int langkah) {
    if (langkah > 8) return false;
    bool ada_entri = false;
    for (const EntriMenu& e : kMenu) {
        if (e.aksi != Aksi::Form || !sama(e.form, form)) continue;
        if (entri_tersedia(s, e)) return true;
        ada_entri = true;
    }
    if (ada_entri) return false;
    for (const HakForm& h : kFormDalam)
        if (sama(h.form, form))
            return s.hak(h.hak) && (!*h.dari || boleh(s, QLatin1String(h.dari), langkah + 1));
    for (const char* f : kFormBebas)
        if (sama(f, form)) return true;
    return false;
}

}  // namespace

bool boleh_buka(const Session& s, const QString& form) { return boleh(s, form, 0); }

bool form_dikenal(const QString& form) {
    for (const EntriMenu& e : kMenu)
        if (e.aksi == Aksi::Form && sama(e.form, form)) return true;
    for (const HakForm& h : kFormDalam)
        if (sama(h.form, form)) return true;
    for (const char* f : kFormBebas)
        if (sama(f, form)) return true;
    return false;
}

}  // namespace core
