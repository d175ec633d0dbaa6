/*
 * Drives the desktop device through the static calls of Utility, with deployment settings that
 * choose how a login, a picture choice or a recording ends. Opening an address starts a real
 * process, for which a small script takes the browser's place. The last test lets the stress test
 * send gestures to the stage and sorts them by position.
 */
#include <gmock/gmock.h>

#include "engine/core/OutsideWork.h"
#include "engine/io/FileIo.h"
#include "framework/debug/MonkeyTest.h"
#include "framework/platform/DesktopDevice.h"
#include "framework/platform/Utility.h"
#include "tests/support/services/ServicesTest.h"

namespace {

class DesktopDeviceTest : public test::ServicesTest {
 protected:
  // For what another thread or process does in its own time.
  bool Eventually(const std::function<bool()>& holds) {
    // Named so that it lives through the whole wait; a temporary would be gone before RunUntil
    // starts.
    const engine::OutsideWork awaited;
    return RunUntil(holds);
  }
};

TEST_F(DesktopDeviceTest, HandsOnlyWebAddressesToTheBrowserAndNoShellSeesThem) {
  // Logs the number of arguments and the first one to a file beside the script.
  WriteFile("xdg-open", "#!/bin/sh\necho \"$#:$1\" >> \"$0.log\"\n");
  std::filesystem::permissions(UserFolder() / "xdg-open", std::filesystem::perms::owner_all);
  // With only this folder in PATH the script is the xdg-open that gets found. It still runs, as
  // its shell has a full path and echo is built in.
  setenv("PATH", UserFolder().Path().c_str(), 1);
  // Called before the device that may open a browser is in use, so this address must not show up
  // in the log.
  Utility::OpenURLWithWeb("https://127.0.0.1/unwatched");
  Utility::UseDevice(std::make_unique<DesktopDevice>(DesktopOptions{.mayOpenBrowser = true}));
  // Neither a file address nor a text that xdg-open would take for an option may be passed on.
  Utility::retrieveNewApk("file:///etc/passwd");
  Utility::OpenURLWithWeb("--help");
  Utility::OpenURLWithWeb("https://127.0.0.1/a b;$(x)");

  const auto opened = [&] { return engine::ReadWholeFile(UserFolder() / "xdg-open.log").value_or(""); };
  // The script runs as its own process, so its log appears some time after the call.
  ASSERT_TRUE(Eventually([&] { return !opened().empty(); }));
  // The leading 1 shows that the blank, the semicolon and $(x) arrived unchanged within a single
  // argument.
  EXPECT_EQ(opened(), "1:https://127.0.0.1/a b;$(x)\n");
}

TEST_F(DesktopDeviceTest, TheSocialUserStaysTheSameUnlessTheLoginIsSetToFail) {
  std::vector<std::string> ids;
  for (const char* outcome : {"success", "success", "fail"}) {
    Deployment::Set("device.social", outcome);
    Utility::LoginWithSocial(SocialType::Facebook, false,
                             [&](const SocialLoginResult& user) { ids.push_back(user.openId); });
    // The login's answer arrives while frames run, so each is awaited before the setting changes
    // again.
    RunFrames();
  }
  Deployment::Set("device.social", "success");
  const std::string id = Utility::GetCurSocialLoginInfo(SocialType::Facebook, "").userId;
  EXPECT_NE(id, "");
  // Both successful logins give the id that is also reported as the current one, and the failed
  // login gives an empty id.
  EXPECT_THAT(ids, testing::ElementsAre(id, id, ""));
}

TEST_F(DesktopDeviceTest, TheSettingsPickWhatThePictureChooserAndTheRecorderDo) {
  WriteFile("me.png", "bytes");
  Deployment::Set("device.picture.file", (UserFolder() / "me.png").string());
  const struct {
    const char* outcome;
    DeviceAnswer answer;
    const char* picture;
  } cases[] = {{"success", DeviceAnswer::Started, "bytes"},
               {"refuse", DeviceAnswer::Refused, "no call"},
               {"fail", DeviceAnswer::Failed, "no call"}};
  for (const auto& c : cases) {
    Deployment::Set("device.picture", c.outcome);
    Deployment::Set("device.record", c.outcome);
    // Tells a callback that never ran from one that brought no bytes.
    std::string picture = "no call";
    EXPECT_EQ(Utility::putUserImage(GetImageType::Album, [&](const std::string& bytes) { picture = bytes; }), c.answer);
    EXPECT_EQ(Utility::StartRecord(), c.answer);
    RunFrames();
    EXPECT_EQ(picture, c.picture);
    // Success comes first in the table, so a recording has already been started when the other two
    // cases expect none.
    EXPECT_EQ(Utility::isRecord(), c.answer == DeviceAnswer::Started);
  }
}

TEST_F(DesktopDeviceTest, TheStressTestPlaysRecordedAndRandomGesturesThroughTheRealInput) {
  // Holds a single recorded point, by which the listener below tells recorded touches from random
  // ones.
  WriteFile("String.bundle/MonkeyTouch.data", "<plist><dict><key>0</key><string>10.5 20</string></dict></plist>");
  int recorded = 0, random = 0, swipes = 0;
  Stage().AddTouchListener({.began =
                                [&](const engine::Touch& touch) {
                                  ++(touch.location == engine::Vec2(10.5, 20) ? recorded : random);
                                  EXPECT_TRUE(Stage().GetContentRect().Contains(touch.location));
                                  EXPECT_EQ(MonkeyTest::getTouchPos(), touch.location);
                                  return true;
                                },
                            .moved = [&](const engine::Touch&) { ++swipes; }});
  // Called for its effect alone, after the recording and the listener are in place.
  MonkeyTest::getInstance();
  // With fewer moves than random touches, at least one random touch was a plain tap, and more than
  // one move shows that there are swipes too.
  EXPECT_TRUE(Eventually([&] { return recorded > 1 && random > swipes && swipes > 1; }));
}

}  // namespace
