/*
 * Runs a horizontal strip of room cards in which the card nearest the middle is the selected one.
 * The position of the strip is the source of truth: ScaleCards derives m_nSelIdx, the card sizes
 * and the visible enter button from it on each visible frame, and a change of selection refreshes
 * the banners. endMove settles the strip on a card after a drag. m_vecRoom and m_vecCardView run
 * in parallel, so one index serves both. The static lastSelection_ carries the choice for each
 * mode from one strip to the next.
 */
#include "lobby/rooms/lbpGameRoom.h"

#include <algorithm>
#include <cmath>

#include "data/SystemData.h"
#include "lobby/hub/Destinations.h"
#include "lobby/rooms/RoomCard.h"
#include "lobby/rooms/RoomEntry.h"
#include "lobby/rooms/RoomRules.h"

using namespace engine;

namespace {

constexpr float kCardPitch = 320;
constexpr float kSideCardScale = 0.75f;
constexpr float kLongestSlip = 60;  // A drag no longer than this comes back to its card.
constexpr float kSnapSeconds = 0.3f;
constexpr float kFirstBannerY = -178;
constexpr float kSecondBannerY = -228;
constexpr std::string_view kBannerText = "text";

// Far enough above the top edge to keep the panel out of sight. Init, show and hide all use this
// height.
float HiddenY() { return DesignSize().height + 300; }

// Cards are centred in slots of one pitch: card 0 is at 160, card 1 at 480.
float CardX(int index) { return (static_cast<float>(index) + 0.5f) * kCardPitch; }

Node* AddRuleBanner(Node& panel, std::string_view textKey) {
  auto* banner =
      panel.Add<NineSlice>({.at = {DesignCenter().x, kFirstBannerY}, .visible = false}, "lb_1v1_limit_bg.png");
  // The width is set before the label is added, because the label is placed at the centre of the
  // resized banner.
  banner->SetContentSize({kCardPitch, banner->GetHeight()});
  banner->Add<Label>({.at = banner->GetContentCenter(), .name = kBannerText}, Loc(textKey), LocFont(), 18);
  return banner;
}

Node* AddSimpleSnookerBanner(Node& panel) {
  constexpr float kEmblemWidth = 60;
  auto* banner = panel.Add<NineSlice>({.at = {DesignCenter().x, 190}, .visible = false}, "lb_smaple_snook.png");
  auto* text = banner->Add<Label>({.name = kBannerText}, Loc("KEY_LOBBYCARD_SNOOKEASY"), LocFont(), 20);
  // The text is made first, since its width sets the banner's. A text 200 wide needs a banner of
  // at least 320, and the shift of 30 below makes it span 90 to 290, leaving more room on the left
  // for the emblem.
  banner->SetContentSize({std::max(banner->GetWidth(), text->GetWidth() + 2 * kEmblemWidth), banner->GetHeight()});
  text->SetPosition(banner->GetContentCenter() + Vec2(kEmblemWidth / 2, 0));
  return banner;
}

}  // namespace

void lbpGameRoom::Init(RoomMode mode, const RoomNames& names) {
  LobbyPanelTouch::Init();
  // The mode must be set before AddCard and Reselect, which both read it. Reselect in turn needs
  // the cards, because it scales them.
  m_nMode = mode;
  SetPosition({0, HiddenY()});
  initRoomInfo(names);
  for (int index = 0; index < std::ssize(m_vecRoom); ++index) AddCard(index);
  AddBanners();
  Reselect();
  ScheduleUpdate();
}

void lbpGameRoom::initRoomInfo(const RoomNames& names) {
  m_vecRoom = RoomsForCards(GameData().GetServerRooms(), names);
}

void lbpGameRoom::AddCard(int index) {
  // The index is also the tag of the card's buttons, which ScaleCards compares with the selection.
  auto* card = m_vecCardView.emplace_back(Strip().Add<RoomCard>({.at = {CardX(index), 0}}, m_nMode, index));
  card->AddButtons(
      AddMenu(*card), [this, index] { OnCardTapped(index); }, [this, index] { OnInfoTapped(index); });
}

void lbpGameRoom::AddBanners() {
  m_pLineTip = AddRuleBanner(*this, "KEY_MODE_NOGUIDELINE");
  m_pCallTip = AddRuleBanner(*this, "KEY_MODE_8CALLHOLE");
  m_pSnookTip = AddSimpleSnookerBanner(*this);
}

bool lbpGameRoom::isCardLock(const ServerInfoEx& room) { return IsOpenAtLevel(room, Entrant::ThePlayer().experience); }

void lbpGameRoom::updateInfo() {
  for (std::size_t i = 0; i < m_vecRoom.size(); ++i) m_vecCardView[i]->Show(m_vecRoom[i], isCardLock(m_vecRoom[i]));
}

// ---- Selection

float lbpGameRoom::OffsetCentring(int index) { return DesignCenter().x - CardX(index); }

int lbpGameRoom::LastIndex() const { return std::max(static_cast<int>(m_vecRoom.size()) - 1, 0); }

void lbpGameRoom::Reselect() {
  // The remembered index may come from a longer list, so it is limited to the last card of this
  // one.
  m_nSelIdx = std::min(lastSelection_[static_cast<std::size_t>(m_nMode)], LastIndex());
  // A snap still under way would otherwise carry the strip off the card centred here.
  Strip().StopAllActions();
  Strip().SetX(OffsetCentring(m_nSelIdx));
  ScaleCards();
}

void lbpGameRoom::Update(float /*seconds*/) {
  if (!IsVisible()) return;
  const int selected = m_nSelIdx;
  ScaleCards();
  // The banners are touched only when another card has become the selected one.
  if (m_nSelIdx != selected) updateRoomLimit();
}

void lbpGameRoom::ScaleCards() {
  // The middle of the screen in the strip's own coordinates, comparable with the cards' positions.
  const float middle = DesignCenter().x - Strip().GetX();
  float largest = 0;
  for (int index = 0; RoomCard * card : m_vecCardView) {
    // The distance is counted in pitches and stops at 1. A card 160 off the middle gives 0.5 and a
    // scale of 0.875; from 320 on it stays at 0.75.
    const float away = std::min(std::abs(middle - card->GetX()) / kCardPitch, 1.0f);
    card->SetScale(std::lerp(1.0f, kSideCardScale, away));
    // The strict comparison lets the first of two equally large cards keep the selection. With no
    // cards, m_nSelIdx stays as it was.
    if (card->GetScale() > largest) m_nSelIdx = index;
    largest = std::max(largest, card->GetScale());
    ++index;
  }
  for (RoomCard* card : m_vecCardView) card->EnterButton().SetVisible(card->EnterButton().GetTag() == m_nSelIdx);
}

bool lbpGameRoom::OnTouchBegan(const Touch& touch) {
  dragFrom_ = m_nSelIdx;
  return LobbyPanelTouch::OnTouchBegan(touch);
}

int lbpGameRoom::NearestCard(float x) const {
  // Of two cards equally near, the first wins, as in the per-frame step.
  const float place = (OffsetCentring(0) - x) / kCardPitch;
  // Rounds halves down: a place of 1.5 gives card 1, and 1.6 gives card 2. Places beyond either
  // end are clamped to the end cards.
  return std::clamp(static_cast<int>(std::ceil(place - 0.5f)), 0, LastIndex());
}

// The strip comes to rest on the card nearest the middle, whatever the width of the screen. A drag that would spring
// back to the card it began on, though it went more than kLongestSlip, goes on to the neighbour instead.
void lbpGameRoom::endMove(float /*seconds*/, Vec2 /*delta*/) {
  if (!IsVisible()) return;
  const float x = Strip().GetX();
  int index = NearestCard(x);
  const float slip = x - OffsetCentring(index);
  // A smaller x means that the strip went left, towards higher indices. If a drag from card 1 ends
  // 100 to the left, card 1 is still nearest, so index becomes 2 and the strip moves another 220
  // left. At either end, the clamp below brings it back to the end card.
  if (index == dragFrom_ && std::abs(slip) > kLongestSlip) index += slip < 0 ? 1 : -1;
  move({OffsetCentring(std::clamp(index, 0, LastIndex())) - x, 0}, kSnapSeconds);
}

// ---- Banners

void lbpGameRoom::updateRoomLimit() {
  if (m_vecRoom.empty()) return;
  const ServerInfoEx& room = m_vecRoom[static_cast<std::size_t>(m_nSelIdx)];
  m_pLineTip->SetVisible(room.aimLine == 0);
  m_pCallTip->SetVisible(room.pocketCall == kCallBlack || room.pocketCall == kCallEveryBall);
  // The call banner takes the upper place when the line banner is not showing, and otherwise goes
  // 50 below it.
  m_pCallTip->SetY(m_pLineTip->IsVisible() ? kSecondBannerY : kFirstBannerY);
  m_pCallTip->FindChild<Label>(kBannerText)
      ->SetText(Loc(room.pocketCall == kCallEveryBall ? "KEY_MODE_ALLBALLCALLHOLE" : "KEY_MODE_8CALLHOLE"));
  m_pSnookTip->SetVisible(room.simple != 0);
}

void lbpGameRoom::HideRuleBanners() {
  m_pLineTip->SetVisible(false);
  m_pCallTip->SetVisible(false);
}

void lbpGameRoom::show(float seconds) {
  SlideInFrom(HiddenY(), seconds);
  // Needed on every show, because hide switches the rule banners off and Update refreshes them
  // only on a change of selection.
  updateRoomLimit();
}

void lbpGameRoom::hide(float seconds) {
  HideRuleBanners();
  RememberSelection();
  SlideOutTo(HiddenY(), seconds);
}

// ---- Taps

void lbpGameRoom::OnCardTapped(int index) const {
  PlayButtonSound();
  const ServerInfoEx& room = m_vecRoom[static_cast<std::size_t>(index)];
  // Only city and type are passed on, so that entry is judged on the current record and not on the
  // copy held by this strip.
  lobby::TryToEnterRoom(room.city, room.type);
}

void lbpGameRoom::OnInfoTapped(int index) const {
  PlayButtonSound();
  lobby::OpenHelp(RoomHelpKey(m_nMode, m_vecRoom[static_cast<std::size_t>(index)]));
}
