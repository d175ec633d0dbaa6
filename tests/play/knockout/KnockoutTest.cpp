// The eight-player knockout in the real program, against the stand-in's robots: the sign-up, the bracket, three
// games to the cup, a first-round loss watched to the end, and a game resumed after a crash.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Table.h"

namespace test {
namespace {

constexpr char kSignUp[] = "Modal_Tag_EgihtLoad";
constexpr char kResult[] = "MODE_TAG_EIGHTBALANCE";
constexpr char kBracket[] = "Panel8Match";
constexpr char kTurnRing[] = "BallDeskLayer_TimeBg.png";
// The black over a pocket, and the balls of the other group out of the way: one shot wins.
constexpr char kOneShot[] = "layout 0 10 8  8 26 12  9 -20 0";
constexpr int kFee = 500, kChampionPrize = 3000;
constexpr float kRivalTextSize = 14;

struct Device {
  std::string size, language;
};

void Must(const Game::Result& result) {
  if (!result) throw std::runtime_error(result.message());
}

class Knockout : public testing::TestWithParam<Device> {
 protected:
  Knockout() {
    // The round break stays as it is, so that the next game waits for the result panel of the last.
    for (const char* control : {"seed 1", "robot-wait 0", "pace 0", "knockout-pace 0", "robot-skill 1000", "clock 3000",
                                // A slow machine must not see its game begin without it.
                                "knockout-arrival 600"})
      servers_.Control(control);
  }

  std::vector<std::string> DeviceOptions() const {
    return {"--size", GetParam().size, "--set", fmt::format("device.language={}", GetParam().language)};
  }
  bool InChinese() const { return GetParam().language != "en"; }
  std::string Shot(std::string_view name) const {
    return fmt::format("{}-{}-{}", name, GetParam().size, GetParam().language);
  }

  void Start(std::string_view preset = R"({"experience": 100, "coins": 50000})") {
    annie_ = servers_.CreateAccount("Annie", preset);
    Restart();
  }

  // A new start of the program, which finds what the last one left and logs in by itself.
  void Restart(std::string_view arrival = "LobbyLayer") {
    GameSetup setup = road::Against(servers_, DeviceOptions());
    setup.userFolder = userFolder_.Path();
    const bool first = !game_;
    game_.reset();
    game_.emplace(setup);
    Must(first ? road::LogIn(*game_, annie_) : game_->Until(arrival));
  }

  // The robot breaks and pots the black at once.
  void LoseTheFirstRound() {
    servers_.Control(kOneShot);
    servers_.Control("breaker 1");
    Start();
    EnterKnockoutRoom();
    Await("NetGameDesk");
    Await(kResult);
    Must(game_->Wait(150));
  }

  void EnterKnockoutRoom() {
    for (const char* target : {"ModeCard_8p", "btncard"}) {
      Must(game_->Until(target));
      Must(game_->Wait(70));
      Must(game_->Tap(target));
    }
    // With robots quick to sign up, the bracket may come before a sign-up dialog is seen.
    Must(game_->Until("Modal_Tag_EightGame"));
  }

  // What the servers do on their own clock, such as the robots' sign-ups, needs real time to pass with the frames.
  void Await(std::string_view target) { Must(game_->UntilAlongside(target, {})); }
  // Until that node shows that picture, at about real speed.
  bool AwaitPicture(std::string_view name, std::string_view picture) {
    for (int look = 0; look < 600; ++look) {
      if (PictureOf(name) == picture) return true;
      PassAlongside(6);
    }
    return PictureOf(name) == picture;
  }
  void PassAlongside(int frames) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(frames * 1000 / 60);
    Must(game_->Wait(frames));
    std::this_thread::sleep_until(end);
  }

  std::optional<Game::Node> Find(std::string_view target) { return game_->Find(target); }
  std::string PictureOf(std::string_view name) { return Find(name).value_or(Game::Node()).picture; }
  std::string TextOf(std::string_view name) { return Find(name).value_or(Game::Node()).text; }

  void AnswerOk() {
    Must(game_->Wait(40));
    Must(game_->Tap(InChinese() ? "确定" : "OK"));
  }

  // From the first turn of the player's game to its result, by potting the black.
  void WinTheGame() {
    Await(kTurnRing);
    Await(road::kPowerBar);
    Must(game_->Wait(40));
    Must(road::AimBy(*game_, 200, 42));
    Must(road::PullPower(*game_, 0.3F));
    Await(kResult);
  }

  // The numbers that the result panel counts down before it closes, read every few frames.
  std::string Countdown() {
    std::string seen;
    for (int look = 0; look < 200 && game_->Find(kResult); ++look) {
      const std::string shown = TextOf("EightBalance_CloseCount");
      if (!shown.empty() && (seen.empty() || seen.back() != shown.back())) seen += shown;
      Must(game_->Wait(4));
    }
    return seen;
  }

  // A line of the bracket, found by where it stands: a sliding one is named only by its window.
  bool HasLine(int table, int winner) {
    static constexpr float kLines[][2][2] = {
        {{134, 425}, {134, 367}}, {{134, 175}, {134, 117}}, {{826, 425}, {826, 367}}, {{826, 175}, {826, 117}},
        {{298, 334}, {298, 210}}, {{662, 334}, {662, 210}}, {{480, 347}, {480, 347}}};
    const float margin = (std::stof(GetParam().size) - 960) / 2;
    const auto [x, y] = kLines[table][winner];
    for (const Game::Node& node : game_->Tree()) {
      const bool bright = node.picture.starts_with("Eight_Bright");
      if (bright && std::abs(node.x + node.width / 2 - margin - x) < 6 && std::abs(node.y + node.height / 2 - y) < 6)
        return true;
    }
    return false;
  }
  bool UntilLine(int table, int winner) {
    for (int look = 0; look < 100; ++look) {
      if (HasLine(table, winner)) return true;
      Must(game_->Wait(3));
    }
    return false;
  }
  // Whether a dark cover lies on that head frame.
  bool IsCovered(std::string_view frame) {
    const auto head = Find(frame);
    if (!head) return false;
    for (const Game::Node& node : game_->Tree()) {
      if (node.name == "Fail_Cover" && std::abs(node.x + node.width / 2 - head->x - head->width / 2) < 2 &&
          std::abs(node.y + node.height / 2 - head->y - head->height / 2) < 2)
        return true;
    }
    return false;
  }
  int CountLines() {
    int lines = 0;
    for (const Game::Node& node : game_->Tree()) lines += node.picture.starts_with("Eight_Bright");
    return lines;
  }

  StandIn servers_;
  TempFolder userFolder_;
  StandIn::Account annie_;
  std::optional<Game> game_;
};

TEST_P(Knockout, SevenPlacesLightTheirLampsAndLeavingTheSignUpIsAsked) {
  servers_.Control("knockout-fill 7");
  Start();
  EnterKnockoutRoom();
  Await("E_colorNode_3.png");
  PassAlongside(30);
  game_->Screenshot(Shot("signup"));
  constexpr int kColours[] = {0, 0, 1, 1, 2, 2, 3};
  for (int lamp = 0; lamp < 7; ++lamp)
    EXPECT_EQ(PictureOf(fmt::format("SignUpLamp_{}", lamp)), fmt::format("E_colorNode_{}.png", kColours[lamp]));
  EXPECT_EQ(PictureOf("SignUpLamp_7"), "E_colorNode_gray.png");
  const auto marker = Find("SignUpMarker"), last = Find("SignUpLamp_6");
  ASSERT_TRUE(marker && last);
  EXPECT_NEAR(marker->x + marker->width / 2, last->x + last->width / 2, 1);

  servers_.Set(R"({"refuse": {"9473": 1}})");
  Must(game_->Tap("SignUpBack"));
  AnswerOk();
  Must(game_->Until(InChinese() ? "无法退出比赛。" : "Could not leave the knockout."));
  Must(game_->Wait(20));
  game_->Screenshot(Shot("signup-refused"));
  Must(game_->Wait(120));
  EXPECT_TRUE(game_->Sees("SignUpLamp_6"));

  servers_.Set(R"({"refuse": {}})");
  Must(game_->Tap("SignUpBack"));
  AnswerOk();
  Must(game_->Until("LobbyLayer"));
}

TEST_P(Knockout, ThreeWinsTakeTheCityCupAndItsPrize) {
  servers_.Control(kOneShot);
  servers_.Control("breaker 0");
  // The robots' tables stay undecided, with their badges, however late the bracket is first drawn.
  servers_.Control("hold-robot-games 1");
  // Three wins take this player no level higher, so no level's reward comes between the prize and the balance.
  Start(R"({"experience": 1100, "coins": 50000})");
  const std::int64_t coins = servers_.Books(annie_.id)["coins"].asInt64() - kFee + kChampionPrize;
  EnterKnockoutRoom();
  Await(kBracket);
  Await("VsIcon_t3");
  for (int table = 0; table < 4; ++table) EXPECT_TRUE(game_->Sees(fmt::format("VsIcon_t{}", table)));
  game_->Screenshot(Shot("bracket"));
  servers_.Control("hold-robot-games 0");
  for (const char* beat : {"3", "2", "1"}) EXPECT_TRUE(game_->UntilAlongside(beat, {})) << beat;
  Await("NetGameDesk");

  for (int round = 0; round < 2; ++round) {
    if (round == 0) {
      Await(road::kPowerBar);
      Must(game_->Wait(40));
      game_->Screenshot(Shot("table"));
    }
    WinTheGame();
    servers_.Control(kOneShot);
    Must(game_->Wait(80));
    game_->Screenshot(Shot(fmt::format("won-round-{}", round)));
    for (const char* button : {"EightBalance_View_Bt", "EightBalance_Again_Bt", "EightBalance_Share_Bt"})
      EXPECT_FALSE(game_->Find(button)) << button;
    EXPECT_EQ(TextOf("EightBalance_Label_SemlTitle"), round == 0 ? (InChinese() ? "晋级四强！" : "Into the last four!")
                                                                 : (InChinese() ? "晋级决赛！" : "Into the final!"));
    Await("EightBalance_CloseCount");
    game_->Screenshot(Shot(fmt::format("countdown-round-{}", round)));
    EXPECT_EQ(Countdown(), "3210");
    Must(game_->UntilGone(kResult));
    // The winner's line slides in from the head.
    EXPECT_TRUE(UntilLine(round == 0 ? 0 : 4, 0));
    Must(game_->Wait(40));
    game_->Screenshot(Shot(fmt::format("bracket-after-round-{}", round)));
    Await("NetGameDesk");
  }

  WinTheGame();
  Must(game_->Wait(120));
  EXPECT_EQ(PictureOf("EightBalance_VS_Icon"), "eight_cup_0.png");
  Await("CupStars");
  Await("Firework");
  game_->Screenshot(Shot("champion"));
  Await("+3 000");
  EXPECT_TRUE(game_->Sees("EightBalance_Share_Bt"));
  EXPECT_EQ(servers_.Books(annie_.id)["coins"].asInt64(), coins);

  Must(game_->Tap("EightBalance_Button_Back"));
  Must(game_->Until("LobbyLayer"));
  // The lobby's counter has the servers' figure as soon as it is in, not after their next word on it.
  const std::string balance = fmt::format("{} {:03}", coins / 1000, coins % 1000);
  Must(game_->Until("NAME_RECHARGE_COIN"));
  Must(game_->Wait(10));
  EXPECT_TRUE(game_->Sees(balance));
  Restart();
  EXPECT_TRUE(game_->Until(balance));
}

TEST_P(Knockout, AFirstRoundLoserSeesTheBracketToTheChampionAndTheLobby) {
  // The robots play at their usual pace until the bracket has been looked at.
  servers_.Control("pace 1");
  servers_.Control("knockout-pace 1");
  LoseTheFirstRound();
  game_->Screenshot(Shot("lost-round-0"));
  EXPECT_TRUE(game_->Sees(InChinese() ? "你已被淘汰" : "You are out of the knockout"));
  EXPECT_TRUE(game_->Sees("EightBalance_Again_Bt"));
  EXPECT_FALSE(game_->Find("EightBalance_Share_Bt"));

  Must(game_->Tap("EightBalance_View_Bt"));
  Must(game_->UntilGone(kResult));
  EXPECT_TRUE(UntilLine(0, 1));
  EXPECT_TRUE(IsCovered("headf_t1_s0"));
  EXPECT_FALSE(IsCovered("headf_t1_s1"));
  EXPECT_TRUE(game_->Sees("ReturnButton"));
  Must(game_->Wait(30));
  game_->Screenshot(Shot("bracket-out"));
  servers_.Control("pace 0");

  Await(InChinese() ? "比赛已结束" : "The knockout is over");
  EXPECT_EQ(CountLines(), 3);
  game_->Screenshot(Shot("bracket-champion"));
  int frames = 0;
  for (; frames < 600 && !Find("LobbyLayer"); frames += 6) Must(game_->Wait(6));
  EXPECT_GT(frames, 120);
  EXPECT_LT(frames, 200);
}

// The scene comes in late: by then the sign-up has filled, and the first drawing of the bracket is of everything the
// room said meanwhile. The robots' tables are held undecided, so each of the four shows its badge.
TEST_P(Knockout, ABracketFirstDrawnLateShowsEveryBadge) {
  servers_.Control("hold-robot-games 1");
  Start();
  Must(game_->Until("ModeCard_8p"));
  Must(game_->Wait(70));
  Must(game_->Tap("ModeCard_8p"));
  Must(game_->Until("btncard"));
  Must(game_->Wait(70));
  // A bare tap, and single frames, so that none passes once the knockout's scene is there.
  Must(game_->Do("tap btncard"));
  for (int frames = 0; frames < 600 && !Find("Modal_Tag_EightGame"); ++frames) Must(game_->Wait(1));
  // No frame passes meanwhile; a game of robots alone, let run, would be over long before.
  std::this_thread::sleep_for(std::chrono::seconds(5));
  Await(kBracket);
  Await("VsIcon_t3");
  for (int table = 0; table < 4; ++table) EXPECT_TRUE(game_->Sees(fmt::format("VsIcon_t{}", table)));
  EXPECT_EQ(CountLines(), 0);
}

// Back at the bracket while the other first-round tables play on, the winner is asked over to watch them.
TEST_P(Knockout, AWinnerIsInvitedToWatchTheTablesThatPlayOn) {
  for (const char* control : {"pace 1", "knockout-pace 1", "round-break 60", "breaker 0", kOneShot})
    servers_.Control(control);
  Start();
  EnterKnockoutRoom();
  Await("NetGameDesk");
  WinTheGame();
  Must(game_->UntilGone(kResult));
  Await("WatchBubble");
  const std::set<std::string> invitations =
      InChinese() ? std::set<std::string>{"快来围观！", "谢谢！", "可惜了！", "就差一点！"}
                  : std::set<std::string>{"Come and watch!", "Thanks!", "Unlucky!", "So close!"};
  EXPECT_EQ(
      std::ranges::count_if(game_->Tree(), [&](const Game::Node& node) { return invitations.contains(node.text); }), 1);
  Must(game_->Wait(20));
  game_->Screenshot(Shot("bracket-bubble"));
}

// The cover over the semi-final rival carries its message at a readable size, inside the small head frame.
TEST_P(Knockout, TheNextRivalIsMarkedInLettersThatRead) {
  for (const char* control : {"round-break 60", "breaker 0", kOneShot}) servers_.Control(control);
  Start();
  EnterKnockoutRoom();
  Await("NetGameDesk");
  WinTheGame();
  Must(game_->UntilGone(kResult));
  Await("OpponentCover");
  const auto expectReadable = [&](std::string_view text, std::string_view shot) {
    // It blinks: seen again after a blank, it takes half a second to show whole.
    for (const bool shown : {true, false, true}) Must(shown ? game_->Until(text) : game_->UntilGone(text));
    Must(game_->Wait(28));
    const auto cover = Find("OpponentCover"), message = Find(text);
    ASSERT_TRUE(cover && message) << text;
    // A line of text is at least as tall as its letters are meant to be.
    EXPECT_GE(message->height, kRivalTextSize) << text << " is too small to read";
    EXPECT_GE(message->x, cover->x - 3) << text;
    EXPECT_LE(message->x + message->width, cover->x + cover->width + 3) << text;
    EXPECT_GE(message->y, cover->y) << text;
    EXPECT_LE(message->y + message->height, cover->y + cover->height) << text;
    EXPECT_THAT(game_->CrampedCaptions(), testing::IsEmpty());
    game_->Screenshot(Shot(shot));
  };
  expectReadable(InChinese() ? "下一个对手" : "Your next rival", "bracket-rival");
  // The message changes after ten seconds.
  Must(game_->Wait(630));
  expectReadable(InChinese() ? "准备好了吗？" : "Get ready!", "bracket-rival-ready");
}

TEST_P(Knockout, AFirstRoundLoserSignsUpAgain) {
  // The robots' other games go slowly, so that the knockout is not over, and its room not closed, before a slow
  // machine has shown the loss and signed up again. Without the pace the rest of the knockout is over at once.
  servers_.Control("pace 1");
  servers_.Control("knockout-pace 20");
  LoseTheFirstRound();
  servers_.Control("knockout-fill 4");
  Must(game_->Tap("EightBalance_Again_Bt"));
  Await(kSignUp);
  EXPECT_FALSE(game_->Find(kResult));
  EXPECT_TRUE(AwaitPicture("SignUpLamp_3", "E_colorNode_1.png"));
  PassAlongside(30);
  EXPECT_EQ(PictureOf("SignUpLamp_3"), "E_colorNode_1.png");
  EXPECT_EQ(PictureOf("SignUpLamp_4"), "E_colorNode_gray.png");
  game_->Screenshot(Shot("signed-up-again"));
}

// Back in the lobby, the room's connection still stands; the next sign-up on it starts a bracket of its own, which
// shows nothing of the final before it. The robots' new tables are held, so no line of the new bracket is drawn yet.
TEST_P(Knockout, ASignUpAfterAKnockoutHasEndedShowsNothingOfItsFinal) {
  // The robots' games wait until the player watches, or the knockout could be over, and its room closed, while a slow
  // machine still shows the loss.
  servers_.Control("hold-robot-games 1");
  LoseTheFirstRound();
  Must(game_->Tap("EightBalance_View_Bt"));
  servers_.Control("hold-robot-games 0");
  Await(InChinese() ? "比赛已结束" : "The knockout is over");
  Must(game_->Until("btncard"));
  // The player breaks, so that the new first round stays undecided until the player's game has been reached.
  servers_.Control("breaker 0");
  servers_.Control("hold-robot-games 1");
  Must(game_->Wait(70));
  Must(game_->Tap("btncard"));
  Must(game_->Until("Modal_Tag_EightGame"));
  int looks = 0;
  for (int frames = 0; frames < 3600 && !Find("NetGameDesk"); frames += 3) {
    if (game_->Sees(kBracket)) {
      if (looks++ == 0) game_->Screenshot(Shot("bracket-signed-up-again"));
      const std::vector<Game::Node> tree = game_->Tree();
      const auto shows = [&](std::string_view prefix, bool byPicture) {
        return std::ranges::count_if(
            tree, [&](const Game::Node& node) { return (byPicture ? node.picture : node.name).starts_with(prefix); });
      };
      ASSERT_EQ(shows("Eight_Bright", true), 0) << "a line, at look " << looks;
      ASSERT_EQ(shows("Fail_Cover", false), 0) << "a cover, at look " << looks;
      ASSERT_EQ(shows("Name_t", false), 0) << "a name plate, at look " << looks;
    }
    PassAlongside(3);
  }
  EXPECT_GT(looks, 0);
  EXPECT_TRUE(Find("NetGameDesk"));
}

// Once the panel slides away its buttons are gone, and the back key belongs to the bracket beneath.
TEST_P(Knockout, APanelSlidingAwayTakesNoTouch) {
  servers_.Control("pace 1");
  servers_.Control("knockout-pace 20");
  LoseTheFirstRound();
  Must(game_->Tap("EightBalance_View_Bt"));
  // Straight on, without waiting for the buttons to stand still.
  Must(game_->Do("tap EightBalance_Button_Back"));
  Must(game_->Do("key back"));
  Must(game_->UntilGone(kResult));
  Must(game_->Wait(30));
  EXPECT_FALSE(Find("LobbyLayer"));
  EXPECT_TRUE(game_->Sees("ReturnButton"));
  EXPECT_TRUE(game_->Sees(InChinese() ? "确定" : "OK")) << "the bracket asks whether to leave";
}

TEST_P(Knockout, AGameCutShortByACrashIsResumed) {
  servers_.Control("breaker 0");
  Start();
  EnterKnockoutRoom();
  Await("NetGameDesk");
  Await(kTurnRing);
  game_->GetProcess().Signal(SIGKILL);
  EXPECT_NE(game_->Quit(), 0);
  Restart("NetGameDesk");
  Await(kTurnRing);
  game_->Screenshot(Shot("resumed"));
}

// While the result panel is up the room's closing goes unheard; the bracket after it finds the room gone.
TEST_P(Knockout, ARoomLostBehindTheResultIsToldWithinTenSecondsOfTheBracket) {
  servers_.Control(kOneShot);
  servers_.Control("breaker 0");
  // The semi-final, which the table's connection would still start, waits beyond the check however slow the frames.
  servers_.Control("round-break 600");
  Start();
  EnterKnockoutRoom();
  Await("NetGameDesk");
  WinTheGame();
  servers_.Cut(annie_.id, "room");
  Must(game_->UntilGone(kResult));
  int frames = 0;
  const char* lost = InChinese() ? "与房间的连接已断开。" : "The connection to the room was lost.";
  for (; frames < 900 && !Find(lost); frames += 10) Must(game_->Wait(10));
  EXPECT_LE(frames, 600);
  Must(game_->Wait(30));
  game_->Screenshot(Shot("room-lost"));
  AnswerOk();
  Must(game_->Until("LobbyLayer"));
}

INSTANTIATE_TEST_SUITE_P(Devices, Knockout, testing::Values(Device{"1136x640", "en"}, Device{"960x640", "zh-CN"}),
                         [](const auto& info) {
                           return fmt::format("{}_{}", info.param.size.substr(0, info.param.size.find('x')),
                                              info.param.language == "en" ? "en" : "zh");
                         });

}  // namespace
}  // namespace test
