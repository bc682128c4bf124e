#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVOElementManager.h"
#include "tests/elements/ElementTestDoubles.h"
#include "tests/support/ScriptFixture.h"

// The runtime loaded, a fresh element registry, and the doubles of the kinds not built yet
// standing in under their class names ("input", "textview").
class ElementsFixture : public ScriptFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static DAVOElementManager& manager() { return DAVOElementManager::instance(); }
    template <class T = DAVOElement>
    static std::shared_ptr<T> element(std::uint64_t elementID) {
        return std::dynamic_pointer_cast<T>(manager().elementWithId(elementID));
    }
    // A registered container laid out at (0, 0, width, height).
    std::shared_ptr<DAVOContainer> container(bool scrolls, double width = 320, double height = 300);

    // The script value's text, objects as JSON.
    std::string show(const std::string& expression);
    // The log lines written from now on.
    void markLog() { mark_ = logLines().size(); }
    std::vector<std::string> newLogLines() const;

private:
    std::vector<std::unique_ptr<ScopedClassRegistration>> doubles_;
    std::size_t mark_ = 0;
};
