#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"

class NSTextLayoutManager;

// The area a text input lays its text out in, and the newer text system's layout manager of it.
class NSTextContainer {
public:
    CGSize size() const { return size_; }
    void setSize(CGSize size) { size_ = size; }
    std::shared_ptr<NSTextLayoutManager> textLayoutManager() const { return textLayoutManager_; }
    void setTextLayoutManager(std::shared_ptr<NSTextLayoutManager> manager) {
        textLayoutManager_ = std::move(manager);
    }

private:
    CGSize size_;
    std::shared_ptr<NSTextLayoutManager> textLayoutManager_;
};
