#pragma once

#include <memory>
#include <string>

#include "app/report/ReportControllerHistoryViewCell.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/ScriptFixture.h"

// History cells loaded from their nibs and shown in a window 390 wide, with script functions
// that record what they receive in `calls`.
class HistoryCellFixture : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        eval("var calls = []; var onLink = function (u) { calls.push('link:' + u); };"
             "var onAttachment = function (u) { calls.push('attachment:' + u); };");
        root = std::make_shared<UIViewController>();
        window = std::make_shared<UIWindow>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        RunLoop::main().runUntilIdle();
    }

    void TearDown() override {
        window->setHidden(true);
        window.reset();
        ScriptFixture::TearDown();
    }

    template <class Cell>
    std::shared_ptr<Cell> showCell(const std::string& nib) {
        auto objects = UINib::loadNibNamed(nib, nullptr);
        auto cell = objects.empty() ? nullptr : std::dynamic_pointer_cast<Cell>(objects.front());
        if (!cell) return nullptr;
        cell->setFrame(CGRect(0, 40, 390, 200));
        root->view()->addSubview(cell);
        cell->layoutIfNeeded();
        shown = cell;
        return cell;
    }

    Value function(const std::string& name) { return eval(name).toWrappedValue(); }
    std::string calls() { return evalString("calls.join('|')"); }
    void tapView(const std::shared_ptr<UIView>& view) {
        fitShownCell();
        AppDriver::tapView(view);
        RunLoop::main().runUntilIdle();
    }

    // A tap at a point of the view, given in its own coordinates.
    // The shown cell at its fitting height, as a table with automatic row heights makes it.
    void fitShownCell() {
        if (auto cell = shown.lock()) {
            cell->setFrame(CGRect(0, 40, 390, cell->sizeThatFits(CGSize{390, 0}).height));
            window->layoutIfNeeded();
        }
    }

    void tapAt(const std::shared_ptr<UIView>& view, CGPoint point) {
        fitShownCell();
        AppDriver::tapAtPoint(view->convertPointToView(point, nullptr), window);
        RunLoop::main().runUntilIdle();
    }

    static Value fragment(Value::Dictionary entries) { return Value(std::move(entries)); }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::weak_ptr<UIView> shown;
};
