// With every library linked, as in the app, each interface a lower library calls up through has
// the implementation of the library above it set as that library loads.
#include <gtest/gtest.h>

#include "app/elements/ElementStyle.h"
#include "app/hybrid/HybridShell.h"
#include "app/pagecore/ModalDismisser.h"
#include "app/runtime/BottomPanelTargetLookup.h"
#include "app/runtime/PageControllerLookup.h"
#include "app/runtime/RuntimePalette.h"

TEST(SharedImplementationsTest, EveryLibraryAboveSetsItsImplementationWhenItLoads) {
    EXPECT_NE(PageControllerLookup::shared(), nullptr);     // the page core
    EXPECT_NE(RuntimePalette::shared(), nullptr);           // the UI kit
    EXPECT_NE(BottomPanelTargetLookup::shared(), nullptr);  // the elements
    EXPECT_NE(ElementStyle::shared(), nullptr);             // the UI kit
    EXPECT_NE(ModalDismisser::shared(), nullptr);           // the shell
    EXPECT_NE(HybridShell::shared(), nullptr);              // the shell
}
