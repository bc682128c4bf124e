#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "platform/driver/AppDriver.h"
#include "platform/driver/ViewFinder.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSLocale.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/OutsideTapTarget.h"
#include "platform/uikit/UIAlertPresentation.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UIEvent.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UIPopoverPresentationController.h"
#include "platform/uikit/UIPopoverPresentationControllerDelegate.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIViewVisibility.h"
#include "platform/uikit/UIWindow.h"

namespace {
using Kind = GestureOutcome::Kind;

std::optional<long> wholeNumber(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == text.c_str() || *end != '\0' || errno != 0 || value < 0) return std::nullopt;
    return value;
}

// A date written as date pickers are read: a day, or a day and a time.
std::optional<NSDate> dateOf(const std::string& text) {
    for (auto mode : {UIDatePickerMode::DateAndTime, UIDatePickerMode::Date}) {
        const char* format = UIDatePicker::dateFormat(mode);
        NSDateFormatter formatter;
        formatter.setLocale(NSLocale("en_US_POSIX"));
        formatter.setDateFormat(format);
        if (auto date = formatter.dateFromString(text)) return date;
    }
    return std::nullopt;
}

void sendTouch(const std::shared_ptr<UIWindow>& window, const std::shared_ptr<UITouch>& touch,
               UITouchPhase phase) {
    double now = RunLoop::main().now();
    touch->setPhase(phase, now);
    UIEvent event({touch}, now);
    window->sendEvent(event);
}

// A finger on a disabled control, or a bar's disabled button, does nothing.
GestureOutcome disabled(const std::string& name, std::shared_ptr<UIView> view, const char* gesture = "tap") {
    return GestureOutcome::refused(
        Kind::NotTaken, name + " is disabled: a " + gesture + " on it does nothing", std::move(view));
}

// A view named that takes no such gesture: what keeps the finger from it is said first, as a
// tap says it, so that a name under a sheet is covered rather than taking no gesture.
GestureOutcome notTaken(const std::shared_ptr<UIView>& named, const std::string& name, const char* gesture) {
    if (auto reached = ViewFinder::reach(named, name); !reached) return reached;
    return GestureOutcome::taken(false, name, gesture);
}
}  // namespace

GestureOutcome AppDriver::tapNamed(const std::string& identifierOrLabel) {
    settle();
    if (auto away = inBackground(identifierOrLabel)) return *away;
    // A view in sight first, then the bars' buttons, then a view out of sight.
    GestureOutcome refusal;
    auto view = ViewFinder::findView(identifierOrLabel, &refusal);
    if (refusal.kind == Kind::Ambiguous) return refusal;
    if (view && UIViewVisibility::shownRect(*view)) {
        CGPoint point;
        auto reached = ViewFinder::reach(view, identifierOrLabel, &point);
        if (!reached) return reached;
        // The view named, or the bare button over a text that the finger lands on.
        for (const auto& touched : {view, view->window()->hitTest(point, nullptr)}) {
            auto control = std::dynamic_pointer_cast<UIControl>(touched);
            if (control && !control->isEnabled()) return disabled(identifierOrLabel, touched);
        }
        return GestureOutcome::taken(tapAtPoint(point, view->window()), identifierOrLabel, "tap");
    }
    // A bar's buttons are no views of their own: the finger reaches one as it reaches the bar
    // that shows it, so a sheet or dialog over the bar keeps them all from it, the back button
    // too.
    std::shared_ptr<UIView> bar;
    if (auto item = ViewFinder::findBarButtonItem(identifierOrLabel, &bar)) {
        if (auto reached = ViewFinder::reach(bar, identifierOrLabel); !reached) return reached;
        if (!item->isEnabled()) return disabled(identifierOrLabel, bar);
        return GestureOutcome::taken(item->fire(), identifierOrLabel, "tap");
    }
    // A back button, named by the title it shows.
    std::string key = ViewFinder::trimmedName(identifierOrLabel);
    for (const auto& window : ViewFinder::shownWindowsFrontFirst()) {
        std::shared_ptr<UINavigationController> navigation;
        ViewFinder::anyShown(window, [&](const std::shared_ptr<UIView>& each) {
            auto shows = std::dynamic_pointer_cast<UINavigationBar>(each);
            auto title = shows ? shows->backButtonTitle() : std::nullopt;
            if (!title || ViewFinder::trimmedName(*title) != key) return false;
            auto container = shows->superview();
            navigation = std::dynamic_pointer_cast<UINavigationController>(
                container ? container->nextResponder() : nullptr);
            bar = shows;
            return navigation != nullptr;
        });
        if (!navigation) continue;
        if (auto reached = ViewFinder::reach(bar, identifierOrLabel); !reached) return reached;
        return GestureOutcome::taken(navigation->popViewControllerAnimated(true) != nullptr,
                                     identifierOrLabel, "tap");
    }
    return view ? ViewFinder::reach(view, identifierOrLabel)
                : GestureOutcome::nothingNamed(identifierOrLabel);
}

GestureOutcome AppDriver::swipeDelete(const std::string& rowIdentifierOrLabel) {
    settle();
    const std::string& name = rowIdentifierOrLabel;
    if (auto away = inBackground(name)) return *away;
    GestureOutcome refusal;
    auto named = ViewFinder::findView(name, &refusal);
    if (!named) return refusal;
    auto cell = ViewFinder::enclosing<UITableViewCell>(named);
    auto table = cell ? ViewFinder::enclosing<UITableView>(cell->superview()) : nullptr;
    auto indexPath = table ? table->indexPathForCell(cell) : std::nullopt;
    if (!indexPath) return notTaken(named, name, "swipe-delete");
    if (auto reached = ViewFinder::reach(named, name); !reached) return reached;
    if (!table->swipeRowAtIndexPath(*indexPath)) return GestureOutcome::taken(false, name, "swipe-delete");
    return GestureOutcome::taken(table->tapDeleteConfirmationButton(), name, "swipe-delete");
}

GestureOutcome AppDriver::toggle(const std::string& identifierOrLabel) {
    settle();
    const std::string& name = identifierOrLabel;
    if (auto away = inBackground(name)) return *away;
    GestureOutcome refusal;
    auto named = ViewFinder::findView(name, &refusal);
    if (!named) return refusal;
    auto control = ViewFinder::controlFor<UISwitch>(named);
    if (!control) return notTaken(named, name, "toggle");
    if (auto reached = ViewFinder::reach(control, name); !reached) return reached;
    return GestureOutcome::taken(control->toggleAsUser(), name, "toggle");
}

namespace {
// The front-most wheel a finger reaches one of whose rows reads the name: a wheel answers to its
// rows, which is how an untitled string sheet's, with no other name, is named.
std::shared_ptr<UIPickerView> wheelWithRow(const std::string& name) {
    std::string key = ViewFinder::trimmedName(name);
    if (key.empty()) return nullptr;
    std::shared_ptr<UIPickerView> found;
    for (const auto& window : ViewFinder::shownWindowsFrontFirst()) {
        bool any = ViewFinder::anyShown(window, [&](const std::shared_ptr<UIView>& view) {
            auto wheel = std::dynamic_pointer_cast<UIPickerView>(view);
            if (!wheel || !ViewFinder::reach(wheel, name)) return false;
            for (long component = 0; component < wheel->numberOfComponents(); ++component) {
                for (long row = 0; row < wheel->numberOfRowsInComponent(component); ++row) {
                    if (ViewFinder::trimmedName(wheel->rowTitle(row, component)) != key) continue;
                    found = wheel;
                    return true;
                }
            }
            return false;
        });
        if (any) break;
    }
    return found;
}

// The refusal of a pick of a row the wheel does not hold, `row` as the message writes it (an
// index, or a title in quotes), with what the wheel holds: its rows' titles in order (the first
// kListedRows of a longer wheel, and how many more), and for an index how many rows there are.
GestureOutcome noSuchRow(const std::shared_ptr<UIPickerView>& picker, const std::string& name,
                         const std::string& row, bool byIndex) {
    constexpr long kListedRows = 20;
    long rows = picker->numberOfComponents() < 1 ? 0 : picker->numberOfRowsInComponent(0);
    std::string held = "it has no rows";
    if (rows > 0) {
        held = "its rows: ";
        for (long each = 0; each < std::min(rows, kListedRows); ++each)
            held += (each > 0 ? ", " : "") + ViewFinder::trimmedName(picker->rowTitle(each, 0));
        if (rows > kListedRows) held += " and " + std::to_string(rows - kListedRows) + " more";
        if (byIndex)
            held += rows == 1
                        ? "; 1 row, index 0"
                        : "; " + std::to_string(rows) + " rows, indexes 0 to " + std::to_string(rows - 1);
    }
    return GestureOutcome::refused(Kind::NotHeld, name + " has no row " + row + " (" + held + ")", picker);
}
}  // namespace

GestureOutcome AppDriver::pick(const std::string& identifierOrLabel, const std::string& row) {
    settle();
    const std::string& name = identifierOrLabel;
    if (auto away = inBackground(name)) return *away;
    // A date element's button shows its wheel's date: among the views with the name, the ones
    // that can be picked decide.
    auto pickable = [](const std::shared_ptr<UIView>& view) {
        return ViewFinder::controlFor<UIPickerView>(view) || ViewFinder::controlFor<UIDatePicker>(view);
    };
    GestureOutcome refusal;
    auto named = ViewFinder::findView(name, &refusal, pickable);
    if (!named || !pickable(named)) {
        if (auto wheel = wheelWithRow(name)) named = wheel;
    }
    if (!named) return refusal;
    if (auto picker = ViewFinder::controlFor<UIPickerView>(named)) {
        if (auto reached = ViewFinder::reach(picker, name); !reached) return reached;
        for (long component = 0; component < picker->numberOfComponents(); ++component) {
            for (long each = 0; each < picker->numberOfRowsInComponent(component); ++each) {
                if (ViewFinder::trimmedName(picker->rowTitle(each, component)) !=
                    ViewFinder::trimmedName(row))
                    continue;
                picker->selectRowAsUser(each, component);
                return GestureOutcome::performed();
            }
        }
        auto index = wholeNumber(row);
        long rows = picker->numberOfComponents() < 1 ? 0 : picker->numberOfRowsInComponent(0);
        if (!index) return noSuchRow(picker, name, '"' + row + '"', false);
        if (*index >= rows) return noSuchRow(picker, name, row, true);
        picker->selectRowAsUser(*index, 0);
        return GestureOutcome::performed();
    }
    if (auto picker = ViewFinder::controlFor<UIDatePicker>(named)) {
        if (auto reached = ViewFinder::reach(picker, name); !reached) return reached;
        if (!picker->isEnabled()) return disabled(name, picker, "pick");
        auto date = dateOf(row);
        if (!date)
            return GestureOutcome::refused(
                Kind::NotHeld,
                name + " has no date \"" + row + "\": a date is written yyyy-MM-dd or yyyy-MM-dd HH:mm",
                picker);
        picker->selectDateAsUser(*date);
        return GestureOutcome::performed();
    }
    return notTaken(named, name, "pick");
}

GestureOutcome AppDriver::scroll(const std::string& identifierOrLabel, double dy) {
    settle();
    const std::string& name = identifierOrLabel;
    if (auto away = inBackground(name)) return *away;
    GestureOutcome refusal;
    auto named = ViewFinder::findView(name, &refusal);
    if (!named) return refusal;
    auto scrollView = ViewFinder::enclosing<UIScrollView>(named);
    if (!scrollView || !scrollView->isScrollEnabled()) return notTaken(named, name, "scroll");
    // The finger drags the scroll view, wherever the view named lies in it.
    if (auto reached = ViewFinder::reach(scrollView, name); !reached) return reached;
    UIEdgeInsets inset = scrollView->adjustedContentInset();
    double top = -inset.top;
    double bottom =
        std::max(top, scrollView->contentSize().height + inset.bottom - scrollView->bounds().height());
    CGPoint offset = scrollView->contentOffset();
    double target = std::clamp(offset.y + dy, top, bottom);
    scrollView->beginDragging();
    if (target != offset.y) scrollView->dragBy({0, offset.y - target});
    scrollView->endDragging();
    return GestureOutcome::performed();
}

bool AppDriver::tapView(const std::shared_ptr<UIView>& view, unsigned tapCount) {
    auto window = view ? view->window() : nullptr;
    if (!window || window->isHidden()) return false;
    CGRect bounds = view->bounds();
    CGPoint point = view->convertPointToView({bounds.midX(), bounds.midY()}, window);
    return tapAtPoint(point, window, tapCount);
}

bool AppDriver::tapAtPoint(CGPoint point, std::shared_ptr<UIWindow> window, unsigned tapCount) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!window) {
        auto windows = ViewFinder::shownWindowsFrontFirst();
        for (const auto& candidate : windows) {
            if (candidate->hitTest(candidate->convertPointFromView(point, nullptr), nullptr)) {
                window = candidate;
                break;
            }
        }
    }
    auto touch = touchDown(point, window, tapCount);
    if (!touch) return false;
    liftTouch(touch);
    return true;
}

bool AppDriver::pressView(const std::shared_ptr<UIView>& view, double duration) {
    auto touch = touchDown(view);
    if (!touch) return false;
    // The window stays for the lift, as the finger is still on it.
    RunLoop::main().after(duration, [window = touch->window(), touch] { liftTouch(touch); });
    return true;
}

std::shared_ptr<UITouch> AppDriver::touchDown(const std::shared_ptr<UIView>& view) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = view ? view->window() : nullptr;
    if (!window || window->isHidden()) return nullptr;
    CGRect bounds = view->bounds();
    CGPoint point = view->convertPointToView({bounds.midX(), bounds.midY()}, window);
    return touchDown(point, window);
}

std::shared_ptr<UITouch> AppDriver::touchDown(CGPoint locationInWindow,
                                              const std::shared_ptr<UIWindow>& window, unsigned tapCount) {
    UIKIT_ASSERT_MAIN_THREAD();
    // Every finger of the driver comes down here: none reaches an app in the background.
    if (!window || isInBackground()) return nullptr;
    auto touch = std::make_shared<UITouch>(window, locationInWindow, tapCount, RunLoop::main().now());
    sendTouch(window, touch, UITouchPhase::Began);
    return touch;
}

void AppDriver::moveTouch(const std::shared_ptr<UITouch>& touch, CGPoint locationInWindow) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = touch ? touch->window() : nullptr;
    if (!window) return;
    touch->moveTo(locationInWindow, RunLoop::main().now());
    sendTouch(window, touch, UITouchPhase::Moved);
}

void AppDriver::liftTouch(const std::shared_ptr<UITouch>& touch) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = touch ? touch->window() : nullptr;
    if (window) sendTouch(window, touch, UITouchPhase::Ended);
}

void AppDriver::liftTouch(const std::shared_ptr<UITouch>& touch, CGPoint locationInWindow) {
    UIKIT_ASSERT_MAIN_THREAD();
    moveTouch(touch, locationInWindow);
    liftTouch(touch);
}

void AppDriver::cancelTouch(const std::shared_ptr<UITouch>& touch) {
    UIKIT_ASSERT_MAIN_THREAD();
    auto window = touch ? touch->window() : nullptr;
    if (window) sendTouch(window, touch, UITouchPhase::Cancelled);
}

bool AppDriver::tapOutsidePopover() {
    UIKIT_ASSERT_MAIN_THREAD();
    if (isInBackground()) return false;
    for (const auto& window : ViewFinder::shownWindowsFrontFirst()) {
        std::shared_ptr<UIViewController> popover;
        for (auto top = window->rootViewController(); top;) {
            auto presented = top->presentedViewController();
            if (!presented || presented == top) break;
            if (presented->popoverPresentationController() && !presented->isBeingDismissed())
                popover = presented;
            top = presented;
        }
        if (!popover) continue;
        auto controller = popover->popoverPresentationController();
        popover->dismissViewControllerAnimated(true, [controller] {
            if (auto delegate = controller->delegate())
                delegate->popoverPresentationControllerDidDismissPopover(*controller);
        });
        return true;
    }
    return false;
}

namespace {
// Visits the shown views under the view front to back, each after the views in front of it
// (its subviews), until the visit answers true; answers whether it did.
bool anyShownFrontFirst(const std::shared_ptr<UIView>& view,
                        const std::function<bool(const std::shared_ptr<UIView>&)>& visit) {
    if (UIViewVisibility::isTransparent(*view)) return false;
    const auto& subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (anyShownFrontFirst(*it, visit)) return true;
    }
    return visit(view);
}

// Where a finger taps the page's view beside its content: the middle of the widest strip
// between the content's edges and the page's part in sight (above, below, left or right of
// it) whose middle the page takes itself, outside the content.
std::optional<CGPoint> besideContent(const std::shared_ptr<UIView>& page,
                                     const std::shared_ptr<UIView>& content,
                                     const std::shared_ptr<UIWindow>& window) {
    auto shown = UIViewVisibility::shownRect(*page);
    if (!shown) return std::nullopt;
    CGRect area = *shown;
    CGRect inner = content ? content->convertRectToView(content->bounds(), window)
                           : CGRect(area.midX(), area.midY(), 0, 0);
    inner = inner.intersection(area);
    std::vector<CGRect> strips = {
        CGRect(area.minX(), area.minY(), area.width(), inner.minY() - area.minY()),
        CGRect(area.minX(), inner.maxY(), area.width(), area.maxY() - inner.maxY()),
        CGRect(area.minX(), inner.minY(), inner.minX() - area.minX(), inner.height()),
        CGRect(inner.maxX(), inner.minY(), area.maxX() - inner.maxX(), inner.height()),
    };
    std::stable_sort(strips.begin(), strips.end(), [](const CGRect& a, const CGRect& b) {
        return a.width() * a.height() > b.width() * b.height();
    });
    for (const auto& strip : strips) {
        if (strip.isEmpty()) continue;
        CGPoint middle{strip.midX(), strip.midY()};
        auto hit = window->hitTest(middle, nullptr);
        bool onPage = hit && (hit == page || hit->isDescendantOfView(page.get()));
        bool inContent = hit && content && (hit == content || hit->isDescendantOfView(content.get()));
        if (onPage && !inContent) return middle;
    }
    return std::nullopt;
}
}  // namespace

GestureOutcome AppDriver::tapOutside() {
    settle();
    UIKIT_ASSERT_MAIN_THREAD();
    const std::string name = "the dialog or menu in front";
    if (auto away = inBackground(name)) return *away;
    if (auto busy = ViewFinder::inTransition(name)) return *busy;
    // The system's permission prompt, in front of everything the app shows, keeps every touch
    // from the app, and a touch beside it does nothing.
    if (auto prompt = PermissionPrompts::shownPrompt())
        return GestureOutcome::refused(
            Kind::NotTaken, UIAlertPresentation::tapBesideRefusal(
                                "the permission prompt \"" + prompt->title + "\"", prompt->buttons));
    for (const auto& window : ViewFinder::shownWindowsFrontFirst()) {
        std::shared_ptr<UIView> page;
        std::shared_ptr<UIView> content;
        std::optional<std::string> refusal;
        anyShownFrontFirst(window, [&](const std::shared_ptr<UIView>& view) {
            auto target = std::dynamic_pointer_cast<OutsideTapTarget>(view->nextResponder());
            if (!target) return false;
            auto shown = target->outsideTapContent();
            // A closed one shows nothing to tap beside: a side menu's panel beside the screen, a
            // drop-down menu above its page's top edge.
            if (shown && !UIViewVisibility::shownRect(*shown)) return false;
            page = view;
            content = std::move(shown);
            refusal = target->outsideTapRefusal();
            return true;
        });
        if (!page) continue;
        // An alert in front: the tap closes nothing, neither it nor what is under it.
        if (refusal) return GestureOutcome::refused(Kind::NotTaken, *refusal, page);
        auto point = besideContent(page, content, window);
        if (!point)
            return GestureOutcome::refused(
                Kind::Covered, "nothing beside " + ViewFinder::describe(*page) + "'s content can be touched",
                page);
        tapAtPoint(*point, window);
        return GestureOutcome::performed();
    }
    if (tapOutsidePopover()) return GestureOutcome::performed();
    return GestureOutcome::refused(Kind::NothingNamed, "no dialog or menu is shown");
}
