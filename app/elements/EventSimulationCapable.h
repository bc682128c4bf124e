#pragma once

// Elements that can be clicked by the scripts as the user would.
class EventSimulationCapable {
public:
    virtual ~EventSimulationCapable() = default;
    // Whether a click was simulated.
    virtual bool simulateClick() = 0;
};
