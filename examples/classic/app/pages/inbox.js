// The Inbox tab: the tasks of data.json as cards. An answered or dismissed task leaves the list.
var inboxPage = function (data) {
    var tasks = data.tasks.slice();
    var pageID;

    var showTasks = function () {
        davo.model(pageID, {updateTasks: {tasks: tasks}});
    };
    var removeTask = function (index, what) {
        davo.log('info', what + ' the task ' + tasks[index].taskID);
        tasks.splice(index, 1);
        showTasks();
    };

    davo.tab('InboxController', 'InboxView', 'Inbox', function (id) {
        pageID = id;
        davo.model(id, {setOnTaskSubmit: function (index, answer) {
            davo.log('info', 'Answer: ' + answer);
            removeTask(index, 'Submitted');
        }});
        davo.model(id, {setOnTaskDismiss: function (index) { removeTask(index, 'Dismissed'); }});
        showTasks();
        // The choice task starts open, its answers in view.
        davo.call(id, 'openInboxTaskByID', {inboxTaskID: 'BillableDefault'});
    });
};
