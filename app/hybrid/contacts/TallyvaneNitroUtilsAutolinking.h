#pragma once

// Registers the hybrid objects of this app with HybridObjectRegistry when the program loads.
class TallyvaneNitroUtilsAutolinking {
public:
    static void load();
};
