#include "app/lists/ListViewController.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"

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
