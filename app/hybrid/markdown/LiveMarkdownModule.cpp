/*
 * Exports one synchronous method, which reaches the JS runtime through the module's host and has
 * the markdown bindings put into it.
 */
#include "app/hybrid/markdown/LiveMarkdownModule.h"

#include "app/hybrid/markdown/MarkdownGlobal.h"
#include "platform/jshost/RCTHost.h"
#include "platform/jshost/RCTModuleRegistry.h"

TALLYVANE_REGISTER_MODULE(LiveMarkdownModule, "");

std::vector<RCTMethod> LiveMarkdownModule::methodsToExport() {
    return {
        RCTMethod::of<LiveMarkdownModule>("install", 0, RCTMethodKind::Sync, &LiveMarkdownModule::install)};
}

Value LiveMarkdownModule::install(const RCTMethodCall&) {
    auto owner = host();
    // Without a host or a runtime nothing is defined, and the scripts still get true.
    if (owner && owner->runtime()) tallyvane::livemarkdown::injectJSIBindings(*owner->runtime());
    return true;
}
