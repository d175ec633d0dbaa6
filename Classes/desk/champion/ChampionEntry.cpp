#include "desk/champion/ChampionEntry.h"

#include "desk/champion/CpGameDesk.h"
#include "engine/scene/Director.h"
#include "framework/stage/StageFiles.h"

namespace champion {

void PlayGame(const std::string& description) {
  CpGameDesk* desk = CpGameDesk::Running();
  if (desk && StageFiles::MapName(desk->Stage()) == StageFiles::MapName(ChampionDeskInfo(description).Stage()))
    return desk->AgainGame(description);
  engine::Director::Get().ReplaceScene(CpGameDesk::scene(description), engine::Transition::ZoomFlip());
}

void PrefetchGame(const std::string& description) {
  CpGameDesk::PrefetchPictures(ChampionDeskInfo(description).Stage());
}

void ContinueGame(const std::string& /*text*/) {
  if (CpGameDesk* desk = CpGameDesk::Running()) desk->ContinueGame();
}

void SharePuzzleResult(bool success, const std::string& title, const std::string& text, const std::string& link) {
  if (CpGameDesk* desk = CpGameDesk::Running()) desk->SharePuzzleResult(success, title, text, link);
}

}  // namespace champion
