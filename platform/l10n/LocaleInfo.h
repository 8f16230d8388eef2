#pragma once

#include <string>

namespace platform {

// One language of the string tables: its code ("de") and its name as its speakers write it.
struct LocaleInfo {
    std::string code;
    std::string nativeName;
};

}  // namespace platform
