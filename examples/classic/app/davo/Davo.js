// A small classic-script program of our own: the platform glue every page script uses.
var davo = (function () {
    function log(level, message, parameters) {
        davoCall('davoLog', level, message, parameters ? JSON.stringify(parameters) : undefined);
    }

    function later(milliseconds, fn) {
        davoCall('davoSetTimeout', fn, milliseconds);
    }

    function readJSON(path, fallback) {
        var text = davoCall('davoReadFile', path);
        if (text === null || text === undefined) return fallback;
        try {
            return JSON.parse(text);
        } catch (e) {
            log('warn', 'Unreadable ' + path);
            return fallback;
        }
    }

    function writeJSON(path, value) {
        return davoCall('davoWriteFile', path, JSON.stringify(value));
    }

    // Pages. nav(type, properties, callbacks) asks the navigation manager for a page; the
    // callbacks (onCreate gets the page's id, onEnter, onExit, onDestroy) go as named functions.
    function nav(type, properties, callbacks) {
        var names = [], functions = [];
        for (var key in (callbacks || {})) { names.push(key); functions.push(callbacks[key]); }
        return davoCall.apply(null, ['davoNavigationManager', type, JSON.stringify(properties),
                                     JSON.stringify(names)].concat(functions));
    }

    // The page bridge takes functions as "_function#n" slots after the model's JSON: a function
    // anywhere in the parcel is swapped for its slot.
    function bridge(header, parcel) {
        var functions = [];
        var slotted = JSON.parse(JSON.stringify(parcel, function (key, value) {
            if (typeof value !== 'function') return value;
            functions.push(value);
            return '_function#' + (functions.length - 1);
        }));
        slotted._commandHeader = header;
        return davoCall.apply(null, ['davoControllerToViewControllerBridge', JSON.stringify(slotted)]
                                    .concat(functions));
    }

    // model(pageID, {key: value}) gives the page one model key (a page reads the first it knows);
    // call(pageID, name, arguments) runs one of the page's operations.
    function model(pageID, parcel) {
        return bridge({viewHostID: pageID}, parcel);
    }

    function call(pageID, methodName, args) {
        return bridge({viewHostID: pageID, isInvokeMethod: true, methodName: methodName}, args || {});
    }

    // A tab's page (the tab comes from the page's name): it shows its title whenever it comes in
    // front, also when the side menu chooses its tab.
    function tab(name, viewName, title, onCreate) {
        var pageID;
        return nav('pushPageForSlidingMenu', {viewName: viewName, name: name}, {
            onCreate: function (id) {
                pageID = id;
                model(id, {setTitle: {text: title}});
                onCreate(id);
            },
            onEnter: function () { model(pageID, {setTitle: {text: title}}); }
        });
    }

    // One list row: its type picks the cell, its data fills it.
    function row(type, data, selectable) {
        return {type: type, controllerID: type, isSelectable: !!selectable, isDeletable: false,
                isReadonly: false, data: data || {}};
    }

    return {
        log: log,
        later: later,
        readJSON: readJSON,
        writeJSON: writeJSON,
        nav: nav,
        model: model,
        call: call,
        tab: tab,
        row: row,
        init: function (main) {
            davoCall('davoLogSetPrefix', '[classic]');
            davoCall('davoSetEnteringBackgroundStateCallback', function () {
                log('info', 'Going to the background');
            });
            ['app/lib/greeting.js', 'app/pages/inbox.js', 'app/pages/expenses.js', 'app/pages/reports.js',
             'app/pages/settings.js'].forEach(function (path) { davoCall('davoIncludeFile', path); });
            main();
        }
    };
})();
