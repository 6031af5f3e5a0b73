#include "player/user_data_manager.h"

#include <limits>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/device/key_value_store.h"
#include "engine/device/preferences.h"
#include "framework/popups/noti_popup.h"
#include "player/current_facts.h"
#include "player/stored_record.h"
#include "sdk/analytics/start_up_steps.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/device_info.h"
#include "sdk/core/varnok_main.h"

namespace zantrix {
namespace {

constexpr std::string_view kNameAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kNameLength = 7;
constexpr std::size_t kShortestDeviceId = 4;
constexpr float kWarningSeconds = 4;
constexpr auto kUnsavedWarning = "Your progress cannot be saved";
constexpr auto kLostWarning = "Your saved game was damaged";
constexpr auto kPartLostWarning = "Part of your saved game was damaged";
constexpr auto kSettingsLostWarning = "Some of your settings were lost";

std::string RandomDisplayName() {
  std::string name = "Player_";
  for (int i = 0; i < kNameLength; ++i) name += Random::Cosmetic().Pick(kNameAlphabet);
  return name;
}

ClientData NewUserRecord() {
  return {.deviceInfo = CurrentDeviceInfo(),
          .userInfo = {.device_id = UserDataManager::DeviceUniqueIdentifier(),
                       .displayName = RandomDisplayName(),
                       .advertising_id = UserDataManager::GetAdvertisingID()},
          .apkInfo = CurrentApkInfo(),
          .thirdPartyData = CurrentThirdPartyData()};
}

}  // namespace

void UserDataManager::OnCreate() {
  Singleton::OnCreate();
  if (!IsAlive()) return;
  // The login and the pending repairs last as long as the run, not the scene.
  GetNode().MakePersistent();
  // The first scene is over too soon to show the news. The manager is made in it, or before it when the record is
  // set up before the game starts.
  firstScene = Scenes::Current();
  Record();
  Scenes::OnLoaded.Subscribe(this, [this](const std::string& scene) {
    if (firstScene.empty()) firstScene = scene;
    WarnIfUnsaved();
  });
}

void UserDataManager::WarnIfUnsaved() {
  if (firstScene.empty() || Scenes::Current() == firstScene || Scenes::Loading()) return;
  if (!lostNews.empty()) {
    NotiPopUp::Flash(std::exchange(lostNews, {}), kWarningSeconds);
    KeyValueStore::Delete(keyUntoldLoss);
  } else if (!warnedOfUnsaved && !KeyValueStore::Keeps()) {
    warnedOfUnsaved = true;
    NotiPopUp::Flash(kUnsavedWarning, kWarningSeconds);
  }
}

void UserDataManager::OnLateUpdate() {
  if (!warnedOfUnsaved) WarnIfUnsaved();
}

void UserDataManager::TellOfLoss(std::string_view news) {
  // Every loss found before the news is shown is told in it, a line each.
  if (lostNews.find(news) != std::string::npos) return;
  lostNews += fmt::format("{}{}", lostNews.empty() ? "" : "\n", news);
  KeyValueStore::Set(keyUntoldLoss, lostNews);
  WarnIfUnsaved();
}

void UserDataManager::OnStart() {
  if (hasChange) StartRoutine(PushRepairsAfterLogin());
  StartRoutine(AwaitAccountNumber());
  varnok::VarnokMain::Init();
}

ClientData& UserDataManager::Record() {
  if (!clientData) {
    Load();
    Repair();
  }
  return *clientData;
}

void UserDataManager::SaveDataToLocal(bool increaseSequence) {
  ClientData& record = Record();
  if (increaseSequence && record.sequence < std::numeric_limits<int>::max()) ++record.sequence;
  StoredRecord::Write(record);
  // A sign-in or a change of server that takes over another account ends in a save.
  PublishAccountNumber();
  WarnIfUnsaved();
}

void UserDataManager::UpdateDataToServer() {
  if (!savingAsOne) OnUpdateDataToServer.Raise(Record());
}

void UserDataManager::SaveDataToLocalLocalAndServer(bool increaseSequence) {
  SaveDataToLocal(increaseSequence);
  UpdateDataToServer();
}

void UserDataManager::SaveAsOne(const std::function<void()>& change) {
  const bool nested = std::exchange(savingAsOne, true);
  // The stores undo their own part of a change that fails.
  ClientData before = Record();
  try {
    KeyValueStore::Together(change);
  } catch (...) {
    *clientData = std::move(before);
    savingAsOne = nested;
    throw;
  }
  savingAsOne = nested;
  WarnIfUnsaved();
  UpdateDataToServer();
}

ApkInfo UserDataManager::GetApkInfo() { return CurrentApkInfo(); }

std::string UserDataManager::GetAdvertisingID() { return varnok::VarnokAdvertisingId::AdvertisingId(); }

std::string UserDataManager::DeviceUniqueIdentifier() {
  std::string id = varnok::VDeviceInfoRepo::GetDeviceId();
  Log::Info("deviceID___{}", id);
  Log::Info("device ID___{}", id);
  return id;
}

void UserDataManager::Load() {
  lostNews = KeyValueStore::Get(keyUntoldLoss).value_or("");
  if (!StoredRecord::Exists()) {
    if (KeyValueStore::LostSome() || StoredRecord::Emptied()) TellOfLoss(kLostWarning);
    clientData = NewUserRecord();
    SaveDataToLocal(true);
  } else {
    bool lostSome = false;
    clientData = StoredRecord::Read(lostSome);
    if (!clientData) {
      TellOfLoss(kLostWarning);
      clientData = NewUserRecord();
    } else if (lostSome) {
      TellOfLoss(kPartLostWarning);
    }
  }
  // The level in progress, the settings and what has been shown are kept there.
  if (Preferences::LostSome()) TellOfLoss(kSettingsLostWarning);
}

void UserDataManager::Repair() {
  ClientData& record = *clientData;
  if (record.userInfo.device_id.size() < kShortestDeviceId) {
    record.userInfo.device_id = DeviceUniqueIdentifier();
    NoteRepair("104");
  }
  if (record.userInfo.advertising_id.empty()) {
    record.userInfo.advertising_id = GetAdvertisingID();
    NoteRepair("111");
  }
  if (DeviceInfo device = CurrentDeviceInfo();
      record.deviceInfo.platform.empty() || record.deviceInfo.deviceModel != device.deviceModel) {
    record.deviceInfo = std::move(device);
    NoteRepair("130");
  }
  if (ApkInfo build = CurrentApkInfo();
      record.apkInfo.app_version.empty() || record.apkInfo.app_version != build.app_version) {
    record.apkInfo = std::move(build);
    NoteRepair("139");
  }
  if (record.thirdPartyData.firebase_data.token.empty() || record.thirdPartyData.appsflyer_data.appsflyerID.empty()) {
    record.thirdPartyData = CurrentThirdPartyData();
    SaveDataToLocal(true);
  }
}

void UserDataManager::NoteRepair(std::string_view code) {
  hasChange = true;
  Log::Warning("{}", code);
}

Routine UserDataManager::PushRepairsAfterLogin() {
  co_await Until([this] { return loginSuccess; });
  SaveDataToLocalLocalAndServer(true);
}

Routine UserDataManager::AwaitAccountNumber() {
  co_await Until([this] { return Record().userInfo.code != 0; });
  PublishAccountNumber();
}

void UserDataManager::PublishAccountNumber() {
  const int code = Record().userInfo.code;
  if (code == 0 || code == publishedAccount) return;
  publishedAccount = code;
  varnok::VDataPool::Instance().Save(std::string(ServerAccountIdKey), std::to_string(code));
}

}  // namespace zantrix
