// The puzzle stage editor's table in the real program, offline, with a folder of its own.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileIo.h"
#include "tests/support/roads/Roads.h"

namespace test {

inline constexpr char kCell[] = "BIAN JI MO SHI";
inline constexpr char kStageA[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<stage name="A">
    <ball target="0" friend="0" obstacle="0" enemy="0"/>
    <calc>
        <star name="1" radius="15.00" pos="0.00,1.00"/>
        <star name="2" radius="15.00" pos="0.00,1.00"/>
        <star name="3" radius="15.00" pos="0.00,1.00"/>
    </calc>
</stage>
)";

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  return engine::ReadWholeFile(path).value_or("(none)");
}

class StageEditor : public testing::Test {
 protected:
  // The editor works offline; a test that also plays the stage logs in.
  virtual GameSetup Setup(const std::vector<std::string>& options) { return road::WithoutNetwork(options); }
  virtual Game::Result EnterLobby() { return road::PlayOffline(*game_); }

  void Start(const std::vector<std::string>& options) {
    GameSetup setup = Setup(options);
    setup.userFolder = device_.Path();
    setup.prefix = prefix_;
    game_.emplace(setup);
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(game_->Wait(30));
    ASSERT_TRUE(game_->Tap("lb_set"));
    ASSERT_TRUE(game_->Play({"until KEY_SET_LANGUAGE", "wait 40"}));
    ASSERT_TRUE(game_->Drag(300, 170, 300, 520));
    ASSERT_TRUE(game_->Wait(40));
  }

  void OpenEditor(const std::vector<std::string>& options) {
    std::vector<std::string> all = {"--set", "app.tools=1"};
    all.insert(all.end(), options.begin(), options.end());
    Start(all);
    ASSERT_TRUE(game_->Tap(kCell));
    ASSERT_TRUE(game_->Until("PuzzleEditGameDesk"));
    ASSERT_TRUE(game_->Wait(40));
  }

  // What the game runs under.
  std::vector<std::string> prefix_;

  // Where the design point stands on a screen `extra` points wider than the design.
  static float X(float designX, float extra) { return designX + extra / 2; }

  std::string PositionShown() {
    const auto label = game_->Find("EditorPosition");
    return label ? label->text : "";
  }

  std::pair<int, int> Position() {
    int x = 0;
    int y = 0;
    EXPECT_EQ(std::sscanf(PositionShown().c_str(), "(%d, %d)", &x, &y), 2) << PositionShown();
    return {x, y};
  }

  std::string Title() {
    const auto label = game_->Find("EditorTitle");
    return label ? label->text : "";
  }

  TempFolder device_;
  std::optional<Game> game_;
};

struct Screen {
  const char* language;
  const char* size;
  float extra;
};
// Each size in each language; the first two make a pair of both sizes and both languages for the longer tests.
inline constexpr std::array<Screen, 4> kScreens = {
    {{"en", "960x640", 0}, {"zh-CN", "1136x640", 176}, {"zh-CN", "960x640", 0}, {"en", "1136x640", 176}}};

// Dialogs over the editor's table, on either screen.
class EditorDialogs : public StageEditor {
 protected:
  // A fresh editor folder that holds only the stage list.
  void Open(const Screen& screen, std::string_view list) {
    std::filesystem::remove_all(device_ / "editor");
    WriteFile(device_ / "editor/config.xml", list);
    OpenEditor({"--size", screen.size, "--set", std::string("device.language=") + screen.language});
    extra_ = screen.extra;
  }

  // The visible nodes of that name, top to bottom.
  std::vector<Game::Node> All(std::string_view name) {
    std::vector<Game::Node> nodes;
    for (const Game::Node& node : game_->Tree()) {
      if (node.name == name) nodes.push_back(node);
    }
    std::stable_sort(nodes.begin(), nodes.end(), [](const Game::Node& a, const Game::Node& b) { return a.y > b.y; });
    return nodes;
  }

  // Of the last `count` nodes of that name, those of the frontmost dialog, the one at `index` from the top.
  Game::Node Front(std::string_view name, std::size_t count, std::size_t index) {
    std::vector<Game::Node> nodes;
    for (const Game::Node& node : game_->Tree()) {
      if (node.name == name) nodes.push_back(node);
    }
    if (nodes.size() > count) nodes.erase(nodes.begin(), nodes.end() - static_cast<std::ptrdiff_t>(count));
    std::stable_sort(nodes.begin(), nodes.end(), [](const Game::Node& a, const Game::Node& b) { return a.y > b.y; });
    EXPECT_LT(index, nodes.size()) << name;
    return index < nodes.size() ? nodes[index] : Game::Node{};
  }

  Game::Node Nth(std::string_view name, std::size_t index) {
    const auto nodes = All(name);
    EXPECT_LT(index, nodes.size()) << name;
    return index < nodes.size() ? nodes[index] : Game::Node{};
  }

  std::string TextOf(std::string_view name, std::size_t index = 0) { return Nth(name, index).text; }

  Game::Result TapOn(const Game::Node& node) { return game_->Tap(node.x + node.width / 2, node.y + node.height / 2); }

  // Types into a box and ends the editing with Return.
  Game::Result Type(const Game::Node& box, std::string_view text) {
    if (Game::Result focused = TapOn(box); !focused) return focused;
    if (Game::Result moved = game_->Tap(box.x + box.width - 4, box.y + box.height / 2); !moved) return moved;
    std::vector<std::string> keys(box.text.size() + 2, "key backspace");
    keys.push_back("type " + std::string(text));
    keys.push_back("key return");
    return game_->Play(keys);
  }

  // Presses a pick button, then touches the table at a design point.
  Game::Result Pick(const Game::Node& button, float x, float y) {
    if (Game::Result pressed = TapOn(button); !pressed) return pressed;
    if (Game::Result touched = game_->Tap(X(x, extra_), y); !touched) return touched;
    return game_->Wait(2);
  }

  // Where a star's picture stands, in design points of a 960 wide screen.
  std::pair<float, float> StarAt(int slot) {
    const auto star = game_->Find(fmt::format("EditorStar_{}", slot));
    EXPECT_TRUE(star) << slot;
    if (!star) return {};
    return {star->x + star->width / 2 - extra_ / 2, star->y + star->height / 2};
  }

  float StarWidth(int slot) {
    const auto star = game_->Find(fmt::format("EditorStar_{}", slot));
    return star ? star->width : 0;
  }

  // Takes a ball from the square of its role (0 the cue ball, 5 a fixed ball) to a design point.
  Game::Result Place(int role, float x, float y) {
    return game_->Drag(X(647 + 55 * static_cast<float>(role), extra_), 630, X(x, extra_), y, 20);
  }

  // Closes the frontmost dialog, which has that tag.
  Game::Result Close(std::string_view tag) {
    if (Game::Result closed = game_->Tap("NAME_BUTTON_CLOSE"); !closed) return closed;
    return game_->UntilGone(tag);
  }

  Game::Result Save() {
    if (Game::Result tapped = game_->Tap("保存地图"); !tapped) return tapped;
    return game_->Wait(3);
  }

  float extra_ = 0;
};

}  // namespace test
