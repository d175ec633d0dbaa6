#include "desk/champion/ChampionEntry.h"

#include "desk/champion/CpGameDesk.h"
#include "engine/scene/Director.h"
#include "framework/stage/StageFiles.h"
#include "framework/ui/AwaitPictures.h"

namespace champion {

// The stage's screen asked for the table's pictures as it showed; on a cold disk they may still be on their way, and
// the table is built once they are in, so that no frame of its entry waits for them.
void PlayGame(const std::string& description) {
  const MapData stage = ChampionDeskInfo(description).Stage();
  CpGameDesk* desk = CpGameDesk::Running();
  if (desk && StageFiles::MapName(desk->Stage()) == StageFiles::MapName(stage)) return desk->AgainGame(description);
  const auto enter = [description] {
    engine::Director::Get().ReplaceScene(CpGameDesk::scene(description), engine::Transition::ZoomFlip());
  };
  engine::Scene* leaving = engine::RunningScene();
  if (!leaving) return enter();
  CpGameDesk::PrefetchPictures(stage);
  AwaitPictures(*leaving, enter);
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
