/*
 * Runs the server script as a child process and steers it over that process's input and output,
 * one line of JSON for a command and one for its answer. The first line read is the greeting with
 * the server's address, so the constructor has to take it before any command is sent. `Behave`,
 * `Configure` and `Received` are thin wrappers around `Command`.
 */
#include "support/test_server.h"

#include <chrono>
#include <thread>

#include "engine/assets/assets.h"

namespace zantrix {
namespace {

std::vector<std::string> ServerCommand(const std::vector<std::string>& arguments) {
  const auto script = Assets::Root().parent_path() / "scripts/server";
  std::vector<std::string> command = {script.string(), "--port", "0", "--accounts", "", "--control"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

}  // namespace

TestServer::TestServer(const std::vector<std::string>& arguments) : process(ServerCommand(arguments)) {
  const std::string greeting = process.ReadLine();
  // Keeps everything from the scheme to the end of the line. A greeting without an address makes
  // `substr` throw, so construction fails there.
  url = greeting.substr(greeting.find("http://"));
}

int TestServer::Port() const { return std::stoi(url.substr(url.rfind(':') + 1)); }

void TestServer::Serve(DriverOptions& options) const {
  std::vector<std::string>& settings = options.application.settings;
  for (const auto* key : {"config.url", "analytics.url", "translator.url"})
    settings.push_back(fmt::format("{}={}", key, url));
  settings.push_back(fmt::format("server.port={}", Port()));
}

void TestServer::Behave(Behaviour how, std::string_view path) {
  Command("behave", {{"how", EnumName(how)}, {"path", path}});
}

void TestServer::Configure(const Json& reply) { Command("configure", {{"reply", reply}}); }

std::vector<TestServer::Request> TestServer::Received(std::string_view path) {
  return FromJson<std::vector<Request>>(Command("received", {{"path", path}}));
}

Json TestServer::Command(std::string_view name, Json parameters) {
  parameters["command"] = name;
  process.WriteLine(DumpJson(parameters));
  const Json answer = ParseJson(process.ReadLine());
  // A refused command becomes an exception carrying the server's own error text.
  if (answer.at("ok") != true) throw std::runtime_error(answer.at("error").get<std::string>());
  return answer.at("result");
}

bool AwaitInRealTime(Driver& driver, const std::function<bool()>& condition, double seconds) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + duration<double>(seconds);
  // The condition is tested before the clock, so one that already holds succeeds without running a
  // frame.
  while (!condition()) {
    if (steady_clock::now() > deadline) return false;
    driver.Step();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

}  // namespace zantrix
