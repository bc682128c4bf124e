// The HTML renderer with a style sheet of its own: the text before the first NUL byte is the
// sheet, the rest the HTML.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/html/HTMLAttributedStringRenderer.h"
#include "platform/html/HTMLStyleSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t split = input.find('\0');
    std::string css = split == std::string::npos ? std::string() : input.substr(0, split);
    std::string html = split == std::string::npos ? input : input.substr(split + 1);

    HTMLRenderingOptions options;
    options.maxImageSize = CGSize{200, 200};
    options.defaultStyleSheet = HTMLStyleSheet::styleSheetWithText(css);
    (void)HTMLStyleSheet::parseDeclarations(css);
    (void)HTMLAttributedStringRenderer::attributedStringWithHTMLData(html, options);
    return 0;
}
