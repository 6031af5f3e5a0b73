#pragma once

#include <vector>

#include "engine/assets/node_plan.h"
#include "engine/core/node.h"
#include "engine/reflect/type.h"

namespace engine {

/// Turns a plan into dormant nodes in two steps, so that a field can refer to any of them.
class TemplateBuilder {
 public:
  /// Gives `node` the plan's placement, components and children. The plan must outlive the builder.
  void BuildShape(const NodePlan& plan, Node& node);
  void ReadFields() const;

 private:
  struct Unread {
    const Document* fields;
    const RecordType* type;
    void* component;
    Ref<Node> node;
  };

  std::vector<Unread> unread;
};

}  // namespace engine
