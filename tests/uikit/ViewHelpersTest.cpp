/*
 * Checks small view helpers: touch filtering, nib-backed views, tap actions, prefixes, window
 * choice, JSON, corner masks, tints and spacing. Tests about touches place views in a shown
 * window, tap them through AppDriver and drain the main run loop before looking at the outcome;
 * corner rounding likewise takes effect only once the main queue has run. Nibs are registered
 * under a name with a builder function, and the tests that do so take the name out again at the
 * end, since the registry is shared.
 */
#include <gtest/gtest.h>

#include "app/runtime/AppUtils.h"
#include "app/uikit/PassthroughView.h"
#include "app/uikit/StringTallyvane.h"
#include "app/uikit/UIButtonTallyvane.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIImageViewTallyvane.h"
#include "app/uikit/UILabelTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "app/uikit/XibView.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/platform/ViewLayerFixture.h"

class ViewHelpersTest : public ViewLayerTest {};

TEST_F(ViewHelpersTest, APassthroughViewTakesOnlyTouchesOnItsVisibleInteractiveSubviews) {
    struct Case {
        const char* name;
        bool hidden;
        double alpha;
        bool interactive;
        bool takesTouchOnButton;
    } cases[] = {
        {"visible", false, 1, true, true},
        {"hidden", true, 1, true, false},
        {"transparent", false, 0, true, false},
        {"not interactive", false, 1, false, false},
    };
    // Each row after the first changes one property of the visible button, so each property is
    // shown to block the touch by itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto overlay = std::make_shared<PassthroughView>(CGRect(0, 0, 200, 200));
        auto button = std::make_shared<UIView>(CGRect(10, 10, 50, 30));
        button->setHidden(c.hidden);
        button->setAlpha(c.alpha);
        button->setUserInteractionEnabled(c.interactive);
        overlay->addSubview(button);
        // The button spans x 10 to 60 and y 10 to 40, so (20, 20) hits it. (100, 100) is inside
        // the overlay but over no subview, and is refused in every row.
        EXPECT_EQ(overlay->pointInside({20, 20}, nullptr), c.takesTouchOnButton);
        EXPECT_FALSE(overlay->pointInside({100, 100}, nullptr));
    }
    EXPECT_FALSE(std::make_shared<PassthroughView>(CGRect(0, 0, 200, 200))->pointInside({5, 5}, nullptr));

    // In a window, a touch outside the button reaches the view behind the overlay.
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    auto behind = std::make_shared<UIView>(window->bounds());
    auto overlay = std::make_shared<PassthroughView>(window->bounds());
    auto button = std::make_shared<UIView>(CGRect(10, 10, 50, 30));
    overlay->addSubview(button);
    root->view()->addSubview(behind);
    // The overlay is added last and covers the whole window, so the view behind can be hit only
    // because the overlay's pointInside declines the point.
    root->view()->addSubview(overlay);
    EXPECT_EQ(window->hitTest({20, 20}, nullptr), button);
    EXPECT_EQ(window->hitTest({200, 400}, nullptr), behind);
}

TEST_F(ViewHelpersTest, ANibBackedViewShowsItsNibsViewAndAnswersLookupsForIt) {
    // The builder runs later, when the nib is loaded. The lambda and the test share this slot, so
    // the test can get at the constraint the builder made.
    auto height = std::make_shared<std::shared_ptr<NSLayoutConstraint>>();
    UINib::registerNib("Panel", [height](const std::shared_ptr<NSObject>&) {
        auto content = std::make_shared<UIView>();
        auto button = std::make_shared<UIView>();
        button->setTag(7);
        content->addSubview(button);
        *height = NSLayoutConstraint::constraintWithItem(content, NSLayoutAttribute::Height,
                                                         NSLayoutRelation::Equal, nullptr,
                                                         NSLayoutAttribute::NotAnAttribute, 1, 40);
        (*height)->setIdentifier("height");
        // The constraint belongs to the content, not to the panel, so a lookup by identifier that
        // starts at the panel has to go on into its content view.
        content->addConstraint(*height);
        return UINib::Objects{content};
    });
    struct Told : XibViewDelegate {
        std::vector<std::string> names;
        void xibViewDidLoad(XibView&, const std::string& nibName) override { names.push_back(nibName); }
    };
    auto told = std::make_shared<Told>();

    auto panel = std::make_shared<XibView>(CGRect(0, 0, 100, 50));
    panel->setTag(5);
    // The name and the delegate must be in place before awakeFromNib, which loads the nib and
    // reports it. A panel with no name at that point loads nothing.
    panel->setNibName("Panel");
    panel->setDelegate(told);
    panel->awakeFromNib();
    ASSERT_NE(panel->contentView(), nullptr);
    EXPECT_EQ(panel->contentView()->superview(), panel);
    EXPECT_EQ(panel->contentView()->frame(), CGRect(0, 0, 100, 50));
    EXPECT_EQ(told->names, std::vector<std::string>{"Panel"});
    // A plain UIKit view would find itself by its own tag; the panel passes the search on to its
    // content instead.
    EXPECT_EQ(panel->viewWithTag(5), nullptr);  // its own tag is not searched
    ASSERT_NE(panel->viewWithTag(7), nullptr);
    EXPECT_EQ(panel->viewWithTag(7)->superview(), panel->contentView());
    EXPECT_EQ(UIViewTallyvane::getConstraintWithIdentifier(panel, "height"), *height);
    EXPECT_EQ(UIViewTallyvane::getConstraintWithIdentifier(panel, "width"), nullptr);

    // No layout pass is asked for, so the content has to follow the new size as soon as the
    // panel's frame is set.
    panel->setFrame(CGRect(0, 0, 300, 120));
    EXPECT_EQ(panel->contentView()->frame(), CGRect(0, 0, 300, 120));

    // Without a nib name the panel stays empty and says nothing.
    auto empty = std::make_shared<XibView>(CGRect(0, 0, 10, 10));
    empty->setDelegate(told);
    empty->awakeFromNib();
    EXPECT_EQ(empty->contentView(), nullptr);
    EXPECT_EQ(empty->viewWithTag(7), nullptr);
    EXPECT_EQ(UIViewTallyvane::getConstraintWithIdentifier(empty, "height"), nullptr);
    // The count is still the 1 from the first panel, so the empty one did not report, although it
    // has the same delegate.
    EXPECT_EQ(told->names.size(), 1u);
    UINib::unregisterNib("Panel");
}

TEST_F(ViewHelpersTest, ATapRunsTheActionStoredLast) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    auto view = std::make_shared<UIView>(CGRect(20, 100, 100, 40));
    // Switched off first, so the check below shows that adding an action switches interaction on;
    // without that the view would take no touches.
    view->setUserInteractionEnabled(false);
    root->view()->addSubview(view);
    std::vector<std::string> runs;
    UIViewTallyvane::addTouchUpInsideAction(view, [&runs] { runs.push_back("A"); });
    UIViewTallyvane::addTouchUpInsideAction(view, [&runs] { runs.push_back("B"); });
    EXPECT_TRUE(view->isUserInteractionEnabled());
    // The second call replaces the stored action and reuses the recogniser. With two recognisers
    // one tap could run more than one action.
    EXPECT_EQ(view->gestureRecognizers().size(), 1u);
    AppDriver::tapView(view);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(runs, std::vector<std::string>{"B"});

    // Another view has no action of its own.
    auto other = std::make_shared<UIView>();
    // Calls the tap handler directly for a view that was never given an action: it must do
    // nothing, and must not find the action of the first view.
    UIViewTallyvane::onTouchUpInside(other);
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(ViewHelpersTest, ADisabledControlRunsNoTapActionAndARowReconfiguredKeepsOneRecogniser) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    auto button = std::make_shared<UIButton>(CGRect(20, 100, 100, 40));
    root->view()->addSubview(button);
    int runs = 0;
    UIViewTallyvane::addTouchUpInsideAction(button, [&runs] { ++runs; });

    button->setEnabled(false);
    // The result is true even though nothing runs: the tap is delivered, and the disabled state
    // holds back the action, not the touch.
    EXPECT_TRUE(AppDriver::tapView(button));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(runs, 0);

    // The action was kept while the button was disabled, so enabling it is enough and nothing has
    // to be added again.
    button->setEnabled(true);
    EXPECT_TRUE(AppDriver::tapView(button));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(runs, 1);

    // A reused row configured again and again.
    auto row = std::make_shared<UIView>(CGRect(20, 200, 100, 40));
    root->view()->addSubview(row);
    int last = -1;
    // Each closure holds its own copy of i, so a single tap that leaves 99 shows that only the
    // last of the hundred actions is still stored. The starting value -1 would mean that none ran.
    for (int i = 0; i < 100; ++i) UIViewTallyvane::addTouchUpInsideAction(row, [&last, i] { last = i; });
    EXPECT_EQ(row->gestureRecognizers().size(), 1u);
    AppDriver::tapView(row);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(last, 99);

    // A recogniser taken off by the view's owner is replaced by a new one.
    row->removeGestureRecognizer(row->gestureRecognizers().front());
    UIViewTallyvane::addTouchUpInsideAction(row, [&last] { last = 1000; });
    EXPECT_EQ(row->gestureRecognizers().size(), 1u);
    AppDriver::tapView(row);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(last, 1000);
}

TEST_F(ViewHelpersTest, DeletingAPrefixComparesWholeCharacters) {
    struct Case {
        const char* text;
        const char* prefix;
        const char* result;
    } cases[] = {
        {"prefix-rest", "prefix-", "rest"},
        {"rest", "prefix-", "rest"},
        {"same", "same", ""},
        {"text", "", "text"},
        {"e\xCC\x81t\xC3\xA9", "e", "e\xCC\x81t\xC3\xA9"},  // "e" + combining accent is one character
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok", "\xF0\x9F\x91\x8D", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok"},
        {"\xF0\x9F\x91\x8D ok", "\xF0\x9F\x91\x8D", " ok"},
    };
    // In two rows the text begins with the bytes of the prefix, but the bytes after them belong to
    // the same character. A byte comparison would cut that character apart, so the text must come
    // back whole. An empty prefix changes nothing, and a prefix equal to the text leaves an empty
    // string.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringTallyvane::deletingPrefix(c.text, c.prefix), c.result);
    }
}

TEST_F(ViewHelpersTest, TheTopWindowIsTheHighestUpToTheStatusBarLevel) {
    auto app = std::make_shared<UIWindow>();
    app->makeKeyAndVisible();
    EXPECT_EQ(AppUtils::topWindow(), app);
    auto status = std::make_shared<UIWindow>();
    status->setWindowLevel(UIWindowLevelStatusBar);
    // A new window starts hidden, so it has to be shown before it can be chosen. It does not have
    // to be the key window.
    status->setHidden(false);
    EXPECT_EQ(AppUtils::topWindow(), status);
    auto alert = std::make_shared<UIWindow>();
    alert->setWindowLevel(UIWindowLevelAlert);
    alert->setHidden(false);
    // The alert window is the highest of the three but lies above the status bar level, so it is
    // passed over.
    EXPECT_EQ(AppUtils::topWindow(), status);
    // Of two at one level, the one listed first.
    auto secondStatus = std::make_shared<UIWindow>();
    secondStatus->setWindowLevel(UIWindowLevelStatusBar);
    secondStatus->setHidden(false);
    // An equal level must not displace the window already found, so the comparison has to be
    // strict.
    EXPECT_EQ(AppUtils::topWindow(), status);
}

TEST_F(ViewHelpersTest, PathsJSONAndNibsOfTheSharedHelpers) {
    struct Case {
        const char* path;
        bool local;
    } paths[] = {
        {"https://example.com/a.png", false}, {"http://example.com", false}, {"/var/mobile/a.jpg", true},
        {"HTTPS://example.com", true},        {"file:///tmp/a.png", true},
    };
    // The match is case-sensitive: the upper-case row counts as local, and so does the file URL. A
    // local answer therefore does not mean that the string is a bare file path.
    for (const Case& c : paths) EXPECT_EQ(AppUtils::isLocalPath(c.path), c.local) << c.path;

    Value::Dictionary nested{{"name", "Report"},
                             {"inner", Value(Value::Dictionary{{"n", 2}})},
                             {"list", Value(Value::Array{1, "two", true})}};
    auto text = AppUtils::convertDictionaryToJsonString(nested);
    ASSERT_TRUE(text.has_value());
    // Compares after parsing back instead of matching the text, so the order of keys and the
    // spacing do not matter. The nested value covers a string, numbers, a boolean, an array and an
    // inner dictionary.
    EXPECT_EQ(Value(AppUtils::convertJsonStringToDictionary(*text)), Value(nested));
    // Raw bytes have no JSON form, so the whole conversion gives no value instead of a string with
    // the entry left out.
    EXPECT_FALSE(AppUtils::convertDictionaryToJsonString({{"data", Value(Value::Data{1, 2})}}).has_value());

    UINib::registerNib("Row", [](const std::shared_ptr<NSObject>&) {
        return UINib::Objects{std::make_shared<UIView>(CGRect(0, 0, 1, 2)), std::make_shared<UIView>()};
    });
    auto row = AppUtils::loadViewFromNib("Row");
    ASSERT_NE(row, nullptr);
    // The nib has two top-level views; the 1 × 2 frame identifies the first as the one returned.
    EXPECT_EQ(row->frame(), CGRect(0, 0, 1, 2));
    EXPECT_EQ(AppUtils::loadViewFromNib("NoSuchRow"), nullptr);
    UINib::unregisterNib("Row");
}

TEST_F(ViewHelpersTest, AViewFindsTheTableAboveIt) {
    auto table = std::make_shared<UITableView>();
    auto cell = std::make_shared<UIView>();
    auto label = std::make_shared<UIView>();
    cell->addSubview(label);
    table->addSubview(cell);
    // The search climbs from the superview: label, then cell, then table. That is why a table does
    // not find itself, and a view without a superview finds nothing.
    EXPECT_EQ(UIViewTallyvane::enclosingTableView(label), table);
    EXPECT_EQ(UIViewTallyvane::enclosingTableView(table), nullptr);  // not itself
    EXPECT_EQ(UIViewTallyvane::enclosingTableView(std::make_shared<UIView>()), nullptr);
}

TEST_F(ViewHelpersTest, RoundedCornersUseTheBoundsTheViewHasWhenTheMainQueueGetsToThem) {
    auto view = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
    UIViewTallyvane::roundCorners(view, UIRectCornerTopLeft | UIRectCornerBottomRight, 8);
    // The call only queues the work, so there is no mask yet. The frame is enlarged before the
    // queue runs, to show that the size is read then and not at the call.
    EXPECT_EQ(view->layer()->mask(), nullptr);
    view->setFrame(CGRect(0, 0, 100, 40));
    RunLoop::main().runUntilIdle();
    auto mask = std::dynamic_pointer_cast<CAShapeLayer>(view->layer()->mask());
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->path().has_value());
    std::vector<CGPoint> arcCentres;
    for (const auto& element : mask->path()->elements()) {
        // Only rounded corners produce arcs, so the arcs found also tell which corners were
        // rounded.
        if (element.type != UIBezierPath::ElementType::Arc) continue;
        EXPECT_EQ(element.radius, 8);
        arcCentres.push_back(element.center);
    }
    // With bounds of 100 × 40 and radius 8, the top left arc is centred at (8, 8) and the bottom
    // right one at (100 - 8, 40 - 8) = (92, 32).
    EXPECT_EQ(arcCentres, (std::vector<CGPoint>{{8, 8}, {92, 32}}));

    // A second call replaces the mask.
    UIViewTallyvane::roundCorners(view, UIRectCornerAllCorners, 4);
    RunLoop::main().runUntilIdle();
    // The mask must be a new layer; one edited in place would have the same address and fail here.
    EXPECT_NE(view->layer()->mask(), mask);
}

TEST_F(ViewHelpersTest, ATintDrawsTheImageAsATemplateAndNoTintInItsOwnColours) {
    auto imageView = std::make_shared<UIImageView>();
    auto red = UIColor::colorWithRed(1, 0, 0, 1);
    imageView->setTintColor(red);
    UIImageViewTallyvane::setTint(imageView, nullptr);  // no image: nothing changes
    EXPECT_EQ(imageView->tintColor(), red);

    imageView->setImage(UIImage::imageWithBitmap(ImageBitmap(2, 2)));
    UIImageViewTallyvane::setTint(imageView, red);
    // Template mode uses only the image's shape and fills it with the tint, so the mode and the
    // tint colour have to change together.
    EXPECT_EQ(imageView->image()->renderingMode(), UIImageRenderingMode::AlwaysTemplate);
    EXPECT_EQ(imageView->tintColor(), red);
    UIImageViewTallyvane::setTint(imageView, nullptr);
    EXPECT_EQ(imageView->image()->renderingMode(), UIImageRenderingMode::AlwaysOriginal);
    // Removing the tint leaves a clear colour on the view, which does not hide the picture,
    // because original mode ignores the tint.
    EXPECT_TRUE(imageView->tintColor()->isEqual(*UIColor::clearColor()));
}

TEST_F(ViewHelpersTest, ImageTitleSpacingAndTheBodyMessageLabels) {
    auto button = std::make_shared<UIButton>();
    UIButtonTallyvane::setImageTitleSpacing(button, 8);
    EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{0, 0, 0, 8}));
    // Left 8 and right -8 move the title without narrowing it. The extra 8 on the content's right
    // side makes room for the moved title inside the button.
    EXPECT_EQ(button->titleEdgeInsets(), (UIEdgeInsets{0, 8, 0, -8}));

    auto label = std::make_shared<UILabel>();
    UILabelTallyvane::styleBodyMessageDark(label);
    // Zero means no limit on the number of lines, so long messages wrap instead of being cut.
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->textColor(), UIColorTallyvane::textHeading());
    EXPECT_EQ(label->font()->pointSize(), 16);
    // Applied to the label already styled dark, so this also shows that the second style overrides
    // the first one's colour.
    UILabelTallyvane::styleBodyMessage(label);
    EXPECT_EQ(label->textColor(), UIColorTallyvane::textBody());
}
