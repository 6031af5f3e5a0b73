#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/json.h"

namespace varnok {

/// What can still be read of a JSON array or object whose text was damaged or cut short.
struct JsonSalvage {
  /// The items that read on their own, in their order: an object's members by name, an array's items with no name.
  /// Each value is its JSON text as it stands, or what could be read of it when the salvage reaches into objects.
  std::vector<std::pair<std::string, std::string>> found;
  /// How many stretches of the text could not be read, each an item or more.
  int lost = 0;
  /// The members among those that lost their value but whose names could still be read. A member of a member is named
  /// by its path, "gameData.coin".
  std::vector<std::string> lostNames;

  /// The members found, as one object; a name found twice keeps its last value.
  engine::Json Object() const;
};

/// Whether `SalvageObject` reads the members of a member whose value is an object that does not read whole.
enum class Reach { TopMembers, IntoObjects };

/// Reads every item of an array that parses whole and is followed by a comma or the closing bracket, going on past
/// those that do not.
JsonSalvage SalvageArray(std::string_view text);
/// The same for the members of an object. `Reach::IntoObjects` keeps, of a member whose value is an object, what can
/// be read of it, to any depth, and so does it for an object whose opening brace was changed into a bracket, since an
/// array holds no names. That suits a document whose defaults stand in for what is lost; a value that is only whole
/// or nothing wants `Reach::TopMembers`.
JsonSalvage SalvageObject(std::string_view text, Reach reach = Reach::TopMembers);

}  // namespace varnok
