#include "app/lists/ListViewController.h"

#include "app/pagecore/PageTreeSeam.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

namespace {
// The page manager makes list pages and their delegates through its seam.
[[maybe_unused]] const bool kListPageHooksFilled = [] {
    auto& seam = PageTreeSeam::shared();
    seam.makeListDelegate = [](const std::string& className) {
        return std::dynamic_pointer_cast<ListViewControllerDelegate>(
            ClassRegistry::shared().create(className));
    };
    seam.makeListPage =
        [](std::shared_ptr<ListViewControllerDelegate> delegate) -> std::shared_ptr<BaseViewController> {
        return std::make_shared<ListViewController>(std::move(delegate));
    };
    return true;
}();
}  // namespace

ListViewController::ListViewController(std::shared_ptr<ListViewControllerDelegate> delegate)
    : delegate_(std::move(delegate)) {}

std::string ListViewController::name() const {
    const Value* name = properties().find("name");
    return name && name->isString() ? name->asString() : "unknown";
}

ScriptValue ListViewController::invokeViewMethod(const std::string& methodName, const Value&) {
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}
