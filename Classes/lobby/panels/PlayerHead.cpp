#include "lobby/panels/PlayerHead.h"

#include "data/UserDocData.h"
#include "framework/tool/JxTool.h"

engine::Ref<engine::Sprite> PlayerHead(engine::Size size, bool light) {
  const UserDocInfo& player = UserDoc().getuserInfo();
  auto head = engine::Create<engine::Sprite>(
      JxTool::GetHeadWithId(static_cast<std::int64_t>(player.userId), static_cast<std::int8_t>(player.sex),
                            static_cast<std::int8_t>(player.headKind), player.face, light));
  head->SetContentSize(size);
  return head;
}
