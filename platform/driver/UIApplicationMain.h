#pragma once

#include <string>

// Launches the application with a delegate of the named class (from the class registry) and
// runs the main loop until it stops. The principal class is always UIApplication here.
int UIApplicationMain(int argc, char** argv, const std::string& principalClassName,
                      const std::string& delegateClassName);
