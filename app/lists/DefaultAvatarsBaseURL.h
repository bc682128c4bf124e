#pragma once

#include <string>

// The base address of the avatar service's default pictures: "https://<host>/images/avatars/".
// An avatar whose address starts with it is a default picture, not one the user uploaded. The
// host is the app's configured avatars host (AppConfiguration::avatarsHost), read once, on first
// use (thread-safe).
std::string defaultAvatarsBaseURL();
