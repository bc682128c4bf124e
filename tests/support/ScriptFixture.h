#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/LogMark.h"

// The app home fixture plus the runtime loaded from script fixtures written by the test.
class ScriptFixture : public AppHomeFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the runtime with app/davo/Davo.js and app/main.js as written (defaults: a
    // davo.init that calls main, and an empty main).
    void loadRuntime();
    ScriptValue eval(const std::string& script);
    // Evaluates and answers the result's text form.
    std::string evalString(const std::string& script);

    // Log lines written since the test began, each without its timestamp.
    std::vector<std::string> logLines() const;
    bool logged(const std::string& text) const;  // a line that contains the text
    int countLogged(const std::string& text) const;

private:
    std::optional<LogMark> start_;
};
