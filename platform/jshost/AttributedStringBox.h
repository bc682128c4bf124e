#pragma once

#include <memory>

#include "platform/uikit/NSAttributedString.h"

// An attributed text held by the host's layout state: as a value of the host's own, or as a
// platform text object that native code handed it.
class AttributedStringBox {
public:
    enum class Mode { Value, OpaquePointer };

    AttributedStringBox() = default;
    explicit AttributedStringBox(NSMutableAttributedString value) : value_(std::move(value)) {}
    explicit AttributedStringBox(std::shared_ptr<const NSMutableAttributedString> opaquePointer)
        : mode_(Mode::OpaquePointer), opaquePointer_(std::move(opaquePointer)) {}

    Mode getMode() const { return mode_; }
    const NSMutableAttributedString& getValue() const { return value_; }
    const std::shared_ptr<const NSMutableAttributedString>& getOpaquePointer() const {
        return opaquePointer_;
    }
    // The text either way.
    const NSMutableAttributedString& text() const {
        return mode_ == Mode::OpaquePointer && opaquePointer_ ? *opaquePointer_ : value_;
    }

private:
    Mode mode_ = Mode::Value;
    NSMutableAttributedString value_;
    std::shared_ptr<const NSMutableAttributedString> opaquePointer_;
};
