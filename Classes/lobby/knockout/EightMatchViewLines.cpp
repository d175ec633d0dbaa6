/*
 * Walks back through the bracket to draw the winners' paths. drawWinRule takes a place, finds the
 * table that feeds it, draws that table's line and calls itself for the winner's earlier place
 * until no table lies ahead. drawWinLine notes each table it reaches in vecDrawnTables and adds a
 * line only if it is not there yet. RemoveBeatenLines relies on those notes, so it has to run
 * after the walk.
 */
#include <algorithm>

#include "framework/ui/ClippingNodeEx.h"
#include "framework/ui/UiKit.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/knockout/EightMatchLayer.h"
#include "lobby/knockout/EightMatchView.h"

using namespace engine;

namespace {

constexpr char kFinishedTag[] = "8Game_End";
constexpr float kFinishedSeconds = 3;

std::string LineName(int table) { return FormatText("WhiteLine_%d", table); }

}  // namespace

void EightMatchView::drawWinRule(int place, int seat, bool animate) {
  const int source = getAheadTable(place, seat);
  if (source == bracket::kNone) return;
  const MPMSG::UserId user = tables[place == bracket::kChampion ? bracket::kFinal : place].uUserId[seat];
  if (user == 0) {
    // Nobody holds this place yet, so the walk goes on through both places of the feeding table to
    // find games decided further back.
    drawWinRule(source, 0, animate);
    return drawWinRule(source, 1, animate);
  }
  // A user who is not at place 0 of the feeding table is taken to have come from place 1.
  const int winner = user == tables[source].uUserId[0] ? 0 : 1;
  drawWinLine(source, winner, animate && tables[source].bLineNew);
  // Lines further back are drawn at once; only the line nearest the start of the walk may be
  // revealed in motion.
  drawWinRule(source, winner, false);
  AddOutCover(source, 1 - winner);
}

void EightMatchView::drawWinLine(int table, int winnerSeat, bool animate) {
  // Noted even if the line already exists; otherwise RemoveBeatenLines would take the table for
  // one off the path and remove its line.
  vecDrawnTables.push_back(static_cast<std::int16_t>(table));
  const std::string name = LineName(table);
  if (pPanel8Match->FindChild(name)) return;

  tables[table].bLineNew = false;
  const bracket::WinLineLook look = bracket::LineLook(table, winnerSeat);
  const Vec2 at = getWhiteLinePos(table, winnerSeat);
  const auto line = Create<Sprite>(look.picture);
  line->SetPosition(at);
  line->SetFlippedX(look.flipX);
  line->SetFlippedY(look.flipY);

  const auto reveal = bracket::RevealOf(table, winnerSeat, at);
  // The name goes to the bare line here and to the window below, so a search or removal by name
  // works for both.
  if (!animate || !reveal) return static_cast<void>(pPanel8Match->AddChild(line, {.z = 1, .name = name}));

  // The window slides along the line while the line, moving the other way, stays where it is.
  auto* window =
      pPanel8Match->AddChild(ClippingNodeEx::createPolygon(reveal->window), {.at = {0, 0}, .z = 1, .name = name});
  window->AddChild(line);
  std::vector<ActionRef> windowLegs, lineLegs;
  for (const bracket::RevealLeg& leg : reveal->legs) {
    windowLegs.push_back(act::MoveBy(leg.seconds, leg.by));
    lineLegs.push_back(act::MoveBy(leg.seconds, -leg.by));
  }
  window->RunAction(act::Sequence(std::move(windowLegs)));
  line->RunAction(act::Sequence(std::move(lineLegs)));
}

// A table from which somebody advanced, but whose line this redraw did not reach, lies off the winners' paths.
void EightMatchView::RemoveBeatenLines() {
  for (int table = 0; table < bracket::kTables; ++table) {
    // A table whose winner's next place is still empty is left alone.
    if (std::ranges::count(vecDrawnTables, table) > 0 || getAdvanceInfo(table) == 0) continue;
    pPanel8Match->RemoveChildByName(LineName(table));
    for (int seat = 0; seat < 2; ++seat) AddOutCover(table, seat);
  }
}

void EightMatchView::OnFinalDecided(int championSeat, bool animate) {
  drawWinRule(bracket::kChampion, championSeat, animate);
  // The line is brought up to date on every call, but the message and the change of scene are set
  // up only once.
  if (std::exchange(bFinalShown, true)) return;
  // The room closes behind a decided final: neither its closing nor the connection check may speak over the message.
  if (EightMatchLayer* layer = EightMatchLayer::Running()) {
    layer->RemoveObNotification("GameServerClose");
    layer->EndedNetStatuCheck();
  }
  LoadDlg::ShowLoadDlg(
      kFinishedTag, "KEY_EGIHTGAME_FINISH", kFinishedSeconds,
      [] { Director::Get().ReplaceScene(LobbyLayer::scene(true, false), Transition::ZoomFlip()); }, 5);
}
