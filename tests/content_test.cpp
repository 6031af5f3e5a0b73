/*
 * Loads every scene and every template that stands on its own, to find those that throw, and runs
 * the game through a start and a restart. Templates that others use are left out of the direct
 * loading.
 */
#include <fstream>
#include <regex>
#include <set>

#include "engine/assets/address.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using Content = SceneTest;

/// The templates that others are composed from. They are checked where they are used, since they may refer to nodes
/// of their users.
std::set<std::string> UsedTemplates(const std::vector<std::string>& addresses) {
  // Takes the address after the key, without an opening quote, and stops at a quote, comma, brace
  // or comment. The last character may not be a space, so {use: Some/Part , name: x} gives
  // Some/Part.
  const std::regex use(R"(use: *"?([^",}#]*[^",}# ]))");
  const std::vector<std::string> kit = Assets::List("Templates/Kit");
  std::set<std::string> used(kit.begin(), kit.end());
  for (const std::string& address : addresses) {
    std::ifstream file(Assets::File(address));
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
      if (line.find("use:") != std::string::npos && std::regex_search(line, match, use)) {
        used.insert(TemplateAddress(match.str(1)));
      }
    }
  }
  return used;
}

TEST_F(Content, EverySceneAndTemplateLoads) {
  std::vector<std::string> addresses = Assets::List("Scenes");
  std::ranges::copy(Assets::List("Templates"), std::back_inserter(addresses));
  const std::set<std::string> used = UsedTemplates(addresses);
  for (const std::string& address : addresses) {
    if (!used.contains(address)) EXPECT_NO_THROW(CopyDormant(*Assets::LoadTemplate(address))) << address;
  }
}

using Smoke = GameTest;

TEST_F(Smoke, TheGameStartsRunsAndStartsAgain) {
  Start().Wait(1);
  driver->Restart();
  driver->Settle();
}

}  // namespace
}  // namespace zantrix
