// The Expenses tab lists the expenses of data.json; selecting one opens the expense page.
var expenseRow = function (expense) {
    return davo.row('expense', {
        merchant: expense.merchant, amount: expense.amount, status: expense.status,
        reportName: expense.report, expenseType: 'cash', expenseTypeDetails: expense.created,
        receiptThumbnailFilePath: expense.receipt ? 'receipt-' + expense.id + '.jpg' : undefined,
        isCapturelyRunning: !!expense.scanning, hasCapturelyFailed: false, isCheckingCapturely: false,
        isUploading: false, isUnsynced: false, isPendingExpense: false
    }, true);
};

// The expense page: a header, the receipt (or its scan), one row per field.
var openExpense = function (expense) {
    var field = function (title, text) { return davo.row('generic.label_field', {title: title, text: text}); };
    var status = expense.status.charAt(0).toUpperCase() + expense.status.slice(1);
    var rows = [davo.row('expense.header', {title: expense.merchant || 'Scanning receipt', expenseType: 'cash',
                                            status: status})];
    if (expense.scanning) {
        rows.push(davo.row('expense.capturely', {title: 'We are reading your receipt', expenseType: 'cash'}));
    } else {
        rows.push(field('Merchant', expense.merchant), field('Amount', expense.amount),
                  field('Date', expense.created), field('Category', expense.category),
                  field('Report', expense.report || 'Not on a report'));
    }
    davo.nav('pushView', {viewName: 'ExpenseView', name: 'ExpenseController'}, {
        onCreate: function (id) {
            davo.model(id, {setTitle: {text: 'Expense'}});
            davo.model(id, {setListItems: rows});
        }
    });
};

var expensesPage = function (data) {
    davo.tab('ExpensesController', 'ListView', 'Expenses', function (id) {
        davo.model(id, {setListItems: data.expenses.map(expenseRow)});
        davo.model(id, {setOnItemSelected: function (index) { openExpense(data.expenses[index]); }});
    });
};
