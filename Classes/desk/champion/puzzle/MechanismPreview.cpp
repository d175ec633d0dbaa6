/*
 * Previews what a switch would do, with frames around the linked switches and moving or blinking
 * copies of the balls. StartMechTargetAction clears the last preview and starts the new one. Each
 * event then becomes a teleport, a ride along a track or a blinking ball. Rides are kept in
 * riders_ and advance in Update; the rest runs on looped actions.
 */
#include "desk/champion/puzzle/MechanismPreview.h"

#include <fmt/format.h>

#include "Tool/AnimatePacker.h"
#include "desk/champion/puzzle/MechViewInfo.h"
#include "desk/view/DeskLayer.h"
#include "engine/Engine.h"
#include "rules/stage/mechanism/CHeroMechanisms.h"
#include "rules/stage/mechanism/HeroTriggers.h"

using namespace engine;

namespace {

constexpr float kPreviewSpeed = 0.5F;
constexpr float kPadFrameWidth = 204;
constexpr Vec2 kPortalCenter{46, 46};

}  // namespace

void MechanismPreview::StartMechTargetAction(CHeroMechanismBase& mechanism) {
  StopMechTargetAction();
  // Goes back to the head of the chain, so the same frames appear whichever link was given. The
  // chain must have an end on both sides, since a ring would keep the walk going forever.
  CHeroMechanismBase* first = &mechanism;
  while (first->GetPrevMechanism()) first = first->GetPrevMechanism();
  for (CHeroMechanismBase* link = first; link; link = link->GetNextMechanism()) {
    for (unsigned half = 0; link->GetAssociatedMechanism(half); ++half)
      StartMechAction(*link->GetAssociatedMechanism(half));
  }
  // The frames cover the whole chain, but the events are those of the given mechanism alone.
  for (unsigned i = 0; mechanism.GetEventByIndex(i); ++i) StartEventAction(*mechanism.GetEventByIndex(i));
}

void MechanismPreview::StopMechTargetAction() {
  // The riders point at pictures among the children, so they go before the children do.
  riders_.clear();
  RemoveAllChildren();
  desk_.Puzzle().notDrawn.clear();
}

void MechanismPreview::StartMechAction(const CHeroMechanismBase& mechanism) {
  const MechViewInfo view = GetMechViewInfo(desk_.Rules(), mechanism);
  Node* frame = nullptr;
  if (mechanism.GetType() == HeroMechanismType::Boundary) {
    frame = Add<NineSlice>({.rotation = view.rotation}, "Cp_Boundry_Frame.png", view.size + Size(4, 4));
  } else if (mechanism.GetType() == HeroMechanismType::Hole) {
    frame = Add<Sprite>({.scale = view.scale + 0.2F}, "Cp_Hole_Frame.png");
  } else {
    // The scale brings the frame to the switch's width: a switch 102 wide gives 0.5.
    frame = Add<Sprite>({.scale = view.size.width / kPadFrameWidth}, "Cp_Double_Frame.png");
  }
  frame->SetPosition(view.position);
  frame->RunAction(act::Forever(act::FadeOut(0.3F), act::FadeIn(0.3F)));
}

void MechanismPreview::StartEventAction(const CHeroTriggerEventBase& event) {
  const PoolBaseEx& rules = desk_.Rules();
  const int ball = event.GetAssociatedBall();
  // Noted before the test below, so a ball that is not on the table is in the set too, until
  // StopMechTargetAction empties it.
  desk_.Puzzle().notDrawn.insert(ball);
  if (!rules.GetKqGameBase()->IsBallOnPool(ball) && !rules.GetHeroMechanisms()->IsVirtualOnPool(ball)) return;
  // Teleports are tested first, so one that also has a track is still shown as a teleport.
  if (const auto* teleport = dynamic_cast<const CHeroTriggerTeleport*>(&event)) return ShowTeleport(*teleport);
  if (CPoolTrack* track = event.GetEventTrack()) return ShowMove(ball, *track);
  AddHalo(*this, rules.GetBallViewPos(ball));
  AddBall(*this, ball, rules.GetBallViewPos(ball))->RunAction(act::Forever(act::FadeOut(0.6F), act::FadeIn(0.6F)));
}

Node* MechanismPreview::AddBall(Node& parent, int ball, Vec2 place) {
  const auto role = desk_.Puzzle().roles.find(ball);
  // A ball without a role gets the same picture as the cue ball.
  const bool objectBall = role != desk_.Puzzle().roles.end() && role->second != PuzzleBallType::Cue;
  const float diameter = desk_.Metrics().ballDiameter;
  return parent.Add<Sprite>({.at = place, .size = {diameter, diameter}},
                            objectBall ? fmt::format("Desk_Aim_{}Ball_Big.png", static_cast<int>(role->second))
                                       : "BallDeskLayer_BallInHole_0.png");
}

void MechanismPreview::AddHalo(Node& parent, Vec2 place) {
  parent.Add<Sprite>({.at = place}, "Cp_Mech_Ball.png")->RunAction(act::Forever(act::RotateBy(0.1F, 10)));
}

void MechanismPreview::ShowTeleport(const CHeroTriggerTeleport& teleport) {
  AnimatePacker& animations = *AnimatePacker::getInstance();
  const int ball = teleport.GetAssociatedBall();
  // The target is the end where the ball is not at present.
  const VectorF2 target = teleport.IsAtAnother() ? teleport.GetOnePos() : teleport.GetAnotherPos();
  auto* leaving = Add<Sprite>({.at = desk_.Rules().GetBallViewPos(ball)}, "CpEventHide (1).png");
  auto* arriving = Add<Sprite>({.at = desk_.Rules().PhyPointToViewPoint(target)}, "CpEventShow (1).png");
  AddBall(*leaving, ball, kPortalCenter);
  AddBall(*arriving, ball, kPortalCenter);
  // Both loops spend 1.6 seconds in delays, here in one piece and below as 0.6 and 1. They stay in
  // step as long as the two animations last equally long, so change the delays together.
  leaving->RunAction(act::Forever(act::Show(), animations.getAnimate("CpEventHide"), act::Hide(), act::Delay(1.6F)));
  arriving->RunAction(
      act::Forever(act::Hide(), act::Delay(0.6F), act::Show(), animations.getAnimate("CpEventShow"), act::Delay(1)));
}

void MechanismPreview::ShowMove(int ball, CPoolTrack& track) {
  Rider rider{AddBall(*this, ball, desk_.Rules().GetBallViewPos(ball)), &track, {}};
  // As a child of the ball's picture the halo travels with it.
  AddHalo(*rider.picture, rider.picture->GetContentCenter());
  // The ride starts from the track's present state. The rider keeps a bare pointer, so the track
  // must outlive it.
  track.SaveState(rider.state.data(), CPoolTrack::kStateSize);
  riders_.push_back(rider);
}

// Each track is only borrowed for the step, so the table never sees it moved.
void MechanismPreview::Update(float seconds) {
  for (Rider& rider : riders_) {
    TrackState real;
    VectorF2 place;
    // The order matters: the real state is saved before the rider's own is loaded, and the new
    // place is read before the real one returns. Since each rider keeps its own state, two of them
    // can use the same track.
    rider.track->SaveState(real.data(), CPoolTrack::kStateSize);
    rider.track->RestoreState(rider.state.data(), CPoolTrack::kStateSize);
    rider.track->Next(seconds * kPreviewSpeed);
    rider.track->GetPos(&place);
    rider.track->SaveState(rider.state.data(), CPoolTrack::kStateSize);
    rider.track->RestoreState(real.data(), CPoolTrack::kStateSize);
    rider.picture->SetPosition(desk_.Rules().PhyPointToViewPoint(place));
  }
}
