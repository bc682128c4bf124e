#pragma once

#include <string>

class ScriptContext;

// One pass of a page's rows from the scripts: "setListItems" through the page bridge and one
// pass of the main loop, beside the parse of the same text into Value alone. The previous
// rows are cleared first, outside the measurement.
struct PageRowsPass {
    double page = 0;   // milliseconds through the bridge and the main loop
    double parse = 0;  // milliseconds of the parse alone

    // `pageIDVariable` names the script variable that holds the page's view host ID;
    // `rowsExpression` is script that makes the rows.
    static PageRowsPass measure(ScriptContext* context, const std::string& pageIDVariable,
                                const std::string& rowsExpression);
};
