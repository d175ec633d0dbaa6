/*
 * Builds the share card of a finished net game between the user and one rival. Init stores the
 * result and room type, and initWidget then fills a loaded layout with both heads and names, the
 * kind of game and a badge. The badge stands for a cleared table in ordinary games and for a high
 * break in snooker, where ShowBreak draws the figure. Pressing share captures the card without its
 * buttons and shares the file a moment later.
 */
#include "social/share/ShareNetGame.h"

#include "data/UserDocData.h"
#include "engine/text/DigitLabel.h"
#include "engine/widgets/Layout.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "social/share/ShareCapture.h"

using namespace engine;

namespace {

constexpr char kLayout[] = "PanelUI.bundle/ShareNetGame/ShareNetGame/ShareNetGame.ExportJson";
constexpr char kCancel[] = "MenuName_Cancel";
constexpr char kShareName[] = "MenuName_ShareGame";
constexpr char kBreakDigits[] = "OtherImage.bundle/Num/ng_brak_num.png";
constexpr Size kBreakCell{26, 32};
constexpr float kHeadSide = 115;
// The buttons stand 150 apart and are 160 wide: their faces leave a gap between them.
constexpr Size kButton{160, 74};
constexpr float kButtonFace = 140;
// A break of a hundred or more earns the badge.
constexpr std::int64_t kCenturyFrom = 100;
constexpr float kShareDelay = 0.1F;

int LanguageId() { return static_cast<int>(GameConfig::getInstance()->getappLanguage()); }

// One frame name for each wording of the same picture; InLanguage picks among them.
struct WordedFrames {
  const char* english;
  const char* simplified;
  const char* traditional;
};
constexpr WordedFrames kCleared{"sng_clear_en.png", "sng_clear_zh.png", "sng_clear_tw.png"};
constexpr WordedFrames kBreakWord{"sng_break_en.png", "sng_break_zh.png", "sng_break_tw.png"};

// Every language but the two Chinese ones takes the English frame.
const char* InLanguage(const WordedFrames& frames) {
  const int language = LanguageId();
  if (language == static_cast<int>(Language::TraditionalChinese)) return frames.traditional;
  return language == static_cast<int>(Language::SimplifiedChinese) ? frames.simplified : frames.english;
}

// Serves both the user and the rival. The head is stretched to 115 by 115, and a picture without
// width is left unscaled to avoid a division by zero. The caller places the sprite and adds it to
// its parent.
Ref<Sprite> HeadOf(const UserDocBaseInfo& user, std::string_view name) {
  auto head =
      Create<Sprite>(JxTool::GetHeadWithId(static_cast<std::int64_t>(user.userId), static_cast<std::int8_t>(user.sex),
                                           static_cast<std::int8_t>(user.headKind), user.face, false));
  if (head->GetWidth() > 0) head->SetScale(kHeadSide / head->GetWidth(), kHeadSide / head->GetHeight());
  head->SetName(name);
  return head;
}

}  // namespace

Ref<ShareNetGame> ShareNetGame::create(const GameBalanceInfo& result, RoomType type) {
  return Create<ShareNetGame>(result, type);
}

bool ShareNetGame::Init(const GameBalanceInfo& result, RoomType type) {
  if (!ModalLayerEx::Init()) return false;
  // initWidget reads both members, so they are stored before it runs.
  result_ = result;
  roomType_ = type;
  initWidget();
  return true;
}

// Decides between the two forms of the card: these three room kinds show a break, the others a
// cleared table.
bool ShareNetGame::IsShareSnook() const {
  using namespace MPMSG::RoomKind;
  return roomType_ == kSnookerFreeSeating || roomType_ == kSnookerChallenge || roomType_ == kSnooker;
}

void ShareNetGame::initWidget() {
  Add<Sprite>({.at = DesignCenter(), .z = 0}, addImgFile("OtherImage.bundle/OtherImg/LoginLayer_Bg.png"));
  root_ = AddChild(addUiFile(kLayout), {.at = DesignCenter() - Vec2(480, 320), .z = 1});
  for (const char* name : {"ShareGame_Name", "ShareGame_Planform"}) {
    auto& label = Require<Label>(*root_, name);
    label.SetFont(LocFont());
    label.SetOutline(color::kBlack, 2);
  }
  Require<Label>(*root_, "ShareGame_Name").SetText(Loc("KEY_GAMESHARE_GAMENAME"));
  Require<Label>(*root_, "ShareGame_Planform").SetText(Loc("KEY_GAMESHARE_SYSTEMTIP"));

  auto& board = Require<Node>(*root_, "NetShare_Image_Bg");
  const auto button = [this](const char* normal, const char* pressed, const char* key, const char* name) {
    auto item = MenuItemSpriteEx::create(
        normal, pressed, "", [this](MenuItem& sender) { menuCallBack(sender); }, kButton, Loc(key), 22);
    item->SetName(name);
    // With the middles 150 apart, faces 140 wide leave 10 between the buttons.
    item->SetFaceWidth(kButtonFace);
    return item;
  };
  auto* menu = board.Add<Menu>({.z = 10});
  // The two buttons are kept in members so that ScreenShots can hide them.
  cancel_ =
      menu->AddChild(button("Common_Bt_Red1_Normal.png", "Common_Bt_Red1_Press.png", "KEY_SHAREGAME_CANCEL", kCancel),
                     {.at = {200, -193}});
  share_ = menu->AddChild(
      button("Common_Bt_Green1_Normal.png", "Common_Bt_Green1_Press.png", "KEY_BALANCE_SHARETITLE", kShareName),
      {.at = {350, -193}});
  SetBackButton(cancel_);

  auto& badge = Require<ImageView>(*root_, "ShareGame_ClearTable");
  badge.SetPicture(InLanguage(kCleared));
  // This is the final state for ordinary games; for snooker it is set anew further down.
  badge.SetVisible(result_.bSelfClear);

  const UserDocInfo& me = UserDoc().getuserInfo();
  Require<Label>(*root_, "ShareGame_Label_UserName").SetText(me.ShownName());
  board.AddChild(HeadOf(me, "ShareGame_Head_User"),
                 {.at = Require<Node>(*root_, "ShareGame_Image_UserHead").GetPosition()});
  // An id that the document does not know yet gives a stand-in record, whose name is shown.
  const UserDocBaseInfo rival = UserDoc().GetUserBaseInfo(result_.emyResult.userId);
  Require<Label>(*root_, "ShareGame_Label_EmyName").SetText(rival.ShownName());
  board.AddChild(HeadOf(rival, "ShareGame_Head_Emy"), {.at = {250, 0}});

  auto& kind = Require<ImageView>(*root_, "ShareGame_Image_TypeBg");
  auto& kindName = Require<Label>(*root_, "ShareGame_Label_Type");
  kindName.SetFont(LocFont());
  kindName.SetAnchor(anchor::kLeft);
  // Ordinary games end here, so code added below this block runs for snooker alone.
  if (!IsShareSnook()) {
    kind.SetPicture("sng_normal_bg.png");
    kindName.SetText(Loc("KEY_MODEL_CARD_1VS1"));
    const int language = LanguageId();
    // Languages 1 and 3 start the text at 100, the others further left at 70. The anchor is on the
    // left, so this is where the text begins.
    kindName.SetPosition(language == 1 || language == 3 ? Vec2(100, 37) : Vec2(70, 37));
    return;
  }
  kind.SetPicture("sng_snook_bg.png");
  kindName.SetText(Loc("KEY_MODEL_CARD_SNOOKER"));
  kindName.SetPosition({100, 43});
  // In snooker only a century break earns a badge, whatever the table says of clearing.
  badge.SetVisible(result_.iSnMaxBreak >= kCenturyFrom);
  if (badge.IsVisible()) ShowBreak(badge);
}

// Turns the badge into a plate with a word and a number side by side. The node passed in has to be
// an ImageView, since the cast does not check it.
void ShareNetGame::ShowBreak(Node& badge) {
  const std::string strip = addImgFile(kBreakDigits);
  auto& plate = static_cast<ImageView&>(badge);
  plate.SetPicture("sng_break_bg.png");
  auto word = Create<Sprite>(InLanguage(kBreakWord));
  word->SetName("ShareGame_BreakWord");
  auto digits = Create<DigitLabel>(FormatText("%d", result_.iSnMaxBreak), strip, kBreakCell, '0');
  digits->SetName("ShareGame_Break");
  const float wordWidth = word->GetWidth();
  // The number is moved 5 into the word's width, so the pair is 5 shorter than the sum of both.
  const float line = wordWidth + digits->GetWidth() - 5;
  // Centres the pair on the plate. With a plate 273 wide, a word of 100 and digits of 78, the pair
  // takes 173 and starts at 50; the word's middle is at 100, and the digits run from 145 to 223,
  // again 50 from the edge.
  const float left = (plate.GetWidth() - line) / 2;
  const float middle = plate.GetHeight() / 2;
  plate.AddChild(word, {.at = {left + wordWidth / 2, middle}});
  plate.AddChild(digits, {.at = {left + wordWidth - 5, middle}, .anchor = anchor::kLeft});
}

void ShareNetGame::menuCallBack(const Node& sender) {
  PlayButtonSound();
  // A sender with any other name than kShareName closes the card.
  if (sender.GetName() == kShareName) {
    ScreenShots();
  } else {
    ModalManager::getInstance()->RemoveModalLayer(GetName());
  }
}

void ShareNetGame::ScreenShots() {
  const std::string path =
      share::CaptureScene(kPicture, {root_->FindDescendant<Node>("ShareBg_Image_btnBg"), cancel_, share_});
  // A picture that could not be saved is not shared.
  if (!path.empty()) ShotCallBack(path);
}

void ShareNetGame::ShotCallBack(const std::string& path) {
  // The path is kept in a member because the share runs after this function has returned, when the
  // text behind the reference may be gone.
  picturePath_ = path;
  After(kShareDelay, [this] { share::SharePicture(picturePath_); });
}
