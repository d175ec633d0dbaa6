#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "data/document/DataFiles.h"
#include "engine/io/FileIo.h"
#include "engine/render/Image.h"
#include "framework/base/Xxtea.h"
#include "framework/config/Shortcuts.h"
#include "framework/tool/JxTool.h"
#include "tests/support/Memory.h"
#include "tests/support/Pictures.h"
#include "tests/support/data/DataTest.h"
#include "tests/support/web/WebListener.h"

using testing::ElementsAre;

namespace {

class DataWeb : public test::DataTest {
 protected:
  DataWeb() {
    Deployment::Set("web.host", web_.Host());
    Deployment::Set("web.ca", web_.CaFile());
    UserDoc().UpUserInfo(MPMSG::UserInfo{.userId = 7, .name = "Annie"});
    Deployment::Set("device.network", "1");
  }

  test::WebRequest Request(const std::string& action) {
    EXPECT_TRUE(RunUntil([&] { return !web_.RequestsWith("action", action).empty(); })) << action;
    return web_.RequestsWith("action", action).at(0);
  }

  std::string Picture() {
    WritePicture("picture.png", {4, 4});
    return engine::ReadWholeFile(UserFolder() / "picture.png").value();
  }

  std::string PictureOf(engine::Size size) {
    WritePicture("sized.png", size);
    return engine::ReadWholeFile(UserFolder() / "sized.png").value();
  }

  // Uploads are taken unless refused, once they are no longer held; everything else fails.
  std::atomic<int> uploadStatus_ = 200;
  std::atomic<bool> holdUploads_ = false;
  test::WebListener web_{[this](const test::WebRequest& request) {
    if (request.Field("action") == "logtourist_mobile") return test::WebReply{"ok,Guest1,5f4dcc3b,55", 200};
    const bool upload = request.Field("action") == "uploadimg";
    while (upload && holdUploads_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return upload && uploadStatus_ == 200 ? test::WebReply{"ok", 200} : test::WebReply{"", uploadStatus_};
  }};
};

TEST_F(DataWeb, TextsAreEncodedOnceAndSignedRaw) {
  Deployment::Set("salt.social", "pepper");
  Answer("Notification_GetSocial_Failed",
         [] { UserDoc().WebGetSocialAccount(AccountType::Social, "a&b=%41", "A B", 1); });
  const test::WebRequest social = Request("platisbind");
  EXPECT_EQ(social.Field("openid"), "a&b=%41");
  EXPECT_EQ(social.Field("sex"), "女");
  EXPECT_EQ(social.Field("sign"), Md5Hex("33a&b=%41pepper"));

  GameData().upUserAnsition(true, false, true, "more & uid=1");
  const test::WebRequest survey = Request("surveyToppost2");
  EXPECT_EQ(survey.Field("advise"), "more & uid=1");
  EXPECT_EQ(survey.Field("question"), "5");
}

// The login scene logs in with a new guest account as soon as it hears of it, and the server keeps the account from
// then on: by that time the account file holds it.
TEST_F(DataWeb, ANewGuestAccountIsOnTheDiskBeforeItIsAnnounced) {
  struct Watcher : engine::Node, Notification {
    std::optional<std::uint64_t> storedGuest;

    void OnNotification(const std::string&, const engine::Value&) override {
      const SealedFile file = files::Accounts();
      const auto plain = xxtea::ReadFile(file.path, file.key);
      const auto stored = plain ? wire::Read<AccountFileInfo>(wire::AsBytes(*plain)) : std::nullopt;
      storedGuest = stored ? stored->guest.userId : 0;
    }
  };
  auto* watcher = Stage().AddChild(engine::Create<Watcher>());
  watcher->AddObNotification("Notification_GetGuest");
  UserDoc().WebGetGuestAccount();
  ASSERT_TRUE(RunUntil([&] { return watcher->storedGuest.has_value(); }));
  EXPECT_EQ(*watcher->storedGuest, 55u);
}

TEST_F(DataWeb, AChosenHeadIsUploadedAsItIs) {
  UserDoc().UpUserInfo(MPMSG::UserInfo{.userId = 7, .name = "Annie", .portrait = {1, MPMSG::SexAndHead::Of(1, 2)}});
  const std::string picture = Picture();
  Heard("Notification_HeadUpFinish");
  GameData().UserImageCallbackFunc(picture);
  EXPECT_EQ(Request("uploadimg").body, "action=uploadimg&uid=7&ext=png&pic=" + picture);
  // Told once the server has taken it.
  EXPECT_TRUE(RunUntil([&] { return !Heard("Notification_HeadUpFinish").empty(); }));
  EXPECT_THAT(Heard("Notification_HeadUpFinish"), ElementsAre("7"));
  // The photo is the player's own head; the upload leaves the sex alone and changes no portrait beside it.
  EXPECT_TRUE(Player().headAwaitsReview);
  EXPECT_EQ(Player().headKind, kOwnHead);
  EXPECT_EQ(Player().face, -128);
  EXPECT_EQ(Player().sex, 1);
  EXPECT_TRUE(web_.RequestsWith("action", "SetSysFace").empty());

  GameData().SetAllCardId("1_0_5,2_0");
  GameData().WebChangeUserHead(kFamousHead, 1);
  EXPECT_EQ(Player().face, 1);
  EXPECT_FALSE(Player().headAwaitsReview);
}

// Neither too many bytes nor too many pixels, nor what does not decode, is sent or stored; a refused upload brings the
// head the player had back, picture and all.
TEST_F(DataWeb, AnUnfitHeadIsNotSentAndARefusedOneLeavesTheOldHead) {
  UserDoc().UpUserInfo(MPMSG::UserInfo{.userId = 7, .name = "Annie", .portrait = {1, MPMSG::SexAndHead::Of(1, 2)}});
  const std::string own = JxTool::GetNetHeadImagePath(7, false);
  const std::string old = Picture();
  ASSERT_TRUE(engine::WriteFileAtomically(own, old));
  const engine::Image wide(4097, 1, engine::color::kRed);
  ASSERT_TRUE(wide.Save((UserFolder() / "wide.png").string()));
  ASSERT_TRUE(engine::Image(8, 8, engine::color::kRed).Save((UserFolder() / "large.jpg").string()));
  // Its header asks for more memory than the game has to spare; it is refused before it is decoded.
  const std::string large = test::WithJpegSides(engine::ReadWholeFile(UserFolder() / "large.jpg").value(), 6000, 6000);
  bool fit = true;
  EXPECT_LT(test::PeakGrowthMebibytes([&] { fit = SystemData::IsFitHead(large); }), 20) << "MiB";
  EXPECT_FALSE(fit);
  const std::string unfit[] = {"just some text", engine::ReadWholeFile(UserFolder() / "wide.png").value(), large,
                               Picture() + std::string(3 << 20, '\0'), Picture().substr(0, 40)};
  for (const std::string& picture : unfit) {
    Heard("Notification_HeadUpFinish").clear();
    GameData().UserImageCallbackFunc(picture);
    EXPECT_THAT(Heard("Notification_HeadUpFinish"), ElementsAre("0")) << picture.size();
    EXPECT_TRUE(Until(Loc("KEY_PUTIMAGE_UNFIT"))) << picture.size();
    RunSeconds(2);
    EXPECT_EQ(engine::ReadWholeFile(own), old) << picture.size();
  }
  EXPECT_TRUE(web_.RequestsWith("action", "uploadimg").empty());

  // Refused, too large for the server, or not sent for want of a network (0: none, -1 to the device).
  for (const int status : {400, 413, 0}) {
    uploadStatus_ = status;
    Deployment::Set("device.network", status == 0 ? "-1" : "1");
    const std::string picture = Picture();
    Heard("Notification_HeadUpFinish").clear();
    GameData().UserImageCallbackFunc(picture);
    EXPECT_TRUE(Until(Loc("KEY_PUTIMAGE_NOTSENT"))) << status;
    // Nothing told it as changed.
    EXPECT_THAT(Heard("Notification_HeadUpFinish"), ElementsAre("0")) << status;
    EXPECT_EQ(Player().headKind, 2) << status;
    EXPECT_EQ(Player().face, 1) << status;
    EXPECT_FALSE(Player().headAwaitsReview) << status;
    EXPECT_EQ(engine::ReadWholeFile(own), old) << status;
    RunSeconds(2);
  }
  Deployment::Set("device.network", "1");
  // Without a photo before, none is left.
  std::filesystem::remove(own);
  GameData().UserImageCallbackFunc(Picture());
  EXPECT_TRUE(Until(Loc("KEY_PUTIMAGE_NOTSENT")));
  EXPECT_EQ(engine::ReadFileContents(own).state, engine::FileState::Missing);
}

// A picture chosen while another is on its way is neither stored nor sent, and the player is told to wait: the answer
// to the first one alone decides the head, on the device as on the server.
TEST_F(DataWeb, APictureChosenWhileAnotherIsOnItsWayIsRefusedAndTheFirstOnesAnswerDecides) {
  UserDoc().UpUserInfo(MPMSG::UserInfo{.userId = 7, .name = "Annie", .portrait = {1, MPMSG::SexAndHead::Of(1, 2)}});
  const std::string own = JxTool::GetNetHeadImagePath(7, false);
  const std::string old = PictureOf({4, 4}), first = PictureOf({5, 5}), second = PictureOf({6, 6});
  ASSERT_TRUE(engine::WriteFileAtomically(own, old));
  const std::string kUpload = "action=uploadimg&uid=7&ext=png&pic=";
  // Refused, the head stays the portrait that it was; taken, it is the first picture.
  const struct {
    int status;
    std::string file;
    std::uint8_t kind;
    std::int8_t face;
  } answers[] = {{400, old, 2, 1}, {200, first, kOwnHead, -128}};
  std::size_t uploads = 0;
  for (const auto& answer : answers) {
    uploadStatus_ = answer.status;
    holdUploads_ = true;
    GameData().UserImageCallbackFunc(first);
    ASSERT_TRUE(RunUntil([&] { return web_.RequestsWith("action", "uploadimg").size() == uploads + 1; }));
    Heard("Notification_HeadUpFinish").clear();
    GameData().UserImageCallbackFunc(second);
    EXPECT_TRUE(Until(Loc("KEY_PUTIMAGE_SENDING"))) << answer.status;
    EXPECT_EQ(engine::ReadWholeFile(own), first) << answer.status;
    holdUploads_ = false;
    EXPECT_TRUE(RunUntil([&] { return !Heard("Notification_HeadUpFinish").empty(); })) << answer.status;
    RunSeconds(2);
    EXPECT_EQ(web_.RequestsWith("action", "uploadimg").size(), ++uploads) << answer.status;
    EXPECT_EQ(web_.RequestsWith("action", "uploadimg").back().body, kUpload + first) << answer.status;
    EXPECT_EQ(engine::ReadWholeFile(own), answer.file) << answer.status;
    EXPECT_EQ(Player().headKind, answer.kind) << answer.status;
    EXPECT_EQ(Player().face, answer.face) << answer.status;
  }
  // Once answered, another picture may be chosen.
  GameData().UserImageCallbackFunc(second);
  ASSERT_TRUE(RunUntil([&] { return web_.RequestsWith("action", "uploadimg").size() == uploads + 1; }));
  EXPECT_EQ(web_.RequestsWith("action", "uploadimg").back().body, kUpload + second);
}

TEST_F(DataWeb, OnlyPicturesAreStoredAndOnlyInTheirFolder) {
  Heard("Notification_HeadDownFinish");
  GameData().USHttpRequestWeb("DownUserHead+1", "<html>");
  GameData().USHttpRequestWeb("DownUserSocialHead+3+id+2", "<html>");
  GameData().USHttpRequestWeb("DownUserSocialHead+3+../id+3", Picture());
  GameData().USHttpRequestWeb("DownUserSocialHead+3+i+d+4", Picture());
  GameData().USHttpRequestWeb("DownUserHead+5", Picture());
  EXPECT_THAT(Heard("Notification_HeadDownFinish"), ElementsAre("4", "5"));
  EXPECT_EQ(engine::ReadWholeFile(JxTool::GetNetHeadImagePath(5, false)), Picture());
}

TEST_F(DataWeb, AProfileDoesNotOverruleTheRunningGame) {
  constexpr char kProfile[] = R"({"status": 0, "usernum": "9", "username": "一二三四五六七八九", "CountryCode": "US",
                                  "win": "12", "win_skq": "34", "user_cue": "0", "sex": "9", "face": []})";
  around_.table.emplace();
  for (const char* mark : {"DownUserInfo+8", "DownUserInfo+9"}) GameData().USHttpRequestWeb(mark, kProfile);
  EXPECT_EQ(UserDoc().GetUserBaseInfo(8).ShownName(), "ID:8");
  const UserDocBaseInfo user = UserDoc().GetUserBaseInfo(9);
  EXPECT_EQ(user.ShownName(), "一二三四五六七");
  EXPECT_EQ(user.countryCode.View(), "us");
  EXPECT_THAT((std::array<std::int64_t, 5>{user.pool.wins, user.snooker.wins, user.cue.id, user.sex, user.headKind}),
              ElementsAre(0, 34, -1, 1, 2));
}

}  // namespace
