#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIView.h"
#include "tests/support/DownloadReport.h"
#include "tests/support/ScriptFixture.h"

// A table that notes each batch it is asked for, and whether view animations were on then.
class RecordingTableView : public UITableView {
public:
    using UITableView::UITableView;
    void beginUpdates() override {
        log.push_back(UIView::areAnimationsEnabled() ? "begin" : "begin(still)");
        UITableView::beginUpdates();
    }
    void endUpdates() override {
        log.push_back(UIView::areAnimationsEnabled() ? "end" : "end(still)");
        UITableView::endUpdates();
    }
    std::vector<std::string> log;
};

// Expense rows made and filled by the row table, their cells inside a table; scripts build the
// row dictionaries (row(type, data, readonly)) and record calls (record(name) -> calls).
class ExpenseRowFixture : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        eval("var calls = [];"
             "var record = function (name) { return function () {"
             "  calls.push(name + JSON.stringify(Array.prototype.slice.call(arguments))); }; };"
             "var row = function (type, data, readonly) { return {type: type, controllerID: 'c', "
             "  isSelectable: false, isDeletable: false, isReadonly: !!readonly, data: data}; };");
        table = std::make_shared<RecordingTableView>(CGRect(0, 0, 390, 800));
        rows.registerCells(table);
    }

    // A new cell of the type, inside the table.
    template <class Cell>
    std::shared_ptr<Cell> makeCell(const std::string& type) {
        auto cell =
            std::dynamic_pointer_cast<Cell>(table->dequeueReusableCellWithIdentifier(type, NSIndexPath{}));
        if (cell) table->addSubview(cell);
        return cell;
    }
    // Fills the cell with the row the script expression gives.
    void fill(const std::shared_ptr<UITableViewCell>& cell, const std::string& rowScript) {
        rows.configure(cell, rows.makeListItem(eval(rowScript).toValue()), false);
    }
    std::string calls() { return evalString("calls.join(' ')"); }

    ExpenseListViewControllerDelegate rows;
    std::shared_ptr<RecordingTableView> table;
};
