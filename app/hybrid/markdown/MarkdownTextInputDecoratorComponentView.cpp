/*
 * Connects markdown formatting to the native input inside the decorated child. Adding a subview
 * attaches observers and delegates, which share one utils object; new props put the parser id and
 * style into that object and then make the input format its text again. A UITextField is formatted
 * by its observer, a UITextView by its storage delegate, and the system version decides how the
 * extra drawing is hooked in. Two initialisers that run at load time also replace host and
 * platform hooks for every text input in the process, decorated or not.
 */
#include "app/hybrid/markdown/MarkdownTextInputDecoratorComponentView.h"

#include "app/hybrid/markdown/MarkdownAttributeNames.h"
#include "app/hybrid/markdown/MarkdownBackedTextInputDelegate.h"
#include "app/hybrid/markdown/MarkdownLayoutManager.h"
#include "app/hybrid/markdown/MarkdownTextFieldObserver.h"
#include "app/hybrid/markdown/MarkdownTextInputDecoratorShadowNode.h"
#include "app/hybrid/markdown/MarkdownTextInputDecoratorViewProps.h"
#include "app/hybrid/markdown/MarkdownTextLayoutManagerDelegate.h"
#include "app/hybrid/markdown/MarkdownTextStorageDelegate.h"
#include "app/hybrid/markdown/MarkdownTextViewObserver.h"
#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/jshost/ComponentDescriptorRegistry.h"
#include "platform/jshost/RCTComponentViewRegistry.h"
#include "platform/jshost/RCTTextInputComponentView.h"
#include "platform/jshost/RCTUITextView.h"
#include "platform/uikit/NSLayoutManager.h"
#include "platform/uikit/NSTextContainer.h"
#include "platform/uikit/NSTextLayoutManager.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UIControlState.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIGraphicsImageContext.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"

namespace {
// From this version on, drawing is hooked in through the text layout manager's delegate; below it,
// a text view's layout manager gets a subclass instead.
constexpr int kNewerTextSystemVersion = 16;
constexpr int kAdaptiveImageGlyphVersion = 18;
constexpr double kGlyphImageSide = 128;

bool newerTextSystem() {
    return UIDevice::currentDevice().isSystemVersionAtLeast(kNewerTextSystemVersion);
}

// Null props or props of another class read as the defaults, so callers need no check of their
// own.
const MarkdownTextInputDecoratorViewProps& decoratorProps(const RCTViewComponentView::SharedProps& props) {
    static const MarkdownTextInputDecoratorViewProps defaults;
    auto typed = dynamic_cast<const MarkdownTextInputDecoratorViewProps*>(props.get());
    return typed ? *typed : defaults;
}

bool adaptiveImageGlyphs() {
    return UIDevice::currentDevice().isSystemVersionAtLeast(kAdaptiveImageGlyphVersion);
}

// A pasted adaptive image glyph goes in as a plain 128-point square image, pasted through the
// general pasteboard, whose items are put back afterwards.
void liveMarkdownInsertAdaptiveImageGlyph(UIView& input, const NSAdaptiveImageGlyph& glyph, NSRange) {
    // Each step that yields no image ends the insertion before the pasteboard is touched, so a
    // glyph that cannot be decoded changes nothing.
    const auto& content = glyph.imageContent();
    if (!content) return;
    auto image = UIImage::imageWithData(*content);
    if (!image) return;
    UIGraphicsImageContext context(CGSize{kGlyphImageSide, kGlyphImageSide}, false,
                                   UIScreen::mainScreen().scale());
    // Drawn into the full square whatever the image's own proportions. The context uses the
    // screen's scale, so on a 3x screen the 128 points are 384 pixels wide.
    context.drawImage(*image, CGRect(0, 0, kGlyphImageSide, kGlyphImageSide));
    auto png = UIImagePNGRepresentation(context.image());
    if (!png) return;
    auto square = UIImage::imageWithData(*png);
    if (!square) return;
    auto& pasteboard = UIPasteboard::generalPasteboard();
    // Saved before setImage replaces them. They are put back even when the input refuses to paste,
    // so the user's copied content is not exchanged for the glyph.
    auto saved = pasteboard.items();
    pasteboard.setImage(square);
    if (input.canPerformAction("paste:", nullptr)) input.performAction("paste:", nullptr);
    pasteboard.setItems(std::move(saved));
}

// Both input classes insert glyphs so from version 18 on; below it the platform's insertion runs.
[[maybe_unused]] const bool kGlyphInsertionInstalled = [] {
    // Each wrapper keeps the insertion it replaces and falls back to it, if there is one. The
    // version is checked at each insertion, not when the wrapper is installed.
    for (auto* insertion :
         {&UITextField::adaptiveImageGlyphInsertion(), &UITextView::adaptiveImageGlyphInsertion()}) {
        *insertion = [platform = *insertion](UIView& input, const NSAdaptiveImageGlyph& glyph,
                                             NSRange range) {
            if (adaptiveImageGlyphs()) {
                liveMarkdownInsertAdaptiveImageGlyph(input, glyph, range);
            } else if (platform) {
                platform(input, glyph, range);
            }
        };
    }
    return true;
}();

// A text that markdown formatted is compared with a new one by its characters only, so the host
// does not put an unformatted copy of the same text in its place.
[[maybe_unused]] const bool kTextComparisonInstalled = [] {
    // Copied before the hook is replaced. Reading the hook inside the lambda would find the lambda
    // itself and recurse without end.
    auto hostComparison = RCTTextInputComponentView::textOfEquals();
    RCTTextInputComponentView::textOfEquals() = [hostComparison](RCTTextInputComponentView& view,
                                                                 const NSMutableAttributedString& newText,
                                                                 const NSMutableAttributedString& shownText) {
        // One stretch carrying the markdown attribute is enough to count the whole shown text as
        // formatted. Text without it still goes to the host's own comparison, attributes included.
        bool formatted = false;
        shownText.enumerateAttribute(RCTLiveMarkdownTextAttributeName, NSRange{0, shownText.length()},
                                     [&](const std::any& value, NSRange) { formatted |= value.has_value(); });
        if (formatted) return newText.string() == shownText.string();
        return hostComparison(view, newText, shownText);
    };
    return true;
}();
}  // namespace

MarkdownTextInputDecoratorComponentView::MarkdownTextInputDecoratorComponentView()
    : markdownUtils_(std::make_shared<RCTMarkdownUtils>()) {
    // updateProps compares the parser id with props_, so the first update is measured against the
    // default props.
    props_ = defaultProps();
}

MarkdownTextInputDecoratorComponentView::~MarkdownTextInputDecoratorComponentView() {
    // The native input can outlive this view, so its hooks are taken off here too. If they are
    // already off, the call does nothing.
    removeTextInputObservers();
}

std::shared_ptr<const ComponentDescriptor>
MarkdownTextInputDecoratorComponentView::componentDescriptorProvider() {
    return ComponentDescriptorRegistry::shared().find(MarkdownTextInputDecoratorShadowNode::kComponentName);
}

RCTViewComponentView::SharedProps MarkdownTextInputDecoratorComponentView::defaultProps() const {
    return std::make_shared<const MarkdownTextInputDecoratorViewProps>();
}

void MarkdownTextInputDecoratorComponentView::didAddSubview(const std::shared_ptr<UIView>& subview) {
    // The base class goes first because addTextInputObservers looks for the input in subviews().
    RCTViewComponentView::didAddSubview(subview);
    addTextInputObservers();
}

void MarkdownTextInputDecoratorComponentView::willRemoveSubview(const std::shared_ptr<UIView>& subview) {
    // Detached while the input is still in the tree, before the base class handles the removal.
    removeTextInputObservers();
    RCTViewComponentView::willRemoveSubview(subview);
}

// Only the first subview is considered. If there is none, or it is not a text input, or it has no
// inner view yet, nothing is attached. The inner view is then handled as a UITextField or a
// UITextView; any other kind is left alone.
void MarkdownTextInputDecoratorComponentView::addTextInputObservers() {
    if (subviews().empty()) return;
    auto input = std::dynamic_pointer_cast<RCTTextInputComponentView>(subviews().front());
    std::shared_ptr<UIView> backed = input ? input->backedTextInputView() : nullptr;
    if (!backed) return;

    if (auto field = std::dynamic_pointer_cast<UITextField>(backed)) {
        textField_ = field;
        if (adaptiveImageGlyphs()) field->setSupportsAdaptiveImageGlyph(true);
        auto observer = std::make_shared<MarkdownTextFieldObserver>(field, markdownUtils_);
        markdownTextFieldObserver_ = observer;
        // The callbacks stored in the field hold the observer weakly, so one that fires after the
        // observer is gone does nothing.
        std::weak_ptr<MarkdownTextFieldObserver> weak = observer;
        field->addTarget(
            observer,
            [weak] {
                if (auto o = weak.lock()) o->textFieldDidChange();
            },
            UIControlEventEditingChanged);
        field->addTarget(
            observer,
            [weak] {
                if (auto o = weak.lock()) o->textFieldDidEndEditing();
            },
            UIControlEventEditingDidEnd);
        for (const char* key : {"text", "attributedText"}) {
            field->propertyObservers().add(observer.get(), key, [weak](const std::string&) {
                if (auto o = weak.lock()) o->observeValueForKey();
            });
        }
        // Formats the text the field already holds, without waiting for the first keystroke.
        observer->textFieldDidChange();
        if (newerTextSystem()) {
            markdownTextLayoutManagerDelegate_ =
                std::make_shared<MarkdownTextLayoutManagerDelegate>(field->textStorage(), markdownUtils_);
            field->textContainer()->textLayoutManager()->setDelegate(markdownTextLayoutManagerDelegate_);
        }
        return;
    }

    auto view = std::dynamic_pointer_cast<UITextView>(backed);
    if (!view) return;
    textView_ = view;
    if (adaptiveImageGlyphs()) view->setSupportsAdaptiveImageGlyph(true);
    // Must be in place before the content is set again below, because that edit is what formats
    // the existing text.
    markdownTextStorageDelegate_ = std::make_shared<MarkdownTextStorageDelegate>(view, markdownUtils_);
    view->textStorage()->setDelegate(markdownTextStorageDelegate_);
    auto observer = std::make_shared<MarkdownTextViewObserver>(view, markdownUtils_);
    markdownTextViewObserver_ = observer;
    std::weak_ptr<MarkdownTextViewObserver> weak = observer;
    view->propertyObservers().add(observer.get(), "defaultTextAttributes", [weak](const std::string&) {
        if (auto o = weak.lock()) o->observeValueForKey();
    });
    // Setting the content again is an edit: the storage delegate formats it now.
    view->textStorage()->setAttributedString(NSMutableAttributedString(*view->textStorage()));
    if (newerTextSystem()) {
        markdownTextLayoutManagerDelegate_ =
            std::make_shared<MarkdownTextLayoutManagerDelegate>(view->textStorage(), markdownUtils_);
        view->textLayoutManager()->setDelegate(markdownTextLayoutManagerDelegate_);
    } else {
        auto layoutManager = view->layoutManager();
        // The content height is set to the laid-out text plus the insets: 100 points of text with
        // insets of 8 above and below give 116. The width stays as it is.
        UIEdgeInsets inset = view->textContainerInset();
        view->setContentSize(
            CGSize{view->contentSize().width,
                   layoutManager->usedRectForTextContainer().height() + inset.top + inset.bottom});
        layoutManager->setAllowsNonContiguousLayout(false);
        auto markdownLayoutManager = std::make_shared<MarkdownLayoutManager>();
        // Given to the new object before it is installed, so it can already find the style when it
        // first draws.
        markdownLayoutManager->setMarkdownUtils(markdownUtils_);
        layoutManager->setSubclass(markdownLayoutManager);
    }
    if (auto hostView = std::dynamic_pointer_cast<RCTUITextView>(view))
        markdownBackedTextInputDelegate_ = MarkdownBackedTextInputDelegate::make(hostView);
}

// Works through the weak references and clears them at the end, so it does nothing when no input
// was attached, when the input is already gone, or on a second call. Both willRemoveSubview and
// the destructor rely on this.
void MarkdownTextInputDecoratorComponentView::removeTextInputObservers() {
    if (auto view = textView_.lock()) {
        if (newerTextSystem()) {
            view->textLayoutManager()->setDelegate(nullptr);
        } else if (view->layoutManager()->className() == MarkdownLayoutManager::kClassName) {
            if (auto markdown =
                    std::dynamic_pointer_cast<MarkdownLayoutManager>(view->layoutManager()->subclass()))
                markdown->setMarkdownUtils(nullptr);
            view->layoutManager()->setSubclass(nullptr);
        }
        markdownBackedTextInputDelegate_.reset();
        // The observer's address is the key for this removal, so it has to happen before the
        // pointer is reset.
        view->propertyObservers().remove(markdownTextViewObserver_.get(), "defaultTextAttributes");
        if (adaptiveImageGlyphs()) view->setSupportsAdaptiveImageGlyph(false);
        markdownTextViewObserver_.reset();
        markdownTextStorageDelegate_.reset();
        view->textStorage()->setDelegate(nullptr);
        textView_.reset();
    }
    if (auto field = textField_.lock()) {
        // One call covers both events because the flags are combined. As with the text view, the
        // observer is reset only after it has served as the key.
        field->removeTarget(markdownTextFieldObserver_,
                            UIControlEventEditingChanged | UIControlEventEditingDidEnd);
        for (const char* key : {"text", "attributedText"})
            field->propertyObservers().remove(markdownTextFieldObserver_.get(), key);
        if (adaptiveImageGlyphs()) field->setSupportsAdaptiveImageGlyph(false);
        markdownTextFieldObserver_.reset();
        textField_.reset();
    }
}

void MarkdownTextInputDecoratorComponentView::updateProps(const SharedProps& props,
                                                          const SharedProps& oldProps) {
    const auto& next = decoratorProps(props);
    // Compared with props_, and the base class receives the new props only at the end of this
    // method. An unchanged id leaves the parser setting alone.
    if (next.parserId != decoratorProps(props_).parserId) {
        parserId_ = std::make_shared<const int>(next.parserId);
        markdownUtils_->setParserId(next.parserId);
    }
    // A new style object is made on every update, even for equal values, so each update formats
    // the text again. The utils object must have the id and the style before applyNewStyles, since
    // formatting reads them from there.
    markdownStyle_ = std::make_shared<RCTMarkdownStyle>(next.markdownStyle);
    markdownUtils_->setMarkdownStyle(markdownStyle_);
    applyNewStyles();
    RCTViewComponentView::updateProps(props, oldProps);
}

// Setting a text view's content to a copy of itself counts as an edit, which starts the storage
// delegate. A field is handled as if it had just changed. With no input attached nothing happens,
// and the text is formatted when one is added.
void MarkdownTextInputDecoratorComponentView::applyNewStyles() {
    if (auto view = textView_.lock()) {
        view->textStorage()->setAttributedString(NSMutableAttributedString(*view->textStorage()));
    } else if (markdownTextFieldObserver_) {
        markdownTextFieldObserver_->textFieldDidChange();
    }
}

void MarkdownTextInputDecoratorComponentView::prepareForRecycle() {
    RCTViewComponentView::prepareForRecycle();
    // Observers and delegates take their pointer when they are attached. Those attached later
    // share this new object, while older ones keep the previous one.
    markdownUtils_ = std::make_shared<RCTMarkdownUtils>();
}

// Uses the same component name that componentDescriptorProvider looks up, so the view and its
// descriptor belong together.
TALLYVANE_REGISTER_COMPONENT_VIEW(MarkdownTextInputDecoratorComponentView,
                                  MarkdownTextInputDecoratorShadowNode::kComponentName);
