/*
 * Records drawing operations together with the graphics state in force at each call. Setters
 * change only the current state, and each fill, stroke or text run takes its values from it when
 * added, so later changes or restores leave recorded operations as they were. A separate
 * per-thread stack of plain pointers tells drawing code which context is current.
 */
#include "platform/uikit/CGContext.h"

#include "platform/uikit/UIColor.h"

namespace {
thread_local std::vector<CGContext*> contextStack;
}  // namespace

CGContext::State CGContext::initialState() {
    State state;
    state.fill = UIColor::blackColor();
    state.stroke = UIColor::blackColor();
    return state;
}

void CGContext::saveGState() {
    // Copies the state, so drawing goes on with the same colours and shadow until a setter changes
    // them.
    saved_.push_back(state_);
}

void CGContext::restoreGState() {
    if (saved_.empty()) return;
    state_ = std::move(saved_.back());
    saved_.pop_back();
}

void CGContext::setShadow(CGSize offset, double blur, std::shared_ptr<UIColor> color) {
    state_.shadow = Shadow{offset, blur, std::move(color)};
}

void CGContext::clearShadow() {
    state_.shadow.reset();
}

void CGContext::setFillColor(std::shared_ptr<UIColor> color) {
    state_.fill = std::move(color);
}

void CGContext::setStrokeColor(std::shared_ptr<UIColor> color) {
    state_.stroke = std::move(color);
}

void CGContext::fillPath(const UIBezierPath& path) {
    operations_.push_back({OperationKind::Fill, path, path.bounds(), state_.fill, 0, state_.shadow, {}});
}

void CGContext::strokePath(const UIBezierPath& path, double lineWidth) {
    operations_.push_back(
        {OperationKind::Stroke, path, path.bounds(), state_.stroke, lineWidth, state_.shadow, {}});
}

void CGContext::drawText(const std::string& text, const CGRect& rect, std::shared_ptr<UIColor> color) {
    // Text takes its colour from the argument and ignores the fill colour, but it does get the
    // current shadow.
    operations_.push_back({OperationKind::Text, {}, rect, std::move(color), 0, state_.shadow, text});
}

void UIGraphicsPushContext(CGContext* context) {
    contextStack.push_back(context);
}

void UIGraphicsPopContext() {
    if (!contextStack.empty()) contextStack.pop_back();
}

CGContext* UIGraphicsGetCurrentContext() {
    return contextStack.empty() ? nullptr : contextStack.back();
}
