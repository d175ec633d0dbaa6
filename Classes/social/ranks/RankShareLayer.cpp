/*
 * Builds two pop-ups for last week's results, where the second opens the first. WeeklyResult
 * parses JSON text into RankInfo lines, draws a row for each and passes the same lines on when its
 * share button is pressed. RankShareLayer writes those lines into nodes of a loaded layout, adds
 * the player's head and two buttons, and on request photographs the scene without the buttons and
 * shares the file. Both layers send their button presses to menuCallBack, which tells them apart
 * by node name, so a button needs its name set before it can work.
 */
#include "social/ranks/RankShareLayer.h"

#include "data/UserDocData.h"
#include "engine/widgets/Layout.h"
#include "framework/core/Json.h"
#include "framework/tool/JxTool.h"
#include "social/share/ShareCapture.h"
#include "teach/help/CommonHelpLayer.h"

using namespace engine;

namespace {

constexpr char kLayout[] = "PanelUI.bundle/RankShareLayer/RankShareLayer/RankShareLayer.ExportJson";
constexpr char kCancel[] = "MenuName_Cancel";
constexpr char kShareName[] = "MenuName_ShareGame";
constexpr Color kColumnText{185, 187, 186};
// Distance between the middles of two neighbouring lines; ShowLine also uses it to centre the
// block.
constexpr int kLinePitch = 62;

}  // namespace

Ref<RankShareLayer> RankShareLayer::create(const std::vector<RankInfo>& lines) { return Create<RankShareLayer>(lines); }

bool RankShareLayer::Init(const std::vector<RankInfo>& lines) {
  if (!ModalLayerEx::Init()) return false;
  lines_ = lines;
  Add<Sprite>({.at = DesignCenter(), .z = 0}, addImgFile("OtherImage.bundle/OtherImg/rank_share_bg.jpg"));
  // The offset is half of 960 by 640, which centres a layout of that size when its origin is its
  // lower left corner. The Require calls below search under root_, so it has to be set first.
  root_ = AddChild(addUiFile(kLayout), {.at = DesignCenter() - Vec2(480, 320), .z = 1});
  Require<ImageView>(*root_, "Image_5").SetPicture(addImgFile("OtherImage.bundle/OtherImg/rs_Lights_Icon.png"));
  Require<ImageView>(*root_, "Image_8").SetPicture(addImgFile("OtherImage.bundle/OtherImg/rs_sec_bg.png"));
  Require<ImageView>(*root_, "Image_4").SetPicture(addImgFile("OtherImage.bundle/OtherImg/title_bg.png"));
  Require<ImageView>(*root_, "Image_23").SetPicture(addImgFile("OtherImage.bundle/OtherImg/LoginLayer_Logo.png"));
  // Finds a label of the layout, gives it the localised font and the text, and returns it so that
  // the caller can go on to place or colour it.
  const auto text = [this](const char* name, const std::string& value) -> Label& {
    auto& label = Require<Label>(*root_, name);
    label.SetFont(LocFont());
    label.SetText(value);
    return label;
  };
  text("Label_UserName", UserDoc().getuserInfo().ShownName());
  text("Label_ShareTitle", Loc("KEY_WEEKLYRESULT_TITLE")).SetPosition(Require<Node>(*root_, "Image_4").GetPosition());
  // The titles are the board's own children: its middle is in its own points.
  const Vec2 columns = Require<Node>(*root_, "Image_8").GetContentCenter() + Vec2(0, 70);
  const char* names[] = {"Label_RankType", "Label_RankTitle", "Label_Reward"};
  const char* keys[] = {"KEY_WEEKLYRESULT_BOARD", "KEY_WEEKLYRESULT_RANK", "KEY_WEEKLYRESULT_REWARDS"};
  for (int i = 0; i < 3; ++i) {
    Label& label = text(names[i], Loc(keys[i]));
    // The three titles stand at -180, 0 and +180 from the middle of the board.
    label.SetPosition(columns + Vec2(180.f * static_cast<float>(i - 1), 0));
    label.SetColor(kColumnText);
    label.SetShadow(color::kBlack, {1, -3});
  }
  const int count = static_cast<int>(lines_.size());
  // ShowLine needs the total as well as the index, because the block is centred on its full
  // height.
  for (int k = 0; k < count; ++k) ShowLine(lines_[static_cast<std::size_t>(k)], k, count);

  auto& card = Require<Node>(*root_, "Image_1");
  const UserDocInfo& me = UserDoc().getuserInfo();
  auto* head =
      card.Add<Sprite>({.at = card.GetContentCenter() + Vec2(0, 185), .z = 5, .name = "RankShare_Head"},
                       JxTool::GetHeadWithId(static_cast<std::int64_t>(me.userId), static_cast<std::int8_t>(me.sex),
                                             static_cast<std::int8_t>(me.headKind), me.face, false));
  // Width and height are scaled apart, so the head fills 90 by 90 even when its picture is not
  // square. The width test avoids a division by zero for an empty picture.
  if (head->GetWidth() > 0) head->SetScale(90 / head->GetWidth(), 90 / head->GetHeight());
  const auto button = [this](const char* normal, const char* pressed, const char* key, const char* name) {
    auto item = MenuItemSpriteEx::create(
        normal, pressed, "", [this](MenuItem& sender) { menuCallBack(sender); }, {160, 74}, Loc(key), 22);
    item->SetName(name);
    return item;
  };
  auto* menu = card.Add<Menu>({.at = card.GetContentCenter(), .z = 10});
  // Both buttons are kept in members because ScreenShots has to hide them. Their middles are 240
  // apart and they are 160 wide, which leaves 80 between them.
  cancel_ =
      menu->AddChild(button("Common_Bt_Red1_Normal.png", "Common_Bt_Red1_Press.png", "KEY_SHAREGAME_CANCEL", kCancel),
                     {.at = {-70, -240}});
  share_ = menu->AddChild(
      button("Common_Bt_Green1_Normal.png", "Common_Bt_Green1_Press.png", "KEY_BALANCE_SHARETITLE", kShareName),
      {.at = {170, -240}});
  SetBackButton(cancel_);
  SetName(kName);
  return true;
}

// Fills nodes that the layout already holds instead of creating new ones. There is one set for
// kind 1 and one for the other kinds, so two lines of the same set would overwrite each other;
// ParseLines yields at most one of each.
void RankShareLayer::ShowLine(const RankInfo& line, int index, int count) {
  const std::string stem = line.kind == 1 ? "wdRankeInfo" : "lvRankeInfo";
  auto& node = Require<Node>(*root_, "Image_" + stem);
  node.SetVisible(true);
  // Centres the block on 130 and puts index 0 on top. With two lines the heights are 124 - 31 + 68
  // = 161 and 62 - 31 + 68 = 99; a single line gets 62 - 0 + 68 = 130.
  const int height = (count - index) * kLinePitch - (count * kLinePitch - kLinePitch) / 2 + 68;
  node.SetPosition({node.GetParent()->GetWidth() / 2, static_cast<float>(height)});
  auto& icon = Require<ImageView>(*root_, "Image_" + stem + "_Icon");
  icon.SetPicture(JxTool::GetPropResFileName(line.propId));
  if (icon.GetWidth() > 0) icon.SetScale(42 / icon.GetWidth());
  auto& rank = Require<Label>(*root_, "Image_" + stem + "_Rank");
  rank.SetFont(kNumberFont);
  rank.SetText(FormatText("#%d", line.rank));
  auto& coins = Require<Label>(*root_, "Image_" + stem + "_Coin");
  coins.SetFont(kNumberFont);
  // A prop shows its plain number, while propId 0 is written as money. The count is raised to at
  // least 0 first, since a negative one would turn into a huge number in the unsigned cast.
  coins.SetText(line.propId != 0 ? FormatText("%d", line.count)
                                 : JxTool::MoneyToString(static_cast<std::uint64_t>(std::max(line.count, 0)), " "));
}

void RankShareLayer::menuCallBack(const Node& sender) {
  PlayButtonSound();
  // A sender with any name but kShareName closes the layer.
  if (sender.GetName() == kShareName) {
    ScreenShots();
  } else {
    ModalManager::getInstance()->RemoveModalLayer(GetName());
  }
}

// An empty path from a failed capture needs no test here, because SharePicture returns at once for
// it.
void RankShareLayer::ScreenShots() { ShotCallBack(share::CaptureScene(kPicture, {cancel_, share_})); }

void RankShareLayer::ShotCallBack(const std::string& path) { share::SharePicture(path); }

// ---- WeeklyResult

namespace {

constexpr float kLineGap = 90;
// Equals size.height / 2 - 10 in Init, the middle of the grey panel behind the rows. Change the
// two together, or the rows leave their panel.
constexpr float kBlockMiddle = 225;

}  // namespace

Ref<WeeklyResult> WeeklyResult::create(const std::string& text) { return Create<WeeklyResult>(text); }

std::vector<RankInfo> WeeklyResult::ParseLines(const std::string& text) {
  std::vector<RankInfo> lines;
  const Json::Value data = json::Parse(text);
  if (!data.isObject()) return lines;
  // A number that cannot be read counts as 0, so a missing count drops its line, while a missing
  // rank or type leaves a 0 in the line.
  const auto number = [&](const char* name) { return json::IntMember(data, name).value_or(0); };
  // The values fill RankInfo in its field order: kind, rank, propId, count. For example, lvRank 5,
  // lvType 0 and lvCount 300 give {0, 5, 0, 300}.
  if (number("lvCount") > 0) lines.push_back({0, number("lvRank"), number("lvType"), number("lvCount")});
  if (number("worldCount") > 0) lines.push_back({1, number("worldRank"), number("worldType"), number("worldCount")});
  return lines;
}

void WeeklyResult::JosonEncod() { lines_ = ParseLines(text_); }

bool WeeklyResult::Init(const std::string& text) {
  if (!ModalLayerEx::Init()) return false;
  addListFile("NormalTex.bundle/CWeeklyResults/CWeeklyResults.plist");
  text_ = text;
  // Reads text_ and fills lines_, so it has to stand after the assignment and before the row count
  // is taken.
  JosonEncod();
  const Size size(820, 470);
  auto* window = Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Small.png", size);
  window->Add<Sprite>({.at = {28, size.height - 40}}, "Common_white_point.png");
  window->Add<Label>({.at = {44, size.height - 40}, .anchor = anchor::kLeft}, Loc("KEY_WEEKLYRESULT_TITLE"),
                     TextStyle{.font = LocFont(), .size = 30});
  const float columns[] = {140, 410, 680};
  const char* keys[] = {"KEY_WEEKLYRESULT_BOARD", "KEY_WEEKLYRESULT_RANK", "KEY_WEEKLYRESULT_REWARDS"};
  for (int i = 0; i < 3; ++i) {
    window->Add<Label>({.at = {columns[i], 345}, .color = color::kGrey}, Loc(keys[i]),
                       TextStyle{.font = LocFont(), .size = 20});
  }
  // Taken as a float so that count - 1 gives -1 for no lines, where the unsigned size would wrap
  // round.
  const auto count = static_cast<float>(lines_.size());
  window->Add<NineSlice>({.at = {size.width / 2, size.height / 2 - 10}}, "Common_Gray_Bg.png",
                         Size(749, kLineGap * count + 5));
  // Two rows stand at 225 + 45 = 270 and 180, a single one at 225. Without lines the loop adds
  // nothing and the panel is only 5 high.
  const float first = kBlockMiddle + kLineGap * (count - 1) / 2;
  for (std::size_t k = 0; k < lines_.size(); ++k) AddLine(lines_[k], first - kLineGap * static_cast<float>(k));
  const auto item = [this, window](const char* normal, const char* pressed, const char* name, Vec2 at) {
    auto button = MenuItemSpriteEx::create(normal, pressed, "", [this](MenuItem& sender) { menuCallBack(sender); });
    button->SetName(name);
    // Each button gets a menu of its own at the given point, with z 2 to lie above the rows at z
    // 1.
    return window->Add<Menu>({.at = at, .z = 2})->AddChild(button);
  };
  item("Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png", "BTN_TAG_CLOSE", {size.width - 34, size.height - 34});
  item("Common_Help_A.png", "Common_Help_B.png", "BTN_TAG_INFO", {size.width - 110, size.height - 36});
  auto* shareItem = item("facebook_btn_n.png", "facebook_btn_p.png", "BTN_TAG_SHARE", {410, 70});
  auto caption = Create<Label>(Loc("KEY_SET_SHARE"), TextStyle{.font = LocFont(), .size = 20});
  caption->SetPosition(shareItem->GetContentSize().Center() + Vec2(16, 0));
  shareItem->AddChildEx(caption);
  SetName(kTag);
  return true;
}

void WeeklyResult::AddLine(const RankInfo& line, float y) {
  // Takes the layer's last child to be the window. Init therefore must not add another child to
  // the layer itself before the rows are in.
  Node& window = *GetChildren().back();
  const bool world = line.kind == 1;
  auto* back =
      window.Add<NineSlice>({.at = {410, y}, .z = 1}, world ? "rank_gray_bg.png" : "rank_black_bg.png", Size(753, 100));
  back->Add<Sprite>({.at = {100, 50}}, world ? "rank_earth_icon.png" : "rank_level_icon.png");
  auto* box = back->Add<Node>({.at = {376, 50}});
  box->Add<Label>({}, FormatText("#%d", line.rank), kNumberFont, 25);
  // A count of 1 is left out and the icon stands alone. Other counts end at 663, just left of the
  // icon, which is 45 wide around 688.
  if (line.count != 1) {
    const std::string count = JxTool::MoneyToString(static_cast<std::uint64_t>(std::max(line.count, 0)), " ");
    back->Add<Label>({.at = {753 - 90, 50}, .anchor = anchor::kRight}, count, kNumberFont, 30);
  }
  auto* prize = back->Add<Sprite>({.at = {753 - 65, 50}}, JxTool::GetPropResFileName(line.propId));
  if (prize->GetWidth() > 0) prize->SetScale(45 / prize->GetWidth());
}

void WeeklyResult::menuCallBack(const Node& sender) {
  PlayButtonSound();
  if (sender.GetName() == "BTN_TAG_CLOSE") {
    ModalManager::getInstance()->RemoveModalLayer(GetName());
  } else if (sender.GetName() == "BTN_TAG_INFO") {
    CommonHelpLayer::showHelpLayer("shangzhoujiangli", 520, 80);
  } else if (sender.GetName() == "BTN_TAG_SHARE") {
    ModalManager::getInstance()->AddModalLayer(RankShareLayer::create(lines_), RankShareLayer::kTag);
  }
}
