/*
 * Offers Copy and Cancel, which both end in finish(): it starts the dismissal and leaves the
 * completion handler to run when that is over. Copy first turns the shared items into pasteboard
 * items, in their order, and reports its activity type with true; Cancel reports no activity and
 * false.
 */
#include "platform/uikit/UIActivityViewController.h"

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr double kCancelWidth = 80;
constexpr double kCancelHeight = 44;
constexpr double kMargin = 8;
constexpr const char* kURLType = "public.url";
constexpr const char* kJPEGType = "public.jpeg";

// How one shared item goes on the pasteboard: a text and a link as text, the link also as a URL.
UIPasteboard::Item pasteboardItem(const UIActivityViewController::ActivityItem& activityItem) {
    if (const auto* text = std::get_if<std::string>(&activityItem))
        return {{UIPasteboardTypePlainText, *text}};
    // A null URL still yields an item, with empty text under both types, so the pasteboard gets as
    // many items as were shared.
    if (const auto* url = std::get_if<std::shared_ptr<NSURL>>(&activityItem)) {
        std::string link = *url ? (*url)->absoluteString() : std::string();
        return {{UIPasteboardTypePlainText, link}, {kURLType, link}};
    }
    // Data is the alternative that remains. Building the string from iterators keeps zero bytes
    // inside the data.
    const auto& data = std::get<Value::Data>(activityItem);
    return {{kJPEGType, std::string(data.begin(), data.end())}};
}
}  // namespace

UIActivityViewController::UIActivityViewController(std::vector<ActivityItem> activityItems)
    : activityItems_(std::move(activityItems)) {
    // Set at construction, so the style is in place before the sheet can be presented.
    if (UIDevice::currentDevice().userInterfaceIdiom() == UIUserInterfaceIdiom::Pad)
        setModalPresentationStyle(UIModalPresentationStyle::Popover);
}

// The sheet with its Cancel button at the top right and its Copy activity across the row under
// it; the presentation gives it its frame. The sheet is named, so that a touch it keeps from the
// page under it says what covers it.
void UIActivityViewController::loadView() {
    CGRect bounds = UIScreen::mainScreen().bounds();
    auto view = std::make_shared<UIView>(bounds);
    view->setAccessibilityIdentifier("shareSheet.sheet");
    // The controller holds its view and the view its buttons, so a strong capture in a button's
    // action would be a cycle that keeps the sheet alive.
    std::weak_ptr<UIActivityViewController> weak = sharedFromThis<UIActivityViewController>();
    auto cancelButton = UIButton::buttonWithTitle(
        "Cancel",
        [weak] {
            if (auto sheet = weak.lock()) sheet->cancel();
        },
        CGRect(bounds.width() - kCancelWidth - kMargin, kMargin, kCancelWidth, kCancelHeight));
    // The left margin takes up a change of width, so the button keeps its distance of 8 from the
    // right edge.
    cancelButton->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin);
    view->addSubview(cancelButton);
    // Its top is 2 * 8 + 44 = 60, which is 8 below the bottom of Cancel at 52.
    auto copyButton = UIButton::buttonWithTitle(
        "Copy",
        [weak] {
            if (auto sheet = weak.lock()) sheet->copyToPasteboard();
        },
        CGRect(kMargin, 2 * kMargin + kCancelHeight, bounds.width() - 2 * kMargin, kCancelHeight));
    copyButton->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    view->addSubview(copyButton);
    setView(view);
}

Value UIActivityViewController::valueForKey(const std::string& key) const {
    // A key that was never set answers a default Value.
    const Value* value = values_.find(key);
    return value ? *value : Value();
}

bool UIActivityViewController::copyToPasteboard() {
    // Tested here as well as in finish(), because the pasteboard is written before finish() is
    // called: a tap on a sheet that is already leaving must not replace its content.
    if (!presentingViewController() || isBeingDismissed()) return false;
    std::vector<UIPasteboard::Item> items;
    for (const auto& activityItem : activityItems_) items.push_back(pasteboardItem(activityItem));
    UIPasteboard::generalPasteboard().setItems(std::move(items));
    return finish(UIActivityTypeCopyToPasteboard, true);
}

bool UIActivityViewController::cancel() {
    return finish(std::nullopt, false);
}

bool UIActivityViewController::finish(std::optional<std::string> activityType, bool completed) {
    // A sheet that is not presented, or is on its way out, cannot finish, so a second tap during
    // the dismissal brings no second report.
    if (!presentingViewController() || isBeingDismissed()) return false;
    // The strong reference keeps the sheet, and with it the handler, alive until the dismissal has
    // ended.
    auto self = sharedFromThis<UIActivityViewController>();
    dismissViewControllerAnimated(true, [self, activityType = std::move(activityType), completed] {
        if (self->completion_) self->completion_(activityType, completed);
    });
    return true;
}
