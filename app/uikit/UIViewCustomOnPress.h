#pragma once

#include <memory>

class CustomOnPressViewDelegate;
class UIGestureRecognizer;
class UIView;

// Makes any view pressable: touching it dips it towards its bottom edge with its shadow hidden,
// letting go brings it back, and a tap or a press that ends inside tells the delegate. The
// press state lives on the view; the delegate is not owned. Main thread only.
class UIViewCustomOnPress {
public:
    // Keeps the delegate and adds a long-press recogniser (0.15 s) and a tap recogniser; each
    // call adds another pair.
    static void addCustomOnPress(const std::shared_ptr<UIView>& view,
                                 const std::shared_ptr<CustomOnPressViewDelegate>& delegate);
    static void handleCustomTap(const std::shared_ptr<UIView>& view,
                                const std::shared_ptr<UIGestureRecognizer>& sender);
    static void handleCustomLongPressChange(const std::shared_ptr<UIView>& view,
                                            const std::shared_ptr<UIGestureRecognizer>& sender);
    // Every recogniser the view holds, its own and any others.
    static void removeAllGestureRecognizers(const std::shared_ptr<UIView>& view);

    static std::shared_ptr<CustomOnPressViewDelegate> customOnPressViewDelegate(
        const std::shared_ptr<UIView>& view);
    static bool isCustomPressActive(const std::shared_ptr<UIView>& view);
};
