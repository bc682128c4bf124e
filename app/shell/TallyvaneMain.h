#pragma once

#include <string>

// The program entry: builds the service registry with the snackbar queue, chooses the
// application delegate class and hands control to the application's main loop.
class TallyvaneMain {
public:
    // What the system reads of the app in its bundle, where the bundle's own information
    // dictionary does not say it: the display name and the usage texts of the permissions the
    // app asks for, as the build sets them.
    static void carryBuildInfo();
    // The steps before the hand-over: the build's information, then a new `serviceLocator` holding a
    // SnackbarQueue on the main operation queue, then the delegate class name: "TestingAppDelegate" when a
    // class of that name is registered, else "TallyvaneAppDelegate".
    static std::string prepare();
    // prepare(), then UIApplicationMain with the chosen delegate; answers 0.
    static int main(int argc, char** argv);
};
