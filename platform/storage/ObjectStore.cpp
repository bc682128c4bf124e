/*
 * Keeps objects as rows in SQLite tables described by registered schemas. Schemas collect in a
 * process-wide, mutex-guarded list, and opening a store copies that list, sets up the connection,
 * creates or widens the tables, runs a due migration and records the schema version in one write
 * transaction. Inserts and deletes then need a transaction begun by beginWrite and ended by
 * commitWrite or cancelWrite, while reads work with or without one. Both directions go through
 * Statement, which converts a Value to a bound parameter, and columnValue, which converts a result
 * column back.
 */
#include "platform/storage/ObjectStore.h"

#include <cctype>
#include <filesystem>
#include <mutex>
#include <set>

#include "platform/storage/SQLiteLibrary.h"

namespace {
// The key column that prepareTables puts first in every table. registerObjectSchema reserves the
// name, so no property can collide with it.
const char* const kObjectIDColumn = "objectID";

// Every store was opened through the loaded library, so whatever works on one finds it loaded.
const SQLiteLibrary& sqlite() {
    return *SQLiteLibrary::shared();
}

// Created on first call and never destroyed, so static initialisers may register classes in
// whatever order they run, and nothing is torn down at exit.
std::mutex& registryMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

// Hold registryMutex while using the returned reference: registration can replace an entry or
// reallocate the vector.
std::vector<ObjectSchema>& registry() {
    static auto* schemas = new std::vector<ObjectSchema>();
    return *schemas;
}

// Accepts "a_1" but rejects "1a" and the empty name. The casts to unsigned char matter because the
// cctype functions are undefined for negative char values.
bool isIdentifier(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '_') return false;
    }
    return true;
}

// Identifiers are checked at registration, so quoting cannot be escaped.
std::string quoted(const std::string& identifier) {
    return "\"" + identifier + "\"";
}

// Callers that don't want the text pass null, so every failure path can report without checking
// first.
void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Used for both CREATE TABLE and ADD COLUMN, so old and new tables get the same definition. A
// required Integer property "count" becomes "count" INTEGER NOT NULL DEFAULT 0; an optional one
// stops after INTEGER. SQLite refuses to add a NOT NULL column without a non-null default.
std::string columnDefinition(const ObjectProperty& property) {
    std::string type;
    std::string zero;
    switch (property.type) {
        case ObjectPropertyType::String:
            type = "TEXT";
            zero = "''";
            break;
        case ObjectPropertyType::Integer:
            type = "INTEGER";
            zero = "0";
            break;
        case ObjectPropertyType::Double:
            type = "REAL";
            zero = "0";
            break;
        case ObjectPropertyType::Data:
            type = "BLOB";
            zero = "x''";
            break;
    }
    // The default fills rows that existed before a required property was added.
    return quoted(property.name) + " " + type + (property.required ? " NOT NULL DEFAULT " + zero : "");
}

// Decides by the declared type whether a value may be bound. Null is left to the callers, which
// handle it first. Integer also takes booleans, which bind stores as 1 or 0.
bool kindFits(const Value& value, ObjectPropertyType type) {
    switch (type) {
        case ObjectPropertyType::String:
            return value.isString();
        case ObjectPropertyType::Integer:
            return value.isNumber() || value.isBool();
        case ObjectPropertyType::Double:
            return value.isNumber();
        case ObjectPropertyType::Data:
            return value.isData();
    }
    return false;
}

// Owns one prepared statement for the length of a scope. Test it with operator bool before binding
// or stepping, as a failed prepare leaves it null with the error already set. It can't be copied,
// because two owners would finalise the same handle.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql, std::string* error) {
        if (sqlite().prepareV2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
            setError(error, sqlite().errmsg(db));
            stmt_ = nullptr;
        }
    }
    // Finalising null does nothing, so a failed prepare needs no separate case.
    ~Statement() { sqlite().finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

    // Parameter indexes start at 1. The conversion follows the declared type, not the value's own
    // kind, so a non-null value must have passed kindFits first.
    bool bind(int index, const Value& value, ObjectPropertyType type) {
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite().bindNull(stmt_, index);
        } else {
            switch (type) {
                case ObjectPropertyType::String: {
                    const std::string& text = value.asString();
                    // The explicit length keeps any zero bytes inside the text, and
                    // SQLITE_TRANSIENT makes SQLite take its own copy, so the value need not
                    // outlive this call.
                    rc = sqlite().bindText(stmt_, index, text.data(), static_cast<int>(text.size()),
                                           SQLITE_TRANSIENT);
                    break;
                }
                case ObjectPropertyType::Integer:
                    rc = sqlite().bindInt64(stmt_, index, value.isBool() ? value.asBool() : value.asInt64());
                    break;
                case ObjectPropertyType::Double:
                    rc = sqlite().bindDouble(stmt_, index, value.asDouble());
                    break;
                case ObjectPropertyType::Data: {
                    const auto& data = value.asData();
                    // A null pointer would bind SQL NULL; empty data stays an empty blob.
                    rc = data.empty() ? sqlite().bindZeroblob(stmt_, index, 0)
                                      : sqlite().bindBlob(stmt_, index, data.data(),
                                                          static_cast<int>(data.size()), SQLITE_TRANSIENT);
                    break;
                }
            }
        }
        return rc == SQLITE_OK;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Goes by the type SQLite reports for the stored value, not by the schema. A boolean written to an
// Integer property therefore comes back as the number 1 or 0. Text and blob pointers last only
// until the next step, so their bytes are copied out here.
Value columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite().columnType(stmt, column)) {
        case SQLITE_INTEGER:
            return Value(static_cast<long long>(sqlite().columnInt64(stmt, column)));
        case SQLITE_FLOAT:
            return Value(sqlite().columnDouble(stmt, column));
        case SQLITE_TEXT: {
            // The text is fetched before its length, since fetching it may convert the value and
            // columnBytes then counts the converted form.
            const auto* text = reinterpret_cast<const char*>(sqlite().columnText(stmt, column));
            return Value(std::string(text, static_cast<std::size_t>(sqlite().columnBytes(stmt, column))));
        }
        case SQLITE_BLOB: {
            // SQLite returns a null pointer for a zero-length blob; with a count of 0 that forms
            // an empty range and gives empty data.
            const auto* bytes = static_cast<const std::uint8_t*>(sqlite().columnBlob(stmt, column));
            Value::Data data(bytes, bytes + sqlite().columnBytes(stmt, column));
            return Value(std::move(data));
        }
        default:
            return Value();
    }
}
}  // namespace

bool ObjectStore::registerObjectSchema(ObjectSchema schema) {
    if (!isIdentifier(schema.className)) return false;
    // Seeding the set with the key column makes one insert test catch both a repeated property and
    // one called objectID.
    std::set<std::string> names{kObjectIDColumn};
    for (const auto& property : schema.properties) {
        if (!isIdentifier(property.name) || !names.insert(property.name).second) return false;
    }
    std::lock_guard lock(registryMutex());
    for (auto& known : registry()) {
        if (known.className == schema.className) {
            // Registering a class again replaces its whole schema. Stores already open keep the
            // copy they took.
            known = std::move(schema);
            return true;
        }
    }
    registry().push_back(std::move(schema));
    return true;
}

std::shared_ptr<ObjectStore> ObjectStore::defaultStore(std::string* error) {
    return open(ObjectStoreConfiguration::defaultConfiguration(), error);
}

std::shared_ptr<ObjectStore> ObjectStore::open(const ObjectStoreConfiguration& configuration,
                                               std::string* error) {
    std::string path = configuration.resolvedPath();
    std::error_code ec;
    // Must come before any use of sqlite(), which dereferences this pointer unchecked.
    if (!SQLiteLibrary::shared()) {
        setError(error, "The database library could not be loaded.");
        return nullptr;
    }
    // The error code overload keeps this from throwing. If the folder still doesn't exist, opening
    // the file below fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);

    sqlite3* db = nullptr;
    int rc = sqlite().openV2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still hand back a connection carrying the detailed message, so the
        // text is read before closing. Without a connection, only the result code can be
        // described.
        setError(error, db ? sqlite().errmsg(db) : sqlite().errstr(rc));
        sqlite().closeV2(db);
        return nullptr;
    }
    std::vector<ObjectSchema> schemas;
    {
        // Copying under the lock fixes the store's schemas at this moment; later registrations
        // reach only stores opened afterwards.
        std::lock_guard lock(registryMutex());
        schemas = registry();
    }
    // From here the store owns the connection, so each early return closes it through the
    // destructor. The constructor is private, which rules out make_shared.
    std::shared_ptr<ObjectStore> store(new ObjectStore(db, std::move(schemas)));

    // Waits up to 5000 ms for another connection's lock instead of failing at once. It is set
    // first so that the statements below benefit too.
    sqlite().busyTimeout(db, 5000);
    // Durability: write-ahead log with full sync. A commit returns only after the log has been
    // written and fsynced, so a record stored just before the process is killed (the crash
    // path exits 0.1 s after storing) is there at the next start, even across a power loss.
    if (!store->execute("PRAGMA journal_mode=WAL", error) ||
        !store->execute("PRAGMA synchronous=FULL", error)) {
        return nullptr;
    }

    std::uint64_t oldVersion = 0;
    bool fresh = true;
    {
        // The enclosing block finalises both queries, and so ends their reads, before the write
        // transaction starts.
        Statement version(db, "PRAGMA user_version", error);
        if (!version) return nullptr;
        if (sqlite().step(version.get()) == SQLITE_ROW) {
            oldVersion = static_cast<std::uint64_t>(sqlite().columnInt64(version.get(), 0));
        }
        // A file without any tables is new. This has to be asked before prepareTables creates
        // some.
        Statement tables(db, "SELECT count(*) FROM sqlite_master", error);
        if (!tables) return nullptr;
        if (sqlite().step(tables.get()) == SQLITE_ROW) fresh = sqlite().columnInt64(tables.get(), 0) == 0;
    }
    // Refuses a file written by newer code before its tables are touched: with version 5 in the
    // file and 4 configured, opening fails.
    if (oldVersion > configuration.schemaVersion) {
        setError(error, "Provided schema version " + std::to_string(configuration.schemaVersion) +
                            " is less than last set version " + std::to_string(oldVersion) + ".");
        return nullptr;
    }

    if (!store->beginWrite(error)) return nullptr;
    // Runs ahead of the migration so that the block can already fill new classes and properties.
    if (!store->prepareTables(error)) {
        store->cancelWrite();
        return nullptr;
    }
    // A new file reports version 0 as well, so without the fresh test a configured version of 3
    // would migrate a file that holds nothing.
    if (!fresh && oldVersion < configuration.schemaVersion && configuration.migrationBlock) {
        configuration.migrationBlock(*store, oldVersion);
        // The block must leave the transaction open, because its changes and the new version
        // number have to commit together.
        if (!store->inWrite_) {
            setError(error, "The migration ended the opening transaction.");
            return nullptr;
        }
    }
    // The version lives in the database file and takes part in the transaction. If this or the
    // commit fails, the rollback restores the old number along with the old tables, and the next
    // opening migrates again.
    if (!store->execute("PRAGMA user_version=" + std::to_string(configuration.schemaVersion), error) ||
        !store->commitWrite(error)) {
        store->cancelWrite();
        return nullptr;
    }
    store->schemaVersion_ = configuration.schemaVersion;
    return store;
}

ObjectStore::ObjectStore(sqlite3* db, std::vector<ObjectSchema> schemas)
    : db_(db), schemas_(std::move(schemas)) {}

// Uncommitted changes are discarded when the last reference to the store goes.
ObjectStore::~ObjectStore() {
    if (inWrite_) cancelWrite();
    sqlite().closeV2(db_);
}

// For SQL that returns no rows of interest and has no parameters. SQLite allocates the message, so
// it is copied into the error and then released with SQLite's own free.
bool ObjectStore::execute(const std::string& sql, std::string* error) const {
    char* message = nullptr;
    if (sqlite().exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        setError(error, message ? message : sqlite().errmsg(db_));
        sqlite().free(message);
        return false;
    }
    return true;
}

// The pointer stays valid for the store's lifetime, since schemas_ doesn't change after
// construction. Names put into SQL come from registered schemas or have passed this lookup.
const ObjectSchema* ObjectStore::schemaFor(const std::string& className, std::string* error) const {
    for (const auto& schema : schemas_) {
        if (schema.className == className) return &schema;
    }
    setError(error, "Object type '" + className + "' is not in the store's schema.");
    return nullptr;
}

// Only adds: columns that the schema no longer lists stay in the table, and a changed property
// type doesn't alter an existing column. The caller holds the write transaction, so a failure
// halfway can be rolled back.
bool ObjectStore::prepareTables(std::string* error) {
    for (const auto& schema : schemas_) {
        std::string sql = "CREATE TABLE IF NOT EXISTS " + quoted(schema.className) + " (" +
                          quoted(kObjectIDColumn) + " INTEGER PRIMARY KEY AUTOINCREMENT";
        for (const auto& property : schema.properties) sql += ", " + columnDefinition(property);
        if (!execute(sql + ")", error)) return false;

        // A table from an older schema gains the properties added since.
        std::set<std::string> columns;
        Statement info(db_, "PRAGMA table_info(" + quoted(schema.className) + ")", error);
        if (!info) return false;
        while (sqlite().step(info.get()) == SQLITE_ROW) {
            // Column 1 of a table_info row is the column's name. A table created just above
            // already lists every property, so the loop below adds nothing to it.
            columns.insert(reinterpret_cast<const char*>(sqlite().columnText(info.get(), 1)));
        }
        for (const auto& property : schema.properties) {
            if (columns.count(property.name)) continue;
            if (!execute(
                    "ALTER TABLE " + quoted(schema.className) + " ADD COLUMN " + columnDefinition(property),
                    error)) {
                return false;
            }
        }
    }
    return true;
}

bool ObjectStore::requireWrite(std::string* error) const {
    if (inWrite_) return true;
    setError(error, "Can only change objects inside a write transaction.");
    return false;
}

bool ObjectStore::beginWrite(std::string* error) {
    if (inWrite_) {
        setError(error, "The store is already in a write transaction.");
        return false;
    }
    // IMMEDIATE takes the write lock now, so the commit cannot fail for a competing writer.
    if (!execute("BEGIN IMMEDIATE", error)) return false;
    // Set only once SQLite has accepted BEGIN, so the flag never announces a transaction that
    // didn't start.
    inWrite_ = true;
    return true;
}

bool ObjectStore::commitWrite(std::string* error) {
    if (!requireWrite(error)) return false;
    // After a failed COMMIT the flag stays set, leaving the caller to try again or call
    // cancelWrite.
    if (!execute("COMMIT", error)) return false;
    inWrite_ = false;
    return true;
}

void ObjectStore::cancelWrite() {
    if (!inWrite_) return;
    // The result is ignored because SQLite may have rolled back by itself after a serious error,
    // and ROLLBACK then fails with nothing left to undo.
    execute("ROLLBACK", nullptr);
    inWrite_ = false;
}

// Checks all names, required values and kinds before building any SQL, so a rejected object leaves
// the table untouched. The row becomes permanent only with commitWrite.
std::optional<std::int64_t> ObjectStore::addObject(const std::string& className,
                                                   const Value::Dictionary& values, std::string* error) {
    if (!requireWrite(error)) return std::nullopt;
    const ObjectSchema* schema = schemaFor(className, error);
    if (!schema) return std::nullopt;
    for (const auto& [name, value] : values) {
        if (!schema->property(name)) {
            setError(error, "Object type '" + className + "' has no property '" + name + "'.");
            return std::nullopt;
        }
    }
    std::string columns;
    std::string placeholders;
    // Points into the schema and the caller's dictionary, both of which outlive this call.
    std::vector<std::pair<const ObjectProperty*, const Value*>> bound;
    for (const auto& property : schema->properties) {
        const Value* value = values.find(property.name);
        if (!value || value->isNull()) {
            if (property.required) {
                setError(error, "Missing value for required property '" + property.name + "' of '" +
                                    className + "'.");
                return std::nullopt;
            }
            // An optional column left out of the INSERT has no default and so becomes NULL.
            continue;
        }
        if (!kindFits(*value, property.type)) {
            setError(error,
                     "Wrong kind of value for property '" + property.name + "' of '" + className + "'.");
            return std::nullopt;
        }
        // The three lists grow together, so the n-th column, placeholder and bound value belong to
        // each other. Values for "name" and "age" give ("name", "age") VALUES (?, ?).
        columns += (columns.empty() ? "" : ", ") + quoted(property.name);
        placeholders += placeholders.empty() ? "?" : ", ?";
        bound.emplace_back(&property, value);
    }
    // SQLite doesn't accept an empty column list, so an object without any non-null value needs
    // the DEFAULT VALUES form.
    std::string sql = columns.empty() ? "INSERT INTO " + quoted(className) + " DEFAULT VALUES"
                                      : "INSERT INTO " + quoted(className) + " (" + columns + ") VALUES (" +
                                            placeholders + ")";
    Statement insert(db_, sql, error);
    if (!insert) return std::nullopt;
    for (std::size_t i = 0; i < bound.size(); ++i) {
        if (!insert.bind(static_cast<int>(i + 1), *bound[i].second, bound[i].first->type)) {
            setError(error, sqlite().errmsg(db_));
            return std::nullopt;
        }
    }
    if (sqlite().step(insert.get()) != SQLITE_DONE) {
        setError(error, sqlite().errmsg(db_));
        return std::nullopt;
    }
    // An INTEGER PRIMARY KEY is the rowid itself, so this is the new objectID.
    return sqlite().lastInsertRowid(db_);
}

bool ObjectStore::deleteObject(const std::string& className, std::int64_t objectID, std::string* error) {
    if (!requireWrite(error) || !schemaFor(className, error)) return false;
    Statement remove(db_, "DELETE FROM " + quoted(className) + " WHERE " + quoted(kObjectIDColumn) + " = ?",
                     error);
    if (!remove) return false;
    sqlite().bindInt64(remove.get(), 1, objectID);
    if (sqlite().step(remove.get()) != SQLITE_DONE) {
        setError(error, sqlite().errmsg(db_));
        return false;
    }
    return true;
}

bool ObjectStore::deleteAllObjects(const std::string& className, std::string* error) {
    if (!requireWrite(error) || !schemaFor(className, error)) return false;
    // The table stays, and AUTOINCREMENT keeps its counter, so later objects don't reuse deleted
    // ids.
    return execute("DELETE FROM " + quoted(className), error);
}

std::vector<ObjectStore::Object> ObjectStore::allObjects(const std::string& className,
                                                         std::string* error) const {
    const ObjectSchema* schema = schemaFor(className, error);
    return schema ? select(*schema, "", nullptr, error) : std::vector<Object>{};
}

std::vector<ObjectStore::Object> ObjectStore::objectsWhere(const std::string& className,
                                                           const std::string& property, const Value& value,
                                                           std::string* error) const {
    const ObjectSchema* schema = schemaFor(className, error);
    if (!schema) return {};
    if (!schema->property(property)) {
        setError(error, "Object type '" + className + "' has no property '" + property + "'.");
        return {};
    }
    // A value of the wrong kind counts as matching nothing: the list is empty and no error is set.
    // Null skips the check because it asks for the rows without a value.
    if (!value.isNull() && !kindFits(value, schema->property(property)->type)) return {};
    return select(*schema, property, &value, error);
}

// An empty whereColumn selects everything and value may then be null; otherwise value must point
// to a Value. Result column 0 is the objectID, and property i sits in column i + 1.
std::vector<ObjectStore::Object> ObjectStore::select(const ObjectSchema& schema,
                                                     const std::string& whereColumn, const Value* value,
                                                     std::string* error) const {
    std::string sql = "SELECT " + quoted(kObjectIDColumn);
    for (const auto& property : schema.properties) sql += ", " + quoted(property.name);
    sql += " FROM " + quoted(schema.className);
    // In SQL, "= NULL" is never true, so a null value needs IS NULL, which has no parameter to
    // bind.
    if (!whereColumn.empty())
        sql += " WHERE " + quoted(whereColumn) + (value->isNull() ? " IS NULL" : " = ?");
    sql += " ORDER BY " + quoted(kObjectIDColumn);

    Statement query(db_, sql, error);
    if (!query) return {};
    if (!whereColumn.empty() && !value->isNull()) query.bind(1, *value, schema.property(whereColumn)->type);
    std::vector<Object> objects;
    int rc;
    while ((rc = sqlite().step(query.get())) == SQLITE_ROW) {
        Object object;
        object.objectID = sqlite().columnInt64(query.get(), 0);
        for (std::size_t i = 0; i < schema.properties.size(); ++i) {
            object.values.set(schema.properties[i].name, columnValue(query.get(), static_cast<int>(i + 1)));
        }
        objects.push_back(std::move(object));
    }
    // The loop also ends on an error. Objects read until then are still returned, so only the
    // error text tells a partial list from a complete one.
    if (rc != SQLITE_DONE) setError(error, sqlite().errmsg(db_));
    return objects;
}
