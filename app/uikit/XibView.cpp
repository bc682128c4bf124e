/*
 * Once awake, the panel loads the nib it names with itself as the owner, lays the nib's first view
 * over its bounds and only then reports to the delegate, which can therefore already look up tags
 * and constraints. Until content is loaded, both lookups answer null.
 */
#include "app/uikit/XibView.h"

#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UINib.h"

void XibView::awakeFromNib() {
    UIView::awakeFromNib();
    xibSetup();
    notifyDelegate();
}

void XibView::xibSetup() {
    auto content = loadContentFromNib();
    if (!content) return;
    content->setFrame(bounds());
    content->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    addSubview(content);
    contentView_ = content;
}

std::shared_ptr<UIView> XibView::loadContentFromNib() {
    if (!nibName_) return nullptr;
    UINib::Objects objects = UINib::loadNibNamed(*nibName_, sharedFromThis<XibView>());
    return objects.empty() ? nullptr : std::dynamic_pointer_cast<UIView>(objects.front());
}

void XibView::notifyDelegate() {
    // The nib name alone decides: the call is made even when loading gave no view, so the delegate
    // may find contentView() null.
    if (delegate_ && nibName_) delegate_->xibViewDidLoad(*this, *nibName_);
}

std::shared_ptr<UIView> XibView::viewWithTag(long tag) {
    return contentView_ ? contentView_->viewWithTag(tag) : nullptr;
}

std::shared_ptr<NSLayoutConstraint> XibView::getConstraintWithIdentifier(const std::string& identifier) {
    return contentView_ ? UIViewTallyvane::getConstraintWithIdentifier(contentView_, identifier) : nullptr;
}
