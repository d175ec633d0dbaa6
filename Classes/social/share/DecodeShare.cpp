/*
 * Builds a share card around a cut-out of a stage's screenshot. Init stores its arguments, lets
 * AddTable cut and scale the picture, and places logo, head, name and mode picture relative to
 * that table. The explanation stays invisible on screen and is shown only while the card is being
 * captured. Pressing share runs ShareMenuCallBack, which captures the scene without its buttons,
 * and then GetDeskImage, which hands over the file with the stored title, text and link.
 */
#include "social/share/DecodeShare.h"

#include "data/UserDocData.h"
#include "engine/io/FileIo.h"
#include "engine/render/Image.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Texture.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "social/share/ShareCapture.h"

using namespace engine;

namespace {

constexpr char kFrame[] = "OtherImage.bundle/OtherImg/DecodeShare_frame.png";
// Size of the table on the card, whatever the size of the crop.
constexpr Size kShownTable{646, 358};
// Taken off each side of the crop, so the cut-out is 4 narrower and 4 lower than the crop.
constexpr float kCropMargin = 2;
constexpr Size kButton{165, 71};

int LanguageId() { return static_cast<int>(GameConfig::getInstance()->getappLanguage()); }

// Languages other than the two Chinese ones get the English picture.
std::string ModePicture() {
  switch (LanguageId()) {
    case static_cast<int>(Language::SimplifiedChinese):
      return "OtherImage.bundle/OtherImg/puzzleMode_zhong.png";
    case static_cast<int>(Language::TraditionalChinese):
      return "OtherImage.bundle/OtherImg/puzzleMode_fa.png";
    default:
      return "OtherImage.bundle/OtherImg/puzzleMode_en.png";
  }
}

// The screenshot as a texture of its own: the file is written again by every stage, so it must not be cached.
Ref<Texture> ReadPicture(const std::string& path) {
  // An empty path, an unreadable file and data that cannot be decoded all give null, which
  // AddTable answers with an empty table.
  if (path.empty()) return nullptr;
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return nullptr;
  auto image = Image::Decode(*bytes);
  if (!image) return nullptr;
  return Create<Texture>(std::move(*image), 1.0F);
}

}  // namespace

Ref<DecodeShare> DecodeShare::create(const std::string& picture, const Rect& crop, bool success,
                                     const std::string& title, const std::string& text, const std::string& link,
                                     int targetsLeft, int shotsLeft) {
  return Create<DecodeShare>(picture, crop, success, title, text, link, targetsLeft, shotsLeft);
}

// The number of arguments has to match the places in each language's text. With 3 targets and 2
// shots left, English receives 3 and 2, the other languages only 2.
std::string DecodeShare::Explanation(int targetsLeft, int shotsLeft) {
  // The English text names both figures, the others the shots alone.
  return LanguageId() == static_cast<int>(Language::English) ? Loc("KEY_CP_SHARE_EXPLAIN", targetsLeft, shotsLeft)
                                                             : Loc("KEY_CP_SHARE_EXPLAIN", shotsLeft);
}

bool DecodeShare::Init(const std::string& picture, const Rect& crop, bool success, const std::string& title,
                       const std::string& text, const std::string& link, int targetsLeft, int shotsLeft) {
  if (!ModalLayerEx::Init()) return false;
  // AddTable reads crop_, so it has to be stored before that call.
  crop_ = crop;
  success_ = success;
  title_ = title;
  text_ = text;
  link_ = link;
  targetsLeft_ = targetsLeft;
  shotsLeft_ = shotsLeft;

  const Size visible = DesignSize();
  // Of the screen's size, larger or smaller, by its middle: a narrower screen still shows the table's rims.
  Add<NineSlice>({.at = DesignCenter(), .name = "DecodeShare_Ground"},
                 addImgFile("OtherImage.bundle/OtherImg/BallDeskLayer_Bg.png"), visible);

  Node* table = AddTable(picture);
  // The parts around the table are placed from its middle, so moving the table in AddTable moves
  // them along.
  const Vec2 at = table->GetPosition();
  Add<Sprite>({.at = at + Vec2(315, 208), .z = 5, .name = "DecodeShare_Logo"},
              addImgFile("OtherImage.bundle/OtherImg/kelVane_new.png"));
  auto* frame = Add<Sprite>({.at = at + Vec2(-330, 217), .z = 5}, "Common_headFrame2.png");
  const UserDocInfo& me = UserDoc().getuserInfo();
  auto* head =
      frame->Add<Sprite>({.at = frame->GetContentCenter(), .name = "DecodeShare_Head"},
                         JxTool::GetHeadWithId(static_cast<std::int64_t>(me.userId), static_cast<std::int8_t>(me.sex),
                                               static_cast<std::int8_t>(me.headKind), me.face, false));
  // Stretches the head to 90 by 90 inside its frame; a picture without width keeps its scale, as
  // dividing by it would fail.
  if (head->GetWidth() > 0) head->SetScale(90 / head->GetWidth(), 90 / head->GetHeight());
  auto* plate = Add<Sprite>({.at = frame->GetPosition() + Vec2(158, 20), .z = 5},
                            addImgFile("OtherImage.bundle/OtherImg/name_blackbg.png"));
  plate->Add<Label>({.at = plate->GetContentCenter(), .name = "DecodeShare_Name"}, me.ShownName(),
                    TextStyle{.font = kSystemFont,
                              .size = 23,
                              .align = Align::Center,
                              .verticalAlign = VerticalAlign::Center,
                              .box = {160, 34}});
  Add<Sprite>({.at = at + Vec2(63, 230), .z = 6, .name = "DecodeShare_Mode"}, addImgFile(ModePicture()));
  // Added invisible and kept in a member, so that ShareMenuCallBack can name it as a node for the
  // picture alone.
  explanation_ = Add<Label>(
      {.at = at + Vec2(0, -215), .z = 6, .name = "DecodeShare_Explain", .tag = kExplainTag, .visible = false},
      Explanation(targetsLeft_, shotsLeft_), TextStyle{.font = LocFont(), .size = 25});

  // Each button carries the member function it calls, so here the names do not decide what a press
  // does.
  const auto button = [this](const char* normal, const char* pressed, const char* key, const char* name,
                             void (DecodeShare::*press)(const Node&)) {
    auto item = MenuItemSpriteEx::create(
        normal, pressed, "", [this, press](MenuItem& sender) { (this->*press)(sender); }, kButton, Loc(key), 23);
    item->SetName(name);
    if (Label* caption = item->GetCaption()) caption->SetShadow(color::kBlack, {2, -2});
    return item;
  };
  // Both buttons hang in this one menu, and hiding it for the capture hides them together.
  menu_ = Add<Menu>({.at = {visible.width / 2, 74}, .z = 10});
  // Half the distance between the buttons' middles: (165 + 80) / 2 = 122.5 to each side, which
  // leaves a gap of 80 between them.
  const float apart = (kButton.width + 80) / 2;
  SetBackButton(
      menu_->AddChild(button("Common_Bt_Yellow1_Normal.png", "Common_Bt_Yellow1_Press.png", "KEY_DECODESHARE_CANCEL",
                             "DecodeShare_Cancel", &DecodeShare::CancelMenuCallBack),
                      {.at = {-apart, 0}}));
  menu_->AddChild(button("Common_Bt_Green1_Normal.png", "Common_Bt_Green1_Press.png", "KEY_DECODESHARE_SHARE",
                         "DecodeShare_Share", &DecodeShare::ShareMenuCallBack),
                  {.at = {apart, 0}});
  SetName(kTag);
  return true;
}

// Returns the table node already added to the layer, scaled to kShownTable and with its frame on
// top, whether or not there was a picture.
Node* DecodeShare::AddTable(const std::string& picture) {
  // A crop of 327 by 183 leaves 323 by 179, which is then scaled by 2 both ways to fill 646 by
  // 358.
  const Rect inner(crop_.x + kCropMargin, crop_.y + kCropMargin, crop_.width - 2 * kCropMargin,
                   crop_.height - 2 * kCropMargin);
  const Vec2 at = DesignCenter() + Vec2(0, 20);
  // A picture that is missing or unreadable leaves the frame empty.
  Ref<Texture> texture = inner.width > 0 && inner.height > 0 ? ReadPicture(picture) : nullptr;
  Ref<Node> table;
  if (texture) {
    auto sprite = Create<Sprite>(texture);
    sprite->SetTextureRect(inner);
    table = sprite;
  } else {
    table = Create<Node>();
    table->SetContentSize({std::max(inner.width, 0.F), std::max(inner.height, 0.F)});
  }
  table->SetName("DecodeShare_Table");
  // Width and height are scaled apart, so a crop of other proportions is stretched. A size of 0
  // cannot be scaled up; such a node takes the shown size directly.
  const Size size = table->GetContentSize();
  if (size.width > 0 && size.height > 0)
    table->SetScale(kShownTable.width / size.width, kShownTable.height / size.height);
  else
    table->SetContentSize(kShownTable);
  // The frame is a child of the table and is scaled with it, so its size is given in the table's
  // own unscaled points.
  table->Add<NineSlice>({.at = table->GetContentCenter(), .z = 9, .name = "DecodeShare_Frame"}, addImgFile(kFrame),
                        table->GetContentSize(), Rect(7, 7, 26, 26));
  return AddChild(table, {.at = at, .z = 2});
}

void DecodeShare::CancelMenuCallBack(const Node& /*sender*/) {
  PlayButtonSound();
  // Closes by kTag, so the layer has to be shown under that tag.
  ModalManager::getInstance()->RemoveModalLayer(kTag);
}

void DecodeShare::ShareMenuCallBack(const Node& /*sender*/) {
  PlayButtonSound();
  // The capture returns an empty path on failure, and that is what the success flag below is made
  // from.
  const std::string path = share::CaptureScene(kPicture, {menu_}, {explanation_});
  GetDeskImage(!path.empty(), path);
}

void DecodeShare::GetDeskImage(bool succeeded, const std::string& path) {
  // The drawing has put the buttons back and hidden the explanation. Nothing is shared without a picture.
  if (succeeded) share::SharePicture(path, title_, text_, link_);
}
