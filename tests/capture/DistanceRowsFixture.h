#pragma once

#include <memory>
#include <string>

#include "app/lists/BaseListItem.h"
#include "app/lists/ListViewControllerDelegate.h"
#include "platform/uikit/UITableView.h"
#include "tests/support/ScriptFixture.h"

// A distance page's row table on a bare table view, with rows made as the scripts make them and
// script functions that record their calls.
template <class Delegate>
class DistanceRowsFixture : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        table = std::make_shared<UITableView>();
        delegate.registerCells(table);
        eval("var calls = [];");
    }

    static Value row(const std::string& type, Value::Dictionary data) {
        return Value(Value::Dictionary{{"type", type},
                                       {"controllerID", "distance"},
                                       {"isSelectable", false},
                                       {"isDeletable", false},
                                       {"isReadonly", false},
                                       {"data", Value(std::move(data))}});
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
