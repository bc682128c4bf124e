/*
 * Fills one table of SQLite function pointers from a library loaded at run time, so that the
 * object store calls SQLite through the table and not through linked symbols. Each entry pairs an
 * exported name with the member that receives its address.
 */
#include "platform/storage/SQLiteLibrary.h"

#include "platform/foundation/SharedLibrary.h"

// The static is initialised once, even when several threads arrive together, and its result is
// kept: a null from a failed load is returned again on later calls without another attempt. To use
// a further SQLite function, add a member in the header and its pair here; a member without a pair
// is not looked up and keeps its null default.
const SQLiteLibrary* SQLiteLibrary::shared() {
    static const SQLiteLibrary* const sqlite = SharedLibrary::loadTable<SQLiteLibrary>(
        TALLYVANE_SQLITE_LIBRARY, nullptr,
        SharedLibrary::function("sqlite3_prepare_v2", &SQLiteLibrary::prepareV2),
        SharedLibrary::function("sqlite3_errmsg", &SQLiteLibrary::errmsg),
        SharedLibrary::function("sqlite3_finalize", &SQLiteLibrary::finalize),
        SharedLibrary::function("sqlite3_bind_null", &SQLiteLibrary::bindNull),
        SharedLibrary::function("sqlite3_bind_text", &SQLiteLibrary::bindText),
        SharedLibrary::function("sqlite3_bind_int64", &SQLiteLibrary::bindInt64),
        SharedLibrary::function("sqlite3_bind_double", &SQLiteLibrary::bindDouble),
        SharedLibrary::function("sqlite3_bind_zeroblob", &SQLiteLibrary::bindZeroblob),
        SharedLibrary::function("sqlite3_bind_blob", &SQLiteLibrary::bindBlob),
        SharedLibrary::function("sqlite3_column_type", &SQLiteLibrary::columnType),
        SharedLibrary::function("sqlite3_column_int64", &SQLiteLibrary::columnInt64),
        SharedLibrary::function("sqlite3_column_double", &SQLiteLibrary::columnDouble),
        SharedLibrary::function("sqlite3_column_text", &SQLiteLibrary::columnText),
        SharedLibrary::function("sqlite3_column_bytes", &SQLiteLibrary::columnBytes),
        SharedLibrary::function("sqlite3_column_blob", &SQLiteLibrary::columnBlob),
        SharedLibrary::function("sqlite3_open_v2", &SQLiteLibrary::openV2),
        SharedLibrary::function("sqlite3_errstr", &SQLiteLibrary::errstr),
        SharedLibrary::function("sqlite3_close_v2", &SQLiteLibrary::closeV2),
        SharedLibrary::function("sqlite3_busy_timeout", &SQLiteLibrary::busyTimeout),
        SharedLibrary::function("sqlite3_step", &SQLiteLibrary::step),
        SharedLibrary::function("sqlite3_exec", &SQLiteLibrary::exec),
        SharedLibrary::function("sqlite3_free", &SQLiteLibrary::free),
        SharedLibrary::function("sqlite3_last_insert_rowid", &SQLiteLibrary::lastInsertRowid));
    return sqlite;
}
