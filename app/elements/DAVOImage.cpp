/*
 * Shows a picture in an image view, which is the element's own view for plain and circle images
 * and a subview of a scroll view for the other two kinds. initWithType builds these views and must
 * succeed before anything else is called, since the other methods use imageView_ unchecked.
 * Loading then splits by path: local stills go through showPicture, downloads go straight to the
 * image view, and GIFs become a layer animation. Layout finishes the shape, giving a circle its
 * corner radius and a zoomable picture its size.
 */
#include "app/elements/DAVOImage.h"

#include <cstdio>
#include <vector>

#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "platform/engines/imaging/GIFImageSource.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/networkui/UIImageViewNetworking.h"
#include "platform/uikit/CAKeyframeAnimation.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITapGestureRecognizer.h"

TALLYVANE_REGISTER_CLASS(DAVOImage);

namespace {
// Names both the layer property a GIF animates and the key its animation is stored under, so
// adding another GIF replaces the one before.
constexpr const char* kContentsKey = "contents";

// The minimum zoom is fixed at 1, so a maximum of 1 leaves no room to zoom, while 10 allows up to
// ten times the size.
std::shared_ptr<UIScrollView> makeScrollView(UIViewContentMode mode, double maximumZoom) {
    auto scrollView = std::make_shared<UIScrollView>();
    scrollView->setContentMode(mode);
    scrollView->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    scrollView->setMaximumZoomScale(maximumZoom);
    scrollView->setMinimumZoomScale(1);
    scrollView->setClipsToBounds(true);
    return scrollView;
}
}  // namespace

bool DAVOImage::initWithType(int type) {
    imageType_ = type;
    // shared_from_this needs an element already owned by a shared_ptr, so this setup cannot move
    // into a constructor.
    auto self = shared_from_this();
    // The aliasing constructor shares the element's ownership while pointing at its
    // UIScrollViewDelegate base; a separate shared_ptr made from the raw pointer would delete the
    // element a second time.
    std::shared_ptr<UIScrollViewDelegate> delegate(self, static_cast<UIScrollViewDelegate*>(this));
    if (type == Scrollable || type == Zoomable) {
        bool scrollable = type == Scrollable;
        scrollView_ = makeScrollView(scrollable ? UIViewContentMode::Top : UIViewContentMode::ScaleAspectFit,
                                     scrollable ? 1 : 10);
        if (scrollable) {
            scrollView_->setShowsHorizontalScrollIndicator(false);
            scrollView_->setPagingEnabled(true);
        }
        scrollView_->setDelegate(delegate);
        setView(scrollView_);
        // Starting sizes: setLayoutWithX later replaces the zoomable one but leaves the scrollable
        // one alone.
        imageView_ =
            std::make_shared<UIImageView>(scrollable ? CGRect(0, 0, 1280, 460) : CGRect(0, 0, 320, 428));
        imageView_->setUserInteractionEnabled(true);
        imageView_->setContentMode(scrollable ? UIViewContentMode::Top : UIViewContentMode::ScaleAspectFit);
        scrollView_->addSubview(imageView_);
        scrollView_->setZoomScale(1);
    } else {
        imageView_ = std::make_shared<UIImageView>();
        imageView_->setContentMode(UIViewContentMode::ScaleAspectFit);
        // UIKit image views ignore touches by default, so without this the tap recogniser would
        // never fire.
        imageView_->setUserInteractionEnabled(true);
        setView(imageView_);
    }
    // Without clipping, the picture would show past the rounded corners of a circle or a border
    // radius.
    imageView_->setClipsToBounds(true);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // Held weakly because the element owns the image view and, through it, the recogniser; a
    // strong capture would close a cycle and keep the element alive.
    std::weak_ptr<DAVOElement> weak = self;
    tap->addTarget(std::weak_ptr<void>(self), [weak](const std::shared_ptr<UIGestureRecognizer>&) {
        if (auto element = weak.lock()) element->callOnClickHandler();
    });
    imageView_->addGestureRecognizer(tap);
    return true;
}

bool DAVOImage::answers(DAVOElementOperation operation) const {
    switch (operation) {
        case DAVOElementOperation::SetImageMode:
        case DAVOElementOperation::SetBackgroundColor:
        case DAVOElementOperation::GetValue:
            return true;
        default:
            return DAVOElement::answers(operation);
    }
}

void DAVOImage::setImageWithPath(const std::string& path, const std::optional<std::string>& failImagePath) {
    // Remembered before loading starts, so defaultImage() reports the requested path even when
    // nothing could be loaded.
    defaultImage_ = path;
    if (path.empty()) {
        imageView_->setImage(nullptr);
    } else if (path.find(".gif") != std::string::npos) {
        playGIF(DAVOFileOperations::readDataOfFile(path));
    } else if (DAVOUtils::pathIsURL(path)) {
        // The downloaded picture goes straight into the image view.
        UIImageViewNetworking::setImageWithURL(imageView_, path,
                                               failImagePath ? imageForPath(*failImagePath) : nullptr);
    } else {
        // Only this route updates the scroll content size and the default content mode.
        showPicture(imageForPath(path));
    }
}

std::shared_ptr<UIImage> DAVOImage::imageForPath(const std::string& path) {
    // Absolute paths are data files only: the named-image lookup would open any file.
    if (!path.empty() && path.front() != '/') {
        // A relative name that matches no bundled image falls through to the data files below.
        if (auto image = UIImage::imageNamed(path)) return image;
    }
    std::string dataPath = DAVOFileOperations::DAVOPathForDataFile(path);
    // The check is made on the resolved path, the same one that is opened, so that what is tested
    // and what is read cannot differ.
    if (!DAVOFileOperations::isAllowedPath(dataPath)) return nullptr;
    return UIImage::imageWithContentsOfFile(dataPath);
}

void DAVOImage::showPicture(std::shared_ptr<UIImage> image) {
    imageView_->setImage(std::move(image));
    // The content size follows the image view's frame, not the picture: 1280 by 460 for a
    // scrollable image still at its starting frame.
    if (scrollView_) scrollView_->setContentSize(imageView_->frame().size);
    // Applies only until setImageMode has been called; after that the chosen mode survives new
    // pictures.
    if (imageType_ == Scrollable && useDefaultContentMode_) {
        imageView_->setContentMode(UIViewContentMode::ScaleAspectFill);
    }
}

void DAVOImage::playGIF(const std::optional<std::string>& data) {
    // Unreadable files and data that is no GIF end the same way: an alert, with the current
    // picture untouched.
    auto source = data ? GIFImageSource::create(*data) : nullptr;
    if (!source) {
        DAVOLogManager::logAlert("Couldn't load GIF with providen data.");
        return;
    }
    const std::size_t count = source->frameCount();
    std::vector<std::shared_ptr<UIImage>> frames;
    std::vector<double> delays;
    frames.reserve(count);
    delays.reserve(count);
    double duration = 0;
    for (std::size_t index = 0; index < count; ++index) {
        frames.push_back(UIImage::imageWithPixels(source->frameAtIndex(index)));
        auto properties = source->propertiesAtIndex(index);
        // Missing properties abandon the whole GIF before anything is shown, whereas a missing
        // delay below merely counts as 0 seconds.
        if (!properties) {
            DAVOLogManager::logInfo(DAVOLogManager::logMessage(
                "DAVO iOS Error: Couldn't get properties from frame #%d. Aborting GIF loading.",
                {static_cast<long>(index)}));
            return;
        }
        auto delay = properties->delayTime;
        if (!delay) {
            DAVOLogManager::logInfo(DAVOLogManager::logMessage(
                "DAVO iOS Error: Couldn't get duration from frame #%d, setting duration to 0 second.",
                {static_cast<long>(index)}));
        }
        delays.push_back(delay.value_or(0));
        duration += delays.back();
    }
    // Without any delay the key times cannot be worked out: the first frame shows, still.
    if (duration <= 0) {
        imageView_->setImage(frames.front());
        return;
    }
    // Key times are fractions of the whole duration, each frame starting where the earlier delays
    // end. Delays of 0.1, 0.3 and 0.1 seconds add up to 0.5 and give 0, 0.2 and 0.8. The division
    // relies on the positive duration ensured above.
    std::vector<float> keyTimes;
    keyTimes.reserve(count);
    keyTimes.push_back(0);
    for (std::size_t index = 1; index < count; ++index) {
        keyTimes.push_back(keyTimes.back() + static_cast<float>(delays[index - 1] / duration));
    }
    // An absent loop count is treated like 0, which repeats forever; 3 becomes a repeat count of
    // 3.
    int loopCount = source->loopCount().value_or(0);

    auto animation = std::make_shared<CAKeyframeAnimation>(kContentsKey);
    // Discrete mode jumps from frame to frame; the default would interpolate between them.
    animation->setCalculationMode(kCAAnimationDiscrete);
    animation->setValues(std::move(frames));
    animation->setDuration(duration);
    animation->setKeyTimes(std::move(keyTimes));
    animation->setRemovedOnCompletion(false);
    animation->setRepeatCount(loopCount == 0 ? CAAnimationRepeatForever : static_cast<float>(loopCount));
    view()->layer()->addAnimation(animation, kContentsKey);
}

void DAVOImage::setImageMode(UIViewContentMode mode) {
    useDefaultContentMode_ = false;
    imageView_->setContentMode(mode);
}

void DAVOImage::setBackgroundColor(std::shared_ptr<UIColor> color) {
    imageView_->setBackgroundColor(std::move(color));
}

void DAVOImage::setBorderRadius(float radius) {
    // A circle's radius belongs to setLayoutWithX, and another value here would break the shape.
    if (imageType_ == Circle) {
        DAVOLogManager::logAlert("Can't set border radius on a circle image.");
        return;
    }
    imageView_->layer()->setCornerRadius(radius);
}

void DAVOImage::setBorderWidth(float width, std::shared_ptr<UIColor> color) {
    imageView_->layer()->setBorderColor(std::move(color));
    imageView_->layer()->setBorderWidth(width);
}

void DAVOImage::setLayoutWithX(double x, double y, double width, double height) {
    DAVOElement::setLayoutWithX(x, y, width, height);
    if (imageType_ == Zoomable) {
        // Only the size is taken from the layout; the origin stays, as it is relative to the
        // scroll view and not to the page.
        CGRect frame = imageView_->frame();
        imageView_->setFrame(CGRect(frame.origin.x, frame.origin.y, width, height));
    } else if (imageType_ == Circle) {
        // Half the width makes a true circle only when width and height are equal: 80 by 80 gets a
        // radius of 40. It is worked out again at each layout.
        imageView_->layer()->setCornerRadius(width * 0.5);
    }
}

Value DAVOImage::getValue() {
    // Kinds without a scroll view report "0.000000"; a strip scrolled by 320 points reports
    // "320.000000".
    double offset = scrollView_ ? scrollView_->contentOffset().x : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%f", offset);
    return Value(std::string(text));
}

std::shared_ptr<UIView> DAVOImage::viewForZoomingInScrollView(UIScrollView&) {
    // The scroll view scales the view returned here. Scrollable images return theirs too, but
    // their zoom limits are both 1.
    return imageView_;
}
