#pragma once

#include <optional>
#include <string>

// Elements that show a picture; the fail path is shown while, or when, the first cannot load.
class EditableImage {
public:
    virtual ~EditableImage() = default;
    virtual void setImageWithPath(const std::string& path,
                                  const std::optional<std::string>& failImagePath) = 0;
};
