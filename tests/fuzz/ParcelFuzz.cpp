// The parcel reader of the commands that take one JSON parcel: the header is split off and the
// "_function#<n>" placeholders are swapped for the function arguments. The first byte says how
// many functions follow the parcel; the rest is the parcel text. No script value handle may
// outlive the call.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/runtime/DAVOEnhancedCommandHandler.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptArguments.h"
#include "app/runtime/ScriptContext.h"
#include "platform/foundation/RunLoop.h"
#include "tests/fuzz/FuzzHome.h"

namespace {
class ParcelReader : public DAVOEnhancedCommandHandler {
public:
    ScriptValue handle(const Value& header, const Value& parcel) override {
        (void)header.description();
        for (const auto& [key, value] : parcel.asDictionary()) (void)ScriptValue::fromWrappedValue(value);
        return {};
    }
};

ScriptContext* context() {
    static ScriptContext* shared = [] {
        (void)FuzzHome::path();
        (void)RunLoop::main();
        DAVOLogManager::setEchoToStandardOutput(false);
        DAVOLogManager::init();
        return ScriptContext::create();
    }();
    return shared;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    ScriptContext* script = context();
    long handlesBefore = script->liveHandles();
    {
        std::vector<ScriptValue> arguments{
            script->string("reader"),
            script->string(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1))};
        for (int i = 0; i < data[0] % 4; ++i)
            arguments.push_back(script->evaluate("(function () {})", "fuzz"));
        ScriptArguments call(arguments, script);
        ParcelReader reader;
        long handlesAtCall = script->liveHandles();
        (void)reader.handleWithArguments(call);
        if (script->liveHandles() != handlesAtCall) std::abort();
    }
    if (script->liveHandles() != handlesBefore) std::abort();
    return 0;
}
