#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/UIControl.h"

class UIButton;
class UIImage;

// A button's image for a control state from a path or URL named by the scripts: the
// placeholder shows at once, then the picture when it is there (a file in the data folder or
// the resources at once, a remote URL through the scripts' downloads, DownloadManager). The
// last path asked for a button's state wins, so a late download never overwrites a reused
// button; a load that fails keeps the placeholder. Main thread only.
class UIButtonImageLoading {
public:
    static void setImage(const std::shared_ptr<UIButton>& button, const std::optional<std::string>& path,
                         UIControlState state, std::shared_ptr<UIImage> placeholder);

    // The path most recently asked for on the button's state (nothing for a nil path).
    static std::optional<std::string> requestedImagePath(const std::shared_ptr<UIButton>& button,
                                                         UIControlState state);
};
