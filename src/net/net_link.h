#pragma once

#include <memory>
#include <optional>

#include "engine/core/time.h"
#include "framework/singleton.h"
#include "net/message.h"

namespace zantrix {

class VSession;

/// Owns the connection to the game server for the whole run.
class NetLink : public Singleton<NetLink> {
 public:
  /// A session has become active, the first or a later one.
  static inline Event<> OnNewSession;

  static bool SessionActive();
  /// Empty without a session.
  static std::string GetSessionId();
  /// Dropped unless a session is active.
  static void Send(const VMessage& message);

  /// Retires the session, if there is one, and connects again.
  void DisconnectServer();
  /// The same for an active session only, and the game's time runs again.
  void ReConect();
  void InitUDP() { StartRoutine(StartDatagrams()); }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

 private:
  static VSession* CurrentSession();

  bool ConnectedToServer();
  Routine ReConectToServer();
  Routine ReForcusApp();
  Routine StartDatagrams();

  /// Shared, because a message's handler may retire the session that is delivering it.
  std::shared_ptr<VSession> session;
  RoutineHandle connectLoop;
  RoutineHandle resumeCheck;
  /// Set by a pause that interrupts an active session.
  std::optional<Calendar::Instant> pausedAt;

  FIELDS(NetLink, (Component))
};

}  // namespace zantrix
