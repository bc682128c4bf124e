#pragma once

#include <memory>
#include <string>

class UIImage;

// One topic of the help page.
struct helpObject {
    std::shared_ptr<UIImage> image;
    std::string title;
    std::string description;
};
