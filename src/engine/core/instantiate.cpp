#include "engine/core/instantiate.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/global.h"
#include "engine/reflect/types.h"

namespace engine {
namespace {

/// Copies a subtree in two passes: first its shape, then the fields, whose references can by then be redirected.
class Copier {
 public:
  explicit Copier(const Node& original) : root(CopyShape(original, nullptr)) {
    const std::function<Object*(Object*)> remap = [this](Object* object) {
      const auto twin = twins.find(object);
      return twin == twins.end() ? object : twin->second;
    };
    for (const Fields& fields : pending) CopyValue(*fields.type, fields.to, fields.from, remap);
  }

  Node& Root() const { return root; }
  Component& TwinOf(const Component& original) const { return static_cast<Component&>(*twins.at(&original)); }

 private:
  struct Fields {
    const RecordType* type;
    void* to;
    const void* from;
  };

  Node& CopyShape(const Node& original, Node* parent) {
    Node& copy = parent ? Node::Create(original.Name(), parent) : Node::CreateDormant(original.Name());
    twins[&original] = &copy;
    copy.SetActive(original.ActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    if (original.HasRect()) copy.SetAnchoring(original.GetAnchoring());
    for (const auto& component : original.Components()) CopyShape(*component, copy);
    for (const Node* child : original.Children()) CopyShape(*child, &copy);
    return copy;
  }

  void CopyShape(const Component& original, Node& node) {
    const RecordType* type = Global<Types>().Find(typeid(original));
    if (!type) throw std::logic_error(TypeName(typeid(original)) + " must be registered to be copied");
    void* copy = type->create();
    twins[&original] = &node.Add(std::unique_ptr<Component>(type->asComponent(copy)));
    pending.push_back({type, copy, dynamic_cast<const void*>(&original)});
  }

  std::unordered_map<const Object*, Object*> twins;
  std::vector<Fields> pending;
  Node& root;
};

}  // namespace

Node& CopyDormant(const Node& original) { return Copier(original).Root(); }

Node& Instantiate(const Node& original, Node* parent) {
  Node& copy = CopyDormant(original);
  copy.SetParent(parent, Keep::Local);
  return copy;
}

Component& InstantiateComponent(const Component& original, Node* parent) {
  const Copier copier(original.GetNode());
  copier.Root().SetParent(parent, Keep::Local);
  return copier.TwinOf(original);
}

}  // namespace engine
