/*
 * Checks signing in and binding an account, from the taps on the pop-up to the record on the
 * server and the picture on the home screen. A successful binding makes the game log in again, so
 * the tests count the logins beforehand and wait for one more. The picture is downloaded
 * separately and has a wait of its own. The platform's sign-in sheet is filled in like any other
 * widget.
 */
#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "net/sign_in/binding.h"
#include "net/sign_in/fb_login_manager.h"
#include "net/sign_in/fb_login_screens.h"
#include "platform/files.h"
#include "player/database.h"
#include "support/link_fixture.h"

namespace zantrix {
namespace {

class ThreadedSignIn : public LinkTest {
 protected:
  // Set in the constructor because the options have to be in place before a test starts the game.
  ThreadedSignIn() { options.config = {"enableLoginFb=true"}; }

  void OpenPopUp() {
    PopUp::Show<FbLoginPopUp>();
    driver->Settle();
  }

  void FillInSheet(std::string_view name) {
    Tap(*driver, "Name");
    TypeText(*driver, name);
    Tap(*driver, "Continue");
  }

  void SignInAs(std::string_view name) {
    // Counted before the sheet is filled in, so that an earlier login is not taken for the one the
    // binding causes.
    const std::size_t logins = Heard("cs_login").size();
    OpenPopUp();
    Tap(*driver, "CONNECT");
    FillInSheet(name);
    AwaitHeard("cs_login", logins + 1);
    AwaitLogin();
  }
};

TEST_F(ThreadedSignIn, CarriesTheProgressToAnotherDevice) {
  server.emplace().Configure(ParseJson(R"({"configs": [{"name": "enableLoginFb", "Value": true}]})"));
  StartAndLogIn();
  Database::SetLevel(23);
  SignInAs("Ada");
  EXPECT_EQ(Record().userInfo.bind_type, "facebook");
  Await([] { return static_cast<bool>(FbLoginManager::LoadAvatar()); });
  const int code = Record().userInfo.code;
  // A damaged picture is dropped, and downloaded again at the next sign-in.
  const auto avatarFile = DataFolder::Path() / "avatar.png";
  // The file begins like a PNG but cannot be decoded. Loading it fails and deletes it, which
  // clears the way for a new download.
  platform::Files::Replace(avatarFile, "\x89PNG garbled");
  EXPECT_FALSE(FbLoginManager::LoadAvatar());
  EXPECT_FALSE(std::filesystem::exists(avatarFile));

  // The next start plays the part of another device and is not signed in, while the server lives
  // on with its accounts. Signing in there must lead back to level 23 and the first code, not to
  // the account just made.
  driver.reset();
  StartAndLogIn();
  EXPECT_FALSE(FbLoginManager::Instance().IsLoggedIn());
  SignInAs("Ada");
  EXPECT_EQ(Database::Level(), 23);
  EXPECT_EQ(Record().userInfo.displayName, "Ada");
  EXPECT_EQ(Heard("cs_login").back()["code"], code);
  Await([] { return static_cast<bool>(FbLoginManager::LoadAvatar()); });
}

TEST_F(ThreadedSignIn, FromTheProfileBringsThePlayersPictureToTheHomeScreen) {
  server.emplace().Configure(ParseJson(R"({"configs": [{"name": "enableLoginFb", "Value": true}]})"));
  StartAndLogIn();
  const auto tap = [this](std::string_view widget) { TapAndSettle(widget); };
  tap("Avatar");
  tap("Item1");
  tap("CONNECT");
  const std::size_t logins = Heard("cs_login").size();
  FillInSheet("Ada");
  AwaitHeard("cs_login", logins + 1);
  Await([] { return static_cast<bool>(FbLoginManager::LoadAvatar()); });
  driver->Settle();

  // Binding an account loads the home screen afresh.
  tap("Avatar");
  tap("Item1");
  tap("SAVE");
  tap("Close");
  // Saving the downloaded picture stores avatar 0, and the home screen must then show that same
  // picture.
  EXPECT_EQ(Database::Profile().avatarId, 0);
  const Ref<Image> atHome = FindWidget("Avatar")->node->Find("Picture")->Get<Image>();
  EXPECT_TRUE(atHome->Enabled());
  EXPECT_EQ(atHome->GetSprite().ToText(), FbLoginManager::LoadAvatar().ToText());
}

TEST_F(ThreadedSignIn, FailsWhenCancelledOrWithoutASessionAndCanBeTriedAgain) {
  // No server is started, so even a filled-in sheet fails for want of a session. The second round
  // uses the pop-up the first left open, which shows that a failure does not block another try.
  Start();
  OpenPopUp();
  for (const bool cancel : {true, false}) {
    Tap(*driver, "CONNECT");
    cancel ? Tap(*driver, "Cancel") : FillInSheet("Ada");
    EXPECT_TRUE(driver->WaitUntil([] { return FindWidget("Login Failed!").has_value(); }, 1));
    driver->Wait(2);
    EXPECT_FALSE(FindWidget("Login Failed!") || Preferences::GetBool("fb_login"));
  }
}

TEST_F(ThreadedSignIn, PlayGamesBindsItsAccount) {
  StartAndLogIn();
  Binding::BinDataWithGooglePlay();
  // Lets one frame pass so that the sheet is there to be filled in.
  driver->Step();
  FillInSheet("Ada");
  EXPECT_EQ(AwaitHeard("cs_bind_data")["bind_id"], "gg_id");
  // The id enters the record only after the server has answered, later than the request checked
  // above.
  Await([] { return !Record().userInfo.google_id.empty(); });
}

TEST_F(ThreadedSignIn, ItsMessageHasATranslateButtonOfItsOwn) {
  server.emplace().Configure(ParseJson(R"({"configs": [{"name": "enableLoginFb", "Value": true}]})"));
  StartAndLogIn();
  const std::string original = "Sign in to save your progress!";
  const std::string translated = fmt::format("[{}] {}", Device::Facts().language.code, original);
  OpenPopUp();
  Tap(*driver, "Translate");
  Await([&] { return FindWidget(translated) && !FindWidget(original); });

  Tap(*driver, "Translate");
  // The text changes while the original is showing. The next tap must translate the new text
  // instead of bringing back the remembered translation.
  FindWidget(original)->node->Get<Text>()->SetText("Changed");
  Tap(*driver, "Translate");
  Await([&] { return FindWidget(fmt::format("[{}] Changed", Device::Facts().language.code)).has_value(); });
}

}  // namespace
}  // namespace zantrix
