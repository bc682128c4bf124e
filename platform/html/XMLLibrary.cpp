/*
 * Fills one process-wide table of libxml2 functions by their exported names and initialises the
 * parser as part of the load. The table pointer is a function-local static, so concurrent first
 * callers wait for a single load, and its outcome, null included, is kept for later calls.
 */
#include "platform/html/XMLLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const XMLLibrary* XMLLibrary::shared() {
    static const XMLLibrary* const xml = SharedLibrary::loadTable<XMLLibrary>(
        TALLYVANE_XML_LIBRARY,
        [](const XMLLibrary& xml) {
            xml.initParser();
            return true;
        },
        SharedLibrary::function("xmlInitParser", &XMLLibrary::initParser),
        SharedLibrary::function("htmlNewParserCtxt", &XMLLibrary::newParserContext),
        SharedLibrary::function("htmlCtxtReadMemory", &XMLLibrary::contextReadMemory),
        SharedLibrary::function("xmlCtxtGetLastError", &XMLLibrary::contextGetLastError),
        SharedLibrary::function("htmlFreeParserCtxt", &XMLLibrary::freeParserContext),
        SharedLibrary::function("xmlFreeDoc", &XMLLibrary::freeDoc),
        SharedLibrary::function("xmlGetProp", &XMLLibrary::getProp),
        SharedLibrary::function("xmlFree", &XMLLibrary::freeFunction));
    return xml;
}
