/*
 * Lets one way on from a level act, and covers the screen while the next level loads. The open
 * choice is a global round number with a taken flag; callbacks remember their round and check both
 * when they run.
 */
#include "level/end/way_out.h"

#include "board/level_manager.h"
#include "level/ads/ads_manager.h"
#include "level/loading/loading.h"
#include "player/database.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

struct Choice {
  int round = 0;
  bool taken = false;
};

}  // namespace

bool WayOut::Taken() { return Global<Choice>().taken; }

Callback WayOut::Once(Owner owner, std::function<void()> act) {
  return {owner, [act = std::move(act), round = Global<Choice>().round] {
            Choice& choice = Global<Choice>();
            // The round is compared first, so a stale callback does not use up the new choice: one
            // made in round 4 that answers in round 5 does nothing and leaves the flag alone.
            if (choice.round == round && !std::exchange(choice.taken, true)) act();
          }};
}

void WayOut::AfterInterstitial(std::string placement, Owner owner, std::function<void()> act) {
  const Callback once = Once(owner, std::move(act));
  // The same callback serves both outcomes; should both arrive, the second finds the choice taken.
  AdsManager::ShowAdsEndgame(std::move(placement), once, once);
}

void WayOut::Reopen() {
  Choice& choice = Global<Choice>();
  choice = {.round = choice.round + 1};
}

Tween WayOut::LoadPlayersLevel(Callback covered) {
  const Ref<Loading> overlay = Loading::Instance();
  const Ref<LevelManager> manager = LevelManager::Instance();
  return Sequence()
      .Append(overlay->Close())
      .Append(overlay->FillAndRest())
      .AppendCallback(manager,
                      [manager, covered] {
                        // What the way out settles and the level that it leads to, dealt, are one save.
                        UserDataManager::Instance().SaveAsOne([&] {
                          covered();
                          manager->LoadLevel(Database::Level());
                        });
                      })
      .Append(overlay->Open());
}

}  // namespace zantrix
