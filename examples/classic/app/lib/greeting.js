// Included at start by davo.init through davoIncludeFile.
var greeting = function (name, launches) {
    return 'Hello ' + name + ', launch number ' + launches;
};
