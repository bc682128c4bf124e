/*
 * Registers a storyboard scene for a plain placeholder page, creates the page through that scene,
 * and on load sets its background and the title colour of the navigation bar around it.
 */
#include "app/pagecore/EmptyDetailViewController.h"

#include "app/pagecore/ViewManager.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIUtils.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIStoryboard.h"
#include "platform/uikit/UIView.h"

namespace {
const char* const kStoryboard = "Storyboard";
const char* const kScene = "EmptyDetailViewController";

// The comma expression registers the scene for its side effect and yields true; the constant
// exists so that this runs during static initialisation.
[[maybe_unused]] const bool kSceneRegistered =
    (UIStoryboard::registerScene(kStoryboard, kScene,
                                 [] { return std::make_shared<EmptyDetailViewController>(); }),
     true);
}  // namespace

// The result is null when the storyboard or the scene is not found, or when the scene is of
// another class.
std::shared_ptr<EmptyDetailViewController> EmptyDetailViewController::newInstance() {
    auto storyboard = UIStoryboard::storyboardWithName(kStoryboard);
    auto scene = storyboard ? storyboard->instantiateViewControllerWithIdentifier(kScene) : nullptr;
    return std::dynamic_pointer_cast<EmptyDetailViewController>(scene);
}

void EmptyDetailViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setAccessibilityIdentifier(kScene);
    view()->setBackgroundColor(UIColorTallyvane::background());
    applyTitleTextColor();
}

void EmptyDetailViewController::applyTitleTextColor() {
    auto navigation = navigationController();
    // Outside a navigation controller there is no bar to colour.
    if (!navigation) return;
    if (auto bar = navigation->navigationBar()) {
        UIUtils::setNavigationBarAppareance(bar, NSForegroundColorAttributeName,
                                            ViewManager::titleTextColor());
    }
}
