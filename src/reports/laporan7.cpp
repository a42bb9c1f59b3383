#include "reports/laporan7.h"

#include "ledger/report/registry.h"

namespace reports {

std::vector<const BarisKode*> baris_laporan7(std::span<const BarisKode> tabel) {
    std::vector<const BarisKode*> out;
    for (const BarisKode& b : tabel)
        if (qstrcmp(b.form, kFormLaporan7) == 0) out.push_back(&b);
    return out;
}

std::optional<ledger::report::Laporan> buat_laporan7(const BarisKode& b, db::Connection& conn,
                                                     const QString& pilihan, const QString& question) {
    if (b.jenis != Jenis::Form || !*b.laporan) return std::nullopt;
    return ledger::report::buat_laporan(QString::fromLatin1(b.laporan), conn,
                                        {{QLatin1String(kPilihan), pilihan}, {QLatin1String(kQuestion), question}});
}

}  // namespace reports
