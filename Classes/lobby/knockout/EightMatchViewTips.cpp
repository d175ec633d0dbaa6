/*
 * Runs the timed parts of the bracket. UpdateTips reacts to the player's current table: it starts
 * the blinking mark, moves the opponent cover along and starts the ticks that now and then show a
 * bubble at a table from vecWatchTables. OnGameStart decides whether a start concerns this player,
 * then takes the cover away and lets StartCountdown and CountdownTick lead to the game's scene.
 * The countdown indexes the places by iMyTable, so that has to be a valid table before it starts.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/SystemData.h"
#include "desk/online/NetGameDesk.h"
#include "framework/ui/UiKit.h"
#include "lobby/knockout/EightMatchLayer.h"
#include "lobby/knockout/EightMatchView.h"
#include "net/room/ServerSocket.h"
#include "net/table/GameSocket.h"

using namespace engine;

namespace {

constexpr Vec2 kHeadCentre{71, 71};
constexpr char kBubbles[] = "bubbles";
constexpr char kBubblesBegin[] = "bubbles begin";
constexpr char kCountdown[] = "countdown";
constexpr char kBeat[] = "Sound.bundle/EgameEffect.mp3";
constexpr Color kRed{255, 0, 0};

// Shared by every bracket: how many seconds pass between two bubbles, and the text of the last one.
int bubbleThreshold = -1;
int lastBubbleText = 0;

// Gives 0 to count - 1; count must not be 0, since it is the divisor.
int Random(int count) { return std::rand() % count; }

// How many points on the screen a point of the node takes across.
float DrawnScale(const Node& node) {
  // The length of the transformed x axis, so a rotation does not change the result.
  const Affine toWorld = node.GetWorldTransform();
  return std::hypot(toWorld.a, toWorld.b);
}

int Threshold() {
  // Picked on first use, from 10 to 15.
  if (bubbleThreshold < 0) bubbleThreshold = 10 + Random(6);
  return bubbleThreshold;
}

}  // namespace

void EightMatchView::UpdateTips() {
  if (bFirstRoundFull && !bMyHeadBlink && iMyTable != -1) {
    if (Node* mark = seats[iMyTable][tables[iMyTable].iMySeat].pHeadFrame->FindChild("MyHeadIcon")) {
      mark->RunAction(act::Forever(act::FadeIn(0.5f), act::FadeOut(0.5f)));
      // Set only once the mark was found, so a later call tries again if the mark was missing.
      bMyHeadBlink = true;
    }
  }
  if (iMyTable == -1) return;

  const int opponentSeat = 1 - tables[iMyTable].iMySeat;
  const int feeding = getAheadTable(iMyTable, opponentSeat);
  // Two more entries make the table that will produce the player's opponent likelier to be picked:
  // with tables 0 and 1 listed and 1 feeding, the list becomes 0, 1, 1, 1, and table 1 comes up
  // three times in four.
  if (feeding != bracket::kNone && std::ranges::count(vecWatchTables, feeding) > 0)
    vecWatchTables.insert(vecWatchTables.end(), 2, static_cast<std::int16_t>(feeding));
  // The player has moved on since the cover was made. Clearing the flag lets the next step cover
  // the opponent at the new table.
  if (bOpponentKnown && iMyTable != iTipsTable && pTipsCover) {
    RemoveOpponentCover();
    bOpponentKnown = false;
  }
  if (!bOpponentKnown && IsOccupied(iMyTable, opponentSeat)) {
    bOpponentKnown = true;
    opponentTips();
  }
  After(kBubblesBegin, 3, [this] {
    BubbleTick();
    Every(kBubbles, 1, [this] { BubbleTick(); });
  });
}

void EightMatchView::opponentTips() {
  // Tables 0 to 3 get no cover.
  if (iMyTable <= 3) return;
  iTipsTable = iMyTable;
  Node& frame = *seats[iMyTable][1 - tables[iMyTable].iMySeat].pHeadFrame;
  pTipsCover = frame.Add<ColorLayer>({.at = {19, 19}, .z = 3, .name = "OpponentCover"}, color::kBlack.WithAlpha(180),
                                     Size(104, 104));
  // The layout draws the head frames small; the message keeps the size of the bracket's other texts, and its width
  // within the cover.
  const float shrink = DrawnScale(*pTipsCover) / DrawnScale(*this);
  // The scale undoes the shrinking and the width allows for it: if the cover is drawn at half the
  // bracket's scale, shrink is 0.5, the text is scaled by 2 and wraps at 55, which is 110 in the
  // cover's own units.
  pTipsLabel = pTipsCover->Add<Label>({.at = {52, 20}, .anchor = anchor::kBottom, .scale = 1 / shrink},
                                      Loc("KEY_EGAME_OPPONENTTIPS1"), LocFont(), 14);
  pTipsLabel->SetMaxWidth(110 * shrink);
  pTipsLabel->SetAlign(Align::Center);
  pTipsLabel->RunAction(act::Forever(act::FadeOut(0.5f), act::Delay(0.5f), act::FadeIn(0.5f)));
  After("opponent tip", 10, [this] {
    if (pTipsLabel) pTipsLabel->SetText(Loc("KEY_EGAME_OPPONENTTIPS2"));
  });
}

void EightMatchView::RemoveOpponentCover() {
  // The timer goes first, as it would change the text of a label that leaves with its cover. Both
  // pointers are cleared because other methods test them. Calling this without a cover does no
  // harm.
  CancelTimer("opponent tip");
  if (pTipsCover) pTipsCover->RemoveFromParent();
  pTipsCover = nullptr;
  pTipsLabel = nullptr;
}

void EightMatchView::BubbleTick() {
  if (IsWaiting()) {
    CancelTimer(kBubbles);
    iTipsTick = 0;
    return;
  }
  // The count is compared before it grows: from 0 with a threshold of 10, ten ticks pass and the
  // eleventh goes on.
  if (iTipsTick++ != Threshold()) return;
  bubbleThreshold = 10 + Random(6);
  iTipsTick = 0;
  // An empty list would make Random divide by 0. The count has started over by then, so the next
  // try waits for a full new threshold.
  if (!vecWatchTables.empty())
    showTheLookOnTips(vecWatchTables[static_cast<std::size_t>(Random(static_cast<int>(vecWatchTables.size())))],
                      Random(2));
}

void EightMatchView::showTheLookOnTips(int table, int seat) {
  lastBubbleText = bubble::NextText(lastBubbleText, [] { return Random(bubble::kTexts); });
  const Vec2 place = DesignCenter() + getEverySitPos(table, seat);
  auto text = Create<Label>(Loc(bubble::kTextKeys[lastBubbleText]), LocFont(), 14);
  text->SetMaxWidth(180);
  text->SetColor(color::kBlack);

  Node* bubble = nullptr;
  if (table < bracket::kFirstSemiFinal) {
    // The frame is 48 wider than this width and the text sits at its middle. A text 100 wide gives
    // 138, a frame of 186 and a centre at 93; one 150 wide gives 162, 210 and 105.
    const float width = std::max(text->GetWidth() + 12, 138.0f);
    // Tables from 2 on have their bubble to the left of the place, with the frame mirrored; tables
    // 0 and 1 have it to the right.
    const bool right = table >= 2;
    auto* frame = Add<NineSlice>({.at = place + Vec2(right ? -40 : 40, 0),
                                  .z = 6,
                                  .anchor = right ? anchor::kRight : anchor::kLeft,
                                  .name = "WatchBubble"},
                                 "Eight_dialog1.png", Size(width + 48, 60));
    frame->SetFlippedX(right);
    frame->AddChild(text, {.at = {width / 2 + 24, 30}});
    bubble = frame;
  } else {
    const Vec2 lift(0, table == bracket::kFinal ? 65 : 50);
    bubble = Add<NineSlice>({.at = place + lift, .z = 6, .anchor = anchor::kBottom, .name = "WatchBubble"},
                            "Eight_dialog2.png", Size(196, 76));
    bubble->AddChild(text, {.at = {98, 46}});
  }
  // The bubble removes itself after three seconds in all.
  bubble->RunAction(
      act::Sequence(act::ScaleTo(0.25f, 1.1f), act::ScaleTo(0.25f, 1), act::Delay(2.5f), act::RemoveSelf()));
}

void EightMatchView::OnGameStart() {
  if (EightMatchLayer* layer = EightMatchLayer::Running()) layer->EndedNetStatuCheck();
  if (bRejoin) return;
  // A player who is out goes straight to the game's scene, without a countdown.
  if (bObsolete) return Director::Get().ReplaceScene(NetGameDesk::scene(), Transition::ZoomFlip());

  const ServerSocket* room = CurrentRoomSocket();
  const bool seated = iMyTable != -1 && tables[iMyTable].iMySeat != -1;
  // With the opponent's place still empty, the start is ignored unless the room reports the match
  // ready. Without a room socket this test does not hold anything back.
  if (room && !room->IsMatchReady() && seated && !IsOccupied(iMyTable, 1 - tables[iMyTable].iMySeat)) return;
  bWillBegin = true;
  if (iMyTable < 0 || iMyTable >= bracket::kTables) return;
  PlaySound(kBeat);
  RemoveOpponentCover();
  StartCountdown();
}

void EightMatchView::StartCountdown() {
  for (int seat = 0; seat < 2; ++seat) {
    Node& frame = *seats[iMyTable][seat].pHeadFrame;
    frame.RemoveChildByName("MyHeadIcon");
    // A second start keeps the picture already there instead of stacking another on it.
    if (frame.FindChild("Radial")) continue;
    auto* radial = frame.Add<Sprite>({.at = kHeadCentre, .z = 0, .name = "Radial"}, "Eight_Raidia.png");
    radial->SetFlippedX(true);
    // Three rounds of one second, as long as the countdown.
    radial->RunAction(act::Repeat(3, act::Sequence(act::TintTo(0.5f, kRed), act::TintTo(0.5f, color::kWhite))));
  }
  iCountdown = 3;
  // A seat of -1 falls back to place 0, as an index must not be negative.
  Node& own = *seats[iMyTable][std::max<int>(tables[iMyTable].iMySeat, 0)].pHeadFrame;
  own.RemoveChildByName("BracketCountdown");
  own.Add<Label>({.at = kHeadCentre, .z = 4, .name = "BracketCountdown"}, "3", kNumberFont, 56)
      ->SetOutline(color::kBlack, 3);
  Every(kCountdown, 1, [this] { CountdownTick(); });
}

void EightMatchView::CountdownTick() {
  // Stops a timer that still ticks after the count has run out.
  if (iCountdown <= 0) return CancelTimer(kCountdown);
  const int from = iCountdown--;
  Node& own = *seats[iMyTable][std::max<int>(tables[iMyTable].iMySeat, 0)].pHeadFrame;
  if (auto* number = own.FindChild<Label>("BracketCountdown")) number->SetText(std::to_string(iCountdown));
  // OnGameStart played the beat for the 3; the first tick (3 to 2) and the second (2 to 1) play it
  // again. The third reaches 0 and plays the closing sound instead.
  if (from == 3 || iCountdown == 1) PlaySound(kBeat);
  if (iCountdown > 0) return;
  CancelTimer(kCountdown);
  PlaySound("Sound.bundle/hitSound.mp3");
  Director::Get().ReplaceScene(NetGameDesk::scene(), Transition::ZoomFlip());
}
