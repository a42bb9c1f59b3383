// What differs between database engines, behind one interface. Callers never
// see an engine: they use Connection, Query and Transaction (connection.h).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <stdexcept>

namespace db {

// A database failure: the engine's own text, for the log of a failed save.
// Forms never show it; they show their own message.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// A text value holding a NUL character, refused before either engine sees it.
// Unlike other failures the user can mend it, so forms name it (ui::jalankan).
class TeksNul : public Error {
public:
    TeksNul() : Error(QStringLiteral("a text value holds a NUL character and cannot be stored")) {}
};

enum class Type {
    Text,     // plain text
    Key,      // text compared without regard to letter case (codes, names, keys)
    Real,     // amounts, rates
    Integer,  // counters, whole numbers
};

class StatementImpl {
public:
    virtual ~StatementImpl() = default;
    // Parameters are numbered from 0, in the order of the '?' in the text.
    virtual void bind(int index, const QVariant& value) = 0;
    // Runs to the next row; false when there is none.
    virtual bool step() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual QVariant column(int column) const = 0;
    // The column of the current row as column() would give it converted, read
    // without a variant in between: a statement over thousands of rows reads
    // each cell this way. An engine reads its own types straight and leaves
    // the rest to these conversions.
    virtual bool isNull(int c) const { return column(c).isNull(); }
    virtual QString text(int c) const { return column(c).toString(); }
    virtual double number(int c) const { return column(c).toDouble(); }
    virtual qint64 integer(int c) const { return column(c).toLongLong(); }
    virtual void reset() = 0;
    // Runs a statement that returns no rows and whose count nobody reads. An
    // engine may send it on with the next ones instead of waiting for it; a
    // failure then fails a later statement or the commit.
    virtual void send() {
        while (step()) {
        }
    }
};

class Engine {
public:
    virtual ~Engine() = default;
    virtual QString name() const = 0;
    virtual std::unique_ptr<StatementImpl> prepare(const QString& sql) = 0;
    virtual void exec(const QString& sql) = 0;
    virtual qint64 lastInsertId() = 0;
    virtual int changes() = 0;

    // Transactions: a write transaction that takes the database's write lock
    // at once, so two workstations queue instead of failing half-way.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // A stamp that moves whenever a change was committed to the database
    // since it was last read, by this connection or another: figures read
    // in several statements between two equal stamps are those of one
    // moment. It may move without a change, never stay without one.
    virtual QString changeStamp() = 0;

    // Schema support. prepareSchema() makes the types columnDdl() names
    // available before tables are created or changed.
    virtual void prepareSchema() {}
    virtual QString columnDdl(Type type) const = 0;
    virtual QString primaryKeyDdl() const = 0;
    virtual bool tableExists(const QString& table) = 0;
    virtual QStringList columns(const QString& table) = 0;
    virtual int userVersion() = 0;
    // The fill of a table's pages (Table::fillFactor); an engine without
    // such a setting ignores it. Only changed when it differs.
    virtual void setFillFactor(const QString& table, int percent) {
        (void)table;
        (void)percent;
    }
    virtual void setUserVersion(int version) = 0;
    // The column as a condition writes it when the rows are wanted in the
    // order of another index: the embedded planner takes any index an
    // equality can use and then sorts every match, so it is told off by an
    // expression; the server weighs both by its statistics, which an
    // expression would hide from it.
    virtual QString unindexed(const QString& column) const { return column; }

    // What a reader that walks an index on from the last row read must know
    // of the engine (the journal list's blocks):
    // where an ascending order puts a null, before every value or after;
    virtual bool nullsFirst() const = 0;
    // whether a date column may hold a date with a time after it: a file
    // keeps what it was given, by whatever wrote it; a server database holds
    // only what this program wrote, dates without a time.
    virtual bool datesWithTime() const = 0;
    // The moment on the database server's clock in milliseconds since the
    // epoch, the one clock every workstation shares; none for a file, which
    // each workstation reads with its own.
    virtual std::optional<qint64> serverMsecs() { return std::nullopt; }
};

}  // namespace db
