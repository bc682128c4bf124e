#pragma once

// Every framework of the device back as a fresh device has it, as on a new launch on the
// test's home: no prompt shown or waiting, each permission as the user left it on the home (a
// test that wants nobody to have answered removes the home's answers first), the default
// cameras and sensor, the home's address book read again, no places, no notifications, no
// passes and no failures set.
class FreshDevice {
public:
    static void reset();
};
