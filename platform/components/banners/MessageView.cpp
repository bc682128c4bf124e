/*
 * Builds a fixed-height banner card and stretches its texts to the width the card is given.
 * Construction creates the subviews, and cardView() then calls install(), which places them, adds
 * them and hooks up the tap; that step needs a view already owned by a shared_ptr. The configure
 * methods write straight into subviews that exist from construction, so they can be repeated to
 * restyle or refill a card. Label widths start at zero and are filled in by layoutSubviews().
 */
#include "platform/components/banners/MessageView.h"

#include <algorithm>

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITapGestureRecognizer.h"

namespace {
constexpr double kCardHeight = 56;
constexpr double kPadding = 16;
constexpr double kIconSize = 24;
// Padding, icon, padding again: 16 * 2 + 24 = 56 points.
constexpr double kTextX = kPadding * 2 + kIconSize;
}  // namespace

MessageView::MessageView()
    : UIView(CGRect(0, 0, 0, kCardHeight)),
      titleLabel_(std::make_shared<UILabel>()),
      bodyLabel_(std::make_shared<UILabel>()),
      iconImageView_(std::make_shared<UIImageView>()),
      iconLabel_(std::make_shared<UILabel>()),
      button_(std::make_shared<UIButton>()) {
    bodyLabel_->setNumberOfLines(0);
}

std::shared_ptr<MessageView> MessageView::cardView() {
    auto view = std::make_shared<MessageView>();
    view->install();
    return view;
}

void MessageView::install() {
    setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    iconImageView_->setFrame(CGRect(kPadding, kPadding, kIconSize, kIconSize));
    // The text icon shares the image's slot; configureTheme() hides whichever of the two is not
    // given.
    iconLabel_->setFrame(CGRect(kPadding, kPadding, kIconSize, kIconSize));
    titleLabel_->setFrame(CGRect(kTextX, 8, 0, 20));
    bodyLabel_->setFrame(CGRect(kTextX, 28, 0, 20));
    button_->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin);
    for (const std::shared_ptr<UIView>& part : std::initializer_list<std::shared_ptr<UIView>>{
             iconImageView_, iconLabel_, titleLabel_, bodyLabel_, button_}) {
        addSubview(part);
    }
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The recognizer belongs to the view, so a strong capture here would be a cycle that keeps the
    // card alive.
    std::weak_ptr<MessageView> weakSelf = sharedFromThis<MessageView>();
    tap->addTarget(weakSelf, [weakSelf](const std::shared_ptr<UIGestureRecognizer>&) {
        auto self = weakSelf.lock();
        if (self && self->tapHandler_) self->tapHandler_(*self);
    });
    addGestureRecognizer(tap);
}

// The texts run from beside the icon to the card's padding on the right, whatever width the
// presenter gives the card.
void MessageView::layoutSubviews() {
    // A card 320 wide leaves 320 - 56 - 16 = 248 points; one narrower than 72 gives 0, not a
    // negative width.
    double width = std::max(0.0, bounds().width() - kTextX - kPadding);
    for (const auto& label : {titleLabel_, bodyLabel_}) {
        CGRect frame = label->frame();
        label->setFrame(CGRect(frame.minX(), frame.minY(), width, frame.height()));
    }
}

void MessageView::configureTheme(std::shared_ptr<UIColor> backgroundColor,
                                 std::shared_ptr<UIColor> foregroundColor, std::shared_ptr<UIImage> iconImage,
                                 const std::string& iconText) {
    setBackgroundColor(std::move(backgroundColor));
    for (const auto& label : {titleLabel_, bodyLabel_, iconLabel_}) label->setTextColor(foregroundColor);
    iconImageView_->setImage(iconImage);
    iconImageView_->setHidden(iconImage == nullptr);
    iconLabel_->setText(iconText);
    iconLabel_->setHidden(iconText.empty());
}

void MessageView::configureDropShadow() {
    shadow_ = Shadow{UIColor::blackColor(), CGSize{0, 2}, 6, 0.4};
    // The shadow falls outside the card's bounds, where clipping would cut it off.
    setClipsToBounds(false);
}

// Leaves the title alone, so one set earlier still counts in identity().
void MessageView::configureContent(const std::string& body) {
    bodyLabel_->setText(body);
}

void MessageView::configureContent(const std::string& title, const std::string& body) {
    titleLabel_->setText(title);
    bodyLabel_->setText(body);
}

std::string MessageView::identity() const {
    return titleLabel_->text() + "\n" + bodyLabel_->text();
}
