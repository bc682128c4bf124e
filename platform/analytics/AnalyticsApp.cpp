/*
 * Keeps one process-wide atomic flag, false at start, which any thread may switch or read.
 */
#include "platform/analytics/AnalyticsApp.h"

#include <atomic>

namespace {
std::atomic<bool> configured{false};
}

void AnalyticsApp::configure() {
    configured = true;
}

bool AnalyticsApp::isConfigured() {
    return configured;
}

void AnalyticsApp::reset() {
    configured = false;
}
