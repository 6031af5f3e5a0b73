#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/reflect/json.h"
#include "support/child_process.h"

namespace zantrix {

/// The development server on a free port, for as long as this object lives.
class TestServer {
 public:
  enum class Behaviour { normal, hang, garbage, error, drop };
  NESTED_ENUM_NAMES(Behaviour, normal, hang, garbage, error, drop)

  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;

    FIELDS(Request, (), method, path, query, headers, body)
  };

  /// `arguments` are further options of the server.
  explicit TestServer(const std::vector<std::string>& arguments = {});

  /// "http://127.0.0.1:PORT".
  const std::string& Url() const { return url; }
  int Port() const;
  /// Points every host of the game at this server.
  void Serve(DriverOptions& options) const;

  /// How requests whose path begins with `path` are answered from now on.
  void Behave(Behaviour how, std::string_view path = "");
  /// The reply of the configuration gateway.
  void Configure(const Json& reply);
  /// The requests so far whose path begins with `path`, oldest first.
  std::vector<Request> Received(std::string_view path = "");
  /// Any command of the server; returns its result.
  Json Command(std::string_view name, Json parameters = Json::object());

 private:
  ChildProcess process;
  std::string url;
};

/// Runs frames until `condition` holds, giving other threads and processes real time between them. Returns false when
/// it still does not hold after `seconds` of real time.
bool AwaitInRealTime(Driver& driver, const std::function<bool()>& condition, double seconds = 30);

}  // namespace zantrix
