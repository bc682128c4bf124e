#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/UIView.h"

class NSLayoutConstraint;
class XibView;

// Told once a nib-backed panel has loaded its content.
class XibViewDelegate {
public:
    virtual ~XibViewDelegate() = default;
    virtual void xibViewDidLoad(XibView& view, const std::string& nibName) = 0;
};

// A placeholder that, when it wakes from its nib, loads the first view of the nib it names,
// stretches it over itself and keeps it as its content. Tag and constraint lookups answer for
// the content, so its owner can reach the panel's controls as if they were its own.
class XibView : public UIView {
public:
    using UIView::UIView;

    // Owned by the panel; set it before the panel wakes to be told.
    std::shared_ptr<XibViewDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<XibViewDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<UIView> contentView() const { return contentView_; }
    const std::optional<std::string>& nibName() const { return nibName_; }
    void setNibName(std::optional<std::string> name) { nibName_ = std::move(name); }

    void awakeFromNib() override;
    void xibSetup();
    // The first top-level object of the nib when it is a view; the panel is the nib's owner.
    std::shared_ptr<UIView> loadContentFromNib();
    // Only a panel with a nib name has anything to report.
    void notifyDelegate();

    // The content's lookup; the panel itself and its other subviews are not searched.
    std::shared_ptr<UIView> viewWithTag(long tag) override;
    std::shared_ptr<NSLayoutConstraint> getConstraintWithIdentifier(const std::string& identifier);

private:
    std::shared_ptr<XibViewDelegate> delegate_;
    std::shared_ptr<UIView> contentView_;
    std::optional<std::string> nibName_;
};
