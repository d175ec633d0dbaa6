/*
 * Gathers entrants in signedUp_ and turns each full list into a Knockout, which then runs by
 * itself. People come in through TrySignUp and robots through the alarm robotCall_; both end in
 * Add, which shows the list and starts the knockout when the last place is taken. A user counts as
 * waiting while on the list and as playing while in the running, and is absent once beaten or
 * gone.
 */
#include "standin/table/KnockoutRoom.h"

#include <algorithm>

namespace standin {
namespace {

using namespace MPMSG;

constexpr double kRobotInterval = 0.6;  // seconds, so that the places are seen to fill

}  // namespace

Knockout* KnockoutRoom::KnockoutOf(UserId user) const {
  for (const auto& knockout : knockouts_)
    if (knockout->IsInTheRunning(user)) return knockout.get();
  return nullptr;
}

Room::Presence KnockoutRoom::PresenceOf(UserId user) const {
  if (KnockoutOf(user)) return Presence::Playing;
  return std::ranges::count(signedUp_, user, &Entrant::user) > 0 ? Presence::Waiting : Presence::Absent;
}

int KnockoutRoom::PlayerCount() const {
  // Robots are counted too, on the list as well as in the knockouts.
  auto count = static_cast<int>(signedUp_.size());
  for (const auto& knockout : knockouts_) count += knockout->PlayersInTheRunning();
  return count;
}

Table* KnockoutRoom::TableOf(UserId user) const {
  const Knockout* knockout = KnockoutOf(user);
  return knockout ? knockout->TableOf(user) : nullptr;
}

Table* KnockoutRoom::TableToWatch(UserId watcher, UserId watched) const {
  // The watcher's own knockout is tried first, and being beaten there does not end the right to
  // watch it.
  for (const auto& knockout : knockouts_)
    if (knockout->IsFollowedBy(watcher) && knockout->TableOf(watched)) return knockout->TableOf(watched);
  return TableOf(watched);
}

std::vector<Table*> KnockoutRoom::Tables() const {
  std::vector<Table*> tables;
  for (const auto& knockout : knockouts_) std::ranges::copy(knockout->Tables(), std::back_inserter(tables));
  return tables;
}

// A client signs up with MCE and then sends SIT, which alone can offer gems. One that believes it is still signed up
// sends only the first.
void KnockoutRoom::OnMCE(UserId user, bool signUp) {
  if (!signUp) return;
  if (KnockoutOf(user))
    Readmit(user);
  else
    TrySignUp(user, false);
}

void KnockoutRoom::OnSIT(UserId user, bool payWithGems) {
  if (!TrySignUp(user, payWithGems)) return Refuse(user, MsgId::SIT);
  Tell(user, MsgRoomEntered{});
}

bool KnockoutRoom::TrySignUp(UserId user, bool payWithGems) {
  // Whoever is already in must not be admitted again, as that could charge gems twice.
  if (PresenceOf(user) != Presence::Absent) return true;
  if (!venue_.host.Admit(user, venue_.rules, payWithGems)) return false;
  // Ends the news from an earlier knockout in which the user was beaten. It comes after Admit, so
  // a refused user goes on following that one.
  Remove(user);
  // Every person who signs up restarts the wait for robots. The alarm is set before Add, which
  // cancels it when the list is full.
  robotCall_.Set(std::max(venue_.settings.robotWait, kShortestWait), [this] { AddRobot(); });
  Add({user});
  return true;
}

void KnockoutRoom::AddRobot() {
  robotCall_.Set(std::max(kRobotInterval * venue_.settings.pace, kShortestWait), [this] { AddRobot(); });
  std::vector<UserId> taken;
  for (const Entrant& entrant : signedUp_) taken.push_back(entrant.user);
  const auto fill = venue_.settings.knockoutFill;
  // With a fill of 6, robots stop at six entrants and leave the rest to people. The alarm goes on,
  // so a place that is freed is filled again.
  if (venue_.settings.robots && (!fill || std::ssize(signedUp_) < *fill)) Add({venue_.DrawRobot(taken), true});
}

void KnockoutRoom::Add(const Entrant& entrant) {
  signedUp_.push_back(entrant);
  ShowPlaces();
  if (std::ssize(signedUp_) < Knockout::kPlaces) return;
  robotCall_.Cancel();
  // Old knockouts are cleared away here and not when they finish, as their own OnGameOver is still
  // running then.
  std::erase_if(knockouts_, [](const auto& knockout) { return knockout->IsFinished(); });
  // The exchange leaves signedUp_ empty, so the next sign-up starts a new list.
  knockouts_.push_back(std::make_unique<Knockout>(venue_, NextNumber(), std::exchange(signedUp_, {})));
}

void KnockoutRoom::ShowPlaces() const {
  MsgMCE places;
  for (const Entrant& entrant : signedUp_) places.places.push_back(PlaceOf(venue_, entrant.user));
  for (const Entrant& entrant : signedUp_) {
    Tell(entrant.user, places);
    Tell(entrant.user, MsgMatchUserCount{CountOf(signedUp_)});
  }
}

void KnockoutRoom::OnGLG(UserId user) {
  if (Knockout* knockout = KnockoutOf(user)) knockout->OnArrival(user);
}

void KnockoutRoom::OnMCT(UserId user, const MsgMCT& command) {
  if (command.command == TableCommand::LeaveMatch) Remove(user);
}

void KnockoutRoom::Remove(UserId user) {
  // Asks all of them, since a beaten player is no longer found by KnockoutOf but is still being
  // kept informed.
  for (const auto& knockout : knockouts_) knockout->Withdraw(user);
  if (std::erase_if(signedUp_, [&](const Entrant& entrant) { return entrant.user == user; }) == 0) return;
  // Robots don't play among themselves: when the last person leaves, the list is emptied and the
  // calls for robots stop.
  if (std::ranges::none_of(signedUp_, &Entrant::IsPerson)) {
    signedUp_.clear();
    robotCall_.Cancel();
  }
  ShowPlaces();
}

void KnockoutRoom::OnLinkLost(UserId user, LoginRole role) {
  // Only a place on the list is lost with the room connection. A player in the running keeps
  // theirs and can be readmitted.
  if (role == LoginRole::Room && !KnockoutOf(user)) Remove(user);
}

}  // namespace standin
