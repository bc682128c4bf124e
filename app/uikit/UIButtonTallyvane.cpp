/*
 * Moves a button's title away from its image through insets: a spacing of 8 sets the title's left
 * to 8 and right to -8, which shifts it without narrowing it.
 */
#include "app/uikit/UIButtonTallyvane.h"

#include "platform/uikit/UIButton.h"

void UIButtonTallyvane::setImageTitleSpacing(const std::shared_ptr<UIButton>& button, double spacing) {
    if (!button) return;
    UIEdgeInsets content = button->contentEdgeInsets();
    content.right = spacing;
    button->setContentEdgeInsets(content);
    UIEdgeInsets title = button->titleEdgeInsets();
    title.left = spacing;
    button->setTitleEdgeInsets(title);
    title = button->titleEdgeInsets();
    title.right = -spacing;
    button->setTitleEdgeInsets(title);
}
