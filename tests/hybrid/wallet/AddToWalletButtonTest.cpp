/*
 * Checks the native wallet button from its registration with the view manager registry down to the
 * radius on its layer. Some tests build the view through the registry, as a component would, and
 * others call initWithFrame to control the frame. The view wraps a PKAddPassButton that is
 * replaced when the style changes, and the radius reaches that button's layer at layout, not when
 * it is set. For this reason the tests run layoutIfNeeded before they expect a rounded corner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/hybrid/wallet/RNAddToWalletButtonView.h"
#include "platform/jshost/RCTViewManagerRegistry.h"
#include "platform/passkit/PKAddPassButton.h"
#include "platform/uikit/CALayer.h"
#include "tests/support/AppHomeFixture.h"

using react_native_wallet::RNAddToWalletButtonView;

namespace {
constexpr const char* kManager = "RNAddToWalletButton";

// The cast yields null when the registry hands back nothing or a view of another class, so callers
// assert on the result before using it.
std::shared_ptr<RNAddToWalletButtonView> makeButton(Value::Dictionary properties) {
    return std::dynamic_pointer_cast<RNAddToWalletButtonView>(
        RCTViewManagerRegistry::shared().makeView(kManager, Value(std::move(properties))));
}

Value::Dictionary properties(Value style, Value radius) {
    Value::Dictionary made;
    made.set("buttonStyle", std::move(style));
    made.set("borderRadius", std::move(radius));
    return made;
}

// Reads the radius in effect on the button's layer, which differs from the view's borderRadius()
// until a layout has run.
double radiusOf(const RNAddToWalletButtonView& view) {
    return view.addPassButton()->layer()->cornerRadius();
}
}  // namespace

class AddToWalletButtonTest : public AppHomeFixture {};

TEST_F(AddToWalletButtonTest, ManagerDeclaresItsPropertiesAndMakesOneViewPerComponent) {
    auto entry = RCTViewManagerRegistry::shared().find(kManager);
    ASSERT_TRUE(entry.has_value());
    EXPECT_TRUE(entry->requiresMainQueueSetup);
    ASSERT_EQ(entry->properties.size(), 2u);
    EXPECT_EQ(entry->properties[0].name, "buttonStyle");
    EXPECT_EQ(entry->properties[0].type, RCTViewManagerProperty::Type::String);
    EXPECT_EQ(entry->properties[0].defaultValue.toJSON(), "\"\"");
    EXPECT_EQ(entry->properties[1].name, "borderRadius");
    EXPECT_EQ(entry->properties[1].type, RCTViewManagerProperty::Type::Number);
    EXPECT_EQ(entry->properties[1].defaultValue.toJSON(), "4");

    auto first = makeButton(properties(Value("BLACK"), Value(10)));
    auto second = makeButton(properties(Value(), Value()));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->addPassButton()->addPassButtonStyle(), PKAddPassButtonStyle::Black);
    EXPECT_EQ(first->borderRadius(), 10);
    // A null property goes back to its default.
    EXPECT_EQ(second->addPassButton()->addPassButtonStyle(), PKAddPassButtonStyle::BlackOutline);
    EXPECT_EQ(second->borderRadius(), 4);
}

TEST_F(AddToWalletButtonTest, StyleWordPicksBlackInAnyCaseAndOutlineOtherwise) {
    struct Case {
        const char* style;
        PKAddPassButtonStyle expected;
    };
    auto view = RNAddToWalletButtonView::initWithFrame(CGRect());
    for (const Case& c :
         {Case{"black", PKAddPassButtonStyle::Black}, Case{"BlAcK", PKAddPassButtonStyle::Black},
          Case{"", PKAddPassButtonStyle::BlackOutline}, Case{"white", PKAddPassButtonStyle::BlackOutline}}) {
        view->setButtonStyle(c.style);
        EXPECT_EQ(view->addPassButton()->addPassButtonStyle(), c.expected) << c.style;
        // Fatal, because the next line indexes the first subview.
        ASSERT_EQ(view->subviews().size(), 1u) << "the old button is removed";
        EXPECT_EQ(view->subviews()[0], view->addPassButton());
    }
}

TEST_F(AddToWalletButtonTest, LayoutSizesTheButtonAndCapsTheRadiusAtHalfItsHeight) {
    struct Case {
        CGRect frame;
        double radius;
        CGSize button;
        double expectedRadius;
    };
    // The cases cover both fallbacks and the cap. An empty frame takes 120 by 40, and 4 stays
    // since it is under 20. A height of 60 with no width becomes 120 by 60, and 100 is cut to 60 /
    // 2 = 30. A full frame of 200 by 40 is kept and cuts 100 to 20, while a radius of 0 stays 0.
    for (const Case& c :
         {Case{CGRect(), 4, {120, 40}, 4}, Case{CGRect(15, 25, 0, 60), 100, {120, 60}, 30},
          Case{CGRect(0, 0, 200, 40), 100, {200, 40}, 20}, Case{CGRect(0, 0, 200, 40), 0, {200, 40}, 0}}) {
        auto view = RNAddToWalletButtonView::initWithFrame(c.frame);
        view->setBorderRadius(c.radius);
        // Before the first layout the button has no height, so no rounding.
        EXPECT_EQ(radiusOf(*view), 0);
        view->layoutIfNeeded();
        EXPECT_EQ(view->addPassButton()->frame(), CGRect(CGPoint{0, 0}, c.button));
        EXPECT_EQ(view->frame(), CGRect(CGPoint{0, 0}, c.button)) << "the view takes the button's frame";
        EXPECT_EQ(radiusOf(*view), c.expectedRadius);
        EXPECT_TRUE(view->addPassButton()->layer()->masksToBounds());
        EXPECT_TRUE(view->addPassButton()->clipsToBounds());
        EXPECT_FALSE(view->needsLayout()) << "setting the same frame asks for no further pass";
    }
}

TEST_F(AddToWalletButtonTest, NewStyleGetsTheCurrentRadiusAtTheNextLayout) {
    auto view = RNAddToWalletButtonView::initWithFrame(CGRect(0, 0, 150, 50));
    view->setBorderRadius(12);
    view->layoutIfNeeded();
    // Holding the old button keeps it alive, so the new one cannot land at the same address and
    // make the comparison below fail by chance.
    auto before = view->addPassButton();
    view->setButtonStyle("black");
    EXPECT_NE(view->addPassButton(), before);
    // The replacement starts with an unrounded layer; the 12 set earlier is kept by the view and
    // applied by the next layout, where it is under the cap of 50 / 2 = 25.
    EXPECT_EQ(radiusOf(*view), 0);
    view->layoutIfNeeded();
    EXPECT_EQ(view->addPassButton()->frame(), CGRect(0, 0, 150, 50));
    EXPECT_EQ(radiusOf(*view), 12);
}
