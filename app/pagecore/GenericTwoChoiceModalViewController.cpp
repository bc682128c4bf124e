/*
 * Fills a modal card with an icon, texts and two buttons from a script's data dictionary. The nib
 * builder creates the views and leaves the page with weak outlets, while the buttons and separator
 * are handed to the base. A model is turned down unless both required texts are present; otherwise
 * its data goes to the base to be applied or kept. Once the view has loaded, the order is wiring,
 * styling, then kept data, so configure works on outlets that are connected and already styled.
 */
#include "app/pagecore/GenericTwoChoiceModalViewController.h"

#include <algorithm>
#include <cctype>

#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/ModalNibLayout.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UITextView.h"

TALLYVANE_REGISTER_CLASS(GenericTwoChoiceModalViewController);

namespace {
const std::string kViewName = "GenericTwoChoiceModalView";
TALLYVANE_REGISTER_NIB_NAMED(kViewName, GenericTwoChoiceModalViewController::buildNib);

// The comparison ignores case, so "Connected_Tallyvane_Card" matches too. The name is taken by
// value because it is lowered in place.
bool isRoundedCardIcon(std::string name) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "connected_tallyvane_card";
}
}  // namespace

GenericTwoChoiceModalViewController::GenericTwoChoiceModalViewController() = default;

GenericTwoChoiceModalViewController::GenericTwoChoiceModalViewController(std::string nibName)
    : BaseModalViewController(std::move(nibName)) {}

UINib::Objects GenericTwoChoiceModalViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto layout = ModalNibLayout::make();
    auto icon = std::make_shared<UIImageView>();
    icon->setAccessibilityIdentifier("twoChoice:icon");
    auto title = std::make_shared<UILabel>();
    title->setAccessibilityIdentifier("twoChoice:title");
    title->setNumberOfLines(0);
    auto message = std::make_shared<UILabel>();
    message->setAccessibilityIdentifier("twoChoice:message");
    message->setNumberOfLines(0);
    auto subtext = std::make_shared<UITextView>();
    subtext->setAccessibilityIdentifier("twoChoice:subtext");
    subtext->setEditable(false);
    auto confirm = std::make_shared<TallyvaneSubmitButton>();
    confirm->setAccessibilityIdentifier("twoChoice:confirm");
    auto separator = std::make_shared<UIView>();
    separator->setAccessibilityIdentifier("twoChoice:separator");
    auto ignore = std::make_shared<TallyvaneSubmitButton>();
    ignore->setAccessibilityIdentifier("twoChoice:ignore");
    layout.addRow(icon, 64);
    layout.addRow(title, 24);
    layout.addRow(message, 60);
    layout.addRow(subtext, 60);
    layout.addRow(confirm, 50);
    layout.addRow(separator, 1);
    layout.addRow(ignore, 50);

    // An owner of another class gets the views without any outlets being set.
    if (auto page = std::dynamic_pointer_cast<GenericTwoChoiceModalViewController>(owner)) {
        page->setMainContainer(layout.card);
        page->setMainContainerLeadingConstraint(layout.leading);
        page->setMainContainerTrailingConstraint(layout.trailing);
        page->titleLabel_ = title;
        page->iconImageView_ = icon;
        page->messageLabel_ = message;
        page->subtextTextView_ = subtext;
        // These three are read back through the base's getters, such as separatorLineView() and
        // ignoreButton(), so this class stores no pointers to them.
        page->setChoiceOutlets(confirm, separator, ignore);
    }
    // The page's own outlets are weak, so the views have to be kept alive through this root; after
    // their release the getters return null.
    return {layout.root};
}

bool GenericTwoChoiceModalViewController::setViewModel(const Value& model) {
    if (BaseModalViewController::setViewModel(model)) return true;
    const Value* data = model.find("data");
    if (!data || !data->isDictionary()) return false;
    // Without its two required texts the model cannot be shown; nothing of it is applied.
    if (!ScriptDataReader::optionalString(*data, "messageText") ||
        !ScriptDataReader::optionalString(*data, "modalSubtext"))
        return false;
    // Only the presence of the two texts has been tested by now, not their content; configure
    // deals with an empty subtext.
    return applyOrKeepData(*data);
}

void GenericTwoChoiceModalViewController::postViewDidLoad() {
    wireConfirmAndIgnore();
    applyStyle();
    applyKeptData();
    BaseModalViewController::postViewDidLoad();
}

// Each layout pass puts the subtext back to its first line, without animation. It runs after the
// base's layout so that the offset is set last.
void GenericTwoChoiceModalViewController::viewDidLayoutSubviews() {
    BaseModalViewController::viewDidLayoutSubviews();
    if (auto subtext = subtextTextView()) subtext->setContentOffset({0, 0}, false);
}

// A missing title becomes an empty string, which clears the label instead of leaving its earlier
// text. A missing icon name leaves the icon view as it is.
void GenericTwoChoiceModalViewController::configure(const Value& data) {
    if (auto label = titleLabel())
        label->setText(ScriptDataReader::optionalString(data, "titleText").value_or(""));
    readConfirmAndIgnore(data);

    if (auto iconName = ScriptDataReader::optionalString(data, "iconImageResourceName")) {
        if (auto icon = iconImageView()) {
            icon->setImage(UIImage::imageNamed(*iconName));
            if (isRoundedCardIcon(*iconName)) {
                icon->layer()->setCornerRadius(8);
                // The corner radius alone does not clip the image; without the mask its square
                // corners would still show.
                icon->layer()->setMasksToBounds(true);
            }
        }
    }

    if (auto label = messageLabel()) {
        NSMutableAttributedString message(ScriptDataReader::optionalString(data, "messageText").value_or(""));
        NSParagraphStyle style;
        style.alignment = NSTextAlignment::Center;
        style.lineSpacing = 4;
        // The range is measured on the attributed string, not on the std::string, whose size
        // counts bytes and can be larger for text outside ASCII.
        message.addAttribute(NSParagraphStyleAttributeName, style, NSRange{0, message.length()});
        label->setAttributedText(std::move(message));
    }

    std::string subtext = ScriptDataReader::optionalString(data, "modalSubtext").value_or("");
    if (!subtext.empty()) {
        setSubtext(subtext);
    } else if (auto view = subtextTextView()) {
        // The view is taken out of the card, not just emptied. As the outlet is weak it may become
        // null after this, which setSubtext allows for by returning early.
        view->removeFromSuperview();
    }
}

void GenericTwoChoiceModalViewController::applyStyle() {
    if (auto card = mainContainer()) {
        card->layer()->setCornerRadius(7.5);
        card->layer()->setMasksToBounds(true);
    }
    ListPagesStyler::styleLabelBold17Heading(titleLabel());
    ListPagesStyler::styleLabelRegular13Body(messageLabel());
    if (auto separator = separatorLineView()) separator->setBackgroundColor(UIColorTallyvane::cardBorder());
    if (auto button = ignoreButton()) button->applyCancelStyle();
}

// Replaces the whole subtext and colours all of it through an attribute; does nothing when the
// text view is gone.
void GenericTwoChoiceModalViewController::setSubtext(const std::string& text) {
    auto view = subtextTextView();
    if (!view) return;
    NSMutableAttributedString attributed(text);
    attributed.addAttribute(NSForegroundColorAttributeName, UIColorTallyvane::textTranslucentWhite(),
                            NSRange{0, attributed.length()});
    view->setAttributedText(std::move(attributed));
}
