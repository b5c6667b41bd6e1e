#pragma once

#include <functional>

// The language of the messages a program writes, chosen from the environment as GNU programs choose it:
// LANGUAGE (a list such as "af:en", heeded unless the locale is C or POSIX), else the first of LC_ALL,
// LC_MESSAGES and LANG that is set. Read from the variables themselves, so an Afrikaans locale counts even
// where the system has not generated it. No Qt: the batch tool and the program share it.
namespace salvero {

enum class MessageLanguage { English, Afrikaans };

// `variable` answers a variable's value, or nullptr when it is not set.
MessageLanguage MessageLanguageFrom(const std::function<const char*(const char*)>& variable);
// The same, from this process's environment.
MessageLanguage MessageLanguageFromEnvironment();

} // namespace salvero
