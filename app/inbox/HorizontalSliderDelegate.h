#pragma once

// Hears which card of a horizontal option slider was chosen, also when it was chosen before.
class HorizontalSliderDelegate {
public:
    virtual ~HorizontalSliderDelegate() = default;
    virtual void didSelectSliderOption(long index) = 0;
};
