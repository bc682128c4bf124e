#pragma once

#include "app/lists/BaseListItem.h"

// The GPS page's footer row ("gps.footer"): which action button shows (the first true of
// Start, Stop, Cancel), whether Stop can be tapped, whether the Use / Discard choice shows, and
// the script functions of the five buttons. A flag that is absent or not a boolean reads false;
// a callback that is absent or no script function is no callback (null).
class GPSControllerFooterListItem : public BaseListItem {
public:
    explicit GPSControllerFooterListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    Value onStartTapCallback() const;
    Value onStopTapCallback() const;
    Value onCancelTapCallback() const;
    Value onUseTapCallback() const;
    Value onDiscardTapCallback() const;
    bool shouldShowSubmittingButtons() const;
    bool shouldShowStartButton() const;
    bool shouldShowStopButton() const;
    bool shouldShowCancelButton() const;
    bool isStopButtonEnabled() const;

private:
    Value model_;
};
