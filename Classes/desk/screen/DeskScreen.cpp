// Builds the nodes of a table view. Among nodes of one z, the later is drawn above.
#include "desk/screen/DeskScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "desk/controls/FineTuningPanel.h"
#include "desk/controls/HitSetPragmaLayer.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "desk/screen/ByLayout.h"
#include "desk/view/DeskLayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

// The balls are drawn at 0.
enum Depth {
  kBackgroundZ = -2,
  // The frame and the ball layer share this depth, so AddTable must add the frame first for the
  // layer's hints and marks to show above it.
  kUnderBallsZ = -1,
  kButtonsZ = 41,
  kCueZ = 42,
  kPanelsZ = 43,
  kTipsZ = 100,
  kPocketCallZ = 1000,
};

Vec2 FromCenter(Vec2 offset) { return DesignCenter() + offset; }

// A menu item's callback that hands the item to one of the view's handlers.
Handler<MenuItem> Calls(DeskLayer& desk, void (DeskLayer::*handler)(Node*)) {
  // The callback keeps a reference to the view, not a copy, so an item must not outlive it. The
  // items made here are the view's own descendants.
  return [&desk, handler](MenuItem& item) { (desk.*handler)(&item); };
}

Sprite* AddBallSized(DeskLayer& desk, Node& parent, Placement placement, std::string_view picture) {
  placement.visible = false;
  auto* sprite = parent.Add<Sprite>(placement, picture);
  if (sprite->GetWidth() > 0) sprite->SetScale(desk.Metrics().ballDiameter / sprite->GetWidth());
  return sprite;
}

// ---- The table

Node* AddBackground(DeskLayer& desk) {
  constexpr Color kFlatRoom{47, 66, 106};
  // A slow device gets one flat colour and never asks for the large picture. Both branches give a
  // node that can carry the strip and the cloth as children.
  if (GameConfig::getInstance()->getdeviceCapa() == DeviceCapacity::Slow)
    return desk.Add<ColorLayer>({.z = kBackgroundZ}, kFlatRoom);
  return desk.Add<Sprite>({.z = kBackgroundZ, .anchor = anchor::kBottomLeft, .size = DesignSize()},
                          desk.addImgFile("OtherImage.bundle/OtherImg/BallDeskLayer_BgNew.png"));
}

Sprite* AddStrip(DeskLayer& desk, Node& background) {
  const Rect& bed = desk.Rules().tableRect();
  const bool below = IsTallLayout();
  // Measured from the table's centre. For a bed of 800 by 400 the strip is centred at (-128, -273)
  // in the tall layout and at (476, -23) in the others.
  const Vec2 offset = below ? Vec2(-128, -bed.height / 2 - 73) : Vec2(bed.width / 2 + 76, -23);
  auto* strip = background.Add<Sprite>({.at = desk.TableCenter() + offset,
                                        .scale = desk.Metrics().scale,
                                        .rotation = below ? -90.0F : 0.0F,
                                        .visible = DeskLayout() != DeskLayoutType::Standard && !desk.IsSnooker()},
                                       "DeskBallToHoleBg.png");
  // One picture serves both places: under the table it is turned a quarter and mirrored, at the
  // right it is used as it is.
  strip->SetFlippedX(below);
  return strip;
}

// The order of the steps is the order of drawing. The strip and the cloth are siblings of equal
// depth, and braced initialisers run from top to bottom, so the cloth covers the strip where they
// overlap. The strip exists even where it is hidden, so its pointer can be used in every layout.
DeskScreen::Table AddTable(DeskLayer& desk) {
  Node* background = AddBackground(desk);
  desk.Add<NineSlice>({.z = kUnderBallsZ, .anchor = anchor::kBottomLeft}, "Desk_FrameEdgeBg.png", DesignSize(),
                      Rect(60, 60, 61, 61));
  const std::string cloth = ClothPicture(desk.IsSnooker(), desk.Equipment().tableId);
  return {
      .background = background,
      .strip = AddStrip(desk, *background),
      .stripLayout = IsTallLayout() ? StripLayout::Bottom : StripLayout::Right,
      .cloth = background->Add<Sprite>({.at = desk.TableCenter(), .name = "Cloth", .scale = desk.Metrics().scale},
                                       desk.addImgFile(cloth)),
      .ballLayer = desk.Add<Layer>({.z = kUnderBallsZ}),
  };
}

// ---- The cue and its controls

// Shows the cue only over the table's picture: beyond it, above the players' plates and beside the buttons, the stick
// would hide what they show while it stands above them.
class CueArm : public Node {
 public:
  // The arm only borrows the table node. It must be set before the first draw, since DrawTree uses
  // it unchecked, and must live as long as the arm is drawn.
  void Init(const Node* table) { table_ = table; }

 protected:
  // The clip surrounds the drawing of the whole subtree, so it also cuts the stick, which is a
  // child. Every push needs its pop, or the nodes drawn afterwards would be clipped too.
  void DrawTree(Renderer& renderer, const Affine& toWorld) override {
    renderer.PushClipBox(table_->GetWorldBox());
    Node::DrawTree(renderer, toWorld);
    renderer.PopClipBox();
  }

 private:
  const Node* table_ = nullptr;
};

DeskScreen::Cue AddCue(DeskLayer& desk, const Node& table) {
  const std::string picture = JxTool::GetCueResFileName(desk.Equipment().cueId, desk.Equipment().cueSkin);
  auto* arm = desk.Add<CueArm>({.z = kCueZ, .anchor = anchor::kRight, .name = "CueArm", .visible = false}, &table);
  // The stick hangs from the middle of its right end, so turning the arm swings it about the tip.
  // On a snooker table the pivot lies slightly inside the picture: 3 pixels from the edge if it is
  // 1000 wide, which is 1 unit after the scaling to a third.
  const Vec2 tip(desk.IsSnooker() ? 0.997F : 1.0F, 0.5F);
  return {arm, arm->Add<Sprite>({.z = 10, .anchor = tip, .scale = 1.0F / 3}, desk.addImgFile(picture))};
}

DeskScreen::Panels AddPanels(DeskLayer& desk) {
  // The bar and both wheels share this placement and start hidden, while the first panel is
  // visible from the start. The wheels differ only in the flag for their side.
  const Placement hidden{.z = kPanelsZ, .visible = false};
  const DeskScreen::Panels panels{
      .hitPragma = desk.Add<HitSetPragmaLayer>({.z = kPanelsZ}, &desk),
      .powerBar = desk.Add<UniqueHitPercentPanel>(hidden, &desk),
      .leftWheel = desk.Add<FineTuningPanel>(hidden, &desk, true),
      .rightWheel = desk.Add<FineTuningPanel>(hidden, &desk, false),
  };
  // The bar gets the same cue and skin as the stick that AddCue draws, so a change of equipment
  // has to reach both.
  panels.powerBar->SetHitCueId(desk.Equipment().cueId, desk.Equipment().cueSkin);
  return panels;
}

DeskScreen::Aim AddAimLines(DeskLayer& desk) {
  DeskScreen::Aim aim;
  for (int i = 0; i < std::ssize(aim.segments); ++i) {
    const bool afterCushion = i == 1 || i == 2;
    // Anchored at the left, a segment grows from its starting point when it is widened and turns
    // about that point when it is rotated. It has no size of its own yet. The left inset differs
    // because the two pictures do: 9 for segments 1 and 2, and 6 for the rest.
    aim.segments[i] = desk.Add<NineSlice>({.z = kPanelsZ, .anchor = anchor::kLeft, .visible = false},
                                          afterCushion ? "AimCueLine_Center.png" : "AimCueLine_First.png", Size(),
                                          Rect(afterCushion ? 9 : 6, 8, 12, 20));
    // Thins the line without touching its length, which runs along x.
    aim.segments[i]->SetScaleY(0.3F);
  }
  aim.ghostBall = AddBallSized(desk, desk, {.z = kPanelsZ}, "BallDeskLayer_Aid_Round.png");
  return aim;
}

DeskScreen::Placing AddPlacingHints(DeskLayer& desk, Node& ballLayer) {
  constexpr float kBaulkLine = 0.206009F;  // of a snooker table's length
  const Rect& bed = desk.Rules().tableRect();
  const float margin = desk.Metrics().hintMargin;
  // The hints reach past the bed by the margin on all sides. With a bed of 800 by 400 and a margin
  // of 10, the whole hint is 820 by 420. The baulk hint starts at the same corner and is 210 wide,
  // so it ends exactly on the quarter line, the limit that ClampToPlacementArea uses.
  const Rect whole = bed.Grown(margin, margin);
  const Placement hand{.z = kCueZ, .scale = desk.Metrics().scale, .visible = false};
  const Placement area{.at = whole.Origin(), .anchor = anchor::kBottomLeft, .visible = false};
  // The right edge of the picture stands on the baulk line at half the table's height, so the D
  // bulges towards the left end. On a bed 1000 long that line is about 206 from the left cushion.
  const Placement d{
      .at = bed.At({kBaulkLine, 0.5F}), .anchor = anchor::kRight, .scale = desk.Metrics().scale, .visible = false};
  // The values fill Placing by position, so their order must follow its members. The hands belong
  // to the view, at the cue's depth, while the areas lie in the ball layer and so stay under the
  // balls.
  return {
      desk.Add<Sprite>(hand, "BallDeskLayer_Have_Put_Ball_Hand.png"),
      desk.Add<Sprite>(hand, "BallDeskLayer_NoHave_Put_Ball_Hand.png"),
      ballLayer.Add<NineSlice>(area, "BallDeskLayer_Round_New.png", Size(bed.width / 4 + margin, whole.height)),
      ballLayer.Add<NineSlice>(area, "BallDeskLayer_Round_NewAll.png", whole.GetSize()),
      ballLayer.Add<Sprite>(d, "BallDeskLayer_Round_Semicircle.png"),
      ballLayer.Add<Sprite>({.visible = false}, "BallDeskLayer_Cue_Ball1.png"),
  };
}

// ---- Tips and feats

TextStyle BoxedText(float size, Size box, Align align = Align::Center) {
  return {.font = LocFont(), .size = size, .align = align, .verticalAlign = VerticalAlign::Center, .box = box};
}

// Needs the tip's layer and size, so it has to run after both are set. The phrase and the emoticon
// share one place because a line of chat shows one or the other.
void AddChatLine(DeskScreen::CornerTip& tip, Vec2 start) {
  constexpr float kEmoticonHeight = 36;
  tip.speaker = tip.layer->Add<Label>({.at = start, .z = 1, .anchor = anchor::kLeft, .visible = false}, " ",
                                      kSystemFont, tip.kFontSize);
  // This is the width of a single space, so the places derived from it are only a start: a real
  // name is wider and pushes what follows to the right.
  const float speakerWidth = tip.speaker->GetWidth();
  const Placement said{.at = start + Vec2(speakerWidth + 4, 0), .z = 1, .anchor = anchor::kLeft, .visible = false};
  tip.phrase = tip.layer->Add<Label>(said, " ", BoxedText(16, tip.size - Size(speakerWidth + 60, 0), Align::Left));
  tip.emoticon = tip.layer->Add<Sprite>(said, "EmoticonList002.png");
  // Brings any emoticon to a height of 36, so one 72 high is halved. The check keeps an empty
  // picture from dividing by zero.
  if (tip.emoticon->GetHeight() > 0) tip.emoticon->SetScale(kEmoticonHeight / tip.emoticon->GetHeight());
}

DeskScreen::CornerTip AddCornerTip(DeskLayer& desk) {
  const bool tall = IsTallLayout();
  DeskScreen::CornerTip tip;
  tip.center = FromCenter(tall ? Vec2(240, -310) : Vec2(216, -296));
  tip.layer = desk.Add<Layer>({.z = kTipsZ, .visible = false});
  // The insets keep the rounded ends, and the tall picture's shadow, when the plate narrows.
  tip.plate =
      tall ? tip.layer->Add<NineSlice>({.at = tip.center}, "Desk_Tip_RB.png", Size(), Rect(40, 40, 262, 44))
           : tip.layer->Add<NineSlice>({.at = tip.center}, "BallDeskLayer_RiseTipBg.png", Size(), Rect(24, 0, 472, 44));
  // Taken while the plate still has its full size, so it remains the upper limit once the plate
  // narrows. The tall picture loses its border: a plate of 400 by 120 would leave 348 by 68 for
  // the text.
  tip.size = tip.plate->GetContentSize() - (tall ? Size(52, 52) : Size());
  tip.text = tip.layer->Add<Label>({.at = tip.center, .z = 1}, "", BoxedText(tip.kFontSize, tip.size));

  // The left end of the text area, 10 inwards: with a width of 400 it lies 190 left of the centre.
  const Vec2 start = tip.center + Vec2(10 - tip.size.width / 2, 0);
  const Placement row = tall ? Placement{.at = tip.center + Vec2(0, 20), .z = 1}
                             : Placement{.at = start, .z = 1, .anchor = anchor::kLeft};
  tip.ballRow = tip.layer->Add<Label>(row, Loc("KEY_GAME_FIRST_BALL"), LocFont(), tip.kFontSize);
  AddChatLine(tip, start);
  return tip;
}

DeskScreen::CenterTip AddCenterTip(DeskLayer& desk) {
  auto* panel = desk.Add<NineSlice>({.z = kTipsZ, .visible = false}, "BallDeskLayer_PublicTiger.png", Size(500, 102));
  // The text box leaves 20 free at either side of the panel and 10 above and below. As a child of
  // the panel, the text is shown and hidden with it.
  return {panel, panel->Add<Label>({.at = panel->GetContentCenter()}, "", BoxedText(28, {460, 82}))};
}

DeskScreen::Feats AddFeats(DeskLayer& desk) {
  const Vec2 place = desk.TableCenter() + Vec2(0, 280);
  const std::string strip = desk.addImgFile("OtherImage.bundle/Num/Desk_Combo_Num.png");
  DeskScreen::Feats feats;
  feats.panel = desk.Add<Layer>({.z = kTipsZ, .visible = false});
  feats.image = feats.panel->Add<Sprite>({.at = place}, "Desk_Stick_hans.png");
  for (int i = 0; i < std::ssize(feats.digits); ++i) {
    // Index 0 holds the units, at x = 60, and each higher place stands 56 further left: the tens
    // at 4, the hundreds at -52. The digits are children of the image and so move, scale and hide
    // with it.
    const Placement digit{.at = {60 - 56 * i, 40}, .z = 1, .anchor = anchor::kRight, .scale = 0.9F};
    feats.digits[i] = feats.image->Add<DigitLabel>(digit, "", strip, Size(76, 84));
  }
  // Has no picture yet, so one must be set before it can show anything. Its depth puts it above
  // the image at the same place.
  feats.combo = feats.panel->Add<Sprite>({.at = place, .z = 2});
  return feats;
}

// A snooker table gets the row too, only hidden, so the pointers are never null. Slot and cover
// share a depth and the cover, added later, lies on top; the icon has a higher depth and hides
// both once it is shown.
UserBallInhole AddBallRow(DeskLayer& desk, bool left) {
  const Vec2 place = BallRowPosition(left, desk.Rules().HasStageLogic());
  UserBallInhole row{.panel = desk.Add<Node>({.at = place, .z = kButtonsZ, .visible = !desk.IsSnooker()})};
  for (int i = 0; i < row.kSlots; ++i) {
    const Vec2 slot(row.kSlotPitch * static_cast<float>(i), 0);
    row.slots[i] = row.panel->Add<Sprite>({.at = slot, .z = 3}, "BallDeskLayer_BallInHoleBg.png");
    row.covers[i] = row.panel->Add<Sprite>({.at = slot, .z = 3}, "BallDeskLayer_BallGrey.png");
    row.icons[i] =
        row.panel->Add<Sprite>({.at = slot - Vec2(0, 1), .z = 4, .visible = false}, "BallDeskLayer_BallInHole_0.png");
  }
  return row;
}

// ---- Buttons

DeskScreen::PocketCall AddPocketCall(DeskLayer& desk) {
  // The sheet has to be loaded before the loop, because the markers take their picture from it by
  // name.
  desk.addListFile("NormalTex.bundle/AnimationRes/BlackHole.plist");
  DeskScreen::PocketCall call{.menu = desk.Add<Menu>({.z = kPocketCallZ})};
  // The menu is drawn above everything else and its items are invisible, so while no pocket is to
  // be called it must not take touches meant for the table.
  call.menu->SetEnabled(false);
  for (int pocket = 0; pocket < kPocketCount; ++pocket) {
    const PocketMark mark = desk.Rules().GetPocketMark(pocket);
    call.markers[pocket] = desk.Add<Sprite>(
        {.at = mark.position, .z = kPocketCallZ, .scale = mark.scale, .visible = false}, "BlackHole (1).png");
    // Without a picture the item has no extent of its own, so the explicit size gives it an area
    // to touch. The tag is the pocket's number and tells apart the items, which share one handler.
    call.menu->Add<MenuItem>({.at = mark.position, .tag = pocket, .size = {60, 60}}, "", "",
                             Calls(desk, &DeskLayer::BtEightHole));
  }
  return call;
}

// The cue button mirrors the talk button.
struct TalkPlace {
  Vec2 at;
  float scale = 1;
};

TalkPlace PlaceOfTalk(DeskLayer& desk) {
  // Champion stages differ from pool only in the standard layout. There the talk and cue buttons
  // stand at 58 and -58, in the gap between the two rows of balls, which BallRowPosition leaves
  // from about -112 to 110.
  constexpr ByLayout<TalkPlace> kChampion{{{58, 244}, 0.7F}, {{-524, 176}}, {{-420, -310}}};
  constexpr ByLayout<TalkPlace> kPool{{{384, 244}, 0.7F}, {{-524, 176}}, {{-420, -310}}};
  constexpr ByLayout<TalkPlace> kSnooker{{{384, 244}, 0.7F}, {{450, 270}, 0.9F}, {{-420, -310}, 0.8F}};
  // Stage logic is asked first, so it decides even if the table is a snooker table.
  return desk.Rules().HasStageLogic() ? kChampion() : desk.IsSnooker() ? kSnooker() : kPool();
}

DeskScreen::Buttons AddButtons(DeskLayer& desk) {
  constexpr ByLayout<Vec2> kBack{{-440, 270}, {-524, 270}, {-440, 300}};
  constexpr ByLayout<Vec2> kRepair{{366, -298}, {524, -290}, {350, -240}};
  const TalkPlace talk = PlaceOfTalk(desk);
  auto* menu = desk.Add<Menu>({.z = kButtonsZ});
  return {
      menu,
      menu->Add<MenuItem>({.at = FromCenter(kBack()), .name = "DeskBack"}, "DeskGame_Back_NormalNew.png",
                          "DeskGame_Back_Press.png", Calls(desk, &DeskLayer::V_BtBack)),
      menu->Add<MenuItem>({.at = FromCenter(talk.at), .name = "DeskTalk", .scale = talk.scale},
                          "DeskGame_Talk_NormalNew.png", "DeskGame_Talk_Press.png", Calls(desk, &DeskLayer::V_BtTalk)),
      menu->Add<MenuItem>({.at = FromCenter({-talk.at.x, talk.at.y}), .name = "DeskCue", .scale = talk.scale},
                          "DeskGame_Cue_NormalNew.png", "DeskGame_Cue_Press.png", Calls(desk, &DeskLayer::V_BtCue)),
      desk.Add<Menu>({.z = kTipsZ})
          ->Add<MenuItem>({.at = FromCenter(kRepair()), .name = "DeskRepair", .visible = false}, "Desk_Repair_Tip.png",
                          "Desk_Repair_Tip.png", Calls(desk, &DeskLayer::BtRepairCue)),
  };
}

// ---- Snooker

void AddBreakPanel(DeskLayer& desk, DeskScreen::Snooker& snooker) {
  auto* panel = desk.Add<NineSlice>({.at = FromCenter({0, -320}), .z = kButtonsZ, .scale = 0.9F}, "Pad_Big_Tip.png",
                                    Size(800, 76));
  for (int i = 0; i < std::ssize(snooker.breakCounts); ++i) {
    // The seven balls stand 90 apart, from 120 to 660 on a plate 800 wide. Places are in the
    // plate's own units, so its scale of 0.9 shrinks them as well.
    const Vec2 ball(90 * i + 120, 38);
    panel->Add<Sprite>({.at = ball}, fmt::format("Desk_Snooker_{}Ball_Big.png", i + 1));
    snooker.breakCounts[i] =
        panel->Add<Label>({.at = ball + Vec2(22, 0), .anchor = anchor::kLeft}, "x0", LocFont(), 26.0F);
  }
  snooker.breakPanel = panel;
}

// Needs the controls layer. Each frame is anchored at its inner edge, 192 from the middle, and
// stretches outwards; the ball stands 28 nearer the middle. The free ball mark is added after the
// ball at the same place and therefore covers it.
void AddBallsOn(DeskScreen::Snooker& snooker) {
  const float y = IsTallLayout() ? 272 : 252;
  for (const int side : {0, 1}) {
    const float sign = side == 0 ? -1 : 1;
    const Vec2 ball = FromCenter({sign * 164, y});
    snooker.ballOnFrames[side] = snooker.controls->Add<Sprite>(
        {.at = FromCenter({sign * 192, y}), .anchor = side == 0 ? anchor::kRight : anchor::kLeft},
        JxTool::GetResOtherType("Desk_Aims_Ball.png"));
    snooker.ballsOn[side] = snooker.controls->Add<Sprite>({.at = ball}, "Desk_Aim_1Ball_Small.png");
    snooker.freeBallMarks[side] = snooker.controls->Add<Sprite>({.at = ball, .visible = false}, "Desk_Aims_Free.png");
  }
}

Ref<Node> CaptionedPlate(std::string_view picture, std::string_view textKey) {
  const Ref<Label> caption = Create<Label>(Loc(textKey), LocFont(), 22.0F);
  // The plate grows with the translated caption but never falls below 156: a caption 120 wide
  // gives 180, one 80 wide gives 156.
  const Ref<NineSlice> plate = Create<NineSlice>(picture, Size(std::max(caption->GetWidth() + 60, 156.0F), 42));
  plate->AddChild(caption, {.at = plate->GetContentCenter() + Vec2(-10, 2)});
  return plate;
}

// Both choices get the same place, so only one of them should be visible at a time. Each state of
// the item needs its own plate and caption, since a node can have only one parent.
MenuItem* AddChoice(Menu& menu, std::string_view textKey, std::string_view normal, std::string_view pressed,
                    Handler<MenuItem> callback) {
  const Vec2 place = FromCenter({-280, ByLayout<float>{196, 214, 222}()});
  return menu.Add<MenuItem>({.at = place, .visible = false}, CaptionedPlate(normal, textKey),
                            CaptionedPlate(pressed, textKey), Ref<Node>(), std::move(callback));
}

DeskScreen::Snooker AddSnookerControls(DeskLayer& desk) {
  DeskScreen::Snooker snooker;
  if (IsTallLayout()) AddBreakPanel(desk, snooker);
  // This layer must exist before the balls and the menu, which are added to it. Hiding it hides
  // them all, but not the break panel, which belongs to the view.
  snooker.controls = desk.Add<Layer>({.z = kButtonsZ});
  AddBallsOn(snooker);
  Menu& menu = *snooker.controls->Add<Menu>({.z = 1});
  snooker.concede = AddChoice(menu, "KEY_ACH_SNOOKER_LOSS", "Desk_Snooker_Loss_Normal.png",
                              "Desk_Snooker_Loss_Press.png", Calls(desk, &DeskLayer::V_BtSnLoss));
  snooker.playAgain = AddChoice(menu, "KEY_ACH_SNOOKER_HUMLIITY", "Desk_Snooker_Turn_Normal.png",
                                "Desk_Snooker_Turn_Press.png", Calls(desk, &DeskLayer::V_BtSnTrun));
  return snooker;
}

// ---- Champion stages

DeskScreen::Luck AddLuckMarks(Node& ballLayer) {
  const Placement hidden{.visible = false};
  const DeskScreen::Luck luck{
      ballLayer.Add<Sprite>(hidden, "Desk_Luck_hole.png"),
      ballLayer.Add<Sprite>(hidden),
      ballLayer.Add<Sprite>(hidden),
      ballLayer.Add<ParticleEmitter>(hidden, "OtherImage.bundle/Particle/DeskLuck.plist"),
  };
  // The emitter is stopped as well as hidden, so showing it is not enough: it must also be
  // started.
  luck.ballParticle->Stop();
  return luck;
}

}  // namespace

std::string ClothPicture(bool snooker, int tableId) {
  return snooker ? "OtherImage.bundle/AllDesk/GameDesk_Snooker_Bg.png" : JxTool::GetDeskResFileName(tableId);
}

// The place is that of the first slot, and the row runs 192 to the right of it. On a pool table
// the left row spans -342 to -150 and the right one 148 to 340, measured from the middle of the
// screen.
Vec2 BallRowPosition(bool left, bool championStage) {
  const float x = championStage ? (left ? -304 : 110) : (left ? -342 : 148);
  return FromCenter({x, IsTallLayout() ? 274 : 244});
}

// Later steps use the nodes of earlier ones: the cue clips itself to the cloth, and the hints and
// marks go into the ball layer, so the table comes first. The order also settles what covers what
// at equal depth, such as the aim lines above the panels. Check both before moving a call.
void DeskLayer::InitDeskLayer() {
  screen_.table = AddTable(*this);
  Node& ballLayer = *screen_.table.ballLayer;
  screen_.cue = AddCue(*this, *screen_.table.cloth);
  screen_.placing = AddPlacingHints(*this, ballLayer);
  screen_.panels = AddPanels(*this);
  screen_.aim = AddAimLines(*this);
  screen_.cornerTip = AddCornerTip(*this);
  screen_.centerTip = AddCenterTip(*this);
  screen_.feats = AddFeats(*this);
  screen_.solids = AddBallRow(*this, true);
  screen_.stripes = AddBallRow(*this, false);
  screen_.pocketCall = AddPocketCall(*this);
  screen_.buttons = AddButtons(*this);
  if (IsSnooker()) screen_.snooker = AddSnookerControls(*this);
  screen_.luck = AddLuckMarks(ballLayer);
  // The loop takes each pointer by reference in order to fill the array. Added last, these marks
  // lie above the hints in the ball layer.
  for (Sprite*& mark : screen_.roleMarks)
    mark = AddBallSized(*this, ballLayer, {.opacity = 120}, "Desk_Aim_1Ball_Big.png");
}
