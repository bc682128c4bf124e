// The Reports tab lists the reports of data.json by state; selecting one opens the report page,
// whose comment box adds comments to its history.
var openReport = function (report, expenses, user) {
    var pageID;
    var person = function (name) { return [{type: 'TEXT', text: name}]; };
    var rows = function () {
        var list = [davo.row('report_header', {status: report.status, submitterDisplayName: user.displayName}),
                    davo.row('report_title', {title: 'Report name', text: report.title})];
        report.expenses.forEach(function (expenseID, n) {
            var expense = expenses[expenseID];
            list.push(davo.row('reportedExpense', {merchant: expense.merchant, amount: expense.amount,
                                                   created: expense.created, expenseType: 'cash',
                                                   isLastExpense: n === report.expenses.length - 1}));
        });
        list.push(davo.row('report_total', {total: report.total, isReportTotalAccurate: true}));
        report.history.forEach(function (entry) {
            list.push(davo.row('report_history', {person: person(entry.person), shortCreated: entry.when,
                                                  createdFormatted: entry.when,
                                                  message: [{type: 'TEXT', text: entry.text}]}));
        });
        report.comments.forEach(function (comment) {
            list.push(davo.row('report_history_comment', {person: person(comment.person), shortCreated: comment.when,
                                                          createdFormatted: comment.when,
                                                          message: [{html: comment.text}]}));
        });
        list.push(davo.row('report_comment_entry', {commentText: '', onCommentSentCallback: addComment}));
        return list;
    };
    var addComment = function (text) {
        davo.log('info', 'Comment on ' + report.title + ': ' + text);
        report.comments.push({person: user.displayName, when: 'Now', text: text});
        davo.model(pageID, {setListItems: rows()});
    };

    davo.nav('pushView', {viewName: 'ListView', name: 'ReportController'}, {
        onCreate: function (id) {
            pageID = id;
            davo.model(id, {setTitle: {text: report.title}});
            davo.model(id, {setListItems: rows()});
        }
    });
};

var reportsPage = function (data) {
    var expenses = {};
    data.expenses.forEach(function (expense) { expenses[expense.id] = expense; });
    // Rows and the report each row shows (none for a section header).
    var rows = [], shown = [];
    ['open', 'processing', 'approved'].forEach(function (state) {
        rows.push(davo.row('sectionHeader', {title: state.charAt(0).toUpperCase() + state.slice(1)}));
        shown.push(null);
        data.reports.filter(function (report) { return report.status === state; }).forEach(function (report) {
            rows.push(davo.row('report', {title: report.title, amount: report.total, status: report.status,
                                          policyName: report.policy,
                                          numberOfExpenses: report.expenses.length + ' expenses'}, true));
            shown.push(report);
        });
    });

    davo.tab('ReportsController', 'ListView', 'Reports', function (id) {
        davo.model(id, {setListItems: rows});
        davo.model(id, {setOnItemSelected: function (index) {
            if (shown[index]) openReport(shown[index], expenses, data.user);
        }});
    });
};
