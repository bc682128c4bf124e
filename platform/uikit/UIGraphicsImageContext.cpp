/*
 * Draws rectangles and images into an in-memory cairo surface and reads the result back as a
 * UIImage. The constructor either sets up library, surface and drawing context together or leaves
 * them all null, and the public methods test for that before they touch cairo. Rectangle drawing
 * and clipping share one path builder, addRoundedRect. Pixels change form at both ends: drawImage
 * turns straight RGBA bytes into premultiplied 32-bit words, and image() turns them back.
 */
#include "platform/uikit/UIGraphicsImageContext.h"

#include <algorithm>
#include <cmath>

#include "platform/engines/imaging/CairoLibrary.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"

namespace {
constexpr double kQuarterTurn = M_PI / 2;
}  // namespace

struct UIGraphicsImageContext::Surface {
    // Non-null whenever surface or cairo is, so a check on either of those also covers the
    // library.
    const CairoLibrary* library = nullptr;  // set with the surface
    cairo_surface_t* surface = nullptr;
    cairo_t* cairo = nullptr;
    int width = 0;
    int height = 0;
};

UIGraphicsImageContext::UIGraphicsImageContext(CGSize size, bool opaque, double scale)
    : surface_(std::make_unique<Surface>()) {
    // A scale of zero or less, or NaN, counts as 1.
    double factor = scale > 0 ? scale : 1;
    // Rounded up so that a fractional size keeps its last partial pixel: 10.25 points at scale 2
    // is 20.5, which gives 21 pixels.
    surface_->width = static_cast<int>(std::ceil(size.width * factor));
    surface_->height = static_cast<int>(std::ceil(size.height * factor));
    if (surface_->width <= 0 || surface_->height <= 0) return;
    // Without the library nothing is drawn, as with an empty size.
    const CairoLibrary* cairo = CairoLibrary::shared();
    if (!cairo) return;
    surface_->library = cairo;
    surface_->surface = cairo->imageSurfaceCreate(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                  surface_->width, surface_->height);
    surface_->cairo = cairo->create(surface_->surface);
    // Callers go on drawing in points; this matrix turns them into pixels, and later translations
    // are in points too.
    cairo->scale(surface_->cairo, factor, factor);
}

UIGraphicsImageContext::~UIGraphicsImageContext() {
    // The drawing context goes before the surface it draws on.
    if (surface_->cairo) surface_->library->destroy(surface_->cairo);
    if (surface_->surface) surface_->library->surfaceDestroy(surface_->surface);
}

bool UIGraphicsImageContext::exists() const {
    return surface_->cairo != nullptr;
}

void UIGraphicsImageContext::saveGState() {
    if (surface_->cairo) surface_->library->save(surface_->cairo);
}

void UIGraphicsImageContext::restoreGState() {
    if (surface_->cairo) surface_->library->restore(surface_->cairo);
}

void UIGraphicsImageContext::translate(double dx, double dy) {
    if (surface_->cairo) surface_->library->translate(surface_->cairo, dx, dy);
}

void UIGraphicsImageContext::addRoundedRect(const CGRect& rect, double cornerRadius) const {
    // The library is dereferenced unchecked, so a caller must have made sure that the cairo
    // context exists.
    const CairoLibrary& cairo = *surface_->library;
    cairo_t* context = surface_->cairo;
    // Drops whatever path is still there, since the coming clip, fill or stroke would take it in
    // as well.
    cairo.newPath(context);
    // The radius is held to half the shorter side so that neighbouring corners can't overlap: a
    // radius of 5 on a 10 by 4 rectangle becomes 2.
    double radius = std::clamp(cornerRadius, 0.0, std::min(rect.width(), rect.height()) / 2);
    if (radius <= 0) {
        cairo.rectangle(context, rect.minX(), rect.minY(), rect.width(), rect.height());
        return;
    }
    // With y pointing down, cairo's growing angles run clockwise. The corners follow in that order
    // from the top right, and cairo joins the end of one arc to the start of the next with a
    // straight line. closePath adds the last one, up the left edge from the top-left arc's end to
    // the first arc.
    cairo.arc(context, rect.maxX() - radius, rect.minY() + radius, radius, -kQuarterTurn, 0);
    cairo.arc(context, rect.maxX() - radius, rect.maxY() - radius, radius, 0, kQuarterTurn);
    cairo.arc(context, rect.minX() + radius, rect.maxY() - radius, radius, kQuarterTurn, 2 * kQuarterTurn);
    cairo.arc(context, rect.minX() + radius, rect.minY() + radius, radius, 2 * kQuarterTurn,
              3 * kQuarterTurn);
    cairo.closePath(context);
}

void UIGraphicsImageContext::clipToRect(const CGRect& rect, double cornerRadius) {
    if (!surface_->cairo) return;
    addRoundedRect(rect, cornerRadius);
    // cairo intersects the new clip with the current one, so a clip can only shrink. Getting a
    // wider one back takes a saveGState before and a restoreGState after.
    surface_->library->clip(surface_->cairo);
}

void UIGraphicsImageContext::fillRect(const CGRect& rect, const UIColor& color, double cornerRadius) {
    if (!surface_->cairo || rect.isEmpty()) return;
    const CairoLibrary& cairo = *surface_->library;
    cairo.setSourceRgba(surface_->cairo, color.red(), color.green(), color.blue(), color.alpha());
    addRoundedRect(rect, cornerRadius);
    cairo.fill(surface_->cairo);
}

void UIGraphicsImageContext::strokeRect(const CGRect& rect, const UIColor& color, double lineWidth,
                                        double cornerRadius) {
    if (!surface_->cairo || rect.isEmpty() || lineWidth <= 0) return;
    const CairoLibrary& cairo = *surface_->library;
    cairo.setSourceRgba(surface_->cairo, color.red(), color.green(), color.blue(), color.alpha());
    cairo.setLineWidth(surface_->cairo, lineWidth);
    // cairo centres a stroke on its path, so the path moves in by half the line width to keep the
    // outline inside the rectangle. For a 10 by 10 rectangle at the origin with a line of 2, the
    // path runs from 1 to 9 and the ink covers 0 to 10. A corner radius of 4 drops to 3 on the
    // path, which leaves the outer edge at 4.
    double half = lineWidth / 2;
    addRoundedRect(
        CGRect(rect.minX() + half, rect.minY() + half, rect.width() - lineWidth, rect.height() - lineWidth),
        std::max(0.0, cornerRadius - half));
    cairo.stroke(surface_->cairo);
}

void UIGraphicsImageContext::drawImage(const UIImage& image, const CGRect& rect) {
    if (!surface_->cairo) return;
    const CairoLibrary& cairo = *surface_->library;
    auto bitmap = image.bitmap();
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
    // cairo wants premultiplied native-endian ARGB.
    cairo_surface_t* source = cairo.imageSurfaceCreate(CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height);
    // cairo asks for a flush before its pixels are touched directly and for a dirty mark
    // afterwards; otherwise it may work from stale contents.
    cairo.surfaceFlush(source);
    unsigned char* data = cairo.imageSurfaceGetData(source);
    int stride = cairo.imageSurfaceGetStride(source);
    for (int y = 0; y < bitmap->height; ++y) {
        // Rows are found by the stride, in bytes, because cairo may pad a row beyond width times
        // 4.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < bitmap->width; ++x) {
            const std::uint8_t* p = &bitmap->rgba[(static_cast<std::size_t>(y) * bitmap->width + x) * 4];
            std::uint32_t a = p[3];
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            auto premultiplied = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] =
                (a << 24) | (premultiplied(p[0]) << 16) | (premultiplied(p[1]) << 8) | premultiplied(p[2]);
        }
    }
    cairo.surfaceMarkDirty(source);
    // The translation, scale and source set below are for this image alone; the restore keeps them
    // from reaching later drawing.
    cairo.save(surface_->cairo);
    cairo.translate(surface_->cairo, rect.minX(), rect.minY());
    // Each axis has its own factor, so proportions aren't kept: a 200 by 100 bitmap in a 50 by 50
    // rectangle is scaled by 0.25 and 0.5.
    cairo.scale(surface_->cairo, rect.width() / bitmap->width, rect.height() / bitmap->height);
    cairo.setSourceSurface(surface_->cairo, source, 0, 0);
    cairo.paint(surface_->cairo);
    cairo.restore(surface_->cairo);
    cairo.surfaceDestroy(source);
}

std::shared_ptr<UIImage> UIGraphicsImageContext::image() const {
    if (!surface_->surface) return nullptr;
    const CairoLibrary& cairo = *surface_->library;
    cairo.surfaceFlush(surface_->surface);
    ImageBitmap bitmap(surface_->width, surface_->height);
    const unsigned char* data = cairo.imageSurfaceGetData(surface_->surface);
    int stride = cairo.imageSurfaceGetStride(surface_->surface);
    bool opaque = cairo.imageSurfaceGetFormat(surface_->surface) == CAIRO_FORMAT_RGB24;
    for (int y = 0; y < surface_->height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < surface_->width; ++x) {
            std::uint32_t pixel = row[x];
            // The top byte of an RGB24 pixel is unused, so it can't be read as alpha. With 255 in
            // its place the colour bytes come out unchanged.
            std::uint32_t a = opaque ? 255 : pixel >> 24;
            auto straight = [a](std::uint32_t c) {
                // Undoes the premultiplying, with half of alpha added for rounding. Alpha 0 has no
                // colour to recover and would divide by zero. Precision is lost on the way: the
                // 100 stored for 200 at alpha 128 comes back as (25500 + 64) / 128 = 199.
                return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a);
            };
            std::uint8_t* out = &bitmap.rgba[(static_cast<std::size_t>(y) * surface_->width + x) * 4];
            out[0] = static_cast<std::uint8_t>(straight((pixel >> 16) & 0xff));
            out[1] = static_cast<std::uint8_t>(straight((pixel >> 8) & 0xff));
            out[2] = static_cast<std::uint8_t>(straight(pixel & 0xff));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    // The pixels were copied out, so drawing may go on without changing the image returned.
    return UIImage::imageWithBitmap(std::move(bitmap));
}
