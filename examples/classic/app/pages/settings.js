// The Settings tab: the account header over the menu rows of data.json. The header and the
// Profile row open the profile form.
var openProfile = function (user) {
    var input = function (title, text) {
        return davo.row('generic.input_field', {title: title, text: text, hasViolation: false}, true);
    };
    davo.nav('pushView', {viewName: 'UserDetailsFormView', name: 'Profile'}, {
        onCreate: function (id) {
            davo.model(id, {setTitle: {text: 'Profile'}});
            davo.model(id, {setListItems: [input('First name', user.firstName), input('Last name', user.lastName),
                                           input('Phone number', user.phone)]});
        }
    });
};

var settingsPage = function (data) {
    var user = data.user;
    var rows = [davo.row('account_header', {displayName: user.displayName, email: user.email, avatarImageURL: '',
                                            isInDelegateMode: false,
                                            onEditProfileTapped: function () { openProfile(user); }})];
    data.settings.forEach(function (item) {
        if (item.section) {
            rows.push(davo.row('generic_section_header', {title: item.section}));
        } else {
            rows.push(davo.row('generic_menu_item', {primaryText: item.text, secondaryText: item.secondary,
                                                     isSectionHeader: false, isSectionFooter: !!item.isFooter},
                               true));
        }
    });

    davo.tab('SettingsController', 'ListView', 'Settings', function (id) {
        davo.model(id, {setListItems: rows});
        davo.model(id, {setOnItemSelected: function (index) {
            var item = data.settings[index - 1];  // row 0 is the account header
            if (item && item.opens === 'profile') openProfile(user);
        }});
    });
};
