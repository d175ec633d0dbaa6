/*
 * Shows small panels that slide down from above the screen, stay for five seconds, slide back up
 * and remove themselves. AddNotice builds the panel and starts that whole run at once, so the
 * prompt and the receipt just add their price and buttons to it. DismissRepairNotice cuts the run
 * short and goes straight to the leaving part. A notice lives about 5.6 seconds if left alone (0.3
 * + 5 + 0.3), and a pointer to it must not be used after that.
 */
#include "desk/cue/RepairNotices.h"

#include "data/catalogue/Props.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr int kNoticeZ = 100;
constexpr float kSlideSeconds = 0.3F;
constexpr float kStaySeconds = 5;
constexpr float kIconWidth = 30;
constexpr char kButtons[] = "RepairButtons";

Vec2 OutOfSight() { return DesignCenter() + Vec2(0, 1200); }

// Removal is the last step, so the notice stays in the tree while it slides out. Both the timed
// run and an early dismissal end with this.
ActionRef Leave() { return act::Sequence(act::MoveTo(kSlideSeconds, OutOfSight()), act::RemoveSelf()); }

// With the text across its top.
Node* AddNotice(Node& parent, Size size, const char* textKey, float fontSize) {
  auto* notice = parent.Add<NineSlice>({.at = OutOfSight(), .z = kNoticeZ}, "NetChange_Bg.png", size);
  notice->Add<Label>({.at = {size.width / 2, size.height - 20}}, Loc(textKey),
                     TextStyle{.font = LocFont(),
                               .size = fontSize,
                               .align = Align::Center,
                               .verticalAlign = VerticalAlign::Center,
                               .box = {220, 40}});
  // Half the height below the top edge: 55 for the prompt, which is 110 high, and 35 for the
  // receipt, which is 70.
  const Vec2 shown = DesignRect::top() - Vec2(0, size.height / 2);
  notice->RunAction(act::Sequence(act::MoveTo(kSlideSeconds, shown), act::Delay(kStaySeconds), Leave()));
  return notice;
}

void AddPrice(Node& notice, RepairPrice price, Vec2 iconPlace, Color color) {
  auto* icon =
      notice.Add<Sprite>({.at = iconPlace}, JxTool::GetPropResFileName(price.gems ? prop::kGems : prop::kCoins));
  // Scales any picture to the same width: one 60 wide gets 0.5. The test avoids dividing by zero
  // when the picture has no width.
  if (icon->GetWidth() > 0) icon->SetScale(kIconWidth / icon->GetWidth());
  notice.Add<Label>({.at = iconPlace + Vec2(20, 0), .anchor = anchor::kLeft, .color = color},
                    std::to_string(price.amount), kNumberFont, 18.0F);
}

void AddButton(Menu& menu, Vec2 place, const char* normal, const char* pressed, const char* textKey, Callback action) {
  const auto button = MenuItemSpriteEx::create(normal, pressed, "", std::move(action), {120, 68});
  auto* caption = button->Add<Label>({.at = button->GetContentCenter(), .z = 1}, Loc(textKey), LocFont(), 16.0F);
  caption->SetShadow();
  menu.AddChild(button, {.at = place});
}

}  // namespace

Node* ShowRepairPrompt(Node& parent, RepairPrice price, Callback later, Callback ok) {
  Node* prompt = AddNotice(parent, {240, 110}, price.gems ? "KEY_REPAIRCUE_GEM_TIP" : "KEY_REPAIRCUE_TIP", 16);
  AddPrice(*prompt, price, {100, 60}, color::kRed);
  // The name is how DismissRepairNotice finds the buttons again.
  Menu& menu = *prompt->Add<Menu>({.name = kButtons});
  AddButton(menu, {65, 26}, "Desk_Repair_red_Normal.png", "Desk_Repair_red_Press.png", "KEY_MSGBOX_LATER",
            std::move(later));
  AddButton(menu, {185, 26}, "Desk_Repair_Green_Normal.png", "Desk_Repair_Green_Press.png", "KEY_MSGBOX_OK",
            std::move(ok));
  return prompt;
}

void ShowRepairReceipt(Node& parent, RepairPrice price) {
  AddPrice(*AddNotice(parent, {230, 70}, "KEY_REPAIRCUE_SUCCESS", 18), price, {80, 20}, color::kWhite);
}

void DismissRepairNotice(Node& notice) {
  // The panel stays on screen for another 0.3 seconds, and a tap in that time must not reach the
  // callbacks. A receipt has no menu, so the search finds nothing there.
  if (auto* menu = notice.FindChild<Menu>(kButtons)) menu->SetEnabled(false);
  // The timed run has to stop first, or its own moves would go on beside the new one and compete
  // for the position.
  notice.StopAllActions();
  notice.RunAction(Leave());
}
