/*
 * Checks how reflected types are written to and read from JSON. The strict reader fills gaps with
 * defaults, converts what it can and throws on what does not fit. The keeping reader takes the
 * fields that can be read, restores defaults for the rest and lists what was lost.
 */
#include "engine/reflect/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "engine/reflect/types.h"

namespace engine {
namespace {

struct Animal {
  virtual ~Animal() = default;
  int legs = 4;

  FIELDS(Animal, (), legs)
};

struct Zoo {
  struct Bird : Animal {
    bool flies = true;

    FIELDS(Bird, (Animal), flies)
  };

  // Gives the field price the key "price$", which could not be a portable C++ name.
  static constexpr FieldKey kKeys[] = {{"price", "price$"}};
  float price = 4.99f;
  // The trailing underscore avoids the C++ keyword and is left out of the JSON key.
  std::string template_ = "none";
  std::optional<int> keepers = 1;
  std::map<int, std::vector<std::shared_ptr<Animal>>> pens;

  FIELDS(Zoo, (), price, template_, keepers, pens)
};

TEST(FieldJson, WritesInListedOrderAndReadsItBack) {
  Global<Types>().Add<Zoo::Bird>();
  // The plain Animal is written without "$type", because it is exactly what the list declares. The
  // Bird needs one, and its name includes the enclosing class.
  Zoo zoo{.keepers = std::nullopt, .pens = {{7, {std::make_shared<Animal>(), std::make_shared<Zoo::Bird>(), nullptr}}}};
  const std::string text = R"({"price$":4.99,"template":"none","keepers":null,)"
                           R"("pens":{"7":[{"legs":4},{"$type":"Zoo.Bird","legs":4,"flies":true},null]}})";
  EXPECT_EQ(ToJsonText(zoo), text);
  EXPECT_EQ(ToJsonText(FromJsonText<Zoo>(text)), text);
}

TEST(FieldJson, ForgivesWhatIsMissingExtraOrConvertible) {
  // A number in quotes is converted, null leaves the text at its default, 3.0 passes as a whole
  // number, and the unknown key is ignored.
  const auto zoo = FromJsonText<Zoo>(R"({"price$": "2.5", "template": null, "keepers": 3.0, "mood": []})");
  EXPECT_EQ(zoo.price, 2.5f);
  EXPECT_EQ(zoo.template_, "none");
  EXPECT_EQ(zoo.keepers, 3);
}

TEST(FieldJson, RefusesWhatDoesNotFit) {
  // Makes "Zoo" a known type, so that it is refused for not being an Animal, unlike the unknown
  // "Dragon".
  Global<Types>().Add<Zoo>();
  // 4294967296 is 2^32 and does not fit an int, and 1e300 is beyond a float. The last text nests
  // 100000 deep and must end in an error, not a stack overflow.
  const std::string texts[] = {
      "{",
      "[]",
      R"({"keepers": 1.5})",
      R"({"keepers": 4294967296})",
      R"({"price$": 1e300})",
      R"({"template": {}})",
      R"({"pens": {"x": []}})",
      R"({"pens": {"1": [{"$type": "Dragon"}]}})",
      R"({"pens": {"1": [{"$type": "Zoo"}]}})",
      std::string(100000, '[') + std::string(100000, ']'),
  };
  for (const std::string& text : texts) EXPECT_THROW(FromJsonText<Zoo>(text), DataError) << text.substr(0, 50);
}

struct Park {
  int gates = 2;
  Zoo zoo;
  std::vector<int> paths = {1};

  FIELDS(Park, (), gates, zoo, paths)
};

TEST(FieldJson, KeepingTakesEveryFieldThatReadsAndPutsBackTheRest) {
  std::vector<std::string> lost;
  // Nested objects are rescued field by field, but lists and maps come back whole or not at all:
  // the good 4 and the first animal are given up with their faulty neighbours.
  const auto park = FromJsonKeeping<Park>(ParseJson(R"({"gates": 1.5, "paths": [4, "x"], "extra": 1,
      "zoo": {"price$": 3, "keepers": "x", "template": "big", "pens": {"1": [{"legs": 2}, {"legs": []}]}}})"),
                                          lost);
  EXPECT_EQ(park.gates, 2);
  EXPECT_EQ(park.paths, std::vector{1}) << "a list is not left half read";
  EXPECT_EQ(park.zoo.price, 3);
  EXPECT_EQ(park.zoo.template_, "big");
  EXPECT_EQ(park.zoo.keepers, 1);
  EXPECT_TRUE(park.zoo.pens.empty());
  // Losses follow the order of the fields, not of the text, so paths comes last. The key "extra"
  // is not reported, because no known field of its object is missing.
  EXPECT_THAT(lost, testing::ElementsAre(testing::StartsWith("gates: "), testing::StartsWith("zoo.keepers: "),
                                         testing::StartsWith("zoo.pens: "), testing::StartsWith("paths: ")));

  // A damaged name leaves a key that is not known where a known one is missing; a key that is only extra is fine.
  FromJsonKeeping<Park>(ParseJson(R"({"gatez": 1, "zoo": {"keeperz": 3}, "paths": []})"), lost);
  // The list is replaced and not extended, so the four earlier losses are gone.
  EXPECT_THAT(lost, testing::ElementsAre(testing::StartsWith("gatez: "), testing::StartsWith("zoo.keeperz: ")));
  // Nothing can be rescued when the root is not an object, so even the keeping reader throws.
  EXPECT_THROW(FromJsonKeeping<Park>(ParseJson("[]"), lost), DataError);
}

}  // namespace
}  // namespace engine
