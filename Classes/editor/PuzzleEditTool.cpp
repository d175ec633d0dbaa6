/*
 * Runs the puzzle stage editor on top of the table view, whose balls, roles and touches it uses. A
 * stage is kept in two places: its events, stars and role counts in the list `stages_`, and its
 * balls in a table file of its own. Opening a stage resets the table, reads both, derives the
 * roles from the counts, then draws switches, stars and tracks. Saving recounts the roles and
 * writes the table before the list. Dialogs hand their results back through listeners, which store
 * them in the open stage and redraw. `current_` names that stage and is empty when none is open.
 */
#include "editor/PuzzleEditTool.h"

#include <fmt/ranges.h>
#include <tinyxml2.h>

#include <cmath>

#include "desk/controls/FineTuningPanel.h"
#include "desk/controls/HitSetPragmaLayer.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "editor/TestStage.h"
#include "editor/dialogs/EventDialogs.h"
#include "editor/dialogs/PuzzleStar.h"
#include "editor/dialogs/ResultLayer.h"
#include "editor/dialogs/StageDialogs.h"
#include "engine/io/FileIo.h"
#include "engine/render/DrawNode.h"
#include "engine/services/Files.h"
#include "framework/base/Xxtea.h"
#include "framework/core/Json.h"
#include "framework/platform/Utility.h"
#include "framework/stage/StageFiles.h"
#include "framework/ui/UiKit.h"
#include "lobby/hub/LobbyLayer.h"

using namespace engine;

namespace {

// Among children of one parent the grid and its labels lie lowest, then switches, stars and
// tracks, then the controls, so that a drawing near the edge does not cover a button.
constexpr int kGridZ = 100;
constexpr int kDrawingZ = 110;
constexpr int kControlZ = 200;
constexpr int kPickingZ = 1000;
// A finger that strays farther than this from where it went down is dragging, not tapping.
constexpr float kTapSlack = 5;
// Ten points narrower than their spacing, so that no two buttons touch.
constexpr Size kToolButton{110, 60};
// The square around a ball's centre that counts as a touch on it, 20 points to each side.
constexpr Size kGrip{40, 40};
constexpr float kStarPicture = 55;
constexpr char kRecordLayer[] = "DrawRecordPoint_Name";
// This name and the next must match what the sender uses. They report balls that got new numbers
// and a ball that left the table; without them the effects would go on pointing at the old
// numbers.
constexpr char kRenumbered[] = "BallChangeIndex";
constexpr char kDropped[] = "BallDelIndex";
constexpr char kPicked[] = "Notification_SelLocation";
constexpr char kLabelFont[] = "String.bundle/App_en.ttf";

struct RoleLook {
  const char* label;
  Color color;
  bool light;  // dark text reads on it
};
// Indexed by the value of PuzzleBallType, so the rows must keep that enum's order: row 1 is
// Target, row 5 is Fixed.
constexpr std::array<RoleLook, kPuzzleRoleCount> kRoles = {{{"母球", color::kWhite, true},
                                                            {"目标", {255, 0, 0}, false},
                                                            {"辅助", {0, 200, 0}, true},
                                                            {"障碍", {255, 220, 0}, true},
                                                            {"敌对", {0, 0, 0}, false},
                                                            {"固定", {0, 90, 255}, false}}};
// Chosen by the star's place in the stage, not by its id.
constexpr std::array<Color, 3> kStarTracks = {{{255, 0, 0}, {255, 220, 0}, {0, 200, 0}}};

// Where the pockets' and the cushions' numbers stand on the design table. Those along the top sit on the rail, clear
// of the tool buttons and the back button above it.
constexpr float kTopLabels = 552;
constexpr std::array<Vec2, kPocketCount> kPocketLabels = {
    {{480, kTopLabels}, {900, kTopLabels}, {900, 130}, {480, 120}, {60, 140}, {60, kTopLabels}}};
// The numbers run clockwise from the top right: 0 and 5 are the top rail, 1 the right end, 2 and 3
// the bottom rail, 4 the left end. DrawGrid, IsRail, getBoundPosion and getBoundRation rely on
// this.
constexpr std::array<Vec2, kCushionCount> kCushionLabels = {
    {{685, kTopLabels}, {910, 355}, {680, 110}, {275, 110}, {60, 360}, {290, kTopLabels}}};

// Design points are for a screen 960 wide; a wider one keeps them on the table.
Vec2 Design(Vec2 point) { return point + Vec2((DesignSize().width - 960) / 2, 0); }

float VisibleTop() { return DesignSize().height; }

// Cushions that run along the table's length: the top and bottom rails.
bool IsRail(int cushion) { return cushion != 1 && cushion != 4; }

}  // namespace

Ref<Scene> PuzzleEditTool::scene() { return EngineExtend::SceneEx::create(Create<PuzzleEditTool>(), kName); }

bool PuzzleEditTool::Init() {
  // A list that cannot be read only leaves a note in `notes_` here; InitData shows it once the
  // scene has been entered.
  ReadConfigData();
  if (!DeskLayer::Init(kPoolTable)) return false;
  // A stage whose name cannot be a file's is kept in the list but not opened.
  const auto first =
      std::ranges::find_if(stages_, [](const auto& entry) { return editor::IsSafeStageName(entry.first); });
  if (first != stages_.end()) current_ = first->first;
  InitDesk();
  return true;
}

// LoadCallBack calls this again, so that a stage opened from the list does not go on with the
// rules object of the one before.
void PuzzleEditTool::V_InitKqLogic() { Rules().InitKqLogic(); }

editor::TableUnits PuzzleEditTool::Units() const {
  // Rules() has no const form; the cast is there to read the table's measures, not to change them.
  auto& self = const_cast<PuzzleEditTool&>(*this);
  return {self.TableCenter(), self.Rules().tableRect().GetSize()};
}

// The layer that labels, grid and ball tracks are drawn in: the table's background, or the scene
// itself if there is none.
Node& PuzzleEditTool::TableLayer() {
  Node* background = Screen().table.background;
  return background ? *background : *this;
}

void PuzzleEditTool::InitDesk() {
  addListFile("NormalTex.bundle/PuzzleTool/PuzzleTool.plist");
  addListFile("NormalTex.bundle/MainGame/MainGame_4.plist");
  Utility::CreatDir(Files::Get().WritablePath() + "bin/");

  DeskScreen& screen = Screen();
  // These belong to playing a game and stay hidden in the editor. An entry may be null, hence the
  // test in the loop.
  for (Node* control : std::initializer_list<Node*>{
           screen.buttons.back, screen.buttons.talk, screen.buttons.cue, screen.table.strip, screen.solids.panel,
           screen.stripes.panel, screen.panels.hitPragma, screen.placing.validHand, screen.placing.invalidHand}) {
    if (control) control->SetVisible(false);
  }

  // Below the table, in the room between the star button and the position label: the top row is all buttons.
  title_ = Add<Label>({.at = Design({535, 50}), .z = kControlZ + 1, .name = "EditorTitle"}, "",
                      TextStyle{.font = LocFont(), .size = 30, .align = Align::Center, .box = {330, 40}});
  tools_ = Add<Menu>({.z = kControlZ, .name = "EditorTools"});
  auto back = MenuItemSpriteEx::create("Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", "", [this](MenuItem&) {
    if (picking_) return;
    PlayButtonSound();
    Director::Get().ReplaceScene(LobbyLayer::scene(true, false), Transition::ZoomFlip(0.3F));
  });
  tools_->AddChild(back, {.at = {40, VisibleTop() - 40}, .name = "EditorBack"});

  position_ = Add<Label>({.at = Design({830, 60}),
                          .z = kControlZ,
                          .anchor = anchor::kRight,
                          .name = "EditorPosition",
                          .color = Color{255, 0, 0}},
                         "(0, 0)", TextStyle{.size = 20});
  struct Arrow {
    const char* name;
    float rotation;
    Vec2 at;
  };
  // One picture that points left serves all four, turned by the rotation. BtMoveBall tells the
  // buttons apart by these names, so a name changed here must be changed there too.
  for (const Arrow& arrow :
       {Arrow{"BallMoveMenuTag_Up", 90, {900, 80}}, Arrow{"BallMoveMenuTag_Down", -90, {900, 20}},
        Arrow{"BallMoveMenuTag_Left", 0, {866, 50}}, Arrow{"BallMoveMenuTag_Right", 180, {934, 50}}}) {
    auto item = MenuItemSpriteEx::create("Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", "",
                                         [this](MenuItem& pressed) { BtMoveBall(pressed); });
    tools_->AddChild(item, {.at = Design(arrow.at), .name = arrow.name, .scale = 0.6F, .rotation = arrow.rotation});
  }

  AddToolButton("选择文件", {180, VisibleTop() - 40}, [this] { SelBallBt(); });
  AddToolButton("保存地图", {300, VisibleTop() - 40}, [this] { BtSaveBinData(); });
  AddToolButton("另存为", {420, VisibleTop() - 40}, [this] { BtSaveAs(); });
  AddToolButton("生成测试", {540, VisibleTop() - 40}, [this] { BtTestMap(); });
  AddToolButton("事件列表", {175, 50}, [this] { BtEvent(); });
  AddToolButton("星星属性", {290, 50}, [this] { BtEditStar(); });

  palette_ = Add<Node>({.z = kControlZ, .name = "EditorRoles"});
  for (int role = 0; role < kPuzzleRoleCount; ++role) {
    // Each square stands right of its place and reaches up to the top of the screen, its label on its lower part.
    const Vec2 at = Design({900 - 55 * static_cast<float>(5 - role), 630});
    const RoleLook& look = kRoles[static_cast<std::size_t>(role)];
    // The places run from x = 900 - 55 * 5 = 625 for role 0 to 900 for role 5. The squares are 45
    // wide, which leaves gaps of 10 between them.
    const Rect square(Vec2(at.x, VisibleTop() - 45), Size{45, 45});
    palette_->AddChild(Create<engine::ColorLayer>(look.color, square.GetSize()),
                       {.at = square.Origin(), .name = fmt::format("EditorRole_{}", role)});
    auto* label = palette_->Add<Label>({.at = at + Vec2(22, -20), .z = 1}, look.label,
                                       TextStyle{.size = 16, .color = look.light ? color::kBlack : color::kWhite});
    if (!look.light) label->SetShadow();
    // The table view finds a role's square under this index, so the rectangle stored must be the
    // one that is drawn.
    Puzzle().palette[static_cast<std::size_t>(role)] = square;
  }

  // With no stage open there is nothing to edit, so the dialog for a new one comes up by itself
  // after 0.4 seconds.
  if (current_.empty()) RunAction(act::Sequence(act::Delay(0.4F), act::Call([this] { showNewBinLayer(); })));

  Flags().touchEnabled = true;
  AddObNotification(kRenumbered);
  AddObNotification(kDropped);
  InitHelp();
  DrawGrid();
  // Reads `tools_` and `palette_`, so it has to come after both are built.
  SelPointMode(false);
}

void PuzzleEditTool::InitHelp() {
  Node& table = TableLayer();
  // Where the scene's zero point lies in the layer's own coordinates. The labels are given in
  // scene points, and adding this turns them into places in the layer.
  const Vec2 origin = table.ToLocal(Vec2{});
  for (int index = 0; index < kPocketCount; ++index) {
    table.Add<Label>(
        {.at = origin + Design(kPocketLabels[static_cast<std::size_t>(index)]), .z = kGridZ, .color = Color{255, 0, 0}},
        fmt::format("h:{}", index), kLabelFont, 20.0F);
    table.Add<Label>({.at = origin + Design(kCushionLabels[static_cast<std::size_t>(index)]),
                      .z = kGridZ,
                      .color = Color{255, 220, 0}},
                     fmt::format("b:{}", index), kLabelFont, 20.0F);
  }
}

// Draws 16 by 8 cells between the inner edges of the cushions. Each side is searched for the point
// that reaches farthest inward: the smallest y along the top, the largest along the bottom, the
// smallest x on the right, the largest on the left. The start values are therefore the opposite
// extremes, which the first point replaces.
void PuzzleEditTool::DrawGrid() {
  const PoolBaseEx& rules = Rules();
  const auto points = [&rules](int cushion) { return rules.GetBoundaryInfo(cushion).points; };
  float top = std::numeric_limits<float>::max();
  float bottom = std::numeric_limits<float>::lowest();
  float right = std::numeric_limits<float>::max();
  float left = std::numeric_limits<float>::lowest();
  for (const int cushion : {0, 5}) {
    for (const Vec2 p : points(cushion)) top = std::min(top, p.y);
  }
  for (const int cushion : {2, 3}) {
    for (const Vec2 p : points(cushion)) bottom = std::max(bottom, p.y);
  }
  for (const Vec2 p : points(1)) right = std::min(right, p.x);
  for (const Vec2 p : points(4)) left = std::max(left, p.x);

  Node& table = TableLayer();
  auto* grid = table.Add<DrawNode>({.z = kGridZ, .name = "EditorGrid"});
  const Vec2 origin = table.ToLocal(Vec2{});
  const Color line{255, 255, 255, 77};
  for (int column = 0; column <= 16; ++column) {
    // Counted from the right: column 0 lies on the right edge, column 4 a quarter of the width in
    // from it, column 16 on the left edge.
    const float x = right - (right - left) * static_cast<float>(column) / 16;
    grid->DrawLine(origin + Vec2(x, top), origin + Vec2(x, bottom), line, 1);
  }
  for (int row = 0; row <= 8; ++row) {
    const float y = top - (top - bottom) * static_cast<float>(row) / 8;
    grid->DrawLine(origin + Vec2(left, y), origin + Vec2(right, y), line, 1);
  }
}

void PuzzleEditTool::OnEnterFinished() {
  DeskLayer::OnEnterFinished();
  InitData();
}

// The order matters. The reset must come before the read, which fills the table; the notes are
// shown after both so that they come in one toast; and the drawing comes last, because
// DrawBallTrack works on the roles that ReadBinFile has set.
void PuzzleEditTool::InitData() {
  ResetTable();
  ReadBinFile();
  if (!current_.empty()) NoteBeyondTable();
  TellNotes();
  if (current_.empty()) return;
  DrawSwitch();
  DrawStar();
  DrawBallTrack();
}

// Starts a new game in the rules, switches the view to editing and hides the cue, the aim and the
// panels. It reads no stage: ReadBinFile must follow to give the balls their places and roles.
void PuzzleEditTool::ResetTable() {
  Puzzle().editing = true;
  SetGameRealMode(GameRealMode::Puzzle);
  Flags().ballsShown = true;
  PoolBaseEx& rules = Rules();
  rules.Reset();
  rules.BeginGame(nullptr);
  rules.NewGame();
  DeskScreen& screen = Screen();
  for (Node* control : std::initializer_list<Node*>{screen.panels.powerBar, screen.panels.leftWheel,
                                                    screen.panels.rightWheel, screen.cue.arm, screen.aim.ghostBall}) {
    if (control) control->SetVisible(false);
  }
  for (NineSlice* segment : screen.aim.segments) {
    if (segment) segment->SetVisible(false);
  }
  // The selection is a ball number of the stage before, and in the next one it could mean an
  // unrelated ball.
  selected_ = editor::kNoBall;
}

void PuzzleEditTool::UpdateFace() { title_->SetText(current_); }

void PuzzleEditTool::AddToolButton(const char* label, Vec2 at, std::function<void()> action) {
  auto button = MenuItemSpriteEx::create(
      "Common_Bt_Green3_Normal.png", "Common_Bt_Green3_Press.png", "",
      [action = std::move(action)](MenuItem&) {
        PlayButtonSound();
        action();
      },
      kToolButton, label, 20);
  tools_->AddChild(button, {.at = Design(at), .name = label});
}

void PuzzleEditTool::Toast(std::string_view text) {
  TipDlg::showTipDlg("Modal_Tips_Editor", text, Tips_Type::Info, true);
}

// ---- Files

std::string PuzzleEditTool::getFilePath() { return Files::Get().WritablePath() + "editor/"; }

// Returns an empty string for a name that cannot be a file's, so callers must test the result
// before they read or write.
std::string PuzzleEditTool::BinPath(const std::string& stage) {
  return editor::IsSafeStageName(stage) ? getFilePath() + stage + ".bin" : std::string();
}

void PuzzleEditTool::ReadConfigFile(TargetBallInfo& stage, const tinyxml2::XMLElement* element) {
  stage = editor::ReadStage(element);
}

void PuzzleEditTool::SaveConfigFile(const TargetBallInfo& stage, tinyxml2::XMLDocument* document) {
  if (document) editor::WriteStage(stage, *document);
}

// Writes the encrypted content of `source` to `target` and uses `source` up: it is deleted right
// after the read, whether or not the rest succeeds. If the source is unreadable or empty, or the
// encryption yields nothing, the result is false and `target` is not touched.
bool PuzzleEditTool::XXTEAAndCopyFile(const std::string& target, const std::string& source) {
  const std::optional<std::string> plain = ReadWholeFile(source);
  std::error_code ignored;
  std::filesystem::remove(source, ignored);
  if (!plain || plain->empty()) return false;
  const std::string cipher = xxtea::Encrypt(*plain, xxtea::DataFileKey());
  return !cipher.empty() && WriteFileAtomically(target, cipher);
}

void PuzzleEditTool::ReadConfigData() {
  const std::string path = ConfigPath();
  const FileContents contents = ReadFileContents(path);
  // Cleared at each read, so that a list that can be read again lifts the block on saving.
  listKept_ = false;
  if (contents.state == FileState::Missing) return;
  // An empty list holds no stages; only a list that is there and says something can fail to parse.
  if (contents.state == FileState::Read && (contents.bytes.find_first_not_of(" \t\r\n") == std::string::npos ||
                                            editor::ReadStageList(contents.bytes, stages_)))
    return;
  // Kept for whoever can mend it; the next save starts a new list.
  if (const auto aside = SetAside(path)) {
    notes_.push_back(fmt::format("config.xml 无法读取, 已另存为 {}", aside->filename().string()));
  } else {
    // Nothing may be saved over it then.
    listKept_ = true;
    notes_.emplace_back("config.xml 无法读取, 也无法另存; 不会保存关卡列表");
  }
}

void PuzzleEditTool::NoteBeyondTable() {
  if (const std::size_t count = editor::CountBeyondTable(CurrentStage()))
    notes_.push_back(fmt::format("关卡 {} 有 {} 项超出球台的范围, 已保留但不显示", current_, count));
}

void PuzzleEditTool::TellNotes() {
  if (notes_.empty()) return;
  // One toast: two at once would stand over each other.
  Toast(fmt::format("{}", fmt::join(notes_, "\n")));
  notes_.clear();
}

// On false the user has already been told by a toast, so callers need not report it again. With no
// stage open only the list is written, which NewMap relies on.
bool PuzzleEditTool::SaveAllMapData() {
  if (listKept_) {
    Toast("config.xml 无法读取, 未保存");
    return false;
  }
  const std::string folder = getFilePath();
  bool saved = CreatePrivateFolders(folder);
  if (saved && !current_.empty()) {
    // An open stage whose name is no file's has nowhere for its table.
    const std::string bin = BinPath(current_);
    // The table on show is empty because its file could not be read, and saving it would replace
    // the balls that the file still holds. The list is not written either.
    if (!bin.empty() && bin == unreadTable_) {
      Toast(fmt::format("{}.bin 无法读取, 未保存", current_));
      return false;
    }
    // TableBytes also recounts the roles in the open stage, so it has to run before
    // WriteStageList. The other way round the list would carry the old counts, and the next load
    // would give balls the wrong roles.
    saved = !bin.empty() && WriteFileAtomically(bin, TableBytes());
  }
  // Skipped when the table could not be written, so that the list does not get counts for balls
  // that were not saved.
  saved = saved && WriteFileAtomically(ConfigPath(), editor::WriteStageList(stages_));
  if (!saved) Toast("保存失败");
  return saved;
}

std::string PuzzleEditTool::TableBytes() {
  // The counts are first taken from the roles on show, and after the save the roles are derived
  // again from the counts and the table. The view then shows what a load of the same data would
  // show.
  BallFaceToData();
  CPoolBase& table = *Rules().GetKqGameBase();
  // The call without a buffer yields the size to reserve. The second call returns the size it
  // used, and the string is cut to that.
  std::string bytes(table.SaveBalls(nullptr, 0), '\0');
  bytes.resize(table.SaveBalls(bytes.data(), static_cast<unsigned>(bytes.size())));
  BallDataToFace();
  return bytes;
}

// Puts the open stage in the place of stage 33_1 for a trial. The checks come before the test
// files are written: the new list and table are complete in memory and have passed GameRefusal by
// then, so a refusal leaves card 33 as it was.
void PuzzleEditTool::BtTestMap() {
  if (current_.empty()) return Toast("没有打开的关卡");
  // The save also brings the role counts of the open stage up to date, which TestRefusal and
  // TestStageOf are then given.
  if (!SaveAllMapData()) return;
  const auto stages = StageFiles::GetMapList(editor::kTestCard);
  const auto entry = stages.find(fmt::format("{}_{}", editor::kTestCard, editor::kTestLevel));
  if (entry == stages.end()) return Toast("卡 33 没有关卡 33_1, 未生成测试");
  if (!editor::IsSafeStageName(entry->second.path)) return Toast("关卡 33_1 的 path 不能用");
  if (const std::string refusal = editor::TestRefusal(CurrentStage()); !refusal.empty()) return Toast(refusal);
  const MapData test = editor::TestStageOf(entry->second, CurrentStage());
  const std::string table = TableBytes();

  const std::string listName = fmt::format("{:02}.xml", editor::kTestCard);
  const auto list = editor::ReplaceTestStage(StageFiles::DecodeMapData(StageFiles::ReadMapFile(listName)), test);
  if (!list) return Toast("生成测试失败");
  if (const std::string refusal = editor::GameRefusal(*list, test, table); !refusal.empty()) return Toast(refusal);
  const std::string folder = Files::Get().WritablePath() + "res/" + std::string(StageFiles::kFolder);
  const std::string plain = folder + "test.xml";  // not a resource
  const std::string tablePath = folder + test.path;
  // The card's table and list go together: when the list cannot be written, the old table is put back.
  const FileContents before = ReadFileContents(tablePath);
  if (before.state == FileState::Unreadable) return Toast(fmt::format("{} 无法读取, 未生成测试", test.path));
  if (!CreatePrivateFolders(folder) || !WriteFileAtomically(tablePath, table)) return Toast("生成测试失败");
  // The list is first written in plain, then XXTEAAndCopyFile encrypts it into its place and
  // deletes the plain file. The table is already new at this point, so a failure of either step
  // leads to the restoring below.
  if (WriteFileAtomically(plain, *list) && XXTEAAndCopyFile(folder + listName, plain))
    return Toast("测试关卡已生成: 33_1");
  std::error_code error;
  // If there was a table before, its bytes are written back; if there was none, putting things
  // back means deleting the new file.
  const bool restored = before.state == FileState::Read ? WriteFileAtomically(tablePath, before.bytes)
                                                        : std::filesystem::remove(tablePath, error);
  Toast(restored ? "生成测试失败" : fmt::format("生成测试失败, {} 未能复原", test.path));
}

void PuzzleEditTool::ReadBinFile() {
  CPoolBase& table = *Rules().GetKqGameBase();
  const std::string bin = current_.empty() ? std::string() : BinPath(current_);
  const FileContents contents = bin.empty() ? FileContents{} : ReadFileContents(bin);
  // The block on saving belongs to one table file, so it is lifted whenever a table is read and
  // set again only if that read fails.
  unreadTable_.clear();
  if (contents.state == FileState::Unreadable) {
    // Shown empty, but no save may put the empty table in its place.
    unreadTable_ = bin;
    notes_.push_back(fmt::format("{}.bin 无法读取, 保存时不会覆盖它", current_));
  }
  if (contents.state == FileState::Read) {
    table.LoadBalls(contents.bytes.data(), static_cast<unsigned>(contents.bytes.size()), nullptr);
    BallDataToFace();
  } else {
    Puzzle().roles.clear();
    for (int ball = 0; ball < kPoolBallCount; ++ball) table.SetBallStatus(ball, 1);
  }
  UpdateFace();
}

// Counts the roles on the table into the open stage. The cue ball and fixed balls are left out:
// BallDataToFace knows the one by its number and the others by their static state.
void PuzzleEditTool::BallFaceToData() {
  if (current_.empty()) return;
  TargetBallInfo& stage = CurrentStage();
  stage.target = stage.friendBalls = stage.obstacle = stage.enemy = 0;
  for (const auto& [ball, role] : Puzzle().roles) {
    if (role == PuzzleBallType::Target) ++stage.target;
    if (role == PuzzleBallType::Friend) ++stage.friendBalls;
    if (role == PuzzleBallType::Obstacle) ++stage.obstacle;
    if (role == PuzzleBallType::Enemy) ++stage.enemy;
  }
}

// Derives each ball's role from its number, since the table file holds no roles. The counted roles
// take consecutive ranges after the cue ball: with 2 targets, 1 friend and 3 obstacles, balls 1
// and 2 are targets, 3 is a friend and 4 to 6 are obstacles. This holds only while the balls are
// numbered in that order of roles and the counts match the table.
void PuzzleEditTool::BallDataToFace() {
  if (current_.empty()) return;
  const TargetBallInfo& stage = CurrentStage();
  CPoolBase& table = *Rules().GetKqGameBase();
  auto& roles = Puzzle().roles;
  roles.clear();
  const int friends = stage.target + stage.friendBalls;
  const int obstacles = friends + stage.obstacle;
  const int all = obstacles + stage.enemy;
  for (int ball = 0; ball < kPoolBallCount; ++ball) {
    // Asked first, because fixed balls are not in the counts and would otherwise be given a role
    // by their number.
    if (table.IsBallStatic(ball)) {
      roles[ball] = PuzzleBallType::Fixed;
    } else if (!table.IsBallOnPool(ball)) {
      continue;
    } else if (ball == kCueBall) {
      roles[ball] = PuzzleBallType::Cue;
    } else if (stage.target > 0 && ball <= stage.target) {
      roles[ball] = PuzzleBallType::Target;
    } else if (stage.friendBalls > 0 && ball <= friends) {
      roles[ball] = PuzzleBallType::Friend;
    } else if (stage.obstacle > 0 && ball <= obstacles) {
      roles[ball] = PuzzleBallType::Obstacle;
    } else if (stage.enemy > 0 && ball <= all) {
      roles[ball] = PuzzleBallType::Enemy;
    }
  }
  // An effect that shows or hides a ball also carries its state at the start. It is applied after
  // the roles are complete, and only to balls that have one.
  for (const MapPuzzleEvent& event : stage.events) {
    for (const MapPuzzleSwitchResult& effect : event.results) {
      if (effect.type == MapResultType::Show && roles.contains(effect.index))
        SetPuzzleBallShow(effect.index, effect.defaultOn);
    }
  }
}

void PuzzleEditTool::BtSaveBinData() {
  if (!picking_) SaveAllMapData();
}

void PuzzleEditTool::SelBallBt() {
  if (picking_) return;
  auto list = Create<MapListLayer>();
  list->addEvenListener([this](const std::string& name) { LoadCallBack(name); });
  ModalManager::getInstance()->AddModalLayer(list);
}

void PuzzleEditTool::BtSaveAs() {
  if (picking_) return;
  if (current_.empty()) return Toast("没有打开的关卡");
  ModalManager::getInstance()->AddModalLayer(NewBinLayer::create(false));
}

void PuzzleEditTool::BtEvent() {
  if (picking_) return;
  // With no stage open the list starts empty and goes nowhere.
  const std::vector<MapPuzzleEvent> none;
  auto list = EventLayer::create(current_.empty() ? none : CurrentStage().events);
  if (!list) return;
  list->addEvenListener([this](const std::vector<MapPuzzleEvent>& events) { EventCallBack(events); });
  ModalManager::getInstance()->AddModalLayer(list);
}

// The dialog returns the whole list, which replaces the old one. Switches and ball tracks are both
// drawn from the events, so both are redrawn.
void PuzzleEditTool::EventCallBack(const std::vector<MapPuzzleEvent>& events) {
  if (current_.empty()) return;
  CurrentStage().events = events;
  DrawSwitch();
  DrawBallTrack();
}

// Opens the dialog for whatever lies under a tap, and the first match ends the search. Events are
// tried in order, each with its switches before its effects on the ball under the point; stars
// come last. A star that lies under a switch can therefore be reached only through the star
// button.
void PuzzleEditTool::ShowEditLayer(MapItemPos point) {
  if (current_.empty()) return;
  const TargetBallInfo& stage = CurrentStage();
  const int ball = IsInBall(point);
  // Opens the event list and, on top of it, the dialog of one event, to which the caller adds the
  // switch or the effect. Null means that the list could not be made, and then the search ends
  // without a dialog.
  const auto openEvent = [this, &stage](std::size_t event) -> SwitchAndReuslt* {
    auto list = EventLayer::create(stage.events);
    if (!list) return nullptr;
    list->addEvenListener([this](const std::vector<MapPuzzleEvent>& events) { EventCallBack(events); });
    ModalManager::getInstance()->AddModalLayer(list);
    return list->createSwitchAndResult(stage.events[event], static_cast<int>(event));
  };
  for (std::size_t event = 0; event < stage.events.size(); ++event) {
    const MapPuzzleEvent& entry = stage.events[event];
    for (std::size_t item = 0; item < entry.switches.size(); ++item) {
      if (!IsTouchSwitch(point, entry.switches[item])) continue;
      if (SwitchAndReuslt* dialog = openEvent(event))
        dialog->Switches().createSwitchLayer(entry.switches[item], static_cast<int>(item));
      return;
    }
    if (ball == editor::kNoBall) continue;
    for (std::size_t item = 0; item < entry.results.size(); ++item) {
      const MapPuzzleSwitchResult& effect = entry.results[item];
      if (effect.index != ball) continue;
      SwitchAndReuslt* dialog = openEvent(event);
      ResultLayer* result = dialog ? dialog->Results().createResultLayer(effect, static_cast<int>(item)) : nullptr;
      if (result && effect.type == MapResultType::Move) result->createTackLayer(effect.track);
      return;
    }
  }
  const editor::TableUnits units = Units();
  for (std::size_t slot = 0; slot < stage.stars.size(); ++slot) {
    const MapPuzzleStar& star = stage.stars[slot];
    const bool moving = star.kind == MapStarKind::Moving;
    // A moving star is drawn at the start of its track, so it is tapped there too, not at `pos`.
    // The distance is in the stage's own units: with radius 15, a tap 9 across and 12 up is
    // exactly 15 away and still counts.
    const MapItemPos at = moving ? units.ToLogic(units.StartPoint(star.track)) : star.pos;
    if (std::hypot(point.x - at.x, point.y - at.y) > star.radius) continue;
    auto dialog = PuzzleStar::create(stage.stars.data(), static_cast<int>(stage.stars.size()));
    if (!dialog) return;
    dialog->addEvenListener([this](const MapPuzzleStar* stars, int count) { StarEditBack(stars, count); });
    ModalManager::getInstance()->AddModalLayer(dialog);
    if (moving) dialog->ShowTrackLayer(star.track, static_cast<int>(slot));
    return;
  }
}

void PuzzleEditTool::BtEditStar() {
  if (picking_) return;
  if (current_.empty()) return Toast("没有打开的关卡");
  Ref<PuzzleStar> dialog = PuzzleStar::create(CurrentStage().stars.data(), PuzzleStar::kStars);
  if (!dialog) return;
  dialog->addEvenListener([this](const MapPuzzleStar* stars, int count) { StarEditBack(stars, count); });
  ModalManager::getInstance()->AddModalLayer(dialog);
}

void PuzzleEditTool::StarEditBack(const MapPuzzleStar* stars, int count) {
  if (current_.empty() || !stars) return;
  // The clamp bounds the copy whatever count the dialog reports; a negative one copies nothing.
  std::copy_n(stars, std::clamp(count, 0, PuzzleStar::kStars), CurrentStage().stars.begin());
  DrawStar();
}

void PuzzleEditTool::showNewBinLayer() { ModalManager::getInstance()->AddModalLayer(NewBinLayer::create(true)); }

// Opens a stage and closes the stage list. An empty name opens nothing and only closes the list; a
// name that cannot be a file's gets a toast and leaves the present stage open.
void PuzzleEditTool::LoadCallBack(const std::string& name) {
  if (!name.empty() && !editor::IsSafeStageName(name)) {
    Toast(fmt::format("关卡名称 {} 不能用作文件名, 未打开", name));
  } else if (!name.empty()) {
    current_ = name;
    V_InitKqLogic();
    ResetTable();
    // The list is read from its file again, not taken from memory. It has to come before
    // ReadBinFile, which needs the stage's counts to give the balls their roles.
    ReadConfigData();
    ReadBinFile();
    DrawSwitch();
    DrawStar();
    DrawBallTrack();
    NoteBeyondTable();
  }
  TellNotes();
  ModalManager::getInstance()->RemoveModalLayer(MapListLayer::kTag);
}

void PuzzleEditTool::NewMap(const std::string& name) {
  stages_[name] = editor::NewStage(name);
  // The table of the stage that was open is not kept.
  current_.clear();
  // With `current_` empty this writes the list alone. The new stage must be in the file before
  // LoadCallBack, which reads the list from there.
  SaveAllMapData();
  LoadCallBack(name);
}

void PuzzleEditTool::SaveAsMap(const std::string& name) {
  // A name that is already in use is refused, as the assignment below would overwrite that stage.
  if (current_.empty() || IsHaveMap(name) || !editor::IsSafeStageName(name)) return;
  const std::string old = BinPath(current_);
  TargetBallInfo stage = CurrentStage();
  stage.name = name;
  // The stage moves to the new name and is not doubled: its old entry leaves the list here, and
  // its old table file is deleted after a successful save.
  stages_.erase(current_);
  stages_[name] = std::move(stage);
  current_ = name;
  // The old table file goes only once the new one is in place.
  if (!SaveAllMapData() || old.empty()) return UpdateFace();
  // `remove` also returns false when there was no file, but sets no error then; only a real
  // failure is reported.
  std::error_code error;
  // A table that could not be read is kept, as a save would have kept it.
  if (old == unreadTable_ || (!std::filesystem::remove(old, error) && error))
    Toast(fmt::format("旧的桌面文件 {} 无法删除, 已保留", std::filesystem::path(old).filename().string()));
  UpdateFace();
}

// ---- Balls and ids

void PuzzleEditTool::V_MoveBall(int ball) {
  // A touch on no ball comes as -1 and keeps the last selection, so the arrow buttons go on moving
  // that ball.
  if (ball < 0 || ball >= kPoolBallCount) return;
  selected_ = ball;
  ShowPosition(ball);
}

void PuzzleEditTool::ShowPosition(int ball) {
  const MapItemPos at = getBallPostion(ball);
  position_->SetText(fmt::format("({:.0f}, {:.0f})", at.x, at.y));
}

MapItemPos PuzzleEditTool::getBallPostion(int ball) const {
  return Units().ToLogic(const_cast<PuzzleEditTool&>(*this).Rules().GetBallViewPos(ball));
}

float PuzzleEditTool::getAngle(Vec2 from, Vec2 to) { return PoolBaseEx::GetRotationWith(to, from); }

void PuzzleEditTool::OnNotification(const std::string& name, const Value& value) {
  DeskLayer::OnNotification(name, value);
  // The events hold ball numbers, so they must follow each change that the table view makes to
  // them. Names other than these two return before the redraw.
  if (name == kRenumbered) {
    UpdateBallIndex(value.AsString());
  } else if (name == kDropped) {
    RemoveBall(value.AsString());
  } else {
    return;
  }
  DrawBallTrack();
}

void PuzzleEditTool::UpdateBallIndex(const std::string& moves) {
  if (!current_.empty()) editor::RenumberEffects(CurrentStage().events, moves);
}

void PuzzleEditTool::RemoveBall(const std::string& ball) {
  if (current_.empty()) return;
  editor::DropEffectsOf(CurrentStage().events, std::atoi(ball.c_str()));
}

bool PuzzleEditTool::IsIdExist(std::int32_t id) const {
  // Looked up with `find`, so that asking without an open stage gives false and adds no entry to
  // `stages_`.
  const auto found = stages_.find(current_);
  return found != stages_.end() && editor::IsIdTaken(found->second, id);
}

std::int32_t PuzzleEditTool::AutoCreateId() {
  const auto found = stages_.find(current_);
  // With no stage open there is nothing to compare with, and counting on is enough. The counter
  // belongs to the editor and not to a stage, so it goes on rising after another stage is opened.
  if (found == stages_.end()) return ++idCounter_;
  return editor::NextFreeId(found->second, idCounter_);
}

// Moves the selected ball by one view point a press, while the label shows the place in the
// stage's units, so the numbers need not change by exactly 1. A name other than the first three
// counts as right.
void PuzzleEditTool::BtMoveBall(Node& item) {
  if (selected_ == editor::kNoBall || picking_) return;
  PlayButtonSound();
  const std::string& name = item.GetName();
  const Vec2 step = name == "BallMoveMenuTag_Up"     ? Vec2(0, 1)
                    : name == "BallMoveMenuTag_Down" ? Vec2(0, -1)
                    : name == "BallMoveMenuTag_Left" ? Vec2(-1, 0)
                                                     : Vec2(1, 0);
  PoolBaseEx& rules = Rules();
  CPoolBase& table = *rules.GetKqGameBase();
  // A ball that is off the table or already stands in a forbidden place is not moved at all.
  if (selected_ < kPoolBallCount && table.IsBallOnPool(selected_) && table.IsBallPosValid(selected_)) {
    const Vec2 was = rules.GetBallViewPos(selected_);
    rules.SetBallViewPos(selected_, was + step);
    // Whether a place is allowed can be asked only of a ball that stands there, so the step is
    // made first and taken back if it ends in a cushion, a pocket or another ball.
    if (!table.IsBallPosValid(selected_)) rules.SetBallViewPos(selected_, was);
  }
  ShowPosition(selected_);
}

// ---- Point picking

void PuzzleEditTool::SelPointMode(bool on) {
  // While a point is being picked the buttons and the role squares are hidden, and the dots of
  // earlier picks show. Leaving the mode turns this round.
  picking_ = on;
  tools_->SetVisible(!on);
  palette_->SetVisible(!on);
  if (Node* record = FindChild(kRecordLayer)) record->SetVisible(on);
}

void PuzzleEditTool::SetPointRecord(bool on) {
  recordShown_ = on;
  // Turning the record off throws its dots away; turning it on again starts without them.
  if (!on) RemoveChildByName(kRecordLayer);
}

void PuzzleEditTool::DrawRecordPoint(Vec2 view) {
  if (!recordShown_) {
    RemoveChildByName(kRecordLayer);
    return;
  }
  // The layer is made at the first dot and then found by its name, so the dots of several picks
  // gather in it until the record is turned off.
  auto* layer = FindChild<DrawNode>(kRecordLayer);
  if (!layer) layer = Add<DrawNode>({.z = kDrawingZ, .name = kRecordLayer});
  layer->DrawDot(view, 5, Color{255, 0, 0});
}

// ---- Hit tests

int PuzzleEditTool::IsInBall(MapItemPos point) const {
  const Vec2 view = Units().ToView(point);
  auto& self = const_cast<PuzzleEditTool&>(*this);
  // Only balls with a role are tested. The squares are larger than a point, so those of
  // neighbouring balls may overlap, and then the first in the order of `roles` is taken.
  for (const auto& [ball, role] : self.Puzzle().roles) {
    if (Rect::Around(self.Rules().GetBallViewPos(ball), kGrip).Contains(view)) return ball;
  }
  return editor::kNoBall;
}

int PuzzleEditTool::IsInHole(MapItemPos point) const {
  const Vec2 view = Units().ToView(point);
  for (int pocket = 0; pocket < kPocketCount; ++pocket) {
    const ViewCircle hole = const_cast<PuzzleEditTool&>(*this).Rules().GetHoleInfo(pocket);
    if (hole.center.DistanceTo(view) <= hole.radius) return pocket;
  }
  return -1;
}

int PuzzleEditTool::IsInBoundary(MapItemPos point) const {
  const Vec2 view = Units().ToView(point);
  for (int cushion = 0; cushion < kCushionCount; ++cushion) {
    const auto& corners = const_cast<PuzzleEditTool&>(*this).Rules().GetBoundaryInfo(cushion).points;
    // Starts as an empty rectangle at the first corner and grows to take in the others. The band
    // is thus the upright box around the cushion, slanted ends included.
    Rect band = Rect::Around(corners[0], {});
    for (const Vec2 p : corners) band = band.Union(Rect::Around(p, {}));
    if (band.Contains(view)) return cushion;
  }
  return -1;
}

bool PuzzleEditTool::IsTouchSwitch(MapItemPos point, const MapPuzzleSwitch& trigger) const {
  const auto distance = [](MapItemPos a, MapItemPos b) { return std::hypot(a.x - b.x, a.y - b.y); };
  switch (trigger.type) {
    case MapSwitchType::Push:
      return distance(point, trigger.push.pos) <= trigger.push.radius;
    case MapSwitchType::Hole:
      return IsInHole(point) == trigger.hole.index;
    case MapSwitchType::Boundary: {
      const int cushion = IsInBoundary(point);
      if (cushion < 0 || cushion != trigger.boundary.index) return false;
      // Along the rails the place on the cushion is an x, at the two ends a y. With middle 100 and
      // range 20 a touch from 80 to 120 counts, both ends included.
      const float along = IsRail(cushion) ? point.x : point.y;
      return std::abs(along - trigger.boundary.middle) <= trigger.boundary.range;
    }
    case MapSwitchType::Double:
      return distance(point, trigger.pair.a) <= trigger.pair.ra || distance(point, trigger.pair.b) <= trigger.pair.rb;
  }
  return false;
}

// ---- Drawing

Node* PuzzleEditTool::ReplaceLayer(Node*& layer, Node& parent, int z) {
  if (layer) layer->RemoveFromParent();
  layer = parent.Add<Node>({.z = z});
  return layer;
}

// The point for a cushion switch, 9 points outward from the cushion's face. `middle` gives the
// other coordinate: y at the ends 1 and 4, x on the rails. A face at x = 900 on cushion 1 yields
// 909, one at x = 60 on cushion 4 yields 51.
Vec2 PuzzleEditTool::getBoundPosion(int cushion, float middle) const {
  constexpr float kOutside = 9;
  const auto& corners = const_cast<PuzzleEditTool&>(*this).Rules().GetBoundaryInfo(cushion).points;
  // Points 1 and 2 bound the cushion's face.
  const Vec2 face = (corners[1] + corners[2]) / 2;
  const editor::TableUnits units = Units();
  switch (cushion) {
    case 1:
      return {face.x + kOutside, units.ToView(MapItemPos{0, middle}).y};
    case 4:
      return {face.x - kOutside, units.ToView(MapItemPos{0, middle}).y};
    case 0:
    case 5:
      return {units.ToView(MapItemPos{middle, 0}).x, face.y + kOutside};
    default:
      return {units.ToView(MapItemPos{middle, 0}).x, face.y - kOutside};
  }
}

void PuzzleEditTool::DrawSwitch() {
  if (current_.empty()) return;
  Node& layer = *ReplaceLayer(switches_, *this, kDrawingZ);
  layer.SetName("EditorSwitches");
  const editor::TableUnits units = Units();
  const auto scaledTo = [](Sprite& pad, float width) {
    // Scales both directions alike until the picture has that width. A picture without a width
    // keeps its scale, which avoids a division by zero.
    if (pad.GetContentSize().width > 0) pad.SetScale(width / pad.GetContentSize().width);
  };
  for (const MapPuzzleEvent& event : CurrentStage().events) {
    for (const MapPuzzleSwitch& trigger : event.switches) {
      switch (trigger.type) {
        case MapSwitchType::Push: {
          auto* pad = layer.Add<Sprite>({.at = units.ToView(trigger.push.pos)},
                                        fmt::format("Cp_Push_{}_On.png", trigger.push.color));
          scaledTo(*pad, 2 * units.ToView(trigger.push.radius));
          break;
        }
        case MapSwitchType::Boundary: {
          const int cushion = trigger.boundary.index;
          // The index comes from the stage's data; one outside the table's cushions draws nothing,
          // as it would have no boundary to stand on.
          if (cushion < 0 || cushion >= kCushionCount) break;
          auto* strip = layer.Add<Sprite>(
              {.at = getBoundPosion(cushion, trigger.boundary.middle), .rotation = getBoundRation(cushion)},
              "Cp_Boundry_On.png");
          const float width = 2 * units.ToView(trigger.boundary.range);
          // The strip is only ever widened: a range narrower than the picture keeps the picture's
          // own width, so the mark can show more than the range that IsTouchSwitch accepts.
          if (width > strip->GetContentSize().width) scaledTo(*strip, width);
          break;
        }
        case MapSwitchType::Hole:
          if (trigger.hole.index >= 0 && trigger.hole.index < kPocketCount)
            layer.Add<Sprite>({.at = Rules().GetHoleInfo(trigger.hole.index).center}, "Cp_Hole_On.png");
          break;
        case MapSwitchType::Double: {
          const MapPuzzleSwitch::Double& pair = trigger.pair;
          // Both pads are always added; `ha` and `hb` only hide the one they belong to.
          auto* a =
              layer.Add<Sprite>({.at = units.ToView(pair.a), .visible = !pair.ha}, getDoubleSwIcon(pair.color, true));
          scaledTo(*a, 2 * units.ToView(pair.ra));
          auto* b =
              layer.Add<Sprite>({.at = units.ToView(pair.b), .visible = !pair.hb}, getDoubleSwIcon(pair.color, false));
          scaledTo(*b, 2 * units.ToView(pair.rb));
          break;
        }
      }
    }
  }
}

// The strip picture fits the bottom cushions 2 and 3 as it is and is turned for the others, in
// degrees: 180 along the top, a quarter turn at the ends.
float PuzzleEditTool::getBoundRation(int cushion) {
  switch (cushion) {
    case 0:
    case 5:
      return 180;
    case 1:
      return -90;
    case 4:
      return 90;
    default:
      return 0;
  }
}

std::string PuzzleEditTool::getDoubleSwIcon(std::int32_t color, bool first) {
  return fmt::format("Cp_Double_{}_{}.png", color, first ? "On" : "Off");
}

void PuzzleEditTool::drawSolidSector(DrawNode& node, Vec2 center, float radius, float from, float to, int count,
                                     Color color) {
  for (int dot = 0; dot < count; ++dot) {
    // Both ends get a dot, so 30 dots leave 29 gaps: an arc from 0 to 90 degrees has one about
    // every 3.1 degrees. A single dot stands at `from`, which avoids a division by zero.
    const float along = count > 1 ? static_cast<float>(dot) / static_cast<float>(count - 1) : 0;
    const float radians = (from + (to - from) * along) * 0.017453292F;
    node.DrawDot(center + Vec2(radius * std::cos(radians), radius * std::sin(radians)), 3, color);
  }
}

// A line gets a white dot at its start and a black one at its end, so its direction can be seen.
// Any other track is an arc, drawn as a row of dots with one more at its centre.
void PuzzleEditTool::DrawTrack(DrawNode& node, const MapTrack& track, Color color) const {
  const editor::TableUnits units = Units();
  if (track.type == MapTrackType::Line) {
    const Vec2 from = units.ToView(track.line.from);
    const Vec2 to = units.ToView(track.line.to);
    node.DrawLine(from, to, color, 1);
    node.DrawDot(from, 10, color::kWhite);
    node.DrawDot(to, 10, color::kBlack);
    return;
  }
  constexpr int kDots = 30;
  const Vec2 center = units.ToView(track.arc.center);
  drawSolidSector(node, center, units.ToView(track.arc.range), track.arc.from, track.arc.to, kDots, color::kBlack);
  node.DrawDot(center, 5, color::kBlack);
}

void PuzzleEditTool::DrawStar() {
  if (current_.empty()) return;
  Node& layer = *ReplaceLayer(stars_, *this, kDrawingZ);
  layer.SetName("EditorStars");
  const editor::TableUnits units = Units();
  auto* tracks = layer.Add<DrawNode>();
  for (std::size_t slot = 0; slot < CurrentStage().stars.size(); ++slot) {
    const MapPuzzleStar& star = CurrentStage().stars[slot];
    // Kept only for a still star; a moving one is put at the start of its track, where
    // ShowEditLayer looks for it.
    Vec2 at = units.ToView(star.pos);
    if (star.kind == MapStarKind::Moving) {
      DrawTrack(*tracks, star.track, kStarTracks[slot]);
      at = units.StartPoint(star.track);
    }
    // The scale brings the picture to the star's diameter: a radius of 15 view points gives 2 * 15
    // / 55, about 0.55.
    auto* picture =
        layer.Add<Sprite>({.at = at, .scale = 2 * units.ToView(star.radius) / kStarPicture}, "puzzle_tool_star.png");
    picture->SetName(fmt::format("EditorStar_{}", slot));
    layer.Add<Label>({.at = at, .color = color::kBlack}, std::to_string(star.name), TextStyle{.size = 20});
  }
}

// Besides drawing, this puts the balls where their effects start: one that teleports to its point
// a, one that moves to the start of its track. These are the balls' real places in the rules, so
// the next save writes them. Where several effects name one ball, the last one decides.
void PuzzleEditTool::DrawBallTrack() {
  Node& layer = *ReplaceLayer(tracks_, TableLayer(), kDrawingZ);
  layer.SetName("EditorTracks");
  const Vec2 origin = TableLayer().ToLocal(Vec2{});
  auto* node = layer.Add<DrawNode>({.at = origin});
  // All balls are shown first, so that a ball whose hiding effect has been deleted comes back; the
  // loop below then applies the effects that are left.
  for (const auto& [ball, role] : Puzzle().roles) SetPuzzleBallShow(ball, true);
  if (current_.empty()) return;
  const editor::TableUnits units = Units();
  for (const MapPuzzleEvent& event : CurrentStage().events) {
    for (const MapPuzzleSwitchResult& effect : event.results) {
      // An effect may name no ball at all or one that does not exist, and such an effect has
      // nothing to draw.
      if (effect.index < 0 || effect.index >= kPoolBallCount) continue;
      switch (effect.type) {
        case MapResultType::Show:
          SetPuzzleBallShow(effect.index, effect.defaultOn);
          break;
        case MapResultType::Teleport: {
          Rules().SetBallViewPos(effect.index, units.ToView(effect.a));
          const Vec2 b = units.ToView(effect.b);
          // The circle needs no offset because its node already stands at `origin`; the label is a
          // child of the layer itself and must add it.
          node->DrawCircle(b, 10, Color{255, 0, 0});
          layer.Add<Label>({.at = origin + b - Vec2(0, 2), .color = Color{255, 0, 0}}, std::to_string(effect.index),
                           TextStyle{.size = 20});
          break;
        }
        case MapResultType::Move:
          DrawTrack(*node, effect.track, color::kWhite);
          Rules().SetBallViewPos(effect.index, units.StartPoint(effect.track));
          break;
      }
    }
  }
}

// ---- Touches

bool PuzzleEditTool::OnTouchBegan(const Touch& touch) {
  touchStart_ = touch.location;
  // Starts afresh with each touch, for OnTouchEnded to tell a tap from a drag. It is noted before
  // the base sees the touch, which may refuse it.
  touchMoved_ = false;
  // The open dialogs hold copies of the events: a picked point must leave the balls as they are.
  if (picking_) return true;
  return DeskLayer::OnTouchBegan(touch);
}

void PuzzleEditTool::OnTouchMoved(const Touch& touch) {
  // Stays set once the finger has strayed, so a ball dragged away and back to its start does not
  // count as a tap.
  if (touch.location.DistanceTo(touchStart_) > kTapSlack) touchMoved_ = true;
  if (!picking_) DeskLayer::OnTouchMoved(touch);
}

void PuzzleEditTool::OnTouchEnded(const Touch& touch) {
  if (picking_) {
    SetZ(0);
    // The listeners get the point in the stage's units under `pos_x` and `pos_y`, while the dot is
    // drawn in view points.
    const MapItemPos at = Units().ToLogic(touch.location);
    Json::Value point;
    point["pos_x"] = at.x;
    point["pos_y"] = at.y;
    PushNotification(kPicked, json::Write(point));
    DrawRecordPoint(touch.location);
  } else {
    DeskLayer::OnTouchEnded(touch);
    // The base has finished with the touch by now, so the balls stand where it left them. The
    // second test catches a touch that ends elsewhere without a move having been reported.
    if (!touchMoved_ && touch.location.DistanceTo(touchStart_) <= kTapSlack)
      ShowEditLayer(Units().ToLogic(touch.location));
  }
  // One touch picks one point: the mode ends here and the buttons come back. After an ordinary
  // touch this changes nothing, as the mode was already off.
  SelPointMode(false);
}
