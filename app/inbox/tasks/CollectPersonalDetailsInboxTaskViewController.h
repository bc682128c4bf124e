#pragma once

#include <memory>
#include <string>

#include "app/inbox/InboxTaskViewController.h"
#include "app/inbox/tasks/CollectPersonalDetailsBottomViewDelegate.h"
#include "app/uikit/CustomOnPressViewDelegate.h"
#include "app/uikit/UIImageViewLoadImageEvent.h"
#include "platform/components/cropscreen/ImageCropViewControllerDelegate.h"

class CollectPersonalDetailsBottomView;

// The personal details task (type "CollectPersonalDetails"): names and a profile photo. The
// photo button offers an upload (the scripts pick the photo and ask the Inbox to crop it) or,
// for the user's own photo, its removal; the cropped photo goes to the scripts as Base64 JPEG
// text, and Confirm, enabled once anything is given, submits {"firstName", "lastName",
// "avatar"}. The scripts replace the avatar with {"avatar": location}. A nib missing a part
// the task needs leaves the card without its form. Main thread only.
class CollectPersonalDetailsInboxTaskViewController : public InboxTaskViewController,
                                                      public CollectPersonalDetailsBottomViewDelegate,
                                                      public CustomOnPressViewDelegate,
                                                      public ImageCropViewControllerDelegate {
public:
    using InboxTaskViewController::InboxTaskViewController;

    const std::shared_ptr<CollectPersonalDetailsBottomView>& bottomView() const { return bottomView_; }
    // The user's own photo to submit; empty for a default avatar, after a removal or a failed load.
    const std::string& avatarURL() const { return avatarURL_; }

    // Encodes the cropped photo, dismisses the crop screen and hands the text to "onImageCropped".
    void imageCropViewControllerDidCropImage(ImageCropViewController& controller,
                                             const std::shared_ptr<UIImage>& image, CGRect cropRect,
                                             double angle) override;
    void customViewPressed(const std::shared_ptr<UIView>& view) override;
    virtual void submit();
    virtual void handleAvatarLoad(UIImageViewLoadImageEvent event, const std::string& avatar);
    virtual void resetAvatarToDefault();
    // A name with more than spaces and tabs, or a photo of the user's own.
    virtual bool hasAnyInput() const;
    virtual void updateConfirmButtonState();
    // Asks the scripts for a photo to upload.
    void callOnAvatarTap();

    void collectPersonalDetailsBottomViewDidChange(
        const std::shared_ptr<CollectPersonalDetailsBottomView>& view) override;

    bool shouldToggleExpansion(CGPoint point) override;
    void setUpBottomView() override;
    void setUpTaskView() override;
    bool applyTaskValue(const Value& value) override;

private:
    void loadAvatar(const std::optional<std::string>& path, bool readDataAtEvent);
    void offerUpload();

    std::shared_ptr<CollectPersonalDetailsBottomView> bottomView_;
    std::string avatarURL_;
};
