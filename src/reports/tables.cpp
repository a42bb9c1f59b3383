#include "reports/tables.h"

#include "db/connection.h"
#include "db/schema.h"

#include <QFile>
#include <QTextStream>

namespace reports {

void daftar_tabel_laporan(db::Schema& s) {
    using db::Type;
    // The code is matched exactly by the dispatch, so it keeps its letter case.
    s.add({QStringLiteral("laporan"),
           {{"kode", Type::Text}, {"laporan", Type::Text}, {"grup", Type::Key}},
           {{"laporan_grup", {"grup", "laporan"}, false}}});
    // A database made before the catalogue came with the program gets its rows;
    // a code it lists already keeps the name it has.
    s.upgrade(270, [](db::Connection& c) {
        QFile f(QStringLiteral(":/data/laporan.tsv"));
        if (!f.open(QIODevice::ReadOnly)) throw db::Error(QStringLiteral("the report catalogue is missing"));
        QTextStream in(&f);
        in.setEncoding(QStringConverter::Utf8);
        in.readLine();  // column names
        while (!in.atEnd()) {
            const QStringList r = in.readLine().split(QLatin1Char('\t'));
            if (r.size() < 3) continue;
            if (!c.scalar(QStringLiteral("SELECT 1 FROM laporan WHERE kode = ?"), {r[0]}).isValid())
                c.execute(QStringLiteral("INSERT INTO laporan (kode, laporan, grup) VALUES (?, ?, ?)"), {r[0], r[1], r[2]});
        }
    });
}

}  // namespace reports
