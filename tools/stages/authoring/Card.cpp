/*
 * Turns one card's XML source into the stage list and ball layouts the game loads, all kept in
 * memory and handed out by path. The constructor does the work: it copies the stages into a
 * document of its own, and for each copy AddStage writes the name and numbers, has AddLayout
 * replace inline balls with a binary file, and then parses the result. Faults throw on the way, so
 * a finished card has passed all these checks. Open later builds a logic from that same edited
 * document.
 */
#include "tools/stages/authoring/Card.h"

#include <fmt/core.h>
#include <tinyxml2.h>

#include <algorithm>
#include <stdexcept>

#include "framework/base/Port.h"
#include "framework/stage/StageFiles.h"
#include "rules/stage/puzzle/CHeroNewPuzzleLogic.h"
#include "rules/stage/record/HeroCheck.h"

namespace stages {
namespace {

using namespace stage_xml;

// Lower ids are the players' own faces, and the game keeps an id in a signed byte.
constexpr int kFirstCardId = 25;
constexpr int kLastCardId = 127;
// Goes both into the table on which layouts are built and into each stage's pool attribute, so the
// two agree.
constexpr int kPoolType = 3;

// In the order in which balls are numbered.
constexpr std::array<std::string_view, 6> kRoles = {"cue", "target", "friend", "nontarget", "enemy", "fixed"};

void Require(bool condition, const std::string& fault) {
  if (!condition) throw std::runtime_error(fault);
}

// The role iterator only moves forward, so a role that comes after a later one is not found. With
// cue, target, enemy, target the last search starts at enemy, reaches the end and fails.
void RequireNumberedByRole(const std::vector<const Element*>& balls, const std::string& stage) {
  auto role = kRoles.begin();
  for (int number = 0; const Element* ball : balls) {
    role = std::find(role, kRoles.end(), ball->Name());
    // The cue role and the number kCueBall must occur together, which also rules out a second cue
    // ball.
    const bool inOrder = role != kRoles.end() && (role == kRoles.begin()) == (number == kCueBall);
    // A missing index equals no number and fails here, so PlaceBall can count on an index. The
    // last test sees the number already raised, which allows kPoolBallCount balls in all.
    Require(inOrder && Int(ball, "index") == number++ && number <= kPoolBallCount,
            fmt::format("{}: number the balls from 0, in the order of their roles", stage));
  }
}

void PlaceBall(CPoolBase& table, const Element* ball, const std::string& stage) {
  const int number = Int(ball, "index").value_or(0);
  const auto pos = Point(ball, "pos");
  if (pos) table.SetBallPos(number, pos->x * kViewUnitsPerStageUnit, pos->y * kViewUnitsPerStageUnit);
  // The place is tested after the ball is set there, and a ball without a position fails before
  // the table is asked.
  Require(pos && table.IsBallPosValid(number), fmt::format("{}: ball {} has no free place", stage, number));
  table.SetBallStatus(number, 0);
  table.SetBallStatic(number, ball->Name() == kRoles.back());
}

std::string LayoutOf(const std::vector<const Element*>& balls, const std::string& stage) {
  const PoolTablePtr table(GetPoolBaseObject2());
  const TableSize size = PoolViewSize(kPoolType);
  table->InitPoolEx(size.length, size.width, size.ballRadius, kPoolType);
  for (const Element* ball : balls) PlaceBall(*table, ball, stage);
  // The first call has no buffer and just gives the length; the second fills a string of that
  // size.
  const unsigned length = table->SaveBalls(nullptr, 0);
  std::string layout(length, '\0');
  table->SaveBalls(layout.data(), length);
  return layout;
}

std::string InMapFolder(const std::string& name) { return std::string(StageFiles::kFolder) + name; }

std::string Printed(const tinyxml2::XMLDocument& document) {
  tinyxml2::XMLPrinter printer;
  // The printer owns the text, so it is copied into the returned string before the printer goes.
  document.Print(&printer);
  return printer.CStr();
}

}  // namespace

Card::Card(const std::filesystem::path& source) : list_(std::make_unique<tinyxml2::XMLDocument>()) {
  tinyxml2::XMLDocument document;
  if (document.LoadFile(source.c_str()) != tinyxml2::XML_SUCCESS) throw std::runtime_error(document.ErrorStr());
  const Element* card = document.FirstChildElement("card");
  id_ = Int(card, "id").value_or(0);
  frame_ = Int(card, "frame").value_or(0);
  icon_ = Int(card, "icon").value_or(0);
  // A missing id was read as 0 and is refused here too.
  Require(id_ >= kFirstCardId && id_ <= kLastCardId, fmt::format("a card's id is {} to {}", kFirstCardId, kLastCardId));
  for (const Element* stage : Children(card, "stage")) {
    AddStage(*list_->InsertEndChild(stage->DeepClone(list_.get()))->ToElement());
  }
  // Must follow the loop, since AddStage edits the stages that are printed here.
  files_[InMapFolder(fmt::format("{}.xml", id_))] = StageFiles::EncodeMapData(Printed(*list_));
  // Comes last because a constructor that throws runs no destructor: wired earlier, the port would
  // keep a pointer to a dead card.
  Port<StageFileSource>::Wire(this);
}

Card::~Card() { Port<StageFileSource>::Wire(nullptr); }

void Card::AddStage(tinyxml2::XMLElement& stage) {
  // Levels count from 1, as the stage is appended further down. The second stage of card 25 is
  // named 25_2.
  const int level = static_cast<int>(stages_.size()) + 1;
  const std::string name = fmt::format("{}_{}", id_, level);
  stage.SetAttribute("name", name.c_str());
  stage.SetAttribute("celebrityId", id_);
  stage.SetAttribute("lvId", level);
  stage.SetAttribute("pool", kPoolType);
  // Must run before the stage is parsed, because it writes the ball counts and the layout path
  // into <method>. A stage without <balls> is left as it is.
  if (Child(&stage, "balls")) AddLayout(stage, name);

  MapData& data = stages_.emplace_back();
  StageFiles::ReadXMLNode(&stage, data);
  Require(data.mode != MapMode::Unknown, name + ": the mode is normal, lightning, new_puzzle or N14-1");
  Require(data.mode == MapMode::NewPuzzle || data.star2 > 0, name + ": star2 must be above 0");
  Require(Child(&stage, "show"), name + ": without <show> the opponent has no face");
}

void Card::AddLayout(tinyxml2::XMLElement& stage, const std::string& name) {
  Element* balls = stage.FirstChildElement("balls");
  Element* method = stage.FirstChildElement("method");
  Require(method, name + ": <method> is missing");
  RequireNumberedByRole(Children(balls, nullptr), name);
  const std::string path = name + ".bin";
  files_[InMapFolder(path)] = LayoutOf(Children(balls, nullptr), name);
  // Counts are written even when they are 0; the cue and fixed balls get none. Two targets and an
  // enemy give target_ball 2, friend_ball 0, nontarget_ball 0 and enemy_ball 1.
  for (const std::string role : {"target", "friend", "nontarget", "enemy"}) {
    method->SetAttribute((role + "_ball").c_str(), static_cast<int>(Children(balls, role.c_str()).size()));
  }
  method->SetAttribute("path", path.c_str());
  // Last, since the steps above still read these elements. The printed list then names the layout
  // file instead of the balls.
  stage.DeleteChild(balls);
}

std::unique_ptr<HERO_ZONE::CHeroBaseLogic> Card::Open(const MapData& stage) const {
  const std::string name = StageFiles::MapName(stage);
  auto logic = HERO_ZONE::HeroCreateLogic(StageFiles::ModeName(stage.mode));
  logic->AttachPoolBase(GetPoolBaseObject2());
  if (logic->Load(HERO_ZONE::HeroFindStage(*list_, name.c_str()), "")) return logic;
  // Only the puzzle logic is asked for a reason; for other modes the message ends after the
  // refusal.
  const auto* puzzle = dynamic_cast<const HERO_ZONE::CHeroNewPuzzleLogic*>(logic.get());
  throw std::runtime_error(fmt::format("{}: the game refuses it. {}", name, puzzle ? puzzle->GetLastErrorText() : ""));
}

std::string Card::ReadResource(const std::string& path) {
  const auto file = files_.find(path);
  // An unknown path gives an empty string, not an error.
  return file == files_.end() ? "" : file->second;
}

}  // namespace stages
