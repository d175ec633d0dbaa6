/*
 * Fills a strip with mode cards and sends a tap on each to its destination. Init reads the
 * knockout lock before adding cards, because both building a card and handling its tap use it, and
 * places the strip last, because the offsets depend on the number of cards. Each card adds its
 * menu as it is created, and setCardToGray counts on one place meaning the same card in m_vecCard
 * and in Menus().
 */
#include "lobby/hub/lbpCardEntry.h"

#include "data/SystemData.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "lobby/hub/Destinations.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/ports/LobbyPorts.h"
#include "lobby/rooms/RoomEntry.h"

using namespace engine;

namespace {

constexpr float kCardPitch = 314;
constexpr float kMargin = 197;  // From the screen's edge to the middle of the outermost card.
constexpr float kHiddenY = -300;
constexpr int kSlotMachineStake = 1000;

// The order here is the order along the strip. The list is never empty, which StripLength relies
// on when it subtracts 1 from an unsigned count.
std::vector<GameCard> CardsOnOffer(bool online) {
  using enum GameCard;
  if (!online) return {Champion};
  std::vector cards{Pool, Knockout, Snooker, Champion, SlotMachine, Friends};
  if (!GameConfig::getInstance()->getbHaveMiniGame()) std::erase(cards, SlotMachine);
  return cards;
}

void OpenSlotMachine() {
  if (auto* machine = Port<SlotMachinePort>::Get()) machine->ShowSlotMachine(kSlotMachineStake);
}

}  // namespace

void lbpCardEntry::Init(bool online) {
  LobbyPanelTouch::Init();
  SetPosition({0, kHiddenY});
  knockoutLock_ = getRoomLockInfo(MPMSG::RoomKind::kKnockout);
  bool floatsLate = false;
  for (const GameCard id : CardsOnOffer(online)) {
    // Only a card that floats flips the flag, so floating cards start after 0 s and 1 s by turns,
    // even with a standless card between them.
    if (AddCard(id).StartFloating(floatsLate ? 1 : 0)) floatsLate = !floatsLate;
  }
  Strip().SetX(maxXOffset());
}

ModeCard& lbpCardEntry::AddCard(GameCard id) {
  auto* card = Strip().Add<ModeCard>({.at = {kCardPitch * static_cast<float>(m_vecCard.size()), 0}}, id);
  card->AddButtons(
      AddMenu(*card), [this, id] { OnCardTapped(id); }, [this, card] { OnInfoTapped(*card); });
  if (id == GameCard::Knockout && knockoutLock_.locked) {
    // The lock goes on first so that the greying reaches it too. The card's button stays enabled,
    // and a tap on it tells the level needed.
    card->AddLock();
    changeToGray(*card);
  }
  return *m_vecCard.emplace_back(card);
}

RoomLockInfo lbpCardEntry::getRoomLockInfo(RoomType type) {
  return FindRoomLock(GameData().GetServerRooms(), type, Entrant::ThePlayer().experience);
}

float lbpCardEntry::StripLength() const { return kCardPitch * static_cast<float>(m_vecCard.size() - 1); }

// Cards that fit are centred, and minXOffset then gives the same value, so there is no travel. Six
// cards span 1570: on a width of 960 the offset runs from 197 down to -807, where the last card's
// middle is at 763, again 197 from the edge.
float lbpCardEntry::maxXOffset() const {
  const float room = DesignSize().width - StripLength();
  return room > 0 ? room / 2 : kMargin;
}

float lbpCardEntry::minXOffset() const { return DesignSize().width - StripLength() - maxXOffset(); }

void lbpCardEntry::show(float seconds) { SlideInFrom(kHiddenY, seconds); }

void lbpCardEntry::hide(float seconds) { SlideOutTo(kHiddenY, seconds); }

void lbpCardEntry::changeToGray(Node& node) {
  for (const Ref<Node>& child : node.GetChildren()) child->SetColor(kDimmed);
}

void lbpCardEntry::setCardToGray(std::size_t sparedPlace) {
  for (std::size_t place = 0; place < m_vecCard.size(); ++place) {
    if (place == sparedPlace) {
      m_vecCard[place]->InfoButton().SetEnabled(false);
    } else {
      Menus()[place]->SetEnabled(false);
      changeToGray(*m_vecCard[place]);
    }
  }
}

void lbpCardEntry::OnCardTapped(GameCard id) {
  PlayButtonSound();
  LobbyLayer* hub = LobbyLayer::getCurLayer();
  if (!m_bCardEnabled || !hub) return;
  switch (id) {
    case GameCard::Pool:
      return hub->entry1V1Room();
    case GameCard::Snooker:
      return hub->entryLobbySnook();
    case GameCard::Knockout:
      return knockoutLock_.locked ? lobby::TellLevelNeeded(knockoutLock_.level) : hub->entry8pRoom();
    case GameCard::SlotMachine:
      return OpenSlotMachine();
    case GameCard::Friends:
      return lobby::OpenFriends();
    case GameCard::Champion:
      // Once this call returns true, later taps on cards and info buttons only make the sound.
      m_bCardEnabled = !lobby::GoToChampionRoad();
  }
}

void lbpCardEntry::OnInfoTapped(const ModeCard& card) const {
  PlayButtonSound();
  if (m_bCardEnabled) lobby::OpenHelp(card.HelpKey());
}
