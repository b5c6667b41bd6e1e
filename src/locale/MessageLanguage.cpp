/*
 * Picks English or Afrikaans from locale variables read through a callback, so callers can pass
 * any environment; the process's own goes through getenv.
 */
#include "locale/MessageLanguage.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace salvero {
namespace {

// "af", "af_ZA", "af_ZA.UTF-8", "af_ZA@euro": Afrikaans; "en…": English; anything else: not one of ours.
std::optional<MessageLanguage> Known(std::string_view locale) {
    // The language is the text before the first '_', '.' or '@', or the whole string when none
    // occurs: "af" and "af_ZA.UTF-8" both give Afrikaans.
    const auto language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "af")
        return MessageLanguage::Afrikaans;
    if (language == "en")
        return MessageLanguage::English;
    return std::nullopt;
}

} // namespace

MessageLanguage MessageLanguageFrom(const std::function<const char*(const char*)>& variable) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // A C or POSIX locale turns LANGUAGE off: LANG=C with LANGUAGE=af gives English.
    const bool plain = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    if (const char* list = variable("LANGUAGE"); list && *list && !plain) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const auto end = rest.find(':');
            if (const auto language = Known(rest.substr(0, end)))
                return *language;
            // The first known entry wins, so "de:af:en" gives Afrikaans; an all-unknown list falls
            // back to the locale.
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    return Known(locale).value_or(MessageLanguage::English);
}

MessageLanguage MessageLanguageFromEnvironment() {
    return MessageLanguageFrom([](const char* name) -> const char* { return std::getenv(name); });
}

} // namespace salvero
