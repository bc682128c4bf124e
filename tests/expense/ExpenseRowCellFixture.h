#pragma once

#include <memory>
#include <string>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"
#include "app/lists/BaseListItem.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/PageBridgeScripts.h"
#include "tests/support/RowModel.h"
#include "tests/support/ScriptFixture.h"

// Expense row cells made and filled by the expense row table, shown in a key window so that
// taps and typing reach them; the scripts' record(name) functions note what the rows call.
class ExpenseRowCellFixture : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        eval(kPageBridgeScripts);
        root = std::make_shared<UIViewController>();
        window = std::make_shared<UIWindow>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        RunLoop::main().runUntilIdle();
        table = std::make_shared<UITableView>();
        rows->registerCells(table);
    }

    // A script function that records `name` and its arguments in `events`.
    Value recorder(const std::string& name) { return eval("record('" + name + "')").toWrappedValue(); }
    std::string events() { return evalString("events.join(' ')"); }
    void clearEvents() { eval("events = [];"); }

    // A new cell of the row's type, filled and shown at the top of the window.
    template <class Cell>
    std::shared_ptr<Cell> show(const Value& model) {
        auto item = rows->makeListItem(model);
        auto cell =
            std::dynamic_pointer_cast<Cell>(table->dequeueReusableCellWithIdentifier(item->type(), {}));
        if (!cell) return nullptr;
        rows->configure(cell, item, true);
        root->view()->addSubview(cell);
        cell->layoutIfNeeded();
        return cell;
    }
    // Fills the cell again with another row, as a reused cell is.
    void refill(const std::shared_ptr<UITableViewCell>& cell, const Value& model) {
        rows->configure(cell, rows->makeListItem(model), false);
    }

    std::shared_ptr<ExpenseListViewControllerDelegate> rows =
        std::make_shared<ExpenseListViewControllerDelegate>();
    std::shared_ptr<UITableView> table;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
};
