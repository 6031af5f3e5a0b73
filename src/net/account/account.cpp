/*
 * Keeps the player's record and the server's copy in step. Connect subscribes two handlers for the
 * run: a new session sends the login, and a record due for upload goes out through Push. The
 * server's answers act on the same shared record: they mark the login as successful, store a new
 * account or replace local data. After a replacement or a first binding, the link is dropped and
 * the home scene loaded.
 */
#include "net/account/account.h"

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/device/key_value_store.h"
#include "engine/reflect/json.h"
#include "level/loading/loading.h"
#include "net/account/account_messages.h"
#include "net/net_link.h"
#include "platform/ascii.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

constexpr int kStarterAvatars = 18;

UserDataManager& Player() { return UserDataManager::Instance(); }

void Push(const ClientData& record) {
  // Without a session the update is dropped, not queued; the next login sends the sequence, and
  // its answer can ask for the record.
  if (!NetLink::SessionActive()) return;
  CsUpdateData update;
  update.clientData = record;
  update.Send();
}

/// Takes the server's progress as it is. Its sequence is not raised, since this is no change of ours.
void Adopt(int sequence, GameData gameData) {
  Player().Record().sequence = sequence;
  Player().Record().gameData = std::move(gameData);
  Player().SaveDataToLocal(false);
  Account::RestartGameNow();
}

void CopyBoundIds(const std::string& bindData, UserInfo& user) {
  try {
    // Parsed as a whole before the first assignment, so unreadable text leaves all four fields as
    // they were.
    const auto bound = FromJsonText<BindData>(bindData);
    user.fb_id = bound.fb_id;
    user.google_id = bound.google_id;
    user.apple_id = bound.apple_id;
    user.avatar_url = bound.avatar_url;
  } catch (const DataError& error) {
    Log::Warning("The binding's data is ignored: {}", error.what());
  }
}

}  // namespace

void Account::Connect() {
  NetLink::OnNewSession.Subscribe(Owner::App(), &StartSession);
  UserDataManager::OnUpdateDataToServer.Subscribe(Owner::App(), &Push);
}

void Account::StartSession() {
  const ClientData& record = Player().Record();
  CsLogin login;
  login.code = record.userInfo.code;
  login.token = record.userInfo.token;
  login.device_id = record.userInfo.device_id;
  login.sequence = record.sequence;
  login.Send();
}

void Account::ClearToken() {
  // With code 0 and an empty token, the login that StartSession sends next carries no account.
  Player().Record().userInfo.token.clear();
  Player().Record().userInfo.code = 0;
  Player().SaveDataToLocal(true);
}

void Account::RestartGameNow() {
  NetLink::Instance().DisconnectServer();
  const Ref<Loading> loading = Loading::Instance();
  // In the Init scene, or while there is no Loading, only the link is dropped.
  if (loading && Scenes::Current() != "Init") loading->LoadScene("Home");
}

void ScLogin::OnData() {
  if (login_status == LoginStatus::Refused) Log::Warning("ERROR____{}", error_message);
  // A refused login ends here without being marked as successful, which is what SendMessageWorker
  // waits for.
  if (login_status != LoginStatus::Accepted) return;

  const bool recordWanted = update_status == UpdateStatus::RecordWanted;
  if (recordWanted || update_status == UpdateStatus::UpToDate) Player().SetLoginSuccess();
  if (recordWanted) Player().SaveDataToLocalLocalAndServer(true);
}

void ScNewAccount::OnData() {
  // Checked before the record is touched, so a bad answer leaves the old account in place.
  if (code == 0 || token.empty()) throw DataError("an account needs a code and a token");
  UserInfo& user = Player().Record().userInfo;
  user.code = code;
  user.token = token;
  user.avatar_id = Random::Cosmetic().Range(0, kStarterAvatars);
  Player().SetLoginSuccess();
  Player().SaveDataToLocalLocalAndServer(true);
}

void ScUpdateAllData::OnData() {
  if (!clientData.gameData || !clientData.userInfo) throw DataError("the record is incomplete");
  Log::Warning("update from server");
  Player().Record().userInfo = *clientData.userInfo;
  Adopt(clientData.sequence, *clientData.gameData);
}

void ScUpdateGameData::OnData() {
  if (!gameData) throw DataError("the game data is missing");
  Adopt(sequence, *gameData);
}

void ScBindRsp::OnData() {
  if (!platform::EqualsIgnoringCase(bind_status, "FIRST_TIME")) return;
  UserInfo& user = Player().Record().userInfo;
  user.bind_type = bind_type;
  user.bind_id = bind_id;
  user.bind_data = bind_data;
  // The raw text is kept even if it cannot be parsed; only the four copied fields depend on that.
  if (!bind_data.empty()) CopyBoundIds(bind_data, user);
  Player().SaveDataToLocal(true);
  Log::Info("Bind______succes");
  Account::RestartGameNow();
}

void ScChangeServer::OnData() {
  // Only noted: the next connection goes to the configured address again.
  KeyValueStore::Set(Account::KEY_SERVER, ToJsonText<ServerInfo>(*this));
  // Cleared before the link drops, so that the login of the next session asks for a new account.
  Account::ClearToken();
  NetLink::Instance().DisconnectServer();
}

}  // namespace zantrix
