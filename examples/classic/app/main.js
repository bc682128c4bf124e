// The example program: counts its launches in the saved state, greets, and reads its own
// log back after a short timer.
var main = function () {
    var state = davo.readJSON('savedState.json', {launches: 0});
    state.launches += 1;
    davo.writeJSON('savedState.json', state);

    var names = _.map(['expenses', 'reports', 'trips'], function (tab) { return tab.toUpperCase(); });
    davo.log('info', greeting('NewTallyvane', state.launches), {tabs: names.join(','), authToken: 'secret'});

    davoCall('davoWriteFile', 'notes.txt', 'First note\n');
    davoCall('davoAppendStringToFile', 'notes.txt', 'Second note\n');
    davo.log('info', 'notes.txt says: ' + JSON.stringify(davoCall('davoReadFile', 'notes.txt')));

    davo.later(250, function () {
        davoCall('davoGetLogs', function (text) {
            davo.log('info', 'The log holds ' + JSON.parse(text).length + ' lines');
        });
    });
};
