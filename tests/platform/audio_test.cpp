/*
 * Checks which voice ChooseVoice gives a new sound and which playing copy it fades out. The first
 * free voice is taken, or else the one started longest ago. When four copies are already playing,
 * the oldest is faded, unless its voice is the one being taken.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Mixing, AQuickRunOfOneSoundFadesItsOldestCopyInsteadOfStackingUp) {
  // Equal values on purpose: sounds are told apart by address.
  const int pop = 0;
  const int coin = 0;
  const auto playing = [](const int& sound, std::uint64_t started, bool fadingOut = false) {
    return VoiceState{.sound = &sound, .started = started, .playing = true, .fadingOut = fadingOut};
  };
  // Has the lowest start number of all, yet must not count as the oldest copy, since it is not
  // playing.
  const VoiceState idle{.sound = &pop, .started = 1};
  struct Case {
    const char* what;
    std::vector<VoiceState> voices;
    int voice;
    // The index of the copy to fade, or -1 for none.
    int fadeOut;
  };
  const std::vector<Case> cases = {
      {"a free voice", {playing(pop, 2), idle, idle}, 1, -1},
      {"fewer copies than the most", {playing(pop, 2), playing(pop, 3), playing(pop, 4), idle}, 3, -1},
      {"as many copies as the most",
       {playing(pop, 5), playing(pop, 3), playing(coin, 2), playing(pop, 4), playing(pop, 6), idle},
       5,
       1},
      {"a copy that is fading out does not count",
       {playing(pop, 3, true), playing(pop, 4), playing(pop, 5), playing(pop, 6), idle},
       4,
       -1},
      {"no free voice", {playing(coin, 7), playing(coin, 2), playing(pop, 3)}, 1, -1},
      {"no free voice, and the oldest is the copy",
       {playing(pop, 2), playing(pop, 3), playing(pop, 4), playing(pop, 5)},
       0,
       -1},
  };
  for (const Case& test : cases) {
    const VoiceChoice choice = ChooseVoice(test.voices, &pop);
    EXPECT_EQ(choice.voice, test.voice) << test.what;
    EXPECT_EQ(choice.fadeOut, test.fadeOut) << test.what;
  }
}

}  // namespace
}  // namespace platform
