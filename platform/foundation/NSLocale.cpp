/*
 * Holds the device's locale identifier as process-wide state, and looks up number symbols in ICU.
 * Reading and setting the identifier go through one mutex, and currentLocale hands back its own
 * copy, so a later change does not reach locales already handed out.
 */
#include "platform/foundation/NSLocale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <mutex>

namespace {
std::mutex& localeMutex() {
    static std::mutex mutex;
    return mutex;
}
std::string& deviceLocale() {
    static std::string identifier = "en_US";
    return identifier;
}
}  // namespace

NSLocale NSLocale::currentLocale() {
    std::lock_guard lock(localeMutex());
    return NSLocale(deviceLocale());
}

void NSLocale::setCurrentLocale(const std::string& localeIdentifier) {
    std::lock_guard lock(localeMutex());
    deviceLocale() = localeIdentifier;
}

std::string NSLocale::decimalSeparator() const {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu::Locale::createCanonical(identifier_.c_str()), status);
    // The separator falls back to "." both when ICU fails and when its symbol is empty.
    if (U_FAILURE(status)) return ".";
    std::string separator;
    symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
    return separator.empty() ? "." : separator;
}
