/*
 * Keeps a process-wide table from view name to maker; registration hands ownership to the table,
 * and lookups lend a plain pointer into it.
 */
#include "app/pagecore/RowTablePageMaker.h"

#include <map>

namespace {
// Built on first use, so makers can register during static initialisation in whatever order the
// libraries load.
std::map<std::string, std::unique_ptr<RowTablePageMaker>>& makers() {
    static std::map<std::string, std::unique_ptr<RowTablePageMaker>> registered;
    return registered;
}
}  // namespace

bool RowTablePageMaker::registerMaker(const std::string& viewName, std::unique_ptr<RowTablePageMaker> maker) {
    // A second registration under a name destroys the earlier maker, leaving pointers already
    // handed out for it dangling.
    makers()[viewName] = std::move(maker);
    return true;
}

const RowTablePageMaker* RowTablePageMaker::makerForViewName(const std::string& viewName) {
    auto found = makers().find(viewName);
    return found == makers().end() ? nullptr : found->second.get();
}
