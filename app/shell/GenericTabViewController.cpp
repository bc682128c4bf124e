/*
 * Gives each tab its menu button and announces the tab by name to the side menu once its view has
 * loaded. Tapping the button opens that menu's left panel. Both steps look up the current side
 * menu at that moment and do nothing when there is none.
 */
#include "app/shell/GenericTabViewController.h"

#include "app/pagecore/ViewManager.h"
#include "app/shell/SlidingMenuViewController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationItem.h"

TALLYVANE_REGISTER_CLASS(GenericTabViewController);

GenericTabViewController::GenericTabViewController() : accountIconButton_(std::make_shared<UIButton>()) {}

std::shared_ptr<GenericTabViewController> GenericTabViewController::selected() {
    // The cast yields null when the selected page is of another class.
    return std::dynamic_pointer_cast<GenericTabViewController>(ViewManager::selectedTabPage());
}

void GenericTabViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // A tab without a name can never receive its page: the storyboard is wrong, not the scripts.
    if (tabName_.empty())
        ProgramFault::stop("You need to define the tabName custom field from InterfaceBuilder");
    navigationItem()->setLeftBarButtonItem(makeMenuButton("nav-hamburger"));
    // Comes last, so the name has been checked and the menu button is in place when the tab is
    // announced.
    if (auto menu = SlidingMenuViewController::current()) menu->reportInternalPageCreated(tabName_);
}

void GenericTabViewController::onHamburgerMenuItemTapped(const std::shared_ptr<UIBarButtonItem>&) {
    if (auto menu = SlidingMenuViewController::current()) menu->openLeftPanel();
}

void GenericTabViewController::setMenuButtonImage(const std::string& imageName) {
    navigationItem()->setLeftBarButtonItem(makeMenuButton(imageName));
}

std::shared_ptr<UIBarButtonItem> GenericTabViewController::makeMenuButton(const std::string& imageName) {
    auto image = UIImage::imageNamed(imageName);
    // Without this mode the bar would draw the icon as a single-colour template.
    if (image) image = image->imageWithRenderingMode(UIImageRenderingMode::AlwaysOriginal);
    auto item = std::make_shared<UIBarButtonItem>(image, UIBarButtonItemStyle::Plain);
    // An icon alone: a screen reader (and a driver looking for it) needs its name.
    item->setAccessibilityLabel("Menu");
    // Needs the controller to be owned by a shared_ptr already, so a button cannot be made in the
    // constructor.
    item->setTarget(sharedFromThis<GenericTabViewController>(),
                    &GenericTabViewController::onHamburgerMenuItemTapped);
    return item;
}
