#pragma once

// What became of loading an image into an image view.
enum class UIImageViewLoadImageEvent { success = 0, error = 1, beginDownload = 2 };
