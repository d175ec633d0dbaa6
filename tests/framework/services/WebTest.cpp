/*
 * Runs the game's web traffic against a local server, web_, which answers through Respond():
 * statistics, server configuration, rewards, marked requests and the desktop's billing. Replies
 * come some frames later, so a test sends, calls Settle() until nothing is pending, and then looks
 * both at what web_ received and at what the game made of the replies. The store tests also read
 * and damage the record that DesktopBilling keeps in the user folder.
 */
#include <gmock/gmock.h>

#include "engine/io/FileIo.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Plist.h"
#include "engine/services/Settings.h"
#include "framework/base/Md5.h"
#include "framework/config/Shortcuts.h"
#include "framework/platform/DesktopBilling.h"
#include "framework/platform/DeviceReplies.h"
#include "framework/platform/Utility.h"
#include "framework/resources/USResList.h"
#include "framework/ui/dialogs/MsgDlg.h"
#include "framework/ui/modal/ModalManager.h"
#include "tests/support/services/ServicesTest.h"
#include "tests/support/web/WebListener.h"

namespace {

using engine::Settings;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr char kSalt[] = "0123456789ABCDEF0123456789ABCDEF";

struct Receiver final : HttpRequestProtocol {
  void USHttpRequestWeb(const std::string& mark, const std::string& body) override {
    replies.push_back(mark + ":" + body);
  }
  std::vector<std::string> replies;
};

test::WebReply Respond(const test::WebRequest& request) {
  const std::string action = request.Field("action");
  if (action == "getconfig") return {R"({"mkq_old_zxs": 0, "haveMiniGame": 1, "strokePower": 7, "Spin": "9"})"};
  if (action == "getSurveyTop") return {R"({"haveSurvey": 1})"};
  if (action == "facebook_like") return {R"({"status": "OK", "money": 500})"};
  if (request.path == "/empty") return {""};
  // A failing request still carries a body, so a test can tell that the body is dropped.
  return {"reply", request.path == "/broken" || request.Field("order") == "unknown" ? 500 : 200};
}

class WebTest : public test::ServicesTest {
 protected:
  WebTest() {
    Deployment::Set("web.host", web_.Host());
    Deployment::Set("web.ca", web_.CaFile());
    Deployment::Set("salt.statistics", kSalt);
    // Config() starts before the network is set to 1, and the tests that count requests rely on
    // its start sending none.
    Config();
    Deployment::Set("device.network", "1");
  }

  // The statistics queue lets a frame pass between two events.
  void Settle() {
    // One busy frame sets the count back to 0, so it takes four quiet frames in a row to finish;
    // stopping at the first would miss an event still in the queue.
    int quietFrames = 0;
    ASSERT_TRUE(
        RunUntil([&] { return (quietFrames = engine::HttpClient::Get().PendingCount() ? 0 : quietFrames + 1) > 3; }));
  }

  std::vector<std::string> SignedLogs(const std::string& type) {
    Settle();
    std::vector<std::string> logs;
    for (const test::WebRequest& event : web_.RequestsWith("type", type)) {
      EXPECT_EQ(event.method + event.path + event.Field("action"), "POST/iphoneapi/iphinterface.phpMobileEvent");
      EXPECT_EQ(event.Field("sign"), Md5Hex(type + event.Field("log") + kSalt));
      logs.push_back(event.Field("log"));
    }
    return logs;
  }

  test::WebListener web_{Respond};
};

TEST_F(WebTest, EveryPeriodOfUseArrivesSignedAndInOrder) {
  // 1@ marks a start and 2@ an end, each with its time. The start at 200 is followed by another
  // start, so its end is sent as 0.
  Settings::Get().Set("AppTime", "1@100,2@160,1@200,1@300,2@350,");
  Config().UpStatisticsAppUseTime();
  EXPECT_THAT(SignedLogs("MobileTime"),
              ElementsAre("N-A&B,3.98,desktop,100,160", "N-A&B,3.98,desktop,200,0", "N-A&B,3.98,desktop,300,350"));
  EXPECT_EQ(Settings::Get().GetString("AppTime", "absent"), "");
}

TEST_F(WebTest, MarksWaitForANetworkAndStrayOnesAreSkipped) {
  // An end without a start, a start at 0 with its end, a word and an empty entry are skipped,
  // which leaves the start at 60.
  Settings::Get().Set("AppTime", "2@50,1@0,2@55,junk,,1@60,");
  Deployment::Set("device.network", "-1");
  // Without a network the marks stay stored, but an event sent in that state is lost rather than
  // kept for later.
  Config().UpStatisticsAppUseTime();
  Config().StatisticsEvents_Custom("MobileTime", "lost");
  Deployment::Set("device.network", "1");
  // The start first sends the stored marks and then notes its own, so the two new marks are all
  // that remains in AppTime.
  Config().Statistics_AppStart();
  Config().Statistics_AppEnd();
  EXPECT_THAT(SignedLogs("MobileTime"), ElementsAre("N-A&B,3.98,desktop,60,0"));
  EXPECT_THAT(Settings::Get().GetString("AppTime"), MatchesRegex("1@[0-9]+,2@[0-9]+,"));
}

TEST_F(WebTest, ReportsTheStartAndTheStatus) {
  data_.player = {.userId = 77, .coins = 900};
  Config().setlastFaceType(StatisticsFaceType::Store);
  Config().setbLastAutoGame(true);
  Config().setstrDifficultLv("hard");
  Config().setiCheckHitCount(2);
  Config().setiHitCount(31);
  Config().setiMaxSocialTime(8);
  Config().StatisticsEvents_AppStart();
  Config().statisticsEvents_ChangeStatus(StatisticsStatus::Exit);
  EXPECT_THAT(SignedLogs("UserChangeStatus_world"),
              ElementsAre(MatchesRegex("77,1,900,42,15,1,0,desktop,1,hard,0,0,-1,[0-9]+,-1,2,31,-1,8,-1")));
  // Both counters went out, as 2 and 31, and begin again at 0, so the next report does not count
  // them twice.
  EXPECT_EQ(Config().getiHitCount() + Config().getiCheckHitCount(), 0);
  EXPECT_THAT(web_.RequestsWith("action", "MobileStart").at(0).body,
              MatchesRegex("action=MobileStart&gt=mkq&mac=N-A%26B&channel=desktop&ver=3.98&height=1136&width=640"
                           "&os_system=[^& ]+&model=[^& ]+&plat=2"));
}

TEST_F(WebTest, TakesOverTheServersConfigurationAndIgnoresMisshapenReplies) {
  Config().SetLocLanguage(Language::SimplifiedChinese);
  Settle();
  for (const char* mark : {"MARK_GETCONFIG", "MARK_ANSITION", "Mark_GetFacebookLike"}) {
    // Nothing, a list, a bare number, and 5000 open brackets, which would exhaust the stack of a
    // parser that follows nesting without a limit.
    for (const std::string& body : {std::string(), std::string("[1]"), std::string("3"), std::string(5000, '[')}) {
      Config().USHttpRequestWeb(mark, body);
    }
  }
  EXPECT_TRUE(!Config().getbFreeSitMode() && Config().getbHaveMiniGame() && Config().getbHaveAnsition());
  EXPECT_EQ(Settings::Get().GetInt("GameEfforts"), 7);
  // Spin came as the text "9" and not as a number, so nothing is stored for it.
  EXPECT_FALSE(Settings::Get().Has("GameHitPoint"));
  EXPECT_THAT(data_.calls, ElementsAre("prices"));
  const test::WebRequest asked = web_.RequestsWith("action", "getconfig").at(0);
  EXPECT_EQ(asked.Field("ver") + "," + asked.Field("lang"), "398,0");
}

TEST_F(WebTest, LikingThePageRewardsOnlyAPlayerWhoIsLoggedIn) {
  while (!USResList::getInstance()->CheckAndReloadRes()) continue;
  Config().ShowLikeWeb();
  data_.player = {.userId = 77, .temporaryPassword = 1234};
  Config().ShowLikeWeb();
  Settle();
  ASSERT_EQ(web_.Requests().size(), 1u);
  EXPECT_EQ(web_.Requests()[0].Field("tempwd"), "1234");
  EXPECT_EQ(data_.player.coins, 500u);
  EXPECT_TRUE(Until(Loc("KEY_FACEBOOKLIKE_RESULT", 500)));
}

TEST_F(WebTest, AMarkServesOneRequestAtATimeAndNeverADestroyedReceiver) {
  Receiver first, second;
  first.GetWebWithMark("shared", web_.Url("a"));
  // second asks under a mark that is still in use, so its request is not sent and it hears
  // nothing.
  second.GetWebWithMark("shared", web_.Url("b"));
  // This receiver is gone by the end of the line, but its request still holds the mark, so the
  // request for d is refused and the reply finds no one. Once that request is over the mark is
  // free again, as e shows.
  std::make_unique<Receiver>()->GetWebWithMark("orphan", web_.Url("c"));
  second.GetWebWithMark("orphan", web_.Url("d"));
  Settle();
  EXPECT_THAT(first.replies, ElementsAre("shared:reply"));
  EXPECT_THAT(second.replies, IsEmpty());
  EXPECT_EQ(web_.Requests().size(), 2u);

  second.GetWebWithMark("orphan", web_.Url("e"));
  Settle();
  EXPECT_THAT(second.replies, ElementsAre("orphan:reply"));
}

TEST_F(WebTest, FailuresArriveEmptyAndOnlyRealTrafficIsCounted) {
  Receiver receiver;
  receiver.PostWebWithMark("good", web_.Url("normal"), std::string(40, 'x'));
  receiver.GetWebWithMark("broken", web_.Url("broken"));
  receiver.GetWebWithMark("empty", web_.Url("empty"));
  Deployment::Set("device.network", "-1");
  EXPECT_EQ(receiver.GetWebWithMark("offline", web_.Url("")), -1);
  Settle();
  EXPECT_THAT(receiver.replies, testing::UnorderedElementsAre("good:reply", "broken:", "empty:"));
  // Three addresses went out: the common beginning three times, then normal, broken and empty with
  // 6 + 6 + 5 = 17 characters, and the posted body of 40. The refused offline request adds
  // nothing. Of the replies, just the 5 bytes of the good one count.
  EXPECT_EQ(Config().getupNetSize(), 3 * web_.Url("").size() + 17 + 40);
  EXPECT_EQ(Config().getdownNetSize(), 5u);
}

TEST_F(WebTest, TheDesktopsBillingSucceedsOnlyOnceTheServerKnowsOfThePayment) {
  // An approved payment still yields 3001 if the server answers with an error. 6001 tells a
  // cancelled one apart from a failed one.
  const struct {
    const char *outcome, *order, *result;
  } cases[] = {{"success", "12&3", ""}, {"success", "unknown", "3001"}, {"cancel", "4", "6001"}, {"fail", "5", "3001"}};
  for (const auto& c : cases) {
    Deployment::Set("device.billing", c.outcome);
    // An unset value differs from the empty text that means success, so an answer that did not
    // come would show.
    std::optional<std::string> result;
    Utility::Google_Pay(c.order, "g_gem_5", [&](const std::string& text) { result = text; });
    Settle();
    EXPECT_EQ(result, c.result) << c.order;
  }
  // Cancelled and failed payments are not reported to the server, hence two requests for four
  // cases.
  ASSERT_EQ(web_.Requests().size(), 2u);
  EXPECT_EQ(web_.Requests()[0].path + web_.Requests()[0].Field("order"), "/store/paid12&3");
}

TEST_F(WebTest, TheDesktopsStoreKeepsEveryPaidPurchaseUntilItIsConsumed) {
  using std::filesystem::perms;
  const std::filesystem::path book = UserFolder() / DesktopBilling::kFileName;
  std::vector<std::string> results;
  int arrivals = 0;
  DeviceReplies::Get().purchase.Store([&](const std::string& text) { results.push_back(text); });
  DeviceReplies::Get().purchasesArrived.Store([&] { ++arrivals; });
  const StorePurchase paid{"12&3", "g_banknote_1", "7,13,120"}, refused{"unknown", "g_gem_5", "7,11,5"},
      cut{"13", "g_coin_2", "7,12,900"};
  {
    DesktopBilling billing;
    for (const StorePurchase& purchase : {paid, refused}) {
      billing.Pay(purchase);
      Settle();
    }
    EXPECT_THAT(results, ElementsAre("", "3001"));
    EXPECT_THAT(billing.UnconsumedPurchases(), ElementsAre(paid));
    EXPECT_EQ(std::filesystem::status(book).permissions(), perms::owner_read | perms::owner_write);
    // The game ends before the server's answer.
    billing.Pay(cut);
  }
  Settle();
  DesktopBilling restarted;
  // cut is in the record but not yet confirmed, so it is held back until the second report
  // succeeds; purchasesArrived then announces it in place of a payment result.
  EXPECT_THAT(restarted.UnconsumedPurchases(), ElementsAre(paid)) << "the cut one is reported again first";
  Settle();
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(restarted.ConsumePurchase(paid.orderId));
  EXPECT_THAT(DesktopBilling().UnconsumedPurchases(), ElementsAre(cut));
  EXPECT_EQ(web_.RequestsWith("order", "13").size(), 2u);
  EXPECT_EQ(results.size(), 2u) << "no payment is answered twice";

  // Bytes that cannot be read are set aside under another name instead of being lost, and the
  // store starts empty.
  engine::WriteFileAtomically(book, "\x01garbage");
  EXPECT_THAT(DesktopBilling().UnconsumedPurchases(), IsEmpty());
  EXPECT_EQ(engine::ReadWholeFile(book.string() + ".unreadable"), "\x01garbage");
}

// A record that does not read as a whole loses only what was lost in it: the purchases that still read are credited as
// before, and the player is told once, on a screen that stays long enough to answer.
TEST_F(WebTest, TheDesktopsStoreRecoversWhatADamagedRecordStillHolds) {
  constexpr char kNotice[] = "MODEAL_TAG_STORE_BOOK_DAMAGED";
  const std::filesystem::path book = UserFolder() / DesktopBilling::kFileName;
  const std::vector<StorePurchase> purchases{
      {"21", "g_coin_1", "7,12,900"}, {"22", "g_gem_2", "7,11,5"}, {"23", "g_banknote_1", "7,13,120"}};
  // The record is built by hand in the store's own form. reported marks a purchase the server
  // already knows of, so it is offered at once.
  engine::ValueList list;
  for (const StorePurchase& p : purchases) {
    list.push_back(
        engine::ValueMap{{"order", p.orderId}, {"product", p.product}, {"payload", p.payload}, {"reported", true}});
  }
  const std::string whole = engine::FormatPlist(list);
  std::string noisy = whole;
  // The noise begins 4 characters past the second dict tag and replaces 12 characters by 12, so
  // the rest of the text keeps its place.
  noisy.replace(whole.find("<dict>", whole.find("<dict>") + 1) + 10, 12, std::string(12, '<'));
  // Cutting at the last key robs the third purchase of one entry and of its closing tags, so two
  // remain.
  const struct {
    const char* kind;
    std::string bytes;
    std::vector<StorePurchase> kept;
  } cases[] = {
      {"cut in the third", whole.substr(0, whole.rfind("<key>")), {purchases[0], purchases[1]}},
      {"noise in the second", noisy, {purchases[0], purchases[2]}},
      {"emptied", "", {}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(engine::WriteFileAtomically(book, c.bytes));
    DesktopBilling billing;
    EXPECT_THAT(billing.UnconsumedPurchases(), ElementsAreArray(c.kept)) << c.kind;
    EXPECT_EQ(engine::ReadWholeFile(book.string() + ".unreadable"), c.bytes) << c.kind;
    EXPECT_THAT(DesktopBilling().UnconsumedPurchases(), ElementsAreArray(c.kept)) << c.kind << ", saved afresh";
    RunSeconds(1.5f);
    ASSERT_TRUE(ModalManager::getInstance()->GetModalLayer(kNotice)) << c.kind;
    // A change of scene takes the box away before it is answered: it comes again.
    Show(engine::Create<engine::Scene>());
    RunSeconds(1.5f);
    ASSERT_TRUE(ModalManager::getInstance()->GetModalLayer(kNotice)) << c.kind;
    ModalManager::getInstance()->Find<MsgDlg>(kNotice)->GetButton(0)->Activate();
    RunSeconds(1.5f);
    EXPECT_FALSE(ModalManager::getInstance()->GetModalLayer(kNotice)) << c.kind << ": told once";
    // The next round must find its own copy under this name and not the one from this round.
    std::filesystem::remove(book.string() + ".unreadable");
  }
  TakeProblems();  // The box's pictures belong to sheets that these tests do not load.
}

}  // namespace
