// Libraries most runs never use are loaded when first needed (the launch test of the app checks
// that a launch maps none of them); the first use of each maps it and works. libcrypto and libssl,
// and libpng, are linked into the test programs themselves, so the keychain's, the realtime
// socket's and the image codec's own tests show their first use.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/engines/imaging/GIFImageSource.h"
#include "platform/engines/text/TextLayout.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/html/HTMLAttributedStringRenderer.h"
#include "platform/network/HTTPClient.h"
#include "platform/storage/ObjectStore.h"
#include "platform/storage/ObjectStoreConfiguration.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIGraphicsImageContext.h"
#include "platform/uikit/UIImage.h"
#include "tests/support/ExifOrientation.h"
#include "tests/support/GIFBytes.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/TestTemporaryFolder.h"

namespace {
bool mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str().find("/" + name) != std::string::npos;
}
}  // namespace

TEST(SharedLibraryTest, EachLibraryLoadedOnFirstUseIsMappedByThatUseAndServesIt) {
    // The transfer engine loads libcurl with the first request.
    LocalHTTPServer server;
    server.reply("/hello", {200, "hi"});
    HTTPClient::Result result;
    DispatchQueue::global().sync(
        [&] { result = HTTPClient().sendSynchronousRequest({.url = server.url("/hello")}); });
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.response.body, "hi");
    EXPECT_TRUE(mapped("libcurl."));

    auto gif = GIFImageSource::create(gifBytes({10, 20}));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->frameCount(), 2u);
    EXPECT_TRUE(mapped("libgif."));

    auto lines = TextLayout(TextLayout::Backend::Pango)
                     .lineFragments("Lunch with the team", UIFont::systemFontOfSize(17)->textFont(), 60, 0);
    EXPECT_GT(lines.size(), 1u);
    EXPECT_TRUE(mapped("libpango-1.0."));

    UIGraphicsImageContext context(CGSize{4, 2}, true, 1);
    ImageBitmap red(4, 2);
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    context.drawImage(*UIImage::imageWithBitmap(red), CGRect(0, 0, 4, 2));
    auto drawn = context.image();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->bitmap()->pixel(3, 1)[0], 255);
    EXPECT_TRUE(mapped("libcairo."));

    // The object store loads SQLite when it opens its first file, and keeps what it is given.
    ASSERT_TRUE(
        ObjectStore::registerObjectSchema({"FirstUseNote", {{"title", ObjectPropertyType::String, true}}}));
    ObjectStoreConfiguration configuration;
    configuration.path = TestTemporaryFolder::make("first-use") + "/notes.sqlite";
    configuration.schemaVersion = 1;
    std::string error;
    auto store = ObjectStore::open(configuration, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(mapped("libsqlite3."));
    ASSERT_TRUE(store->beginWrite(&error)) << error;
    ASSERT_TRUE(store->addObject("FirstUseNote", {{"title", Value("lunch")}}, &error)) << error;
    ASSERT_TRUE(store->commitWrite(&error)) << error;
    auto notes = store->allObjects("FirstUseNote", &error);
    ASSERT_EQ(notes.size(), 1u);
    ASSERT_TRUE(notes[0].values.find("title"));
    EXPECT_EQ(*notes[0].values.find("title"), Value("lunch"));

    // libexif comes with the first JPEG that carries an EXIF block, and turns it upright.
    auto wide = UIImageJPEGRepresentation(UIImage::imageWithBitmap(ImageBitmap(4, 2)), 0.9);
    ASSERT_TRUE(wide);
    EXPECT_FALSE(mapped("libexif."));
    auto sideways = UIImage::imageWithData(withExifOrientation(*wide, 6));
    ASSERT_TRUE(sideways);
    EXPECT_EQ(sideways->size(), CGSize(2, 4));
    EXPECT_TRUE(mapped("libexif."));

    // libxml2 comes with the first HTML text.
    auto text =
        HTMLAttributedStringRenderer::attributedStringWithHTMLData("<p>Lunch <b>with</b> the team</p>", {});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "Lunch with the team");
    EXPECT_TRUE(mapped("libxml2."));
}
