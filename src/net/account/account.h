#pragma once

#include "framework/singleton.h"

namespace zantrix {

/// The player's account on the game server: logs in on every new session, and keeps the server's copy of the record
/// up to date. The server's answers are handled by the messages in account_messages.h.
class Account {
 public:
  static constexpr auto KEY_SERVER = "key_server_info";

  /// Ties the record to the server link for the whole run.
  static void Connect();

  /// Logs in with the record's account, or asks for one.
  static void StartSession();
  /// Forgets the account, so that the next login asks for a new one.
  static void ClearToken();
  /// After the server has changed the record: connects afresh and goes to the home screen.
  static void RestartGameNow();
};

/// Lets its node survive scene changes.
class DontDestroyObject : public SingletonDontDestroy<DontDestroyObject> {
  FIELDS(DontDestroyObject, (Component))
};

}  // namespace zantrix
