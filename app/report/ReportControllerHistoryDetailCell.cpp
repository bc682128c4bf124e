/*
 * Builds, fills and measures a history row whose message arrives as typed fragments. Configuring
 * first wipes what the previous row left, then walks the fragments once: message pieces are joined
 * into one attributed text, links also record the range they occupy, and an integration's comment
 * opens its own area. A tap on the message is tested against those recorded ranges, so text and
 * ranges have to be rebuilt together. Measuring reads the labels as they stand and therefore
 * belongs after configuring.
 */
#include "app/report/ReportControllerHistoryDetailCell.h"

#include <algorithm>

#include "app/report/UITapGestureRecognizerTallyvane.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UITapGestureRecognizer.h"

TALLYVANE_REGISTER_CLASS(ReportControllerHistoryDetailCell);
TALLYVANE_REGISTER_NIB(ReportControllerHistoryDetailCell);

namespace {
constexpr double kSide = 15;
constexpr double kLogoSide = 20;
}  // namespace

// The date over the message, and below it the comment area: the logo beside the comment.
UINib::Objects ReportControllerHistoryDetailCell::buildNib(const std::shared_ptr<NSObject>&) {
    // The frames agree with the constraints below: the date ends at 10 + 15 = 25, the message
    // starts 4 points on at 29 and ends at 59, and the comment area starts 6 points on at 65. An
    // offset changed in one place has to change in the other.
    auto [cell, card] = makeCardCell<ReportControllerHistoryDetailCell>(100);
    double width = card->bounds().size.width - 2 * kSide;
    auto date = std::make_shared<UILabel>(CGRect(kSide, 10, width, 15));
    auto message = std::make_shared<UILabel>(CGRect(kSide, 29, width, 30));
    message->setNumberOfLines(0);
    message->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    auto comments = std::make_shared<UIStackView>(CGRect(kSide, 65, width, kLogoSide));
    comments->setAxis(UILayoutConstraintAxis::Horizontal);
    comments->setSpacing(6);
    comments->setAlignment(UIStackViewAlignment::Center);
    auto logo = std::make_shared<UIImageView>(CGRect(0, 0, kLogoSide, kLogoSide));
    auto comment = std::make_shared<UILabel>(CGRect(kLogoSide + 6, 0, width - kLogoSide - 6, kLogoSide));
    comment->setNumberOfLines(0);
    comments->addArrangedSubview(logo);
    comments->addArrangedSubview(comment);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {date, message, comments});
    // Trailing edges are written from the card's side so that the inset stays a positive 15. The
    // bottom is an inequality: the card may be taller than its content.
    NSLayoutConstraint::activateConstraints({
        date->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10),
        date->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(date->trailingAnchor(), kSide),
        message->topAnchor().constraintEqualToAnchor(date->bottomAnchor(), 4),
        message->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(message->trailingAnchor(), kSide),
        comments->topAnchor().constraintEqualToAnchor(message->bottomAnchor(), 6),
        comments->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        card->trailingAnchor().constraintEqualToAnchor(comments->trailingAnchor(), kSide),
        card->bottomAnchor().constraintGreaterThanOrEqualToAnchor(comments->bottomAnchor(), 10),
        logo->widthAnchor().constraintEqualToConstant(kLogoSide),
        logo->heightAnchor().constraintEqualToConstant(kLogoSide),
    });
    // The cell holds its outlets weakly, so the views live through the card's hierarchy and have
    // to be in it before the local pointers go out of scope.
    cell->setDateLabel(date);
    cell->outlets_ = {.integrationLogoImageView = logo,
                      .messageLabel = message,
                      .commentLabel = comment,
                      .commentUIStackView = comments};
    return {cell};
}

// Matching is exact and case-sensitive: "LINK" gives a type, "link" gives nothing, and configure
// then logs and drops the whole fragment. A new type needs a line here and a case in configure's
// switch.
std::optional<ReportControllerHistoryDetailCell::FragmentType>
ReportControllerHistoryDetailCell::fragmentTypeWithRawValue(const std::string& raw) {
    if (raw == "TEXT") return FragmentType::text;
    if (raw == "OLD_MESSAGE") return FragmentType::oldMessage;
    if (raw == "LINK") return FragmentType::link;
    if (raw == "REPORT_LINK") return FragmentType::reportLink;
    if (raw == "POLICY_LINK") return FragmentType::policyLink;
    if (raw == "INTEGRATION_COMMENT") return FragmentType::integrationComment;
    return std::nullopt;
}

// Style names are lower case, unlike the types. An unknown one costs only the styling: configure
// logs it and falls back to normal.
std::optional<ReportControllerHistoryDetailCell::FragmentStyle>
ReportControllerHistoryDetailCell::fragmentStyleWithRawValue(const std::string& raw) {
    if (raw == "normal") return FragmentStyle::normal;
    if (raw == "link") return FragmentStyle::link;
    return std::nullopt;
}

void ReportControllerHistoryDetailCell::awakeFromNib() {
    ReportControllerHistoryViewCell::awakeFromNib();
    ListPagesStyler::styleLabelRegular14Supporting(messageLabel());
    ListPagesStyler::styleLabelRegular14Supporting(commentLabel());
    if (auto label = messageLabel()) {
        // A label ignores touches by default, so without this switch the recognizer would never
        // fire.
        label->setUserInteractionEnabled(true);
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->addTarget(sharedFromThis<ReportControllerHistoryDetailCell>(),
                       &ReportControllerHistoryDetailCell::tapLabelWithGesture);
        label->addGestureRecognizer(tap);
    }
    resetContent();
}

// Dropping the ranges at once keeps a tap from reaching the old row's links before the next
// configuration. This override leaves the texts and the logo to resetContent, which configure
// calls.
void ReportControllerHistoryDetailCell::prepareForReuse() {
    ReportControllerHistoryViewCell::prepareForReuse();
    links_.clear();
}

void ReportControllerHistoryDetailCell::resetContent() {
    if (auto label = messageLabel()) label->setAttributedText(NSMutableAttributedString());
    if (auto label = commentLabel()) {
        label->setAttributedText(NSMutableAttributedString());
        label->setHidden(false);
    }
    if (auto logo = integrationLogoImageView()) {
        // A load still under way for an earlier row must not show its logo here.
        UIImageViewLoading::loadImage(logo, std::nullopt, false, false, nullptr);
        logo->setImage(nullptr);
        logo->setHidden(true);
    }
    // The area stays hidden unless a fragment carries a comment; sizeThatFits reads this flag to
    // decide whether to count its height.
    if (auto area = commentUIStackView()) area->setHidden(true);
    links_.clear();
}

// The range is taken from the attributed string's own length, not from text.size(), which counts
// bytes and can differ for non-ASCII text. Empty text gives the empty range {0, 0}.
NSMutableAttributedString ReportControllerHistoryDetailCell::attributedFragmentText(const std::string& text,
                                                                                    bool isLink,
                                                                                    bool isComment) {
    NSMutableAttributedString result(text);
    NSRange all{0, result.length()};
    result.addAttribute(NSFontAttributeName, UIFontTallyvane::appFontRegularOfSize(isComment ? 13 : 12), all);
    if (isLink) result.addAttribute(NSForegroundColorAttributeName, UIColorTallyvane::brandGreen(), all);
    return result;
}

void ReportControllerHistoryDetailCell::configure(const Value::Array& message, const Value::Array&,
                                                  const Value& onLinkSelected,
                                                  const Value& onAttachmentTapped) {
    NSMutableAttributedString text;
    setOnLinkSelected(onLinkSelected);
    setOnAttachmentTapped(onAttachmentTapped);
    // Has to come before the loop, which appends to links_ and may unhide the comment area; run
    // afterwards, it would undo both.
    resetContent();

    for (const Value& fragment : message) {
        const Value* typeValue = fragment.find("type");
        if (!typeValue || !typeValue->isString()) {
            DAVOLogManager::logAlert("Report history message fragment is missing required field of 'type'.");
            continue;
        }
        auto type = fragmentTypeWithRawValue(typeValue->asString());
        if (!type) {
            DAVOLogManager::logAlert("Unexpected fragment type in ReportControllerHistoryViewCell!");
            continue;
        }
        auto fragmentText = ScriptDataReader::optionalString(fragment, "text");
        if (!fragmentText) {
            DAVOLogManager::logAlert("Report history message fragment is missing required field of 'text'.");
            continue;
        }
        FragmentStyle style = FragmentStyle::normal;
        if (auto raw = ScriptDataReader::optionalString(fragment, "style")) {
            auto known = fragmentStyleWithRawValue(*raw);
            if (!known)
                DAVOLogManager::logAlert("Unexpected fragment style in ReportControllerHistoryViewCell!");
            style = known.value_or(FragmentStyle::normal);
        }

        switch (*type) {
            case FragmentType::text:
            case FragmentType::oldMessage:
            case FragmentType::reportLink:
            case FragmentType::policyLink:
                // These four types are drawn alike: the style alone decides the colour, and even a
                // green one records no range, so a tap on it calls nothing.
                text.appendAttributedString(
                    attributedFragmentText(*fragmentText, style == FragmentStyle::link, false));
                break;
            case FragmentType::link: {
                // The start is read before appending, because the link begins where the text ends
                // so far. After "Paid by " (8 characters) the link "card" gets the range {8, 4}.
                std::size_t start = text.length();
                NSMutableAttributedString linkText = attributedFragmentText(*fragmentText, true, false);
                std::size_t length = linkText.length();
                text.appendAttributedString(linkText);
                // Without an href the text still shows in green but gets no range, so it answers
                // no tap.
                if (auto href = ScriptDataReader::optionalString(fragment, "href"))
                    links_.push_back(LinkModel{*href, NSRange{start, length}});
                break;
            }
            case FragmentType::integrationComment:
                // The comment goes to its own label, not into the message, so it does not shift
                // the ranges of later links. With several comments the last one's text stays.
                showIntegrationComment(fragment, *fragmentText);
                break;
        }
    }
    if (auto label = messageLabel()) label->setAttributedText(std::move(text));
    setNeedsLayout();
}

CGSize ReportControllerHistoryDetailCell::sizeThatFits(CGSize size) const {
    constexpr double kUnbounded = 1e6;
    double width = size.width - 20 - 2 * kSide;
    auto textHeight = [width](const std::shared_ptr<UILabel>& label) {
        return label ? label->textRectForBounds(CGRect(0, 0, width, kUnbounded), 0).size.height : 0.0;
    };
    // The gaps repeat buildNib's: a date 15 high and a message 30 high give 10 + 15 + 4 + 30 + 10
    // = 69. A shown comment area adds 6 and at least the logo's 20, making 95.
    double height = 10 + textHeight(dateLabel()) + 4 + textHeight(messageLabel()) + 10;
    auto area = commentUIStackView();
    if (area && !area->isHidden()) height += 6 + std::max(kLogoSide, textHeight(commentLabel()));
    return cardRowSize(size, height);
}

void ReportControllerHistoryDetailCell::showIntegrationComment(const Value& fragment,
                                                               const std::string& text) {
    if (auto area = commentUIStackView()) area->setHidden(false);
    if (auto label = commentLabel()) {
        label->setHidden(false);
        label->setAttributedText(attributedFragmentText(text, false, true));
    }
    auto logo = integrationLogoImageView();
    if (!logo) return;
    std::weak_ptr<UIImageView> weakLogo = logo;
    // The logo, hidden by resetContent, appears only when its load reports success; another event
    // hides it. The callback holds a weak pointer, so it does not keep the image view alive by
    // itself.
    UIImageViewLoading::loadImage(logo, ScriptDataReader::optionalString(fragment, "iconUrl"), false, false,
                                  [weakLogo](UIImageViewLoadImageEvent event) {
                                      if (auto shown = weakLogo.lock())
                                          shown->setHidden(event != UIImageViewLoadImageEvent::success);
                                  });
}

void ReportControllerHistoryDetailCell::tapLabelWithGesture(
    const std::shared_ptr<UIGestureRecognizer>& sender) {
    auto tap = std::dynamic_pointer_cast<UITapGestureRecognizer>(sender);
    if (!tap) return;
    // The callback may configure this cell again: walk a copy.
    const std::vector<LinkModel> links = links_;
    // Copied for the same reason as the links: onLinkSelected returns a reference to the member,
    // which a new configuration replaces while the loop still needs it.
    const Value callback = onLinkSelected();
    for (const LinkModel& link : links) {
        if (UITapGestureRecognizerTallyvane::didTapAttributedText(*tap, messageLabel(), link.range))
            callCallback(callback, link.linkUrl);
    }
}
