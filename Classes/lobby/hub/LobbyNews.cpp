/*
 * Handles what comes to the player unasked, on arrival in the lobby and while it is open.
 * OnEnterFinished opens a strip and then starts three timers, spaced so that the rank reward is
 * requested first, the arrival pop-up follows and the developer window comes last. Later news
 * arrives by name through OnNotification. Both paths share OfferSupply and the progress choice.
 */
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/view/DeskLayer.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/game/ItemReward.h"
#include "framework/ui/text/NoticeLayer.h"
#include "lobby/hub/Destinations.h"
#include "lobby/hub/DeveloperWindows.h"
#include "lobby/hub/EvaluationFrame.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/panels/lbpFetchMoney.h"
#include "lobby/ports/LobbyPorts.h"
#include "lobby/rooms/RoomEntry.h"
#include "lobby/settings/NewGuideLayer.h"

using namespace engine;

namespace {

// A new name has to be added to the list in ObserveNews as well as to OnNotification; otherwise it
// never arrives.
constexpr std::string_view kProgressDiffers = "Notification_ShowDocSelectLayer";
constexpr std::string_view kSupply = "Notification_Supply";
constexpr std::string_view kNotice = "Notification_LobbyNotice";
constexpr std::string_view kRoomEntered = "Notification_RoomEnterResult";
constexpr std::string_view kPlayerChanged = "Notification_UserInfoUpdata";
constexpr std::string_view kRankReward = "Notification_RankReward";

constexpr float kRankRewardDelay = 0.3f;
constexpr float kPopUpDelay = 0.6f;
// After the arrival pop-up, so that it lies above it.
constexpr float kDeveloperWindowDelay = 1.5f;

bool IsOneOnOne(LobbyStrip strip) { return strip == LobbyStrip::PoolRooms || strip == LobbyStrip::SnookerRooms; }

void AskForRankReward() {
  if (UserDoc().getbOnLineStatus()) GameData().AutoReceiveRankReward();
}

// The result tells the caller whether a window was opened, so that the arrival pop-up can move on
// to the next candidate. The call also fills in lowBalance, which the window is given along with
// the items.
bool OfferSupply() {
  int lowBalance = 0;
  const std::vector<MPMSG::ItemInfo> supply = GameData().LmGetLowReward(lowBalance);
  if (supply.empty()) return false;
  ModalManager::getInstance()->AddModalLayer(ItemReward::create(supply, lowBalance), "Modal_ItemReward");
  return true;
}

}  // namespace

void LobbyLayer::OnEnterFinished() {
  // Any room card leads to a table. Not before: the lobby's own pictures come first.
  DeskLayer::PrefetchPictures();
  // The panels are still hidden here, so they get their contents before they slide in.
  for (LobbyPanel* panel : Panels()) panel->updateInfo();
  ReopenLastStrip();
  After(kRankRewardDelay, AskForRankReward);
  After(kPopUpDelay, [this] { OfferArrivalPopUp(); });
  After(kDeveloperWindowDelay, lobby::OpenDeveloperWindow);
}

// At most one, the most pressing.
void LobbyLayer::OfferArrivalPopUp() {
  // The lobby may have begun to leave during the delay, and then it must not open anything. A
  // progress choice that opens takes the place of all other pop-ups.
  if (current_ != this || lobby::OpenProgressChoice()) return;
  if (m_bShowGuide) return ModalManager::getInstance()->AddModalLayer(Create<NewGuideLayer>());
  // Each offer is tried only if the one before it had nothing to show: survey, then supply, then
  // rating.
  if (!OfferSurvey() && !OfferSupply()) EvaluationFrame::ShowIfDue();
}

// Once ever, to a player who comes back from a game.
bool LobbyLayer::OfferSurvey() {
  constexpr std::string_view kStillToOffer = "bAutoShowAnsition";
  // This reads the strip on which the previous lobby was left, not the one now on the screen. Mode
  // cards, knockout rooms and a first lobby since launch do not count.
  if (!GameConfig::getInstance()->getbHaveAnsition() || !IsOneOnOne(s_nLastCardFlag)) return false;
  // The flag defaults to true, so a player without a saved value is still offered the survey.
  if (!Settings::Get().GetBool(kStillToOffer, true)) return false;
  ShowAnsition();
  // Saved once the survey is shown, whether or not it is ever sent.
  Settings::Get().Save(kStillToOffer, false);
  return true;
}

void LobbyLayer::ShowAnsition() { lobby::OpenSurvey(); }

void LobbyLayer::ObserveNews() {
  for (const auto name : {kProgressDiffers, kSupply, kNotice, kRoomEntered, kPlayerChanged, kRankReward})
    AddObNotification(name);
}

void LobbyLayer::OnNotification(const std::string& name, const Value& value) {
  if (name == kProgressDiffers) lobby::OpenProgressChoice();
  if (name == kSupply) OfferSupply();
  if (name == kNotice) NoticeLayer::showNotice(value.AsString());
  // A result that carries text is passed over here; only an empty one leads on to the game.
  if (name == kRoomEntered && value.AsString().empty()) OnRoomEntered();
  if (name == kPlayerChanged) m_pFetchMoney->SetVisible(lbpFetchMoney::IsSubsidyPending());
  if (name == kRankReward) ShowWeeklyPrizes(value.AsString());
}

// The prizes are already in the document; this only tells of them.
void LobbyLayer::ShowWeeklyPrizes(const std::string& reward) {
  if (auto* social = Port<LobbySocialPort>::Get()) social->ShowWeeklyPrizes(reward);
}

// The knockout's room opens its own scene.
void LobbyLayer::OnRoomEntered() {
  if (!IsOneOnOne(m_nCardFlag)) return;
  // The window shown while entering has to go before the versus intro opens in its stead.
  ModalManager::getInstance()->RemoveModalLayer(std::string(lobby::kEnteringRoomTag));
  lobby::OpenVersusIntro();
}
