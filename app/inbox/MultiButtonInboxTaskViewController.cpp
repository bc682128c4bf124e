/*
 * Builds a vertical stack of answer views from the task data's "choices" and turns a press into a
 * submitted index. setUpTaskView hands the choices to layoutChoices, which clears the last run's
 * views, creates new ones through makeImageView and makeButton, then sizes and stacks them. The
 * tallest title is gathered during creation and read back by buttonSizeLimits, so sizing has to
 * wait until the buttons exist. A press enters at customViewPressed, passes to buttonTapped and
 * leaves through the Inbox page with the view's tag as its value.
 */
#include "app/inbox/MultiButtonInboxTaskViewController.h"

#include <algorithm>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxViewController.h"
#include "app/inbox/VerticalMultipleChoiceOptionView.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonBuilder.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIUtils.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIViewAutoLayout.h"

namespace {
constexpr double kTitleFontSize = 14;
constexpr double kOptionRowPadding = 30;

// An asset of that name first, else the animated picture of a GIF resource.
std::shared_ptr<UIImage> pictureNamed(const std::string& name) {
    auto still = UIImage::imageNamed(name);
    // An image that carries animation frames is not taken here; it falls through to the GIF
    // lookup.
    if (still && still->images().empty()) return still;
    return UIImage::gifImageNamed(name);
}
}  // namespace

Value::Array MultiButtonInboxTaskViewController::choices() {
    auto data = taskData();
    const Value* list = data ? data->find("choices") : nullptr;
    // Missing data, a missing key or a value that is not an array all give an empty list.
    return list && list->isArray() ? list->asArray() : Value::Array();
}

void MultiButtonInboxTaskViewController::setUpBottomView() {}

void MultiButtonInboxTaskViewController::setUpTaskView() {
    InboxTaskViewController::setUpTaskView();
    layoutChoices(choices());
}

void MultiButtonInboxTaskViewController::layoutChoices(const Value::Array& choices) {
    auto container = genericInboxTask()->taskContentBottomView();
    if (!container) return;
    // New data: the card shows exactly the current choices.
    for (const auto& built : builtViews_) {
        // The references are weak, so a view may be gone already; one that has since moved to
        // another superview is left there.
        auto view = built.lock();
        if (view && view->superview() == container) view->removeFromSuperview();
    }
    builtViews_.clear();
    // Without the reset, shorter titles in new data would keep the height of the old ones.
    greatestButtonHeight_ = 0;
    // With no choices the extra views are not added either, and the old ones are already removed.
    if (choices.empty()) return;
    container->setBackgroundColor(UIColor::clearColor());

    // Titles are measured against the container's current frame, so the card must have its width
    // in the page before this runs.
    double measuringWidth = container->frame().width() - 2 * (buttonHorizontalInset() + buttonExtraInset());
    std::vector<std::shared_ptr<UIView>> views;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Value& choice = choices[i];
        if (auto imageName = ScriptDataReader::optionalString(choice, "imageName")) {
            if (auto picture = pictureNamed(*imageName)) {
                views.push_back(makeImageView(picture, container, measuringWidth));
            }
        }
        auto text = ScriptDataReader::optionalString(choice, "text");
        auto view = makeButton(text, container);
        if (text) {
            greatestButtonHeight_ = std::max(
                greatestButtonHeight_, UIUtils::heightForText(*text, true, measuringWidth, kTitleFontSize));
        }
        views.push_back(view);
        // The tag is the index in the choices, not in the stack, which also holds pictures: with a
        // picture on choice 0 the stack is picture, button 0, button 1, and the last view has tag
        // 1, not 2.
        view->setTag(static_cast<long>(i));
        // A replaced makeButton may return another kind of view; that one gets its press handling,
        // configuration and superview here, while a submit button has been through the builder.
        if (!std::dynamic_pointer_cast<TallyvaneSubmitButton>(view)) {
            UIViewCustomOnPress::addCustomOnPress(view, sharedFromThis<MultiButtonInboxTaskViewController>());
            configureButton(view, choice);
            container->addSubview(view);
        }
    }
    for (const auto& extra : extraViews()) {
        if (extra->superview() != container) container->addSubview(extra);
        views.push_back(extra);
    }
    for (const auto& view : views) builtViews_.push_back(view);

    sizeChoiceViews(views);
    UIViewAutoLayout::distributeViewsAlongAxis(views, UILayoutConstraintAxis::Vertical,
                                               NSLayoutAttribute::CenterX, buttonSpacing(), false, false);
    // There is a front view: an empty list returned earlier, and each choice adds at least its
    // button.
    UIViewAutoLayout::alignAxisToSuperviewAxis(views.front(), NSLayoutAttribute::CenterX);
}

void MultiButtonInboxTaskViewController::sizeChoiceViews(const std::vector<std::shared_ptr<UIView>>& views) {
    ButtonSizeLimits limits = buttonSizeLimits();
    for (const auto& view : views) {
        if (limits.width) {
            UIViewAutoLayout::setDimension(view, NSLayoutAttribute::Width, *limits.width);
        } else {
            UIViewAutoLayout::pinEdgeToSuperviewEdge(view, NSLayoutAttribute::Leading,
                                                     buttonHorizontalInset());
            UIViewAutoLayout::pinEdgeToSuperviewEdge(view, NSLayoutAttribute::Trailing,
                                                     buttonHorizontalInset());
        }
    }
    // Option rows measure their text containers at their final widths.
    if (views.size() >= 2 && std::dynamic_pointer_cast<VerticalMultipleChoiceOptionView>(views.front())) {
        view()->layoutIfNeeded();
    }
    for (const auto& view : views) {
        std::optional<double> height;
        if (auto row = std::dynamic_pointer_cast<VerticalMultipleChoiceOptionView>(view)) {
            // The largest of three wins: text 40 high gives 70, an image width of 50 gives 80, and
            // with a limit of 44 the row is 80 high.
            height = std::max({row->textContainerView()->frame().height() + kOptionRowPadding,
                               row->imageViewWidthConstraint()->constant() + kOptionRowPadding,
                               limits.height.value_or(0)});
        } else if (auto picture = std::dynamic_pointer_cast<UIImageView>(view); picture && picture->image()) {
            CGSize size = picture->image()->size();
            // Keeps the picture's proportions at the frame width: 600 by 400 shown 300 wide
            // becomes 200 high. A picture of zero width gets height 0 instead of a division by
            // zero.
            height = size.width > 0 ? picture->frame().width() * size.height / size.width : 0;
        } else {
            height = limits.height;
        }
        // When the limits give no height, the view gets no height constraint.
        if (height) UIViewAutoLayout::setDimension(view, NSLayoutAttribute::Height, *height);
    }
}

std::shared_ptr<UIView> MultiButtonInboxTaskViewController::makeButton(
    const std::optional<std::string>& text, const std::shared_ptr<UIView>& superview) {
    if (!superview) {
        ProgramFault::stop("Superview cannot be nil");
    }
    auto delegate = sharedFromThis<MultiButtonInboxTaskViewController>();
    TallyvaneSubmitButtonBuilder builder(
        superview, TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonType::submit,
        [&](TallyvaneSubmitButtonBuilder& configured) {
            configured.title = text;
            configured.customOnPressViewDelegate = delegate;
            // Size and position come from sizeChoiceViews and the stacking, so the builder must
            // not add constraints of its own.
            configured.applyConstraint = TallyvaneSubmitButtonBuilder::noConstraint;
        });
    return builder.build();
}

std::shared_ptr<UIImageView> MultiButtonInboxTaskViewController::makeImageView(
    const std::shared_ptr<UIImage>& image, const std::shared_ptr<UIView>& superview, double width) {
    auto imageView = std::make_shared<UIImageView>();
    UIImageViewLoading::setImage(imageView, image, false);
    superview->addSubview(imageView);
    CGRect frame = imageView->frame();
    // sizeChoiceViews derives the picture's height from this frame width, which is needed before
    // layout has resolved the constraints.
    frame.size.width = width;
    imageView->setFrame(frame);
    return imageView;
}

void MultiButtonInboxTaskViewController::configureButton(const std::shared_ptr<UIView>&, const Value&) {}

MultiButtonInboxTaskViewController::ButtonSizeLimits MultiButtonInboxTaskViewController::buttonSizeLimits() {
    // A tallest title of 34 with padding 13 asks for 34 + 26 = 60; the standard button height is
    // used when it is greater. One height serves all the buttons, so they match.
    double height = std::max(static_cast<double>(greatestButtonHeight_) + 2 * buttonVerticalPadding(),
                             TallyvaneSubmitButtonConstants::height);
    return {std::nullopt, height};
}

double MultiButtonInboxTaskViewController::buttonVerticalPadding() {
    return 13;
}

double MultiButtonInboxTaskViewController::buttonHorizontalInset() {
    return TallyvaneSubmitButtonConstants::sideMargin;
}

double MultiButtonInboxTaskViewController::buttonSpacing() {
    return 10;
}

double MultiButtonInboxTaskViewController::buttonExtraInset() {
    return 0;
}

void MultiButtonInboxTaskViewController::buttonTapped(const std::shared_ptr<UIView>& view) {
    auto page = inboxViewController();
    // The press sends nothing when the page is gone or the task has no index.
    if (page && taskIndex()) page->invokeOnTaskSubmitWithValue(*taskIndex(), Value(view->tag()));
}

std::vector<std::shared_ptr<UIView>> MultiButtonInboxTaskViewController::extraViews() {
    return {};
}

void MultiButtonInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>& view) {
    buttonTapped(view);
}
