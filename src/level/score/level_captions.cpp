/*
 * Writes level numbers into captions: LevelText when enabled and on each LevelSignal,
 * UILevelDisplay only when enabled.
 */
#include "level/score/level_captions.h"

#include "board/level_manager.h"
#include "engine/ui/text.h"
#include "meta/coins/amount.h"
#include "player/database.h"

namespace zantrix {

void LevelText::UpdateUI() {
  // Without a manager the text stays as it is until a later update.
  if (const auto manager = LevelManager::Instance()) {
    Get<Text>()->SetText(prefix + std::to_string(manager->CurrentLevelIndex()));
  }
}

bool LevelText::OnSignal(const LevelSignal&) {
  UpdateUI();
  return true;
}

void UILevelDisplay::OnEnable() { levelNumber->SetText(FormatAmount(Database::Level())); }

}  // namespace zantrix
