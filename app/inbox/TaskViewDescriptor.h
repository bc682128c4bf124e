#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Value.h"

class InboxTaskViewController;

// One row of the Inbox's task-type registry: the type name the scripts use and the task screen
// class, by its registered name, that handles tasks of that type.
class TaskViewDescriptor {
public:
    TaskViewDescriptor(std::string type, std::string klass);
    virtual ~TaskViewDescriptor() = default;

    const std::string& type() const { return type_; }
    const std::string& klass() const { return klass_; }

    // A "taskID" text equal to the type, else a "type" text inside "data" equal to it.
    virtual bool canHandle(const Value& task) const;
    // A new task screen of the row's class; nullptr while no such class is registered.
    std::shared_ptr<InboxTaskViewController> makeTaskViewController() const;

private:
    std::string type_;
    std::string klass_;
};
