/*
 * Spawns and runs the test cards. Play sets up a full-screen card, OnUpdate counts it down, and
 * the timer and the close button both end in Close. The banner reserves a footer while it lives.
 */
#include "sandbox/ad_cards.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace zantrix {

void AdCard::Play(std::string_view network, bool rewarded, Handler<bool> onClosed) {
  AdCard& card = *Assets::Spawn("Sandbox/AdCard").Get<AdCard>();
  card.GetNode().MakePersistent();
  card.onClosed = std::move(onClosed);
  card.source->SetText(fmt::format("{} sandbox", network));
  card.promise->SetActive(rewarded);
  card.close->onClick.Subscribe(card, [&card] { card.Close(false); });
}

void AdCard::OnUpdate() {
  elapsed += Time::UnscaledDelta();
  progress->SetFillAmount(elapsed / duration);
  // Rounded up, so with a duration of 3 the card shows 3 at 0.5 seconds and 1 at 2.5.
  countdown->SetText(fmt::format("{}", std::ceil(duration - elapsed)));
  if (elapsed >= duration) Close(true);
}

void AdCard::Close(bool watchedToTheEnd) {
  GetNode().DestroyNow();
  onClosed(watchedToTheEnd);
}

void AdBanner::OnCreate() {
  GetNode().MakePersistent();
  Screen::SetFooter(strip->Size().y);
}

void AdBanner::OnDestroy() { Screen::SetFooter(0); }

}  // namespace zantrix
