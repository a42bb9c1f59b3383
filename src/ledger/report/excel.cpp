#include "ledger/report/excel.h"

#include "core/uang.h"
#include "ui/error.h"
#include "ui/prompter.h"

#include <QDesktopServices>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>
#include <xlsxwriter.h>

namespace ledger::report {

namespace {

constexpr int kNamaDokumenDicoba = 1000;

bool buka_default(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

PembukaExcel& pembuka() {
    static PembukaExcel p = buka_default;
    return p;
}

void cek(lxw_error e, const char* langkah) {
    if (e != LXW_NO_ERROR)
        throw std::runtime_error(std::string("workbook: ") + langkah + ": " + lxw_strerror(e));
}

}  // namespace

PembukaExcel set_pembuka_excel(PembukaExcel p) {
    PembukaExcel lama = std::move(pembuka());
    pembuka() = p ? std::move(p) : PembukaExcel(buka_default);
    return lama;
}

namespace {

void tulis_workbook_ke(const QString& path, const LembarExcel& l) {
    lxw_workbook_options opsi{};
    // Rows go to the file as they are written, texts inline: every sheet is
    // written top to bottom, and one of a hundred thousand accounts then
    // neither sits whole in memory nor pays for a shared string table its
    // nearly all distinct texts gain nothing from.
    opsi.constant_memory = LXW_TRUE;
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(path).constData(), &opsi);
    if (!wb) throw std::runtime_error("workbook: cannot create " + path.toStdString());
    try {
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        if (!ws) throw std::runtime_error("workbook: no sheet");
        lxw_format* judul = workbook_add_format(wb);
        format_set_bold(judul);
        format_set_pattern(judul, LXW_PATTERN_SOLID);
        format_set_bg_color(judul, kWarnaJudul);
        lxw_format* uang = workbook_add_format(wb);
        format_set_num_format(uang, "#,##0.00");

        lxw_row_t r = 0;
        const auto bebas = [&](const std::vector<QVariantList>& rows) {
            for (const QVariantList& b : rows) {
                for (lxw_col_t c = 0; c < lxw_col_t(b.size()); ++c) {
                    const QVariant& v = b[int(c)];
                    if (v.isNull()) continue;
                    if (v.typeId() == QMetaType::QString)
                        cek(worksheet_write_string(ws, r, c, v.toString().toUtf8().constData(), nullptr), "text");
                    else
                        cek(worksheet_write_number(ws, r, c, v.toDouble(), uang), "amount");
                }
                ++r;
            }
        };
        bebas(l.atas);
        const auto ncol = lxw_col_t(l.kolom.size());
        for (lxw_col_t c = 0; c < ncol; ++c) {
            const KolomExcel& k = l.kolom[c];
            cek(worksheet_set_column(ws, c, c, k.lebar, nullptr), "width");
            cek(worksheet_write_string(ws, r, c, k.judul.toUtf8().constData(), judul), "heading");
        }
        const auto lebar = lxw_col_t(l.lebar_judul > 0 ? l.lebar_judul : int(ncol));
        for (lxw_col_t c = ncol; c < lebar; ++c) cek(worksheet_write_blank(ws, r, c, judul), "heading");

        std::vector<core::JumlahSen> total(ncol);
        ++r;
        for (const QVariantList& b : l.baris) {
            for (lxw_col_t c = 0; c < ncol && c < lxw_col_t(b.size()); ++c) {
                const QVariant& v = b[int(c)];
                if (v.isNull()) continue;
                if (l.kolom[c].jenis == JenisSel::Uang) {
                    cek(worksheet_write_number(ws, r, c, v.toDouble(), uang), "amount");
                    total[c] += v.toDouble();
                } else if (l.kolom[c].jenis == JenisSel::Angka) {
                    cek(worksheet_write_number(ws, r, c, v.toDouble(), nullptr), "number");
                } else {
                    cek(worksheet_write_string(ws, r, c, v.toString().toUtf8().constData(), nullptr), "text");
                }
            }
            ++r;
        }
        if (l.total)
            for (lxw_col_t c = 0; c < ncol; ++c)
                if (l.kolom[c].jenis == JenisSel::Uang)
                    cek(worksheet_write_number(ws, r, c, total[c].rupiah(), uang), "total");
        if (l.total) ++r;
        bebas(l.bawah);
    } catch (...) {
        workbook_close(wb);
        QFile::remove(path);
        throw;
    }
    cek(workbook_close(wb), "close");
}

}  // namespace

void tulis_workbook(core::FileBaru& file, const LembarExcel& l) {
    file.tulis_lewat([&](const QString& path) { tulis_workbook_ke(path, l); });
}

void tulis_workbook(const QString& path, const LembarExcel& l) {
    // A name the caller chose replaces what stands there whole, as a file
    // made beside it and renamed over it: a second export under one name
    // works, and a link under the name is replaced, never written through.
    core::ganti_file_lewat(path, [&](core::FileBaru& file) { tulis_workbook(file, l); });
}

core::FileBaru dokumen_baru(const QString& akhiran, const QString& folder_diberi) {
    QString folder = folder_diberi;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    if (!QDir().mkpath(folder)) throw std::runtime_error("document: no folder " + folder.toStdString());
    const QString dasar = QStringLiteral("ksp-%1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // The name can be guessed to the second, and the folder may be shared: a
    // name is ours only once we have made the file, and what is written goes
    // through the file made, never where a link planted under its name,
    // before or after, points.
    for (int i = 1; i <= kNamaDokumenDicoba; ++i) {
        const QString path = QDir(folder).filePath(
            i == 1 ? dasar + akhiran : QStringLiteral("%1-%2%3").arg(dasar).arg(i).arg(akhiran));
        try {
            return core::FileBaru(path);
        } catch (const core::FileBaru::SudahAda&) {
        }
    }
    throw std::runtime_error("document: no free name in " + folder.toStdString());
}

bool buka_dokumen(const QString& path) { return pembuka()(path); }

bool buka_excel(const LembarExcel& l) {
    QString path;
    try {
        core::FileBaru file = dokumen_baru(QStringLiteral(".xlsx"));
        path = file.path();
        tulis_workbook(file, l);
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
        ui::prompter().message(ui::kPesanTakTerduga);
        return false;
    }
    if (buka_dokumen(path)) return true;
    // The workbook is written and stays where the clerk keeps documents.
    ui::prompter().message(pesan_tak_terbuka(path), QStringLiteral("Pesan"));
    return false;
}

QString pesan_tak_terbuka(const QString& path) {
    return QStringLiteral("Tidak ada program yang dapat membuka file Excel.\nFile sudah disimpan di:\n%1")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace ledger::report
