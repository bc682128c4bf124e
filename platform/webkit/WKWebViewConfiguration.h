#pragma once

#include <memory>

#include "platform/foundation/NSObject.h"
#include "platform/webkit/WKProcessPool.h"

// The settings a web view is made with: the process pool it runs in (a pool of its own unless
// one is set). Headless: the other defaults are all there is.
class WKWebViewConfiguration : public NSObject {
public:
    const std::shared_ptr<WKProcessPool>& processPool() const { return processPool_; }
    void setProcessPool(std::shared_ptr<WKProcessPool> pool) { processPool_ = std::move(pool); }

private:
    std::shared_ptr<WKProcessPool> processPool_ = std::make_shared<WKProcessPool>();
};
