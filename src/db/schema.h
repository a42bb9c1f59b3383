// The schema, declared once in code. Each subsystem declares its own tables
// (with their indexes) and the rows a new database brings; opening a database
// creates what is missing and runs the ordered upgrades past its version.
//
// Every table gets a hidden key column `id` (whole number, ascending), which keeps
// insertion order for card lines and lets record sets write back by key.
#pragma once

#include "db/engine.h"

#include <QIODevice>
#include <functional>
#include <vector>

namespace db {

class Connection;

struct Column {
    QString name;
    Type type = Type::Text;
    QString defaultValue;  // an SQL literal, e.g. "0" or "'b'"; empty for none
};

struct Index {
    QString name;
    QStringList columns;
    bool unique = false;
    // The columns from this position on serve nothing but the order a print
    // walks the index in while it shows its first page (no query finds rows
    // by them); -1 when every column finds rows. An engine that hands over a
    // whole result before its first row (the server) gains nothing from that
    // order: it sorts the rows asked for sooner than it would walk them, so
    // it builds the index on the columns before that position only, and not
    // at all from 0, which spares every row written the rest.
    int streamedFrom = -1;
};

struct Table {
    QString name;
    std::vector<Column> columns;
    std::vector<Index> indexes;
    // How full new rows make a page, in percent: a table whose rows the batch
    // runs rewrite one by one leaves room, so that the new version of a row
    // stays on its page and its indexes need no new entry.
    int fillFactor = 100;

    const Column* column(const QString& name) const;
};

class Schema {
public:
    using Step = std::function<void(Connection&)>;

    // The one schema of the program, filled by register_modules().
    static Schema& global();

    void add(Table table);
    // A change to data or shape that creating missing tables and columns cannot
    // do; run once, in version order, on databases older than `version`.
    // Version numbers are one sequence over every module: a number registered
    // twice throws db::Error here, when the modules register.
    void upgrade(int version, Step step);
    // Rows every new database brings (template and sample alike).
    void seed(Step step);
    // Rows only the sample database brings.
    void sample(Step step);

    const std::vector<Table>& tables() const { return tables_; }
    const Table* table(const QString& name) const;
    int version() const;

    // Creates missing tables, columns and indexes and runs pending upgrades, in
    // one transaction. A database without our tables gets the latest version.
    void apply(Connection& conn) const;
    // Makes the indexes the engine builds narrower (Index::streamedFrom)
    // again as it builds them now, in a database made before it did; an
    // upgrade step.
    void narrowIndexes(Connection& conn) const;
    // Fills a database that apply() has just created.
    void populate(Connection& conn, bool withSample) const;

private:
    std::vector<Table> tables_;
    std::vector<std::pair<int, Step>> upgrades_;
    std::vector<Step> seeds_;
    std::vector<Step> samples_;
};

// Loads tab-separated rows into a table: the first line names the columns, "\N"
// is a null; numbers are converted by the column's declared type.
void load_rows(Connection& conn, const Table& table, QIODevice& tsv);
// Loads the resource ":/data/<table>.tsv" (or ":/data/sample/<table>.tsv") when
// it exists.
void load_data_file(Connection& conn, const Table& table, bool sample);

}  // namespace db
