/*
 * Builds the stars and switches of a stage from its XML, then checks the finished set against the
 * balls on the table. The stars come first, and then each event, whose results are made once and
 * shared by its switches. Mechanisms are linked into a chain as they are added. One flag collects
 * the errors of the whole load. The fault check is a separate step because it needs to know which
 * balls are fixed.
 */
#include "rules/stage/mechanism/MechanismLoader.h"

#include <set>

#include "rules/stage/mechanism/CHeroMechanismStar.h"
#include "rules/stage/mechanism/HeroSwitches.h"
#include "rules/stage/mechanism/HeroTriggers.h"

namespace {

using namespace stage_xml;
using EventRef = PoolRef<CHeroTriggerEventBase>;

constexpr float kRadiansPerDegree = 0.017453292F;
// After every shot the table simulates a track's whole cycle within one frame.
constexpr float kLongestHalfPeriod = 600;

template <class T>
PoolRef<T> Make() {
  // Adopt takes over the reference that the new object starts with.
  return PoolRef<T>::Adopt(new T);
}

// Reading goes on after an error, with harmless values, and the error is reported at the end.
class Loader {
 public:
  Loader(const CPoolTrackCreator& tracks, CHeroMechanisms& set) : tracks_(tracks), set_(set) {}

  bool Load(const Element* stage) {
    // Stars have no results. They form one chain among themselves, since chainEnd_ is not cleared
    // between them.
    for (const Element* star : Children(Child(stage, "calc"), "star")) Add(MakeStar(star).get(), star, {});
    for (const Element* event : Children(stage, "event")) LoadEvent(event);
    return valid_;
  }

 private:
  void LoadEvent(const Element* element) {
    std::vector<EventRef> results;
    // The results are complete before any switch is read, because every switch of the event is
    // given the same objects.
    for (const Element* result : Children(element, "result")) results.push_back(MakeResult(result));
    Require(!results.empty());
    // An error never clears, so from here on neither this event nor a later one adds switches.
    if (!valid_) return;
    // Each event starts a chain of its own; otherwise its first switch would be linked to the last
    // one of the event before, or to the last star.
    chainEnd_ = nullptr;
    for (const Element* item : Children(element, "switch")) LoadSwitch(item, results);
  }

  void LoadSwitch(const Element* element, const std::vector<EventRef>& results) {
    using enum MapSwitchType;
    const auto type = Named<MapSwitchType>(element, "type", kSwitchNames);
    Require(type.has_value());
    // An empty type equals none of the four values, so an unknown switch adds nothing.
    if (type == Push) Add(MakePush(element).get(), element, results);
    if (type == Boundary) Add(MakeBoundary(element).get(), element, results);
    if (type == Hole) Add(MakeHole(element).get(), element, results);
    if (type == Double) {
      const auto halves = MakeDouble(element);
      // Only the first half gets the name, the results and a place in the chain. The second is
      // just put into the set, so that it is there as a mechanism too.
      Add(halves[0].get(), element, results);
      set_.AddMechanism(halves[1].get());
    }
  }

  void Add(CHeroMechanismBase* mechanism, const Element* element, const std::vector<EventRef>& results) {
    mechanism->SetName(Text(element, "name"));
    for (const EventRef& result : results) mechanism->AddEvent(result.get());
    // Both directions are linked here: the new mechanism points back to the old end, which points
    // forward to it, before it becomes the end itself.
    mechanism->SetPrevMechanism(chainEnd_);
    if (chainEnd_) chainEnd_->SetNextMechanism(mechanism);
    chainEnd_ = mechanism;
    set_.AddMechanism(mechanism);
  }

  PoolRef<CHeroMechanismStar> MakeStar(const Element* element) {
    auto star = Make<CHeroMechanismStar>();
    // A star without a track stands still at "pos". With one, the track decides where it is and
    // only the radius is read.
    if (Text(element, "track").empty()) {
      const MechanismRound shape = Round(element, "pos", "radius");
      star->SetShape(&shape);
    } else {
      star->SetShapeAttachTrack(Length(element, "radius"), MakeTrack(element).get());
    }
    return star;
  }

  PoolRef<CHeroMechanismPush> MakePush(const Element* element) {
    auto pad = Make<CHeroMechanismPush>();
    const MechanismRound shape = Round(element, "pos", "radius");
    pad->SetShape(&shape);
    pad->SetColor(Color(element));
    return pad;
  }

  PoolRef<CHeroMechanismBoundary> MakeBoundary(const Element* element) {
    auto section = Make<CHeroMechanismBoundary>();
    // The middle does not go through Length, because zero and negative values are accepted for it.
    const float middle = Required(Float(element, "middle")) * kViewUnitsPerStageUnit;
    const MechanismBoundary shape{Index(element, 0, kCushionCount), middle, Length(element, "range")};
    section->SetShape(&shape);
    return section;
  }

  PoolRef<CHeroMechanismHole> MakeHole(const Element* element) {
    auto pocket = Make<CHeroMechanismHole>();
    const MechanismHole shape{Index(element, 0, kPocketCount)};
    pocket->SetShape(&shape);
    return pocket;
  }

  CHeroMechanismDoubleParent::Halves MakeDouble(const Element* element) {
    auto halves = CHeroMechanismDoubleParent::Create(Color(element));
    const MechanismRound first = Round(element, "a", "ra");
    const MechanismRound second = Round(element, "b", "rb");
    halves[0]->SetShape(&first);
    halves[1]->SetShape(&second);
    // The two flags of the pair travel together, attached to the first half alone.
    const CHeroMechanismPropInfo hidden{Flag(element, "ha"), Flag(element, "hb")};
    halves[0]->AttachPropInfo(std::make_unique<CHeroMechanismPropInfo>(hidden));
    return halves;
  }

  EventRef MakeResult(const Element* element) {
    using enum MapResultType;
    const auto type = Named<MapResultType>(element, "type", kResultNames);
    Require(type.has_value());
    if (type == Teleport) return MakeTeleport(element);
    // An unknown type also ends up in MakeShow. That does no harm, as the load has already failed.
    return type == Move ? MakeMove(element) : MakeShow(element);
  }

  EventRef MakeShow(const Element* element) {
    const auto show = Make<CHeroTriggerShow>();
    show->BindBall(Index(element, 1, kPoolBallCount));
    show->SetDefaultShow(Is(element, "default", "on"));
    return EventRef(show.get());
  }

  EventRef MakeTeleport(const Element* element) {
    const auto teleport = Make<CHeroTriggerTeleport>();
    const VectorF2 one = Position(element, "a");
    const VectorF2 another = Position(element, "b");
    // The range starts at the cue ball here, while a shown or moving ball must have an index of at
    // least 1.
    teleport->BindBall(Index(element, kCueBall, kPoolBallCount));
    teleport->SetTeleportPos(&one, &another);
    return EventRef(teleport.get());
  }

  EventRef MakeMove(const Element* element) {
    const auto move = Make<CHeroTriggerMove>();
    const int ball = Index(element, 1, kPoolBallCount);
    const auto track = MakeTrack(element);
    if (track) track->BindBall(ball);
    move->SetDefaultTurnOn(Is(element, "default", "on"));
    // This must come last: AttachTrack makes the track's present state the initial one, so the
    // start time has to be applied by then.
    move->AttachTrack(track.get());
    return EventRef(move.get());
  }

  PoolRef<CPoolTrack> MakeTrack(const Element* element) {
    const float halfPeriod = Required(Float(element, "half_period"));
    const float startTime = Float(element, "start_time").value_or(0);
    PoolRef<CPoolTrack> track;
    if (Is(element, "track", "line")) track = MakeLine(element, halfPeriod);
    if (Is(element, "track", "arc")) track = MakeArc(element, halfPeriod);
    // The track is null when its kind is neither "line" nor "arc". A missing start time counts as
    // 0, but a missing half period is an error.
    Require(track && startTime >= 0 && halfPeriod <= kLongestHalfPeriod);
    // Runs the track forward to its starting point, so a start time of 2 begins the motion as if
    // it had already run for 2.
    if (track && startTime > 0) track->Next(startTime);
    return track;
  }

  PoolRef<CPoolTrack> MakeLine(const Element* element, float halfPeriod) {
    const VectorF2 from = Position(element, "from");
    const VectorF2 to = Position(element, "to");
    return PoolRef<CPoolTrack>::Adopt(tracks_.Line(&from, &to, halfPeriod));
  }

  PoolRef<CPoolTrack> MakeArc(const Element* element, float halfPeriod) {
    const VectorF2 centre = Position(element, "center");
    // Angles are given in degrees: 90 becomes about 1.5708.
    const float from = Required(Float(element, "from")) * kRadiansPerDegree;
    const float to = Required(Float(element, "to")) * kRadiansPerDegree;
    return PoolRef<CPoolTrack>::Adopt(tracks_.Arc(&centre, Length(element, "range"), from, to, halfPeriod));
  }

  MechanismRound Round(const Element* element, const char* centre, const char* radius) {
    const VectorF2 position = Position(element, centre);
    return {position.x, position.y, Length(element, radius)};
  }

  VectorF2 Position(const Element* element, const char* attribute) {
    const MapItemPos position = Required(Point(element, attribute));
    return {position.x * kViewUnitsPerStageUnit, position.y * kViewUnitsPerStageUnit};
  }

  float Length(const Element* element, const char* attribute) {
    const float length = Required(Float(element, attribute));
    // Zero is refused as well as negative lengths. A missing attribute has already failed in
    // Required and arrives here as 0.
    Require(length > 0);
    return length * kViewUnitsPerStageUnit;
  }

  int Index(const Element* element, int first, int end) {
    const int index = Required(Int(element, "index"));
    Require(index >= first && index < end);
    // After any error, even an earlier one elsewhere, the lowest allowed index is returned, so
    // callers never get one out of range. With a range of 1 to 15, an index of 40 gives 1.
    return valid_ ? index : first;
  }

  static std::uint32_t Color(const Element* element) {
    // The colour is optional, and a missing one is 0 without an error.
    return static_cast<std::uint32_t>(Int(element, "color").value_or(0));
  }

  template <class T>
  T Required(const std::optional<T>& value) {
    Require(value.has_value());
    return value.value_or(T{});
  }

  // Once false, the flag stays false, whatever later checks say.
  void Require(bool condition) { valid_ = valid_ && condition; }

  const CPoolTrackCreator& tracks_;
  CHeroMechanisms& set_;
  CHeroMechanismBase* chainEnd_ = nullptr;
  bool valid_ = true;
};

// Resting on the pad, such a ball would hide itself, release the pad and come back, for ever.
bool CanHideItself(const CHeroMechanismBase& mechanism, const CHeroTriggerEventBase& event, bool isFixed) {
  const auto* show = dynamic_cast<const CHeroTriggerShow*>(&event);
  return mechanism.GetType() == HeroMechanismType::Push && show && show->IsDefaultShow() && !isFixed;
}

}  // namespace

bool LoadStageMechanisms(const tinyxml2::XMLElement* stage, const CPoolTrackCreator& tracks, CHeroMechanisms& set) {
  return Loader(tracks, set).Load(stage);
}

const char* FindMechanismFault(const CHeroMechanisms& set, const CPoolBase& table) {
  std::set<int> controlled;
  for (const auto& mechanism : set) {
    for (const auto& event : mechanism->GetEvents()) {
      const int ball = event->GetAssociatedBall();
      const bool isFixed = table.IsBallStatic(ball);
      // Tested on every mechanism, before the main ones are singled out, because a pad may stand
      // anywhere in a group.
      if (CanHideItself(*mechanism, *event, isFixed))
        return "错误：按压开关不能用来控制默认显现的非固定球（易导致死循环）！";
      // Switches of one event share its results. If each of them were counted, the second switch
      // of a group would find its own ball already taken.
      if (!mechanism->IsMainMechanism()) continue;
      if (event->GetType() == HeroEventType::Move && !isFixed) return "错误：运动球只能是固定球！";
      // A second insertion of the same ball fails, which catches two groups and also two results
      // of one event that name the same ball.
      if (!controlled.insert(ball).second) return "错误：一个球不能被多组机关控制";
    }
  }
  return nullptr;
}
