/*
 * Fills a modal warning card and shrinks it to the parts the data supplies. The nib builder
 * creates all rows and connects weak outlets; the base holds the confirm, separator and ignore
 * controls. After loading, the buttons are wired and the labels styled before kept data is
 * applied, because configure sets attributed texts that build on the label fonts. Parts without
 * data are then hidden, or removed in the case of the ignore button and its separator. A touch
 * outside the card takes the same callback route as ignoring.
 */
#include "app/pagecore/GenericWarningModalViewController.h"

#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ModalNibLayout.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"

TALLYVANE_REGISTER_CLASS(GenericWarningModalViewController);

namespace {
const std::string kViewName = "GenericWarningModalView";
TALLYVANE_REGISTER_NIB_NAMED(kViewName, GenericWarningModalViewController::buildNib);

// The small black square with the text-presentation selector, then one space.
const std::string kBullet = "\u25AA\uFE0E ";

// The list is taken whole or not at all: ["a", 3] gives nullopt because of the number, not a list
// with just "a". An empty array gives an empty vector, which is a valid result.
std::optional<std::vector<std::string>> stringArrayIn(const Value& data, std::string_view key) {
    const Value* value = data.find(key);
    if (!value || !value->isArray()) return std::nullopt;
    std::vector<std::string> points;
    for (const auto& item : value->asArray()) {
        if (!item.isString()) return std::nullopt;
        points.push_back(item.asString());
    }
    return points;
}

NSRange wholeOf(const NSMutableAttributedString& text) {
    return NSRange{0, text.length()};
}
}  // namespace

GenericWarningModalViewController::GenericWarningModalViewController() = default;

GenericWarningModalViewController::GenericWarningModalViewController(std::string nibName)
    : BaseModalViewController(std::move(nibName)) {}

UINib::Objects GenericWarningModalViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto layout = ModalNibLayout::make();
    auto title = std::make_shared<UILabel>();
    title->setAccessibilityIdentifier("warning:title");
    title->setNumberOfLines(0);
    auto message = std::make_shared<UILabel>();
    message->setAccessibilityIdentifier("warning:message");
    message->setNumberOfLines(0);
    auto list = std::make_shared<UILabel>();
    list->setAccessibilityIdentifier("warning:list");
    list->setNumberOfLines(0);
    auto warning = std::make_shared<UILabel>();
    warning->setAccessibilityIdentifier("warning:warning");
    warning->setNumberOfLines(0);
    // The red is set here because applyStyle gives this label a font but no colour.
    warning->setTextColor(UIColorTallyvane::brandRed());
    auto confirm = std::make_shared<TallyvaneSubmitButton>();
    confirm->setAccessibilityIdentifier("warning:confirm");
    auto separator = std::make_shared<UIView>();
    separator->setAccessibilityIdentifier("warning:separator");
    auto ignore = std::make_shared<TallyvaneSubmitButton>();
    ignore->setAccessibilityIdentifier("warning:ignore");
    layout.addRow(title, 24);
    layout.addRow(message, 60);
    layout.addRow(list, 60);
    layout.addRow(warning, 40);
    layout.addRow(confirm, 50);
    layout.addRow(separator, 1);
    layout.addRow(ignore, 50);

    if (auto page = std::dynamic_pointer_cast<GenericWarningModalViewController>(owner)) {
        page->setMainContainer(layout.card);
        page->setMainContainerLeadingConstraint(layout.leading);
        page->setMainContainerTrailingConstraint(layout.trailing);
        page->titleLabel_ = title;
        page->messageLabel_ = message;
        page->warningLabel_ = warning;
        page->setChoiceOutlets(confirm, separator, ignore);
        // The page keeps only weak references, so the returned root must stay alive for the labels
        // to be reachable.
        page->listLabel_ = list;
    }
    return {layout.root};
}

// No particular text is demanded of the data, since configure copes with each text that it reads
// itself being absent.
bool GenericWarningModalViewController::setViewModel(const Value& model) {
    if (BaseModalViewController::setViewModel(model)) return true;
    const Value* data = model.find("data");
    if (!data || !data->isDictionary()) return false;
    return applyOrKeepData(*data);
}

void GenericWarningModalViewController::postViewDidLoad() {
    wireConfirmAndIgnore();
    // Styling has to precede the data: setting a UILabel's font applies it to the whole attributed
    // text, which would undo the bold end of the warning.
    applyStyle();
    applyKeptData();
    BaseModalViewController::postViewDidLoad();
}

void GenericWarningModalViewController::onOutsideTouch() {
    // The closure holds the page weakly so that it does not prolong the page's life. If the page
    // is gone when it runs, no callback is made and the result is false.
    std::weak_ptr<GenericWarningModalViewController> weak =
        sharedFromThis<GenericWarningModalViewController>();
    chooseAfterExit("ignore", [weak] {
        auto page = weak.lock();
        return page && page->callIgnoreCallback();
    });
}

void GenericWarningModalViewController::configure(const Value& data) {
    auto ignoreText = ScriptDataReader::optionalString(data, "ignoreButtonText");
    if (auto label = titleLabel())
        label->setText(ScriptDataReader::optionalString(data, "titleText").value_or(""));
    readConfirmAndIgnore(data);
    // The separator only divides confirm from ignore, so it leaves the card together with the
    // button.
    if (!ignoreText || ignoreText->empty()) {
        if (auto button = ignoreButton()) button->removeFromSuperview();
        if (auto separator = separatorLineView()) separator->removeFromSuperview();
    }
    // A missing list and one with an entry that is not a string both end up empty here, which
    // hides the list label.
    setBulletPoints(stringArrayIn(data, "listBulletPoints").value_or(std::vector<std::string>{}));
    // The optional is passed on as it is, because a missing message hides the label while an empty
    // one does not.
    setMessage(ScriptDataReader::optionalString(data, "messageText"));
    auto warning = ScriptDataReader::optionalString(data, "warningText");
    // The bold text depends on the warning text: with only "boldWarningText" given, the label is
    // hidden and the bold part is not shown.
    if (warning && !warning->empty()) {
        setWarning(data);
    } else if (auto label = warningLabel()) {
        label->setHidden(true);
    }
}

void GenericWarningModalViewController::applyStyle() {
    if (auto card = mainContainer()) {
        card->layer()->setCornerRadius(7.5);
        card->layer()->setMasksToBounds(true);
    }
    if (auto button = confirmButton()) button->applyRedStyle();
    if (auto label = messageLabel()) label->setTextColor(UIColorTallyvane::textBody());
    if (auto label = listLabel()) label->setTextColor(UIColorTallyvane::textHeading());
    if (auto separator = separatorLineView()) separator->setBackgroundColor(UIColorTallyvane::separator());
    if (auto button = ignoreButton()) button->applyCancelStyle();
    if (auto label = titleLabel()) {
        label->setTextColor(UIColorTallyvane::textHeading());
        label->setFont(UIFontTallyvane::appFontBoldOfSize(17));
    }
    // These fonts are the defaults for the labels; setWarning overrides the one of the warning
    // label for its bold part only.
    for (const auto& label : {messageLabel(), warningLabel(), listLabel()}) {
        if (label) label->setFont(UIFontTallyvane::appFontRegularOfSize(13));
    }
}

// Joins the points into one text with a bullet before each and a line break between them. The
// points "A" and "B" give two lines, and no break follows "B", so the label does not end in an
// empty line.
void GenericWarningModalViewController::setBulletPoints(const std::vector<std::string>& points) {
    auto label = listLabel();
    if (!label) return;
    if (points.empty()) {
        label->setHidden(true);
        return;
    }
    std::string text;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::string line = kBullet + points[i] + "\n";
        if (i + 1 == points.size()) std::erase(line, '\n');
        text += line;
    }
    NSMutableAttributedString attributed(text);
    NSParagraphStyle style;
    style.alignment = NSTextAlignment::Left;
    style.firstLineHeadIndent = 16;
    // Wrapped lines start 34 - 16 = 18 points further in than the bullet, so they hang to its
    // right. The line breaks make each point a paragraph of its own, which gives every bullet the
    // first-line indent.
    style.headIndent = 34;
    style.lineSpacing = 6;
    attributed.addAttribute(NSParagraphStyleAttributeName, style, wholeOf(attributed));
    label->setAttributedText(std::move(attributed));
}

// Null hides the label; any string, even an empty one, is set as its text with left alignment and
// wider lines.
void GenericWarningModalViewController::setMessage(const std::optional<std::string>& message) {
    auto label = messageLabel();
    if (!label) return;
    if (!message) {
        label->setHidden(true);
        return;
    }
    NSMutableAttributedString attributed(*message);
    NSParagraphStyle style;
    style.alignment = NSTextAlignment::Left;
    style.lineHeightMultiple = 1.2;
    attributed.addAttribute(NSParagraphStyleAttributeName, style, wholeOf(attributed));
    label->setAttributedText(std::move(attributed));
}

// Shows the warning text, a space and the bold text as one centred string. "Careful." and "No
// undo." become "Careful. No undo.", where the bold range starts at 9 and is 17 - 9 = 8 long.
// Without a bold text that range is empty.
void GenericWarningModalViewController::setWarning(const Value& data) {
    auto label = warningLabel();
    if (!label) return;
    std::string first = ScriptDataReader::optionalString(data, "warningText").value_or("") + " ";
    std::string bold = ScriptDataReader::optionalString(data, "boldWarningText").value_or("");
    NSMutableAttributedString attributed(first + bold);
    // The start is measured as an attributed string because ranges do not count bytes: "Café "
    // takes 6 bytes in UTF-8 but has length 5, so a byte count would start the bold too late.
    std::size_t boldStart = NSMutableAttributedString(first).length();
    attributed.addAttribute(NSFontAttributeName, UIFontTallyvane::appFontBoldOfSize(14),
                            NSRange{boldStart, attributed.length() - boldStart});
    NSParagraphStyle style;
    style.alignment = NSTextAlignment::Center;
    style.lineSpacing = 4;
    attributed.addAttribute(NSParagraphStyleAttributeName, style, wholeOf(attributed));
    label->setAttributedText(std::move(attributed));
}
