/*
 * Edits the player's profile through its popup and checks what the home screen and the save hold
 * afterwards. A choice is a draft until SAVE, so the cases close, save or kill the game in between
 * and then compare pictures and ids. The later cases switch the Facebook sign-in on or off, which
 * decides what the Connect button and the first avatar entry do.
 */
#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_effect.h"
#include "framework/popups/popup.h"
#include "meta/profile/profile_item.h"
#include "player/database.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

class ProfileJourney : public GameTest {
 protected:
  /// Taps the item of that id in the list that is shown.
  void Choose(int id) {
    for (const Widget& widget : VisibleWidgets()) {
      const auto item = widget.node->Get<ProfileItem>();
      if (!item || item->ItemData().id != id) continue;
      TapAt(*driver, widget.rect.Center());
      return driver->Settle();
    }
    // FAIL leaves Choose but not the test that called it, whose later checks still run.
    FAIL() << "no item " << id << " is in sight";
  }

  static std::string AtHome(std::string_view part) {
    return FindWidget("Avatar")->node->Find(part)->Get<Image>()->GetSprite().ToText();
  }
};

TEST_F(ProfileJourney, KeepsWhatIsSavedAndDropsWhatIsNot) {
  // Avatar ids run one ahead of the picture numbers, since id 0 is the Facebook entry: id 1 shows
  // avatar_0 and id 5 shows avatar_4. Frame ids match their pictures.
  options.record = {R"(profile={"playerName":"Ann","avatarId":1,"frameId":0})"};
  Driver& game = Start();
  TapAndSettle("Avatar");
  EXPECT_FALSE(FindWidget("Tap SAVE to keep it"));
  Choose(4);
  driver->Wait(0.3f);
  EXPECT_TRUE(FindWidget("Tap SAVE to keep it"));
  TapAndSettle("FRAME");
  Choose(2);
  TapAndSettle("Close");
  EXPECT_EQ(AtHome("Picture"), "Meta/avatar_0");

  TapAndSettle("Avatar");
  Choose(5);
  Tap(game, "NameField");
  TypeText(game, "<b>a</b>");
  Tap(game, "SAVE");
  game.Wait(0.5f);
  EXPECT_TRUE(FindWidget("SAVED!"));
  EXPECT_EQ(AtHome("Picture"), "Meta/avatar_4");
  // Frame 2 was chosen before the popup was closed unsaved, so saving the avatar must not bring it
  // along.
  EXPECT_EQ(Database::Profile().frameId, 0);

  TapAndSettle("FRAME");
  Choose(3);
  TapAndSettle("SAVE");
  // Without the starting record, what the restarted game shows can come only from its own save.
  game.Options().record.clear();
  game.CrashAndRestart();
  game.Settle();
  EXPECT_EQ(AtHome("Picture"), "Meta/avatar_4");
  EXPECT_EQ(AtHome("Frame"), "Meta/frame_3");
  TapAndSettle("Avatar");
  EXPECT_TRUE(FindWidget("Ann<b>a</b>"));
}

TEST_F(ProfileJourney, TheFacebookPictureNeedsASignIn) {
  // Neither id can be used as it stands: 0 needs a sign-in and 99 names no frame. Both fall back
  // to the first picture, and the avatar is stored as 1.
  options.record = {R"(profile={"playerName":"Ann","avatarId":0,"frameId":99})"};
  options.config = {"enableLoginFb=true"};
  Start();
  EXPECT_EQ(AtHome("Picture"), "Meta/avatar_0");
  EXPECT_EQ(AtHome("Frame"), "Meta/frame_0");

  TapAndSettle("Avatar");
  EXPECT_EQ(Database::Profile().avatarId, 1);
  Choose(0);
  EXPECT_EQ(PopUp::ShownNames().back(), "FbLoginPopUp");
  TapAndSettle("Close");
  TapAndSettle("SAVE");
  EXPECT_EQ(Database::Profile().avatarId, 1);
}

TEST_F(ProfileJourney, TheConnectButtonLooksFadedExactlyWhileSignInIsSwitchedOff) {
  for (const bool signIn : {false, true}) {
    SCOPED_TRACE(signIn);
    options.config = {fmt::format("enableLoginFb={}", signIn)};
    Start();
    TapAndSettle("Settings");
    const Widget connect = FindWidget("Connect").value();
    EXPECT_EQ(connect.tappable, signIn);
    // These two components make the faded look, so they are enabled exactly when the button takes
    // no tap.
    EXPECT_EQ(connect.node->Get<CanvasGroup>()->Enabled(), !signIn);
    EXPECT_EQ(connect.node->Get<UIEffect>()->Enabled(), !signIn);
  }
}

TEST_F(ProfileJourney, TheFacebookEntryTakesNoTapWhileSignInIsSwitchedOff) {
  options.config = {"enableLoginFb=false"};
  Start();
  TapAndSettle("Avatar");
  Choose(0);
  EXPECT_EQ(PopUp::ShownNames().back(), "ProfileSettingsPopUp");
}

}  // namespace
}  // namespace zantrix
