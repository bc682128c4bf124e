/*
 * Shows one comment as rich text and sizes the row to fit it. configure sets the callbacks, name,
 * text and grouping, then fits the column. The text view, whose delegate is this cell, asks it for
 * a view for each image and link. Images arrive later, so a finished load adds the tap and queues
 * a new layout, which fits the text and column again. Taps on links and images end in two separate
 * script callbacks, each given an address as a string.
 */
#include "app/report/ReportControllerHistoryCommentCell.h"

#include <algorithm>
#include <any>
#include <cctype>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/StringTallyvane.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSURL.h"
#include "platform/html/HTMLAttributedStringRenderer.h"
#include "platform/html/HTMLLazyImageView.h"
#include "platform/html/HTMLLinkButton.h"
#include "platform/html/HTMLTextAttachment.h"
#include "platform/html/HTMLTextContentView.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIControlState.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"

TALLYVANE_REGISTER_CLASS(ReportControllerHistoryCommentCell);
TALLYVANE_REGISTER_NIB(ReportControllerHistoryCommentCell);

namespace {
constexpr double kSide = 15;
constexpr double kAvatarSide = 32;
constexpr double kLineHeightMultiple = 1.33;
constexpr double kStillImageSpacing = 6;
constexpr double kMinimumLinkHitSide = 25;

std::string lowercase(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char holding a non-ASCII byte can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Comments come from other people: only their web images are shown, so that an address can
// never make the app read a file of the device.
std::shared_ptr<NSURL> webImageURL(const std::string& address) {
    // An address without a host, such as a relative path, is turned down before the scheme is
    // looked at. The scheme is compared in lower case, so "HTTPS" passes as well.
    auto url = NSURL::URLWithString(address);
    if (!url || !url->host() || url->host()->empty()) return nullptr;
    std::string scheme = lowercase(url->scheme());
    return scheme == "http" || scheme == "https" ? url : nullptr;
}

// The address an image stands for: none when the text is absent, empty or no address.
std::shared_ptr<NSURL> sourceURL(const std::string& source) {
    return source.empty() ? nullptr : NSURL::URLWithString(source);
}

bool isGIF(const NSURL& url) {
    // Only an extension in the last path segment counts. "/a/cat.GIF" is a GIF, "/v1.gif/cat" is
    // not because a slash follows the last dot, and "/cat" has no dot at all.
    std::string path = url.decodedPath();
    std::size_t dot = path.rfind('.');
    return dot != std::string::npos && path.find('/', dot) == std::string::npos &&
           lowercase(path.substr(dot + 1)) == "gif";
}
}  // namespace

// The avatar beside a column: the details (name and date) over the comment.
UINib::Objects ReportControllerHistoryCommentCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ReportControllerHistoryCommentCell>(100);
    // 15 + 32 + 10 = 57, where the column starts. This is a constant offset from the card, so
    // hiding the avatar does not move the text.
    double columnLeft = kSide + kAvatarSide + 10;
    double width = card->bounds().size.width - columnLeft - kSide;
    auto avatar = std::make_shared<UIImageView>(CGRect(kSide, 10, kAvatarSide, kAvatarSide));
    auto column = std::make_shared<UIStackView>(CGRect(columnLeft, 10, width, 70));
    column->setAxis(UILayoutConstraintAxis::Vertical);
    column->setAlignment(UIStackViewAlignment::Fill);
    auto details = std::make_shared<UIView>(CGRect(0, 0, width, 18));
    auto person = std::make_shared<UILabel>(CGRect(0, 0, width / 2, 18));
    auto date = std::make_shared<UILabel>(CGRect(width / 2 + 6, 0, width / 2 - 6, 18));
    details->addSubview(person);
    details->addSubview(date);
    // The text starts where the 18 of the details end, and 18 + 52 gives the column's starting
    // height of 70.
    auto text = std::make_shared<HTMLTextContentView>(CGRect(0, 18, width, 52));
    column->addArrangedSubview(details);
    column->addArrangedSubview(text);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {avatar, column});
    // The two bottom constraints are minimums, so the card has to enclose whichever is taller, the
    // avatar or the column, with 10 to spare.
    NSLayoutConstraint::activateConstraints({
        avatar->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10),
        avatar->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kSide),
        avatar->widthAnchor().constraintEqualToConstant(kAvatarSide),
        avatar->heightAnchor().constraintEqualToConstant(kAvatarSide),
        column->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10),
        column->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), columnLeft),
        card->trailingAnchor().constraintEqualToAnchor(column->trailingAnchor(), kSide),
        card->bottomAnchor().constraintGreaterThanOrEqualToAnchor(column->bottomAnchor(), 10),
        card->bottomAnchor().constraintGreaterThanOrEqualToAnchor(avatar->bottomAnchor(), 10),
    });
    // Starts at 70 and is later overwritten by updateColumnHeight, which is why the constraint is
    // kept as an outlet.
    auto columnHeight = column->heightAnchor().constraintEqualToConstant(column->frame().size.height);
    // Below required: a row not yet given its fitting height squeezes the column, never the card.
    columnHeight->setPriority(UILayoutPriorityDefaultHigh);
    // Activated only after its priority is set, since UIKit does not let an active constraint
    // change between required and optional.
    columnHeight->setActive(true);
    // The date label belongs to the base class, so it goes through the inherited setter and not
    // into this cell's own outlets.
    cell->setDateLabel(date);
    cell->outlets_ = {.avatarImageView = avatar,
                      .htmlTextView = text,
                      .historyDetailsStackView = column,
                      .historyDetailsView = details,
                      .personLabel = person,
                      .columnHeightConstraint = columnHeight};
    return {cell};
}

void ReportControllerHistoryCommentCell::awakeFromNib() {
    ReportControllerHistoryViewCell::awakeFromNib();
    if (auto text = htmlTextView()) {
        // sharedFromThis needs a cell that a shared pointer already owns, so this cannot move into
        // a constructor. As the delegate, the cell gets the requests for image and link views.
        text->setDelegate(sharedFromThis<ReportControllerHistoryCommentCell>());
        // The cell supplies its own views for images, so the text view must not paint them too.
        text->setShouldDrawImages(false);
    }
    ListPagesStyler::styleLabelBold14Heading(personLabel());
    ListPagesStyler::styleRoundAvatar(avatarImageView());
}

NSMutableAttributedString ReportControllerHistoryCommentCell::applyCommentLineHeight(
    const NSMutableAttributedString& text) {
    NSMutableAttributedString result = text;
    NSParagraphStyle paragraph;
    paragraph.lineHeightMultiple = kLineHeightMultiple;
    // Adding the attribute replaces a paragraph style already on the text, so alignment or indents
    // that came with the HTML do not survive.
    result.addAttribute(NSParagraphStyleAttributeName, paragraph, NSRange{0, result.length()});
    return result;
}

// The column is measured last because its height depends on both the new text and whether the
// details are hidden.
void ReportControllerHistoryCommentCell::configure(const Value::Array& message, const Value::Array& person,
                                                   const Value& onLinkSelected, bool isGrouped,
                                                   const Value& onAttachmentTapped) {
    setOnLinkSelected(onLinkSelected);
    setOnAttachmentTapped(onAttachmentTapped);
    std::string name;
    // Fragments are joined without a separator, and one without text adds nothing: "Ann", no text
    // and " Lee" give "Ann Lee". Spaces must come with the fragments.
    for (const Value& fragment : person)
        name += ScriptDataReader::optionalString(fragment, "text").value_or("");
    if (auto label = personLabel()) label->setText(name);

    if (!message.empty()) {
        // Only the first fragment is shown; later ones are not read.
        const Value& first = message.front();
        auto html = ScriptDataReader::optionalString(first, "html");
        auto text = ScriptDataReader::optionalString(first, "text");
        NSMutableAttributedString content;
        // HTML wins when both forms are present. An empty HTML string counts as absent, so the
        // plain text gets its turn.
        if (html && !html->empty()) {
            content =
                StringTallyvane::htmlAttributedString(*html, *UIFontTallyvane::appFontRegularOfSize(14));
        } else if (text && !text->empty()) {
            content = NSMutableAttributedString(*text);
            NSRange all{0, content.length()};
            // A bare string carries no styling, so the font and colour are added here over its
            // full length.
            content.addAttribute(NSFontAttributeName, UIFontTallyvane::appFontRegularOfSize(14), all);
            content.addAttribute(NSForegroundColorAttributeName, UIColorTallyvane::textBody(), all);
        } else {
            DAVOLogManager::logAlert(
                "Report history message fragment is missing required field of 'text' or/and 'html'.");
            return;
        }
        if (auto view = htmlTextView()) view->setAttributedString(applyCommentLineHeight(content));
    }

    // The avatar is outside the stack, so hiding it leaves its space free and grouped comments
    // stay aligned with the one above. The details are inside the stack, which closes up when they
    // are hidden.
    if (auto avatar = avatarImageView()) avatar->setHidden(isGrouped);
    if (auto details = historyDetailsView()) details->setHidden(isGrouped);
    isGrouped_ = isGrouped;
    updateColumnHeight();
}

// Adds up what the stack shows, with the spacing only when there are two parts to separate.
// Details of 18, spacing of 6 and text of 52 give 76; with the details hidden the same text gives
// 52.
double ReportControllerHistoryCommentCell::columnHeight() const {
    auto details = historyDetailsView();
    auto text = htmlTextView();
    bool showsDetails = details && !details->isHidden();
    double height = showsDetails ? details->frame().size.height : 0;
    if (text) height += text->frame().size.height;
    if (showsDetails && text) {
        if (auto column = historyDetailsStackView()) height += column->spacing();
    }
    return height;
}

void ReportControllerHistoryCommentCell::updateColumnHeight() {
    // The text must be fitted first, because columnHeight reads its frame on the next step.
    if (auto text = htmlTextView()) text->sizeToFit();
    if (auto height = outlets_.columnHeightConstraint.lock()) height->setConstant(columnHeight());
    setNeedsLayout();
}

CGSize ReportControllerHistoryCommentCell::sizeThatFits(CGSize size) const {
    // The avatar sets the minimum: 10 + 32 + 10 = 52. A column of 76 needs 96, while a grouped
    // comment of 20 would need 40 and so gets 52.
    return cardRowSize(size, std::max(10 + kAvatarSide + 10, 10 + columnHeight() + 10));
}

// The recognizer carries both addresses with it, so the tap handler needs no lookup to find which
// image was hit. With an empty source the second address is null and the handler falls back to the
// image's own.
std::shared_ptr<ReportControllerHistoryCommentCell::AttachmentTapGestureRecognizer>
ReportControllerHistoryCommentCell::makeAttachmentTap(std::shared_ptr<NSURL> url, const std::string& source) {
    auto tap = std::make_shared<AttachmentTapGestureRecognizer>();
    tap->addTarget(sharedFromThis<ReportControllerHistoryCommentCell>(),
                   &ReportControllerHistoryCommentCell::attachmentTapWithSender);
    tap->setUrl(std::move(url));
    tap->setDataSource(sourceURL(source));
    return tap;
}

void ReportControllerHistoryCommentCell::relayoutTextLater(std::optional<CGRect> freshLayoutFrame) {
    // A weak reference lets the cell go away while the work is queued; the block then finds
    // nothing and returns.
    std::weak_ptr<ReportControllerHistoryCommentCell> weak =
        sharedFromThis<ReportControllerHistoryCommentCell>();
    DispatchQueue::main().async([weak, freshLayoutFrame] {
        auto cell = weak.lock();
        auto view = cell ? cell->htmlTextView() : nullptr;
        if (!view) return;
        // A given frame has to be in place before the text is laid out again. Without one the view
        // keeps the layout frame it has.
        if (freshLayoutFrame) view->setLayoutFrame(*freshLayoutFrame);
        view->resetLayouter();
        view->relayoutText();
        // Fitting comes after the new layout, and the column is updated last because it takes its
        // height from the fitted text.
        view->sizeToFit();
        cell->updateColumnHeight();
    });
}

// Returning null means that no view is supplied, which is the result for tags other than "img" and
// for addresses webImageURL rejects. GIFs load through UIImageViewLoading with a completion block;
// other images use a lazy view that reports back through its delegate.
std::shared_ptr<UIView> ReportControllerHistoryCommentCell::viewForAttachment(
    HTMLTextContentView&, const std::shared_ptr<HTMLTextAttachment>& attachment, const CGRect& frame) {
    if (!attachment || attachment->tagName != "img") return nullptr;
    // The address that a tap should report, which may differ from the image being displayed. It
    // stays empty when the attribute is absent.
    std::string source = attachment->attribute("data-tallyvane-source").value_or("");
    auto url = webImageURL(attachment->contentURL);
    if (!url) return nullptr;

    if (isGIF(*url)) {
        auto imageView = std::make_shared<UIImageView>(frame);
        ListPagesStyler::styleReceiptPreviewImage(imageView, frame.size.width);
        // The load can outlast both the cell and the image view, so the block owns neither and
        // checks both when it runs.
        std::weak_ptr<ReportControllerHistoryCommentCell> weakCell =
            sharedFromThis<ReportControllerHistoryCommentCell>();
        std::weak_ptr<UIImageView> weakImage = imageView;
        UIImageViewLoading::loadImage(imageView, url->absoluteString(), true, true,
                                      [weakCell, weakImage, url, source](auto event) {
                                          auto cell = weakCell.lock();
                                          auto image = weakImage.lock();
                                          if (!cell || !image || event != UIImageViewLoadImageEvent::success)
                                              return;
                                          // An image view ignores touches by default, so without
                                          // this the recognizer would not fire. It is reached only
                                          // on success, so an image that failed to load does not
                                          // answer taps.
                                          image->setUserInteractionEnabled(true);
                                          image->addGestureRecognizer(cell->makeAttachmentTap(url, source));
                                          cell->relayoutTextLater(std::nullopt);
                                      });
        return imageView;
    }

    auto lazy = std::make_shared<HTMLLazyImageView>(frame);
    lazy->setDelegate(std::static_pointer_cast<HTMLLazyImageViewDelegate>(
        sharedFromThis<ReportControllerHistoryCommentCell>()));
    lazy->setUrl(url);
    // The label also carries the source to lazyImageViewDidChangeImageSize, which reads it back to
    // build the tap. Putting a description here instead would change the address that a tap
    // reports.
    lazy->setAccessibilityLabel(source);
    lazy->setShouldShowProgressiveDownload(true);
    // The gap separates the details from a comment with a still image. A grouped comment hides its
    // details, so it has nothing to separate.
    if (!isGrouped_) {
        if (auto stack = historyDetailsStackView()) stack->setSpacing(kStillImageSpacing);
    }
    return lazy;
}

// The size is known once image data has arrived, so this is where a still image becomes tappable.
// The layout is queued because the text around the image must make room for its new size.
void ReportControllerHistoryCommentCell::lazyImageViewDidChangeImageSize(HTMLLazyImageView& imageView,
                                                                         CGSize size) {
    auto view = imageView.sharedFromThis<HTMLLazyImageView>();
    view->setUserInteractionEnabled(true);
    view->addGestureRecognizer(makeAttachmentTap(view->url(), view->accessibilityLabel()));
    ListPagesStyler::styleReceiptPreviewImage(view, size.width);
    relayoutTextLater(view->frame());
}

std::shared_ptr<UIView> ReportControllerHistoryCommentCell::viewForLink(HTMLTextContentView&,
                                                                        const NSMutableAttributedString& run,
                                                                        const CGRect& frame) {
    std::shared_ptr<NSURL> url;
    // The attributes are read at the first character and taken to hold for the whole run.
    std::any link = run.attributeAtIndex(NSLinkAttributeName, 0);
    // The pointer form of any_cast gives null for a missing attribute or another type, where the
    // reference form would throw. The url then stays null.
    if (auto* address = std::any_cast<std::string>(&link)) url = NSURL::URLWithString(*address);
    std::any identifier = run.attributeAtIndex(HTMLLinkIdentifierAttributeName, 0);
    // Points into the local identifier, which must therefore stay in scope until the button has
    // taken the value.
    auto* guid = std::any_cast<std::string>(&identifier);

    auto button = std::make_shared<HTMLLinkButton>(frame);
    button->setURL(url);
    // A link of one or two characters would otherwise be a very small target; the drawn frame
    // stays as it is.
    button->setMinimumHitSize(CGSize{kMinimumLinkHitSide, kMinimumLinkHitSide});
    if (guid) button->setGUID(*guid);
    std::weak_ptr<ReportControllerHistoryCommentCell> weakCell =
        sharedFromThis<ReportControllerHistoryCommentCell>();
    // The button keeps this action, so capturing the button strongly would make it own itself and
    // never be freed.
    std::weak_ptr<HTMLLinkButton> weakButton = button;
    button->addTarget(
        weakCell,
        [weakCell, weakButton] {
            auto cell = weakCell.lock();
            auto pushed = weakButton.lock();
            if (cell && pushed) cell->linkPushed(pushed);
        },
        UIControlEventTouchUpInside);
    return button;
}

void ReportControllerHistoryCommentCell::linkPushed(const std::shared_ptr<HTMLLinkButton>& button) {
    // A link whose address could not be parsed still gets a button, but pushing it does nothing.
    if (!button || !button->URL()) return;
    callCallback(onLinkSelected(), button->URL()->absoluteString());
}

void ReportControllerHistoryCommentCell::attachmentTapWithSender(
    const std::shared_ptr<UIGestureRecognizer>& sender) {
    auto tap = std::dynamic_pointer_cast<AttachmentTapGestureRecognizer>(sender);
    // The address the image stands for comes first and the image's own is the fallback. A sender
    // of another recognizer type fails the cast and ends in the alert below, as does a tap with
    // neither address.
    std::shared_ptr<NSURL> address = tap ? (tap->dataSource() ? tap->dataSource() : tap->url()) : nullptr;
    if (!address) {
        DAVOLogManager::logAlert("Found missing url when tapping on attachment");
        return;
    }
    callCallback(onAttachmentTapped(), address->absoluteString());
}
