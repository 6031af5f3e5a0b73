#include "engine/reflect/json.h"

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

  static constexpr FieldKey kKeys[] = {{"price", "price$"}};
  float price = 4.99f;
  std::string template_ = "none";
  std::optional<int> keepers = 1;
  std::map<int, std::vector<std::shared_ptr<Animal>>> pens;

  FIELDS(Zoo, (), price, template_, keepers, pens)
};

TEST(FieldJson, WritesInListedOrderAndReadsItBack) {
  Global<Types>().Add<Zoo::Bird>();
  Zoo zoo{.keepers = std::nullopt, .pens = {{7, {std::make_shared<Animal>(), std::make_shared<Zoo::Bird>(), nullptr}}}};
  const std::string text = R"({"price$":4.99,"template":"none","keepers":null,)"
                           R"("pens":{"7":[{"legs":4},{"$type":"Zoo.Bird","legs":4,"flies":true},null]}})";
  EXPECT_EQ(ToJsonText(zoo), text);
  EXPECT_EQ(ToJsonText(FromJsonText<Zoo>(text)), text);
}

TEST(FieldJson, ForgivesWhatIsMissingExtraOrConvertible) {
  const auto zoo = FromJsonText<Zoo>(R"({"price$": "2.5", "template": null, "keepers": 3.0, "mood": []})");
  EXPECT_EQ(zoo.price, 2.5f);
  EXPECT_EQ(zoo.template_, "none");
  EXPECT_EQ(zoo.keepers, 3);
}

TEST(FieldJson, RefusesWhatDoesNotFit) {
  Global<Types>().Add<Zoo>();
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

}  // namespace
}  // namespace engine
