// The puzzle stage editor's table in the real program, offline, with a folder of its own.
#pragma once

#include <gtest/gtest.h>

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

inline std::string ReadFile(const std::filesystem::path& path) { return engine::ReadWholeFile(path).value_or("(none)"); }

class StageEditor : public testing::Test {
 protected:
  void Start(const std::vector<std::string>& options) {
    GameSetup setup = road::WithoutNetwork(options);
    setup.userFolder = device_.Path();
    game_.emplace(setup);
    ASSERT_TRUE(road::PlayOffline(*game_));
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

}  // namespace test
