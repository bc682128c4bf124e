/*
 * Lays out a comment composer in code and keeps its look, height and send button in step with its
 * text. loadFromCoder makes the object and then loads the nib with it as owner, whereupon buildNib
 * creates the views and connects the outlets. setUp makes the composer the text view's delegate,
 * so edits arrive in textViewDidChange, which checks the limit, fits the height, tells the scripts
 * and shows or hides the send button. The text height constraint is shared state: both
 * updateTextHeight and intrinsicContentSize write it.
 */
#include "app/report/ChatReportCommentView.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/report/ChatReportCommentViewDelegate.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/StringTallyvane.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_NIB(ChatReportCommentView);

namespace {
const char* const kNibName = "ChatReportCommentView";

constexpr double kAnimationDuration = 0.5;
constexpr double kSide = 10;
constexpr double kGap = 8;
constexpr double kIconSide = 30;
constexpr double kButtonInset = 3;
constexpr double kMaxCornerRadius = 18;
constexpr double kUploadPressedAlpha = 0.75;
}  // namespace

// Two steps, because loadContentFromNib calls sharedFromThis, which needs a shared pointer that
// already owns the composer; a constructor could not do this.
std::shared_ptr<ChatReportCommentView> ChatReportCommentView::loadFromCoder(const CGRect& frame) {
    auto composer = std::make_shared<ChatReportCommentView>(frame);
    composer->loadContentFromNib();
    return composer;
}

UINib::Objects ChatReportCommentView::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto composer = std::dynamic_pointer_cast<ChatReportCommentView>(owner);
    // An owner of another type still gets the views, at 390 by 36, but no outlets or touch
    // actions.
    CGSize size = composer ? composer->bounds().size : CGSize{390, minTextHeight};
    auto content = std::make_shared<UIView>(CGRect(0, 0, size.width, size.height));
    auto icon = std::make_shared<UIImageView>(
        CGRect(kSide, size.height - kButtonInset - kIconSide, kIconSide, kIconSide));
    auto upload = std::make_shared<UIButton>(CGRect(size.width - kSide - buttonHeight,
                                                    size.height - kButtonInset - buttonHeight, buttonHeight,
                                                    buttonHeight));
    // At 390 by 36 the text starts at 10 + 30 + 8 = 48, the upload button at 390 - 10 - 30 = 350,
    // and the text is 350 - 8 - 48 = 294 wide. The lower bound of 1 keeps the width positive in a
    // narrow frame: at width 0 the sum would be -96.
    double textLeft = kSide + kIconSide + kGap;
    auto text = std::make_shared<UITextViewEnhanced>(
        CGRect(textLeft, 0, std::max(1.0, upload->frame().origin.x - kGap - textLeft), size.height));
    // The send button lies over the text view's right end, here at 48 + 294 - 3 - 30 = 309, so it
    // must be added after the text view to draw on top.
    auto submit = std::make_shared<UIButton>(CGRect(text->frame().maxX() - kButtonInset - buttonHeight,
                                                    size.height - kButtonInset - buttonHeight, buttonHeight,
                                                    buttonHeight));
    // The message sits above the content's top edge, from -14 to -2, so a superview that clips to
    // its bounds would cut it off.
    auto error = std::make_shared<UILabel>(CGRect(textLeft + kGap, -14, text->frame().width(), 12));
    UIViewTallyvane::addSubviewsForAutoLayout(content, {icon, text, submit, upload, error});
    text->setFont(UIFontTallyvane::appFontRegularOfSize(15));
    submit->setImage(UIImage::imageNamed("icon-send"), UIControlStateNormal);
    submit->setAccessibilityLabel("Send");  // an icon alone
    submit->setBackgroundColor(UIColorTallyvane::brandGreen());
    upload->setImage(UIImage::imageNamed("icon-attachment"), UIControlStateNormal);
    error->setFont(UIFontTallyvane::appFontRegularOfSize(10));
    error->setTextColor(UIColorTallyvane::brandRed());
    error->setHidden(true);

    auto textHeight = text->heightAnchor().constraintEqualToConstant(minTextHeight);
    auto submitWidth = submit->widthAnchor().constraintEqualToConstant(buttonHeight);
    auto submitHeight = submit->heightAnchor().constraintEqualToConstant(buttonHeight);
    // Trailing and bottom constraints name the outer view first so that the insets stay positive:
    // content trailing = upload trailing + 10 leaves 10 points at the right. The text view's top,
    // bottom and height together set the content's height.
    NSLayoutConstraint::activateConstraints({
        icon->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), kSide),
        icon->widthAnchor().constraintEqualToConstant(kIconSide),
        icon->heightAnchor().constraintEqualToConstant(kIconSide),
        content->bottomAnchor().constraintEqualToAnchor(icon->bottomAnchor(), kButtonInset),
        text->leadingAnchor().constraintEqualToAnchor(icon->trailingAnchor(), kGap),
        text->topAnchor().constraintEqualToAnchor(content->topAnchor()),
        content->bottomAnchor().constraintEqualToAnchor(text->bottomAnchor()),
        textHeight,
        upload->leadingAnchor().constraintEqualToAnchor(text->trailingAnchor(), kGap),
        content->trailingAnchor().constraintEqualToAnchor(upload->trailingAnchor(), kSide),
        upload->widthAnchor().constraintEqualToConstant(buttonHeight),
        upload->heightAnchor().constraintEqualToConstant(buttonHeight),
        content->bottomAnchor().constraintEqualToAnchor(upload->bottomAnchor(), kButtonInset),
        text->trailingAnchor().constraintEqualToAnchor(submit->trailingAnchor(), kButtonInset),
        text->bottomAnchor().constraintEqualToAnchor(submit->bottomAnchor(), kButtonInset),
        submitWidth,
        submitHeight,
        error->leadingAnchor().constraintEqualToAnchor(text->leadingAnchor(), kGap),
        text->topAnchor().constraintEqualToAnchor(error->bottomAnchor(), 2),
    });

    if (composer) {
        composer->outlets_ = {.userIcon = icon,
                              .editText = text,
                              .submitButton = submit,
                              .uploadButton = upload,
                              .errorMessage = error,
                              .submitButtonWidthConstraint = submitWidth,
                              .submitButtonHeightConstraint = submitHeight,
                              .editTextHeightConstraint = textHeight};
        // Which touches press and release the buttons is the layout's choice.
        std::weak_ptr<ChatReportCommentView> weak = composer;
        // The actions hold the composer and the button weakly: the composer's view tree owns the
        // buttons, so strong captures would form a cycle.
        for (const auto& button : {submit, upload}) {
            std::weak_ptr<UIButton> weakButton = button;
            button->addTarget(
                composer,
                [weak, weakButton] {
                    if (auto self = weak.lock()) self->onPressed(weakButton.lock());
                },
                UIControlEventTouchDown);
            // A touch that ends outside the button or is cancelled also counts as a release;
            // otherwise the button would stay small or dimmed.
            button->addTarget(
                composer,
                [weak, weakButton] {
                    if (auto self = weak.lock()) self->onReleased(weakButton.lock());
                },
                UIControlEventTouchUpInside | UIControlEventTouchUpOutside | UIControlEventTouchCancel);
        }
    }
    return {content};
}

void ChatReportCommentView::loadContentFromNib() {
    auto self = sharedFromThis<ChatReportCommentView>();
    UINib::Objects objects = UINib::loadNibNamed(kNibName, self);
    auto content = objects.empty() ? nullptr : std::dynamic_pointer_cast<UIView>(objects.front());
    if (!content) {
        // The composer's layout ships with the app; without it the build is broken.
        ProgramFault::stop("Error loading " + description() + " from nib");
    }
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {content});
    NSLayoutConstraint::activateConstraints({
        content->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        content->topAnchor().constraintEqualToAnchor(topAnchor()),
        content->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        content->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
    });
}

void ChatReportCommentView::awakeFromNib() {
    UIView::awakeFromNib();
    setUp();
}

void ChatReportCommentView::setUp() {
    if (auto text = editText()) text->setDelegate(sharedFromThis<ChatReportCommentView>());
    refresh();
}

void ChatReportCommentView::refresh() {
    applyStyle();
    updateHeightIfNeeded(editText());
}

void ChatReportCommentView::applyStyle() {
    if (auto text = editText()) {
        // The right inset equals the send button's width, since that button lies over the text
        // view's right end.
        text->setTextContainerInset(UIEdgeInsets{9, 8, 8, buttonHeight});
        text->setPlaceholder(std::string("Write a comment"));
        text->setAccessibilityLabel("Write a comment");
        text->setPlaceholderColor(UIColorTallyvane::textSupporting());
        // Half the height up to 18: a 36-point box has fully round ends, and a 100-point one keeps
        // a radius of 18 instead of 50.
        text->layer()->setCornerRadius(std::min(text->frame().height() / 2, kMaxCornerRadius));
        text->layer()->setBorderWidth(1);
        text->layer()->setBorderColor(UIColorTallyvane::cardBorder());
        text->setClipsToBounds(true);
    }
    if (auto submit = submitButton()) {
        submit->layer()->setCornerRadius(submit->frame().width() / 2);
        submit->setClipsToBounds(true);
        // Invisible until textViewDidChange finds text that is not blank.
        submit->setAlpha(0);
    }
    if (auto icon = userIcon()) {
        icon->layer()->setCornerRadius(icon->frame().width() / 2);
        icon->setClipsToBounds(true);
        icon->setContentMode(UIViewContentMode::ScaleAspectFill);
    }
}

double ChatReportCommentView::fittedTextHeight() const {
    auto text = editText();
    if (!text) return minTextHeight;
    // The unbounded height asks for the height of the whole text at the current width, so the
    // frame must have its width first.
    double fitting =
        text->sizeThatFits(CGSize{text->frame().width(), std::numeric_limits<double>::max()}).height;
    // A fitting height of 20 gives 36, 64 stays 64, and 180 gives 100.
    return std::min(std::max(minTextHeight, fitting), maxTextHeight);
}

double ChatReportCommentView::updateTextHeight() {
    double height = fittedTextHeight();
    if (auto constraint = editTextHeightConstraint()) constraint->setConstant(height);
    // Applies the new constant at once, so that the frame updateHeightIfNeeded reads next time is
    // up to date.
    layoutIfNeeded();
    return height;
}

void ChatReportCommentView::updateHeightIfNeeded(const std::shared_ptr<UITextViewEnhanced>& textView) {
    // Read before updateTextHeight, whose layout changes the frame. With no text view this is 0,
    // which differs from a fitted height of at least 36, so the delegate is told.
    double before = textView ? textView->frame().height() : 0;
    double after = updateTextHeight();
    if (before == after) return;
    if (auto listener = delegate()) listener->commentViewHeightDidChange();
}

CGSize ChatReportCommentView::intrinsicContentSize() const {
    double height = fittedTextHeight();
    // Although the method is const, it moves the constraint, so that the text view takes the
    // reported height at the next layout. It does not lay out here, since it may itself be called
    // during a layout pass.
    if (auto constraint = editTextHeightConstraint()) constraint->setConstant(height);
    return {bounds().width(), height};
}

void ChatReportCommentView::onPressed(const std::shared_ptr<UIButton>& sender) {
    // The null test matters: a null sender would equal a send button that is gone. Any other
    // sender dims the upload button.
    if (sender && sender == submitButton()) {
        animateSubmitButton(buttonHeightPressed);
    } else if (auto upload = uploadButton()) {
        upload->setAlpha(kUploadPressedAlpha);
    }
}

void ChatReportCommentView::onReleased(const std::shared_ptr<UIButton>& sender) {
    if (sender && sender == submitButton()) {
        animateSubmitButton(buttonHeight);
    } else if (auto upload = uploadButton()) {
        upload->setAlpha(1);
    }
}

void ChatReportCommentView::animateSubmitButton(double size) {
    std::weak_ptr<ChatReportCommentView> weak = sharedFromThis<ChatReportCommentView>();
    UIView::animate(kAnimationDuration, [weak, size] {
        auto self = weak.lock();
        if (!self) return;
        if (auto width = self->submitButtonWidthConstraint()) width->setConstant(size);
        if (auto height = self->submitButtonHeightConstraint()) height->setConstant(size);
        // Half the side keeps the button round: 14 at 28 points, 15 at 30.
        if (auto submit = self->submitButton()) submit->layer()->setCornerRadius(size / 2);
    });
}

void ChatReportCommentView::checkCharacterLimit(const std::shared_ptr<UITextViewEnhanced>& textView) {
    auto message = errorMessage();
    auto submit = submitButton();
    std::string text = textView ? textView->text() : std::string();
    // The limit itself is allowed: 12000 characters pass, 12001 do not.
    if (StringTallyvane::characterCount(text) > charLimit) {
        if (message) {
            message->setText("Limit of " + std::to_string(charLimit) + " characters exceeded.");
            message->setHidden(false);
        }
        if (textView) textView->layer()->setBorderColor(UIColorTallyvane::brandRed());
        if (submit) {
            submit->setBackgroundColor(UIColorTallyvane::activityIndicatorGray());
            submit->setEnabled(false);
            submit->setUserInteractionEnabled(false);
        }
        return;
    }
    // The message's visibility records that the limit was exceeded; while it is hidden there is
    // nothing to undo, and ordinary typing stops here.
    if (!message || message->isHidden()) return;
    message->setHidden(true);
    if (textView) textView->layer()->setBorderColor(UIColorTallyvane::lightGray());
    if (submit) {
        submit->setBackgroundColor(UIColorTallyvane::brandGreen());
        submit->setEnabled(true);
        submit->setUserInteractionEnabled(true);
    }
}

void ChatReportCommentView::textViewDidChange(UITextView&) {
    auto text = editText();
    checkCharacterLimit(text);
    updateHeightIfNeeded(text);
    std::string current = text ? text->text() : std::string();
    VAVIVE::callFunction(onCommentChangedCallback_, {Value(current)});
    auto submit = submitButton();
    if (!submit) return;
    // With blank text the button is disabled at once, as it would otherwise take touches during
    // its fade of 0.5 s.
    if (StringTallyvane::isBlank(current)) {
        submit->setEnabled(false);
        UIView::animate(kAnimationDuration, [submit] { submit->setAlpha(0); });
        return;
    }
    submit->setEnabled(true);
    // Back to 30 points, in case a press left the button at 28.
    animateSubmitButton(buttonHeight);
    UIView::animate(kAnimationDuration, [submit] { submit->setAlpha(1); });
}
