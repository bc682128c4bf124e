#pragma once

#include <string>

// The build's configuration values. They are never part of the source: each comes from the
// process environment variable of the same name, else from the "BuildEnvironment" dictionary
// of the bundle's information file (written when the app is packaged). Which keys there are and
// what each falls back to is the app's to say.
class BuildEnvironment {
public:
    // The fallback (empty unless given) when neither the environment nor the bundle sets the key.
    static std::string valueForKey(const std::string& key, const std::string& fallback = "");
};
