/*
 * Makes every anchor on request from the strong pointer that layoutItemSelf() returns and one
 * fixed attribute; nothing is cached, so two calls give two separate anchors for the same item.
 */
#include "platform/uikit/NSLayoutItem.h"

#include "platform/uikit/NSLayoutDimension.h"

// The returned anchor owns a reference to the item until it is destroyed, so the item outlives the
// building of the constraint.
NSLayoutAnchor NSLayoutItem::leadingAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::Leading};
}
NSLayoutAnchor NSLayoutItem::trailingAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::Trailing};
}
NSLayoutAnchor NSLayoutItem::leftAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::Left};
}
NSLayoutAnchor NSLayoutItem::rightAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::Right};
}
NSLayoutAnchor NSLayoutItem::topAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::Top};
}
NSLayoutAnchor NSLayoutItem::bottomAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::Bottom};
}
NSLayoutAnchor NSLayoutItem::centerXAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::CenterX};
}
NSLayoutAnchor NSLayoutItem::centerYAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::CenterY};
}
NSLayoutAnchor NSLayoutItem::firstBaselineAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::FirstBaseline};
}
NSLayoutAnchor NSLayoutItem::lastBaselineAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::LastBaseline};
}
// Width and height come back as NSLayoutDimension, not as the base anchor; returned as the base
// they would lose the constant and multiplier relations.
NSLayoutDimension NSLayoutItem::widthAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::Width};
}
NSLayoutDimension NSLayoutItem::heightAnchor() const {
    return {layoutItemSelf(), NSLayoutAttribute::Height};
}
