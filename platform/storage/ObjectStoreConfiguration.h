#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ObjectStore;

// How an object store is opened: its file, the schema version the code expects and the step
// that brings older files up to that version.
struct ObjectStoreConfiguration {
    // Runs inside the opening write transaction, after new classes and properties have been
    // added, when the file was written with an older schema version.
    using MigrationBlock = std::function<void(ObjectStore& store, std::uint64_t oldSchemaVersion)>;

    // Empty: "default.sqlite" in the Library folder of the app container current at opening.
    std::string path;
    std::uint64_t schemaVersion = 0;
    MigrationBlock migrationBlock;

    std::string resolvedPath() const;

    // The configuration that ObjectStore::defaultStore() opens. Thread-safe.
    static ObjectStoreConfiguration defaultConfiguration();
    static void setDefaultConfiguration(const ObjectStoreConfiguration& configuration);
};
