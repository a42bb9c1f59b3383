/*
 * Turns a report code row and the user's choice into a finished report. A builder added through
 * daftar_pembuat_laporan7 takes precedence over the general report registry; both receive the same
 * parameters.
 */
#include "reports/laporan7.h"

#include "reports/langkah.h"

#include "ledger/report/registry.h"

#include <map>

namespace reports {

namespace {

// The map is created on first use, so builders can register during static initialisation whatever
// the order of the source files.
std::map<QString, PembuatLaporan7>& pembuat_laporan7() {
    static std::map<QString, PembuatLaporan7> m;
    return m;
}

}  // namespace

// A second registration under the same name replaces the first.
void daftar_pembuat_laporan7(const QString& laporan, PembuatLaporan7 f) {
    pembuat_laporan7()[laporan] = std::move(f);
}

// The result points into `tabel`, so the table must outlive it.
std::vector<const BarisKode*> baris_laporan7(std::span<const BarisKode> tabel) {
    std::vector<const BarisKode*> out;
    for (const BarisKode& b : tabel)
        if (qstrcmp(b.form, kFormLaporan7) == 0) out.push_back(&b);
    return out;
}

std::optional<ledger::report::Laporan> buat_laporan7(const BarisKode& b, db::Connection& conn,
                                                     const QString& pilihan, const QString& question,
                                                     const std::function<void(int, int)>& langkah) {
    if (b.jenis != Jenis::Form || !*b.laporan) return std::nullopt;
    const QString nama = QString::fromLatin1(b.laporan);
    const ledger::report::Parameter p{{QLatin1String(kPilihan), pilihan},
                                      {QLatin1String(kQuestion), question},
                                      {QStringLiteral("kode"), QString::fromLatin1(b.kode)}};
    if (const auto it = pembuat_laporan7().find(nama); it != pembuat_laporan7().end())
        return it->second(conn, p, langkah);
    // A registered list that writes its rows through isi_temp moves the same bar.
    PasangLangkah pasang(langkah);
    // `pasang` is a local and stays alive until this call has returned, so the step callback is in
    // place for the whole build.
    return ledger::report::buat_laporan(nama, conn, p);
}

ledger::report::Kolom kolom_laporan7(const char* judul, const char* field, const char* format, int lebar,
                                     ledger::report::Rata rata, int n, int label_awal) {
    ledger::report::Kolom k;
    k.judul = QString::fromLatin1(judul);
    k.field = QString::fromLatin1(field);
    k.format = QString::fromLatin1(format);
    k.lebar = lebar;
    k.rata = rata;
    // With label_awal 5 and n 2 the column gets heading Label7 and field Text2.
    k.nama_judul = QStringLiteral("Label%1").arg(label_awal + n);
    k.nama_field = QStringLiteral("Text%1").arg(n);
    return k;
}

}  // namespace reports
