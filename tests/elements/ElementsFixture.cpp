#include "tests/elements/ElementsFixture.h"

void ElementsFixture::SetUp() {
    ScriptFixture::SetUp();
    loadRuntime();
    manager().reset();
    doubles_.push_back(ScopedClassRegistration::of<doubles::DAVOTextInput>("DAVOTextInput"));
    doubles_.push_back(ScopedClassRegistration::of<doubles::DAVOTextInput>("DAVOTextView"));
    eval(R"(
        var show = function (v) { return typeof v === 'object' && v !== null ? JSON.stringify(v) : String(v); };
    )");
}

void ElementsFixture::TearDown() {
    // The manager is reset while the doubles are still registered, and the base fixture goes last.
    manager().reset();
    doubles_.clear();
    ScriptFixture::TearDown();
}

std::shared_ptr<DAVOContainer> ElementsFixture::container(bool scrolls, double width, double height) {
    auto made = std::dynamic_pointer_cast<DAVOContainer>(
        manager().createElement("container", scrolls ? "scroll" : ""));
    made->setLayoutWithX(0, 0, width, height);
    return made;
}

std::string ElementsFixture::show(const std::string& expression) {
    return evalString("show(" + expression + ")");
}

std::vector<std::string> ElementsFixture::newLogLines() const {
    auto lines = logLines();
    // Clamping keeps the start inside the list if the log has shrunk: a mark of 5 with 3 lines
    // gives an empty result.
    return std::vector<std::string>(lines.begin() + static_cast<long>(std::min(mark_, lines.size())),
                                    lines.end());
}
