#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/WeakPointer.h"

class NSLayoutItem;
class UIView;

enum class NSLayoutAttribute {
    NotAnAttribute,
    Left,
    Right,
    Top,
    Bottom,
    Leading,
    Trailing,
    Width,
    Height,
    CenterX,
    CenterY,
    LastBaseline,
    FirstBaseline,
};

enum class NSLayoutRelation { LessThanOrEqual = -1, Equal = 0, GreaterThanOrEqual = 1 };

using UILayoutPriority = float;
inline constexpr UILayoutPriority UILayoutPriorityRequired = 1000;
inline constexpr UILayoutPriority UILayoutPriorityDefaultHigh = 750;
inline constexpr UILayoutPriority UILayoutPriorityDefaultLow = 250;
inline constexpr UILayoutPriority UILayoutPriorityFittingSizeLevel = 50;

// item1.attribute1 (relation) multiplier × item2.attribute2 + constant. An active constraint is
// installed on the nearest common ancestor of the views it names and read back from that view's
// constraints(). Items are held weakly; a constraint whose item is gone takes no part in layout.
class NSLayoutConstraint : public NSObject, public std::enable_shared_from_this<NSLayoutConstraint> {
public:
    static std::shared_ptr<NSLayoutConstraint> constraintWithItem(std::shared_ptr<NSLayoutItem> item1,
                                                                  NSLayoutAttribute attribute1,
                                                                  NSLayoutRelation relation,
                                                                  std::shared_ptr<NSLayoutItem> item2,
                                                                  NSLayoutAttribute attribute2,
                                                                  double multiplier, double constant);
    static void activateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    std::shared_ptr<NSLayoutItem> firstItem() const { return firstItem_.lock(); }
    NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    NSLayoutRelation relation() const { return relation_; }
    std::shared_ptr<NSLayoutItem> secondItem() const { return secondItem_.lock(); }
    NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
    // The items while they live, as firstItem() and secondItem() answer, for reads on the main
    // thread that keep no reference: layout reads them for every constraint it takes in.
    NSLayoutItem* liveFirstItem() const { return firstItem_.live(); }
    NSLayoutItem* liveSecondItem() const { return secondItem_.live(); }
    double multiplier() const { return multiplier_; }

    double constant() const { return constant_; }
    void setConstant(double constant);
    UILayoutPriority priority() const { return priority_; }
    void setPriority(UILayoutPriority priority);
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    bool isActive() const { return !holder_.expired(); }
    // Activation fails, with a system-log line, when the items share no common ancestor.
    void setActive(bool active);

    // The view the constraint is installed on, or nullptr when inactive.
    std::shared_ptr<UIView> holder() const { return holder_.lock(); }
    UIView* liveHolder() const { return holder_.live(); }
    // Both items still exist (the second one when the constraint names one).
    bool hasLiveItems() const;
    std::string description() const;

private:
    friend class UIView;

    WeakPointer<NSLayoutItem> firstItem_;
    NSLayoutAttribute firstAttribute_ = NSLayoutAttribute::NotAnAttribute;
    NSLayoutRelation relation_ = NSLayoutRelation::Equal;
    WeakPointer<NSLayoutItem> secondItem_;
    bool hasSecondItem_ = false;
    NSLayoutAttribute secondAttribute_ = NSLayoutAttribute::NotAnAttribute;
    double multiplier_ = 1;
    double constant_ = 0;
    UILayoutPriority priority_ = UILayoutPriorityRequired;
    std::string identifier_;
    WeakPointer<UIView> holder_;
};
