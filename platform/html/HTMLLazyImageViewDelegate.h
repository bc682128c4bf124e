#pragma once

#include "platform/coregraphics/CGGeometry.h"

class HTMLLazyImageView;

// Hears when a lazy image view has learned the size of its image.
class HTMLLazyImageViewDelegate {
public:
    virtual ~HTMLLazyImageViewDelegate() = default;
    virtual void lazyImageViewDidChangeImageSize(HTMLLazyImageView& imageView, CGSize size) = 0;
};
