/*
 * Works out the composition of an authored template and yields a plain NodePlan. For each node,
 * ComposeNode first composes the template it uses, then Apply lays the node's own entries over
 * that result and composes its children in turn. Text is substituted in the scope of the template
 * that contains it, so a used template sees its caller's values only through `with`. The
 * Composer's inUse stack stops endless recursion, and parsed documents are shared through the
 * global UsedTemplates.
 */
#include "engine/assets/node_plan.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/assets/address.h"
#include "engine/assets/scope.h"
#include "engine/core/global.h"

namespace engine {
namespace {

constexpr std::string_view kRemove = "remove";

/// The templates that others use, parsed once.
struct UsedTemplates : std::map<std::string, Document> {};

/// A plan, with the path of the node that takes the children of whoever uses it.
struct Composed {
  NodePlan plan;
  std::string slot;
};

/// Where a descendant stands in a plan.
struct Place {
  NodePlan* parent = nullptr;
  NodePlan* node = nullptr;
};

/// By the rule of `Node::Find`.
Place FindBelow(NodePlan& top, std::string_view path) {
  const std::size_t slash = path.find('/');
  // The queue makes the search breadth-first, so of two nodes with the same name the one nearer
  // the top wins.
  std::vector<NodePlan*> queue{&top};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (NodePlan& child : queue[i]->children) {
      if (child.name == path.substr(0, slash)) {
        if (slash == std::string_view::npos) return {queue[i], &child};
        // The parts of a path need not be direct parent and child: "A/B" is a B anywhere below an
        // A. If this A has no such B, the search goes on to other nodes named A.
        if (const Place deeper = FindBelow(child, path.substr(slash + 1)); deeper.node) return deeper;
      }
      queue.push_back(&child);
    }
  }
  return {};
}

Place Locate(NodePlan& top, std::string_view path, const Document& where) {
  // The top has no parent here, which is how Override knows that it cannot be erased.
  if (path.empty() || path == ".") return {nullptr, &top};
  const Place place = FindBelow(top, path);
  if (!place.node) where.Fail(fmt::format("\"{}\" has no node \"{}\"", top.name, path));
  return place;
}

bool Holds(const Document& condition) {
  // Only an empty text and "false" fail among scalars, so "0" holds. Null and empty lists or maps
  // do not hold.
  return condition.IsScalar() ? !condition.text.empty() && condition.text != "false" : !condition.children.empty();
}

bool IsWanted(const Document& node, const Scope& scope) {
  const Document* when = node.Find("when");
  const Document* unless = node.Find("unless");
  return (!when || Holds(scope.Substitute(*when))) && (!unless || !Holds(scope.Substitute(*unless)));
}

/// The scope inside a template: its defaults and the presets that they choose, under the caller's `arguments`.
Scope BindParameters(const Document& root, const Document& arguments) {
  // The outer scope is the palette and not the caller's scope, so a template cannot depend on
  // names that happen to exist where it is used.
  Scope scope(&Scope::Palette());
  std::vector<std::string_view> known;
  const auto declare = [&](const Document& entry) {
    const Document* given = arguments.Find(entry.key);
    // Arguments were already substituted in the caller's scope. A default sees what was declared
    // before it: with a: 2 and b: $a, b is 2, or 5 if the caller gives a: 5.
    scope.Set(given ? *given : scope.Substitute(entry));
    known.push_back(entry.key);
  };

  if (const Document* params = root.Find("params")) std::ranges::for_each(params->Entries(), declare);
  if (const Document* presets = root.Find("presets")) {
    // Each key under `presets` names a parameter whose value picks one set of further values. With
    // size: big, the entries under size/big are declared and replace earlier defaults, but an
    // argument of the same name still wins.
    for (const Document& choices : presets->Entries()) {
      const Document* chooser = scope.Find(choices.key);
      if (!chooser) choices.Fail(fmt::format("unknown parameter \"{}\"", choices.key));
      const Document* preset = choices.Find(chooser->Text());
      // Reported at the parameter's value, which may lie in the calling file, because that is
      // where the wrong choice was written.
      if (!preset) chooser->Fail(fmt::format("there is no {} \"{}\"", choices.key, chooser->text));
      std::ranges::for_each(preset->Entries(), declare);
    }
  }
  // This check has to follow the presets, since the chosen ones declare names that arguments may
  // set.
  for (const Document& argument : arguments.Entries()) {
    if (std::ranges::count(known, argument.key) == 0)
      argument.Fail(fmt::format("unknown parameter \"{}\"", argument.key));
  }
  return scope;
}

/// A size that was meant for other anchors must not be added to the parent's when the node is now stretched.
void DemoteSize(Document& placement) {
  for (Document& rect : placement.children) {
    if (rect.key != "rect" || !rect.Find("size")) continue;
    // An older demoted size goes first, so that the renamed one does not become a second entry
    // with the same key. A size of [200, 40] laid under the anchor "stretch-x" ends up as a size
    // delta of (0, 40) in ReadAnchoring.
    std::erase_if(rect.children, [](const Document& part) { return part.key == kUnstretchedSize; });
    std::ranges::find(rect.children, "size", &Document::key)->key = kUnstretchedSize;
  }
}

void MergePlacement(NodePlan& plan, Document entry) {
  // The short form rect: stretch becomes rect: {anchor: stretch}, so it merges with a rectangle
  // already planned instead of replacing it.
  if (entry.key == "rect" && entry.IsScalar()) {
    Document anchor = entry;
    anchor.key = "anchor";
    entry = {Document::Kind::Map, "rect", {}, {anchor}, entry.source, entry.line};
  }
  if (entry.key == "rect" && entry.Find("anchor") && !entry.Find("size")) DemoteSize(plan.placement);
  // Wrapping the entry in a map of one lets Merge match it by key.
  plan.placement.Merge({.kind = Document::Kind::Map, .children = {std::move(entry)}});
}

void MergeComponents(NodePlan& plan, const Document& components) {
  for (Document component : components.Entries()) {
    if (component.text == kRemove) {
      std::erase_if(plan.components.children, [&](const Document& own) { return own.key == component.key; });
      continue;
    }
    // A component written without fields must not wipe out the planned ones. Merging null would
    // replace them, while an empty map leaves them as they are.
    if (component.IsNull()) component.kind = Document::Kind::Map;
    plan.components.Merge({.kind = Document::Kind::Map, .children = {std::move(component)}});
  }
}

class Composer {
 public:
  Composed ComposeTemplate(const Document& root, std::string name, const Document& arguments) {
    Composed composed = ComposeNode(root, BindParameters(root, arguments));
    // A name brought in by the root's `use` gives way to the given one; only a name written on the
    // root itself stays.
    if (!root.Find("name")) composed.plan.name = std::move(name);
    return composed;
  }

 private:
  Composed ComposeNode(const Document& node, const Scope& scope) {
    node.AllowOnly({"name", "active", "position", "rotation", "scale", "rect", "components", "children", "use", "with",
                    "override", "each", "when", "unless", "params", "presets", "slot"});
    const Document* use = node.Find("use");
    const Document* with = node.Find("with");
    if (with && !use) with->Fail("\"with\" needs a \"use\"");

    Composed composed;
    if (use) composed = Use(scope.Substitute(*use), with ? scope.Substitute(*with) : Document());
    // The slot is still that of the used template here, so this node's children land where that
    // template wants them.
    Apply(node, scope, composed.plan, composed.slot);
    if (const Document* slot = node.Find("slot")) {
      composed.slot = scope.Interpolate(slot->Text(), *slot);
      // Called just for its check, so a wrong slot fails even if nobody adds children. Without a
      // `slot` here, the used template's slot is passed on to the next user.
      Locate(composed.plan, composed.slot, *slot);
    }
    return composed;
  }

  Composed Use(const Document& use, const Document& arguments) {
    const std::string address = TemplateAddress(use.Text());
    // The stack holds just the templates being composed at this moment, so using one twice side by
    // side is allowed and using it inside itself is not.
    if (std::ranges::count(inUse, address) > 0) use.Fail(fmt::format("\"{}\" uses itself", use.text));
    auto& parsed = Global<UsedTemplates>();
    if (!parsed.contains(address)) {
      if (!AssetExists(address)) use.Fail(fmt::format("there is no template \"{}\"", use.text));
      parsed.emplace(address, ReadDocument(address));
    }

    inUse.push_back(address);
    // Nested uses may add to the map while this document is being read, which a std::map allows
    // without moving it. Composition itself runs anew each time, as the arguments differ.
    Composed composed = ComposeTemplate(parsed.at(address), std::filesystem::path(address).stem(), arguments);
    inUse.pop_back();
    return composed;
  }

  /// Lays what `node` says over `plan`.
  void Apply(const Document& node, const Scope& scope, NodePlan& plan, std::string_view slot) {
    if (const Document* name = node.Find("name")) plan.name = scope.Interpolate(name->Text(), *name);
    for (const std::string_view key : {"active", "position", "rotation", "scale", "rect"}) {
      if (const Document* entry = node.Find(key)) MergePlacement(plan, scope.Substitute(*entry));
    }
    if (const Document* components = node.Find("components")) MergeComponents(plan, scope.Substitute(*components));
    // Overrides run before children are added, so they reach nodes from the used template but not
    // this node's own children. The slot is looked up afterwards, by the names that the overrides
    // have left.
    if (const Document* overrides = node.Find("override")) {
      for (const Document& entry : overrides->Entries()) Override(entry, scope, plan);
    }
    if (const Document* children = node.Find("children")) {
      NodePlan& parent = *Locate(plan, slot, *children).node;
      for (const Document& child : children->Items()) AddChild(child, scope, parent);
    }
  }

  void Override(const Document& entry, const Scope& scope, NodePlan& top) {
    const Place place = Locate(top, scope.Interpolate(entry.key, entry), entry);
    // For the top itself "remove" falls through to AllowOnly, which fails because a text is not a
    // map.
    if (entry.text == kRemove && place.parent) {
      std::vector<NodePlan>& siblings = place.parent->children;
      siblings.erase(siblings.begin() + (place.node - siblings.data()));
      return;
    }
    entry.AllowOnly({"name", "active", "position", "rotation", "scale", "rect", "components", "children", "override"});
    // The empty slot puts an override's children directly under the overridden node.
    Apply(entry, scope, *place.node, "");
  }

  void AddChild(const Document& child, const Scope& scope, NodePlan& parent) {
    const auto add = [&](const Scope& own) {
      // The condition is judged in the child's own scope, so `when` can use a value from `each`.
      if (IsWanted(child, own)) parent.children.push_back(ComposeNode(child, own).plan);
    };
    const Document* each = child.Find("each");
    if (!each) return add(scope);

    const Document sets = scope.Substitute(*each);
    // Each set of values gives one child in a scope of its own: [{label: A}, {label: B}] adds two,
    // and an empty list adds none.
    for (const Document& values : sets.Items()) {
      Scope own(&scope);
      for (const Document& value : values.Entries()) own.Set(value);
      add(own);
    }
  }

  std::vector<std::string> inUse;
};

}  // namespace

NodePlan NodePlan::Compose(const Document& document, std::string name) {
  return Composer().ComposeTemplate(document, std::move(name), {}).plan;
}

}  // namespace engine
