#include "platform/uikit/UIGraphicsImageContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/uikit/UIImage.h"

struct UIGraphicsImageContext::Surface {
    cairo_surface_t* surface = nullptr;
    cairo_t* cairo = nullptr;
    int width = 0;
    int height = 0;
};

UIGraphicsImageContext::UIGraphicsImageContext(CGSize size, bool opaque, double scale)
    : surface_(std::make_unique<Surface>()) {
    double factor = scale > 0 ? scale : 1;
    surface_->width = static_cast<int>(std::ceil(size.width * factor));
    surface_->height = static_cast<int>(std::ceil(size.height * factor));
    if (surface_->width <= 0 || surface_->height <= 0) return;
    surface_->surface = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                   surface_->width, surface_->height);
    surface_->cairo = cairo_create(surface_->surface);
    cairo_scale(surface_->cairo, factor, factor);
}

UIGraphicsImageContext::~UIGraphicsImageContext() {
    if (surface_->cairo) cairo_destroy(surface_->cairo);
    if (surface_->surface) cairo_surface_destroy(surface_->surface);
}

void UIGraphicsImageContext::drawImage(const UIImage& image, const CGRect& rect) {
    if (!surface_->cairo) return;
    auto bitmap = image.bitmap();
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
    // cairo wants premultiplied native-endian ARGB.
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height);
    cairo_surface_flush(source);
    unsigned char* data = cairo_image_surface_get_data(source);
    int stride = cairo_image_surface_get_stride(source);
    for (int y = 0; y < bitmap->height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < bitmap->width; ++x) {
            const std::uint8_t* p = &bitmap->rgba[(static_cast<std::size_t>(y) * bitmap->width + x) * 4];
            std::uint32_t a = p[3];
            auto premultiplied = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] =
                (a << 24) | (premultiplied(p[0]) << 16) | (premultiplied(p[1]) << 8) | premultiplied(p[2]);
        }
    }
    cairo_surface_mark_dirty(source);
    cairo_save(surface_->cairo);
    cairo_translate(surface_->cairo, rect.minX(), rect.minY());
    cairo_scale(surface_->cairo, rect.width() / bitmap->width, rect.height() / bitmap->height);
    cairo_set_source_surface(surface_->cairo, source, 0, 0);
    cairo_paint(surface_->cairo);
    cairo_restore(surface_->cairo);
    cairo_surface_destroy(source);
}

std::shared_ptr<UIImage> UIGraphicsImageContext::image() const {
    if (!surface_->surface) return nullptr;
    cairo_surface_flush(surface_->surface);
    ImageBitmap bitmap(surface_->width, surface_->height);
    const unsigned char* data = cairo_image_surface_get_data(surface_->surface);
    int stride = cairo_image_surface_get_stride(surface_->surface);
    bool opaque = cairo_image_surface_get_format(surface_->surface) == CAIRO_FORMAT_RGB24;
    for (int y = 0; y < surface_->height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < surface_->width; ++x) {
            std::uint32_t pixel = row[x];
            std::uint32_t a = opaque ? 255 : pixel >> 24;
            auto straight = [a](std::uint32_t c) {
                return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a);
            };
            std::uint8_t* out = &bitmap.rgba[(static_cast<std::size_t>(y) * surface_->width + x) * 4];
            out[0] = static_cast<std::uint8_t>(straight((pixel >> 16) & 0xff));
            out[1] = static_cast<std::uint8_t>(straight((pixel >> 8) & 0xff));
            out[2] = static_cast<std::uint8_t>(straight(pixel & 0xff));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return UIImage::imageWithBitmap(std::move(bitmap));
}
