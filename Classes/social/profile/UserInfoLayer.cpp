/*
 * Shows one user's card, the player's own or another's, and keeps it current. Init builds the
 * frame and the buttons, subscribes to the notifications and draws from the record already held;
 * ShowLayerUp then asks for fresh data, and OnNotification redraws when an answer names this user.
 * own_ decides which parts exist at all, while inGame_ and match_, set from outside through InGame
 * and setEGame, narrow what may be watched or challenged. One row of buttons serves every case:
 * they are shown or hidden and the whole menu is shifted to keep the visible ones centred.
 */
#include "social/profile/UserInfoLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/system/PostJson.h"
#include "desk/online/NetGameDesk.h"
#include "desk/ports/CueShopPort.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Layout.h"
#include "framework/base/Port.h"
#include "framework/core/Json.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/game/BalanceLabel.h"
#include "net/room/RgsServerManager.h"
#include "shop/bag/PackageLayer.h"
#include "shop/cues/CuePicture.h"
#include "shop/effects/CueEffect.h"
#include "social/challenge/SelectStadium.h"
#include "social/ports/SocialPorts.h"
#include "social/profile/UpLoadHeadImg.h"
#include "teach/help/CommonHelpLayer.h"

using namespace engine;

namespace {

enum Tag { kClose = 50, kHelp = 51, kHead = 52 };

constexpr char kLayout[] = "PanelUI.bundle/UserInfoLayer/UserInfoLayer/UserInfoLayer.ExportJson";
constexpr char kOtherInfo[] = "Notification_OtherInfoUpdata";
constexpr char kLiked[] = "Notification_LikeUserResult";
constexpr char kUnliked[] = "Notification_UnlikeUserResult";
constexpr char kInRoom[] = "Notification_UserInRoomInfo";
constexpr char kGameStart[] = "Notification_GameStart";
constexpr char kHeadUp[] = "Notification_HeadUpFinish";
constexpr char kHeadDown[] = "Notification_HeadDownFinish";
constexpr char kFriendsWindow[] = "Modal_AttentionLayer";
// These three are text keys and node names at once: SetFirstButton sets both from one key, and
// menuCallBack picks the action by the name.
constexpr char kFollow[] = "KEY_NUIINFO_GUANZHU";
constexpr char kUnfollow[] = "KEY_NUIINFO_UNGUANZHU";
constexpr char kMyBag[] = "KEY_USERINFO_MYBAG";
constexpr char kChallenge[] = "KEY_USERINFO_YUEZHAN";  // not a resource: the button's name
constexpr char kWatch[] = "KEY_USERINFO_LOOKON";       // not a resource: the button's name
constexpr char kOpenMyCue[] = "OpenMyCue";
constexpr Size kCard{830, 610};
constexpr Size kMenuButton{190, 74};
constexpr float kMenuDepth = -240;
constexpr float kMenuPitch = 200;
// Seconds a dialog waits for an answer before its time-out callback tells the player.
constexpr float kFriendTimeOut = 15;
constexpr float kWatchTimeOut = 18;
constexpr int kDialogDelayTenths = 5;
constexpr float kHeadWidth = 90;
constexpr float kCueWidth = 500;
constexpr float kStarPitch = 32;
constexpr int kMostStars = 5;
constexpr int kGems = 403;
constexpr char kNameFont[] = "Helvetica-Bold";

ModalManager& Modals() { return *ModalManager::getInstance(); }

// A node 180 wide is scaled by 0.5 to reach 90. One without width keeps the scale it has, so
// callers reset it first where an old one could linger.
void ScaleToWidth(Node& node, float width) {
  if (node.GetWidth() > 0) node.SetScale(width / node.GetWidth());
}

// A text of the card that the layout leaves as it stands.
Label& Text(Node& root, std::string_view name) { return Require<Label>(root, name); }

}  // namespace

Ref<UserInfoLayer> UserInfoLayer::create(std::uint64_t userId, bool editable) {
  return Create<UserInfoLayer>(userId, editable);
}

UserInfoLayer::UserInfoLayer() { SetLayerType(LayerAppearType::Drop); }

UserInfoLayer::~UserInfoLayer() = default;

// own_ has to be set before the parts are built, as they branch on it. Asking for an editable card
// of somebody else is ignored. The first drawing passes false, so the cue is drawn whatever
// shownCue_ holds.
void UserInfoLayer::Init(std::uint64_t userId, bool editable) {
  ModalLayerEx::Init();
  SetName(kTag);
  userId_ = userId;
  own_ = userId == UserDoc().GetUserId();
  editable_ = editable && own_;
  addListFile(social::kSheet);
  AddFrame();
  AddMenu();
  if (own_) AddOwnParts();
  ShowHeadParts();
  for (const char* name : {kOtherInfo, kLiked, kUnliked, kInRoom, kGameStart, kHeadUp, kHeadDown})
    AddObNotification(name);
  updataUserData(false);
}

void UserInfoLayer::AddFrame() {
  const Vec2 corner = DesignCenter() - Vec2(kCard.width / 2, kCard.height / 2);
  Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Small.png", kCard, Rect(160, 140, 200, 50));
  root_ = AddChild(addUiFile(kLayout), {.at = corner, .z = 1});
  // An empty widget takes the layout's place if none was loaded, so root_ is not null for the code
  // below.
  if (!root_) root_ = Add<Widget>();
  Add<Sprite>({.at = corner + Vec2(38, 572), .z = 2}, "Common_white_point.png");
  Add<Label>({.at = corner + Vec2(56, 572), .z = 2, .anchor = anchor::kLeft, .name = "UserInfo_Title"},
             Loc("KEY_LAYER_USERINFO"), LocFont(), 26);
  auto* buttons = Add<Menu>({.z = 3});
  // The button's callback copies the tag, because it runs long after this method's locals are
  // gone.
  const auto add = [&](std::string_view normal, std::string_view pressed, int tag, std::string_view name, Vec2 at) {
    auto item = MenuItemSpriteEx::create(normal, pressed, "", [this, tag](MenuItem&) { onBtnClick(tag); });
    item->SetTag(tag);
    item->SetName(name);
    item->SetPosition(corner + at);
    buttons->AddChild(item);
  };
  add("Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png", kClose, "UserInfo_Close", {kCard.width - 36, 572});
  add("Common_Help_A.png", "Common_Help_B.png", kHelp, "UserInfo_Help", {kCard.width - 100, 572});

  auto& head = Require<Widget>(*root_, "Head_Button");
  head.SetTag(kHead);
  head.SetOnClick([this](Widget&) { onBtnClick(kHead); });
  Text(*root_, "Info_name").SetFont(kNameFont);
  for (const char* name : {"Data_lv", "8_wins", "Data_Coin", "Data_Gem"}) Text(*root_, name).SetFont(kNumberFont);
  auto& headHint = Text(*root_, "Label_Head");
  headHint.SetFont(LocFont());
  headHint.SetFontSize(13);
  headHint.SetText(Loc("KEY_NUIINFO_CHHEAD"));
  // The six label pairs are looked up once and kept. Their index is the row index of
  // profile::Statistics, so layout and statistics must stay in step.
  for (int i = 0; i < 6; ++i) {
    titles_[static_cast<std::size_t>(i)] = &Text(*root_, FormatText("Data_title_%d", i));
    titles_[static_cast<std::size_t>(i)]->SetFont(LocFont());
    values_[static_cast<std::size_t>(i)] = &Text(*root_, FormatText("Data_value_%d", i));
    values_[static_cast<std::size_t>(i)]->SetFont(kNumberFont);
  }
  auto& cueName = Text(*root_, "CueName");
  cueName.SetFont(LocFont());
  // Stays on the card as long as ShowCue finds no record for the cue.
  cueName.SetText("The Cue Name");
  Require<ImageView>(*root_, "CueType").SetPicture("AttributeCues_0.png");
  // Built after the labels are cached, since typeSelected writes through titles_ and values_.
  tabs_.Build(Require<Widget>(*root_, "Tabs"), {}, [this](int type) { typeSelected(type); });
}

// Around the menu's origin, watch stands at -200, the first button at 0 and challenge at 200.
// Shifting the menu by 100 towards the hidden side centres a pair: at -100, the first button and
// challenge stand at -100 and 100.
void UserInfoLayer::AddMenu() {
  menu_ = Add<Menu>({.z = 3, .name = "InfoMenu"});
  const auto button = [this](std::string_view name, Ref<Node> caption) {
    auto item = MenuItemSpriteEx::create(
        "Common_Bt_Blue3_Normal.png", "Common_Bt_Blue3_Press.png", "",
        [this](MenuItem& touched) { menuCallBack(touched); }, kMenuButton, caption);
    item->SetName(name);
    return menu_->AddChild(item);
  };
  const Vec2 middle = kMenuButton.Center();
  auto firstCaption = Create<Label>("", TextStyle{.font = LocFont(),
                                                  .size = 24,
                                                  .align = Align::Center,
                                                  .verticalAlign = VerticalAlign::Center,
                                                  .box = {kMenuButton.width - 20, 40}});
  firstCaption->SetPosition(middle);
  firstCaption_ = firstCaption.Get();
  first_ = button(kFollow, firstCaption);
  if (own_) {
    bagPicture_ = first_->Add<Sprite>({.at = {36, middle.y}, .z = 2, .name = "info_bag"}, "info_bag.png");
    // The bag picture takes the left end, so the caption shrinks to 114 and moves 26 to the right.
    firstCaption_->SetContentSize({kMenuButton.width - 76, 40});
    firstCaption_->SetPosition(middle + Vec2(26, 0));
  }
  SetFirstButton(own_ ? kMyBag : (UserDoc().GetUserBaseInfo(userId_).followed ? kUnfollow : kFollow));

  // The watch button's face has two lines, the caption and the room. It stays hidden until a room
  // or a bracket shows that there is something to watch.
  auto watchFace = Create<Node>();
  watchCaption_ =
      watchFace->Add<Label>({.at = middle + Vec2(0, 12), .name = "LOOKONTXT"}, Loc("KEY_FRI_LOOKON"),
                            TextStyle{.font = LocFont(), .size = 20, .color = color::kBlack, .align = Align::Center});
  roomLine_ = watchFace->Add<Label>({.at = middle + Vec2(0, -14), .name = "UserInfo_RoomLine"}, "",
                                    TextStyle{.font = LocFont(),
                                              .size = 18,
                                              .align = Align::Center,
                                              .verticalAlign = VerticalAlign::Center,
                                              .box = {160, 26}});
  watchFace->SetContentSize(kMenuButton);
  watch_ = button(kWatch, watchFace);
  watch_->SetPosition({-kMenuPitch, 0});
  watch_->SetVisible(false);

  auto challengeCaption = Create<Label>(Loc("KEY_ATTENTION_CHLLENGE"), TextStyle{.font = LocFont(),
                                                                                 .size = 24,
                                                                                 .align = Align::Center,
                                                                                 .verticalAlign = VerticalAlign::Center,
                                                                                 .box = {kMenuButton.width - 20, 40}});
  challengeCaption->SetPosition(middle);
  challenge_ = button(kChallenge, challengeCaption);
  challenge_->SetPosition({kMenuPitch, 0});
  // Read once from the record held now; a later change of the online state does not bring the
  // button back.
  const bool challengeable = !own_ && UserDoc().GetUserBaseInfo(userId_).online;
  challenge_->SetVisible(challengeable);
  PlaceMenu(challengeable ? -100 : 0);
}

// Runs for the player's own card alone, so on other cards the cue menu and its frame are never
// made. The cue area's place is measured from the card's corner; subtracting the card's middle
// makes it relative to the design centre. A place of (415, 100) becomes (0, -205).
void UserInfoLayer::AddOwnParts() {
  const Vec2 cueArea = DesignCenter() + (Require<Widget>(*root_, "CueArea").GetPosition() - kCard.Center());
  auto* mark = Add<NineSlice>({.at = cueArea, .z = 2, .name = "CueSprXX"}, "Common_biankuang.png", Size(780, 118),
                              Rect(60, 60, 8, 8));
  // Pulses without end: half a second to grow, half a second back to normal size.
  mark->RunAction(act::Forever(act::ScaleTo(0.5f, 1.025f, 1.2f), act::ScaleTo(0.5f, 1.f, 1.f)));
  cueFrameMark_ = mark;
  auto* cueMenu = Add<Menu>({.z = 3, .name = "CueMenu"});
  auto open = MenuItemSpriteEx::create(
      "", "", "", [this](MenuItem& touched) { menuCallBack(touched); }, Size(740, 94));
  // Without pictures the button would have no face to touch: it takes the cue area's.
  open->SetContentSize(Size(740, 94));
  open->SetName(kOpenMyCue);
  open->SetPosition(cueArea);
  cueMenu->AddChild(open);
  cueMenu_ = cueMenu;
}

// Called once from Init, so going online later does not open the head for editing. That takes all
// three: the own card, a caller that allowed it, and a player online.
void UserInfoLayer::ShowHeadParts() {
  auto& headButton = Require<Widget>(*root_, "Head_Button");
  const bool editing = editable_ && UserDoc().getbOnLineStatus();
  headButton.SetTouchEnabled(editing);
  Require<Widget>(*root_, "ColorL").SetVisible(editing && UserDoc().getuserInfo().face >= 0);
  Require<Node>(*root_, "Label_Head").SetVisible(editing);
  Require<Widget>(*root_, "Coin_frame").SetVisible(own_);
  Require<Widget>(*root_, "Dem_frame").SetVisible(own_);
  if (editing && JxTool::haveNewFamousImg(userId_) && headButton.GetParent()) {
    // The dot is a sibling of the head button, not its child, which is why its place starts from
    // the button's position. removeNewHeadTips takes it off again when the portrait chooser opens.
    redPoint_ = headButton.GetParent()->Add<Sprite>(
        {.at = headButton.GetPosition() + Vec2(-40, 40), .z = 10, .name = "Common_redpoint", .scale = 0.5f},
        "Common_redpoint.png");
  }
}

// Name and caption change together; a new caption under the old name would run the wrong action.
void UserInfoLayer::SetFirstButton(std::string_view key) {
  first_->SetName(key);
  firstCaption_->SetText(Loc(key));
}

void UserInfoLayer::PlaceMenu(float x) { menu_->SetPosition(DesignCenter() + Vec2(x, kMenuDepth)); }

// Besides hiding parts, the flag stops the room query in ShowLayerUp and the answer in
// OnNotification, so it should be set before ShowLayerUp runs. On another user's card the first
// button is left alone in the middle.
void UserInfoLayer::InGame() {
  inGame_ = true;
  if (own_) {
    // The cast gives the braced list a single element type. The null tests cover a card whose own
    // parts were not built.
    for (Node* part : {cueMenu_, cueFrameMark_, static_cast<Node*>(first_)}) {
      if (part) part->SetVisible(false);
    }
  } else {
    PlaceMenu(0);
    challenge_->SetVisible(false);
  }
}

// From here on LookCallBack goes through the current room's server, and room answers from the
// lobby are ignored. With the room line empty, the caption is enlarged and moved to the middle of
// the button.
void UserInfoLayer::setEGame(const std::string& /*unused*/) {
  match_ = true;
  roomLine_->SetText("");
  watchCaption_->SetFontSize(22);
  watchCaption_->SetColor(color::kWhite);
  watchCaption_->SetShadow({0, 0, 0, 128}, {2, -2});
  watchCaption_->SetPosition(kMenuButton.Center());
}

// Watching is offered only if some running table of the bracket lists this user; a finished or
// unstarted table does not count. Challenge is hidden in every case.
void UserInfoLayer::SetEgameButtonState(const Bracket& bracket, bool waiting) {
  if (own_) {
    for (Node* part : {cueMenu_, cueFrameMark_, static_cast<Node*>(first_)}) {
      if (part) part->SetVisible(false);
    }
  }
  challenge_->SetVisible(false);
  if (waiting) {
    // Moves the button inside the menu, not the menu. If AddMenu left the menu at -100 for the
    // challenge pair, this brings the first button back to the middle.
    first_->SetPosition({100, 0});
    return;
  }
  const bool playing = std::ranges::any_of(bracket, [this](const BracketTable& table) {
    return table.running && std::ranges::find(table.players, userId_) != table.players.end();
  });
  watch_->SetVisible(playing);
  PlaceMenu(playing ? 100 : 0);
}

// Can be called at any time: without an open card or without a dot it does nothing. Clearing the
// pointer keeps a second call from touching the removed sprite.
void UserInfoLayer::removeNewHeadTips() {
  auto* card = Modals().Find<UserInfoLayer>(kTag);
  if (card && card->redPoint_) {
    card->redPoint_->RemoveFromParent();
    card->redPoint_ = nullptr;
  }
}

// The room query needs the player online and outside a game, the record's download neither. The
// card is redrawn later, when kOtherInfo arrives for this user.
void UserInfoLayer::ShowLayerUp() {
  if (UserDoc().getbOnLineStatus() && !inGame_) GameData().LmGetUserInRoom(userId_);
  GameData().WebDownLoadUserInfo(userId_);
}

// Safe to repeat: the head sprite and the balance links are made once, the rest is overwritten.
// With refresh true the cue is redrawn only if its id changed; false forces it.
void UserInfoLayer::updataUserData(bool refresh) {
  user_ = UserDoc().GetUserBaseInfo(userId_);
  auto& headButton = Require<Widget>(*root_, "Head_Button");
  Ref<SpriteFrame> face = JxTool::GetHeadWithId(static_cast<std::int64_t>(userId_), static_cast<std::int8_t>(user_.sex),
                                                static_cast<std::int8_t>(user_.headKind), user_.face, false);
  if (!head_) {
    head_ = headButton.Add<Sprite>({.at = headButton.GetContentSize().Center(), .z = 5, .name = "UserInfo_Head"});
  }
  head_->SetFrame(face);
  // Back to 1 first, because ScaleToWidth leaves a picture without width as it is, and it would
  // inherit the scale of the one before.
  head_->SetScale(1);
  ScaleToWidth(*head_, kHeadWidth);
  Text(*root_, "Info_name").SetText(user_.ShownName());
  Require<LoadingBar>(*root_, "Experience").SetPercent(profile::ExperiencePercent(user_.experience));
  auto& badge = Require<ImageView>(*root_, "Lv_bg");
  badge.SetPicture(JxTool::GetLvBgWithExp(user_.experience));
  badge.SetScale(0.7f);
  auto& level = Text(*root_, "Data_lv");
  level.SetText(FormatText("%lld", JxTool::GetLevelByExp_Net(user_.experience)));
  level.SetOutline(JxTool::GetLvColorWithExp(user_.experience), 2);
  auto& flag = Require<ImageView>(*root_, "InfoFlag");
  if (const std::string picture = profile::FlagPicture(user_.countryCode.Str()); !picture.empty()) {
    flag.SetPicture(addImgFile(picture));
    flag.SetScale(2.f / 3);
    flag.SetVisible(true);
  } else {
    flag.SetVisible(false);
  }
  // The balance labels are linked a single time, although this method runs again with each update.
  if (own_ && !followsBalance_) {
    balance::Follow(Text(*root_, "Data_Coin"), balance::Figure::Coins);
    balance::Follow(Text(*root_, "Data_Gem"), balance::Figure::Gems);
    followsBalance_ = true;
  }
  // Has to follow the assignment of user_, from which the statistics are worked out.
  setDataInfo();
  Text(*root_, "8_wins").SetText(FormatText("x%lld", user_.pool.knockoutTitles));

  int cue = user_.cue.id;
  int skin = user_.cue.skin;
  int stars = user_.cue.grade;
  // The player's own cue comes from the equipment held here rather than from the downloaded
  // record. A star value of 4 gives 3 yellow stars after the subtraction.
  if (own_) {
    cue = UserDoc().GetCurEquipProp(PropItemType::Cue);
    skin = static_cast<int>(UserDoc().GetUserCueConfig(cue).skin);
    stars = UserDoc().GetUserCueStar(cue) - 1;
  }
  if (cue != shownCue_ || !refresh) ShowCue(cue, skin, stars);
}

// The id is remembered before the record is looked up. A cue without a record therefore leaves the
// old drawing in place and is not tried again by a refresh with the same id.
void UserInfoLayer::ShowCue(int cue, int skin, int stars) {
  shownCue_ = cue;
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
  if (!record) return;
  auto& frame = Require<Widget>(*root_, "CueFrame");
  // Otherwise each redraw would stack another picture on the last; the dock of stars is emptied
  // for the same reason.
  frame.RemoveAllChildren();
  AddCuePicture(frame, *this, cue, skin, kCueWidth, {.at = frame.GetContentSize().Center(), .z = 20});
  Require<ImageView>(*root_, "CueType").SetPicture(FormatText("AttributeCues_%d.png", record->displayGrade));
  auto& name = Text(*root_, "CueName");
  name.SetText(JxTool::GetPropShowName(cue));
  CueEffect::PaintCueName(name, static_cast<CueLvShowType>(record->displayGrade));
  auto& dock = Require<Widget>(*root_, "CueDock");
  dock.SetVisible(cue != -1);
  dock.RemoveAllChildren();
  // Five stars are drawn in any case, the first ones yellow: 3 gives three yellow and two black.
  // Zero or less makes all of them black.
  for (int i = 0; i < kMostStars; ++i) {
    dock.Add<Sprite>({.at = {kStarPitch * static_cast<float>(i) + 16, dock.GetContentSize().height / 2},
                      .name = FormatText("CueStar_%d", i)},
                     i < stars ? "Common_Yellow_Star.png" : "Common_Black_Star.png");
  }
}

// Changes the titles alone; values and their places are left to setDataInfo.
void UserInfoLayer::changeInfo() {
  const profile::StatRows rows = profile::Statistics(user_, type_);
  for (std::size_t i = 0; i < rows.size(); ++i) titles_[i]->SetText(Loc(rows[i].title));
}

void UserInfoLayer::setDataInfo() {
  const profile::StatRows rows = profile::Statistics(user_, type_);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    titles_[i]->SetText(Loc(rows[i].title));
    values_[i]->SetText(rows[i].value);
    const Label& title = *titles_[i];
    // The value follows its title's drawn width, so the title's text must be set first. A title
    // 120 wide at scale 0.5 puts the value 70 to the right of the title's position.
    values_[i]->SetPosition(title.GetPosition() + Vec2(title.GetWidth() * title.GetScaleX() + 10, 0));
  }
}

// Anything but 1 counts as pool. The cup and its count belong to pool and are hidden for snooker.
void UserInfoLayer::typeSelected(int type) {
  type_ = type == 1 ? profile::GameType::Snooker : profile::GameType::Pool;
  const bool pool = type_ == profile::GameType::Pool;
  Require<Widget>(*root_, "Cup").SetVisible(pool);
  Text(*root_, "8_wins").SetVisible(pool);
  changeInfo();
  setDataInfo();
}

// The close, help and head buttons share this, told apart by tag; an unknown tag does nothing,
// without a sound.
void UserInfoLayer::onBtnClick(int tag) {
  switch (tag) {
    case kClose:
      PlayButtonSound();
      return Modals().RemoveModalLayer(kTag);
    case kHelp:
      PlayButtonSound();
      CommonHelpLayer::showHelpLayer(own_ ? "gerenxinxi-ziji" : "gerenxinxi-taren", 520, 80);
      return;
    case kHead:
      PlayButtonSound();
      Modals().AddModalLayer(UpLoadHeadImg::create());
      return;
    default:
      return;
  }
}

// Serves the menu row and the cue button alike. Since SetFirstButton renames the first button, the
// same node leads to following, unfollowing or the bag.
void UserInfoLayer::menuCallBack(MenuItem& button) {
  PlayButtonSound();
  const std::string& name = button.GetName();
  // The dialog stays until the follow or unfollow answer removes it or its time runs out.
  // WhileAlive ties the callback to this card, so it does not run on one that has been closed.
  const auto wait = [this] {
    LoadDlg::ShowLoadDlg(kLoadTag, "KEY_LOAD_TIPS", kFriendTimeOut, WhileAlive(this, [this] { timeOut(); }),
                         kDialogDelayTenths);
  };
  if (name == kWatch) {
    LookCallBack();
  } else if (name == kOpenMyCue) {
    // Without a shop port nothing opens, but the card closes all the same.
    if (auto* shop = Port<CueShopPort>::Get()) shop->ShowMyCues();
    Modals().RemoveModalLayer(kTag);
  } else if (name == kMyBag) {
    Modals().AddModalLayer(Create<PackageLayer>(), PackageLayer::kTag);
  } else if (name == kChallenge) {
    Modals().AddModalLayer(SelectStadium::create(userId_));
  } else if (name == kFollow) {
    // The visitor notice comes before the request and the dialog, so a visitor sends nothing.
    // Without a port the follow goes ahead.
    if (auto* visitors = Port<VisitorPort>::Get(); visitors && visitors->I_VisitorCantSupply()) return;
    // One that cannot be sent leaves the dialog to its time-out, which tells the player.
    GameData().LmLikeUser(userId_);
    wait();
  } else if (name == kUnfollow) {
    // A friend from the social network cannot be unfollowed here: the player gets a notice and no
    // request is sent.
    if (social::IsSocialFriend(userId_)) {
      TipDlg::showTipDlg("Modal_Tips_TimeOut", "KEY_DELETEFRI_FACEBOOK", Tips_Type::Info);
      return;
    }
    GameData().LmUnlikeUser(userId_);
    wait();
  }
}

// The dialog comes up before either route is tried. If the current room has no server entry,
// nothing is sent and the dialog's time-out reports the failure after 18 seconds.
void UserInfoLayer::LookCallBack() {
  LoadDlg::ShowLoadDlg(kLookOnTag, "KEY_LOAD_TIPS", kWatchTimeOut, WhileAlive(this, [this] { LookOnFail(); }), 0);
  if (!match_) {
    GameData().LmLookOnUserGame(userId_);
    return;
  }
  if (ServerSocket* room = Rooms().GetServerWithName(GameData().GetCurRoomName())) {
    // On this route the card stops listening for the game start, so its own scene change below
    // does not run.
    RemoveObNotification(kGameStart);
    room->QuickObserver(userId_);
  }
}

void UserInfoLayer::timeOut() { TipDlg::showTipDlg("Modal_Tips_TimeOut", "KEY_TIPS_TIMEOUT", Tips_Type::Info); }

void UserInfoLayer::LookOnFail() {
  TipDlg::showTipDlg("Modal_Tips_LookOnFail", "KEY_MSG_LOOKONFAIL", Tips_Type::Alert);
}

// Watch takes the place of challenge. The menu at 100 puts watch at -100 and the first button at
// 100.
void UserInfoLayer::ShowWatchButton(const std::string& roomLine) {
  watch_->SetVisible(true);
  roomLine_->SetText(roomLine);
  PlaceMenu(100);
  challenge_->SetVisible(false);
}

// Some notifications carry the bare id and others a JSON text, so both readings are prepared and
// each branch uses the one that fits. Ids are compared in the form PostedId gives.
void UserInfoLayer::OnNotification(const std::string& name, const Value& value) {
  const bool forThisUser = value.AsInt() == PostedId(userId_);
  const Json::Value answer = json::Parse(value.AsString());
  if (name == kOtherInfo || name == kHeadDown) {
    if (forThisUser) updataUserData(true);
  } else if (name == kHeadUp) {
    if (forThisUser) {
      TipDlg::showTipDlg("Tips_UpHead_tip", "KEY_TIP_UPHEAD", Tips_Type::Info);
      Modals().RemoveModalLayer("Modal_Tag_UploadHead");
    }
    // Runs for any user's upload, unlike the notice and the closing of the menu above.
    updataUserData(true);
  } else if (name == kLiked) {
    // Removed before the answer is examined, so a refusal ends the waiting too.
    Modals().RemoveModalLayer(kLoadTag);
    const bool friendsOpen = Modals().GetModalLayer(kFriendsWindow) != nullptr;
    // An answer without a code reads as -1 and is handled as a refusal. Codes 4 and 5 have their
    // own texts. While the friends window is open this card shows no notices, though its button
    // still changes.
    const int code = json::IntMember(answer, "code").value_or(-1);
    if (code != 0) {
      if (!friendsOpen) {
        TipDlg::showTipDlg("LikeUserResult",
                           code == 4   ? "KEY_FRIEND_NOTALLOW"
                           : code == 5 ? "KEY_FRIEND_LASTDEL"
                                       : "",
                           Tips_Type::Info);
      }
      return;
    }
    // Another window's follow says nothing about this card's user.
    if (json::IntMember(answer, "userid").value_or(0) == PostedId(userId_)) SetFirstButton(kUnfollow);
    if (!friendsOpen) TipDlg::showTipDlg("Modal_Tips_help", "KEY_TIPS_SUCCEED", Tips_Type::Info);
  } else if (name == kUnliked) {
    Modals().RemoveModalLayer(kLoadTag);
    if (forThisUser) SetFirstButton(kFollow);
  } else if (name == kInRoom) {
    // A match has its own way to watch, the player's own card has nobody to watch, and during a
    // game the button stays away.
    if (match_ || own_ || inGame_) return;
    const auto room = json::TextMember(answer, "matchRoom").value_or("");
    // The id is read under "userId" here but under "userid" in the follow answer; JSON names are
    // case-sensitive, so the two are not interchangeable. An empty room means there is nothing to
    // watch.
    if (json::IntMember(answer, "userId").value_or(0) != PostedId(userId_) || room.empty()) return;
    const ServerInfoEx* record = GameData().GetServerRoomInfo(room);
    // A room without a record still gets the button, with an empty second line.
    ShowWatchButton(record ? Loc(social::CityNameKey(*record)) : std::string());
  } else if (name == kGameStart) {
    Modals().RemoveModalLayer(kLookOnTag);
    Scene* scene = RunningScene();
    // The scene is replaced only if the running one holds no game desk yet, so a repeated start
    // does not open a second.
    if (scene && !scene->FindChild("NetGameDesk"))
      Director::Get().ReplaceScene(NetGameDesk::scene(), Transition::ZoomFlip(0.3f));
  }
}
