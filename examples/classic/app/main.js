// The example program: counts its launches in the saved state, greets, reads its own log back
// after a short timer, and shows the signed-in page tree: the side menu around the tabs. A link
// on the new app's host opens the new app.
var nav = function (type, properties, callbacks) {
    var names = [], functions = [];
    for (var key in (callbacks || {})) { names.push(key); functions.push(callbacks[key]); }
    return davoCall.apply(null, ['davoNavigationManager', type, JSON.stringify(properties),
                                 JSON.stringify(names)].concat(functions));
};

var showMenuModel = function (viewHostID, model) {
    model._commandHeader = {viewHostID: viewHostID};
    davoCall('davoControllerToViewControllerBridge', JSON.stringify(model));
};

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

    // Links on the new app's host open the new app over the classic pages, behind its splash.
    davoCall('davoDeepLinkBridge', 'setNewHubDeeplinkAllowedHostsCallback', function () {
        return JSON.stringify({hosts: ['new.tallyvane.example']});
    });
    davoCall('davoDeepLinkBridge', 'setNavigateToNewHubCallback', function (url) {
        davo.log('info', 'Opening the new app for ' + url);
        davoCall('davoOpenNewApp', url, JSON.stringify({launches: state.launches}), true);
    });

    nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {
        onCreate: function (viewHostID) {
            showMenuModel(viewHostID, {setEmail: 'classic@example.com'});
            davo.log('info', 'Signed in: the side menu holds the tabs');
            // The first page is up: the launch picture can go.
            davoCall('davoHideBootSplash', false);
        }
    });
};
