/*
 * Shows, hides and destroys popups and checks their layers, which of them are drawn, and how
 * running animations give way to new ones. Most popups are spawned inactive from a text
 * description whose durations fix the moments at which the tests look. The driver then advances
 * time, either by a set wait to look into the middle of an animation or until everything has
 * settled.
 */
#include "drive/gestures.h"
#include "engine/audio/speaker.h"
#include "engine/core/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "framework/popups/hud.h"
#include "framework/popups/noti_popup.h"
#include "framework/popups/transition.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using Names = std::vector<std::string>;

// A popup class that the NotiPopUp asset does not carry, so asking for it at that path must give
// nothing.
class OtherPopUp : public Component, public IPopUp {};

class PopUps : public SceneTest {
 protected:
  /// A hidden popup that has never been active, and scales its own root.
  static Node& Panel() {
    // Showing lasts 1 s, set by the button's move, and hiding 0.5 s, set by the root's scale. The
    // show curve overshoots to 2 halfway, at 0.25 s, which lets a test tell a running show from a
    // finished one.
    return Spawn(R"(
active: false
components:
  Canvas: {}
  NotiPopUp: {}
  TransitionControl: {}
  AutoScale#show: {playOn: ShowPopUp, from: 0, to: 1, curve: "0:0 0.5:2 1:1", duration: 0.5}
  AutoScale#hide: {playOn: HidePopUp, from: 1, to: 0.9, ease: Linear, duration: 0.5}
children:
  - name: Close
    rect: {at: [0, 100], size: 400}
    components:
      Button: {}
      ButtonHidePopUp: {}
      MoveRectTransition#show: {playOn: ShowPopUp, isBackMovement: true, duration: 1}
      MoveRectTransition#hide: {playOn: HidePopUp, target: [0, 0], duration: 0.25}
)");
  }

  int ShowOnTop(Node& popUp) {
    PopUp::Show(popUp);
    driver.Settle();
    return HUD::Layer(popUp);
  }
};

TEST_F(PopUps, EachGoesThreeLayersAboveTheHighestStackedOne) {
  Node& first = Panel();
  Node& second = Panel();
  Node& third = Panel();
  Node& fixed = Panel();
  // A popup shown on a layer of its own stays out of the stack: the first stacked one still gets
  // 10 + 3 = 13, not 1002.
  PopUp::Show(fixed, 999);
  EXPECT_EQ(ShowOnTop(first), 13);
  EXPECT_EQ(ShowOnTop(second), 16);
  EXPECT_EQ(ShowOnTop(third), 19);
  // Showing one that is already up leaves it on its layer.
  EXPECT_EQ(ShowOnTop(first), 13);
  EXPECT_EQ(HUD::Layer(fixed), 999);
  EXPECT_EQ(PopUp::ShownNames().size(), 4);

  PopUp::Hide(third);
  // With the third gone the highest is 16, so it gets 19 again. The second then leaves from under
  // it and comes back above it, at 19 + 3 = 22.
  EXPECT_EQ(ShowOnTop(third), 19);
  PopUp::Hide(second);
  EXPECT_EQ(ShowOnTop(second), 22);

  // The fixed popup takes over the second one's place at 22. Once it is removed and the third is
  // destroyed, only the first is left, at 13.
  HUD::Replace(second, fixed);
  EXPECT_EQ(HUD::Layer(fixed), 22);
  HUD::Remove(fixed);
  third.DestroyNow();
  EXPECT_EQ(HUD::TopLayer(), 13);
}

TEST_F(PopUps, OneOverAnotherHidesItWhileUpSoThatTheGameIsDimmedOnce) {
  // The last two hex digits of the colour are the dim's opacity: DC is 220 of 255, about 0.86, and
  // 40 is 64 of 255, about 0.25. Braces are doubled because the text goes through fmt.
  const auto dimmed = [](std::string_view dim) -> Node& {
    return Spawn(fmt::format(R"(
active: false
components:
  Canvas: {{}}
  NotiPopUp: {{}}
  TransitionControl: {{}}
  AutoScale#show: {{playOn: ShowPopUp, from: 0, to: 1, duration: 0.5}}
  AutoScale#hide: {{playOn: HidePopUp, from: 1, to: 0, duration: 0.5}}
children: [{{name: Dim, components: {{Shape: {{color: "{}"}}, PopUpDim: {{}}}}}}])",
                             dim));
  };
  // Being covered switches off the canvas and not the node, so a covered popup stays active and
  // can be uncovered without another show.
  const auto drawn = [](const Node& popUp) { return popUp.Get<Canvas>()->Enabled(); };
  const auto dim = [](const Node& popUp) { return popUp.Find("Dim")->Get<Shape>()->Alpha(); };
  Node& beneath = dimmed("#23204FDC");
  Node& front = dimmed("#23204FDC");
  Node& clear = dimmed("#23204F40");
  Node& notice = dimmed("#23204FDC");

  ShowOnTop(beneath);
  PopUp::Show(front);
  driver.Wait(0.25f);
  EXPECT_TRUE(drawn(beneath)) << "hidden before the one above is up";
  driver.Settle();
  ShowOnTop(clear);
  EXPECT_FALSE(drawn(beneath));
  // A light dim is meant to show what is beneath it.
  EXPECT_TRUE(drawn(front));
  EXPECT_TRUE(drawn(clear));
  // Covering must not be done by changing the dims, which keep the opacity they were given.
  for (const Node* popUp : {&beneath, &front}) EXPECT_NEAR(dim(*popUp), 0xDC / 255.0, 1e-3);

  // One on a fixed layer covers those of the stack, and one that comes up beneath it is hidden at once.
  PopUp::Show(notice, 999);
  driver.Settle();
  EXPECT_FALSE(drawn(front));
  EXPECT_FALSE(drawn(clear));
  PopUp::Hide(clear);
  driver.Settle();
  ShowOnTop(clear);
  EXPECT_FALSE(drawn(clear));

  // What lies beneath shows again as soon as the one above starts to leave, and one hidden while covered is drawn when
  // it comes back.
  PopUp::Hide(notice);
  PopUp::Hide(front);
  // Halfway through the 0.5 s hide the front one is still drawn, and those beneath it are back
  // already.
  driver.Wait(0.25f);
  for (const Node* popUp : {&beneath, &front, &clear}) EXPECT_TRUE(drawn(*popUp));
  PopUp::Hide(clear);
  driver.Settle();
  EXPECT_TRUE(drawn(beneath));
  ShowOnTop(front);
  EXPECT_TRUE(drawn(front));
  EXPECT_FALSE(drawn(beneath));
}

TEST_F(PopUps, OneThatLeavesWithoutAHideOrDiesUncoversThoseBeneath) {
  const auto dimmed = [] {
    return &Spawn(R"(
active: false
components: {Canvas: {}, NotiPopUp: {}}
children: [{name: Dim, components: {Shape: {color: "#23204FDC"}, PopUpDim: {}}}])");
  };
  const auto drawn = [](const Node& popUp) { return popUp.Get<Canvas>()->Enabled(); };
  Node* beneath = dimmed();
  // A lesson over a list that closes itself by going inactive, as a tap-to-continue card does.
  Node* lesson = dimmed();
  ShowOnTop(*beneath);
  ShowOnTop(*lesson);
  ASSERT_FALSE(drawn(*beneath));
  // No Hide is called here, so the uncovering has to follow from the node going inactive.
  lesson->SetActive(false);
  EXPECT_TRUE(drawn(*beneath));
  ShowOnTop(*lesson);
  EXPECT_TRUE(drawn(*lesson));
  ASSERT_FALSE(drawn(*beneath));
  lesson->DestroyNow();
  EXPECT_TRUE(drawn(*beneath));

  // One hidden while covered is drawn when it is shown again.
  lesson = dimmed();
  ShowOnTop(*lesson);
  // It goes inactive while its canvas is switched off, and the cover leaves before it returns. The
  // next show must not find the canvas still off.
  beneath->SetActive(false);
  lesson->SetActive(false);
  ShowOnTop(*beneath);
  EXPECT_TRUE(drawn(*beneath));
}

TEST_F(PopUps, IsMadeOncePerSceneAndStaysSilentUntilShown) {
  const Ref<NotiPopUp> toast = PopUp::Get<NotiPopUp>();
  EXPECT_EQ(PopUp::Get<NotiPopUp>(true), toast.Get());
  EXPECT_FALSE(PopUp::Get<OtherPopUp>(NotiPopUp::kPath, true));
  EXPECT_FALSE(PopUp::Get<NotiPopUp>("UI/Missing", true));
  // A frame passes so that whatever a new popup does by itself would have happened before the
  // checks.
  driver.Step();
  EXPECT_EQ(Scenes::FindAll<NotiPopUp>(Search::All).size(), 1);
  EXPECT_EQ(PopUp::ShownNames(), Names{});
  EXPECT_EQ(Speaker::TimesPlayed("Sfx/notice"), 0);

  PopUp::Show<NotiPopUp>();
  EXPECT_EQ(toast->Get<CanvasGroup>()->Alpha(), 0);
  driver.Settle();
  EXPECT_EQ(toast->Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_EQ(PopUp::ShownNames(), Names{"NotiPopUp"});
  EXPECT_EQ(Speaker::TimesPlayed("Sfx/notice"), 1);

  // Unloading a scene resets the stack to its base layer of 10 and forgets the popups made so far,
  // so the next Get makes a new one.
  Scenes::OnUnloaded.Raise("Old");
  EXPECT_EQ(HUD::TopLayer(), 10);
  EXPECT_NE(PopUp::Get<NotiPopUp>(), toast.Get());
}

TEST_F(PopUps, ANewChangeFinishesTheRunningOneButNotOneThatAwaitsItsTurn) {
  Node& panel = Panel();
  bool appeared = false;
  PopUp::Show(panel).AppendCallback(panel, [&] { appeared = true; });
  driver.Wait(0.25f);
  EXPECT_NEAR(panel.LocalScale().x, 2, 1e-3);
  PopUp::Hide(panel);
  // Hiding in the middle of the show completes the show first: its callback runs and the scale
  // jumps from 2 to 1, where the hide begins.
  EXPECT_TRUE(appeared);
  EXPECT_EQ(panel.LocalScale(), Vec3(1));
  driver.Step();
  // Killing the tweens on the panel itself must not leave it up: the hide still ends with the node
  // inactive.
  tween::Kill(panel);
  driver.Settle();
  EXPECT_FALSE(panel.ActiveSelf());

  // Both changes are created at once but wait for their turn, so creating the hide must not finish
  // the show. The length is 1 + 0.5 + 0.5 = 2 s.
  const Tween toast = Sequence().Append(PopUp::Show(panel)).AppendInterval(0.5f).Append(PopUp::Hide(panel));
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FLOAT_EQ(toast.Duration(), 2);
  // This falls into the pause between 1 s and 1.5 s: the button has arrived and the hide has not
  // begun to move it.
  driver.Wait(1.25f);
  EXPECT_EQ(panel.Find("Close")->AnchoredPosition(), Vec2(0, 100));
  EXPECT_TRUE(panel.ActiveSelf());
  driver.Settle();
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(PopUps, ANoticeThatHidesItselfCanBeShownAgainWhileItIsUp) {
  Node& notice = Panel();
  const auto flash = [&] {
    PopUp::Show(notice).AppendInterval(2).AppendCallback(notice, [&] { PopUp::Hide(notice); });
  };
  flash();
  driver.Wait(1.5f);
  // The first flash would hide the notice at 1 + 2 = 3 s. Showing it again at 1.5 s has to cancel
  // that, so it is still up at 3.5 s.
  flash();
  driver.Wait(2);
  EXPECT_TRUE(notice.ActiveInTree());
  driver.Settle();
  EXPECT_FALSE(notice.ActiveInTree());
}

TEST_F(PopUps, TheCloseButtonIgnoresClicksWhileItsHideRuns) {
  Node& panel = Panel();
  // The second round proves that the button takes clicks again once its hide is over.
  for (int round = 0; round < 2; ++round) {
    ShowOnTop(panel);
    Tap(driver, "Close");
    Tap(driver, "Close");
    // If the second tap had started another hide, that would have finished the running one, and
    // the panel would be inactive by now.
    EXPECT_TRUE(panel.ActiveSelf());
    driver.Settle();
    EXPECT_FALSE(panel.ActiveSelf());
  }
}

}  // namespace
}  // namespace zantrix
