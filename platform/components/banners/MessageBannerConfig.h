#pragma once

// How the banner package shows one message. The defaults are the package's.
struct MessageBannerConfig {
    enum class PresentationStyle { Top, Bottom };
    enum class Duration { Automatic, Forever, Seconds };
    enum class DimMode { None, Gray };
    enum class PresentationContext { Automatic, Window };

    PresentationStyle presentationStyle = PresentationStyle::Top;
    Duration duration = Duration::Automatic;
    double seconds = 0;  // for Duration::Seconds
    DimMode dimMode = DimMode::None;
    PresentationContext presentationContext = PresentationContext::Automatic;
    // The user may swipe the banner away.
    bool interactiveHide = true;
    // A message identical to one showing or waiting is not queued again.
    bool ignoreDuplicates = true;
};
