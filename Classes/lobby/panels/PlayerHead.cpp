/*
 * Turns a player's record into what the windows draw: a head picture chosen from the id, sex, head
 * kind and face, and a level worked out from experience.
 */
#include "lobby/panels/PlayerHead.h"

#include "data/UserDocData.h"
#include "framework/tool/JxTool.h"

using namespace engine;

Ref<SpriteFrame> HeadOf(const UserDocBaseInfo& user, bool light) {
  return JxTool::GetHeadWithId(static_cast<std::int64_t>(user.userId), static_cast<std::int8_t>(user.sex),
                               static_cast<std::int8_t>(user.headKind), user.face, light);
}

Ref<Sprite> PlayerHead(Size size, bool light) {
  auto head = Create<Sprite>(HeadOf(UserDoc().getuserInfo(), light));
  head->SetContentSize(size);
  return head;
}

// Takes the raw experience, not a level, and derives both the number and the outline from it.
void WriteLevel(Label& label, std::int64_t experience) {
  label.SetText(std::to_string(JxTool::GetLevelByExp_Net(experience)));
  label.SetOutline(JxTool::GetLvColorWithExp(experience), 2);
}
