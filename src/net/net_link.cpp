/*
 * Holds at most one session with the game server and replaces it on request or after a pause. The
 * start, a reconnect and a long pause all lead to `DisconnectServer`, which closes the old session
 * and starts a loop that makes the next once the device is online. `OnUpdate` then drives that
 * session.
 */
#include "net/net_link.h"

#include <system_error>

#include "engine/device/reachability.h"
#include "net/network_constant.h"
#include "net/session/session.h"
#include "net/session/session_messages.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;

// In seconds, both between tries to connect and between tries to open the datagram path.
constexpr float kRetryInterval = 0.1f;
/// After a pause this long the server has given the session up; after a brief one it cannot have.
constexpr auto kLongPause = 119s;
constexpr auto kBriefPause = 1500ms;

}  // namespace

VSession* NetLink::CurrentSession() { return IsNull() ? nullptr : Instance().session.get(); }

bool NetLink::SessionActive() { return CurrentSession() && CurrentSession()->IsActive(); }

std::string NetLink::GetSessionId() { return CurrentSession() ? CurrentSession()->GetSessionId() : ""; }

void NetLink::Send(const VMessage& message) {
  if (VSession* current = CurrentSession()) current->Send(message);
}

void NetLink::OnStart() { DisconnectServer(); }

void NetLink::OnUpdate() {
  // The copy keeps the session alive until `Update` returns, even if a handler empties the member
  // meanwhile.
  if (const std::shared_ptr<VSession> delivering = session) delivering->Update();
}

void NetLink::DisconnectServer() {
  // The member is emptied before `Close` runs, so whatever that calls finds no current session.
  if (session) std::exchange(session, nullptr)->Close();
  // A loop left running would make a second session and overwrite the first.
  connectLoop.Stop();
  resumeCheck.Stop();
  connectLoop = StartRoutine(ReConectToServer());
}

void NetLink::ReConect() {
  if (!SessionActive()) return;
  Time::SetScale(1);
  DisconnectServer();
}

Routine NetLink::ReConectToServer() {
  do {
    // Waits before the first try too, so the new session is not made within `DisconnectServer`
    // itself.
    co_await Seconds(kRetryInterval);
  } while (!ConnectedToServer());
}

// True means that a session was started, not that it is active; `OnNewSession` tells of that.
bool NetLink::ConnectedToServer() {
  if (!Reachability::Online()) return false;
  session = std::make_shared<VSession>(SocketIoClient::Address{NetworkConstant::SERVER_IP(), NetworkConstant::PORT(),
                                                               fmt::format("/{}/", NetworkConstant::CONTEXT)});
  session->onNewSession.Subscribe(this, [] { OnNewSession.Raise(); });
  session->Start();
  return true;
}

void NetLink::OnPause(bool paused) {
  if (!SessionActive()) return;
  resumeCheck.Stop();
  const auto since = std::exchange(pausedAt, paused ? std::optional(Calendar::Now()) : std::nullopt);
  if (paused || !since) return;

  // After 1 s nothing happens, after 60 s the session is checked, and from 119 s on it is replaced
  // unchecked.
  const auto away = Calendar::Now() - *since;
  if (away >= kLongPause) {
    ReConect();
  } else if (away > kBriefPause) {
    resumeCheck = StartRoutine(ReForcusApp());
  }
}

Routine NetLink::ReForcusApp() {
  // By the next frame the session has heard what became of its socket meanwhile.
  co_await NextFrame();
  // Replaces a session that is neither active nor closed.
  if (!session->IsActive() && !session->IsClosed()) DisconnectServer();
}

Routine NetLink::StartDatagrams() {
  while (true) {
    co_await Seconds(kRetryInterval);
    try {
      CSUDPInit().Send(CSMessage::TransportType::UDP);
      // The first send that does not throw ends the routine; only a `std::system_error` leads to
      // another try.
      co_return;
    } catch (const std::system_error& error) {
      Log::Warning("No datagram path yet: {}", error.what());
    }
  }
}

}  // namespace zantrix
