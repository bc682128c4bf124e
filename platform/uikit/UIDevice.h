#pragma once

enum class UIUserInterfaceIdiom { Unspecified = -1, Phone = 0, Pad = 1 };

// The device the app runs on. Headless: tests and the host choose what it reports.
class UIDevice {
public:
    static UIDevice& currentDevice();

    UIUserInterfaceIdiom userInterfaceIdiom() const { return idiom_; }
    void setUserInterfaceIdiom(UIUserInterfaceIdiom idiom) { idiom_ = idiom; }

private:
    UIUserInterfaceIdiom idiom_ = UIUserInterfaceIdiom::Phone;
};
