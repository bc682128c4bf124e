#pragma once

#include <string>

#include "app/inbox/InboxTaskViewController.h"
#include "platform/uikit/UIViewContentMode.h"

// Template of the tasks that open with a picture at the top of the card's body, shown at its
// own height plus a margin or at a fixed height. A subclass names the picture and calls one of
// the two from its setUpBottomView. Main thread only.
class GenericInboxImageTaskViewController : public InboxTaskViewController {
public:
    using InboxTaskViewController::InboxTaskViewController;

    // Added to the picture's own height by setUpHeaderImage.
    double bannerVerticalPadding() const { return bannerVerticalPadding_; }
    void setBannerVerticalPadding(double padding) { bannerVerticalPadding_ = padding; }

    // The picture at its height plus bannerVerticalPadding.
    virtual void setUpHeaderImage();
    // The picture in a header 100 points high.
    virtual void setUpHeaderImageWithFixedHeight();
    // Every subclass names its picture; this one stops the program.
    virtual std::string getImageName();
    // Aspect fill.
    virtual UIViewContentMode headerImageContentMode();

private:
    // Shows the picture view, rounded like the card, with the picture; answers its height.
    double showHeaderImage();

    double bannerVerticalPadding_ = 24;
};
