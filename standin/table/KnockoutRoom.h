#pragma once

#include "standin/table/Knockout.h"
#include "standin/table/Room.h"

namespace standin {

// A room that collects eight players for a knockout, again and again. Robots take the places that stay empty.
class KnockoutRoom final : public Room {
 public:
  explicit KnockoutRoom(Venue venue) : Room(std::move(venue)), robotCall_(venue_.scheduler) {}

  Presence PresenceOf(UserId user) const override;
  int PlayerCount() const override;
  Table* TableOf(UserId user) const override;

  void OnSIT(UserId user, bool payWithGems) override;
  void OnMCE(UserId user, bool signUp) override;
  void OnGLG(UserId user) override;
  void OnMCT(UserId user, const MPMSG::MsgMCT& command) override;
  void OnRunAway(UserId user) override { Remove(user); }
  void Remove(UserId user) override;
  void OnLinkLost(UserId user, LoginRole role) override;

 private:
  std::vector<Table*> Tables() const override;
  Table* TableToWatch(UserId watcher, UserId watched) const override;
  void Readmit(UserId user) override { KnockoutOf(user)->Admit(user); }

  // The one in which the user is still in the running.
  Knockout* KnockoutOf(UserId user) const;
  bool TrySignUp(UserId user, bool payWithGems);
  void Add(const Entrant& entrant);
  void AddRobot();
  void ShowPlaces() const;

  std::vector<Entrant> signedUp_;
  std::vector<std::unique_ptr<Knockout>> knockouts_;
  Alarm robotCall_;
};

}  // namespace standin
