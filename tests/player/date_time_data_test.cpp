/*
 * Runs stored dates of six plain numbers through DateTimeData and back, to show that no field
 * value or added span gives an impossible moment.
 */
#include "player/date_time_data.h"

#include <gtest/gtest.h>

namespace zantrix {
namespace {

using namespace std::chrono_literals;
using Fields = std::array<int, 6>;

DateTimeData Stored(const Fields& fields) {
  DateTimeData data;
  std::tie(data.years, data.months, data.days, data.hours, data.minutes, data.seconds) = std::tuple_cat(fields);
  return data;
}

Fields FieldsOf(const DateTimeData& data) {
  return {data.years, data.months, data.days, data.hours, data.minutes, data.seconds};
}

TEST(DateTimeData, ImpossibleFieldsAreRepairedAndThenClamped) {
  // Each row is what is stored and what comes back. Month 13 and day 32 fall back to 1, while 30
  // February 2028 keeps its month and is clamped to the 29th.
  const std::pair<Fields, Fields> cases[] = {
      {{2027, 1, 31, 23, 59, 59}, {2027, 1, 31, 23, 59, 59}},
      {{0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}},
      {{1, 3, 1, 5, 6, 7}, {1, 3, 1, 5, 6, 7}},
      {{2027, 13, 32, 1, 2, 3}, {2027, 1, 1, 1, 2, 3}},
      {{2028, 2, 30, 24, 75, -1}, {2028, 2, 29, 23, 59, 0}},
      {{2'000'000'000, 4, 31, 0, 0, 0}, {9999, 4, 30, 0, 0, 0}},
  };
  for (const auto& [stored, read] : cases) EXPECT_EQ(FieldsOf(DateTimeData(Stored(stored).ToDateTime())), read);

  // ToDateTime also repairs the object it is called on, so the fields are compared only after the
  // call.
  DateTimeData zeros = Stored({});
  EXPECT_EQ(zeros.ToDateTime(), kEarliestDateTime);
  EXPECT_EQ(FieldsOf(zeros), (Fields{1, 1, 1, 0, 0, 0}));
}

TEST(DateTimeData, AddsFractionsOfMinutesWithoutOverflowing) {
  const DateTimeData start = Stored({2027, 12, 31, 23, 59, 0});
  // 1.51 minutes are 90.6 seconds, which lead to 00:00:30.6 on 1 January; the fields then drop the
  // 0.6.
  EXPECT_EQ(start.AddMinutes(1.51), start.ToDateTime() + 90s + 600ms);
  EXPECT_EQ(FieldsOf(DateTimeData(start.AddMinutes(1.51))), (Fields{2028, 1, 1, 0, 0, 30}));
  EXPECT_EQ(start.AddMinutes(1e300), kLatestDateTime);
  EXPECT_EQ(start.AddMinutes(-1e300), kEarliestDateTime);
}

}  // namespace
}  // namespace zantrix
