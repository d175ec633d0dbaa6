/*
 * Switches the lobby between its mode cards and the room strips. The entry methods settle whether
 * the switch happens or the tutorial takes over, make the strip if it is missing and end in
 * SwitchTo. That hides the panels, swaps the strips, records the new one in m_nCardFlag and brings
 * the panels back after a delay. Strips are made once and then reused, so a strip must exist
 * before SwitchTo is called for it.
 */
#include "data/UserDocData.h"
#include "framework/config/GameConfig.h"
#include "lobby/hub/Destinations.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/hub/lbpCardEntry.h"
#include "lobby/panels/lbpAddMoney.h"
#include "lobby/panels/lbpDownProp.h"
#include "lobby/panels/lbpFetchMoney.h"
#include "lobby/panels/lbpUserInfo.h"
#include "lobby/rooms/lbpGameRoom.h"
#include "lobby/versus/VsLayer.h"

using namespace engine;

namespace {

constexpr int kSwitchTag = 5321;

// Seconds.
constexpr float kPanelsOut = 0.1f;
constexpr float kStripOut = 0.2f;
constexpr float kStripIn = 0.3f;
constexpr float kPanelsAway = 0.2f;
constexpr float kPanelsIn = 0.2f;

// The card that leads to the first tutorial, and where the finger points.
struct FirstCard {
  // The index of the card in the strip of mode cards, counted from 0.
  std::size_t place;
  Vec2 finger;
};
constexpr FirstCard kPoolCard{0, {185, 300}};
constexpr FirstCard kSnookerCard{2, {830, 300}};

// Anything that is neither pool nor knockout comes out as snooker, so None and ModeCards must be
// dealt with first, as StripOf does.
RoomMode ModeOf(LobbyStrip rooms) {
  if (rooms == LobbyStrip::PoolRooms) return RoomMode::Pool;
  return rooms == LobbyStrip::KnockoutRooms ? RoomMode::Knockout : RoomMode::Snooker;
}

}  // namespace

LobbyPanelTouch* LobbyLayer::StripOf(LobbyStrip strip) {
  if (strip == LobbyStrip::None) return nullptr;
  if (strip == LobbyStrip::ModeCards) return m_pCardEntry;
  return RoomsOf(ModeOf(strip)).strip;
}

void LobbyLayer::ReopenLastStrip() {
  // Offline there are no rooms, wherever the last lobby was left.
  switch (m_bOnline ? s_nLastCardFlag : LobbyStrip::ModeCards) {
    case LobbyStrip::PoolRooms:
      return entry1V1Room();
    case LobbyStrip::KnockoutRooms:
      return entry8pRoom();
    case LobbyStrip::SnookerRooms:
      return entryLobbySnook();
    // Also taken when no lobby has been left since launch and the flag is still None.
    default:
      return entryLobbyProp();
  }
}

void LobbyLayer::entry1V1Room() {
  GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::PoolRooms);
  UserDoc().getLobbyTeach() ? lobby::GoToTutorial(Tutorial::First) : EnterRooms(LobbyStrip::PoolRooms);
}

void LobbyLayer::entry8pRoom() { EnterRooms(LobbyStrip::KnockoutRooms); }

void LobbyLayer::entryLobbySnook() {
  GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::SnookerRooms);
  if (m_nCardFlag == LobbyStrip::SnookerRooms) return;
  UserDoc().getLobbyTeach() ? lobby::GoToTutorial(Tutorial::First) : EnterRooms(LobbyStrip::SnookerRooms);
}

void LobbyLayer::entryLobbyProp() {
  GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::ModeCards);
  if (m_nCardFlag == LobbyStrip::ModeCards) return;
  // The cards must exist before TeachGame, which does nothing without them.
  if (!m_pCardEntry) m_pCardEntry = Add<lbpCardEntry>({}, m_bOnline);
  TeachGame(TeachStep::PointAtFirstGame);
  SwitchTo(LobbyStrip::ModeCards);
}

void LobbyLayer::EnterRooms(LobbyStrip strip) {
  // Switching to the strip already shown would slide it out and in again.
  if (m_nCardFlag == strip) return;
  // A pool or snooker room card opens the versus screen.
  if (strip != LobbyStrip::KnockoutRooms) VsLayer::PrefetchPictures(strip == LobbyStrip::SnookerRooms);
  RoomsOfMode& rooms = RoomsOf(ModeOf(strip));
  if (rooms.strip) {
    rooms.strip->Reselect();
  } else {
    // A strip's names are handed over only here. On later visits the branch above reselects in the
    // strip that was kept.
    rooms.strip = Add<lbpGameRoom>({}, ModeOf(strip), rooms.names);
    rooms.strip->updateInfo();
  }
  SwitchTo(strip);
}

void LobbyLayer::SwitchTo(LobbyStrip strip) {
  for (LobbyPanel* panel : Panels()) panel->hide(kPanelsOut);
  // The exchange stores the new strip and yields the old one in a single step. Going from mode
  // cards to pool rooms, it hides m_pCardEntry; on the first switch the old value is None, StripOf
  // gives null and nothing is hidden.
  if (LobbyPanelTouch* previous = StripOf(std::exchange(m_nCardFlag, strip))) previous->hide(kStripOut);
  StripOf(strip)->show(kStripIn);
  // A second switch within 0.2 s cancels the pending return of the panels, which would otherwise
  // slide in too early for the new strip.
  StopActionByTag(kSwitchTag);
  RunAction(act::Sequence(act::Delay(kPanelsAway), act::Call([this] { ShowPanels(); })), kSwitchTag);
}

void LobbyLayer::ShowPanels() {
  for (LobbyPanel* panel : Panels()) {
    // The fetch panel stays away while rooms are shown. The strip is looked up when the delay
    // ends, so the answer fits the one then on the screen.
    if (panel != m_pFetchMoney || !ShowsRooms()) panel->show(kPanelsIn);
  }
}

void LobbyLayer::TeachGame(TeachStep /*step*/) {
  // Called on every switch to the mode cards, so it has to do nothing once the tutorial is no
  // longer due.
  if (!UserDoc().getLobbyTeach() || !m_pCardEntry) return;
  const FirstCard& card = GameConfig::getInstance()->getbSnookerTeach() ? kSnookerCard : kPoolCard;
  // The strip is held still because the finger points at a fixed place on the screen, not at the
  // card itself.
  m_pCardEntry->setEnableMoved(false);
  m_pCardEntry->setCardToGray(card.place);
  PointAt(card.finger);
  m_pUserInfo->DisableButtons();
  m_pAddMoney->DisableButtons();
  m_pFetchMoney->DisableButton();
  m_pDownProp->DisableButtons();
}

void LobbyLayer::PointAt(Vec2 place) {
  constexpr std::string_view kFinger = "NAME_TEACH_HANDER";
  // Removing an earlier finger first keeps a repeated call from leaving two.
  RemoveChildByName(kFinger);
  auto* finger = Add<Sprite>({.at = place, .z = 100, .anchor = {0.1f, 0.8f}, .name = kFinger, .visible = false},
                             addImgFile("OtherImage.bundle/OtherImg/TeachGame_Fingle.png"));
  // The finger stays hidden for the 0.3 s that the cards need to slide in. The pulse below runs
  // alongside from the start, growing to 1.5 times the size in 0.5 s and shrinking back in 0.3 s.
  finger->RunAction(act::Sequence(act::Delay(kStripIn), act::Show()));
  finger->RunAction(act::Forever(act::ScaleTo(0.5f, 1.5f), act::ScaleTo(0.3f, 1)));
}
