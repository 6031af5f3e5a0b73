/*
 * Checks the binary format from both sides. A small builder spells out the expected bytes by hand,
 * and the writer's output is compared with them before the same bytes are read back. Further forms
 * hold unknown or damaged content, which the reader must either skip or refuse with a DataError.
 * The example types cover enums, inheritance, shared objects, ordered maps and optional values.
 */
#include "engine/reflect/binary.h"

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/types.h"

namespace engine {

enum class Hue { Dim, Bright };

struct Solid {
  // Makes the class polymorphic, so that a Disc can be told apart behind a pointer to Solid.
  virtual ~Solid() = default;
  std::vector<int> links;
  FIELDS(Solid, (), links)
};

struct Disc : Solid {
  Hue hue = Hue::Dim;
  FIELDS(Disc, (Solid), hue)
};

struct Span {
  float to = 0;
  FIELDS(Span, (), to)
};

struct Sheet {
  std::string title = "none";
  IVec2 size;
  std::vector<std::shared_ptr<Solid>> shapes;
  // Entries keep the order in which they were added, and the test relies on 9 staying ahead of 2.
  OrderedMap<int, Span> spans;
  std::optional<bool> flag;
  FIELDS(Sheet, (), title, size, shapes, spans, flag)
};

namespace {

/// Spells a form out by hand, as another program would.
struct Form {
  // Appends the number's bytes as they lie in memory, so the argument's type decides how many are
  // written. Callers name the type where a plain int would have the wrong size.
  template <class Number>
  Form& Put(Number number) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&number);
    bytes.insert(bytes.end(), first, first + sizeof number);
    return *this;
  }
  Form& Byte(int value) { return Put<std::uint8_t>(value); }
  Form& Int(int value) { return Put(value); }
  Form& Text(std::u16string_view text) {
    // The length counts 16-bit units and not bytes or characters: the title "é😀" has 3, as the
    // second character takes a surrogate pair.
    Byte(1).Int(text.size());
    for (const char16_t unit : text) Put(unit);
    return *this;
  }
  Form& Named(int kind, std::u16string_view name) { return Byte(kind).Text(name); }
  // Spells out a type's name and ties it to an id, by which later nodes can refer to it.
  Form& NewType(int id, std::u16string name) { return Byte(47).Int(id).Text(u"Zantrix." + name + u", Zantrix"); }
  /// A reference node without a type.
  Form& Object(int id) { return Byte(2).Byte(46).Int(id); }
  Form& Object(std::u16string_view name, int id) { return Named(1, name).Byte(46).Int(id); }
  Form& Array(std::int64_t count) { return Byte(6).Put(count); }
  // An array sits inside a node of its own, so both have to be closed.
  Form& EndArray() { return Byte(7).End(); }
  Form& End() { return Byte(5); }

  Bytes bytes;
};

class Binary : public testing::Test {
 protected:
  // Span is registered so that one of the refusals below meets a known type of the wrong family
  // and not an unknown name.
  Binary() { Global<Types>().Add<Disc, Span>(); }
};

TEST_F(Binary, WritesEveryKindOfValueAsTheFormatSaysAndReadsItBack) {
  auto disc = std::make_shared<Disc>();
  disc->links = {7, -1};
  disc->hue = Hue::Bright;
  // The same disc appears twice with a null between, and flag is left without a value.
  const Sheet sheet{"é😀", {3, 4}, {disc, nullptr, disc}, {{9, {0.5f}}, {2, {1.5f}}}};

  Form form;
  // Types and nodes are numbered separately, each from 0. A plain struct such as size takes a type
  // id but no node id, so shapes becomes node 1.
  form.Byte(2).NewType(0, u"Sheet").Int(0);
  form.Named(39, u"title").Text(u"é😀");
  form.Named(3, u"size").NewType(1, u"int2").Byte(24).Int(3).Byte(24).Int(4).End();
  form.Named(1, u"shapes").NewType(2, u"Solid[]").Int(1).Array(3);
  form.Byte(2).NewType(3, u"Disc").Int(2);
  // Numbers in a list are packed: a count of 2, an element size of 4, then the raw values.
  form.Named(1, u"links").NewType(4, u"int[]").Int(3).Byte(8).Int(2).Int(4).Int(7).Int(-1).End();
  // An enum is stored as a 64-bit number, not by name.
  form.Named(29, u"hue").Put<std::uint64_t>(1).End();
  // The null comes first, then a reference to node 2 in place of a second copy of the disc.
  form.Byte(46).Byte(10).Int(2).EndArray();
  form.Named(1, u"spans").NewType(5, u"Map<int,Span>").Int(4).Array(2);
  form.Byte(4).Byte(46).Named(23, u"$k").Int(9).Named(3, u"$v").NewType(6, u"Span");
  form.Named(31, u"to").Put(0.5f).End().End();
  // Span was named in the first entry, so the second refers to its id 6.
  form.Byte(4).Byte(46).Named(23, u"$k").Int(2).Named(3, u"$v").Byte(48).Int(6);
  form.Named(31, u"to").Put(1.5f).End().End().EndArray();
  form.Named(45, u"flag").End();
  EXPECT_EQ(ToBinary(sheet), form.bytes);

  const auto read = FromBinary<Sheet>(form.bytes);
  EXPECT_EQ(read.title, sheet.title);
  EXPECT_EQ(read.size, sheet.size);
  ASSERT_EQ(read.shapes.size(), 3);
  EXPECT_EQ(read.shapes[1], nullptr);
  // Element 2 was a mere reference. The cast throws if it did not come back as a real Disc.
  EXPECT_EQ(dynamic_cast<Disc&>(*read.shapes[2]).hue, Hue::Bright);
  EXPECT_EQ(read.shapes[2]->links, disc->links);
  EXPECT_EQ(read.spans.begin()->first, 9);
  EXPECT_EQ(read.spans.Find(2)->to, 1.5f);
}

TEST_F(Binary, SkipsWhatItDoesNotKnowAndTakesNarrowText) {
  Form form;
  // The root's type name is foreign, and it is accepted because the caller has already said what
  // to read.
  form.Byte(2).Byte(47).Int(0).Text(u"Some.Other.Name, Elsewhere").Int(0);
  // An unknown number and an unknown node with an array inside must be stepped over exactly, or
  // the flag after them would be lost.
  form.Named(33, u"extra").Put(2.0).Object(u"more", 1).Array(1).Byte(44).Byte(1).EndArray();
  // The name is written with one byte per character, which the leading 0 announces.
  form.Byte(43).Byte(0).Int(4).Byte('f').Byte('l').Byte('a').Byte('g').Byte(1).End();
  const auto read = FromBinary<Sheet>(form.bytes);
  EXPECT_EQ(read.flag, true);
  EXPECT_EQ(read.title, "none");
}

TEST_F(Binary, RefusesHostileBytes) {
  // Opens the root and the node of shapes, so the next free id is 2. A fresh form comes from each
  // call, as the cases extend it in place.
  const auto shapes = [] { return Form().Object(0).Object(u"shapes", 1); };
  Form deep = Form().Object(0);
  // Opens 4999 nodes inside one another. The reader must give up with an error before its own
  // stack runs out.
  for (int id = 1; id < 5000; ++id) deep.Object(u"x", id);
  Form doubling = Form().Object(0).Object(u"x", 1).End();
  // Each node refers twice to the one before it, so a reader that expanded the references would
  // meet node 1 2^18 = 262144 times at the last node.
  for (int id = 2; id < 20; ++id) doubling.Object(u"x", id).Byte(10).Int(id - 1).Byte(10).Int(id - 1).End();

  // The counts must be checked before memory is reserved for them. The cycle refers to node 1, the
  // very array that is still being read.
  const std::pair<const char*, Form> cases[] = {
      {"a count beyond the bytes", shapes().Array(1ll << 40).EndArray().End()},
      {"a negative count", shapes().Array(-1).EndArray().End()},
      {"more elements than counted", shapes().Array(0).Byte(46).EndArray().End()},
      {"a long text", Form().Object(0).Named(39, u"title").Byte(1).Int(1 << 30).End()},
      {"a wrong element size",
       shapes().Array(1).Object(2).Object(u"links", 3).Byte(8).Int(2).Int(2).Int(0).End().End().EndArray().End()},
      {"a reference to nothing", shapes().Array(1).Byte(10).Int(9).EndArray().End()},
      {"a cycle", shapes().Array(1).Byte(10).Int(1).EndArray().End()},
      {"a reference to another kind", shapes().Array(0).EndArray().Named(9, u"size").Int(1).End()},
      {"a class of another family", shapes().Array(1).Byte(2).NewType(0, u"Span").Int(2).End().EndArray().End()},
      {"an unnamed type id", Form().Byte(2).Byte(48).Int(0).Int(0).End()},
      {"a number for a text", Form().Object(0).Named(23, u"title").Int(1).End()},
      {"bytes after the end", Form().Object(0).End().End()},
      {"endless nesting", deep},
      {"references that double at every step", doubling.End()},
  };
  for (const auto& [what, form] : cases) EXPECT_THROW(FromBinary<Sheet>(form.bytes), DataError) << what;

  const Bytes whole = ToBinary(Sheet{.shapes = {std::make_shared<Disc>()}});
  // Stops one byte short of the whole, so every proper prefix is tried, starting with no bytes at
  // all.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(FromBinary<Sheet>(std::span(whole).first(size)), DataError) << "cut at " << size;
  }
}

}  // namespace
}  // namespace engine
