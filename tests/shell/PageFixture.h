#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/pagecore/BaseViewController.h"
#include "platform/foundation/Value.h"
#include "tests/shell/ShellAppFixture.h"

// A page made by view name "NavTestView": its name is its "name" property, its view carries
// the identifier "page:<name>", it keeps the models it is given under "value" and answers the
// operation "echo" with its arguments.
class NavTestViewController : public BaseViewController {
public:
    std::string name() const override;
    bool setViewModel(const Value& model) override;
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    void viewDidLoad() override;

    std::vector<Value> models;
};

// The launched app with script helpers for pages:
//   page(name, extra)       properties of a NavTestView page
//   lifecycle(name)         callbacks that record "onCreate:<name>" (keeping ids[name]),
//                           "<name>.onEnter", "<name>.onExit" and "<name>.onDestroy" in events
//   nav(type, props, callbacks)   the navigation command with names and functions in order
//   bridge(header, parcel, functions)   the page bridge command
class PageFixture : public ShellAppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string events() { return evalString("events.join(' ')"); }
    void clearEvents() { eval("events = [];"); }
    // The page the scripts know by that name.
    std::shared_ptr<NavTestViewController> page(const std::string& name);
};
