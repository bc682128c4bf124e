#pragma once

#include <cstddef>

#include "platform/foundation/NSRange.h"

class NSTextStorage;

// What an edit of a text storage changed.
enum NSTextStorageEditActions : unsigned {
    NSTextStorageEditedAttributes = 1 << 0,
    NSTextStorageEditedCharacters = 1 << 1,
};

// Told after a text storage has processed an edit; it may change the storage's attributes in
// place (that is no new edit).
class NSTextStorageDelegate {
public:
    virtual ~NSTextStorageDelegate() = default;
    virtual void textStorageDidProcessEditing(NSTextStorage& textStorage, unsigned editedMask,
                                              NSRange editedRange, std::ptrdiff_t changeInLength) = 0;
};
