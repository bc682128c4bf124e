#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"

// A fresh app home and resources bundle per test, the virtual clock, the exit seam, and the
// runtime loaded from script fixtures written by the test.
class ScriptFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Files under the bundle (resources) and under Documents.
    void writeResource(const std::string& path, const std::string& text);
    void writeDocument(const std::string& path, const std::string& text);
    std::string documentPath(const std::string& path) const;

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

    std::string home;
    std::string bundle;
    std::vector<int> exits;

private:
    std::string marker_;
};
