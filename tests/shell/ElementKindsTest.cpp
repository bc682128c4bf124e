/*
 * Checks page elements that scripts create: buttons, labels, dialogs, dates, selects and images. A
 * test makes an element, keeps its identifier in a script variable for later davoCall calls, and
 * compares the C++ object behind it with what the scripts get back. Callbacks made by record add
 * words to one list that grows through the test, so expected texts repeat the earlier words. Dates
 * and selects open a panel with a wheel, which slides up on a phone and is a popover on a tablet.
 * Touches come from simulated fingers or from played scripts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/elements/DAVOButton.h"
#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVODate.h"
#include "app/elements/DAVODialog.h"
#include "app/elements/DAVOElementManager.h"
#include "app/elements/DAVOImage.h"
#include "app/elements/DAVOLabel.h"
#include "app/elements/DAVOSelect.h"
#include "app/elements/StyledButton.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVO.h"
#include "app/runtime/PageControllerLookup.h"
#include "app/shell/FullPageViewController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/components/progressoverlay/ProgressOverlayView.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/engines/text/TextLayout.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UIPopoverPresentationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UIViewController.h"
#include "tests/shell/ElementPageFixture.h"
#include "tests/support/LocalHTTPServer.h"

namespace {

// Packs a colour into 0xRRGGBB, without its alpha, for comparison with the numbers given to the
// scripts. Components run from 0 to 1 and are rounded, not cut, so that small errors of floating
// point do no harm: 0.8 x 255 gives 204, or 0xCC. A missing colour gives 0xFFFFFFFF, which no
// 24-bit colour can equal.
std::uint32_t hex(const std::shared_ptr<UIColor>& color) {
    if (!color) return 0xFFFFFFFF;
    auto byte = [](double c) { return static_cast<std::uint32_t>(std::lround(c * 255)); };
    return byte(color->red()) << 16 | byte(color->green()) << 8 | byte(color->blue());
}

// The gradient is found by its layer's name among the direct sublayers. Null means that no layer
// has the name, or that the one found is no gradient layer. Looking it up again after a press
// keeps a test independent of whether the layer is reused or replaced.
std::shared_ptr<CAGradientLayer> gradientOf(UIView& view) {
    for (const auto& layer : view.layer()->sublayers()) {
        if (layer->name() == "backgroundGradient") return std::dynamic_pointer_cast<CAGradientLayer>(layer);
    }
    return nullptr;
}

// Measures the text within the given width. An infinite width keeps it on one line, which is the
// size that the resizing checks expect.
CGSize textSize(const std::string& text, const std::shared_ptr<UIFont>& font, double width) {
    return TextLayout().boundingRect(text, font->textFont(), width).size;
}

// A date element T at (10, 400) showing `value`, whose clicks the scripts record as "click".
std::string clickableDate(const std::string& value) {
    // The value is pasted between single quotes, so it must contain none itself. T stays a script
    // variable, through which later calls and element<DAVODate> find the date.
    std::string script = "var T = make('date');";
    script += "davoCall('davoSetElementLayout', T, 10, 400, 120, 40);";
    script += "davoCall('davoSetElementValue', T, '" + value + "');";
    script += "davoCall('davoSetElementOnClick', T, record('click'));";
    return script;
}

using ElementKindsTest = ElementPageFixture;

// A tap, davoElementClick and a lift inside the button all end in the same callback, each adding
// one click. The list is not cleared on the way, so the last count covers the whole test.
TEST_F(ElementKindsTest, AButtonClicksOnATapAndFromScriptAndAnswersItsTitle) {
    eval(R"(
        var B = make('button');
        davoCall('davoSetElementLayout', B, 10, 10, 100, 40);
        davoCall('davoSetElementText', B, 'Save');
        davoCall('davoSetElementOnClick', B, record('click'));
    )");
    auto button = element<DAVOButton>("B")->button();
    ASSERT_TRUE(AppDriver::tapView(button));
    EXPECT_EQ(calls(), "click");
    EXPECT_EQ(evalString("davoCall('davoElementClick', B)"), "true");
    EXPECT_EQ(calls(), "click click");
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', B)"), "Save");
    // Without a title the answer is null, not an empty text.
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', make('button'))"), "null");

    // Pressed, the background shows the pressed grey until the finger goes, however it goes.
    eval("davoCall('davoSetElementBackgroundColor', B, 0xff0000, 1)");
    using Lift = void (*)(const std::shared_ptr<UITouch>&);
    // Each ending is a plain function of the touch, so one loop can try the same press with three
    // ways out. The point (380, 800) is far from the button, which spans 10 to 110 across and 10
    // to 50 down.
    std::vector<std::pair<const char*, Lift>> endings{
        {"inside", [](const std::shared_ptr<UITouch>& t) { AppDriver::liftTouch(t); }},
        {"outside",
         [](const std::shared_ptr<UITouch>& t) {
             AppDriver::liftTouch(t, {380, 800});
         }},
        {"cancelled", [](const std::shared_ptr<UITouch>& t) { AppDriver::cancelTouch(t); }},
    };
    for (const auto& [name, lift] : endings) {
        SCOPED_TRACE(name);
        auto touch = AppDriver::touchDown(button);
        ASSERT_NE(touch, nullptr);
        EXPECT_EQ(hex(button->backgroundColor()), 0xCCCCCCu);
        lift(touch);
        EXPECT_EQ(hex(button->backgroundColor()), 0xFF0000u);
    }
    EXPECT_EQ(calls(), "click click click");  // only the lift inside clicks

    // A pressed title colour shows only while pressed.
    eval("davoCall('davoSetElementOnClickFontColor', B, 0x00ff00, 1)");
    // The pressed colour is put into the normal state for as long as the touch lasts, which is why
    // the normal state is asked for all three times.
    EXPECT_EQ(hex(button->titleColorForState(UIControlStateNormal)), 0x000000u);
    auto touch = AppDriver::touchDown(button);
    EXPECT_EQ(hex(button->titleColorForState(UIControlStateNormal)), 0x00FF00u);
    AppDriver::cancelTouch(touch);
    EXPECT_EQ(hex(button->titleColorForState(UIControlStateNormal)), 0x000000u);
}

TEST_F(ElementKindsTest, ANewButtonIsFlatGreyAndSizesItselfToItsTitle) {
    eval("var B = make('button');");
    auto button = element<DAVOButton>("B")->button();
    EXPECT_EQ(hex(button->backgroundColor()), 0xF2F2F2u);
    EXPECT_EQ(button->layer()->borderWidth(), 0);
    EXPECT_EQ(button->layer()->cornerRadius(), 0);
    EXPECT_EQ(hex(button->titleColorForState(UIControlStateNormal)), 0x000000u);
    EXPECT_EQ(button->titleLabel()->textAlignment(), NSTextAlignment::Center);
    EXPECT_EQ(button->titleLabel()->numberOfLines(), 1);
    EXPECT_EQ(button->titleLabel()->lineBreakMode(), NSLineBreakMode::ByClipping);
    EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{2, 5, 2, 5}));
    EXPECT_EQ(button->titleLabel()->font(), nullptr);  // the platform's default until styled
    // A style alone brings a font of size 10, as no size was set. The title is measured with this
    // font further down, so this step has to come before that.
    eval("davoCall('davoSetElementFontStyle', B, 'regular')");
    ASSERT_NE(button->titleLabel()->font(), nullptr);
    EXPECT_TRUE(button->titleLabel()->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(10)));

    // A button's layout is cut down to whole points and not rounded: 10.7 becomes 10, 100.9
    // becomes 100.
    eval("davoCall('davoSetElementLayout', B, 10.7, 20.2, 100.9, 40.5)");
    EXPECT_EQ(button->frame(), CGRect(10, 20, 100, 40));

    // Alignments of the other axis change nothing.
    for (const char* alignment : {"top", "bottom", "center_vertical", "justify"}) {
        eval(std::string("davoCall('davoSetElementAlign', B, '") + alignment + "')");
        EXPECT_EQ(button->titleLabel()->textAlignment(), NSTextAlignment::Center) << alignment;
        EXPECT_EQ(button->horizontalAnchor(), 0) << alignment;
    }

    // Resizing keeps the right edge, unless the title is aligned left.
    eval(
        "davoCall('davoSetElementText', B, 'Submit now'); davoCall('davoSetElementLayout', B, 50, 0, 100, "
        "30);");
    CGSize text =
        textSize("Submit now", button->titleLabel()->font(), std::numeric_limits<double>::infinity());
    // The insets of 2 and 5 on either side add 10 to the text's width and 4 to its height. The
    // layout ran from 50 to 150, so keeping the right edge gives x = 150 minus the new width.
    // Aligned left, the second time, x stays 50.
    eval("davoCall('davoResizeElementAccordingToText', B)");
    EXPECT_EQ(button->frame(), CGRect(150 - (text.width + 10), 0, text.width + 10, text.height + 4));
    eval("davoCall('davoSetElementLayout', B, 50, 0, 100, 30); davoCall('davoSetElementAlign', B, 'left');");
    eval("davoCall('davoResizeElementAccordingToText', B)");
    EXPECT_EQ(button->frame(), CGRect(50, 0, text.width + 10, text.height + 4));

    // With an image as well, nothing is resized; disabled, the image is dimmed.
    ImageBitmap pixels(4, 4);
    // The fourth byte of each pixel is its opacity, so starting at 3 in steps of 4 makes the whole
    // picture opaque. A new bitmap left transparent could not show the dimming.
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    button->setImage(UIImage::imageWithBitmap(std::move(pixels)), UIControlStateNormal);
    CGRect before = button->frame();
    eval("davoCall('davoResizeElementAccordingToText', B)");
    EXPECT_TRUE(logged("Cannot resize an button containing an image."));
    EXPECT_EQ(button->frame(), before);
    eval("davoCall('davoSetElementEnabled', B, false)");
    EXPECT_FALSE(button->isEnabled());
    // 25.5 is rounded up to 26. Enabling must give exactly 255 again, which cannot be computed
    // back from the dimmed pixels, since 26 / 0.1 is 260; the full picture has to be kept.
    EXPECT_EQ(button->imageView()->image()->bitmap()->rgba[3], 26);  // 255 x 0.1
    eval("davoCall('davoSetElementEnabled', B, true)");
    EXPECT_EQ(button->imageView()->image()->bitmap()->rgba[3], 255);

    // The normal gradient is drawn at once, the pressed one at the next press.
    eval("davoCall('davoSetElementBackgroundGradient', B, 'left_right', 0xff0000, 0x0000ff, 1, 1)");
    auto gradient = gradientOf(*button);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(hex(gradient->colors().front()), 0xFF0000u);
    EXPECT_EQ(gradient->startPoint().x, 0);
    eval("davoCall('davoSetElementOnClickBackgroundGradient', B, 'top_bottom', 0x00ff00, 0x000000, 1, 1)");
    // Setting the pressed gradient leaves red on the button. Both gradients have to be remembered
    // side by side, because the lift below puts the normal one back without another script call.
    EXPECT_EQ(hex(gradientOf(*button)->colors().front()), 0xFF0000u);
    auto touch = AppDriver::touchDown(button);
    EXPECT_EQ(hex(gradientOf(*button)->colors().front()), 0x00FF00u);
    AppDriver::liftTouch(touch);
    EXPECT_EQ(hex(gradientOf(*button)->colors().front()), 0xFF0000u);
}

TEST_F(ElementKindsTest, ALabelKeepsItsRectangleAndPlacesItsTextInIt) {
    eval("var L = make('label'); davoCall('davoSetElementText', L, 'Hello');");
    auto label = element<DAVOLabel>("L");
    auto view = label->label();
    double th = textSize("Hello", UILabel::defaultFont(), 200).height;
    // The element remembers this rectangle apart from the view's frame and places the view in it
    // anew for an alignment. At first the view is just one line of text high and sits at the top.
    eval("davoCall('davoSetElementLayout', L, 10, 20, 200, 50)");
    EXPECT_EQ(view->textAlignment(), NSTextAlignment::Left);
    EXPECT_EQ(view->frame(), CGRect(10, 20, 200, th));
    eval("davoCall('davoSetElementAlign', L, 'bottom')");
    // The rectangle ends at 20 + 50 = 70, so text at the bottom starts at 70 minus its height.
    EXPECT_EQ(view->frame(), CGRect(10, 70 - th, 200, th));
    eval("davoCall('davoSetElementAlign', L, 'top')");  // keeps the bottom-placed y
    EXPECT_EQ(view->frame(), CGRect(10, 70 - th, 200, th));
    eval("davoCall('davoSetElementAlign', L, 'center_vertical')");
    // Centred, the view takes the whole rectangle; a UILabel draws its text in the vertical middle
    // of its bounds, so nothing more needs computing.
    EXPECT_EQ(view->frame(), CGRect(10, 20, 200, 50));
    // Unlike a button, a label keeps fractions of a point in its position.
    eval("davoCall('davoSetElementLayout', L, 10.6, 20.4, 200, 50)");
    EXPECT_DOUBLE_EQ(view->frame().origin.x, 10.6);
    EXPECT_DOUBLE_EQ(view->frame().origin.y, 20.4);

    // The font size does lose its fraction, so 13.9 gives 13. The weight then replaces the bold
    // set just before it. The word light is accepted as a weight but refused as a style.
    eval("davoCall('davoSetElementFontSize', L, 13.9)");
    EXPECT_EQ(view->font()->pointSize(), 13);
    eval("davoCall('davoSetElementFontStyle', L, 'bold'); davoCall('davoSetElementFontWeight', L, 'light');");
    EXPECT_EQ(view->font()->fontName(), "System-Light");
    EXPECT_EQ(evalString("davoCall('davoSetElementFontStyle', L, 'light')"), "false");

    // The number 7 clips just as 1 does; of the values tried here, 2 and 3 choose another mode.
    std::vector<std::pair<int, NSLineBreakMode>> overflows{{1, NSLineBreakMode::ByClipping},
                                                           {7, NSLineBreakMode::ByClipping},
                                                           {2, NSLineBreakMode::ByTruncatingTail},
                                                           {3, NSLineBreakMode::ByWordWrapping}};
    for (const auto& [overflow, mode] : overflows) {
        label->setTextOverflow(overflow);
        EXPECT_EQ(view->lineBreakMode(), mode) << overflow;
    }

    // The values go into the script without quotes, so the label receives a number, a boolean and
    // a null. All are accepted and turned into text, true as 1 and null as nothing.
    std::vector<std::pair<const char*, const char*>> values{{"3.5", "3.5"}, {"true", "1"}, {"null", ""}};
    for (const auto& [value, shown] : values) {
        EXPECT_EQ(evalString(std::string("davoCall('davoSetElementValue', L, ") + value + ")"), "true")
            << value;
        EXPECT_EQ(view->text(), shown) << value;
    }
    EXPECT_TRUE(label->setValue(Value()));
    EXPECT_EQ(view->text(), "");

    // Resized to its text, the right edge stays.
    eval(
        "davoCall('davoSetElementText', L, 'Eighty wide'); davoCall('davoSetElementAlign', L, "
        "'center_vertical');");
    eval("davoCall('davoSetElementLayout', L, 100, 0, 50, 20)");
    CGSize text = textSize("Eighty wide", view->font(), std::numeric_limits<double>::infinity());
    eval("davoCall('davoResizeElementAccordingToText', L)");
    // The layout ran from 100 to 150, and 150 is the edge that stays. A label adds no insets, so
    // its frame is exactly the size of the text.
    EXPECT_EQ(view->frame(), CGRect(150 - text.width, 0, text.width, text.height));

    eval("davoCall('davoSetElementOnClick', L, record('tap'))");
    ASSERT_TRUE(AppDriver::tapView(view));
    EXPECT_EQ(calls(), "tap");

    // An element made inside a label sits in its view and shares its root container.
    eval("var inner = davoCall('davoCreateElement', L, 'button');");
    auto inner = element<DAVOButton>("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->view()->superview(), view);
    EXPECT_EQ(inner->rootContainer(), root());
    // The call answers true, yet the button inside the label can still be found afterwards: for a
    // label it removes nothing.
    EXPECT_EQ(evalString("davoCall('davoDestroyAllElements', L)"), "true");
    EXPECT_NE(element<DAVOButton>("inner"), nullptr);
}

TEST_F(ElementKindsTest, ADialogCoversThePageUntilItIsDestroyed) {
    // Two dialogs are open at once, so that taking away one overlay can be told from taking away
    // both.
    eval("var D = make('dialog'), E = make('dialog');");
    auto dialog = element<DAVODialog>("D");
    ASSERT_NE(dialog, nullptr) << evalString("D") << logLines().back();
    // The overlay is held in a pointer of the test's own, because its removal from the page is
    // checked after the element has been destroyed.
    auto overlay = dialog->progressModal();
    ASSERT_NE(overlay, nullptr);
    auto other = element<DAVODialog>("E")->progressModal();
    EXPECT_EQ(overlay->superview(), activeView());
    EXPECT_EQ(overlay->mode(), ProgressOverlayMode::SmallIndeterminateWithTitle);
    EXPECT_TRUE(overlay->titleLabel()->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(16)));
    EXPECT_EQ(overlay->tintColor(), UIColorTallyvane::brandGreen());
    settle();
    EXPECT_EQ(overlay->alpha(), 1);

    EXPECT_EQ(evalString("davoCall('davoSetElementText', D, 'Please wait')"), "true");
    EXPECT_EQ(overlay->titleLabel()->text(), "Please wait");
    CGRect frame = overlay->frame();
    // None of these calls may move, hide or fade the overlay. Its alpha was already 1 before them,
    // so the value below cannot come from an unfinished fade.
    eval(R"(davoCall('davoSetElementLayout', D, 1, 2, 3, 4); davoCall('davoSetElementVisibility', D, false);
            davoCall('davoSetElementOpacity', D, 0.1);)");
    EXPECT_EQ(overlay->frame(), frame);
    EXPECT_EQ(overlay->alpha(), 1);
    EXPECT_FALSE(overlay->isHidden());

    // Destroying the container's elements passes the dialog by, and its overlay stays on the
    // active page's view. It goes when davoDestroyElement names the dialog itself.
    eval("davoCall('davoDestroyAllElements', C)");
    EXPECT_EQ(element<DAVODialog>("D"), dialog);
    EXPECT_EQ(overlay->superview(), activeView());

    EXPECT_EQ(evalString("davoCall('davoDestroyElement', D)"), "true");
    settle();
    EXPECT_EQ(overlay->superview(), nullptr);
    EXPECT_EQ(other->superview(), activeView());  // the other dialog's overlay stays

    // Nothing to lay the overlay over: a warning, and the identifier all the same.
    struct NoActivePage : PageControllerLookup {
        std::shared_ptr<UIViewController> rootViewController() const override { return nullptr; }
        std::shared_ptr<UIViewController> activeViewController() const override { return nullptr; }
    } noActivePage;
    // The replacement lives on this test's stack, so it must not stay installed. setShared hands
    // back the lookup used before, which is restored right after the one call that needs the gap
    // and before the checks.
    auto* saved = PageControllerLookup::setShared(&noActivePage);
    std::string id = evalString("make('dialog')");
    PageControllerLookup::setShared(saved);
    EXPECT_TRUE(logged("Error presenting the dialog because main view controller cannot present it"));
    EXPECT_NE(id, "null");
    // The dialog exists without an overlay here, so code that asks for progressModal has to reckon
    // with null.
    EXPECT_EQ(element<DAVODialog>(id)->progressModal(), nullptr);
}

TEST_F(ElementKindsTest, ADateIsWrittenInEnglishDigitsAndAnInvalidOneClearsIt) {
    // This locale makes a date written in the user's own manner stand out, by an Islamic year or
    // Arabic digits. The expected text comes from a formatter fixed to en_US, made after the time
    // zone is set so that both agree on the day.
    NSLocale::setCurrentLocale("ar_SA@calendar=islamic");
    NSTimeZone::setLocalTimeZone("Asia/Tokyo");
    NSDateFormatter expected;
    expected.setDateFormat("yyyy-MM-dd");
    expected.setLocale(NSLocale("en_US"));
    // Today's date is taken before and after the element is made, because midnight may pass in
    // between; either answer is then right.
    std::string before = expected.stringFromDate(NSDate::date());
    eval("var T = make('date');");
    std::string after = expected.stringFromDate(NSDate::date());
    std::string value = evalString("davoCall('davoGetElementValue', T)");
    EXPECT_TRUE(value == before || value == after) << value;
    // Ten bytes are yyyy-MM-dd in plain digits; Arabic ones take two bytes each in UTF-8. A year
    // starting with 20 rules out the Islamic calendar, whose years are in the 1400s.
    EXPECT_EQ(value.size(), 10u);
    EXPECT_EQ(value.substr(0, 2), "20");
    auto date = element<DAVODate>("T");
    EXPECT_EQ(date->button()->titleForState(UIControlStateNormal), value);

    EXPECT_EQ(evalString("davoCall('davoSetElementValue', T, '2024-03-05')"), "true");
    // Tokyo is nine hours ahead of UTC, so its midnight comes 32400 seconds before the one in UTC:
    // 1709596800 - 32400 = 1709564400.
    EXPECT_EQ(date->date()->timeIntervalSince1970(), 1709564400);  // midnight in Tokyo
    // February 2024 has 29 days. Text that is no real date still counts as handled and empties
    // both value and title, whereas a number is refused with false.
    EXPECT_EQ(evalString("davoCall('davoSetElementValue', T, '2024-02-30')"), "true");
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', T)"), "null");
    EXPECT_EQ(date->button()->titleForState(UIControlStateNormal), "");
    EXPECT_EQ(evalString("davoCall('davoSetElementValue', T, 7)"), "false");
}

TEST_F(ElementKindsTest, OnAPhoneTheDatePanelSlidesUpAndItsScrollViewMakesRoom) {
    eval(clickableDate("2024-03-05"));
    auto date = element<DAVODate>("T");
    auto scroll = root()->scrollView();
    ASSERT_TRUE(AppDriver::tapView(date->button()));
    auto panel = date->pickerContainer();
    ASSERT_NE(panel, nullptr);
    auto page = activeView();
    EXPECT_EQ(panel->superview(), page);
    EXPECT_TRUE(date->createdInCompactSize());
    EXPECT_TRUE(date->button()->isSelected());
    double height = page->bounds().height();
    double panelHeight = panel->frame().height();
    // By the frames in the page dump further down, this is 44 for the toolbar and 216 for the
    // wheel, 260 together. The panel stands on the page's bottom edge and spans its width.
    EXPECT_EQ(panelHeight, UIToolbarDefaultHeight + UIDatePickerDefaultSize.height);
    EXPECT_EQ(panel->frame(), CGRect(0, height - panelHeight, page->bounds().width(), panelHeight));
    EXPECT_EQ(scroll->contentInset().bottom, 0);  // the room is made when the slide has ended
    RunLoop::main().advance(0.3);
    // The origin of a scroll view's bounds moves with the scrolling, so converting that point
    // gives the view's corner on screen whatever the offset. The room needed is how far its lower
    // edge reaches below the panel's top, height - panelHeight.
    CGPoint origin = scroll->convertPointToView(scroll->bounds().origin, nullptr);
    EXPECT_EQ(scroll->contentInset().bottom, origin.y + scroll->frame().height() - (height - panelHeight));
    EXPECT_GT(scroll->contentInset().bottom, 0);

    // 1709596800 is 5 March 2024 at midnight UTC, so one and two times 86400 seconds give the 6th
    // and the 7th. Each turn of the wheel is reported at once, without waiting for Done.
    date->datePicker()->selectDateAsUser(NSDate(1709596800 + 86400));
    date->datePicker()->selectDateAsUser(NSDate(1709596800 + 2 * 86400));
    EXPECT_EQ(calls(), "click:2024-03-06 click:2024-03-07");

    auto toolbar = std::dynamic_pointer_cast<UIToolbar>(panel->subviews().front());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_FALSE(toolbar->isTranslucent());
    ASSERT_EQ(toolbar->items().size(), 2u);
    EXPECT_EQ(toolbar->items()[1]->title(), "Done");
    // For a date on a phone, Done closes the panel and adds no call, as the last turn was already
    // reported. Dismissing the date's popover on a tablet does report once more.
    EXPECT_TRUE(toolbar->items()[1]->fire());
    settle();
    EXPECT_EQ(calls(), "click:2024-03-06 click:2024-03-07");
    EXPECT_EQ(panel->superview(), nullptr);
    EXPECT_EQ(date->pickerContainer(), nullptr);
    EXPECT_EQ(date->datePicker(), nullptr);
    EXPECT_FALSE(date->button()->isSelected());
    // The inset returns to the container's own padding, which need not be zero.
    EXPECT_EQ(scroll->contentInset(), root()->padding());
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', T)"), "2024-03-07");
}

TEST_F(ElementKindsTest, APlayedPickNamesTheDateByTheDateItsButtonShows) {
    eval(clickableDate("2024-05-01"));
    // A played script names the date by what its button shows, so the name changes with the value.
    // Tap and pick still say 2024-05-01; once picked, the same element goes by 2024-06-15.
    play("tap 2024-05-01\npick 2024-05-01 2024-06-15\ntap Done\n");
    settle();
    EXPECT_EQ(calls(), "click:2024-06-15");
    auto date = element<DAVODate>("T");
    EXPECT_EQ(date->button()->titleForState(UIControlStateNormal), "2024-06-15");
    EXPECT_EQ(date->pickerContainer(), nullptr);
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', T)"), "2024-06-15");
}

// A person reads the panel that slid up over the page, its Done and its wheel, and works them.
TEST_F(ElementKindsTest, ThePageDumpShowsTheOpenPanelWithItsDoneAndWheel) {
    eval(clickableDate("2024-05-01"));
    // One run gives three dumps: the panel just opened, the panel after the pick, and the page
    // after Done. Their number is asserted first because they are then taken by index.
    auto dumps =
        play("tap 2024-05-01\ndump page\npick 2024-05-01 2024-06-15\ndump page\ntap Done\ndump page\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_NE(dumps[0].find("StyledButton \"2024-05-01\""), std::string::npos) << dumps[0];
    // The lines are matched as one text, so order and nesting count as well: the button lies
    // inside the toolbar, and the wheel begins at 44, where the toolbar ends.
    EXPECT_NE(dumps[0].find("UIToolbar frame=(0,0,390,44)\n"
                            "  UIBarButtonItem \"Done\"\n"
                            "UIDatePicker \"2024-05-01\" frame=(0,44,390,216)\n"),
              std::string::npos)
        << dumps[0];
    EXPECT_NE(dumps[1].find("UIDatePicker \"2024-06-15\""), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[2].find("UIToolbar"), std::string::npos) << dumps[2];
    EXPECT_EQ(dumps[2].find("UIDatePicker"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("StyledButton \"2024-06-15\""), std::string::npos) << dumps[2];
    EXPECT_EQ(calls(), "click:2024-06-15");
}

TEST_F(ElementKindsTest, OnATabletThePanelIsAPopoverWhoseDismissalClicksAndBlurs) {
    // The size class is set before a panel opens, because it decides between the sliding panel and
    // the popover.
    AppDriver::setHorizontalSizeClass(UIUserInterfaceSizeClass::Regular);
    settle();
    eval(R"(
        var T = make('date'), S = make('select');
        davoCall('davoSetElementLayout', T, 10, 100, 120, 40);
        davoCall('davoSetElementValue', T, '2024-03-05');
        davoCall('davoSetElementOnClick', T, record('click'));
        davoCall('davoSetElementOnBlur', T, record('blur'));
        davoCall('davoSetElementOnClick', S, record('choice'));
    )");
    auto date = element<DAVODate>("T");
    auto active = PageControllerLookup::active();
    EXPECT_EQ(evalString("davoCall('davoElementClick', T)"), "true");
    ASSERT_NE(date->pickerContainer(), nullptr);
    EXPECT_FALSE(date->createdInCompactSize());
    auto popover = active->presentedViewController();
    ASSERT_NE(popover, nullptr) << NSStringFromClassOf(*active);
    ASSERT_EQ(popover->view(), date->pickerContainer())
        << NSStringFromClassOf(*active) << " " << NSStringFromClassOf(*popover);
    EXPECT_EQ(popover->view(), date->pickerContainer());
    auto ppc = popover->popoverPresentationController();
    ASSERT_NE(ppc, nullptr);
    EXPECT_EQ(ppc, date->ppc());
    EXPECT_EQ(ppc->permittedArrowDirections(), UIPopoverArrowDirectionUp | UIPopoverArrowDirectionRight);
    EXPECT_EQ(ppc->sourceView(), active->view());
    // The popover points at the button. The button's frame is in its parent's space, so it is
    // converted to the active page's view, the space in which sourceRect is read.
    EXPECT_EQ(ppc->sourceRect(),
              active->view()->convertRectFromView(date->button()->frame(), date->button()->superview()));
    settle();

    date->datePicker()->selectDateAsUser(NSDate(1709596800 + 86400));
    EXPECT_TRUE(AppDriver::tapOutsidePopover());
    settle();
    // The turn of the wheel gives the first click and the dismissal repeats it with the same date;
    // blur comes last.
    EXPECT_EQ(calls(), "click:2024-03-06 click:2024-03-06 blur");
    EXPECT_EQ(date->pickerContainer(), nullptr);
    EXPECT_EQ(active->presentedViewController(), nullptr);

    // The option element takes the wheel's row when the popover closes.
    auto select = element<DAVOSelect>("S");
    // The text is split at the bar into two options counted from 0, so row 1 below is Apricot.
    // Unlike the date, the select holds the choice back until its popover closes.
    select->addDelimiterSeparatedOptions("Apple|Apricot");
    ASSERT_TRUE(select->simulateClick());
    settle();
    ASSERT_NE(select->pickerView(), nullptr);
    select->pickerView()->selectRowAsUser(1, 0);
    EXPECT_EQ(calls(), "click:2024-03-06 click:2024-03-06 blur");  // choosing a row calls nothing
    EXPECT_TRUE(AppDriver::tapOutsidePopover());
    settle();
    EXPECT_EQ(calls(), "click:2024-03-06 click:2024-03-06 blur choice:Apricot");
}

TEST_F(ElementKindsTest, ASelectMatchesOptionsExactlyThenByPrefix) {
    eval("var S = make('select');");
    auto select = element<DAVOSelect>("S");
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', S)"), "null");
    EXPECT_TRUE(select->button()->isEnabled());  // a new one opens, even empty
    EXPECT_EQ(evalString("davoCall('davoSetElementValue', S, 'x')"), "false");
    // The call is handled, yet the button ends up disabled, because enabling a select also needs
    // options. The options added below enable it without another call.
    EXPECT_EQ(evalString("davoCall('davoSetElementEnabled', S, true)"), "true");
    EXPECT_FALSE(select->button()->isEnabled());
    EXPECT_EQ(evalString("davoCall('davoSetElementFontSize', S, 12)"), "false");
    EXPECT_TRUE(logged("davoSetElementFontSize does not work on this type of element: DAVOSelect"));

    select->addOption("Apple");
    select->addOption("Apricot");
    EXPECT_TRUE(select->button()->isEnabled());
    EXPECT_EQ(select->button()->titleForState(UIControlStateNormal), "Apple");
    struct Case {
        const char* value;
        const char* answer;
        const char* chosen;
    };
    // The cases run in order on one select, each starting from the last choice. 'Ap' begins both
    // options and takes the first, though Apricot was chosen. Case counts, so 'ap' fails and
    // leaves the choice alone. The empty text begins every option and so leads to Apple; the
    // number 3 is refused.
    for (const Case& c : std::vector<Case>{{"'Apricot'", "true", "Apricot"},
                                           {"'Ap'", "true", "Apple"},
                                           {"'Apricot'", "true", "Apricot"},
                                           {"'Banana'", "false", "Apricot"},
                                           {"'ap'", "false", "Apricot"},
                                           {"''", "true", "Apple"},
                                           {"3", "false", "Apple"}}) {
        EXPECT_EQ(evalString(std::string("davoCall('davoSetElementValue', S, ") + c.value + ")"), c.answer)
            << c.value;
        EXPECT_EQ(evalString("davoCall('davoGetElementValue', S)"), c.chosen) << c.value;
    }

    eval("var P = make('select');");
    auto pieces = element<DAVOSelect>("P");
    pieces->addDelimiterSeparatedOptions("a||b");
    // Two bars in a row leave an empty option between them. Setting '' then picks index 1 and not
    // a, which it would also match as a prefix: exact matches are looked for among all options
    // first.
    EXPECT_EQ(pieces->options(), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', P)"), "a");
    EXPECT_EQ(evalString("davoCall('davoSetElementValue', P, '')"), "true");
    EXPECT_EQ(pieces->selectedIndex(), 1u);  // an empty option matches exactly

    // The wheel shows the options in reused bold labels.
    EXPECT_EQ(evalString("davoCall('davoElementClick', S)"), "true");
    auto wheel = select->pickerView();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->selectedRowInComponent(0), 0);
    auto row = std::dynamic_pointer_cast<UILabel>(wheel->viewForRow(1, 0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), "Apricot");
    EXPECT_EQ(row->frame().width(), wheel->rowSizeForComponent(0).width - 20);
    EXPECT_TRUE(row->font()->isEqual(*UIFontTallyvane::appFontBoldOfSize(16)));
    // Asking for the same row again gives the same label back, not a new one.
    EXPECT_EQ(wheel->viewForRow(1, 0), row);

    // Any other element taking the focus closes the panel first.
    eval("var B = make('button'); davoCall('davoSetElementOnClick', B, record('button'));");
    // The panel is kept here because the element drops its own pointer on closing. S has no
    // callback in this test, so the button's word is the one recorded.
    auto panel = select->pickerContainer();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(element<DAVOButton>("B")->simulateClick());
    EXPECT_EQ(calls(), "button");
    settle();
    EXPECT_EQ(select->pickerContainer(), nullptr);
    EXPECT_EQ(panel->superview(), nullptr);
    EXPECT_EQ(wheel->window(), nullptr);  // it left the page with the panel
}

// A person opens the select's panel from its button, reads its Done over the wheel of options,
// turns the wheel and leaves by Done, which the scripts hear.
TEST_F(ElementKindsTest, APlayedSelectOpensItsPanelAndItsDoneTakesTheTurnedOption) {
    eval(R"(var S = make('select');
            davoCall('davoSetElementLayout', S, 10, 400, 120, 40);
            davoCall('davoSetElementOnClick', S, record('choice'));)");
    auto select = element<DAVOSelect>("S");
    select->addOption("Apple");
    select->addOption("Apricot");
    SystemLog::clear();
    // The select goes by the option it shows, first Apple and then Apricot. The first dump is
    // taken before the wheel turns and marks Apple as selected, so the pick is a real change.
    auto dumps = play("tap Apple\ndump page\npick Apple Apricot\ntap Done\ndump page\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("UIToolbar frame=(0,0,390,44)\n"
                            "  UIBarButtonItem \"Done\"\n"
                            "UIPickerView frame=(0,44,390,216)\n"
                            "  UILabel \"Apple\" selected\n"
                            "  UILabel \"Apricot\"\n"),
              std::string::npos)
        << dumps[0];
    EXPECT_EQ(dumps[1].find("UIPickerView"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("StyledButton \"Apricot\""), std::string::npos) << dumps[1];
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', S)"), "Apricot");
    EXPECT_EQ(select->pickerContainer(), nullptr);
}

// A dialog element's overlay is waited out: the page under it is out of reach while it shows.
TEST_F(ElementKindsTest, APlayedTapOnThePageUnderADialogIsRefusedUntilTheDialogGoes) {
    eval(R"(var B = make('button'); davoCall('davoSetElementLayout', B, 10, 400, 120, 40);
            davoCall('davoSetElementText', B, 'Send'); davoCall('davoSetElementOnClick', B, record('send'));
            var D = make('dialog'); davoCall('davoSetElementText', D, 'Please wait');)");
    SystemLog::clear();
    auto dumps = play("dump page\ntap Send\n", Refusals::Expected);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("UILabel \"Please wait\""), std::string::npos) << dumps[0];
    EXPECT_EQ(SystemLog::lines(),
              std::vector<std::string>{"line 2: tap: Send is covered by ProgressOverlayView"});
    EXPECT_EQ(calls(), "");
    // The same tap goes through once the dialog is destroyed, which shows that its overlay alone
    // was in the way.
    eval("davoCall('davoDestroyElement', D)");
    play("tap Send\n");
    EXPECT_EQ(calls(), "send");
}

TEST_F(ElementKindsTest, KeyboardRoomGoesToTheRootContainerOfAnElement) {
    eval("var B = make('button'); davoCall('davoSetElementLayout', B, 10, 600, 100, 40);");
    auto button = element<DAVOButton>("B")->button();
    auto scroll = root()->scrollView();
    eval("davoCall('davoSetElementPadding', C, 4, 0, 6, 0)");
    DAVO::instance().bottomPanelDidShow({390, 300}, button);
    CGPoint origin = scroll->convertPointToView(scroll->bounds().origin, nullptr);
    // The panel covers the lowest 300 points of the screen, and the overlap is the part of the
    // scroll view below the panel's top. It replaces the bottom padding of 6 and is not added to
    // it, while the top padding of 4 stays.
    double overlap = origin.y + scroll->frame().height() - (UIScreen::mainScreen().bounds().height() - 300);
    EXPECT_EQ(scroll->contentInset(), (UIEdgeInsets{4, 0, overlap, 0}));
    auto request = scroll->lastScrollRectToVisible();
    ASSERT_TRUE(request.has_value());
    // A height of 40 is the button's own, so the scroll view was asked to bring the button into
    // sight.
    EXPECT_EQ(request->rect.height(), 40);
    DAVO::instance().bottomPanelWillHide(button);
    EXPECT_EQ(scroll->contentInset(), root()->padding());
}

}  // namespace

// A picture the scripts show from the web is asked for as the app's own requests are: with the
// app's user agent, which the launch gave the platform's image loading.
TEST_F(ElementKindsTest, AWebImageIsAskedForWithTheAppsUserAgent) {
    // The server runs within the test, so the request can be read back with its headers. The
    // picture is 4 by 2, with unequal sides, so width and height could not be swapped unnoticed.
    LocalHTTPServer server;
    server.reply("/photo.png", LocalHTTPServer::Reply(200, *ImageCodec::encodePNG(ImageBitmap(4, 2)),
                                                      {{"Content-Type", "image/png"}}));
    eval("var I = make('image'); davoCall('davoSetElementImage', I, '" + server.url("/photo.png") + "')");
    // The picture arrives after the script call has returned, so the loop runs until nothing is
    // left to do before the image and the request are checked.
    RunLoop::main().runUntilIdle();
    auto image = element<DAVOImage>("I");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->imageView()->image());
    EXPECT_EQ(image->imageView()->image()->size(), CGSize(4, 2));
    auto requests = server.requestsTo("/photo.png");
    // A count of one also shows that the picture was not fetched twice, and it makes the index
    // below valid.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("User-Agent"), "NewTallyvane");
}
