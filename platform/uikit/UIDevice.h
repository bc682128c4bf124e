#pragma once

#include <string>

enum class UIUserInterfaceIdiom { Unspecified = -1, Phone = 0, Pad = 1 };

// The physical orientation of the device.
enum class UIDeviceOrientation {
    Unknown = 0,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown,
};

// Posted on the default centre, with no object, each time the device takes a new orientation.
inline constexpr const char* UIDeviceOrientationDidChangeNotification =
    "UIDeviceOrientationDidChangeNotification";

// The device the app runs on. Headless: tests and the host choose what it reports.
class UIDevice {
public:
    static UIDevice& currentDevice();

    UIUserInterfaceIdiom userInterfaceIdiom() const { return idiom_; }
    void setUserInterfaceIdiom(UIUserInterfaceIdiom idiom) { idiom_ = idiom; }

    // The machine's name, and the operating system's name and release.
    std::string name() const;
    std::string systemName() const;
    std::string systemVersion() const;

    UIDeviceOrientation orientation() const { return orientation_; }
    void setOrientation(UIDeviceOrientation orientation) { orientation_ = orientation; }

private:
    UIUserInterfaceIdiom idiom_ = UIUserInterfaceIdiom::Phone;
    UIDeviceOrientation orientation_ = UIDeviceOrientation::Portrait;
};
