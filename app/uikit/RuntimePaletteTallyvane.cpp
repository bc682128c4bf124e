/*
 * Installs this palette as the shared one during static initialisation and takes its separator
 * colour from UIColorTallyvane.
 */
#include "app/uikit/RuntimePaletteTallyvane.h"

#include "app/uikit/UIColorTallyvane.h"

namespace {
[[maybe_unused]] const bool kRuntimePaletteSet = RuntimePalette::setSharedAtLoad<RuntimePaletteTallyvane>();
}  // namespace

std::shared_ptr<UIColor> RuntimePaletteTallyvane::separator() const {
    return UIColorTallyvane::separator();
}
