/*
 * Places a countdown beside a Text, gives it a target time and checks the text and the number of
 * expiries as the simulated clock moves. Calendar::Skip jumps the clock in one go, while
 * driver.Wait lets the game run through the time, so the tests can combine sleeping through a
 * moment with playing through it.
 */
#include "meta/time/countdown.h"

#include "engine/ui/text.h"
#include "meta/time/remain_time_display.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;

class Countdown : public SceneTest {
 protected:
  // May be called repeatedly in one test: the references move on to the new node, while expiries
  // keeps adding up.
  void Place(std::string_view component) {
    Node& node = Spawn(fmt::format("components: {{Text: {{}}, {}}}", component));
    countdown = node.Get<MonoCountdown>();
    text = node.Get<Text>();
    countdown->RegistryExpireTime({node, [this] { ++expiries; }});
  }

  // A negative span gives a target that has already passed.
  void Target(TimeSpan ahead) {
    countdown->SetupTargetTime(std::make_unique<CustomTargetTime>(Calendar::Now() + ahead));
  }

  Ref<MonoCountdown> countdown;
  Ref<Text> text;
  int expiries = 0;
};

TEST_F(Countdown, TheFormFollowsWhatRemains) {
  const auto plain = "RemainTimeDisplay: {HMSize: 40}";
  const auto suffixed = "SuffixRemainTimeDisplay: {daySuffix: d, hourSuffix: h, minuteSuffix: m, secondSuffix: s}";
  // The plain form drops the hours once days remain, so 53h reads 2D, while the suffixed one keeps
  // them as 2d:05h. Fractions are cut off, not rounded: an hour less a millisecond is 59M:59S. A
  // past target reads zero.
  const struct {
    const char* component;
    TimeSpan ahead;
    const char* text;
    float size;
  } cases[] = {{plain, 53h, "2D", 50},
               {plain, 3h + 7min, "03H:07M", 40},
               {plain, 1h - 1ms, "59M:59S", 30},
               {plain, -90min, "00M:00S", 30},
               {suffixed, 53h, "2d:05h", 50},
               {suffixed, 1h, "01h:00m", 30},
               {suffixed, 4min + 9s, "04m:09s", 30}};
  for (const auto& expected : cases) {
    Place(expected.component);
    Target(expected.ahead);
    countdown->StartCountDown();
    EXPECT_EQ(text->GetText(), expected.text);
    EXPECT_EQ(text->FontSize(), expected.size) << expected.text;
  }
}

TEST_F(Countdown, ADisplayWaitsForATargetCountsDownAndExpiresOnce) {
  Place("RemainTimeDisplay: {targetTimeStrategy: null, hasLoop: false}");
  EXPECT_EQ(text->GetText(), "00M:00S");

  Target(1h + 5300ms);
  EXPECT_EQ(text->GetText(), "01H:00M");
  // The text moves once a second: the last tick, at 10 seconds, saw 59 min 55.3 s left, although
  // 54.8 s remain by the end of the wait.
  driver.Wait(10.5f);
  EXPECT_EQ(text->GetText(), "59M:55S");

  // Starting again must not leave two countdowns running.
  Calendar::Skip(59min + 50s);
  // About 4.8 seconds are left here, so the wait of 4 ends just short of the expiry and the next
  // one passes it.
  countdown->StartCountDown();
  driver.Wait(4);
  EXPECT_EQ(expiries, 0);
  driver.Wait(10);
  EXPECT_EQ(expiries, 1);
  EXPECT_EQ(text->GetText(), "00M:00S");
}

TEST_F(Countdown, ARunningDisplayPicksUpALaterTargetAndStopsWithoutOne) {
  Place("RemainTimeDisplay: {targetTimeStrategy: null}");
  Target(30min);
  // Replaces the target of the running countdown; 90 minutes less the wait reads 01H:29M, where
  // the first target would have read 28 or 29 minutes.
  Target(90min);
  driver.Wait(1.5f);
  EXPECT_EQ(text->GetText(), "01H:29M");

  Target(-1s);
  countdown->StartCountDown();
  // The target is already past, so a countdown that kept running would expire within the wait
  // below.
  countdown->SetupTargetTime(nullptr);
  driver.Wait(5);
  EXPECT_EQ(expiries, 0);
}

TEST_F(Countdown, ALoopOnAPastTargetExpiresEveryTwoSecondsUntilDisabled) {
  Place("RemainTimeCountdown: {targetTimeStrategy: {CustomTargetTime: {customTime: 0}}}");
  driver.Wait(6);
  // Six seconds at one expiry every two seconds.
  EXPECT_EQ(expiries, 3);
  countdown->GetNode().SetActive(false);
  driver.Wait(6);
  EXPECT_EQ(expiries, 3);
}

TEST_F(Countdown, ADailyTargetExpiresOncePerMidnightEvenWhenTheGameSleepsThroughIt) {
  Place("RemainTimeCountdown: {targetTimeStrategy: DailyTargetTime}");
  int midnights = 0;
  // The steps meet midnight at every phase of a second, and lastly not at all.
  for (const TimeSpan ahead : {15'000ms, 15'010ms, 15'250ms, 15'500ms, 15'750ms, 15'990ms, TimeSpan(-5h)}) {
    // Leaves exactly the given span until midnight, which the 30 seconds then cross. The last case
    // jumps to five hours after midnight, and that missed midnight must still count once.
    Calendar::Skip(DailyTargetTime().RemainTime() - ahead);
    driver.Wait(30);
    EXPECT_EQ(expiries, ++midnights) << ahead.count();
  }
}

TEST_F(Countdown, AClockHandTicksAQuarterTurnEverySecond) {
  Node& hand = Spawn("components: {ClockHand: {clockHand: '@'}}");
  driver.Step();
  for (int tick = 1; tick <= 6; ++tick) {
    driver.Wait(1);
    // Comparing a turned axis and not the angle makes full turns equal, so tick 5 expects the same
    // direction as tick 1. The tolerance of 0.25 on a unit vector is about 14 degrees.
    const Vec3 expected = FromEuler({0, 0, 90 * tick}) * Vec3(1, 0, 0);
    EXPECT_LT(glm::distance(hand.LocalRotation() * Vec3(1, 0, 0), expected), 0.25f) << tick;
  }
}

}  // namespace
}  // namespace zantrix
