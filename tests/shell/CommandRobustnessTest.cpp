#include <gtest/gtest.h>

#include <random>

#include "app/runtime/DAVOCommandHandler.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/ScriptFixture.h"

// Every command reachable by name must survive any argument list the scripts can send.
// New commands are picked up from the class registry without changes here.
class CommandRobustnessTest : public ScriptFixture {
protected:
    static std::vector<std::string> commandNames() {
        std::vector<std::string> names;
        for (const auto& name : ClassRegistry::shared().names()) {
            if (std::dynamic_pointer_cast<DAVOCommandHandler>(ClassRegistry::shared().create(name))) {
                names.push_back(name);
            }
        }
        return names;
    }

    void settle() {
        RunLoop::main().runUntilIdle();
        RunLoop::main().advance(1.0);
    }
};

TEST_F(CommandRobustnessTest, EveryCommandSurvivesAnyArguments) {
    loadRuntime();
    eval(R"(
        var nest = function (n) { var v = 0; for (var i = 0; i < n; i++) v = [v]; return v; };
        var deepObject = (function () { var o = {}; for (var i = 0; i < 2000; i++) o = {k: o}; return o; })();
        var samples = [
            undefined, null, true, false, 0, -1, 3.9, NaN, Infinity, -Infinity, 1e300, 9007199254740993,
            '', 'x', 'savedState.json', '../../etc/passwd', '/etc/passwd', '{', '[]', '{"a":1}',
            '{"_commandHeader":{}}', '{"_commandHeader":5,"x":"_function#0"}', '["a","b"]', 'insecure',
            'x'.repeat(1 << 20), JSON.stringify(nest(5000)), deepObject, nest(3000), {}, [], [1, [2, [3]]],
            {toString: function () { throw new Error('no text'); }}, Symbol('s'),
            function () {}, function () { throw new Error('callback threw'); }, () => 1,
            function (a, b) { return davoCall('davoLog', 'info', 'nested call'); }
        ];
    )");
    std::mt19937 random(20261217);
    int sampleCount = std::stoi(evalString("samples.length"));
    for (const auto& name : commandNames()) {
        SCOPED_TRACE(name);
        eval("davoCall('" + name + "')");
        settle();
        for (int round = 0; round < 40; ++round) {
            int count = static_cast<int>(random() % 7);
            std::string call = "davoCall('" + name + "'";
            for (int i = 0; i < count; ++i)
                call += ", samples[" + std::to_string(random() % sampleCount) + "]";
            eval(call + ")");
            settle();
        }
    }
    SUCCEED() << "survived " << commandNames().size() << " commands";
}
