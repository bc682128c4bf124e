#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/lists/ListViewController.h"
#include "app/pagecore/ViewManager.h"
#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/PageFixture.h"

// A page fixture holding one list page, pushed by the scripts for the delegate a name gives,
// with its rows sent through the page bridge.
class ListPageFixture : public PageFixture {
protected:
    // Pushes a "ListView" page named `name` (its delegate comes from the name) and keeps it.
    void pushListPage(const std::string& name) {
        EXPECT_EQ(evalString("nav('pushView', {viewName: 'ListView', name: '" + name + "'}, lifecycle('L'))"),
                  "true");
        settle();
        clearEvents();
        screen =
            std::dynamic_pointer_cast<ListViewController>(ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.L").toDouble())));
        ASSERT_NE(screen, nullptr);
    }

    // Sends the rows (a script array) with the functions for their "_function#n" slots.
    void setRows(const std::string& rows, const std::string& functions = "[]") {
        ASSERT_EQ(evalString("bridge({viewHostID: ids.L}, {setListItems: " + rows + "}, " + functions + ")"),
                  "true");
        settle();
    }

    template <class Cell>
    std::shared_ptr<Cell> cell(std::size_t section) {
        return std::dynamic_pointer_cast<Cell>(
            screen->tableView()->cellForRowAtIndexPath(NSIndexPath{section, 0}));
    }

    std::shared_ptr<ListViewController> screen;
};
