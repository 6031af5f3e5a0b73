/*
 * Starts the whole game as version 1.10.0 against a minimum and a target version from the
 * configuration, and looks for the update prompt's buttons. The outcome depends on which of the
 * two lies above the installed version.
 */
#include "sdk/update/force_update.h"

#include <gmock/gmock.h>

#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/device/device.h"
#include "sdk/core/varnok_main.h"
#include "support/fixtures.h"
#include "support/test_server.h"

namespace zantrix {
namespace {

class UpdatePrompt : public GameTest {
 protected:
  void StartAgainst(std::string_view minimum, std::string_view target, const char* language = "en") {
    options.application.settings.push_back("app.version=1.10.0");
    options.config = {fmt::format("v_core_popupUpdate_minVersion_android=\"{}\"", minimum),
                      fmt::format("v_core_popupUpdate_targetVersion_android=\"{}\"", target)};
    options.beforeStart = [language] {
      Device::Pretend({.language = platform::Language::FromLocale(language), .uniqueId = "device"});
    };
    // Start-up is awaited in real time; the half second of game time after it lets a prompt
    // appear.
    ASSERT_TRUE(AwaitInRealTime(Start(), &varnok::VarnokMain::InitComplete));
    driver->Wait(0.5f);
  }
};

TEST_F(UpdatePrompt, StaysAwayUnlessALaterVersionIsAskedFor) {
  // Compared as text, 1.9 would rank above 1.10.0; by its numbers it is older. 1.10 counts as
  // equal, and neither a fourth part nor a part that is no number brings up the prompt.
  for (const char* version : {"", "1.9", "1.10", "1.10.0.4", "1.x"}) {
    StartAgainst(version, version);
    EXPECT_FALSE(FindWidget("Update")) << version;
  }
}

TEST_F(UpdatePrompt, CannotBeLeftBelowTheMinimum) {
  StartAgainst("1.11", "");
  EXPECT_FALSE(FindWidget("Cancel"));
  // Following the link to the store does not close the prompt, so the player still cannot get past
  // it.
  Tap(*driver, "Update");
  EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("market://details?id=" + Device::AppIdentifier()));
  EXPECT_TRUE(FindWidget("Update"));
}

TEST_F(UpdatePrompt, CanBeLeftBelowTheTargetAndSpeaksTheDevicesLanguage) {
  // The minimum 1.3 is met, as 3 is less than 10, so there is a button to cancel; the target
  // 1.10.1 is not met, so the prompt appears.
  StartAgainst("1.3", "1.10.1", "de_DE");
  Tap(*driver, "Abbrechen");
  EXPECT_FALSE(FindWidget("Aktualisieren"));
}

}  // namespace
}  // namespace zantrix
