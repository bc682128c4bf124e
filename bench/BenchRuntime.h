#pragma once

#include <string>

class ScriptContext;

// The runtime as the app runs it, made once for the whole benchmark run: a temporary app
// home, a resources bundle holding a minimal app/davo/Davo.js and app/main.js, the log
// manager and the loaded scripts. The home is removed when the process ends.
class BenchRuntime {
public:
    static BenchRuntime& shared();
    ScriptContext* context() const;
    // The run's temporary folder, which goes with the home when the process ends.
    const std::string& folder() const { return root_; }

private:
    BenchRuntime();
    ~BenchRuntime();
    std::string root_;
};
