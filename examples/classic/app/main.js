// The example program: counts its launches in the saved state, greets, writes notes and reads
// its own log back after a short timer, and shows the signed-in page tree: the side menu around the four tabs, each
// filled from data.json by its script in app/pages when the tab first loads. A link on the new
// app's host opens the new app, whose way back shows the page tree again.
var tabs = [{text: 'Inbox', name: 'InboxController', icon: 'menu_inbox'},
            {text: 'Expenses', name: 'ExpensesController', icon: 'menu_expenses'},
            {text: 'Reports', name: 'ReportsController', icon: 'menu_reports'},
            {text: 'Settings', name: 'SettingsController', icon: 'menu_settings'}];

// The side menu: a row per tab; a tapped row makes its tab the current one.
var showMenu = function (menuID, selected) {
    davo.model(menuID, {setItemList: tabs.map(function (tab, index) {
        return {text: tab.text, icon: tab.icon, isSelected: index === selected};
    })});
};

// The signed-in page tree: the side menu around the tabs, each tab's page made from the data.
var showSignedIn = function (data) {
    davo.nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {
        onCreate: function (menuID) {
            davo.model(menuID, {setEmail: data.user.email});
            showMenu(menuID, 0);
            davo.model(menuID, {setOnRowTappedCallback: function (index) {
                davo.nav('setActivePageFromSlidingMenu', {name: tabs[index].name});
                showMenu(menuID, index);
            }});
            // A tab's page is made when its tab first loads, which the side menu reports. The
            // first tab is in front from the start and loaded before this page was made, so
            // its page is made at once.
            var pages = {inbox: inboxPage, expenses: expensesPage, reports: reportsPage,
                         settings: settingsPage};
            var made = {};
            var makePage = function (tab) {
                if (made[tab] || !pages[tab]) return;
                made[tab] = true;
                pages[tab](data);
            };
            davo.model(menuID, {onInternalPageCreatedCallback: makePage});
            makePage('inbox');
            davo.log('info', 'Signed in: the side menu holds the tabs');
            // The first page is up: the launch picture can go.
            davoCall('davoHideBootSplash', false);
        }
    });
};

var main = function () {
    var state = davo.readJSON('savedState.json', {launches: 0});
    state.launches += 1;
    davo.writeJSON('savedState.json', state);

    var names = _.map(['expenses', 'reports', 'trips'], function (tab) { return tab.toUpperCase(); });
    davo.log('info', greeting('NewTallyvane', state.launches), {tabs: names.join(','), authToken: 'secret'});

    // The notes are written once the first page is up: each write waits for the disk, and the
    // first page need not.
    davo.later(250, function () {
        davoCall('davoWriteFile', 'notes.txt', 'First note\n');
        davoCall('davoAppendStringToFile', 'notes.txt', 'Second note\n');
        davo.log('info', 'notes.txt says: ' + JSON.stringify(davoCall('davoReadFile', 'notes.txt')));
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

    var data = davo.readJSON('app/data.json', null);
    showSignedIn(data);
    // The new app closed at its own request has taken the classic pages down: they come again,
    // once its page has faded out.
    davoCall('davoSetDisplayClassicCallback', function () {
        davo.log('info', 'Back from the new app');
        davo.later(500, function () { showSignedIn(data); });
    });
};
