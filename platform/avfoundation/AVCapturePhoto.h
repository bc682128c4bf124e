#pragma once

#include <optional>
#include <string>

// One photo the photo output made: its encoded file data (JPEG), when it has any.
class AVCapturePhoto {
public:
    explicit AVCapturePhoto(std::optional<std::string> fileData) : fileData_(std::move(fileData)) {}

    const std::optional<std::string>& fileDataRepresentation() const { return fileData_; }

private:
    std::optional<std::string> fileData_;
};
