#pragma once

#include <cstdint>

#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"
#include "social/common/SocialLooks.h"
#include "social/profile/ProfileFigures.h"

// The card of one user: head, name, level, flag, cue and the statistics of both games. The player's own card shows the
// money and opens the bag and the player's cues; another user's card follows, challenges and watches that user.
// Callers add it under the empty name; it names itself kTag.
class UserInfoLayer : public ModalLayerEx, public Notification {
 public:
  static constexpr char kTag[] = "Modal_UserInfoLayer";
  static constexpr char kLoadTag[] = "Modal_Tag_Load_Info";
  static constexpr char kLookOnTag[] = "Modal_Load_LookOn";

  // A table of the knockout's bracket: its two players (0 for an empty place) and whether its game runs.
  struct BracketTable {
    std::array<std::uint64_t, 2> players{};
    bool running = false;
  };
  using Bracket = std::array<BracketTable, 7>;

  // `editable` only for the player's own card opened from the lobby.
  static engine::Ref<UserInfoLayer> create(std::uint64_t userId, bool editable);
  UserInfoLayer();
  ~UserInfoLayer() override;
  void Init(std::uint64_t userId, bool editable);

  // The card of a table head: no room query, and on the own card nothing that leads away.
  void InGame();
  // The knockout's card; the text is not used.
  void setEGame(const std::string& unused);
  // From the bracket: `waiting` moves the first button aside, else the watch button shows while the user plays.
  void SetEgameButtonState(const Bracket& bracket, bool waiting);
  // Of the card on screen.
  static void removeNewHeadTips();

  void onBtnClick(int tag);
  void menuCallBack(engine::MenuItem& button);
  void LookCallBack();
  void typeSelected(int type);
  void OnNotification(const std::string& name, const engine::Value& value) override;
  void timeOut();
  void LookOnFail();
  void updataUserData(bool refresh);
  void setDataInfo();
  void changeInfo();

  std::uint64_t GetUserId() const { return userId_; }
  bool IsOwnCard() const { return own_; }
  int GetSelectedType() const { return static_cast<int>(type_); }

 protected:
  void ShowLayerUp() override;

 private:
  void AddFrame();
  void AddMenu();
  void AddOwnParts();
  void ShowHeadParts();
  void ShowCue(int cue, int skin, int stars);
  void SetFirstButton(std::string_view key);
  void PlaceMenu(float x);
  void ShowWatchButton(const std::string& roomLine);

  std::uint64_t userId_ = 0;
  bool own_ = false;
  bool followsBalance_ = false;
  bool editable_ = false;
  bool inGame_ = false;
  bool match_ = false;
  profile::GameType type_ = profile::GameType::Pool;
  int shownCue_ = -2;
  UserDocBaseInfo user_{};

  engine::Widget* root_ = nullptr;
  engine::Sprite* head_ = nullptr;
  engine::Sprite* redPoint_ = nullptr;
  std::array<engine::Label*, 6> titles_{};
  std::array<engine::Label*, 6> values_{};
  engine::Menu* menu_ = nullptr;
  engine::MenuItem* first_ = nullptr;
  engine::Label* firstCaption_ = nullptr;
  engine::Sprite* bagPicture_ = nullptr;
  engine::MenuItem* watch_ = nullptr;
  engine::Label* watchCaption_ = nullptr;
  engine::Label* roomLine_ = nullptr;
  engine::MenuItem* challenge_ = nullptr;
  engine::Node* cueMenu_ = nullptr;
  engine::Node* cueFrameMark_ = nullptr;
  social::GameTypeTabs tabs_;
};
