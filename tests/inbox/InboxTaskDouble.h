#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/inbox/InboxTaskViewController.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIView.h"
#include "tests/support/ScopedClassRegistration.h"

// A task screen standing in for the real task kinds: registered under a registry row's class
// name for one test, it remembers that name, puts a view of `bottomHeight` into the card's
// bottom area and counts the finished toggle animations.
class InboxTaskDouble : public InboxTaskViewController {
public:
    explicit InboxTaskDouble(std::string rowClass = "") : rowClass(std::move(rowClass)) {}

    void setUpBottomView() override {
        bottomView = std::make_shared<UIView>();
        bottomView->heightAnchor().constraintEqualToConstant(bottomHeight)->setActive(true);
        addBottomView(bottomView);
    }
    bool combinesTitleAndMessage() override { return combines; }
    bool usesTitleAsMessage() override { return usesTitle; }
    void didFinishToggleAnimation() override { ++finishedToggles; }

    // Doubles registered under each name while the registrations live.
    static std::vector<std::unique_ptr<ScopedClassRegistration>> registerUnder(
        std::initializer_list<const char*> names) {
        std::vector<std::unique_ptr<ScopedClassRegistration>> registrations;
        for (const char* name : names) {
            registrations.push_back(std::make_unique<ScopedClassRegistration>(
                name, [row = std::string(name)] { return std::make_shared<InboxTaskDouble>(row); }));
        }
        return registrations;
    }

    std::string rowClass;
    bool combines = true;
    bool usesTitle = false;
    double bottomHeight = 40;
    int finishedToggles = 0;
    std::shared_ptr<UIView> bottomView;
};
