#pragma once

#include <memory>
#include <string>

#include "app/lists/BaseListItem.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UITableView.h"
#include "tests/support/ScriptFixture.h"

// A page's row table on a bare table view: rows made and filled as the page does it, and script
// functions that record their calls in `calls`.
template <class Delegate>
class RowTableFixture : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        table = std::make_shared<UITableView>();
        delegate.registerCells(table);
        eval("var calls = [];");
    }

    // Fills the cell given, or a new cell of the row's type.
    template <class Cell>
    std::shared_ptr<Cell> fill(const Value& model, std::shared_ptr<Cell> cell = nullptr) {
        auto item = delegate.makeListItem(model);
        if (!cell)
            cell =
                std::dynamic_pointer_cast<Cell>(table->dequeueReusableCellWithIdentifier(item->type(), {}));
        if (cell) delegate.configure(cell, item, false);
        return cell;
    }

    // A script function that records its name and arguments ("name:a|b") in `calls`.
    Value recorder(const std::string& name) {
        return eval("(function () { calls.push('" + name +
                    "' + (arguments.length ? ':' + Array.prototype.join.call(arguments, '|') : '')); })")
            .toWrappedValue();
    }
    std::string calls() { return evalString("calls.join(' ')"); }
    void clearCalls() { eval("calls = [];"); }

    Delegate delegate;
    std::shared_ptr<UITableView> table;
};
