#pragma once

#include <vector>

#include "framework/ui/UiKit.h"

// One line of a share card of last week's results.
struct RankInfo {
  std::int32_t kind = 0;  // 0 the level list, 1 the world list
  std::int32_t rank = 0;
  std::int32_t propId = 0;
  std::int32_t count = 0;
};

// The picture of the player's last-week ranks and prizes, for the social network.
class RankShareLayer : public ModalLayerEx {
 public:
  static constexpr char kName[] = "Mode_TAG_RANKSHARELAYER";
  // What its callers show it under.
  static constexpr char kTag[] = "MODE_TAG_SHARERANKLAYER";
  static constexpr char kPicture[] = "share_rankreward.jpg";  // not a resource

  static engine::Ref<RankShareLayer> create(const std::vector<RankInfo>& lines);

  bool Init(const std::vector<RankInfo>& lines);
  void menuCallBack(const engine::Node& sender);
  void ScreenShots();
  void ShotCallBack(const std::string& path);

 private:
  void ShowLine(const RankInfo& line, int index, int count);

  engine::Widget* root_ = nullptr;
  std::vector<RankInfo> lines_;
  MenuItemSpriteEx* cancel_ = nullptr;
  MenuItemSpriteEx* share_ = nullptr;
};

// Last week's prizes as JSON text tells them: the lobby opens it when the login server hands them over.
class WeeklyResult : public ModalLayerEx {
 public:
  static constexpr char kTag[] = "MODE_TAG_WEEKLYRESULT";

  static engine::Ref<WeeklyResult> create(const std::string& text);

  bool Init(const std::string& text);
  void JosonEncod();
  // A level line when "lvCount" is above 0, then a world line when "worldCount" is; none for text that is no JSON.
  static std::vector<RankInfo> ParseLines(const std::string& text);
  void menuCallBack(const engine::Node& sender);
  const std::vector<RankInfo>& GetLines() const { return lines_; }

 private:
  void AddLine(const RankInfo& line, float y);

  std::string text_;
  std::vector<RankInfo> lines_;
};
