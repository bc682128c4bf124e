#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/storage/ObjectSchema.h"
#include "platform/storage/ObjectStoreConfiguration.h"

struct sqlite3;

// The embedded object database: objects of the registered classes in one SQLite file, one
// table per class. Changes happen inside write transactions; every value reaches SQL as a
// bound parameter. A store is one connection, used from one thread at a time (the main one);
// open one per use, opening is cheap.
class ObjectStore {
public:
    struct Object {
        std::int64_t objectID = 0;
        Value::Dictionary values;  // property name to value; null for an empty optional
    };

    // Makes a class known to every store opened afterwards. Called from static initialisers
    // beside the class. False (and nothing registered) for a name that is not an identifier.
    static bool registerObjectSchema(ObjectSchema schema);

    // Opens the file of the default configuration, creating and migrating it as needed.
    static std::shared_ptr<ObjectStore> defaultStore(std::string* error = nullptr);
    static std::shared_ptr<ObjectStore> open(const ObjectStoreConfiguration& configuration,
                                             std::string* error = nullptr);
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    std::uint64_t schemaVersion() const { return schemaVersion_; }

    std::vector<Object> allObjects(const std::string& className, std::string* error = nullptr) const;
    // Objects whose property equals the value, in the order they were added.
    std::vector<Object> objectsWhere(const std::string& className, const std::string& property,
                                     const Value& value, std::string* error = nullptr) const;

    bool beginWrite(std::string* error = nullptr);
    bool commitWrite(std::string* error = nullptr);
    void cancelWrite();
    bool isInWriteTransaction() const { return inWrite_; }

    // Inside a write transaction only. Every required property must be given.
    std::optional<std::int64_t> addObject(const std::string& className, const Value::Dictionary& values,
                                          std::string* error = nullptr);
    // Deleting an object that is already gone succeeds and changes nothing.
    bool deleteObject(const std::string& className, std::int64_t objectID, std::string* error = nullptr);
    bool deleteAllObjects(const std::string& className, std::string* error = nullptr);

private:
    ObjectStore(sqlite3* db, std::vector<ObjectSchema> schemas);

    bool execute(const std::string& sql, std::string* error) const;
    const ObjectSchema* schemaFor(const std::string& className, std::string* error) const;
    bool prepareTables(std::string* error);
    bool requireWrite(std::string* error) const;
    std::vector<Object> select(const ObjectSchema& schema, const std::string& whereColumn, const Value* value,
                               std::string* error) const;

    sqlite3* db_;
    std::vector<ObjectSchema> schemas_;
    std::uint64_t schemaVersion_ = 0;
    bool inWrite_ = false;
};
