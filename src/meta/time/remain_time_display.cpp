/*
 * Writes the countdown's remaining time into a text, with a font size for each form.
 */
#include "meta/time/remain_time_display.h"

#include <algorithm>
#include <utility>

#include "engine/ui/text.h"

namespace zantrix {

void RemainTimeDisplay::OnCreate() { timeText = Get<Text>(); }

void RemainTimeDisplay::SetupTargetTime(std::unique_ptr<ITargetTimeStrategy> strategy) {
  MonoCountdown::SetupTargetTime(std::move(strategy));
  // Only a waiting display needs a start; a running one finds the new target at its next step.
  if (nonTarget) StartCountDown();
}

void RemainTimeDisplay::StartCountDown() {
  nonTarget = !HasTarget();
  // The base loop shows nothing without a target, so the zero is drawn here.
  if (nonTarget && ActiveAndEnabled()) ShowMinuteSecondText({});
  MonoCountdown::StartCountDown();
}

void RemainTimeDisplay::ShowDaysText(TimeSpan remain) { Show(DaysText(remain), DaysSize); }

void RemainTimeDisplay::ShowHourMinuteText(TimeSpan remain) { Show(HourMinuteText(remain), HMSize); }

void RemainTimeDisplay::ShowMinuteSecondText(TimeSpan remain) {
  // An end that went by between two steps leaves a negative remainder.
  Show(MinuteSecondText(std::max(remain, TimeSpan::zero())), MSSize);
}

void RemainTimeDisplay::Show(std::string text, int fontSize) {
  timeText->SetFontSize(static_cast<float>(fontSize));
  timeText->SetText(std::move(text));
}

}  // namespace zantrix
