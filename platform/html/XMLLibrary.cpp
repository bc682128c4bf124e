#include "platform/html/XMLLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const XMLLibrary* XMLLibrary::shared() {
    static const XMLLibrary* const xml = []() -> const XMLLibrary* {
        SharedLibrary library(TALLYVANE_XML_LIBRARY);
        static XMLLibrary bound;
        library.bind("xmlInitParser", bound.initParser);
        library.bind("htmlNewParserCtxt", bound.newParserContext);
        library.bind("htmlCtxtReadMemory", bound.contextReadMemory);
        library.bind("xmlCtxtGetLastError", bound.contextGetLastError);
        library.bind("htmlFreeParserCtxt", bound.freeParserContext);
        library.bind("xmlFreeDoc", bound.freeDoc);
        library.bind("xmlGetProp", bound.getProp);
        library.bind("xmlFree", bound.freeFunction);
        if (!library.complete()) return nullptr;
        bound.initParser();
        return &bound;
    }();
    return xml;
}
