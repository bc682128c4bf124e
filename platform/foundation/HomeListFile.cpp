/*
 * Loads a named array out of a JSON file and turns each failure into an empty answer, so callers
 * have one case to handle. A file that is there but unusable is also logged.
 */
#include "platform/foundation/HomeListFile.h"

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/SystemLog.h"

std::optional<Value::Array> HomeListFile::read(const std::string& path, const std::string& key,
                                               const std::string& what, const std::string& without) {
    std::string error;
    auto bytes = FileSystem::readFile(path, &error);
    if (!bytes) {
        // An empty error means there was no file, which is normal and stays unlogged.
        if (!error.empty())
            SystemLog::write(path + " cannot be read as the " + what + ": " + error + "; " + without);
        return std::nullopt;
    }
    auto file = Value::parseJSON(*bytes, &error);
    const Value* list = file ? file->find(key) : nullptr;
    if (!list || !list->isArray()) {
        SystemLog::write(path + " is no " + what + " (an object whose \"" + key + "\" is an array)" +
                         (error.empty() ? "" : ": " + error) + "; " + without);
        return std::nullopt;
    }
    return list->asArray();
}
