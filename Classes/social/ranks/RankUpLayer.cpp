/*
 * Shows the pop-up for a player who has overtaken someone in the level list. Init loads the
 * layout, has UpdateData fill the two panels with names, coins, ranks and heads, and starts
 * PalyAction 0.3 seconds later, which makes the panels change places. ActionCallBack is called
 * from inside those animations for the steps that are not movements. In the node names the ending
 * 1 stands for the overtaken player and 2 for the user, which holds for labels, medals and panels
 * alike.
 */
#include "social/ranks/RankUpLayer.h"

#include "data/UserDocData.h"
#include "engine/widgets/Layout.h"
#include "framework/tool/JxTool.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kLayout[] = "PanelUI.bundle/RankUpLayer/RankUpLayer/RankUpLayer.ExportJson";
constexpr char kOk[] = "Button_Ok";
constexpr float kHeadSize = 72;
constexpr float kHeadFromLeft = 100;

// Puts a head 100 from the panel's left edge at half its height and stretches it to 72 by 72, so a
// picture 144 wide is scaled by 0.5.
void PutHead(Node& panel, Ref<SpriteFrame> frame) {
  auto* head = panel.Add<Sprite>({.at = {kHeadFromLeft, panel.GetHeight() / 2}, .z = 1, .name = "RankUp_Head"}, frame);
  if (head->GetWidth() > 0) head->SetScale(kHeadSize / head->GetWidth(), kHeadSize / head->GetHeight());
}

}  // namespace

Ref<RankUpLayer> RankUpLayer::create(const MyRkUp& rankUp) { return Create<RankUpLayer>(rankUp); }

bool RankUpLayer::Init(const MyRkUp& rankUp) {
  if (!ModalLayerEx::Init()) return false;
  rank_ = rankUp.rank;
  passed_ = rankUp.passed;
  root_ = AddChild(addUiFile(kLayout), {.at = DesignCenter() - Vec2(480, 320)});
  for (const char* name : {"Label_name_1", "Label_name_2"}) Require<Label>(*root_, name).SetFont(kSystemFont);
  for (const char* name : {"Label_title", "Label_coins_1", "Label_coins_2", "Label_rank_1", "Label_rank_2"})
    Require<Label>(*root_, name).SetFont(LocFont());
  auto& title = Require<Label>(*root_, "Label_title");
  title.SetShadow(color::kBlack, {1, 2});
  title.SetText(Loc("KEY_RANKUP_TITLE"));
  auto& okPlace = Require<Node>(*root_, "Image_Ok_bg");
  auto ok = MenuItemSpriteEx::create(
      "Common_Bt_Green2_Normal.png", "Common_Bt_Green2_Press.png", "",
      [this](MenuItem& sender) { menuCallBack(sender); }, {220, 100}, Loc("KEY_MSGBOX_OK"), 22);
  ok->SetName(kOk);
  okPlace.Add<Menu>({.at = okPlace.GetContentCenter()})->AddChild(ok);
  // Needs root_, rank_ and passed_, which are all set above.
  UpdateData();
  // The delay comes from After; the 0.3 handed to PalyAction is not read there.
  After(0.3f, [this] { PalyAction(0.3f); });
  SetName(kTag);
  return true;
}

void RankUpLayer::menuCallBack(const Node& sender) {
  PlayButtonSound();
  if (sender.GetName() == kOk) ModalManager::getInstance()->RemoveModalLayer(GetName());
}

// PutHead adds a new sprite at each call, so a second run on the same layer would leave two heads
// in each panel.
void RankUpLayer::UpdateData() {
  // The overtaken player's rank is rank_ + 1, so the limits for the two panels differ by one:
  // ranks 1 to 3 show a medal and later ones the plain background. With rank_ 3 the user has a
  // medal, while the other, now fourth, has none.
  Require<Node>(*root_, "Image_medal_1").SetVisible(rank_ < 3);
  Require<Node>(*root_, "Image_rank_bg_1").SetVisible(rank_ > 2);
  Require<Node>(*root_, "Image_Medal_2").SetVisible(rank_ < 4);
  Require<Node>(*root_, "Image_rank_bg_2").SetVisible(rank_ > 3);
  Require<Label>(*root_, "Label_rank_1").SetText(FormatText("%d", rank_ + 1));
  Require<Label>(*root_, "Label_rank_2").SetText(FormatText("%d", rank_));
  const UserDocInfo& me = UserDoc().getuserInfo();
  // This name arrives in GBK and is converted for display; the user's own name is shown as
  // ShownName gives it.
  Require<Label>(*root_, "Label_name_1").SetText(JxTool::GBKTOUTF8(passed_.name.Str()));
  Require<Label>(*root_, "Label_name_2").SetText(me.ShownName());
  Require<Label>(*root_, "Label_coins_1").SetText(JxTool::MoneyToString(passed_.coinsWon, " "));
  Require<Label>(*root_, "Label_coins_2")
      .SetText(JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(me.weeklyScore, 0)), " "));
  PutHead(Require<Node>(*root_, "Image_info_bg_2"),
          JxTool::GetHeadWithId(static_cast<std::int64_t>(me.userId), static_cast<std::int8_t>(me.sex),
                                static_cast<std::int8_t>(me.headKind), me.face, false));
  const MPMSG::SexAndHead bits = passed_.portrait.sexAndHead;
  PutHead(Require<Node>(*root_, "Image_info_bg_1"),
          JxTool::GetHeadWithId(static_cast<std::int64_t>(passed_.userId), static_cast<std::int8_t>(bits.Sex()),
                                static_cast<std::int8_t>(bits.HeadKind()),
                                static_cast<std::int8_t>(passed_.portrait.face), false));
}

void RankUpLayer::PalyAction(float /*dt*/) {
  PlaySound("Sound.bundle/win.mp3");
  auto& arrow = Require<Node>(*root_, "Image_arrow");
  arrow.SetVisible(true);
  arrow.RunAction(Forever(Blink(1, 2)));
  auto& passed = Require<Node>(*root_, "Image_info_bg_1");
  auto& mine = Require<Node>(*root_, "Image_info_bg_2");
  // Both places are read before a movement starts, because each panel's target is the other's
  // starting point.
  const Vec2 passedAt = passed.GetPosition(), mineAt = mine.GetPosition();
  // The panel first runs past its target by (10, -10), changes its z there and then settles. With
  // the panels at (300, 200) and (300, 300), this one goes to (310, 290) and then to (300, 300),
  // while the other passes through (290, 210).
  passed.RunAction(Sequence(MoveTo(0.2f, mineAt + Vec2(10, -10)), Call([this, &passed] { ActionCallBack(passed, 0); }),
                            MoveTo(0.3f, mineAt)));
  mine.RunAction(Sequence(MoveTo(0.2f, passedAt + Vec2(-10, 10)), Call([this, &mine] { ActionCallBack(mine, 1); }),
                          MoveTo(0.3f, passedAt), Delay(0.2f)));
  auto& titleBg = Require<ImageView>(*root_, "Image_title_bg");
  titleBg.SetPicture(addImgFile("OtherImage.bundle/OtherImg/title_bg.png"));
  Require<Label>(*root_, "Label_title").SetPosition(titleBg.GetPosition());
  auto& lights = Require<ImageView>(*root_, "Image_lights");
  lights.SetPicture(addImgFile("OtherImage.bundle/OtherImg/rs_Lights_Icon.png"));
  // The lights grow and shrink for 0.5 seconds, wait 0.1 and then start to turn. The endless turn
  // is started by a callback as a separate action.
  lights.RunAction(
      Sequence(ScaleTo(0.3f, 2), ScaleTo(0.2f, 1), Delay(0.1f), Call([this, &lights] { ActionCallBack(lights, 2); })));
}

// Kind 0 is the overtaken panel and kind 1 the user's, whose higher z draws it in front; kind 2
// starts the lights turning, one round in 5 seconds. Other kinds do nothing.
void RankUpLayer::ActionCallBack(Node& node, int kind) {
  if (kind == 0) node.SetZ(2);
  if (kind == 1) node.SetZ(4);
  if (kind == 2) node.RunAction(Forever(RotateBy(5, 360)));
}
