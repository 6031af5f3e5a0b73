#pragma once

#include <string>
#include <string_view>

namespace engine {

// Between UTF-8 and UTF-16. What is malformed is dropped.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace engine
