#include "player/user_data_manager.h"

#include <limits>

#include "engine/core/random.h"
#include "player/stored_record.h"

namespace zantrix {
namespace {

constexpr std::string_view kNameAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kNameLength = 7;

std::string RandomDisplayName() {
  std::string name = "Player_";
  for (int i = 0; i < kNameLength; ++i) name += Random::Cosmetic().Pick(kNameAlphabet);
  return name;
}

ClientData NewUserRecord() { return {.userInfo = {.displayName = RandomDisplayName()}}; }

}  // namespace

void UserDataManager::OnCreate() {
  Singleton::OnCreate();
  if (!IsAlive()) return;
  // The login and the pending repairs last as long as the run, not the scene.
  GetNode().MakePersistent();
  Record();
}

void UserDataManager::OnStart() {
  if (hasChange) StartRoutine(PushRepairsAfterLogin());
}

ClientData& UserDataManager::Record() {
  if (!clientData) {
    Load();
  }
  return *clientData;
}

void UserDataManager::SaveDataToLocal(bool increaseSequence) {
  ClientData& record = Record();
  if (increaseSequence && record.sequence < std::numeric_limits<int>::max()) ++record.sequence;
  StoredRecord::Write(record);
}

void UserDataManager::UpdateDataToServer() { OnUpdateDataToServer.Raise(Record()); }

void UserDataManager::SaveDataToLocalLocalAndServer(bool increaseSequence) {
  SaveDataToLocal(increaseSequence);
  UpdateDataToServer();
}

void UserDataManager::Load() {
  if (!StoredRecord::Exists()) {
    clientData = NewUserRecord();
    return SaveDataToLocal(true);
  }
  clientData = StoredRecord::Read();
  if (!clientData) clientData = NewUserRecord();
}

Routine UserDataManager::PushRepairsAfterLogin() {
  co_await Until([this] { return loginSuccess; });
  SaveDataToLocalLocalAndServer(true);
}

}  // namespace zantrix
