/*
 * Starts the app on a script of dialog helpers and gives the tests native access to the dialog
 * that the script opened. SetUp writes the script and then launches; openDialog stores the page's
 * number in ids.dialog when onCreate fires, and dialogPage turns that number back into its
 * controller.
 */
#include "tests/shell/ModalDialogFixture.h"

#include "app/pagecore/ViewManager.h"
#include "app/shell/NavigationManager.h"
#include "platform/driver/AppDriver.h"

namespace {
// nav sends the callback names as one JSON array and the functions after it in the same order, so
// the n-th name belongs to the n-th function.
constexpr const char* kDialogScripts = R"(
var calls = [];
var ids = {};
var record = function (name) {
    return function () {
        var args = Array.prototype.slice.call(arguments);
        calls.push(name + (args.length ? ':' + args.join('|') : ''));
    };
};
var nav = function (type, properties, callbacks) {
    var names = [], functions = [];
    for (var key in (callbacks || {})) { names.push(key); functions.push(callbacks[key]); }
    return davoCall.apply(null, ['davoNavigationManager', type, JSON.stringify(properties),
                                 JSON.stringify(names)].concat(functions));
};
var openDialog = function (viewName, extra) {
    var properties = {viewName: viewName, name: viewName};
    for (var key in (extra || {})) properties[key] = extra[key];
    return nav('pushViewModally', properties, {onCreate: function (id) { ids.dialog = id; }});
};
var model = function (parcel, functions) {
    parcel._commandHeader = {viewHostID: ids.dialog};
    return davoCall.apply(null, ['davoControllerToViewControllerBridge', JSON.stringify(parcel)]
                                .concat(functions || []));
};
var main = function () {};
)";
}  // namespace

void ModalDialogFixture::SetUp() {
    ShellAppFixture::SetUp();
    // The manager is a singleton, so state left by one test would reach the next.
    NavigationManager::instance().reset();
    writeResource("app/main.js", kDialogScripts);
    launchApp();
}

void ModalDialogFixture::TearDown() {
    NavigationManager::instance().reset();
    ShellAppFixture::TearDown();
}

std::shared_ptr<BaseViewController> ModalDialogFixture::dialogPage() {
    ScriptValue id = eval("ids.dialog");
    // ids.dialog stays undefined until onCreate has run, and then there is no page to look up.
    if (!id.isNumber()) return nullptr;
    return ViewManager::sharedInstance().viewControllerWithId(static_cast<std::uint64_t>(id.toDouble()));
}

void ModalDialogFixture::tapOutside() {
    AppDriver::tapAtPoint({5, 200});
}
