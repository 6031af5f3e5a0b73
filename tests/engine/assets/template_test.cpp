/*
 * Checks how templates written in YAML become nodes, with two small reflected types standing for a
 * component and for a value held through an interface. Copies must point at their own parts,
 * parameters and repeats must be filled in, and each mistake must be reported with its line. The
 * types are registered when the fixture is built, before a test parses text that names them.
 */
#include <gmock/gmock.h>

#include "engine/reflect/types.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct IPrize {
  virtual ~IPrize() = default;
};

// A prize but not a component: it may stand in a shelf's list, while naming it under components is
// a mistake.
struct Medal : IPrize {
  int carats = 1;
  Ref<Node> stand;

  FIELDS(Medal, (IPrize), carats, stand)
};

struct Shelf : Component {
  std::string label;
  Color tint;
  int count = 0;
  Ref<Shelf> neighbour;
  std::vector<std::unique_ptr<IPrize>> prizes;

  FIELDS(Shelf, (Component), label, tint, count, neighbour, prizes)
};

class Templates : public SceneTest {
 protected:
  Templates() { Global<Types>().Add<Shelf, Medal>(); }
};

TEST_F(Templates, ACopyRefersToItsOwnPartsAndKeepsOutsideReferences) {
  // A prize can be given by its bare name, which keeps the defaults, or with fields of its own.
  Node& original = Spawn(R"(
    components:
      Shelf: {neighbour: "@Inner", prizes: [Medal, {Medal: {carats: 18, stand: "@Inner"}}]}
    children: [{name: Inner, components: {Shelf: }}])");
  Shelf& outside = Node::Create("outside").Add<Shelf>();
  original.Find("Inner")->Get<Shelf>()->neighbour = outside;

  Shelf& copy = Instantiate(*original.Get<Shelf>());
  // The original goes before the checks, so that a copy which still leaned on the original's parts
  // would be found out. The link to the outside shelf has to survive.
  original.DestroyNow();
  EXPECT_EQ(&copy.neighbour->GetNode(), copy.GetNode().Find("Inner"));
  EXPECT_EQ(copy.neighbour->neighbour, &outside);
  const auto& medal = dynamic_cast<Medal&>(*copy.prizes.at(1));
  EXPECT_EQ(medal.carats, 18);
  EXPECT_EQ(medal.stand, &copy.neighbour->GetNode());
}

TEST_F(Templates, ComposeFromParametersPresetsAndRepeats) {
  Node& root = Spawn(R"(
    params: {style: warm, extra: ""}
    presets: {style: {warm: {face: $orange}, cold: {face: $ink}}}
    children:
      - name: Row${n}
        each: [{n: 1}, {n: 2}]
        components: {Shelf: {label: "$$${n}.99", tint: "${face}80", count: $n, neighbour: "@Tag"}}
        children: [{name: Tag, components: {Shelf: {count: $n}}}]
      - {name: Extra, when: $extra})");
  ASSERT_EQ(root.Children().size(), 2);
  // For n = 2 the doubled dollar sign gives a plain one and the label becomes $2.99. The warm
  // preset makes face orange, and the 80 written behind it becomes the alpha. Both rows have a
  // Tag, and each must find its own, hence the count of 2.
  const Shelf& second = *root.Find("Row2")->Get<Shelf>();
  EXPECT_EQ(second.label, "$2.99");
  EXPECT_EQ(second.tint.ToText(), "#FF9F1C80");
  EXPECT_EQ(second.neighbour->count, 2);
}

TEST_F(Templates, EveryMistakeIsNamedWithItsLine) {
  // Each line is wrong in one way. The number 99999999999 does not fit a 32-bit int, and the loop
  // is a list that contains itself, so following it would never end.
  const std::pair<const char*, const char*> mistakes[] = {
      {"childs: []", "unknown key \"childs\""},
      {"components: {Shelve: }", "unknown component \"Shelve\""},
      {"components: {Medal: }", "unknown component \"Medal\""},
      {"components: {Shelf: {lable: x}}", "Shelf has no field \"lable\""},
      {"components: {Shelf: {count: many}}", "\"many\" is not a whole number"},
      {"components: {Shelf: {count: 99999999999}}", "99999999999 is outside"},
      {"components: {Shelf: {tint: $mauve}}", "unknown parameter or colour \"mauve\""},
      {"components: {Shelf: {tint: red}}", "\"red\" is not a colour"},
      {"components: {Shelf: {neighbour: '@Nobody'}}", "there is no node \"@Nobody\""},
      {"components: {Shelf: {neighbour: No/Such}}", "there is no template \"No/Such\""},
      {"components: {Shelf: {prizes: [Shelf]}}", "Shelf is not a kind of IPrize"},
      {"use: No/Such", "there is no template \"No/Such\""},
      {"rect: {anchor: middle}", "unknown anchor \"middle\""},
      {"position: [1, 2]", "expected 3 values"},
      {"override: {Nobody: {}}", "\"a\" has no node \"Nobody\""},
      {"name: b", "\"name\" is given twice"},
      {"children: &loop [*loop]", "nested too deeply"},
      {"scale: ]", ""},
  };
  for (const auto& [line, message] : mistakes) {
    const std::string yaml = std::string("name: a\n") + line;
    EXPECT_THAT([&] { Assets::ParseTemplate(yaml); },
                ThrowsMessage<DataError>(HasSubstr(std::string("text:2: ") + message)));
  }
}

}  // namespace
}  // namespace zantrix
