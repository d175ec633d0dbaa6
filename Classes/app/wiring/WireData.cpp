// The framework's ports to the game data and the player's document.
#include "app/Wiring.h"
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ports/PlayerPort.h"
#include "framework/ports/UserDocPort.h"

namespace {

struct GameDataAdapter final : SystemDataPort {
  void ChangeAppStatus(AppStatus status) override { GameData().ChangeAppStatus(status); }
  void DelActiveLoginSocket() override { GameData().DelActiveLoginSocket(); }
  void WebGetPayInfo() override { GameData().WebGetPayInfo(); }
  void WebDownUserHead(UserId user, SocialType type, const std::string& socialId) override {
    GameData().WebDownUserHead(user, type, socialId);
  }
  std::size_t CountOwnedPortraits() override { return GameData().GetUserCards().size(); }

  std::optional<PropLook> GetPropLook(int propId) override {
    const PropTypeInfoEX* type = GameData().GetPropInfo(propId);
    if (!type) return std::nullopt;
    return PropLook{prop::IsCue(propId), type->riseSource, type->displayGrade, type->chineseName.Str(),
                    type->otherName.Str()};
  }

  std::optional<FamousPortrait> GetFamousPortrait(int headId) override {
    const auto& cards = GameData().GetAllCards();
    const auto card = cards.find(static_cast<std::int8_t>(headId));
    if (card == cards.end()) return std::nullopt;
    return FamousPortrait{card->second.frameLevel, card->second.iconNumber};
  }
};

struct DocumentAdapter final : UserDocPort {
  std::string getstrDeviceIdentify() override { return UserDoc().getstrDeviceIdentify(); }
  int GetEquippedCue() override { return UserDoc().GetCurEquipProp(PropItemType::Cue); }
  void LocAddUserCoin(std::int64_t coins) override { UserDoc().LocAddUserCoin(coins); }
  bool KnowsUser(UserId user) override { return UserDoc().GetKnownUsers().contains(user); }
  const SocialUserInfo* GetUserSocialInfo(UserId user) override { return UserDoc().GetUserSocialInfo(user); }

  Player GetPlayer() override {
    const UserDocInfo& player = UserDoc().getuserInfo();
    return {player.userId, UserDoc().GetUserTmpPwd(), player.experience, static_cast<std::uint64_t>(player.coins),
            player.headAwaitsReview};
  }

  std::vector<UserHead> GetKnownHeads() override {
    std::vector<UserHead> heads;
    for (const auto& [id, user] : UserDoc().GetKnownUsers()) {
      heads.push_back({static_cast<std::int64_t>(id), static_cast<std::int8_t>(user.sex),
                       static_cast<std::int8_t>(user.headKind), user.face});
    }
    return heads;
  }
};

struct PlayerAdapter final : PlayerPort {
  CueStatus GetUserCueStatus(int propId) override { return static_cast<CueStatus>(UserDoc().GetUserCueStatus(propId)); }
  std::int64_t GetUserPropCount(int propId) override { return UserDoc().GetUserPropCount(propId); }
  std::int64_t GetCoins() override { return UserDoc().getuserInfo().coins; }
  bool getbOnLineStatus() override { return UserDoc().getbOnLineStatus(); }
  bool getLobbyTeach() override { return UserDoc().getLobbyTeach(); }

  std::optional<OwnedProp> GetUserPropInfo(int propId) override {
    const MPMSG::UserItemInfo* item = UserDoc().GetUserPropInfo(propId);
    return item ? std::optional(OwnedProp{item->durability, item->rentEnd}) : std::nullopt;
  }

  std::optional<CatalogueProp> GetPropInfo(int propId) override {
    const PropTypeInfoEX* type = GameData().GetPropInfo(propId);
    return type ? std::optional(CatalogueProp{type->gemPrice}) : std::nullopt;
  }
};

}  // namespace

void WireData(LaunchSteps& /*steps*/) {
  Port<SystemDataPort>::Wire(&engine::Immortal<GameDataAdapter>());
  Port<UserDocPort>::Wire(&engine::Immortal<DocumentAdapter>());
  Port<PlayerPort>::Wire(&engine::Immortal<PlayerAdapter>());
}
