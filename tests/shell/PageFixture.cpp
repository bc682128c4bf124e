/*
 * Supplies the page that the shell tests push and the fixture that launches the app with scripts
 * able to push it. SetUp writes the scripts and launches; lifecycle() callbacks then store each
 * new page's id in `ids`, and page() turns a name into a controller through that id.
 */
#include "tests/shell/PageFixture.h"

#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/shell/NavigationManager.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIView.h"
#include "tests/support/PageBridgeScripts.h"

TALLYVANE_REGISTER_CLASS(NavTestViewController);

namespace {
// Beside the shared helpers: page descriptions and their life-cycle functions.
constexpr const char* kPageScripts = R"(
var page = function (name, extra) {
    var properties = {viewName: 'NavTestView', name: name};
    for (var key in (extra || {})) properties[key] = extra[key];
    return properties;
};
var lifecycle = function (name) {
    return {
        onCreate: function (id) { ids[name] = id; events.push('onCreate:' + name); },
        onEnter: record(name + '.onEnter'),
        onExit: record(name + '.onExit'),
        onDestroy: record(name + '.onDestroy')
    };
};
var main = function () {};
)";
}  // namespace

std::string NavTestViewController::name() const {
    const Value* name = properties().find("name");
    return name && name->isString() ? name->asString() : "NavTestView";
}

// The base class is asked first, so a model it takes, such as a title, is not stored in `models`.
// False means neither took it.
bool NavTestViewController::setViewModel(const Value& model) {
    if (BaseViewController::setViewModel(model)) return true;
    const Value* value = model.find("value");
    if (!value) return false;
    models.push_back(*value);
    return true;
}

ScriptValue NavTestViewController::invokeViewMethod(const std::string& methodName, const Value& arguments) {
    if (methodName == "echo") return VAVIVE::jsValueWithDictionary(arguments);
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void NavTestViewController::viewDidLoad() {
    // Test code finds the page in a view dump by this identifier.
    view()->setAccessibilityIdentifier("page:" + name());
    BaseViewController::viewDidLoad();
}

void PageFixture::SetUp() {
    ShellAppFixture::SetUp();
    // The manager is a shared instance, so pages left from before are dropped ahead of the launch.
    NavigationManager::instance().reset();
    // Has to precede launchApp(), which runs this file.
    writeResource("app/main.js", std::string(kPageBridgeScripts) + kPageScripts);
    launchApp();
}

void PageFixture::TearDown() {
    // Pages the manager still holds belong to this test's scripts.
    NavigationManager::instance().reset();
    ShellAppFixture::TearDown();
}

std::shared_ptr<NavTestViewController> PageFixture::page(const std::string& name) {
    ScriptValue id = eval("ids['" + name + "']");
    // A name never created gives undefined, hence null. A destroyed page keeps its number in
    // `ids`, but the lookup finds no controller and the result is null too.
    if (!id.isNumber()) return nullptr;
    return std::dynamic_pointer_cast<NavTestViewController>(
        ViewManager::sharedInstance().viewControllerWithId(static_cast<std::uint64_t>(id.toDouble())));
}
