#pragma once

#include <memory>
#include <string>

class BaseViewController;

// Makes the pages that are built around a row table of the page's name (the list page, the
// expense page). The page manager makes them by view name; the library that owns each page
// registers its maker when it loads.
class RowTablePageMaker {
public:
    virtual ~RowTablePageMaker() = default;

    // The page around the row table of the page name; nothing when there is no such table or
    // it may not serve this page.
    virtual std::shared_ptr<BaseViewController> makePage(const std::string& pageName) const = 0;

    // Registers the maker of the view name's pages; answers true so that it can fill a constant.
    static bool registerMaker(const std::string& viewName, std::unique_ptr<RowTablePageMaker> maker);
    // Nothing when no maker is registered under the view name.
    static const RowTablePageMaker* makerForViewName(const std::string& viewName);
};
