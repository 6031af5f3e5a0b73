/*
 * Lays catalogue entries out over rows, then raises the select event for the item that matches the
 * profile draft, so filling a list reaches the same listeners as a tap.
 */
#include "meta/profile/item_scroll.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "meta/profile/profile_settings_popup.h"

namespace zantrix {

ProfileItem& ItemScroll::Fill(ProfileItemType type, int chosenId) {
  const std::span entries(ProfileDataManager::GetDataCollection(type));
  std::vector<Ref<ProfileItem>> items;
  // Each row takes what the earlier ones left: seven entries over rows of three give 3, 3 and 1. A
  // row must hold at least one item, or the loop would not end.
  for (std::size_t row = 0; items.size() < entries.size(); ++row) {
    std::ranges::copy(Row(row).Init(entries.subspan(items.size())), std::back_inserter(items));
  }
  const auto chosen = std::ranges::find(items, chosenId, [](const auto& item) { return item->ItemData().id; });
  return chosen != items.end() ? **chosen : *items.at(0);
}

// `index` may be at most the current number of rows; asking for the next one creates it.
ProfileItemGroup& ItemScroll::Row(std::size_t index) {
  if (index == itemGroups.size()) itemGroups.emplace_back(Instantiate(*itemGroupTemplate, itemHolder.Get()));
  return *itemGroups[index];
}

void ProfileAvatarScroll::InitItems() {
  OnAvatarItemSelect.Raise(Fill(ProfileItemType::Avatar, ProfileSettingsPopUp::Draft().avatarId));
}

void ProfileFrameScroll::InitItems() {
  OnFrameItemSelect.Raise(Fill(ProfileItemType::Frame, ProfileSettingsPopUp::Draft().frameId));
}

}  // namespace zantrix
