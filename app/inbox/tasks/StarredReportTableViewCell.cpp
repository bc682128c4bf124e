/*
 * Builds a starred-report row in code and fills it from a model. buildNib sets frames and matching
 * constraints and keeps four of the constraints as outlets; the padding setters change their
 * constants, and sizeThatFits reads the top one back to work out the height. awakeFromNib applies
 * the styling that does not depend on the report, while configure writes the avatar, name and
 * message and leaves the button to configureActionButton.
 */
#include "app/inbox/tasks/StarredReportTableViewCell.h"

#include "app/inbox/tasks/StarredReportModel.h"
#include "app/lists/GenericRowStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(StarredReportTableViewCell);
TALLYVANE_REGISTER_NIB(StarredReportTableViewCell);

namespace {
constexpr double kWidth = 390;
constexpr double kAvatarSide = 40;
constexpr double kAvatarToText = 10;
constexpr double kNameHeight = 16;
constexpr double kNameToMessage = 4;
constexpr double kMessageHeight = 40;
constexpr double kMessageToButton = 10;
constexpr double kButtonHeight = 32;
constexpr double kBottomMargin = 14;
// Everything below the avatar's top margin.
constexpr double kContentHeight =
    kNameHeight + kNameToMessage + kMessageHeight + kMessageToButton + kButtonHeight + kBottomMargin;
constexpr double kMessageFontSize = 14;
constexpr double kNameFontSize = 11;
}  // namespace

UINib::Objects StarredReportTableViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<StarredReportTableViewCell>();
    // The content below the top margin is 16 + 4 + 40 + 10 + 32 + 14 = 116, so with the margin of
    // 20 the row starts out 136 high.
    cell->setFrame(CGRect(0, 0, kWidth, nibTopMargin + kContentHeight));
    auto content = cell->contentView();
    content->setFrame(cell->bounds());

    // With the nib's margins the text starts at 15 + 40 + 10 = 65 and is 390 - 65 - 15 = 310 wide.
    const double textLeft = nibHorizontalMargin + kAvatarSide + kAvatarToText;
    const double textWidth = kWidth - textLeft - nibHorizontalMargin;
    auto separator = std::make_shared<UIView>(CGRect(0, 0, kWidth, 1));
    auto avatar =
        std::make_shared<UIImageView>(CGRect(nibHorizontalMargin, nibTopMargin, kAvatarSide, kAvatarSide));
    auto name = std::make_shared<UILabel>(CGRect(textLeft, nibTopMargin, textWidth, kNameHeight));
    // The message starts at 20 + 16 + 4 = 40 and the button at 40 + 40 + 10 = 90. The button ends
    // at 122, which leaves the bottom margin of 14 within the 136.
    const double messageTop = nibTopMargin + kNameHeight + kNameToMessage;
    auto message = std::make_shared<UILabel>(CGRect(textLeft, messageTop, textWidth, kMessageHeight));
    message->setNumberOfLines(0);
    const double buttonTop = messageTop + kMessageHeight + kMessageToButton;
    // The 80 is only a starting width. No width or trailing constraint follows for the button, so
    // under Auto Layout its title and insets decide how wide it gets.
    auto button = std::make_shared<UIButton>(CGRect(textLeft, buttonTop, 80, kButtonHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(content, {separator, avatar, name, message, button});

    auto top = avatar->topAnchor().constraintEqualToAnchor(content->topAnchor(), nibTopMargin);
    auto left =
        avatar->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), nibHorizontalMargin);
    // Written from the content's edge to the label's, so the constant is a positive inset. That
    // lets setHorizontalPadding give the same number to the left and right margins.
    auto nameRight =
        content->trailingAnchor().constraintEqualToAnchor(name->trailingAnchor(), nibHorizontalMargin);
    auto messageRight =
        content->trailingAnchor().constraintEqualToAnchor(message->trailingAnchor(), nibHorizontalMargin);
    // The vertical chain runs from the top margin down to the button and is not tied to the
    // content's bottom; the row's height comes from sizeThatFits instead.
    NSLayoutConstraint::activateConstraints({
        separator->topAnchor().constraintEqualToAnchor(content->topAnchor()),
        separator->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor()),
        separator->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor()),
        separator->heightAnchor().constraintEqualToConstant(1),
        top,
        left,
        avatar->widthAnchor().constraintEqualToConstant(kAvatarSide),
        avatar->heightAnchor().constraintEqualToConstant(kAvatarSide),
        name->leadingAnchor().constraintEqualToAnchor(avatar->trailingAnchor(), kAvatarToText),
        name->topAnchor().constraintEqualToAnchor(avatar->topAnchor()),
        name->heightAnchor().constraintEqualToConstant(kNameHeight),
        nameRight,
        message->leadingAnchor().constraintEqualToAnchor(name->leadingAnchor()),
        message->topAnchor().constraintEqualToAnchor(name->bottomAnchor(), kNameToMessage),
        message->heightAnchor().constraintEqualToConstant(kMessageHeight),
        messageRight,
        button->leadingAnchor().constraintEqualToAnchor(name->leadingAnchor()),
        button->topAnchor().constraintEqualToAnchor(message->bottomAnchor(), kMessageToButton),
        button->heightAnchor().constraintEqualToConstant(kButtonHeight),
    });

    cell->outlets_ = {.separatorLineView = separator,
                      .avatarImage = avatar,
                      .submitterNameLabel = name,
                      .messageLabel = message,
                      .actionButton = button,
                      .avatarImageTopMargin = top,
                      .avatarImageLeftMargin = left,
                      .submitterNameLabelRightMargin = nameRight,
                      .messageLabelRightMargin = messageRight};
    return {cell};
}

void StarredReportTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    if (auto avatar = avatarImage()) {
        // Half the height makes the square avatar a circle: 40 gives a radius of 20. It relies on
        // the frame set in buildNib, and clipping is needed for the picture itself to be cut to
        // that shape.
        avatar->layer()->setCornerRadius(avatar->frame().height() / 2);
        avatar->setClipsToBounds(true);
    }
    if (auto name = submitterNameLabel()) {
        name->setFont(UIFontTallyvane::appFontBoldOfSize(kNameFontSize));
        name->setTextColor(UIColorTallyvane::textSupporting());
    }
    if (auto separator = separatorLineView()) separator->setBackgroundColor(UIColorTallyvane::background());
}

void StarredReportTableViewCell::setTopPadding(double padding) {
    topPadding_ = padding;
    if (auto margin = avatarImageTopMargin()) margin->setConstant(padding);
}

void StarredReportTableViewCell::setHorizontalPadding(double padding) {
    horizontalPadding_ = padding;
    // One value serves both sides, and the message and button follow the name's left edge. In a
    // row 390 wide, a padding of 20 puts the text at 20 + 40 + 10 = 70 with a width of 300.
    for (const auto& margin :
         {avatarImageLeftMargin(), submitterNameLabelRightMargin(), messageLabelRightMargin()}) {
        if (margin) margin->setConstant(padding);
    }
}

void StarredReportTableViewCell::configure(const StarredReportModel& model) {
    UIImageViewLoading::loadImage(avatarImage(), model.avatarURL(), std::string("avatar_default"), false,
                                  false);
    // The name, message and button title are written on each call, even when empty, so a reused
    // row does not keep the texts of the report it showed before.
    if (auto name = submitterNameLabel()) name->setText(model.submitterName());
    if (auto message = messageLabel())
        message->setAttributedText(
            makeMessageText(model.messageAction(), model.messageReportName(), model.messageReportTotal()));
    configureActionButton(model.buttonText());
}

void StarredReportTableViewCell::configureActionButton(const std::string& title) {
    auto button = actionButton();
    if (!button) return;
    button->setTitle(title, UIControlStateNormal);
    // One of the two styles is applied on every call, so a reused row changes its look when the
    // new title belongs to the other group.
    if (title == "Pay" || title == "Submit") {
        GenericRowStyler::stylePrimaryButton(button);
    } else {
        GenericRowStyler::styleSecondaryButton(button);
    }
    // Set after the styler, so these insets and the corner radius replace any it has set. A button
    // 32 high gets a radius of 16, which makes its ends round.
    button->setContentEdgeInsets(UIEdgeInsets{0, 28, 0, 28});
    button->layer()->setCornerRadius(button->frame().height() / 2);
    button->setClipsToBounds(true);
}

NSMutableAttributedString StarredReportTableViewCell::makeMessageText(const std::string& action,
                                                                      const std::string& reportName,
                                                                      const std::string& total) {
    NSMutableAttributedString text(action + " " + reportName + " for " + total);
    const std::size_t length = text.length();
    // Colour and regular font go over the whole text first; the bold ranges below then override
    // the font. In the opposite order the regular font would wipe out the bold.
    text.addAttribute(NSForegroundColorAttributeName, UIColorTallyvane::textHeading(), NSRange{0, length});
    text.addAttribute(NSFontAttributeName, UIFontTallyvane::appFontRegularOfSize(kMessageFontSize),
                      NSRange{0, length});
    // Measured as the attributed text counts, so characters beyond the basic plane stay whole.
    const std::size_t actionLength = NSMutableAttributedString(action).length();
    const std::size_t totalLength = NSMutableAttributedString(total).length();
    auto bold = UIFontTallyvane::appFontBoldOfSize(kMessageFontSize);
    // For "Paid", "Trip" and "$20" the text is "Paid Trip for $20", 17 units long: bold covers 0
    // to 4 and, counted back from the end, the 3 units from 14. Counting back means the report
    // name's length is not needed. An empty action or total gets no bold range.
    if (actionLength > 0) text.addAttribute(NSFontAttributeName, bold, NSRange{0, actionLength});
    if (totalLength > 0)
        text.addAttribute(NSFontAttributeName, bold, NSRange{length - totalLength, totalLength});
    return text;
}

CGSize StarredReportTableViewCell::sizeThatFits(CGSize size) const {
    // Uses the constraint's live constant and not topPadding_, so the height matches the layout: a
    // top margin of 8 gives 8 + 116 = 124. If the constraint is gone, the nib's 20 stands in. The
    // width is returned as given.
    auto top = avatarImageTopMargin();
    return {size.width, (top ? top->constant() : nibTopMargin) + kContentHeight};
}
