#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "framework/singleton.h"
#include "player/client_data.h"

namespace zantrix {

/// Owns the player's record: loads or makes it, keeps its facts of the device up to date, and saves it.
class UserDataManager : public Singleton<UserDataManager> {
 public:
  static constexpr std::string_view keyClientData = "keyClientData";
  /// Where the SDK's data pool holds the account number.
  static constexpr std::string_view ServerAccountIdKey = "server_account_id";
  /// The store key of the news of a loss that the player has not seen yet, which must outlive a kill.
  static constexpr std::string_view keyUntoldLoss = "keyUntoldLoss";

  /// The record should go to the server now. The server link sends it when it has a session.
  static inline Event<const ClientData&> OnUpdateDataToServer;

  /// The live record. Whoever changes it saves afterwards.
  ClientData& Record();

  /// Raising the sequence marks a change made on this device; adopting the server's copy does not.
  void SaveDataToLocal(bool increaseSequence);
  void UpdateDataToServer();
  void SaveDataToLocalLocalAndServer(bool increaseSequence);
  /// What `change` saves, of the record, in the `KeyValueStore` and in the `Preferences`, is one commit: a killed game
  /// keeps all of it or nothing. The server hears of it only afterwards, since its copy would otherwise bring a part
  /// back. When `change` throws, nothing of it is kept, on disk or in memory, the record included, and the exception
  /// goes on to the caller; so it does when a handler of an event that `change` raises throws.
  void SaveAsOne(const std::function<void()>& change);
  /// Tells the player once, as soon as they can see it, that something kept on the device was lost: `news` says what,
  /// in their words. It is stored until then, since what was lost may be saved over before. News that comes while
  /// other news waits joins it on a line of its own, unless the same news waits already, so that one notice tells of
  /// every loss.
  void TellOfLoss(std::string_view news);

  /// The server has accepted a login since this manager was made.
  bool LoginSuccess() const { return loginSuccess; }
  void SetLoginSuccess() { loginSuccess = true; }

  // None of these setters saves.
  const std::string& FB_id() { return Record().userInfo.fb_id; }
  void SetFB_id(std::string id) { Record().userInfo.fb_id = std::move(id); }
  const std::string& Gg_id() { return Record().userInfo.google_id; }
  void SetGg_id(std::string id) { Record().userInfo.google_id = std::move(id); }
  const std::string& Apple_id() { return Record().userInfo.apple_id; }
  void SetApple_id(std::string id) { Record().userInfo.apple_id = std::move(id); }
  /// A social account is bound.
  bool DataBinded() { return !FB_id().empty() || !Gg_id().empty() || !Apple_id().empty(); }
  int LastVersionOfLevel() { return Record().apkInfo.last_version_of_level; }
  void SetLastVersionOfLevel(int version) { Record().apkInfo.last_version_of_level = version; }
  int OriginalVersionOfLevel() { return Record().apkInfo.original_version_of_level; }
  void SetOriginalVersionOfLevel(int version) { Record().apkInfo.original_version_of_level = version; }

  // As they are now, whatever the record holds.
  static ApkInfo GetApkInfo();
  static std::string GetAdvertisingID();
  static std::string DeviceUniqueIdentifier();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Load();
  void Repair();
  /// `code` tells the repairs apart in the log.
  void NoteRepair(std::string_view code);
  Routine PushRepairsAfterLogin();
  Routine AwaitAccountNumber();
  /// Tells the SDK, for its logs, which account the record now belongs to. An account that is being replaced stays
  /// named until the new one has its number.
  void PublishAccountNumber();
  /// Tells the player once, where they can see it, what was found lost or that the record does not reach the disk.
  void WarnIfUnsaved();

  /// Loaded on first use, which may come before this component's turn to wake.
  std::optional<ClientData> clientData;
  bool loginSuccess = false;
  /// A repair changed the record, and the server has yet to hear of it.
  bool hasChange = false;
  bool savingAsOne = false;
  bool warnedOfUnsaved = false;
  /// What was found lost and is not told yet; empty when nothing was.
  std::string lostNews;
  int publishedAccount = 0;
  std::string firstScene;

  FIELDS(UserDataManager, (Component))
};

}  // namespace zantrix
