#pragma once

#include <string>

// Hears each reason the card replacement's reason step selects, by its code.
class CardReplacementChooseReasonStepDelegate {
public:
    virtual ~CardReplacementChooseReasonStepDelegate() = default;
    virtual void didChooseReason(const std::string& code) = 0;
};
