/*
 * Maps report codes to what opening them takes: a procedure run at once, a form to fill in first,
 * or a picker. All of that is data in one constant table; the functions below only search it or
 * fetch what the browser and the forms show. Control starts from a code, usually one listed by
 * `baca_katalog`, goes through `cari_kode` to its row, and from there to the row's procedure or
 * its form and button. The report names in the rows are the names under which other files register
 * their layouts, so the two must change together.
 */
#include "reports/kode_laporan.h"

#include "reports/daftar_anggota.h"
#include "reports/daftar_register.h"
#include "reports/keuangan_anggota.h"
#include "reports/saldo_rekening.h"
#include "reports/tagihan_wajib.h"

#include "core/helpers.h"
#include "db/connection.h"
#include "ledger/report/common.h"
#include "ledger/report/registry.h"
#include "reports/potongan_rutin.h"
#include "reports/tagihan_pinjaman.h"
#include "reports/tunggakan.h"
#include "ui/prompter.h"

namespace reports {

namespace {

using enum Jenis;

// One row per code, whose first letter is its group. Designated initialisers must follow the
// member order of `BarisKode`, or the row does not compile. Form names recur, but form and button
// together single out one form row; `laporan` does not, as d15, d16, d19 and d20 all name
// "tungflat". Control lists are parted by commas. Each `daftar` entry holds a query, a control and
// a "no data" text. e9 is the one form row that also has a procedure; e21 puts its question in
// `tanya_ok` instead of `tanya`. d11 has only its code and otherwise keeps the defaults.
const BarisKode kTabel[] = {
    // Ledger ("Buku Besar").
    {.kode = "a1", .jenis = Form, .form = "Flaporan", .tombol = "Command3", .laporan = "DataReport6"},
    {.kode = "a2", .jenis = Form, .form = "Flaporan", .tombol = "Command5", .laporan = "DataReport21"},
    {.kode = "a3", .jenis = Form, .form = "Flaporan", .tombol = "Command4", .laporan = "DataReport15"},
    {.kode = "a4", .jenis = Form, .form = "Flaporan2", .tombol = "jurnal", .laporan = "rjurnal"},
    {.kode = "a5", .jenis = Form, .form = "Flaporan2", .tombol = "Bbantu", .laporan = "rbbantu"},
    {.kode = "a6", .jenis = Form, .form = "Flaporan5", .tombol = "Bbantu", .laporan = "rdbbantu"},
    {.kode = "a7", .jenis = Segera, .prosedur = tampil_neraca_awal, .gagal = ledger::report::kGagal1},
    {.kode = "a8", .jenis = Form, .form = "Flaporan", .tombol = "btnneracasubgrup", .laporan = "grupneraca"},
    {.kode = "a9", .jenis = Form, .form = "Flaporan", .tombol = "btnneracapbgsb", .laporan = "grupNeracaP"},
    {.kode = "a10", .jenis = Form, .form = "Flaporan", .tombol = "btnrlsubgrup", .laporan = "DataReport17"},
    {.kode = "a11", .jenis = Form, .form = "Flaporan5", .tombol = "bbesar", .laporan = "rdbesar"},
    {.kode = "a12", .jenis = Form, .form = "Flaporan4", .tombol = "brltahunan", .laporan = "DataReport15Tahunan"},
    {.kode = "a13", .jenis = Form, .form = "Flaporan2", .tombol = "Command9", .laporan = "rjurnal1"},
    {.kode = "a14", .jenis = Form, .form = "Flaporan", .tombol = "Command6", .laporan = "Report_NeracaLajur"},
    {.kode = "a15", .jenis = Form, .form = "Flaporan5", .tombol = "aKas", .laporan = "ArusKas"},
    {.kode = "a16", .jenis = Form, .form = "Flaporan", .tombol = "btnmutasitahunan", .laporan = "MutasiTahunan",
     .sembunyi = "Frame2"},
    {.kode = "a17", .jenis = Form, .form = "Flaporan", .tombol = "btnperubahanmodal", .laporan = "PerubahanModal",
     .sembunyi = "Frame2"},
    {.kode = "a18", .jenis = Form, .form = "FLaporan9", .tombol = "Command1", .laporan = "NeracaKomparatif",
     .sembunyi = "Frame6"},
    {.kode = "a19", .jenis = Form, .form = "FLaporan9", .tombol = "Command3", .laporan = "DataReport16",
     .sembunyi = "Frame6"},
    {.kode = "a20", .jenis = Form, .form = "Flaporan", .tombol = "btnanggaranNeraca", .laporan = "AnggaranNeraca"},
    {.kode = "a21", .jenis = Form, .form = "Flaporan", .tombol = "btnanggaranRL", .laporan = "AnggaranRL"},
    {.kode = "a22", .jenis = Form, .form = "FLaporan9", .tombol = "Command4", .laporan = "DataReport16Tahunan",
     .tampil = "Frame6"},
    {.kode = "a23", .jenis = Form, .form = "Flaporan4", .tombol = "bneracaharian", .laporan = "NeracaHarian"},
    {.kode = "a24", .jenis = Form, .form = "Flaporan4", .tombol = "brlharian", .laporan = "DataReport15Periode",
     .tampil = "Label2,DTPicker2,Text2"},
    {.kode = "a25", .jenis = Form, .form = "Flaporan2", .tombol = "cmdaruskas", .laporan = "DataArusKas"},
    {.kode = "a26", .jenis = Form, .form = "Flaporan2", .tombol = "cmdaruskastahun", .laporan = "DataArusKasTahunan"},
    {.kode = "a61", .jenis = Segera, .prosedur = tampil_daftar_perkiraan, .gagal = ledger::report::kGagal4},
    // Cash and bank ("Kas - Bank").
    {.kode = "g1", .jenis = Form, .form = "Flaporan2", .tombol = "cmdkmasuk", .laporan = "kmasukr"},
    {.kode = "g2", .jenis = Form, .form = "Flaporan2", .tombol = "cmdkkeluar", .laporan = "kkeluarr"},
    {.kode = "g3", .jenis = Form, .form = "Flaporan2", .tombol = "bmasuk", .laporan = "bmasukr",
     .tampil = "Combo2,Label4", .teks = {{{"Frame1", "Pilih Bank dan Kisaran Tanggal"}}},
     .daftar = {{{"SELECT nama FROM bank ORDER BY id", "Combo2", " Belum ada data bank !"}}}},
    {.kode = "g4", .jenis = Form, .form = "Flaporan2", .tombol = "bkeluar", .laporan = "bkeluarr",
     .tampil = "Combo2,Label4", .teks = {{{"Frame1", "Pilih Bank dan Kisaran Tanggal"}}},
     .daftar = {{{"SELECT nama FROM bank ORDER BY id", "Combo2", " Belum ada data bank !"}}}},
    {.kode = "g5", .jenis = Form, .form = "Flaporan2", .tombol = "bgmasuk"},
    {.kode = "g6", .jenis = Form, .form = "Flaporan2", .tombol = "bgkeluar"},
    {.kode = "g7", .jenis = Form, .form = "Flaporan2", .tombol = "bgcair"},
    // Savings ("Simpanan").
    {.kode = "c1", .jenis = Segera, .prosedur = tampil_daftar_penabung, .gagal = ledger::report::kGagal4},
    {.kode = "c2", .jenis = Segera, .prosedur = tampil_daftar_berjangka, .gagal = ledger::report::kGagal4},
    {.kode = "c3", .jenis = Segera, .prosedur = tampil_penabung_pasif, .gagal = ledger::report::kGagal4},
    {.kode = "c4", .jenis = Segera, .prosedur = tampil_saldo_tabungan, .gagal = ledger::report::kGagal5},
    {.kode = "c5", .jenis = Segera, .prosedur = tampil_saldo_berjangka, .gagal = ledger::report::kGagal4},
    {.kode = "c6", .jenis = Segera, .prosedur = tampil_saldo_pasif, .gagal = ledger::report::kGagal4},
    {.kode = "c7", .jenis = Pemilih, .form = "DPemasok2", .tombol = "Command7"},
    {.kode = "c8", .jenis = Form, .form = "Flaporan2", .tombol = "Command4", .laporan = "SETORAN",
     .tampil = "Combo3,Label6", .sembunyi = "Label7",
     .teks = {{{"Frame1", "Pilih Penanggung Jawab dan Kisaran Tanggal"}}},
     .daftar = {{{"select distinct kontak from pemasok", "Combo3", "Belum ada data !"}}}},
    {.kode = "c9", .jenis = Form, .form = "Flaporan2", .tombol = "Command5", .laporan = "rUserT",
     .tampil = "Combo3,Label7", .sembunyi = "Label6", .teks = {{{"Frame1", "Pilih Nama User dan Kisaran Tanggal"}}},
     .daftar = {{{"select \"user\" from user1", "Combo3", "Belum ada data !"}}}},
    {.kode = "c10", .jenis = Form, .gagal = ledger::report::kGagal5, .form = "Flaporan2", .tombol = "Command10",
     .laporan = "depjatuhtem"},
    {.kode = "c11", .jenis = Form, .gagal = ledger::report::kGagal5, .form = "FLaporan7", .tombol = "Command6",
     .laporan = "SaldoTabunganKontak",
     .judul = "Saldo Simpanan Per Penanggung Jawab", .tampil = "Combo3",
     .teks = {{{"Label1", " Tulis Nama Penangung Jawab"}}},
     .daftar = {{{"select distinct kontak from pemasok", "Combo3", "Belum ada data !"}}}},
    {.kode = "c12", .jenis = Form, .form = "FLaporan8", .tombol = "Command1",
     .daftar = {{{"select distinct kontak from pemasok", "Combo1", "Belum ada data !"}}}},
    {.kode = "c13", .jenis = Form, .gagal = ledger::report::kGagal5, .form = "FLaporan7", .tombol = "Command9",
     .laporan = "SaldoTabunganProduk",
     .judul = "Saldo Simpanan Per Produk", .tampil = "Combo3",
     .teks = {{{"Label1", " Pilih Nama Produk"}}},
     .daftar = {{{"select distinct produk from pemasok", "Combo3", "Belum ada data !"}}}},
    {.kode = "c14", .jenis = Form, .gagal = ledger::report::kGagal5, .form = "Flaporan2", .tombol = "Command13",
     .laporan = "simpaktif"},
    {.kode = "c41", .jenis = Segera, .prosedur = tampil_saldo_wajib, .gagal = ledger::report::kGagal4},
    {.kode = "c91", .jenis = Form, .form = "FLaporan12", .tombol = "Command3", .laporan = "rUserT2",
     .teks = {{{"Check1", "Pilih User"}, {"Check2", "Pilih Kode Sandi"}, {"Check3", "Pilih Avalis"},
               {"Frame4", "Pilih Kode Sandi dan Kisaran Tanggal"}}},
     .daftar = {{{"select \"user\" from user1", "Combo1", "Belum ada data user !"},
                 {"select Keterangan from jenistran where tipe = 'Tab/Dep' ", "Combo2", "Belum ada data kode sandi !"},
                 {"select namas from salesman ORDER BY kodes ASC", "Combo3", "Belum ada data avalis !"}}}},
    // Loans ("Pinjaman").
    {.kode = "d1", .jenis = Segera, .prosedur = tampil_daftar_peminjam, .gagal = ledger::report::kGagal4},
    {.kode = "d2", .jenis = Segera, .prosedur = tampil_saldo_pinjaman, .gagal = ledger::report::kGagal4},
    {.kode = "d3", .jenis = Pemilih, .form = "Dpelanggan2", .tombol = "Command6"},
    {.kode = "d4", .jenis = Segera, .prosedur = tampil_jaminan_aktif, .gagal = ledger::report::kGagal4},
    {.kode = "d5", .jenis = Segera, .prosedur = tampil_jaminan_tidak_aktif, .gagal = ledger::report::kGagal4},
    {.kode = "d6", .jenis = Form, .form = "Flaporan2", .tombol = "Command6", .laporan = "rUserP",
     .tampil = "Combo3,Label7", .sembunyi = "Label6", .teks = {{{"Frame1", "Pilih Nama User dan Kisaran Tanggal"}}},
     .daftar = {{{"select \"user\" from user1", "Combo3", "Belum ada data !"}}}},
    {.kode = "d7", .jenis = Form, .form = "FLaporan12", .tombol = "Command1", .laporan = "rUserP2",
     .teks = {{{"Check1", "Pilih User"}, {"Check2", "Pilih Kode Sandi"}, {"Check3", "Pilih Avalis"},
               {"Frame4", "Pilih Kode Sandi dan Kisaran Tanggal"}}},
     .daftar = {{{"select \"user\" from user1", "Combo1", "Belum ada data user !"},
                 {"select Keterangan from jenistran where tipe = 'Pinjaman' ", "Combo2", "Belum ada data kode sandi !"},
                 {"select namas from salesman ORDER BY kodes ASC", "Combo3", "Belum ada data avalis !"}}}},
    {.kode = "d8", .jenis = Segera, .prosedur = tampil_tunggakan_bunga_flat, .gagal = ledger::report::kGagal4},
    {.kode = "d9", .jenis = Form, .form = "FLaporan7", .tombol = "Command1", .laporan = "DPeminjamJenis",
     .tampil = "Combo1"},
    {.kode = "d10", .jenis = Segera, .prosedur = tampil_shu_pinjaman, .gagal = ledger::report::kGagal4},
    {.kode = "d11"},
    {.kode = "d12", .jenis = Segera, .prosedur = tampil_kolektibilitas, .gagal = ledger::report::kGagal4},
    {.kode = "d13", .jenis = Form, .gagal = ledger::report::kGagal3, .form = "FLaporan7", .tombol = "Command5",
     .laporan = "SaldoPinjamanAvalis",
     .judul = "Saldo Pinjaman Per Avalis", .tampil = "Combo2",
     .teks = {{{"Label1", " Pilih Avalis"}}},
     .daftar = {{{"select distinct nama_sales from pelanggan", "Combo2", "Belum ada data !"}}}, .tutup = true},
    {.kode = "d14", .jenis = Segera, .prosedur = hitung_tunggakan, .gagal = ledger::report::kGagal1},
    {.kode = "d15", .jenis = Form, .gagal = ledger::report::kGagal2, .form = "Flaporan2", .tombol = "Command11",
     .laporan = "tungflat", .judul = "Pilih Tanggal Penagihan", .sembunyi = "Label2,Text2",
     .teks = {{{"label1", "Tanggal"}}}},
    {.kode = "d16", .jenis = Form, .gagal = ledger::report::kGagal1, .form = "FLaporan10", .tombol = "Command1",
     .laporan = "tungflat", .judul = "Tunggakan Per Kategori", .nonaktif = "Combo1,Combo2",
     .daftar = {{{"select distinct nama_sales from pelanggan", "Combo1", "Belum ada data avalis !"},
                 {"select distinct kontak from pelanggan", "Combo2", "Belum ada data sektor !"}}}},
    {.kode = "d17", .jenis = Segera, .prosedur = tampil_jaminan_masuk, .gagal = ledger::report::kGagal4},
    {.kode = "d18", .jenis = Segera, .prosedur = tampil_jaminan_keluar, .gagal = ledger::report::kGagal4},
    {.kode = "d19", .jenis = Form, .gagal = ledger::report::kGagal1, .form = "FLaporan7", .tombol = "cmdtunggakansektor",
     .laporan = "tungflat",
     .judul = "Tunggakan Flat Per Sektor", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct kontak from pelanggan", "Combo5", "Belum ada data !"}}}},
    {.kode = "d20", .jenis = Form, .gagal = ledger::report::kGagal2, .form = "Flaporan2", .tombol = "Command12",
     .laporan = "tungflat", .judul = "Pilih Tanggal Penagihan", .tampil = "Combo3,Label6", .sembunyi = "Label2,Text2",
     .teks = {{{"label1", "Tanggal"}}},
     .daftar = {{{"select distinct nama_sales from pelanggan", "Combo3", "Belum ada data !"}}}},
    // Members ("Ke anggota an").
    {.kode = "e1", .jenis = Segera, .prosedur = tampil_daftar_anggota, .gagal = ledger::report::kGagal5},
    {.kode = "e2", .jenis = Segera, .prosedur = tampil_tagihan_anggota, .gagal = ledger::report::kGagal5},
    {.kode = "e3", .jenis = Segera, .prosedur = tampil_shu_jasa_pinjam, .gagal = ledger::report::kGagal5},
    {.kode = "e4", .jenis = Pemilih, .form = "Danggota2", .tombol = "CmdPinAng"},
    {.kode = "e5", .jenis = Pemilih, .form = "Danggota2", .tombol = "CmdSimAng"},
    {.kode = "e6", .jenis = Segera, .prosedur = tampil_tagihan_wajib, .gagal = ledger::report::kGagal4},
    {.kode = "e7", .jenis = Form, .gagal = ledger::report::kGagal4, .form = "FLaporan7", .tombol = "Command3", .laporan = "simpang2",
     .judul = "Tagihan Simpanan Wajib", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct kodepos from pemasok", "Combo5", "Belum ada data !"}}}},
    {.kode = "e8", .jenis = Segera, .tanya = Pertanyaan::Biasa, .prosedur = tampil_tagihan_pinjaman,
     .gagal = " Preview gagal, Kode : Temporary Report "},
    {.kode = "e9", .jenis = Form, .tanya = Pertanyaan::Biasa, .prosedur = update_tagihan,
     .gagal = " Preview gagal, Kode : Temporary Report ", .form = "FLaporan7", .tombol = "Command4",
     .laporan = "Pinjang2",
     .judul = "Tagihan Pinjaman", .tampil = "Combo4",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct kontak from pelanggan", "Combo4", "Belum ada data !"}}}},
    {.kode = "e10", .jenis = Segera, .prosedur = tampil_pinjaman_anggota, .gagal = ledger::report::kGagal4},
    {.kode = "e11", .jenis = Form, .gagal = ledger::report::kGagal4, .form = "FLaporan7", .tombol = "Command7",
     .laporan = "PinAnggotaSektor",
     .judul = "Pinjaman Anggota", .tampil = "Combo4",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct kontak from pelanggan", "Combo4", "Belum ada data !"}}}},
    {.kode = "e12", .jenis = Form, .gagal = ledger::report::kGagal4, .form = "FLaporan7", .tombol = "Command8", .laporan = "simpang3",
     .judul = "Tagihan Simpanan Wajib", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct kodepos from pemasok", "Combo5", "Belum ada data !"}}}},
    {.kode = "e13", .jenis = Form, .gagal = ledger::report::kGagal5, .form = "FLaporan7", .tombol = "Command10",
     .laporan = "TagihanAngSektor",
     .judul = "Tagihan Anggota", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct sektor from anggota", "Combo5", "Belum ada data !"}}}},
    {.kode = "e14", .jenis = Segera, .prosedur = tampil_posisi_simpanan, .gagal = ledger::report::kGagal4},
    {.kode = "e15", .jenis = Segera, .prosedur = tampil_posisi_pinjaman, .gagal = ledger::report::kGagal4},
    {.kode = "e16", .jenis = Form, .gagal = ledger::report::kGagal4, .form = "FLaporan7", .tombol = "Command12",
     .laporan = "LapKeuAngSek",
     .judul = "Simpanan Anggota", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct sektor from anggota", "Combo5", "Belum ada data !"}}}},
    {.kode = "e17", .jenis = Form, .gagal = ledger::report::kGagal4, .form = "FLaporan7", .tombol = "Command13",
     .laporan = "LapKeuAng1Sek",
     .judul = "Pinjaman Anggota", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct sektor from anggota", "Combo5", "Belum ada data !"}}}},
    {.kode = "e18", .jenis = Form, .gagal = ledger::report::kGagal4, .form = "FLaporan7", .tombol = "Command14",
     .laporan = "Anggota3",
     .judul = "Keuangan Anggota", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct sektor from anggota", "Combo5", "Belum ada data !"}}}},
    {.kode = "e19", .jenis = Form, .gagal = ledger::report::kGagal5, .form = "FLaporan7", .tombol = "btnshusektor",
     .laporan = "BagiSHU",
     .judul = "SHU Per Sektor", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"SELECT DISTINCT sektor FROM anggota ORDER BY sektor", "Combo5", "Belum ada data !"}}}},
    {.kode = "e20", .jenis = Segera, .tanya = Pertanyaan::PerAngsuran, .prosedur = tampil_potongan_rutin,
     .gagal = ledger::report::kGagal4},
    {.kode = "e21", .jenis = Form, .gagal = ledger::report::kGagal4, .form = "FLaporan7", .tombol = "cmdrutin",
     .laporan = kPotonganRutinv2, .judul = "Tagihan Rutin Anggota", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct sektor from anggota", "Combo5", "Belum ada data !"}}},
     .tanya_ok = Pertanyaan::PerAngsuran},
    {.kode = "e22", .jenis = Form, .tanya = Pertanyaan::TagihanAnggota, .gagal = ledger::report::kGagal4,
     .form = "FLaporan7", .tombol = "cmdtagangsubsek", .laporan = "TagihanAngSubSek",
     .judul = "Tagihan Anggota Per Sektor (Detail Sub Sektor)", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct sektor from anggota", "Combo5", "Belum ada data !"}}}},
    {.kode = "e23", .jenis = Form, .tanya = Pertanyaan::TagihanAnggota, .gagal = ledger::report::kGagal4,
     .form = "FLaporan7", .tombol = "cmdtagangsubsektotal", .laporan = "TagihanAngSubSekTotal",
     .judul = "Tagihan Anggota Per Sektor (Total Sub Sektor)", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct sektor from anggota", "Combo5", "Belum ada data !"}}}},
    {.kode = "e97", .jenis = Segera, .prosedur = tampil_potongan_ringkas, .gagal = ledger::report::kGagal4},
    {.kode = "e98", .jenis = Segera, .prosedur = tampil_ulang_potongan_rutin, .gagal = ledger::report::kGagal4},
    {.kode = "e99", .jenis = Form, .gagal = ledger::report::kGagal5, .form = "FLaporan7", .tombol = "cmdshussektor",
     .laporan = "SHUPinjam",
     .judul = "SHU Simpanan Per Sektor", .tampil = "Combo5",
     .teks = {{{"Label1", " Pilih Sektor "}}},
     .daftar = {{{"select distinct kodepos from pemasok", "Combo5", "Belum ada data !"}}}},
};

}  // namespace

// The view covers a constant array that lives as long as the program, so row pointers taken from
// it may be kept. It is also the browser's default table; the lookups below take the table as a
// parameter and work the same on another one.
std::span<const BarisKode> tabel_kode() { return kTabel; }

// The comparison is exact, so "A4" does not find "a4" and a stray space finds nothing. Should a
// code occur twice, the first row wins and the later one is never reached. The pointer leads into
// the table that was passed, which must outlive it.
const BarisKode* cari_kode(const QString& kode, std::span<const BarisKode> tabel) {
    // Walking the rows in order is enough for a table this small, and rows may therefore stand in
    // any order, as a61 after a26 and e97 after e23 do.
    for (const BarisKode& b : tabel)
        if (kode == QLatin1String(b.kode)) return &b;
    // An unknown code is an ordinary outcome, since the catalogue comes from the database and may
    // list codes without a row here. Callers must test the pointer before reading the row.
    return nullptr;
}

// The letter is all that counts: "a61" gives 'a', as does "a7". The empty case is caught first
// because `front` must not be called on an empty string; it gives a null character, which equals
// none of the group letters.
QChar grup_kode(const QString& kode) { return kode.isEmpty() ? QChar() : kode.front(); }

// Collects the rows that open one form, so that the form's buttons can be matched to their codes.
// "Flaporan5" gives a6, a11 and a15, and "FLaporan9" gives a18, a19 and a22, both in table order.
// Form names are compared exactly, and the table writes both "Flaporan" and "FLaporan", so the
// caller's spelling must match the row's.
std::vector<const BarisKode*> baris_form(const QString& form, std::span<const BarisKode> tabel) {
    std::vector<const BarisKode*> out;
    // The kind is tested first, so `form` is looked at only in form rows. Picker rows name a form
    // too (c7, d3, e4 and e5) but are passed over, and asking for "Danggota2" returns nothing.
    for (const BarisKode& b : tabel)
        if (b.jenis == Form && form == QLatin1String(b.form)) out.push_back(&b);
    // Holds pointers into the table, not copies, so the result is valid only as long as the table
    // is. It is empty when no row opens the form.
    return out;
}

// Reads one group of the catalogue as pairs of code and title, for one tab of the browser. What is
// listed depends on the database alone: a code here without a row in the table still appears, and
// only opening it shows that it is unknown.
std::vector<QVariantList> baca_katalog(db::Connection& conn, QChar grup) {
    std::vector<QVariantList> out;
    // Sorted by title, not by code, so the order on screen does not follow the table above. The
    // letter is turned into a one-character string so that it is bound as text, like the column it
    // is compared with.
    db::Query q = conn.query(QStringLiteral("SELECT kode, laporan FROM laporan WHERE grup = ? ORDER BY laporan"),
                             {QString(grup)});
    while (q.next()) out.push_back({q.value(0), q.value(1)});
    // Each entry keeps the column order of the query, code first and title second, and a reader
    // must index it that way. A group without reports gives an empty list.
    return out;
}

// Serves the choices of a form's drop-down lists, with the queries from the `daftar` entries of
// the table. The text is run as it stands with nothing bound, so it must be a complete query
// without marks, and only its first column is used.
QStringList baca_daftar(db::Connection& conn, const QString& sql) {
    QStringList out;
    db::Query q = conn.query(sql);
    // A column read with DISTINCT still returns one NULL if a record has no value, and that would
    // show as a blank choice. Only NULL is dropped: from "GURU", NULL and an empty string, the
    // first and the last remain.
    while (q.next())
        if (const QVariant v = q.value(0); !v.isNull()) out << v.toString();
    // Keeps the order of the query, so without an ORDER BY the order is up to the database.
    // Repeated values also stay unless the query removes them. An empty result is what the "Belum
    // ada data" texts of the table are meant for.
    return out;
}

// Puts the rounding question in the wording the row calls for and returns the answer as text. In
// the table `TagihanAnggota` belongs to e22 and e23, `PerAngsuran` to e20 and e21, and `Biasa` to
// e8 and e9.
QString tanya_pembulatan(Pertanyaan t) {
    bool ya = false;
    // The last branch takes every kind not named before it, so a new kind of question without a
    // branch of its own is asked in the short form. It shares its window title with `PerAngsuran`;
    // only the member bills have their own.
    if (t == Pertanyaan::TagihanAnggota)
        ya = ui::prompter().ask(QStringLiteral("Apakah Anda memakai pembulatan angsuran..??\n"
                                               "Yes (Y) : Memakai pembulatan angsuran\n"
                                               "No (N) : Tidak memakai pembulatan angsuran"),
                                QStringLiteral("Konfirmasi Pembulatan Tagihan Anggota"));
    else if (t == Pertanyaan::PerAngsuran)
        ya = ui::prompter().ask(
            QStringLiteral("Apakah Anda ingin memakai pembulatan angsuran..??\n"
                           "Yes (Y) : Per-Angsuran pinjaman anggota akan dibulatkan angsuran\n"
                           "No (N) : Per-Angsuran pinjaman anggota tidak akan dibulatkan angsuran"),
            QStringLiteral("Konfirmasi Pembulatan Angusran"));
    else
        ya = ui::prompter().ask(QStringLiteral("Apakah Anda ingin memakai pembulatan angsuran..??"),
                                QStringLiteral("Konfirmasi Pembulatan Angusran"));
    // A yes/no would not fit the report parameters, which carry the answer as text under
    // `kQuestion`. Going through the shared helper keeps the wording in one place for those who
    // later test it.
    return core::teks_pembulatan(ya);
}

// Procedure of row a7. It has the signature that the table expects of each `prosedur`, taking the
// context and returning an optional report, though it needs only the connection.
std::optional<ledger::report::Laporan> tampil_neraca_awal(Konteks& k) {
    // The parameter set is empty because this report asks the user for nothing: its row has no
    // form, no question and no period. The report must already be registered under this name when
    // the row is run.
    return ledger::report::buat_laporan(QStringLiteral("DataReport14"), k.conn, {});
}

}  // namespace reports
