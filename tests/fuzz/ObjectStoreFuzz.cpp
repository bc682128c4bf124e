// The object store's record reader over a store file from disk, which may be damaged or
// written by anything: the bytes are the file, opened with a schema of every property type.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/foundation/FileSystem.h"
#include "platform/storage/ObjectStore.h"
#include "tests/fuzz/FuzzHome.h"

namespace {
const bool registered = ObjectStore::registerObjectSchema({"Record",
                                                           {{"name", ObjectPropertyType::String, true},
                                                            {"count", ObjectPropertyType::Integer, false},
                                                            {"ratio", ObjectPropertyType::Double, false},
                                                            {"bytes", ObjectPropertyType::Data, false}}});
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)registered;
    ObjectStoreConfiguration configuration;
    configuration.path = FuzzHome::path() + "/store.sqlite";
    configuration.schemaVersion = 2;
    std::error_code ec;
    std::filesystem::remove(configuration.path + "-wal", ec);
    std::filesystem::remove(configuration.path + "-shm", ec);
    FileSystem::writeAtomically(configuration.path, std::string(reinterpret_cast<const char*>(data), size));

    auto store = ObjectStore::open(configuration);
    if (!store) return 0;
    (void)store->allObjects("Record");
    (void)store->objectsWhere("Record", "name", Value("a"));
    (void)store->objectsWhere("Record", "count", Value());
    if (store->beginWrite()) {
        (void)store->addObject("Record", {{"name", "b"}, {"count", 3}});
        (void)store->deleteAllObjects("Record");
        (void)store->commitWrite();
    }
    return 0;
}
