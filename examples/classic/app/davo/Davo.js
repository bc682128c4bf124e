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

    return {
        log: log,
        later: later,
        readJSON: readJSON,
        writeJSON: writeJSON,
        init: function (main) {
            davoCall('davoLogSetPrefix', '[classic]');
            davoCall('davoSetEnteringBackgroundStateCallback', function () {
                log('info', 'Going to the background');
            });
            davoCall('davoIncludeFile', 'app/lib/greeting.js');
            main();
        }
    };
})();
