#pragma once

// Script helpers for tests that drive pages the way the scripts do:
//   events, record(name)   a function that records "name" or "name:arg|arg" in events
//   ids                    page identities the tests' onCreate functions keep
//   nav(type, props, callbacks)        the navigation command with names and functions in order
//   bridge(header, parcel, functions)  the page bridge command ("_function#n" placeholders)
inline constexpr const char* kPageBridgeScripts = R"(
var events = [];
var ids = {};
var record = function (name) {
    return function () {
        var args = Array.prototype.slice.call(arguments);
        events.push(name + (args.length ? ':' + args.join('|') : ''));
    };
};
var nav = function (type, properties, callbacks) {
    var names = [], functions = [];
    for (var key in (callbacks || {})) { names.push(key); functions.push(callbacks[key]); }
    return davoCall.apply(null, ['davoNavigationManager', type, JSON.stringify(properties),
                                 JSON.stringify(names)].concat(functions));
};
var bridge = function (header, parcel, functions) {
    parcel = parcel || {};
    parcel._commandHeader = header;
    return davoCall.apply(null, ['davoControllerToViewControllerBridge', JSON.stringify(parcel)]
                                .concat(functions || []));
};
)";
