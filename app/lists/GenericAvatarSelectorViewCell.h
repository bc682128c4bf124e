#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIImageViewLoadImageEvent.h"
#include "platform/uikit/UINib.h"

class UIButton;
class UIImageView;

// The profile form's picture row (nib "GenericAvatarSelectorViewCell"): the avatar and one
// button. While the avatar is a default picture the button reads "Upload photo" and, like a tap
// on the picture, asks the scripts for a new photo; while it is the user's own photo it reads
// "Remove photo", which puts the default back and tells the scripts.
class GenericAvatarSelectorViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UIImageView> avatar;
        std::weak_ptr<UIButton> uploadRemoveButton;
    };
    std::shared_ptr<UIImageView> avatar() const { return outlets_.avatar.lock(); }
    std::shared_ptr<UIButton> uploadRemoveButton() const { return outlets_.uploadRemoveButton.lock(); }
    const ScriptValue& onAvatarTapCallback() const { return onAvatarTapCallback_; }
    void setOnAvatarTapCallback(ScriptValue callback) { onAvatarTapCallback_ = std::move(callback); }
    const ScriptValue& onImageRemovedCallback() const { return onImageRemovedCallback_; }
    void setOnImageRemovedCallback(ScriptValue callback) { onImageRemovedCallback_ = std::move(callback); }
    const std::string& defaultAvatar() const { return defaultAvatar_; }
    void setDefaultAvatar(std::string path) { defaultAvatar_ = std::move(path); }

    // The tap actions, then the base step.
    void awakeFromNib() override;

    // Shows the picture at the path or URL and sets the button from how the load ends.
    void loadAvatar(const std::string& path);

    // The steps behind the taps and loads.
    void setUpActions();
    void avatarLoadFinished(UIImageViewLoadImageEvent event, const std::string& url);
    void showUploadButton();
    void removePhoto();
    void avatarTapped();

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void showDefaultAvatar();
    // A tap action running the step on this cell while it lives.
    std::function<void()> action(void (GenericAvatarSelectorViewCell::*step)());

    Outlets outlets_;
    ScriptValue onAvatarTapCallback_;
    ScriptValue onImageRemovedCallback_;
    std::string defaultAvatar_;
};
