/*
 * Turns avatar and frame ids into catalogue entries, and entries into pictures, checking the
 * Facebook sign-in on each call. Lookups return references into the catalogue, which ProfileItem
 * and ProfileSettingPreview keep as pointers, so the lists must stay in place while screens use
 * them. Saving writes the record and then tells the listeners.
 */
#include "meta/profile/profile_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/reflect/types.h"
#include "engine/ui/image.h"
#include "net/sign_in/fb_login_manager.h"
#include "player/database.h"

namespace zantrix {

Sprite ProfileItemData::SpriteRef() const {
  const bool ownPicture = itemType == ProfileItemType::Facebook && FbLoginManager::IsLoginEnabled() &&
                          FbLoginManager::Instance().IsLoggedIn();
  return ownPicture ? FbLoginManager::LoadAvatar() : spriteRef;
}

void ProfileItemData::ShowOn(Image& image) const {
  image.SetSprite(SpriteRef());
  image.SetEnabled(static_cast<bool>(image.GetSprite()));
}

const std::vector<ProfileItemData>& ProfileDataManager::GetDataCollection(ProfileItemType type) {
  return Assets::Data<ProfileDataCollection>("ProfileItemData").GetDataCollection(type);
}

const ProfileItemData& ProfileDataManager::GetItemById(int id, ProfileItemType type) {
  const auto& items = GetDataCollection(type);
  // Frames skip this check, because id 0 means the Facebook picture only among avatars. Signed
  // out, avatar 0 gives the entry at index 1, while an id that no entry has gives the one at index
  // 0.
  if (type != ProfileItemType::Frame && !IsAvatarAvailable(id)) return items.at(kDefaultAvatarId);
  const auto match = std::ranges::find(items, id, &ProfileItemData::id);
  return match != items.end() ? *match : items.at(0);
}

bool ProfileDataManager::IsAvatarAvailable(int id) {
  return id != kFacebookAvatarId || FbLoginManager::Instance().IsLoggedIn();
}

const PlayerProfile& ProfileDataManager::MainPlayerProfile() { return Database::Profile(); }

const ProfileItemData& ProfileDataManager::MainPlayerAvatar() {
  return GetItemById(MainPlayerProfile().avatarId, ProfileItemType::Avatar);
}

const ProfileItemData& ProfileDataManager::MainPlayerFrame() {
  return GetItemById(MainPlayerProfile().frameId, ProfileItemType::Frame);
}

void ProfileDataManager::Save(PlayerProfile profile) {
  // The record is set before the event, because MainProfilePreview reads it back in its handler.
  Database::SetProfile(std::move(profile));
  onMainProfileDataChange.Raise();
}

}  // namespace zantrix
