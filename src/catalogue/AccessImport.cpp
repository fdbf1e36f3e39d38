#include "AccessImport.h"

#include "CatalogueError.h"
#include "messages.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <mdbtools.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Memo texts longer than this (in UTF-8 bytes) are cut by the reading library.
constexpr size_t MemoBufferSize = 1 << 20;
// The longest text column holds 255 characters, at most 4 bytes each in UTF-8.
constexpr size_t TextBufferSize = 4096;
constexpr size_t OleChunkSize = 1 << 16;
constexpr int DeletedRowFlag = 0x4000;
constexpr int RowOffsetMask = 0x1fff;

[[noreturn]] void fail(const QString& path, const QString& detail)
{
    throw CatalogueError(QString::fromUtf8(CatalogueMessages::AccessImportFailed).arg(path, detail));
}

[[noreturn]] void failDamagedTable(const QString& path, const char* table)
{
    fail(path, QString::fromUtf8(CatalogueMessages::DamagedTable).arg(QString::fromUtf8(table)));
}

struct MdbCloser {
    void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
struct TableDefFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using MdbPtr = std::unique_ptr<MdbHandle, MdbCloser>;
using TablePtr = std::unique_ptr<MdbTableDef, TableDefFreer>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
using DatabasePtr = std::unique_ptr<sqlite3, DatabaseCloser>;

QByteArray quotedName(const char* name)
{
    QByteArray quoted(name);
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

const char* declaredType(int columnType)
{
    switch (columnType) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return "INTEGER";
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return "REAL";
    case MDB_BINARY:
    case MDB_OLE:
        return "BLOB";
    default:
        return "TEXT";
    }
}

// The bytes a value of the kind takes from its start; 0 for kinds of any length (a memo or OLE
// value shorter than its 12-byte header is read as empty).
int valueWidth(int columnType)
{
    switch (columnType) {
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_COMPLEX:
    case MDB_FLOAT:
        return 4;
    case MDB_MONEY:
    case MDB_DOUBLE:
    case MDB_DATETIME:
        return 8;
    case MDB_REPID:
        return 16;
    case MDB_NUMERIC:
        return 17;
    default:
        return 0;
    }
}

// The row's bytes on the current page: the reading library hands over each value's offset and
// length as the file states them, so they are checked against the row before anything is read.
struct RowBounds {
    int start;
    int end;

    bool holds(const MdbField& field, int columnType) const
    {
        return field.siz >= valueWidth(columnType) && field.start >= start && field.start <= end
               && field.siz <= end - field.start;
    }
};

MdbColumn* columnAt(MdbTableDef* table, unsigned index)
{
    return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, index));
}

template <typename T>
T readLittleEndian(const unsigned char* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);  // pages are little-endian, as is this machine
    return value;
}

// The table's usage map lists its data pages, either in the map itself (kind 0: a first page
// number and a bitmap) or on map pages it names (kind 1). The reading library walks it as it
// stands: a kind-0 map shorter than its header is read past its end, and a map page that is not a
// whole page of the file ends the process. Other kinds are read page by page, which stops at the
// end of the file.
bool usageMapFits(const MdbTableDef& table, qint64 pages)
{
    const unsigned char* map = table.usage_map;
    if (!map || table.map_sz < 1)
        return false;
    if (map[0] == 0)
        return table.map_sz >= 5;
    if (map[0] == 1) {
        for (size_t at = 1; at + 4 <= table.map_sz; at += 4) {
            if (readLittleEndian<quint32>(map + at) >= pages)
                return false;
        }
    }
    return true;
}

qint64 pageCount(const QString& path, const MdbHandle& mdb)
{
    return QFileInfo(path).size() / mdb.fmt->pg_size;
}

using AccessDateText = char[32];

// Writes an Access date value as "yyyy-MM-dd HH:mm:ss": days since 1899-12-30, the fraction
// being the time of day (for days before that date the fraction still counts forward from
// midnight). False for a value that is no Access date: dates run from 1 January 100 to
// 31 December 9999.
bool FormatAccessDate(double value, AccessDateText& text)
{
    constexpr double FirstDay = -657434.0;
    constexpr double LastDay = 2958465.0;
    constexpr qint64 SecondsPerDay = 86400;
    constexpr qint64 JulianDayOf18991230 = 2415019;
    const double days = std::trunc(value);
    if (!(days >= FirstDay && days <= LastDay))
        return false;
    const qint64 seconds = std::llround(std::fabs(value - days) * double(SecondsPerDay));
    const QDate date = QDate::fromJulianDay(JulianDayOf18991230 + qint64(days) + seconds / SecondsPerDay);
    const int time = int(seconds % SecondsPerDay);
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    char* at = text;
    const auto put = [&at](int number, int digits, char after) {
        for (int place = digits - 1; place >= 0; --place, number /= 10)
            at[place] = char('0' + number % 10);
        at[digits] = after;
        at += digits + 1;
    };
    put(year, year > 9999 ? 5 : 4, '-');
    put(month, 2, '-');
    put(day, 2, ' ');
    put(time / 3600, 2, ':');
    put(time / 60 % 60, 2, ':');
    put(time % 60, 2, '\0');
    return true;
}

// Copies one table: its columns, then its rows page by page in stored order.
class TableCopier {
public:
    TableCopier(const QString& path, MdbHandle* mdb, sqlite3* db)
        : path_(path), mdb_(mdb), db_(db), fileSize_(QFileInfo(path).size()), pageCount_(pageCount(path, *mdb))
    {
    }

    void copy(MdbCatalogEntry* entry)
    {
        TablePtr table(mdb_read_table(entry));
        if (!table || !mdb_read_columns(table.get()))
            fail(path_, QString::fromUtf8(entry->object_name));
        table_ = table.get();
        createTable(entry->object_name);
        if (table_->num_cols > 0) {
            if (!usageMapFits(*table_, pageCount_))
                failDamagedTable(path_, table_->name);
            copyRows();
        }
    }

private:
    void exec(const QByteArray& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString detail = QString::fromUtf8(error ? error : "SQLite");
            sqlite3_free(error);
            fail(path_, detail);
        }
    }

    void createTable(const char* name)
    {
        QByteArray create = "CREATE TABLE " + quotedName(name) + " (";
        QByteArray insert = "INSERT INTO " + quotedName(name) + " VALUES (";
        for (unsigned i = 0; i < table_->num_cols; ++i) {
            const MdbColumn* column = columnAt(table_, i);
            create += (i ? ", " : "") + quotedName(column->name) + ' ' + declaredType(column->col_type);
            insert += i ? ",?" : "?";
        }
        if (table_->num_cols == 0)
            create += "\"\" TEXT";
        exec(create + ')');
        sqlite3_stmt* statement = nullptr;
        if (table_->num_cols > 0
            && sqlite3_prepare_v2(db_, (insert + ')').constData(), -1, &statement, nullptr) != SQLITE_OK)
            fail(path_, QString::fromUtf8(sqlite3_errmsg(db_)));
        insert_.reset(statement);
    }

    void copyRows()
    {
        fields_.assign(table_->num_cols, MdbField{});
        mdb_rewind_table(table_);
        while (mdb_read_next_dpg(table_)) {
            const int rows = mdb_get_int16(mdb_->pg_buf, mdb_->fmt->row_count_offset);
            for (int row = 0; row < rows; ++row)
                copyRow(row);
        }
    }

    void copyRow(int row)
    {
        int start = 0;
        size_t size = 0;
        if (mdb_find_row(mdb_, row, &start, &size) != 0 || size == 0 || (start & DeletedRowFlag))
            return;
        const RowBounds bounds{start & RowOffsetMask, (start & RowOffsetMask) + int(size)};
        const int fieldCount = mdb_crack_row(table_, bounds.start, size, fields_.data());
        if (fieldCount < 0)
            return;
        sqlite3_reset(insert_.get());
        sqlite3_clear_bindings(insert_.get());
        for (unsigned i = 0; i < table_->num_cols; ++i)
            bindField(int(i) + 1, columnAt(table_, i), fields_[i], bounds);
        if (sqlite3_step(insert_.get()) != SQLITE_DONE)
            fail(path_, QString::fromUtf8(sqlite3_errmsg(db_)));
    }

    void bindField(int parameter, MdbColumn* column, const MdbField& field, const RowBounds& row)
    {
        sqlite3_stmt* s = insert_.get();
        if (column->col_type == MDB_BOOL) {
            // A yes/no value lives in the row's null mask: a set bit means yes.
            sqlite3_bind_int(s, parameter, field.is_null ? 0 : 1);
            return;
        }
        if (field.is_null)
            return;  // stays NULL
        if (!row.holds(field, column->col_type))
            failDamagedTable(path_, table_->name);
        const unsigned char* bytes = mdb_->pg_buf + field.start;
        switch (column->col_type) {
        case MDB_BYTE:
            sqlite3_bind_int(s, parameter, bytes[0]);
            break;
        case MDB_INT:
            sqlite3_bind_int(s, parameter, readLittleEndian<int16_t>(bytes));
            break;
        case MDB_LONGINT:
        case MDB_COMPLEX:
            sqlite3_bind_int(s, parameter, readLittleEndian<int32_t>(bytes));
            break;
        case MDB_MONEY:
            sqlite3_bind_double(s, parameter, readLittleEndian<int64_t>(bytes) / 10000.0);
            break;
        case MDB_FLOAT:
            sqlite3_bind_double(s, parameter, readLittleEndian<float>(bytes));
            break;
        case MDB_DOUBLE:
            sqlite3_bind_double(s, parameter, readLittleEndian<double>(bytes));
            break;
        case MDB_DATETIME:
            bindDate(parameter, readLittleEndian<double>(bytes));
            break;
        case MDB_NUMERIC:
            bindNumeric(parameter, column, field);
            break;
        case MDB_TEXT:
            bindTextValue(parameter, field);
            break;
        case MDB_MEMO:
            bindMemo(parameter, field);
            break;
        case MDB_REPID:
            bindOwned(parameter, mdb_uuid_to_string(mdb_->pg_buf, field.start));
            break;
        case MDB_BINARY:
            sqlite3_bind_blob(s, parameter, bytes, field.siz, SQLITE_TRANSIENT);
            break;
        case MDB_OLE:
            bindOle(parameter, column, field);
            break;
        default:
            break;  // a kind of value the catalogue never holds: left empty
        }
    }

    void bindTextValue(int parameter, const MdbField& field)
    {
        textBuffer_.resize(TextBufferSize);
        const int length = mdb_unicode2ascii(mdb_, reinterpret_cast<const char*>(mdb_->pg_buf) + field.start,
                                             field.siz, textBuffer_.data(), textBuffer_.size() - 1);
        sqlite3_bind_text(insert_.get(), parameter, textBuffer_.data(), std::max(length, 0), SQLITE_TRANSIENT);
    }

    void bindDate(int parameter, double value)
    {
        AccessDateText text;
        if (!FormatAccessDate(value, text))
            failDamagedTable(path_, table_->name);
        sqlite3_bind_text(insert_.get(), parameter, text, -1, SQLITE_TRANSIENT);
    }

    void bindText(int parameter, const QByteArray& utf8)
    {
        sqlite3_bind_text(insert_.get(), parameter, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }

    // Takes a text the reading library allocated, binds it and frees it.
    void bindOwned(int parameter, char* owned)
    {
        if (owned)
            bindText(parameter, QByteArray(owned));
        g_free(owned);
    }

    void bindMemo(int parameter, const MdbField& field)
    {
        bindOwned(parameter, mdb_col_to_string(mdb_, mdb_->pg_buf, field.start, MDB_MEMO, field.siz));
    }

    void bindNumeric(int parameter, MdbColumn* column, const MdbField& field)
    {
        char* owned = mdb_numeric_to_string(mdb_, field.start, column->col_scale, column->col_prec);
        bool ok = false;
        const double value = QByteArray(owned ? owned : "").toDouble(&ok);
        g_free(owned);
        if (ok)
            sqlite3_bind_double(insert_.get(), parameter, value);
    }

    // An OLE value may lie in the row or on pages of its own; the library hands it over in
    // chunks through the column's buffer, following the pages' links as they stand. A value
    // longer than the whole file can only come from links that run in a circle.
    void bindOle(int parameter, MdbColumn* column, const MdbField& field)
    {
        if (field.siz < MDB_MEMO_OVERHEAD)
            return;
        std::vector<char> header(mdb_->pg_buf + field.start, mdb_->pg_buf + field.start + MDB_MEMO_OVERHEAD);
        std::vector<char> chunk(OleChunkSize);
        void* previousBinding = column->bind_ptr;
        column->bind_ptr = chunk.data();
        column->cur_value_start = field.start;
        column->cur_value_len = field.siz;
        QByteArray value;
        size_t length = mdb_ole_read(mdb_, column, header.data(), chunk.size());
        while (length > 0 && value.size() + qint64(length) <= fileSize_) {
            value.append(chunk.data(), qsizetype(length));
            length = mdb_ole_read_next(mdb_, column, header.data());
        }
        column->bind_ptr = previousBinding;
        if (length > 0)
            failDamagedTable(path_, table_->name);
        sqlite3_bind_blob(insert_.get(), parameter, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }

    QString path_;
    MdbHandle* mdb_;
    sqlite3* db_;
    MdbTableDef* table_ = nullptr;
    StatementPtr insert_;
    std::vector<MdbField> fields_;
    std::vector<char> textBuffer_;
    qint64 fileSize_;
    qint64 pageCount_;
};

// The list of the file's objects is a table too, defined on page 2, which the reading library
// walks by its usage map as it walks the others.
bool objectListFits(MdbHandle* mdb, qint64 pages)
{
    MdbCatalogEntry objects{};
    objects.mdb = mdb;
    objects.object_type = MDB_TABLE;
    objects.table_pg = 2;
    const TablePtr table(mdb_read_table(&objects));
    return table && usageMapFits(*table, pages);
}

MdbPtr openAccessFile(const QString& path)
{
    MdbPtr mdb(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb || !objectListFits(mdb.get(), pageCount(path, *mdb)) || !mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw CatalogueError(QString::fromUtf8(CatalogueMessages::FileUnreadable).arg(path));
    mdb_set_bind_size(mdb.get(), MemoBufferSize);
    return mdb;
}

void execOrFail(const QString& path, sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(path, QString::fromUtf8(sqlite3_errmsg(db)));
}

}  // namespace

QString AccessDateToText(double value)
{
    AccessDateText text;
    return FormatAccessDate(value, text) ? QString::fromLatin1(text) : QString();
}

void ImportAccessFile(const QString& path, sqlite3* destination)
{
    const MdbPtr mdb = openAccessFile(path);
    execOrFail(path, destination, "BEGIN");
    try {
        TableCopier copier(path, mdb.get(), destination);
        for (unsigned i = 0; i < mdb->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
                copier.copy(entry);
        }
    } catch (...) {
        sqlite3_exec(destination, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    execOrFail(path, destination, "COMMIT");
}

QByteArray AccessFileAsSqliteImage(const QString& path)
{
    // A database of this thread alone, without a rollback journal: a failed copy is thrown away
    // whole.
    sqlite3* opened = nullptr;
    const int status =
        sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    const DatabasePtr db(opened);
    if (status != SQLITE_OK)
        fail(path, QString::fromUtf8(db ? sqlite3_errmsg(db.get()) : "SQLite"));
    execOrFail(path, db.get(), "PRAGMA journal_mode = OFF");
    ImportAccessFile(path, db.get());
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db.get(), "main", &size, 0);
    if (!bytes) {
        if (size != 0)
            fail(path, QString::fromUtf8(sqlite3_errmsg(db.get())));
        return {};  // a database without pages: the file holds no table
    }
    const QByteArray image(reinterpret_cast<const char*>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    return image;
}
