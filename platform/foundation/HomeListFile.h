#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Value.h"

// A list the device keeps for the app in its home, which a run can start with (the address
// book, the issuer's cards): a JSON object whose `key` is an array.
class HomeListFile {
public:
    // The array under `key` of the file at `path`; nothing when there is no file. Anything else
    // there (a folder, a named pipe, a link to nothing), or a file of another form, answers
    // nothing too, and the system log says so: the path, that it is no `what` (an object whose
    // `key` is an array) or cannot be read as one, why, and what the device does without it
    // (`without`).
    static std::optional<Value::Array> read(const std::string& path, const std::string& key,
                                            const std::string& what, const std::string& without);
};
