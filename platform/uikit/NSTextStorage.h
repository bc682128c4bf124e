#pragma once

#include <cstddef>
#include <memory>

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSTextStorageDelegate.h"

// The attributed text that a text view shows and its layout managers lay out. Its own edits
// (setAttributedString, replaceCharactersInRange, or changes announced with `edited`) are
// processed at once and told to the delegate; changes made through the attributed-string
// members, such as the delegate's own formatting, are not edits.
class NSTextStorage : public NSMutableAttributedString {
public:
    using NSMutableAttributedString::NSMutableAttributedString;

    std::shared_ptr<NSTextStorageDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<NSTextStorageDelegate>& delegate) { delegate_ = delegate; }

    // The whole content replaced: characters and attributes.
    void setAttributedString(const NSMutableAttributedString& text);
    void replaceCharactersInRange(NSRange range, const NSMutableAttributedString& replacement);
    // Announces a change made through the attributed-string members and processes it.
    void edited(unsigned editedMask, NSRange range, std::ptrdiff_t changeInLength);

private:
    std::weak_ptr<NSTextStorageDelegate> delegate_;
    bool processing_ = false;
};
