#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnok {

/// What can still be read of a JSON array or object whose text was damaged or cut short.
struct JsonSalvage {
  /// The items that read on their own, in their order: an object's members by name, an array's items with no name.
  /// Each value is its JSON text as it stands.
  std::vector<std::pair<std::string, std::string>> found;
  /// How many stretches of the text could not be read, each an item or more.
  int lost = 0;
  /// The members among those that lost their value but whose names could still be read.
  std::vector<std::string> lostNames;
};

/// Reads every item of an array that parses whole and is followed by a comma or the closing bracket, going on past
/// those that do not.
JsonSalvage SalvageArray(std::string_view text);
/// The same for the members of an object.
JsonSalvage SalvageObject(std::string_view text);

}  // namespace varnok
