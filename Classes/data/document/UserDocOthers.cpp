// What is known of other users: friends, opponents and the rankings.
#include <fmt/format.h>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "net/messages/RoomMessages.h"

namespace {

void ApplyRankRows(const auto& lists, const auto& editUser) {
  for (const auto* rows : {&lists.world, &lists.level}) {
    for (const MPMSG::RankMkqCoinsWeek& row : *rows) {
      if (row.userId == 0) continue;
      UserDocBaseInfo& user = editUser(row.userId);
      user.SetIdentity(row.userId, row.name, row.portrait);
      user.experience = row.experience;
      user.countryCode = row.countryCode.View();
    }
  }
}

}  // namespace

UserDocBaseInfo& UserDocData::EditUser(UserId user) { return user == player_.userId ? player_ : CachedUser(user); }

UserDocBaseInfo& UserDocData::CachedUser(UserId user) {
  const auto [entry, isNew] = users_.try_emplace(user);
  if (isNew) entry->second.SetIdentity(user, fmt::format("ID:{}", user), {});
  return entry->second;
}

std::optional<UserDocBaseInfo> UserDocData::GetUserBaseInfo(std::string_view name) const {
  if (player_.name.View() == name) return player_;
  for (const auto& [id, user] : users_) {
    if (user.name.View() == name) return user;
  }
  return std::nullopt;
}

void UserDocData::SetUserUseCueInfo(UserId user, int cue, CueSkinType skin, bool valid, int level) {
  if (user != player_.userId) CachedUser(user).cue = {cue, skin, static_cast<std::uint8_t>(level), !valid};
}

void UserDocData::LocAddUserLike(UserId user, bool follow) {
  if (!follow) std::erase(followed_, user);
  if (follow && std::ranges::count(followed_, user) == 0) followed_.push_back(user);
  CachedUser(user).followed = follow;
}

void UserDocData::AddSocialInfo(const SocialUserInfo& info) { socialUsers_[info.gameUserId] = info; }

const SocialUserInfo* UserDocData::GetUserSocialInfo(UserId user) const {
  const auto found = socialUsers_.find(user);
  return user != 0 && found != socialUsers_.end() ? &found->second : nullptr;
}

void UserDocData::AddUserInfo(const MPMSG::MatchProgressElem& place) {
  if (place.userId == 0) return;
  UserDocBaseInfo& user = CachedUser(place.userId);
  user.SetIdentity(place.userId, place.name, place.portrait);
  user.experience = place.experience;
}

UserDocBaseInfo& UserDocData::ApplyCard(const MPMSG::UserCard& card, const MPMSG::UserOutfit& outfit) {
  UserDocBaseInfo& user = CachedUser(card.userId);
  user.SetIdentity(card.userId, card.name, card.portrait);
  if (!SystemData::IsLoggedInAtTable()) {
    user.experience = card.experience;
    user.coins = card.coins;
    user.pool.wins = card.wins;
    user.pool.losses = card.losses;
  }
  user.pool.perfectGames = card.perfectGames;
  user.countryCode = outfit.countryCode.View();
  user.cue = {outfit.cue != 0 ? outfit.cue : prop::kFreeCue, user.cue.skin, outfit.cueGrade, outfit.cueInvalid != 0};
  user.table = outfit.table != 0 ? outfit.table : prop::kFreeTable;
  return user;
}

std::string UserDocData::UpUserFriendInfo(const std::vector<MPMSG::FriendSearchInfo>& found) {
  std::set<UserId> ids;
  for (const auto& record : found) ids.insert(ApplyCard(record.card, record.outfit).userId);
  const std::string& wanted = GameData().GetSearchText();
  for (const UserId id : followed_) {
    if (!wanted.empty() && CachedUser(id).name.View().find(wanted) != std::string_view::npos) ids.insert(id);
  }
  std::string text;
  for (const UserId id : ids) text += fmt::format("{},", id);
  return text;
}

void UserDocData::UpUserFriendInfo(const std::vector<MPMSG::FriendInfo>& followed) {
  followed_.clear();
  for (const auto& record : followed) {
    UserDocBaseInfo& user = ApplyCard(record.card, record.outfit);
    user.online = record.online != 0;
    user.weeklyScore = record.weeklyScore;
    user.followed = true;
    followed_.push_back(user.userId);
  }
}

void UserDocData::UpUserRankInfo(const MPMSG::MsgRCW& thisWeek) {
  ranks_.thisWeek = thisWeek;
  ranks_.thisWeekArrived = true;
  ApplyRankRows(thisWeek.lists, std::bind_front(&UserDocData::CachedUser, this));
}

void UserDocData::UpUserRankInfo(const MPMSG::MsgRCH& lastWeek) {
  ranks_.lastWeek = lastWeek;
  ranks_.lastWeekArrived = true;
  ApplyRankRows(lastWeek.lists, std::bind_front(&UserDocData::CachedUser, this));
}
