// An interface the runtime declares and a higher library implements, in a program that links
// the runtime alone: no UI kit sets the runtime's palette here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/runtime/DAVOUtils.h"
#include "app/runtime/RuntimePalette.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UITableView.h"
#include "tests/support/ScriptFixture.h"

namespace {

class SharedImplementationTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // Unset afresh, whatever an earlier test of this program did.
        RuntimePalette::setShared(nullptr);
    }
    void TearDown() override {
        RuntimePalette::setShared(nullptr);
        ScriptFixture::TearDown();
    }

    // The colour of the line DAVOUtils draws under a table.
    static std::shared_ptr<UIColor> footerLineColor() {
        auto table = std::make_shared<UITableView>(CGRect(0, 0, 320, 400));
        DAVOUtils::drawFooterLine(table);
        return table->tableFooterView()->subviews().at(0)->backgroundColor();
    }

    static constexpr const char* kFault = "[alrt] Nothing implements RuntimePalette";
};

struct GreenPalette : RuntimePalette {
    std::shared_ptr<UIColor> separator() const override { return color; }
    std::shared_ptr<UIColor> color = UIColor::colorWithRed(0, 1, 0, 1);
};

TEST_F(SharedImplementationTest, TheFirstCallWithNoImplementationSetIsLoggedAsAFault) {
    EXPECT_EQ(footerLineColor(), nullptr);
    EXPECT_EQ(countLogged(kFault), 1);
    // Once for each time it is found unset, not at every call.
    EXPECT_EQ(footerLineColor(), nullptr);
    EXPECT_EQ(countLogged(kFault), 1);

    GreenPalette palette;
    EXPECT_EQ(RuntimePalette::setShared(&palette), nullptr);
    EXPECT_EQ(footerLineColor(), palette.color);
    EXPECT_EQ(countLogged(kFault), 1);

    // Taken away again, the next call finds none and says so.
    EXPECT_EQ(RuntimePalette::setShared(nullptr), &palette);
    EXPECT_EQ(footerLineColor(), nullptr);
    EXPECT_EQ(countLogged(kFault), 2);
}

}  // namespace
