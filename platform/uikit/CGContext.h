#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIBezierPath.h"

class UIColor;

// A drawing destination that keeps what is painted into it, in order, instead of pixels: each
// fill, stroke or text run with the colour, line width and shadow in effect when it was drawn.
// The graphics state (colours, line width, shadow) is saved and restored as a stack.
//
// Views draw into the current context of the thread (UIGraphicsGetCurrentContext), which whoever
// renders them pushes around drawRect. Main thread only.
class CGContext {
public:
    struct Shadow {
        CGSize offset;
        double blur = 0;
        std::shared_ptr<UIColor> color;
    };
    enum class OperationKind { Fill, Stroke, Text };
    struct Operation {
        OperationKind kind = OperationKind::Fill;
        UIBezierPath path;  // Fill, Stroke
        CGRect rect;        // the path's bounds, or the box of a text run
        std::shared_ptr<UIColor> color;
        double lineWidth = 0;  // Stroke
        std::optional<Shadow> shadow;
        std::string text;  // Text
    };

    void saveGState();
    // A restore without a matching save is ignored.
    void restoreGState();

    // A colourless or zero-blur shadow with zero offset is still a shadow; clear it with clearShadow.
    void setShadow(CGSize offset, double blur, std::shared_ptr<UIColor> color);
    void clearShadow();
    // Black until set.
    void setFillColor(std::shared_ptr<UIColor> color);
    void setStrokeColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIColor> fillColor() const { return state_.fill; }
    std::shared_ptr<UIColor> strokeColor() const { return state_.stroke; }

    void fillPath(const UIBezierPath& path);
    void strokePath(const UIBezierPath& path, double lineWidth);
    void drawText(const std::string& text, const CGRect& rect, std::shared_ptr<UIColor> color);

    const std::vector<Operation>& operations() const { return operations_; }

private:
    struct State {
        std::shared_ptr<UIColor> fill;
        std::shared_ptr<UIColor> stroke;
        std::optional<Shadow> shadow;
    };
    State state_ = initialState();
    std::vector<State> saved_;
    std::vector<Operation> operations_;

    static State initialState();
};

// The thread's stack of current contexts; the caller keeps the context alive while it is pushed.
void UIGraphicsPushContext(CGContext* context);
void UIGraphicsPopContext();
// nullptr when none is pushed.
CGContext* UIGraphicsGetCurrentContext();
