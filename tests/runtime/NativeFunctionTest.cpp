// Native functions called from script: the arguments as the function sees them, past the
// inline slots too, and what it answers or throws.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptArguments.h"
#include "app/runtime/ScriptContext.h"
#include "platform/jshost/JSError.h"

TEST(NativeFunctionTest, EveryArgumentAndThisReachTheFunctionAndNoHandleOutlivesTheCall) {
    ScriptContext* context = ScriptContext::create();
    context->defineGlobalFunction("collect", [context](const ScriptArguments& arguments) {
        // The limit lies above the ten-argument case and below the twelve-argument one, so only
        // the latter throws; its script catches a real Error whose message is "too many: 12".
        if (arguments.size() > 10) throw JSError("too many: " + std::to_string(arguments.size()));
        // A plain collect() has no tag on its this value, so the text starts with "-"; called as a
        // method of {tag: 'o'} it starts with "o".
        std::string text = arguments.thisValue().stringProperty("tag").value_or("-");
        for (std::size_t i = 0; i < arguments.size(); ++i) text += "," + arguments[i].toString();
        // Positions past the end read as undefined.
        if (arguments[arguments.size()].isUndefined()) text += ",end";
        return context->string(text);
    });
    // Counted after the function is defined, so whatever the definition holds is part of the
    // baseline and only handles left over by the calls can change the number.
    long handles = context->liveHandles();
    struct Case {
        const char* script;
        const char* answer;
    } cases[] = {
        {"collect()", "-,end"},
        {"({tag: 'o', f: collect}).f('a', 2, null)", "o,a,2,null,end"},
        {"collect(1, 2, 3, 4, 5, 6, 7, 8)", "-,1,2,3,4,5,6,7,8,end"},
        {"collect(1, 2, 3, 4, 5, 6, 7, 8, 9, 'ten')", "-,1,2,3,4,5,6,7,8,9,ten,end"},
        {"try { collect(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12) } catch (e) { (e instanceof Error) + ' ' + "
         "e.message }",
         "true too many: 12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(context->evaluate(c.script, "test").toString(), c.answer) << c.script;
    }
    EXPECT_EQ(context->liveHandles(), handles);
    context->release();
}

TEST(NativeFunctionTest, AnotherExceptionIsLoggedAsAFaultAndTheScriptGetsUndefined) {
    DAVOLogManager::init();
    ScriptContext* context = ScriptContext::create();
    // The return type has to be written out: a lambda whose body only throws would be deduced to
    // return void.
    context->defineGlobalFunction("broken", [](const ScriptArguments&) -> ScriptValue {
        throw std::runtime_error("the table is gone");
    });
    // typeof applies to the result of the call, not to the function's name, which would give
    // "function".
    EXPECT_EQ(context->evaluate("typeof broken()", "test").toString(), "undefined");
    auto logs = DAVOLogManager::logs();
    // Searches for a substring in any line, so other log lines and text around the message don't
    // matter.
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& line) {
        return line.find("[alrt] native function failed: the table is gone") != std::string::npos;
    }));
    context->release();
}
