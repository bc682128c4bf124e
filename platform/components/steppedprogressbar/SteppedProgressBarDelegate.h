#pragma once

#include <string>

class SteppedProgressBar;

// Where a text sits around a point of the stepped progress bar.
enum class SteppedProgressBarTextLocation { Top, Bottom, Center };

// The questions the stepped progress bar asks its owner.
class SteppedProgressBarDelegate {
public:
    virtual ~SteppedProgressBarDelegate() = default;
    // Asked when the user taps a point; a refusal leaves the bar as it was.
    virtual bool progressBarCanSelectStepAt(SteppedProgressBar& progressBar, int index) = 0;
    // The text drawn at that place of a point; empty draws nothing.
    virtual std::string progressBarTextAt(SteppedProgressBar& progressBar, int index,
                                          SteppedProgressBarTextLocation location) = 0;
};
