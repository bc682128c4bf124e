#pragma once

namespace react_native_wallet {

// The outcome a wallet manager completion reports. Up to `retry` the script's promise is
// fulfilled, above it rejected.
enum class OperationResult : long {
    success = 0,    // the sheet asks for pass data, or the card was added
    cancelled = 1,  // the sheet finished before it asked for pass data
    retry = 2,      // the sheet asks again while a response is being added
    failure = 3,
};

}  // namespace react_native_wallet
