#pragma once

#include <string>

// An item of the edit menu: a title and the action it sends along the responder chain.
struct UIMenuItem {
    std::string title;
    std::string action;
};
