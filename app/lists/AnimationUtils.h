#pragma once

#include <memory>

class UITableViewCell;

// Animations shared by the list rows. Stateless.
class AnimationUtils {
public:
    // A list row's content fades in: the direct subviews of the row's main view go to alpha 0
    // and animate back to 1 over 0.75 s, easing out. Any other cell is left alone.
    static void fadeInCellContent(const std::shared_ptr<UITableViewCell>& cell);
};
