// A real virtual machine loads the real library, as the app's Java part would.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/Scheduler.h"
#include "framework/platform/Utility.h"
#include "hosts/java/JavaDevice.h"

// The virtual machine frees nothing at exit, and raises segmentation faults on purpose.
extern "C" const char* __asan_default_options() { return "detect_leaks=0:handle_segv=0"; }

namespace {

using testing::ElementsAre;

// JNI allows one virtual machine in a process, and a second creation ends here in an exception, so
// each test that calls this needs a process of its own. The machine is never destroyed, which
// keeps the returned reference valid. The app names the class folder, "full" or "bare".
JavaVM& StartApp(const std::string& app) {
  std::string texts[] = {"-Djava.class.path=" PELMORA_JAVA_CLASSES "/" + app,
                         "-Djava.library.path=" PELMORA_LIBRARY_DIR,
                         "-Xcheck:jni",
                         "-Xint",
                         "-Xmx32m",
                         "-XX:+UseSerialGC",
                         "-XX:-UsePerfData"};
  std::vector<JavaVMOption> options;
  // The options point into texts, so the loop takes references; a copy would leave dangling
  // pointers.
  for (std::string& text : texts) options.push_back({text.data()});
  // The field left out, ignoreUnrecognized, becomes false, so an option unknown to the machine
  // stops the start.
  JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};
  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start Java");
  java::JavaClass(*machine, "org/zorvanel/pelmora/KqNativeHelper").Run({"load", "()V"});
  return *machine;
}

TEST(JavaBridge, ReadsWhatTheDeviceReports) {
  const java::JavaClass helper(StartApp("full"), java::kHelperClass);
  // The emoji lies beyond 16 bits. JNI's modified UTF-8 writes it as two surrogates in six bytes,
  // so this matches only if the bridge turns it into the usual four.
  EXPECT_THAT(
      (std::vector{Utility::getMac(), Utility::getWIFI_Mac(), Utility::getIMEE(), Utility::getChannelName(),
                   Utility::getIpAddress(), Utility::GetOSVersion(), Utility::GetModel(), Utility::getAndroidOpenUrl(),
                   Utility::GetLocaleCountryCode(), Utility::getExternalStorageDirectory()}),
      ElementsAre("mac", "wifi", "imei false", "channel", "ip", "os", "台球🎱", "url", "gb", "storage"));
  EXPECT_EQ(Utility::getAppVersion(), 4.01f);
  EXPECT_THAT((std::vector<int>{Utility::getNetworkType(), Utility::GetDeviceType(), Utility::getTimeOffset()}),
              ElementsAre(4, 1, -3600));
  EXPECT_TRUE(Utility::isRecord() && java::pingWebUrlJNI(helper, "near"));
  EXPECT_FALSE(Utility::loginSocialTokenIsValied(SocialType::Facebook));

  const SocialUserInfo user = Utility::GetCurSocialLoginInfo(SocialType::Facebook, "id");
  EXPECT_EQ(user.socialType, SocialType::Facebook);
  EXPECT_EQ(user.userName.size(), 126u);
  EXPECT_TRUE(user.userEmail.empty() && user.gender == 2 && user.isLogin && !user.isLilhouette);
  const SocialUserInfo other = Utility::GetCurSocialLoginInfo(SocialType{2}, "id");
  EXPECT_TRUE(other.socialType == SocialType::None && other.userId == "id");
}

TEST(JavaBridge, PassesEveryRequestOn) {
  const java::JavaClass helper(StartApp("full"), java::kHelperClass);
  EXPECT_TRUE(Utility::CreatDir("/a"));
  Utility::DelFileWithPath("/b");
  Utility::SetScreenRotation(true);
  Utility::OpenURLWithWeb("🎱");
  Utility::retrieveNewApk("new");
  Utility::ShareWithSocial({.title = "title", .text = "text", .link = "link", .picturePath = "picture"});
  // On a stage of 1136 by 640 the journal shows shares: 142 / 1136 = 0.125, 284 / 1136 = 0.25 and
  // 320 / 640 = 0.5. The height is measured from the top, (640 - 600) / 640 = 0.0625.
  Utility::ShowLikeButton(true, {142, 600}, {284, 320});
  Utility::EvaluationApp();
  // This is more than 32 bits hold, so a narrowing to int on the way would show in the journal.
  Utility::AppFeedback(5'000'000'000);
  Utility::facebookLogPurchase(0.99, "USD");
  Utility::UAD_loginUser(7);
  Utility::UAD_startPay({1, 2, "point", 3});
  Utility::UAD_finishPay({4, 5, "point", 6});
  EXPECT_TRUE(Utility::registNotification("text", 60, 9, true));
  Utility::removeNotification(9);
  EXPECT_EQ(Utility::StartRecord(), DeviceAnswer::Started);
  Utility::StopRecord();
  Utility::ShowRecord();
  Utility::closeWebView();
  Utility::GameExit();
  // The whole journal is compared, so a request that is lost, doubled or out of order fails the
  // test.
  EXPECT_EQ(helper.Text({"journal", "()Ljava/lang/String;"}), R"(createDirectory[/a]
DeleteFile[/b]
SetScreenRotation[true]
OpenURLWithWeb[🎱, 2]
retrieveNewApk[new, channel]
ShareToSocial[3, title, text, link, picture, ]
ShowLikeButton[true, 0.125, 0.0625, 0.25, 0.5]
EvaluationApp[]
appFeedBack[5000000000]
facebookLogPurchase[0.99, USD]
loginUser[7]
startPay[1, 2, point, 3]
finishPay[4, 5, point, 6]
registNotification[text, 60, 9, true]
removeNotification[9]
startRecord[]
stopRecord[]
showRecord[]
closeWebView[]
GameExitandDestory[]
)");
}

TEST(JavaBridge, AnswersFromOtherThreadsReachTheLatestCallbackOnTheMainThread) {
  StartApp("full");
  std::vector<std::string> answers;
  const auto note = [&, main = std::this_thread::get_id()](const std::string& answer) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    answers.push_back(answer);
  };
  // The next request of the same kind takes the place of this callback, so "replaced" must not
  // appear among the answers. Google_Pay below is called twice likewise, first with no callback at
  // all.
  Utility::LoginWithSocial(SocialType::Facebook, true, [&](const SocialLoginResult&) { note("replaced"); });
  Utility::LoginWithSocial(SocialType::Facebook, false, [&](const SocialLoginResult& login) {
    note(fmt::format("{},{},{},{}", login.openId, login.userName, login.gender, login.error));
  });
  Utility::GetSocialFriendsList(SocialType::Facebook, "me",
                                [&](const auto& list) { note(list.socialUserId + list.friends); });
  Utility::CheckNetCallBack([&] { note("network"); });
  Utility::Google_Pay("not", "asked", nullptr);
  Utility::Google_Pay("order", "product", note);
  Utility::putUserImage(GetImageType::Album, note);
  Utility::displayWebView("page", {1, 2, 3, 4, 5}, note);
  // Nothing may arrive before RunPostedCallbacks, however early the other threads answer.
  EXPECT_TRUE(answers.empty());

  engine::RunPostedCallbacks();
  // The length 3 keeps the zero byte in the middle, where a plain literal would be cut off.
  EXPECT_THAT(answers, ElementsAre("id true,Ann,2,", "me7,8", "orderproduct", "network", "", std::string("a\0\1", 3),
                                   "page12345"));
}

TEST(JavaBridge, MissingAndThrowingMethodsGiveNeutralValues) {
  StartApp("bare");
  // No result is checked here. What counts is that no Java exception stays pending, since most JNI
  // calls are forbidden until it is cleared.
  Utility::StartRecord();
  Utility::ShareWithSocial({});
  EXPECT_EQ(Utility::GetModel() + Utility::getMac() + Utility::getChannelName(), "");
  // Neutral isn't always empty or zero: the country falls back to cn, the network type to -1, and
  // a login token counts as valid.
  EXPECT_EQ(Utility::GetLocaleCountryCode(), "cn");
  EXPECT_EQ(Utility::getNetworkType(), -1);
  EXPECT_EQ(Utility::getTimeOffset(), 0);
  EXPECT_EQ(Utility::getAppVersion(), 0);
  EXPECT_FALSE(Utility::CreatDir("/") || Utility::GetCurSocialLoginInfo(SocialType::Facebook, "id").isLogin);
  EXPECT_TRUE(Utility::loginSocialTokenIsValied(SocialType::Facebook));
}

}  // namespace
