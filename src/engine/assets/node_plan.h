#pragma once

#include <string>
#include <vector>

#include "engine/assets/document.h"

namespace engine {

/// The key of a rectangle's size that holds only along the axes that are not stretched.
inline constexpr std::string_view kUnstretchedSize = "unstretchedSize";

/// An authored node with all composition worked out: no `use`, parameter or override is left in it.
struct NodePlan {
  /// Plans the template or scene that `document` holds, with its parameters at their defaults.
  static NodePlan Compose(const Document& document, std::string name);

  std::string name;
  /// A map of `active`, `position`, `rotation`, `scale` and `rect`, as far as they were given.
  Document placement{Document::Kind::Map};
  /// A map from class name, with its tag, to fields.
  Document components{Document::Kind::Map};
  std::vector<NodePlan> children;
};

}  // namespace engine
