/*
 * Converts both ways with Boost.Locale; lengths come from the views, so text needs no terminating
 * null and may contain one.
 */
#include "engine/core/utf16.h"

#include <boost/locale/encoding_utf.hpp>

namespace engine {

std::u16string ToUtf16(std::string_view text) {
  return boost::locale::conv::utf_to_utf<char16_t>(text.data(), text.data() + text.size());
}

std::string FromUtf16(std::u16string_view units) {
  return boost::locale::conv::utf_to_utf<char>(units.data(), units.data() + units.size());
}

}  // namespace engine
