#include <gtest/gtest.h>

#include <random>

#include "app/hybrid/ReactNativeManager.h"
#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOCommandHandler.h"
#include "app/runtime/ScriptContext.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/RunLoop.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "tests/support/LogMark.h"
#include "tests/support/ScriptFixture.h"

// Every command reachable by name must survive any argument list the scripts can send.
// New commands are picked up from the class registry without changes here.
class CommandRobustnessTest : public ScriptFixture {
protected:
    void TearDown() override {
        ScriptFixture::TearDown();
        PHPhotoLibrary::reset();
        // davoOpenNewApp boots the new app with whatever it is given.
        ReactNativeManager::shared().reset();
    }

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

    // The user turns down every system prompt the commands left open, and the answers arrive.
    void finishWork() {
        settle();
        // The prompts come one after the other, each once the one before is answered.
        while (auto prompt = PermissionPrompts::shownPrompt()) {
            ASSERT_TRUE(PermissionPrompts::answer(prompt->service, "Don't Allow")) << prompt->title;
            settle();
        }
    }
};

// Random calls made of each command. The thread sanitizer runs every access of the engine's
// calls through its checks, about fifteen times slower: a quarter of the calls keeps the test
// within ctest's limit there, still several of each argument count.
#if defined(__SANITIZE_THREAD__)
constexpr int kRounds = 10;
#else
constexpr int kRounds = 40;
#endif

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
            function () {}, () => 1,
            function (a, b) { return davoCall('davoLog', 'info', 'nested call'); }
        ];
    )");
    // The sample that calls back into the runtime does so with a name of its own: seen once here.
    eval("samples[samples.length - 1]()");
    std::mt19937 random(20261217);
    int sampleCount = std::stoi(evalString("samples.length"));
    ScriptContext* context = DAVO::instance().ctx();
    for (const auto& name : commandNames()) {
        // The test double of the failure path fails on purpose.
        if (name == "davoTestThrows") continue;
        SCOPED_TRACE(name);
        // The whole test logs more than the log keeps: each command's failures are read from
        // what was logged since its own first call.
        const LogMark mark;
        // One name value per command: the runtime keeps each name value it has seen. First calls
        // with functions everywhere fill whatever slot the command keeps a callback in.
        eval("var name = '" + name + "';");
        std::string functions;
        for (int count = 1; count <= 5; ++count) {
            functions += ", function () {}";
            eval("davoCall(name" + functions + ")");
        }
        finishWork();
        // Surviving means: the process goes on, the command answered without failing, and every
        // script value it took hold of has been let go once its work is done.
        long handlesBefore = context->liveHandles();
        for (int round = 0; round < kRounds; ++round) {
            int count = static_cast<int>(random() % 7);
            std::string call = "davoCall(name";
            for (int i = 0; i < count; ++i)
                call += ", samples[" + std::to_string(random() % sampleCount) + "]";
            eval(call + ")");
            settle();
        }
        finishWork();
        EXPECT_TRUE(exits.empty()) << "asked to exit with " << exits.front();
        EXPECT_EQ(mark.countSince("[DAVO] Command '" + name + "' failed"), 0);
        EXPECT_EQ(context->liveHandles(), handlesBefore) << "script value handles kept";
        exits.clear();
    }
}
