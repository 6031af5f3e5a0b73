#pragma once

#include <string>

#include "meta/time/countdown.h"
#include "meta/time/show_time.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

/// A countdown that shows what remains in the text of its node: "2D", "03H:07M" or "04M:09S".
class RemainTimeDisplay : public MonoCountdown {
 public:
  /// A display that was waiting for a target starts at once.
  void SetupTargetTime(std::unique_ptr<ITargetTimeStrategy> strategy) override;
  void StartCountDown() override;

 protected:
  void OnCreate() override;

  void ShowDaysText(TimeSpan remain) final;
  void ShowHourMinuteText(TimeSpan remain) final;
  void ShowMinuteSecondText(TimeSpan remain) final;

  virtual std::string DaysText(TimeSpan remain) const { return ShowTime::GetDay(remain); }
  virtual std::string HourMinuteText(TimeSpan remain) const { return ShowTime::GetHourMinutes(remain); }
  virtual std::string MinuteSecondText(TimeSpan remain) const { return ShowTime::GetMinutesSeconds(remain); }

 private:
  void Show(std::string text, int fontSize);

  /// The font sizes of the three forms.
  int DaysSize = 50;
  int HMSize = 30;
  int MSSize = 30;

  Ref<Text> timeText;
  /// Started without a target, and waiting for one.
  bool nonTarget = false;

  FIELDS(RemainTimeDisplay, (MonoCountdown), DaysSize, HMSize, MSSize)
};

/// A display with suffixes of its own, which shows the hours beside the days.
class SuffixRemainTimeDisplay : public RemainTimeDisplay {
 private:
  std::string DaysText(TimeSpan remain) const override { return Format().GetDayHour(remain); }
  std::string HourMinuteText(TimeSpan remain) const override { return Format().GetHourMinutes(remain); }
  std::string MinuteSecondText(TimeSpan remain) const override { return Format().GetMinutesSeconds(remain); }
  ShowSuffixTime Format() const { return {daySuffix, hourSuffix, minuteSuffix, secondSuffix}; }

  std::string daySuffix;
  std::string hourSuffix;
  std::string minuteSuffix;
  std::string secondSuffix;

  FIELDS(SuffixRemainTimeDisplay, (RemainTimeDisplay), daySuffix, hourSuffix, minuteSuffix, secondSuffix)
};

}  // namespace zantrix
