/*
 * Shows catalogue entries as items in rows of fixed size. ItemScroll hands a row its entries, the
 * row gives one to each item, and a tap raises the static event of the avatar or frame list, which
 * the popup and its preview follow.
 */
#include "meta/profile/profile_item.h"

#include <algorithm>

#include "meta/profile/item_scroll.h"
#include "net/sign_in/fb_login_manager.h"
#include "net/sign_in/fb_login_screens.h"

namespace zantrix {

void ProfileItem::OnCreate() {
  button->onClick.Subscribe(this, [this] { OnItemSelect(); });
  FbLoginManager::OnDownloadedAvatar.Subscribe(this, [this](bool /*saved*/) {
    // A download may finish before Init has given this item an entry.
    if (itemData) itemData->ShowOn(*image);
  });
}

void ProfileItem::Init(const ProfileItemData& entry, bool selectable) {
  itemData = &entry;
  entry.ShowOn(*image);
  button->SetInteractable(selectable);
  effectManager->Set([selectable](UIEffect& effect) { effect.SetEnabled(!selectable); });
}

// A Facebook entry counts as an avatar once the player is signed in; before that, a tap opens the
// login popup and leaves the choice alone.
void ProfileItem::OnItemSelect() {
  if (itemData->itemType == ProfileItemType::Frame) {
    ProfileFrameScroll::OnFrameItemSelect.Raise(*this);
  } else if (itemData->itemType == ProfileItemType::Avatar || FbLoginManager::Instance().IsLoggedIn()) {
    ProfileAvatarScroll::OnAvatarItemSelect.Raise(*this);
  } else {
    PopUp::Show<FbLoginPopUp>();
  }
}

std::span<const Ref<ProfileItem>> ProfileItemGroup::Init(std::span<const ProfileItemData> entries) {
  // With four items and two entries, two items are shown and two hidden. Entries beyond the row's
  // size are left for the caller to place.
  const std::size_t used = std::min(entries.size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->GetNode().SetActive(i < used);
    if (i >= used) continue;
    items[i]->Init(entries[i], entries[i].itemType != ProfileItemType::Facebook || FbLoginManager::IsLoginEnabled());
  }
  // The span views this row's own vector, so a caller that keeps the items copies the refs, as
  // ItemScroll::Fill does.
  return std::span(items).first(used);
}

}  // namespace zantrix
