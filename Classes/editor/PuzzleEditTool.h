#pragma once

#include <map>
#include <string>

#include "desk/view/DeskLayer.h"
#include "editor/EditorStage.h"
#include "editor/StageList.h"
#include "editor/TableUnits.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace engine {
class DrawNode;
class Label;
class Menu;
class Scene;
}  // namespace engine

// The puzzle stage editor's table: balls are laid out by role from the squares at the top, and the stage's switches,
// stars and ball tracks are drawn over the table. Its texts are fixed literals.
class PuzzleEditTool : public DeskLayer {
 public:
  static constexpr char kName[] = "PuzzleEditGameDesk";

  static engine::Ref<engine::Scene> scene();
  bool Init();

  void V_InitKqLogic() override;
  void V_MoveBall(int ball) override;
  void OnNotification(const std::string& name, const engine::Value& value) override;
  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;

  void UpdateBallIndex(const std::string& moves);
  void RemoveBall(const std::string& ball);
  bool IsIdExist(std::int32_t id) const;
  std::int32_t AutoCreateId();

  void SelPointMode(bool on);
  void SetPointRecord(bool on);
  void DrawRecordPoint(engine::Vec2 view);
  bool IsPickingPoint() const { return picking_; }

  // Between view points and stage units; the four Logic ones are for the stage list, which already holds stage units.
  MapItemPos TrasformViewPositon(engine::Vec2 view) const { return Units().ToLogic(view); }
  engine::Vec2 TrasformPhyPositon(MapItemPos logic) const { return Units().ToView(logic); }
  float trasformValue(float length) const { return Units().ToView(length); }
  static MapItemPos ViewToLogicPos(MapItemPos pos) { return pos; }
  static MapItemPos LogicPosToView(MapItemPos pos) { return pos; }
  static float ViewToLogicValue(float value) { return value; }
  static float LogicToViewValue(float value) { return value; }
  // Where a moving item stands when a game starts, in view points.
  engine::Vec2 getPostionByTrack(const MapTrack& track) const { return Units().StartPoint(track); }
  // The turn of a cushion switch's strip, by its cushion.
  static float getBoundRation(int cushion);
  // The picture of one pad of a double switch.
  static std::string getDoubleSwIcon(std::int32_t color, bool first);
  // `count` dots along the arc from `from` to `to` degrees.
  static void drawSolidSector(engine::DrawNode& node, engine::Vec2 center, float radius, float from, float to,
                              int count, engine::Color color);

  MapItemPos getBallPostion(int ball) const;
  static float getAngle(engine::Vec2 from, engine::Vec2 to);

  // Hit tests on a logical point.
  int IsInBall(MapItemPos point) const;
  int IsInHole(MapItemPos point) const;
  int IsInBoundary(MapItemPos point) const;
  bool IsTouchSwitch(MapItemPos point, const MapPuzzleSwitch& trigger) const;

  void DrawSwitch();
  void DrawStar();
  void DrawBallTrack();

  // The event list's listener: the open stage takes the events and they are drawn again.
  void EventCallBack(const std::vector<MapPuzzleEvent>& events);
  // A tap on the table at a logical point opens what is drawn there: a switch or an effect of a ball in the event
  // list and its dialogs, else a star in the star dialog.
  void ShowEditLayer(MapItemPos point);

  // The star dialog's listener: the open stage takes `count` stars and they are drawn again.
  void StarEditBack(const MapPuzzleStar* stars, int count);

  // ---- The stage list and the table files

  // The editor's folder, ending in "/".
  static std::string getFilePath();
  static std::string ConfigPath() { return getFilePath() + "config.xml"; }  // not a resource
  // Empty for a name that cannot be a file's.
  static std::string BinPath(const std::string& stage);
  void ReadConfigData();
  static void ReadConfigFile(TargetBallInfo& stage, const tinyxml2::XMLElement* element);
  static void SaveConfigFile(const TargetBallInfo& stage, tinyxml2::XMLDocument* document);
  // Other stage files of the folder; none are looked for in this build.
  static std::vector<std::string> GetAllFile() { return {}; }
  // Encrypts `source` into `target` with the data-file key and deletes `source`. False when nothing was written.
  static bool XXTEAAndCopyFile(const std::string& target, const std::string& source);
  // False, with a toast, when a file could not be written.
  bool SaveAllMapData();
  void ReadBinFile();
  void BallFaceToData();
  void BallDataToFace();
  void LoadCallBack(const std::string& name);
  void NewMap(const std::string& name);
  void SaveAsMap(const std::string& name);
  bool IsHaveMap(const std::string& name) const { return stages_.contains(name); }
  const editor::StageMap& Stages() const { return stages_; }

  TargetBallInfo& CurrentStage() { return stages_[current_]; }
  const std::string& CurrentName() const { return current_; }
  editor::TableUnits Units() const;

 protected:
  void OnEnterFinished() override;

 private:
  void InitDesk();
  void InitData();
  void InitHelp();
  void DrawGrid();
  void UpdateFace();
  void BtMoveBall(engine::Node& item);
  void BtSaveBinData();
  void SelBallBt();
  void BtTestMap();
  std::string TableBytes();
  void BtSaveAs();
  void BtEvent();
  void BtEditStar();
  void showNewBinLayer();
  void ResetTable();
  void AddToolButton(const char* label, engine::Vec2 at, std::function<void()> action);
  void Toast(std::string_view text);
  // Notes what the open stage holds that the table has not got.
  void NoteBeyondTable();
  void TellNotes();
  void ShowPosition(int ball);
  engine::Vec2 getBoundPosion(int cushion, float middle) const;
  void DrawTrack(engine::DrawNode& node, const MapTrack& track, engine::Color color) const;
  engine::Node* ReplaceLayer(engine::Node*& layer, engine::Node& parent, int z);
  engine::Node& TableLayer();

  std::map<std::string, TargetBallInfo> stages_;
  std::string current_;
  engine::Vec2 touchStart_;
  bool picking_ = false;
  bool recordShown_ = true;
  bool touchMoved_ = false;
  int selected_ = editor::kNoBall;
  std::int32_t idCounter_ = 0;
  std::vector<std::string> notes_;  // what reading the files found, told together once the stage shows
  std::string unreadTable_;         // the open stage's table file when it could not be read: saves leave it alone
  bool listKept_ = false;           // an unreadable stage list that could not be put aside: saves leave it alone

  engine::Label* title_ = nullptr;
  engine::Label* position_ = nullptr;
  engine::Menu* tools_ = nullptr;  // the buttons, the back button and the arrows
  engine::Node* palette_ = nullptr;
  engine::Node* switches_ = nullptr;
  engine::Node* stars_ = nullptr;
  engine::Node* tracks_ = nullptr;
};
