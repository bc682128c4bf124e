/*
 * Fills one card with a picture or podcast panel, a title and a message, for whichever state the
 * inbox is in. setUp builds the layout once around the page's own button; after that the fill
 * methods change the content, while show alone makes the card visible and decides on the button.
 * The picture and the podcast panel are neighbours in one stack view, where a hidden view takes no
 * room, so toggling them swaps one for the other. shouldRefresh_ holds back only the empty state's
 * content.
 */
#include "app/inbox/InboxStateCard.h"

#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>

#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/CardShadow.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UIView.h"
#include "platform/webkit/WKWebView.h"

namespace {
// In seconds, the unit of a URL request's timeout.
constexpr double kPodcastTimeout = 60;
constexpr const char* kOfflineImageName = "inbox_offline_state_icon";
constexpr const char* kUnvalidatedImageName = "inbox_invite";
constexpr const char* kUnvalidatedTitle = "Check Your Email";
constexpr const char* kUnvalidatedMessage =
    "Please log out and sign in again to validate your account before joining your team.";

// Any address plays in the media panel except a script or a local file: the address comes from
// server data, and neither may run or open inside the app.
std::shared_ptr<NSURL> podcastURL(const Value& arguments) {
    // Null stands for "no podcast" in each failing case: no address, one that does not parse, or a
    // refused scheme. fillEmptyState then falls back to the picture.
    auto text = ScriptDataReader::optionalString(arguments, "podcast_url");
    if (!text) return nullptr;
    auto url = NSURL::URLWithString(*text);
    if (!url) return nullptr;
    std::string scheme;
    // URL schemes ignore case, so "JavaScript" must be lowered to match the comparison below. The
    // cast to unsigned char is needed because std::tolower is undefined for negative char values.
    for (char c : url->scheme()) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "javascript" || scheme == "file" ? nullptr : url;
}
}  // namespace

// Every view exists from construction, so the accessors and fill methods have something to work on
// before setUp. The button made here is a placeholder that setUp replaces.
InboxStateCard::InboxStateCard()
    : view_(std::make_shared<UIView>()),
      showHiddenTasksButton_(std::make_shared<UIButton>()),
      imageView_(std::make_shared<UIImageView>()),
      titleLabel_(std::make_shared<UILabel>()),
      messageLabel_(std::make_shared<UILabel>()),
      podcastWebView_(
          std::make_shared<WKWebView>(CGRect(0, 0, 0, 0), std::make_shared<WKWebViewConfiguration>())) {
    view_->setHidden(true);
    showHiddenTasksButton_->setHidden(true);
}

void InboxStateCard::setUp(const std::shared_ptr<UIScrollView>& scrollView,
                           std::shared_ptr<UIButton> showHiddenTasksButton) {
    podcastWebView_->setContentMode(UIViewContentMode::ScaleAspectFill);
    // This has to come before the layout below, which adds and constrains whatever button the
    // member holds. The new button keeps its own hidden state until show is called.
    showHiddenTasksButton_ = std::move(showHiddenTasksButton);

    titleLabel_->setTextAlignment(NSTextAlignment::Center);
    titleLabel_->setTextColor(UIColorTallyvane::textHeading());
    titleLabel_->setFont(UIFontTallyvane::appFontBoldOfSize(18));
    messageLabel_->setTextAlignment(NSTextAlignment::Center);
    messageLabel_->setNumberOfLines(2);
    messageLabel_->setFont(UIFontTallyvane::appFontRegularOfSize(14));
    messageLabel_->setTextColor(UIColorTallyvane::textBody());

    auto card = std::make_shared<UIView>();
    card->setBackgroundColor(UIColor::whiteColor());
    auto cardLayer = card->layer();
    cardLayer->setCornerRadius(8);
    // The shadow is drawn outside the layer's bounds, so masking would cut it off. The corner
    // radius still rounds the background without it.
    cardLayer->setMasksToBounds(false);
    ListPagesStyler::applyCardShadow(card, kHelpCardShadow);

    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::Vertical);
    stack->setDistribution(UIStackViewDistribution::Fill);
    stack->setAlignment(UIStackViewAlignment::Center);
    stack->setSpacing(20);

    const auto& state = view_;
    const auto& button = showHiddenTasksButton_;
    // A view that keeps its autoresizing mask gets constraints made from its frame, which would
    // conflict with the ones activated below. The list converts the different view types to their
    // base class so that one loop can cover them.
    for (const std::shared_ptr<UIView>& each : std::initializer_list<std::shared_ptr<UIView>>{
             state, card, stack, button, imageView_, titleLabel_, messageLabel_, podcastWebView_}) {
        each->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    scrollView->addSubview(state);
    // Siblings are drawn in the order they are added, so the card goes first to lie behind the
    // stack and the button. The stack is not a child of the card; the card follows it through its
    // bottom constraint.
    state->addSubview(card);
    state->addSubview(stack);
    state->addSubview(button);
    for (const std::shared_ptr<UIView>& arranged : std::initializer_list<std::shared_ptr<UIView>>{
             imageView_, titleLabel_, messageLabel_, podcastWebView_}) {
        stack->addArrangedSubview(arranged);
    }

    // The card's height comes from the stack: 30 above it (40 - 10), the stack itself, and 44
    // below. Swapping the 140-point picture for the 102-point podcast panel therefore shortens the
    // card by 38 and moves the button up with it.
    NSLayoutConstraint::activateConstraints({
        state->topAnchor().constraintEqualToAnchor(scrollView->topAnchor(), 10),
        state->leadingAnchor().constraintEqualToAnchor(scrollView->leadingAnchor()),
        state->trailingAnchor().constraintEqualToAnchor(scrollView->trailingAnchor()),
        state->centerXAnchor().constraintEqualToAnchor(scrollView->centerXAnchor()),
        // The scroll view's centre is that of its frame: with the top 10 into the content, this
        // gives the holder its height, which the button below the card lies within.
        state->centerYAnchor().constraintEqualToAnchor(scrollView->centerYAnchor()),

        card->topAnchor().constraintEqualToAnchor(state->topAnchor(), 10),
        card->bottomAnchor().constraintEqualToAnchor(stack->bottomAnchor(), 44),
        card->leftAnchor().constraintEqualToAnchor(state->leftAnchor(), 11),
        card->rightAnchor().constraintEqualToAnchor(state->rightAnchor(), -11),

        stack->centerXAnchor().constraintEqualToAnchor(state->centerXAnchor()),
        stack->topAnchor().constraintEqualToAnchor(state->topAnchor(), 40),
        stack->leftAnchor().constraintEqualToAnchor(state->leftAnchor(), 28),
        stack->rightAnchor().constraintEqualToAnchor(state->rightAnchor(), -28),

        imageView_->widthAnchor().constraintEqualToConstant(140),
        imageView_->heightAnchor().constraintEqualToConstant(140),
        podcastWebView_->widthAnchor().constraintEqualToConstant(300),
        podcastWebView_->heightAnchor().constraintEqualToConstant(102),

        button->widthAnchor().constraintEqualToConstant(176),
        button->heightAnchor().constraintEqualToConstant(38),
        button->topAnchor().constraintEqualToAnchor(card->bottomAnchor(), 28),
        button->centerXAnchor().constraintEqualToAnchor(state->centerXAnchor()),
    });
}

void InboxStateCard::show(bool withShowHiddenTasksButton) {
    view_->setHidden(false);
    showHiddenTasksButton_->setHidden(!withShowHiddenTasksButton);
}

void InboxStateCard::fillEmptyState(const Value& arguments) {
    // A missing flag and false both differ from an optional holding true, so only an explicit true
    // forces a refresh.
    if (!shouldRefresh_ &&
        ScriptDataReader::optionalBool(arguments, "forceRefresh") != std::optional<bool>(true))
        return;
    auto imageName = ScriptDataReader::optionalString(arguments, "imageName");
    auto title = ScriptDataReader::optionalString(arguments, "title");
    auto message = ScriptDataReader::optionalString(arguments, "message");
    // All three values are read before anything changes. An incomplete set leaves the old content
    // in place and shouldRefresh_ as it was, so a later call can still fill the card. Empty
    // strings do pass.
    if (!imageName || !title || !message) return;

    titleLabel_->setText(*title);
    messageLabel_->setText(*message);
    imageView_->setImage(UIImage::gifImageNamed(*imageName));
    // From here on, further calls leave the content alone until setShouldRefresh(true) or a forced
    // refresh, so showing the state again does not reload the podcast page.
    shouldRefresh_ = false;

    // Both branches set both hidden flags, because an earlier fill may have left either view
    // showing.
    if (auto url = podcastURL(arguments)) {
        podcastWebView_->loadRequest(
            NSURLRequest(url, NSURLRequestCachePolicy::UseProtocolCachePolicy, kPodcastTimeout));
        podcastWebView_->setHidden(false);
        imageView_->setHidden(true);
    } else {
        podcastWebView_->setHidden(true);
        imageView_->setHidden(false);
    }
}

// Unlike the empty state, this one never refuses its arguments: a missing string clears its label,
// so no text from another state stays behind. It neither reads nor changes shouldRefresh_.
void InboxStateCard::fillOfflineState(const Value& arguments) {
    titleLabel_->setText(ScriptDataReader::optionalString(arguments, "title").value_or(""));
    messageLabel_->setText(ScriptDataReader::optionalString(arguments, "message").value_or(""));
    imageView_->setImage(UIImage::imageNamed(kOfflineImageName));
    imageView_->setHidden(false);
    // The panel may still be showing from an empty state with a podcast.
    podcastWebView_->setHidden(true);
}

// The texts and picture are constants, so this state needs no arguments.
void InboxStateCard::fillUnvalidatedState() {
    titleLabel_->setText(kUnvalidatedTitle);
    messageLabel_->setText(kUnvalidatedMessage);
    imageView_->setImage(UIImage::imageNamed(kUnvalidatedImageName));
}
