/*
 * Compares the declared tables with a database and issues the statements that bring it up to date.
 * Tables, upgrades, seeds and samples have to be registered first; apply then builds what is
 * missing and runs the newer upgrades, and populate fills a new database from data files and the
 * registered steps. Each of the two works in its own transaction. load_rows turns tab-separated
 * lines into inserts, guided by the declared column types.
 */
#include "db/schema.h"

#include "db/connection.h"
#include "db/sql.h"
#include "db/tanggal_tersimpan.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>

namespace db {

const Column* Table::column(const QString& n) const {
    for (const auto& c : columns)
        if (c.name.compare(n, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

Schema& Schema::global() {
    static Schema s;
    return s;
}

// The lookup ignores case, so two names that differ only in case count as the same table.
void Schema::add(Table t) {
    if (table(t.name)) throw Error(QStringLiteral("table declared twice: ") + t.name);
    tables_.push_back(std::move(t));
}

void Schema::upgrade(int version, Step step) {
    // A database records only the last number it reached: of two steps with
    // one number, a database that ran either would never run the other.
    for (const auto& u : upgrades_)
        if (u.first == version)
            throw Error(QStringLiteral("schema upgrade %1 is registered twice: upgrade numbers are one sequence over "
                                       "all modules, take the next free one")
                            .arg(version));
    // Kept sorted whatever order the modules register in: version() reads the highest number from
    // the end, and apply runs the steps from low to high.
    upgrades_.emplace_back(version, std::move(step));
    std::stable_sort(upgrades_.begin(), upgrades_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

void Schema::seed(Step step) { seeds_.push_back(std::move(step)); }
void Schema::sample(Step step) { samples_.push_back(std::move(step)); }

// The pointer leads into the table list, so a later add may leave it dangling.
const Table* Schema::table(const QString& name) const {
    for (const auto& t : tables_)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// Without upgrades the version is 1, and it is never lower.
int Schema::version() const { return upgrades_.empty() ? 1 : std::max(1, upgrades_.back().first); }

namespace {


// The default goes into the statement as written, so a text default must bring its own quotes.
QString column_ddl(Engine& e, const Column& c) {
    QString s = quoted(c.name) + QLatin1Char(' ') + e.columnDdl(c.type);
    if (!c.defaultValue.isEmpty()) s += QStringLiteral(" DEFAULT ") + c.defaultValue;
    return s;
}

// The server hands over a statement's whole result before its first row
// (postgres_engine.cpp); the embedded engine steps through the rows as it
// finds them.
bool narrowed(Engine& e, const Index& ix) { return ix.streamedFrom >= 0 && e.name() == QLatin1String("postgresql"); }

// The columns the engine builds the index on; none when it builds none.
QStringList built_columns(Engine& e, const Index& ix) {
    // With columns a, b, c and streamedFrom 2, the server builds on a and b and the embedded
    // engine on all three; with 0 the server gets an empty list.
    return narrowed(e, ix) ? ix.columns.mid(0, ix.streamedFrom) : ix.columns;
}

// An index that already exists under this name keeps its old columns, since IF NOT EXISTS looks
// only at the name. A changed column list therefore needs a drop first, as narrowIndexes does.
void create_index(Connection& conn, const Table& t, const Index& ix) {
    QStringList cols;
    for (const auto& c : built_columns(conn.engine(), ix)) cols << quoted(c);
    if (cols.isEmpty()) return;
    conn.exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                  .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(), quoted(ix.name), quoted(t.name),
                       cols.join(QLatin1Char(','))));
}

void create_indexes(Connection& conn, const Table& t) {
    for (const auto& ix : t.indexes) create_index(conn, t, ix);
}

}  // namespace

void Schema::apply(Connection& conn) const {
    Engine& e = conn.engine();
    Transaction tx(conn);
    e.prepareSchema();
    // Must be found out before the loop below creates tables, or a new database would look like an
    // old one.
    const bool fresh = std::none_of(tables_.begin(), tables_.end(),
                                    [&](const Table& t) { return e.tableExists(t.name); });
    for (const auto& t : tables_) {
        if (!e.tableExists(t.name)) {
            QStringList cols{quoted(QStringLiteral("id")) + QLatin1Char(' ') + e.primaryKeyDdl()};
            for (const auto& c : t.columns) cols << column_ddl(e, c);
            conn.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(t.name), cols.join(QStringLiteral(", "))));
        } else {
            // Both sides are lowered because the engine may report a name in another case than the
            // declaration, and adding a column twice would fail.
            QStringList have = e.columns(t.name);
            for (auto& h : have) h = h.toLower();
            // Columns are only ever added here: one that is no longer declared stays, and a
            // changed type or default has no effect on an existing column. Such changes need an
            // upgrade step.
            for (const auto& c : t.columns)
                if (!have.contains(c.name.toLower()))
                    conn.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(t.name), column_ddl(e, c)));
        }
        // An existing table keeps its full pages; the pages it adds from now
        // on, and those a vacuum frees, get the room.
        if (t.fillFactor != 100) e.setFillFactor(t.name, t.fillFactor);
        // Comes after the columns, since an index may name one that was just added.
        create_indexes(conn, t);
    }
    // A new database already has the latest shape, so it starts at the latest version and runs no
    // upgrade. With upgrades 2, 3 and 5, a database at 3 runs only 5 and is then marked 5.
    const int current = fresh ? version() : e.userVersion();
    for (const auto& [v, step] : upgrades_)
        if (v > current) step(conn);
    // Written in the same transaction as the steps, so the number and their work are committed
    // together. A database with a higher number than version() keeps it.
    if (fresh || current < version()) e.setUserVersion(version());
    tx.commit();
}

void Schema::narrowIndexes(Connection& conn) const {
    for (const auto& t : tables_) {
        for (const auto& ix : t.indexes) {
            // On the embedded engine nothing is narrowed, so its indexes are left alone.
            if (!narrowed(conn.engine(), ix)) continue;
            conn.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoted(ix.name)));
            // With streamedFrom 0 this creates nothing, so the index is simply gone.
            create_index(conn, t, ix);
        }
    }
}

void Schema::populate(Connection& conn, bool withSample) const {
    Transaction tx(conn);
    // Data files load in the order the tables were declared, and seeds run after them, so a seed
    // can build on those rows. Sample rows come last and can rely on both.
    for (const auto& t : tables_) load_data_file(conn, t, false);
    for (const auto& s : seeds_) s(conn);
    if (withSample) {
        for (const auto& t : tables_) load_data_file(conn, t, true);
        for (const auto& s : samples_) s(conn);
    }
    tx.commit();
}

void load_rows(Connection& conn, const Table& table, QIODevice& tsv) {
    QTextStream in(&tsv);
    in.setEncoding(QStringConverter::Utf8);
    const QStringList header = in.readLine().split(QLatin1Char('\t'));
    std::vector<Type> types;
    std::vector<bool> dates;
    QStringList cols, marks;
    for (const auto& h : header) {
        // The declared name, not the header's spelling, goes into the statement; an unknown column
        // stops the load before any row is inserted.
        const Column* c = table.column(h.trimmed());
        if (!c) throw Error(QStringLiteral("unknown column %1 in data of %2").arg(h, table.name));
        types.push_back(c->type);
        dates.push_back(kolom_tanggal(*c));
        cols << quoted(c->name);
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoted(table.name), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Blank lines are skipped, so a table loaded with a single column can't receive an empty
        // text this way.
        if (line.isEmpty()) continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        QVariantList values;
        for (int i = 0; i < int(types.size()); ++i) {
            // A line with too few fields is filled up with empty text, which a number column
            // stores as 0; only \N gives a null. Fields beyond the header are ignored.
            const QString s = i < f.size() ? f[i] : QString();
            if (s == QStringLiteral("\\N"))
                values << QVariant();
            else if (types[i] == Type::Real)
                values << s.toDouble();
            else if (types[i] == Type::Integer)
                values << s.toLongLong();
            else if (dates[size_t(i)])
                values << hari_saja(s);  // rows taken from older books may carry a time of day
            else
                values << s;
        }
        conn.execute(sql, values);
    }
}

void load_data_file(Connection& conn, const Table& table, bool sample) {
    QFile f(QStringLiteral(":/data/%1%2.tsv").arg(sample ? QStringLiteral("sample/") : QString(), table.name));
    // A table without a data file is normal, so it is passed over; a file that exists but can't be
    // opened is an error.
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("cannot read ") + f.fileName());
    load_rows(conn, table, f);
}

}  // namespace db
