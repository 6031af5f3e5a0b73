/*
 * Spawns the kit's templates from text, steps or taps them through the driver, and checks which
 * widgets respond and where they lie. The tests that attach SamplePopUp to a template first
 * register it with Types, since the template text refers to the component by name.
 */
#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/reflect/types.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using Kit = SceneTest;

struct SamplePopUp : Component, IPopUp {
  FIELDS(SamplePopUp, (Component))
};

TEST_F(Kit, EveryPartRunsWithItsDefaults) {
  Global<Types>().Add<SamplePopUp>();
  for (const std::string& address : Assets::List("Templates/Kit")) {
    EXPECT_NO_THROW(Spawn(fmt::format("{{use: {}, components: {{SamplePopUp: {{}}}}}}", address))) << address;
  }
  driver.Step(2);
}

TEST_F(Kit, APopupBlocksWhatIsBehindItUntilItIsClosed) {
  Global<Types>().Add<SamplePopUp>();
  Spawn("{use: Kit/Screen, children: [{use: Kit/Button, with: {label: PLAY}, rect: {at: [0, -800]}}]}");
  Node& popup = Spawn("{use: Kit/Popup, with: {title: Hello}, components: {SamplePopUp: {}}}");
  PopUp::Show(popup);
  driver.Wait(0.5f);
  // PLAY is still in the scene here, so the throw comes from the popup standing in front of it.
  EXPECT_THROW(Tap(driver, "PLAY"), DriveError);

  Tap(driver, "Close");
  driver.Wait(0.5f);
  EXPECT_FALSE(FindWidget("Hello"));
  EXPECT_TRUE(FindWidget("PLAY")->tappable);
}

TEST_F(Kit, ALongLabelStaysOnItsButton) {
  Node& button = Spawn("{use: Kit/Button, with: {label: OK, icon: coin}}");
  button.GetInChildren<Text>()->SetText("A label that is far too long for its button");
  driver.Step();
  EXPECT_GT(button.Find("Icon")->WorldRect().min.x, button.WorldRect().min.x);
  EXPECT_LT(button.Find("Label")->WorldRect().max.x, button.WorldRect().max.x);
}

TEST_F(Kit, StretchingAPartDropsItsOwnSizeAlongThatAxisOnly) {
  Node& row = Spawn("{rect: {size: 300}, children: [{use: Kit/Icon, rect: {anchor: stretch-x, inset: 10}}]}");
  // The inset takes 10 from each end of the 300 wide row, which leaves 280. The height of 128 is
  // the icon's own, because only x is stretched.
  EXPECT_EQ(row.Find("Icon")->Size(), Vec2(280, 128));
}

}  // namespace
}  // namespace zantrix
