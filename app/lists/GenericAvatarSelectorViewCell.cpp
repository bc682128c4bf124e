/*
 * Shows a picture and one button whose title and action follow from how the load ended. loadAvatar
 * starts the load and avatarLoadFinished picks the state: a picture from outside the default
 * avatars' base URL gives the remove state, a default picture or an error gives the upload state.
 * The default path is read at the moment it is needed, so it must be set before a load can fail or
 * a photo can be removed.
 */
#include "app/lists/GenericAvatarSelectorViewCell.h"

#include "app/lists/DefaultAvatarsBaseURL.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImageView.h"

TALLYVANE_REGISTER_CLASS(GenericAvatarSelectorViewCell);
TALLYVANE_REGISTER_NIB(GenericAvatarSelectorViewCell);

namespace {
constexpr double kRowHeight = 150;
constexpr double kAvatarSide = 88;
constexpr const char* kUploadPhoto = "Upload photo";
constexpr const char* kRemovePhoto = "Remove photo";
}  // namespace

UINib::Objects GenericAvatarSelectorViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<GenericAvatarSelectorViewCell>(kRowHeight, UIEdgeInsetsZero);
    // x is (390 - 88) / 2 = 151, a starting frame only; the constraints below centre the picture
    // at other card widths.
    auto avatar =
        std::make_shared<UIImageView>(CGRect((390 - kAvatarSide) / 2, 12, kAvatarSide, kAvatarSide));
    // y matches the constraints: 12 + 88 + 8 = 108. The button then ends at 138, which leaves 12
    // of the 150 points below it.
    auto button = std::make_shared<UIButton>(CGRect(120, 108, 150, 30));
    // A UIImageView ignores touches by default, so without this a tap on the picture would do
    // nothing.
    avatar->setUserInteractionEnabled(true);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {avatar, button});
    // The button gets no width constraint: its width comes from its title, which changes between
    // the two texts.
    NSLayoutConstraint::activateConstraints({
        avatar->topAnchor().constraintEqualToAnchor(card->topAnchor(), 12),
        avatar->centerXAnchor().constraintEqualToAnchor(card->centerXAnchor()),
        avatar->widthAnchor().constraintEqualToConstant(kAvatarSide),
        avatar->heightAnchor().constraintEqualToConstant(kAvatarSide),
        button->topAnchor().constraintEqualToAnchor(avatar->bottomAnchor(), 8),
        button->centerXAnchor().constraintEqualToAnchor(card->centerXAnchor()),
        button->heightAnchor().constraintEqualToConstant(30),
    });
    cell->outlets_ = {.avatar = avatar, .uploadRemoveButton = button};
    return {cell};
}

void GenericAvatarSelectorViewCell::awakeFromNib() {
    setUpActions();
    ListBaseViewCell::awakeFromNib();
}

// Wraps a member function as a tap action. The cell's views hold the action, so a strong pointer
// to the cell would form a cycle and keep it alive; with the weak one, a tap after the cell is
// gone does nothing.
std::function<void()> GenericAvatarSelectorViewCell::action(void (GenericAvatarSelectorViewCell::*step)()) {
    std::weak_ptr<GenericAvatarSelectorViewCell> weakSelf = sharedFromThis<GenericAvatarSelectorViewCell>();
    return [weakSelf, step] {
        if (auto self = weakSelf.lock()) ((*self).*step)();
    };
}

void GenericAvatarSelectorViewCell::setUpActions() {
    // The button and the picture start with the same action, as no photo has been loaded yet that
    // could be removed.
    auto tapped = action(&GenericAvatarSelectorViewCell::avatarTapped);
    if (auto button = uploadRemoveButton()) {
        button->setTitle(kUploadPhoto, UIControlStateNormal);
        UIViewTallyvane::addTouchUpInsideAction(button, tapped);
    }
    if (auto picture = avatar()) UIViewTallyvane::addTouchUpInsideAction(picture, tapped);
}

void GenericAvatarSelectorViewCell::avatarTapped() {
    VAVIVE::callFunction(onAvatarTapCallback_);
}

void GenericAvatarSelectorViewCell::loadAvatar(const std::string& path) {
    std::weak_ptr<GenericAvatarSelectorViewCell> weakSelf = sharedFromThis<GenericAvatarSelectorViewCell>();
    // The callback holds its own copy of the path, since the caller's string may be gone when the
    // load ends; avatarLoadFinished needs it to tell a default picture from a photo.
    UIImageViewLoading::loadImage(avatar(), path, false, false,
                                  [weakSelf, path](UIImageViewLoadImageEvent event) {
                                      if (auto self = weakSelf.lock()) self->avatarLoadFinished(event, path);
                                  });
}

void GenericAvatarSelectorViewCell::avatarLoadFinished(UIImageViewLoadImageEvent event,
                                                       const std::string& url) {
    switch (event) {
        case UIImageViewLoadImageEvent::error:
            // This load passes no completion callback, so a default picture that fails as well
            // does not lead back here and start over.
            showDefaultAvatar();
            showUploadButton();
            break;
        case UIImageViewLoadImageEvent::success: {
            // A test on the prefix, not on defaultAvatar_: with a base of "x/", "x/3.png" is a
            // default picture and "y/me.png" is the user's own photo.
            if (url.starts_with(defaultAvatarsBaseURL())) {
                showUploadButton();
                break;
            }
            auto button = uploadRemoveButton();
            if (!button) break;
            // Title and action change together, so the button does what it reads.
            button->setTitle(kRemovePhoto, UIControlStateNormal);
            UIViewTallyvane::addTouchUpInsideAction(button,
                                                    action(&GenericAvatarSelectorViewCell::removePhoto));
            button->setTitleColor(UIColorTallyvane::brandGreen(), UIControlStateNormal);
            break;
        }
        case UIImageViewLoadImageEvent::beginDownload:
            break;  // the button keeps its state until the download ends
    }
}

// Puts the button in the upload state, where it runs the same step as a tap on the picture. It
// leaves the picture alone, so callers that need the default shown load it themselves.
void GenericAvatarSelectorViewCell::showUploadButton() {
    auto button = uploadRemoveButton();
    if (!button) return;
    button->setTitle(kUploadPhoto, UIControlStateNormal);
    UIViewTallyvane::addTouchUpInsideAction(button, action(&GenericAvatarSelectorViewCell::avatarTapped));
}

// The cell changes first and the scripts are told last, so if they answer by loading another
// avatar, that load comes after the default's and not before it.
void GenericAvatarSelectorViewCell::removePhoto() {
    showDefaultAvatar();
    showUploadButton();
    VAVIVE::callFunction(onImageRemovedCallback_);
}

// Loads the default without a callback, so avatarLoadFinished does not run for it; both callers
// set the button themselves.
void GenericAvatarSelectorViewCell::showDefaultAvatar() {
    UIImageViewLoading::loadImage(avatar(), defaultAvatar_, std::string("avatar_default"), false, false);
}
