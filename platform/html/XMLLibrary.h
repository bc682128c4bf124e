#pragma once

#include <libxml/HTMLparser.h>

// libxml2, loaded when the first HTML text is rendered: a launch that shows no HTML maps none of
// it. Only the functions the renderer uses.
struct XMLLibrary {
    decltype(&xmlInitParser) initParser = nullptr;
    decltype(&htmlNewParserCtxt) newParserContext = nullptr;
    decltype(&htmlCtxtReadMemory) contextReadMemory = nullptr;
    decltype(&xmlCtxtGetLastError) contextGetLastError = nullptr;
    decltype(&htmlFreeParserCtxt) freeParserContext = nullptr;
    decltype(&xmlFreeDoc) freeDoc = nullptr;
    decltype(&xmlGetProp) getProp = nullptr;
    // Where the library keeps its deallocator (the header's "xmlFree" is that variable).
    xmlFreeFunc* freeFunction = nullptr;

    // Loaded on first use, the parser initialised; null when the library or a function is missing.
    static const XMLLibrary* shared();
};
