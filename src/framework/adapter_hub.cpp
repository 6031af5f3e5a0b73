/*
 * Keeps one adapter for each pair of view and record classes in a global map, and routes a bind to
 * it by the runtime classes of both objects.
 */
#include "framework/adapter_hub.h"

#include <map>
#include <stdexcept>

#include "engine/reflect/type.h"
#include "framework/prelude.h"

namespace zantrix {
namespace {

struct Adapters : std::map<IAdapter<>::Pair, std::unique_ptr<IAdapter<>>> {};

}  // namespace

void AdapterHub::Add(std::unique_ptr<IAdapter<>> adapter) {
  const IAdapter<>& added = *adapter;
  // On a duplicate, try_emplace leaves the pointer unmoved, so `added` still refers to a living
  // adapter when the message names it.
  if (!Global<Adapters>().try_emplace(added.Binds(), std::move(adapter)).second) {
    throw std::logic_error(FullTypeName(typeid(added)) + " is a second adapter for its view and data");
  }
}

void AdapterHub::Bind(IView& view, const IData& data) {
  const Adapters& adapters = Global<Adapters>();
  // Typeid on a reference gives the most derived class, so a subclass of a bound view finds no
  // adapter.
  const auto found = adapters.find({typeid(view), typeid(data)});
  if (found == adapters.end()) {
    throw std::logic_error(fmt::format("Adapter with view {} and data {} not found", FullTypeName(typeid(view)),
                                       FullTypeName(typeid(data))));
  }
  found->second->BindAny(view, data);
}

}  // namespace zantrix
