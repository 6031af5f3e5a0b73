#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "framework/prelude.h"
#include "player/game_data.h"

namespace engine {
class Image;
}  // namespace engine

namespace zantrix {

enum class ProfileItemType { Avatar, Frame, Facebook };
ENUM_NAMES(ProfileItemType, Avatar, Frame, Facebook)

/// An avatar or a frame of the catalogue.
struct ProfileItemData {
  /// The Facebook entry gives the player's own picture while they are signed in, and none until that has arrived.
  Sprite SpriteRef() const;
  /// Puts the picture on an image, which is hidden when there is none.
  void ShowOn(Image& image) const;

  int id = 0;
  ProfileItemType itemType = ProfileItemType::Avatar;
  Sprite spriteRef;

  FIELDS(ProfileItemData, (), id, itemType, spriteRef)
};

/// The catalogue. The first entry of each list stands in for an unknown id.
struct ProfileDataCollection {
  const std::vector<ProfileItemData>& GetDataCollection(ProfileItemType type) const {
    return type == ProfileItemType::Frame ? frameCollection : avatarCollection;
  }

  std::vector<ProfileItemData> avatarCollection;
  std::vector<ProfileItemData> frameCollection;

  FIELDS(ProfileDataCollection, (), avatarCollection, frameCollection)
};

/// Resolves ids against the catalogue, and saves the player's profile.
class ProfileDataManager {
 public:
  static constexpr int kFacebookAvatarId = 0;
  /// The id, and the place in the list, of the avatar that stands in for the Facebook picture.
  static constexpr int kDefaultAvatarId = 1;

  static inline Event<> onMainProfileDataChange;

  static const std::vector<ProfileItemData>& GetDataCollection(ProfileItemType type);
  static const ProfileItemData& GetItemById(int id, ProfileItemType type);
  /// False for the Facebook picture while the player is signed out.
  static bool IsAvatarAvailable(int id);

  static const PlayerProfile& MainPlayerProfile();
  static const ProfileItemData& MainPlayerAvatar();
  static const ProfileItemData& MainPlayerFrame();
  static void Save(PlayerProfile profile);
};

}  // namespace zantrix
