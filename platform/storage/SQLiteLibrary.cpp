#include "platform/storage/SQLiteLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const SQLiteLibrary* SQLiteLibrary::shared() {
    static const SQLiteLibrary* const sqlite = []() -> const SQLiteLibrary* {
        SharedLibrary library(TALLYVANE_SQLITE_LIBRARY);
        static SQLiteLibrary bound;
        library.bind("sqlite3_prepare_v2", bound.prepareV2);
        library.bind("sqlite3_errmsg", bound.errmsg);
        library.bind("sqlite3_finalize", bound.finalize);
        library.bind("sqlite3_bind_null", bound.bindNull);
        library.bind("sqlite3_bind_text", bound.bindText);
        library.bind("sqlite3_bind_int64", bound.bindInt64);
        library.bind("sqlite3_bind_double", bound.bindDouble);
        library.bind("sqlite3_bind_zeroblob", bound.bindZeroblob);
        library.bind("sqlite3_bind_blob", bound.bindBlob);
        library.bind("sqlite3_column_type", bound.columnType);
        library.bind("sqlite3_column_int64", bound.columnInt64);
        library.bind("sqlite3_column_double", bound.columnDouble);
        library.bind("sqlite3_column_text", bound.columnText);
        library.bind("sqlite3_column_bytes", bound.columnBytes);
        library.bind("sqlite3_column_blob", bound.columnBlob);
        library.bind("sqlite3_open_v2", bound.openV2);
        library.bind("sqlite3_errstr", bound.errstr);
        library.bind("sqlite3_close_v2", bound.closeV2);
        library.bind("sqlite3_busy_timeout", bound.busyTimeout);
        library.bind("sqlite3_step", bound.step);
        library.bind("sqlite3_exec", bound.exec);
        library.bind("sqlite3_free", bound.free);
        library.bind("sqlite3_last_insert_rowid", bound.lastInsertRowid);
        return library.complete() ? &bound : nullptr;
    }();
    return sqlite;
}
