/*
 * Saves values under keys and loads them back, both directly and in serialized form, and checks
 * what comes back for absent, mismatched and damaged entries. A logger that records its calls
 * shows which value each save replaced.
 */
#include "framework/resource.h"

#include <gmock/gmock.h>

#include "framework/prelude.h"

namespace zantrix {
namespace {

struct Score {
  std::string name;
  std::vector<int> points;

  bool operator==(const Score&) const = default;
  FIELDS(Score, (), name, points)
};

template <class T>
struct Changes : ILogger<T> {
  void Log(const T& before, const T& after) override { seen.emplace_back(before, after); }
  std::vector<std::pair<T, T>> seen;
};

TEST(Resource, LoadsWhatWasSavedAndOtherwiseTheDefault) {
  EXPECT_TRUE(Resource<bool>::Load("flag", true));
  // Loading a default must not store it.
  EXPECT_FALSE(Preferences::Has("flag"));

  Resource<bool>::Save("flag", false);
  Resource<float>::Save("volume", 0.1f);
  Resource<Score>::SaveAndSerialized("score", {"Ada", {3, 1}});

  EXPECT_FALSE(Resource<bool>::Load("flag", true));
  EXPECT_EQ(Resource<float>::Load("volume", 1), 0.1f);
  // The entry holds a float, so asking for an int gives the default and no conversion.
  EXPECT_EQ(Resource<int>::Load("volume", 7), 7);
  EXPECT_EQ(Resource<Score>::LoadAndDeserialize("score", {}), (Score{"Ada", {3, 1}}));
  EXPECT_EQ(Resource<Score>::LoadAndDeserialize("missing", {"nobody"}).name, "nobody");

  // Damaged bytes raise an error, unlike a missing key, which quietly gives the default.
  Preferences::SetBytes("score", {0xff, 0xff});
  EXPECT_THROW(Resource<Score>::LoadAndDeserialize("score", {}), DataError);
}

TEST(Resource, ALoggerSeesTheValueBeforeAndAfter) {
  using testing::ElementsAre, testing::Pair;
  Changes<int> plain;
  Changes<int> serialized;
  for (const int value : {4, 9}) {
    Resource<int>::Save("plain", value, &plain);
    Resource<int>::SaveAndSerialized("serialized", value, &serialized);
  }
  // Nothing was stored before the first save, so the logger sees 0 as the old value.
  EXPECT_THAT(plain.seen, ElementsAre(Pair(0, 4), Pair(4, 9)));
  EXPECT_EQ(serialized.seen, plain.seen);
}

}  // namespace
}  // namespace zantrix
