#pragma once

class UIViewController;

// Every view controller's will-appear step, extended for the photo picker's transitions on
// tablets in landscape: the system's snapshot page shown during them is made invisible, as it
// would otherwise flash through a pop. Installed once when the library loads; the device's kind
// is only known at run time, so the tablet test is made at each appearance.
class UIViewControllerCustomImagePickerAnimation {
public:
    static void load();
    // After the controller's own viewWillAppear.
    static void pickerAwareViewWillAppear(UIViewController& controller, bool animated);
};
