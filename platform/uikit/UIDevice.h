#pragma once

#include <atomic>
#include <optional>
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
    // The host's release until set; a set version ("17.4") stands in for it.
    std::string systemVersion() const;
    void setSystemVersion(std::optional<std::string> version) { systemVersion_ = std::move(version); }

    // The platform version that availability checks compare against (16: the newer text
    // system, 18: adaptive image glyphs). Settable, since this machine has no such version; any
    // thread may read it.
    static constexpr int kNewestSystemMajorVersion = 18;
    int availabilityMajorVersion() const { return availabilityMajorVersion_.load(); }
    void setAvailabilityMajorVersion(int version) { availabilityMajorVersion_.store(version); }
    bool isSystemVersionAtLeast(int major) const { return availabilityMajorVersion() >= major; }

    UIDeviceOrientation orientation() const { return orientation_; }
    void setOrientation(UIDeviceOrientation orientation) { orientation_ = orientation; }

private:
    UIUserInterfaceIdiom idiom_ = UIUserInterfaceIdiom::Phone;
    std::optional<std::string> systemVersion_;
    UIDeviceOrientation orientation_ = UIDeviceOrientation::Portrait;
    std::atomic<int> availabilityMajorVersion_{kNewestSystemMajorVersion};
};
