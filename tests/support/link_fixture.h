#pragma once

#include <optional>

#include "net/net_link.h"
#include "player/user_data_manager.h"
#include "support/fixtures.h"
#include "support/test_server.h"

namespace zantrix {

/// The game against the development server.
class LinkTest : public GameTest {
 protected:
  static ClientData& Record() { return UserDataManager::Instance().Record(); }

  void StartAndLogIn(std::vector<std::string> serverArguments = {}) {
    if (!server) server.emplace(serverArguments);
    server->Serve(options);
    Start();
    AwaitLogin();
  }

  void AwaitLogin() {
    Await([] { return NetLink::SessionActive() && UserDataManager::Instance().LoginSuccess(); });
    RoundTrip();
  }

  void Await(const std::function<bool()>& condition) {
    if (!AwaitInRealTime(*driver, condition)) throw std::runtime_error("waited in vain");
  }

  Json Heard(std::string_view event) { return server->Command("heard", {{"event", event}}); }

  /// Waits until the server has had `count` such messages, and returns the last.
  Json AwaitHeard(std::string_view event, std::size_t count = 1) {
    Await([&] { return Heard(event).size() >= count; });
    return Heard(event).back();
  }

  void Send(std::string_view event, const Json& message = Json::object()) {
    server->Command("send", {{"event", event}, {"message", message}});
  }

  /// Returns when each side has handled all that the other had sent.
  void RoundTrip() {
    const std::size_t before = Heard("cs_sc_response").size();
    Send("v_pong", {{"r", 2}});
    AwaitHeard("cs_sc_response", before + 1);
  }

  void Deliver(std::string_view event, const Json& message = Json::object()) {
    Send(event, message);
    RoundTrip();
  }

  /// For a message after which the game connects afresh.
  void DeliverAndAwaitRelogin(std::string_view event, const Json& message) {
    const std::size_t logins = Heard("cs_login").size();
    Send(event, message);
    AwaitHeard("cs_login", logins + 1);
    AwaitLogin();
  }

  Json StoredOnServer(int account = 0) { return server->Command("accounts").at(account).at("record"); }

  std::optional<TestServer> server;
};

}  // namespace zantrix
