/*
 * Decides whether a task belongs to a type name and creates the matching screen through the class
 * registry.
 */
#include "app/inbox/TaskViewDescriptor.h"

#include "app/inbox/InboxTaskViewController.h"
#include "platform/foundation/ClassRegistry.h"

TaskViewDescriptor::TaskViewDescriptor(std::string type, std::string klass)
    : type_(std::move(type)), klass_(std::move(klass)) {}

bool TaskViewDescriptor::canHandle(const Value& task) const {
    const Value* taskID = task.find("taskID");
    // A different or non-text ID does not reject the task; the type inside its data still gets a
    // say.
    if (taskID && taskID->isString() && taskID->asString() == type_) return true;
    const Value* data = task.find("data");
    if (!data || !data->isDictionary()) return false;
    const Value* type = data->find("type");
    return type && type->isString() && type->asString() == type_;
}

std::shared_ptr<InboxTaskViewController> TaskViewDescriptor::makeTaskViewController() const {
    // The cast also gives nullptr when the registered class is not a task screen.
    return std::dynamic_pointer_cast<InboxTaskViewController>(ClassRegistry::shared().create(klass_));
}
