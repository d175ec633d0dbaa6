#pragma once

#include <map>
#include <utility>

#include "standin/table/Scheduler.h"
#include "standin/table/TableHost.h"
#include "standin/table/TableSettings.h"

namespace standin {

using MPMSG::LoginRole;

// The way to reach a user in one room. Tables and knockouts know users by their ids only, so a connection can drop
// or be replaced at any time; what is sent to an absent user is lost.
class Links {
 public:
  void Add(UserId user, LoginRole role, TableLink& link) { links_[{user, role}] = &link; }
  void Remove(UserId user, LoginRole role) { links_.erase({user, role}); }
  bool Has(UserId user, LoginRole role) const { return links_.contains({user, role}); }

  void Send(UserId user, LoginRole role, const auto& record) const {
    if (Has(user, role)) links_.at({user, role})->Send(MPMSG::Encode(record));
  }
  void Close(UserId user, LoginRole role) const {
    if (Has(user, role)) links_.at({user, role})->Close();
  }

 private:
  std::map<std::pair<UserId, LoginRole>, TableLink*> links_;
};

// What the tables and knockouts of one room share.
struct Venue {
  TableHost& host;
  Scheduler& scheduler;
  TableSettings& settings;
  RoomRules rules;
  Links links{};

  MPMSG::GameUserInfoEx CardOf(UserId user) const { return host.CardOf(user, rules.game); }
  // A robot other than those `taken`.
  UserId DrawRobot(const std::vector<UserId>& taken) const {
    std::vector<UserId> robots = host.RobotIds();
    for (const UserId user : taken) std::erase(robots, user);
    return robots.at(settings.random() % robots.size());
  }
};

// Who sits on a seat or holds a place in a knockout.
struct Entrant {
  UserId user = 0;
  bool robot = false;

  bool IsPerson() const { return user != 0 && !robot; }
};

}  // namespace standin
