/*
 * Builds the pages of the two-factor setup from small model dictionaries and checks their view
 * trees, constraints, texts and button behaviour. The structural tests make a page without a
 * window and compare its constraints with a table through expectConstraints. The layout tests go
 * through showStep, which pins the page in a window and lays it out, so that frames can be
 * measured and buttons tapped. These tests empty the system log first and search it at the end for
 * constraint conflicts. SetUp writes small pictures as resources before each test, since several
 * checks need a non-null image.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/account/twofactor/ConfirmationPage.h"
#include "app/account/twofactor/RecoveryCodesPage.h"
#include "app/account/twofactor/SetPasswordPage.h"
#include "app/account/twofactor/Setup2FAPage.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UICopyOnlyTextField.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/TextLooks.h"

namespace {
using A = NSLayoutAttribute;
using R = NSLayoutRelation;

// One expected constraint: first item and attribute, relation, second item and attribute, constant.
struct Expected {
    // The order of the items matters: a constraint written the other way round, with second and
    // first swapped, does not match.
    std::shared_ptr<UIView> first;
    A firstAttribute;
    R relation;
    // Null, together with NotAnAttribute, for a fixed size such as a height of 60.
    std::shared_ptr<UIView> second;
    A secondAttribute;
    // Signed as in the constraint itself: an inset from a trailing or bottom edge is negative, so
    // -20 at the bottom means 20 points above it.
    double constant;
};

// Gathers the constraints of the view and of all its descendants. The walk is needed because an
// active constraint is held by the closest common ancestor of its two items, which may be any view
// in the tree.
void collectConstraints(const std::shared_ptr<UIView>& view,
                        std::vector<std::shared_ptr<NSLayoutConstraint>>& all) {
    for (const auto& constraint : view->constraints()) all.push_back(constraint);
    for (const auto& subview : view->subviews()) collectConstraints(subview, all);
}

// Every expected constraint is active somewhere in the tree, with its relation and constant.
void expectConstraints(const std::shared_ptr<UIView>& root, const std::vector<Expected>& expected) {
    std::vector<std::shared_ptr<NSLayoutConstraint>> all;
    collectConstraints(root, all);
    for (std::size_t index = 0; index < expected.size(); ++index) {
        // The index counts from 0 in the caller's table, so a failure can be traced to its row.
        SCOPED_TRACE("constraint " + std::to_string(index));
        const auto& want = expected[index];
        std::shared_ptr<NSLayoutConstraint> found;
        for (const auto& constraint : all) {
            // Only the items and attributes pick the constraint. The relation and constant are
            // compared afterwards, so a wrong constant is reported with its value instead of as a
            // constraint not found. If several match, the last one collected is used.
            if (constraint->firstItem() == want.first &&
                constraint->firstAttribute() == want.firstAttribute &&
                constraint->secondItem() == want.second &&
                constraint->secondAttribute() == want.secondAttribute) {
                found = constraint;
            }
        }
        // Leaves this helper at the first constraint not found; the calling test still goes on.
        // Constraints that the table does not list are not reported.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->relation(), want.relation);
        EXPECT_EQ(found->constant(), want.constant);
    }
}

Value modelOf(Value::Dictionary dictionary) {
    return Value(std::move(dictionary));
}

// The introduction holds two addresses with plain words before and between them, so the test can
// look both inside and outside the bold runs.
Value setPasswordModel() {
    return modelOf({{"placeholder", Value("Password")},
                    {"confirmPlaceholder", Value("Repeat")},
                    {"messageIntro", Value("Write ann@example.com or bob@example.org")},
                    {"messageMain", Value("Eight or more.")},
                    {"nextButtonText", Value("Next")}});
}

Value recoveryModel() {
    Value::Array codes;
    // Ten codes, c1 to c10, so that an even split puts c1 to c5 on the left and c6 to c10 on the
    // right.
    for (int index = 1; index <= 10; ++index) codes.emplace_back("c" + std::to_string(index));
    return modelOf({{"instructionTextBold", Value("Save")},
                    {"instructionTextRegular", Value("these")},
                    {"nextButtonText", Value("Next")},
                    {"shareSheetText", Value("all codes")},
                    {"recoveryCodes", Value(codes)},
                    {"copyButtonText", Value("Copy")},
                    {"saveButtonText", Value("Save codes")}});
}

// The secret is a parameter because one test needs an empty field and another needs real text to
// measure.
Value setup2FAModel(const std::string& secret) {
    return modelOf({{"instructionText", Value("Add the key")},
                    {"secretTokenText", Value(secret)},
                    {"copyButtonText", Value("Copy key")},
                    {"confirmationPromptText", Value("Type the code")},
                    {"confirmationBoxPlaceholderText", Value("Code")},
                    {"nextButtonText", Value("Verify")}});
}

// Lists a column from top to bottom. Buttons get a "button:" prefix so that they cannot be
// mistaken for a code label, and views of other kinds are skipped.
std::vector<std::string> texts(const std::shared_ptr<UIStackView>& column) {
    std::vector<std::string> found;
    for (const auto& view : column->arrangedSubviews()) {
        if (auto label = std::dynamic_pointer_cast<UILabel>(view)) found.push_back(label->text());
        if (auto button = std::dynamic_pointer_cast<UIButton>(view)) {
            found.push_back("button:" + button->titleForState(UIControlStateNormal));
        }
    }
    return found;
}

// Checks the look shared by the copy and save buttons. The asserts return from this helper only,
// before a null button or image would be used.
void expectTintedButton(const std::shared_ptr<UIView>& view) {
    auto button = std::dynamic_pointer_cast<UIButton>(view);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->imageForState(UIControlStateNormal), nullptr);
    // Only a template image is drawn in the tint colour; in another mode the green checked next
    // could be set and still not show in the picture.
    EXPECT_EQ(button->imageForState(UIControlStateNormal)->renderingMode(),
              UIImageRenderingMode::AlwaysTemplate);
    EXPECT_TRUE(button->tintColor()->isEqual(*UIColorTallyvane::brandGreen()));
    EXPECT_TRUE(button->titleLabel()->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(14)));
    EXPECT_EQ(button->titleEdgeInsets().left, 7);
}
}  // namespace

class TwoFactorStepPagesTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // Three bitmaps of 3 by 3 pixels are enough: the tests ask whether an image is there and
        // how it is laid out, not what it shows.
        for (const char* name : {"save.png", "copy-link.png", "drawer-tada.png"}) {
            writeResource(name, *ImageCodec::encodePNG(ImageBitmap(3, 3)));
        }
    }
};

TEST_F(TwoFactorStepPagesTest, ThePasswordStepStacksItsPartsInOrderInOneContainer) {
    auto page = SetPasswordPage::make(setPasswordModel(), nullptr);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->subviews().size(), 1u);
    auto container = page->subviews().back();
    const auto& parts = container->subviews();
    // The parts are read by index below, so the count has to be certain first.
    ASSERT_EQ(parts.size(), 5u);
    auto intro = std::dynamic_pointer_cast<UILabel>(parts[0]);
    auto message = std::dynamic_pointer_cast<UILabel>(parts[1]);
    // The page exposes the input controllers, and the fields are reached through them; comparing
    // them with parts 2 and 3 proves that the controlled fields are the ones on screen.
    auto password = page->passwordControllerFloating()->textInput();
    auto repeated = page->confirmPasswordControllerFloating()->textInput();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(parts[2], password);
    EXPECT_EQ(parts[3], repeated);
    EXPECT_EQ(parts[4], page->submitButton());
    EXPECT_EQ(page->submitButton()->titleForState(UIControlStateNormal), "Next");

    // The button's bottom is fixed 20 above the container's end, while its top only has to stay at
    // least 30 below the second field. On a tall page the spare height therefore collects above
    // the button and the fields keep their 60.
    expectConstraints(page,
                      {
                          {container, A::Top, R::Equal, page, A::Top, 0},
                          {container, A::Bottom, R::Equal, page, A::Bottom, 0},
                          {intro, A::Top, R::Equal, container, A::Top, 0},
                          {message, A::Top, R::Equal, intro, A::Bottom, 10},
                          {password, A::Top, R::Equal, message, A::Bottom, 20},
                          {repeated, A::Top, R::Equal, password, A::Bottom, 10},
                          {page->submitButton(), A::Top, R::GreaterThanOrEqual, repeated, A::Bottom, 30},
                          {page->submitButton(), A::Bottom, R::Equal, container, A::Bottom, -20},
                          {password, A::Height, R::Equal, nullptr, A::NotAnAttribute, 60},
                          {repeated, A::Height, R::Equal, nullptr, A::NotAnAttribute, 60},
                          {repeated, A::Leading, R::Equal, container, A::Leading, 0},
                      });

    // Fields: placeholders, return keys, dots, and the underline left to the page.
    EXPECT_EQ(password->placeholder(), "Password");
    EXPECT_EQ(repeated->placeholder(), "Repeat");
    EXPECT_EQ(password->returnKeyType(), UIReturnKeyType::Next);
    EXPECT_EQ(repeated->returnKeyType(), UIReturnKeyType::Continue);
    // Both fields must look the same, so the checks run over both controllers; only the
    // placeholder and return key differ.
    for (const auto& controller :
         {page->passwordControllerFloating(), page->confirmPasswordControllerFloating()}) {
        // The cast also proves the field's class. It has to succeed before the secure entry, font
        // and colour are read.
        auto field = std::dynamic_pointer_cast<FloatingPlaceholderTextField>(controller->textInput());
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isSecureTextEntry());
        EXPECT_EQ(controller->underlineViewMode(), UITextFieldViewMode::Never);
        EXPECT_TRUE(
            controller->floatingPlaceholderActiveColor()->isEqual(*UIColorTallyvane::textSupporting()));
        EXPECT_TRUE(field->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(16)));
        EXPECT_TRUE(field->textColor()->isEqual(*UIColorTallyvane::textBody()));
        EXPECT_EQ(field->clearButtonMode(), UITextFieldViewMode::Never);
    }
    EXPECT_EQ(page->password(), "");

    // Both addresses of the introduction are bold 16; the rest carries no font of its own.
    ASSERT_TRUE(intro->attributedText().has_value());
    const auto& text = *intro->attributedText();
    auto bold = UIFontTallyvane::appFontBoldOfSize(16);
    // "Write " takes 0 to 5, the first address 6 to 20 and the second 25 to 39. Index 22 is the
    // "o" of "or" between them, so 0 and 22 must carry no font, while 6 and 25 start the bold
    // runs.
    EXPECT_EQ(fontAt(text, 0), nullptr);
    ASSERT_NE(fontAt(text, 6), nullptr);
    EXPECT_TRUE(fontAt(text, 6)->isEqual(*bold));
    ASSERT_NE(fontAt(text, 25), nullptr);
    EXPECT_TRUE(fontAt(text, 25)->isEqual(*bold));
    EXPECT_EQ(fontAt(text, 22), nullptr);
    EXPECT_TRUE(message->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(13)));
    EXPECT_EQ(message->text(), "Eight or more.");
}

TEST_F(TwoFactorStepPagesTest, RecoveryCodesStandInTwoColumnsInACodeBoxOverADisabledStepButton) {
    auto page = RecoveryCodesPage::make(recoveryModel());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->subviews().size(), 1u);  // the step button moved into the stack
    auto stack = std::dynamic_pointer_cast<UIStackView>(page->subviews().back());
    ASSERT_NE(stack, nullptr);
    const auto& rows = stack->arrangedSubviews();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(stack->spacing(), 25);
    EXPECT_EQ(rows[3], page->submitButton());
    // The page starts with its step button dimmed and deaf to touches. Copying or saving the codes
    // turns both around, as the tap tests below check.
    EXPECT_EQ(page->submitButton()->alpha(), 0.5);
    EXPECT_FALSE(page->submitButton()->isUserInteractionEnabled());

    auto instruction = std::dynamic_pointer_cast<UILabel>(rows[0]);
    ASSERT_NE(instruction, nullptr);
    ASSERT_TRUE(instruction->attributedText().has_value());
    const auto& text = *instruction->attributedText();
    // The two parts are joined without a space. "Save" fills 0 to 3, so index 3 is the last bold
    // unit and index 4 the first regular one.
    EXPECT_EQ(text.string(), "Savethese");
    EXPECT_TRUE(fontAt(text, 3)->isEqual(*UIFontTallyvane::appFontBoldOfSize(16)));
    EXPECT_TRUE(fontAt(text, 4)->isEqual(*UIFontTallyvane::appFontRegularOfSize(16)));

    auto box = rows[1];
    EXPECT_EQ(box->layer()->borderWidth(), 2);
    EXPECT_EQ(box->layer()->cornerRadius(), 5);
    ASSERT_EQ(box->subviews().size(), 1u);
    // The box holds a single inner view, which in turn holds the two columns side by side.
    auto codes = box->subviews()[0];
    ASSERT_EQ(codes->subviews().size(), 2u);
    auto left = std::dynamic_pointer_cast<UIStackView>(codes->subviews()[0]);
    auto right = std::dynamic_pointer_cast<UIStackView>(codes->subviews()[1]);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Each column ends with its own button below its five codes: copy on the left, save on the
    // right.
    EXPECT_EQ(texts(left), (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "button:Copy"}));
    EXPECT_EQ(texts(right), (std::vector<std::string>{"c6", "c7", "c8", "c9", "c10", "button:Save codes"}));
    // The page hands out the save button directly, but the copy button can only be reached as the
    // last view of the left column.
    EXPECT_EQ(right->arrangedSubviews().back(), page->shareSheetButton());
    EXPECT_EQ(left->spacing(), 10);
    expectTintedButton(left->arrangedSubviews().back());
    expectTintedButton(page->shareSheetButton());

    // The columns meet the inner view's centre at -15 and 15, which leaves 30 between them. Their
    // outer edges are only limited to 12 or more from the sides, so short codes stay near the
    // middle instead of being stretched outwards.
    expectConstraints(page, {
                                {codes, A::Top, R::Equal, box, A::Top, 12},
                                {codes, A::Trailing, R::Equal, box, A::Trailing, -12},
                                {left, A::Leading, R::GreaterThanOrEqual, codes, A::Leading, 12},
                                {left, A::Trailing, R::Equal, codes, A::CenterX, -15},
                                {right, A::Leading, R::Equal, codes, A::CenterX, 15},
                                {right, A::Trailing, R::LessThanOrEqual, codes, A::Trailing, -12},
                                {stack, A::Bottom, R::Equal, page, A::Bottom, -20},
                            });
}

TEST_F(TwoFactorStepPagesTest, TheAuthenticatorStepShowsTheSecretReadOnlyInItsBox) {
    // With an empty secret the page must still be built in full, box and copy button included.
    auto page = Setup2FAPage::make(setup2FAModel(""), nullptr);
    ASSERT_NE(page, nullptr);
    auto secret = page->secretTokenTextField();
    EXPECT_EQ(secret->text(), "");
    // The field shows the secret in groups of four, so the spaces it adds for reading should not
    // end up in a copy.
    EXPECT_TRUE(secret->doesStripSpacesWhenCopying());
    EXPECT_EQ(secret->delegate(), page);
    EXPECT_TRUE(secret->textColor()->isEqual(*UIColorTallyvane::coolGray()));
    EXPECT_EQ(page->copyText(), "Copy key");
    EXPECT_EQ(page->codeConfirmationControllerFloating()->textInput(), page->confirmationBox());
    EXPECT_EQ(page->confirmationBox()->placeholder(), "Code");

    auto box = secret->superview();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->subviews().size(), 2u);
    // Index 1 is the copy button; the secret field is the other view in the box.
    auto copy = box->subviews()[1];
    expectTintedButton(copy);
    // Layout: the four parts pinned down the page, the box centred between instruction and prompt.
    ASSERT_EQ(page->subviews().size(), 5u);
    auto instruction = page->subviews()[0];
    auto prompt = page->subviews()[1];
    auto code = page->confirmationBox();
    // This is the order in which the views were added, not the order down the page. The box comes
    // last here, although its constraints place it between the instruction and the prompt.
    EXPECT_EQ(page->subviews()[2], code);
    EXPECT_EQ(page->subviews()[3], page->submitButton());
    EXPECT_EQ(page->subviews()[4], box);
    // The secret ends at least 25 before the copy button. The vertical chain runs from the
    // instruction through box, prompt and code field with 20 between them, and the spare height
    // again goes above the step button.
    expectConstraints(page, {
                                {secret, A::Leading, R::Equal, box, A::Leading, 12},
                                {secret, A::Bottom, R::Equal, box, A::Bottom, -12},
                                {secret, A::Trailing, R::LessThanOrEqual, copy, A::Leading, -25},
                                {copy, A::Top, R::Equal, box, A::Top, 12},
                                {copy, A::Trailing, R::Equal, box, A::Trailing, -12},
                                {box, A::CenterX, R::Equal, page, A::CenterX, 0},
                                {code, A::Height, R::Equal, nullptr, A::NotAnAttribute, 60},
                                {instruction, A::Top, R::Equal, page, A::Top, 20},
                                {box, A::Top, R::Equal, instruction, A::Bottom, 20},
                                {prompt, A::Top, R::Equal, box, A::Bottom, 20},
                                {code, A::Top, R::Equal, prompt, A::Bottom, 20},
                                {page->submitButton(), A::Top, R::GreaterThanOrEqual, code, A::Bottom, 20},
                                {page->submitButton(), A::Bottom, R::Equal, page, A::Bottom, -20},
                            });
}

TEST_F(TwoFactorStepPagesTest, TheConfirmationStepKeepsItsPictureSquareAndAtMost140Wide) {
    auto page = ConfirmationPage::make(modelOf({{"confirmationTitle", Value("All set")},
                                                {"confirmationText", Value("Two-factor is on.")},
                                                {"nextButtonText", Value("Done")}}));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->subviews().size(), 4u);
    auto image = std::dynamic_pointer_cast<UIImageView>(page->subviews()[0]);
    auto title = std::dynamic_pointer_cast<UILabel>(page->subviews()[1]);
    auto text = std::dynamic_pointer_cast<UILabel>(page->subviews()[2]);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(text, nullptr);
    // The picture has to load from the resources written in SetUp.
    EXPECT_NE(image->image(), nullptr);
    EXPECT_EQ(image->contentMode(), UIViewContentMode::ScaleAspectFit);
    EXPECT_EQ(title->text(), "All set");
    EXPECT_TRUE(title->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(18)));
    EXPECT_TRUE(title->textColor()->isEqual(*UIColorTallyvane::textHeading()));
    EXPECT_EQ(text->textAlignment(), NSTextAlignment::Center);
    EXPECT_EQ(text->numberOfLines(), 0);
    EXPECT_TRUE(text->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(15)));
    // The height row names the image as both items, tying its height to its own width. With the
    // width held to 140 or less, the picture stays square at whatever size it gets.
    expectConstraints(page, {
                                {image, A::Width, R::LessThanOrEqual, nullptr, A::NotAnAttribute, 140},
                                {image, A::Height, R::Equal, image, A::Width, 0},
                                {image, A::CenterX, R::Equal, page, A::CenterX, 0},
                                {image, A::Top, R::Equal, page, A::Top, 20},
                                {title, A::Top, R::Equal, image, A::Bottom, 40},
                                {text, A::Top, R::Equal, title, A::Bottom, 25},
                                {page->submitButton(), A::Bottom, R::Equal, page, A::Bottom, -20},
                            });
}

TEST_F(TwoFactorStepPagesTest, SavingWithNoPageToPresentFromStillEnablesTheStepButton) {
    // The precondition of this test: there is no controller on which a share sheet could be shown.
    ASSERT_EQ(ViewManager::getActiveViewController(), nullptr);
    auto page = RecoveryCodesPage::make(recoveryModel());
    ASSERT_NE(page, nullptr);
    // The event is sent straight to the button because the page is in no window and has not been
    // laid out. The step button must be enabled even though nothing can be presented.
    page->shareSheetButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(page->submitButton()->alpha(), 1);
    EXPECT_TRUE(page->submitButton()->isUserInteractionEnabled());
}

namespace {
// The step laid out as the wizard shows it: pinned inside a phone-wide window, 20 from the sides.
std::shared_ptr<UIWindow> showStep(const std::shared_ptr<UIView>& step) {
    // The step becomes 350 wide (390 less 20 on each side) and 704 high, from 100 down to 804. The
    // caller keeps the returned window for as long as it measures or taps.
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 390, 844));
    window->makeKeyAndVisible();
    // Without this, constraints made from the step's frame would compete with the four below.
    step->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Has to come before the activation, since constraints between two views need a common
    // ancestor.
    window->addSubview(step);
    NSLayoutConstraint::activateConstraints({
        step->leadingAnchor().constraintEqualToAnchor(window->leadingAnchor(), 20),
        window->trailingAnchor().constraintEqualToAnchor(step->trailingAnchor(), 20),
        step->topAnchor().constraintEqualToAnchor(window->topAnchor(), 100),
        window->bottomAnchor().constraintEqualToAnchor(step->bottomAnchor(), 40),
    });
    // Lays out at once, so that the caller can read final frames.
    window->layoutIfNeeded();
    return window;
}

// The log is searched as a whole, so a test has to clear it before it builds its page; otherwise
// an older conflict would count.
bool conflictLogged() {
    for (const auto& line : SystemLog::lines()) {
        if (line.find("Unable to simultaneously satisfy constraints") != std::string::npos) return true;
    }
    return false;
}
}  // namespace

TEST_F(TwoFactorStepPagesTest, RecoveryCodeButtonsHaveTheirNaturalSizeAndATapOnOneEnablesTheStepButton) {
    SystemLog::clear();
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "copy" : "save");
        // Each round needs a new page: the first tap enables the step button, after which a tap on
        // the other button would prove nothing.
        auto page = RecoveryCodesPage::make(recoveryModel());
        ASSERT_NE(page, nullptr);
        auto window = showStep(page);
        // Here `codes` is the right column, the parent of the save button. Its own parent holds
        // both columns, and the left one is its first subview.
        auto codes = page->shareSheetButton()->superview();
        auto left = std::dynamic_pointer_cast<UIStackView>(codes->superview()->subviews()[0]);
        ASSERT_NE(left, nullptr);
        auto copyButton = std::dynamic_pointer_cast<UIButton>(left->arrangedSubviews().back());
        for (const auto& button : {copyButton, page->shareSheetButton()}) {
            // Equal to the natural size means that the column neither stretches nor squeezes the
            // button. The two checks after it rule out a match of zero with zero.
            EXPECT_EQ(button->frame().size, button->intrinsicContentSize());
            EXPECT_GT(button->frame().width(), 0);
            EXPECT_GT(button->frame().height(), 0);
        }
        EXPECT_TRUE(AppDriver::tapView(copy ? copyButton : page->shareSheetButton()));
        EXPECT_EQ(page->submitButton()->alpha(), 1);
        EXPECT_TRUE(page->submitButton()->isUserInteractionEnabled());
        // Hidden so that this round's window is off the screen when the next one is shown.
        window->setHidden(true);
    }
    // Covers both rounds, as the log was cleared only once, before the loop.
    EXPECT_FALSE(conflictLogged());
}

TEST_F(TwoFactorStepPagesTest, TheAuthenticatorSecretIsAsWideAsItsTextBesideAVisibleCopyButton) {
    SystemLog::clear();
    auto page = Setup2FAPage::make(setup2FAModel("ABCDEFGHIJKLMNOP"), nullptr);
    ASSERT_NE(page, nullptr);
    auto window = showStep(page);
    auto secret = page->secretTokenTextField();
    auto copy = secret->superview()->subviews()[1];
    // Sixteen characters become four groups of four with three spaces, 19 characters in all.
    EXPECT_EQ(secret->text(), "ABCD EFGH IJKL MNOP");
    EXPECT_GT(secret->frame().width(), 0);
    // The gap to the copy button is only a minimum, so the field can keep exactly the width of its
    // text.
    EXPECT_EQ(secret->frame().width(), secret->intrinsicContentSize().width);
    EXPECT_GT(copy->frame().width(), 0);
    // As wide as its image and title; as high as the field beside it (both pinned in the box).
    EXPECT_EQ(copy->frame().width(), copy->intrinsicContentSize().width);
    EXPECT_EQ(copy->frame().height(), secret->frame().height());
    // The measured side of the constraint that keeps the secret's trailing edge at least 25 before
    // the button.
    EXPECT_GE(copy->frame().minX(), secret->frame().maxX() + 25);
    EXPECT_FALSE(conflictLogged());
    window->setHidden(true);
}
