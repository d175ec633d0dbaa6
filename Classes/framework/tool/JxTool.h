#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "framework/platform/Social.h"
#include "framework/stage/StageFiles.h"
#include "framework/tool/TextTool.h"

namespace engine {
class Node;
class SpriteFrame;
}  // namespace engine

enum class ImageFormat { Unknown, Png, Jpeg };

// Where a user's head picture comes from, as the servers number it.
enum HeadKind : std::int8_t { kOwnHead = 0, kSocialHead = 1, kFamousHead = 2 };

// Helpers used everywhere; the text and stage-file helpers come from its bases. Main thread only, except the texts
// and the two XXTEA functions.
struct JxTool : TextTool, StageFiles {
  // ---- Levels

  static int GetLevelByExp_Net(std::int64_t experience);
  static std::int64_t GetExpByLevel_Net(int level);
  // The badge's frame name and text colour.
  static std::string GetLvBgWithExp(std::int64_t experience);
  static std::string GetLvGreyBgWithExp(std::int64_t experience);
  static engine::Color GetLvColorWithExp(std::int64_t experience);

  // ---- Dates, in local time

  // "2017-03-09"
  static std::string ChangeDateYearStr(std::int64_t time);
  // "2017-03-09 18:05"
  static std::string ChangeDateStr(std::int64_t time);
  // Whether the time stored under this settings key is of today. If not, the present time is stored there.
  static bool bIsSameDay(std::string_view key);

  // ---- Files, by full path

  // Whether it can be read and written.
  static bool HaveFile(const std::string& path);
  // Nothing for a file that is missing or cannot be read; an empty file has the digest of no bytes.
  static std::optional<std::string> GetFileMd5(const std::string& path);
  // Nothing for an empty key, and for a file that is missing or does not decrypt.
  static std::optional<std::string> XXTEA_DecryptFile(const std::string& path, std::string_view key);
  // Replaces the file atomically. False when there is no data or it could not be written.
  static bool XXTEA_EncryptFile(std::string_view data, const std::string& path, std::string_view key);

  // ---- Files, by full path or along the search paths

  // The rows of a CSV file, without the first unless it `hasNoTitle`. A last line without a line end is not read.
  static std::vector<std::vector<std::string>> GetCSVMap(std::string_view path, bool hasNoTitle, bool encrypted);
  static ImageFormat DetectImageFormat(std::string_view path);
  static ImageFormat ImageFormatOf(std::string_view bytes);

  // ---- Resource names

  // The frame of the prop's icon, or of the one for unknown props.
  static std::string GetPropResFileName(int propId);
  static std::string GetDeskResFileName(int deskId);
  // The free cue's picture when there is none for this one. Skin 0 is the cue's own look.
  static std::string GetCueResFileName(int cueId, int skin = 0);
  // The picture's variant for the current language.
  static std::string GetResOtherType(const std::string& name, bool localise = true);
  static std::string GetPropShowName(int propId);
  static std::string GetPropShowDec(int propId);

  // ---- Heads. With `refresh`, a file that is missing or a day old is downloaded again.

  static std::string GetNetHeadImagePath(std::uint64_t userId, bool refresh);
  // Empty without a social type, for an id that could leave the folder, and on a refresh while there is no picture.
  static std::string GetSocialHeadImagePath(SocialType type, const std::string& socialId, std::uint64_t userId,
                                            bool refresh);
  // The file of the head that the user uploaded, or an empty text.
  static std::string GetCustomHeadNameWithId(std::uint64_t userId, int headId);
  // The user's head in its frame. A non-zero sex is a girl; a negative user id gives a stock head.
  static engine::Ref<engine::SpriteFrame> GetHeadWithId(std::int64_t userId, std::int8_t sex, std::int8_t headKind,
                                                        std::int8_t headId, bool light);
  // What a head is put together from: its portrait, and the frame of a famous one.
  struct HeadParts {
    engine::Ref<engine::SpriteFrame> portrait;
    engine::Ref<engine::SpriteFrame> frame;  // Null without one.
    // The same parts of the same pictures, though found anew.
    bool LooksLike(const HeadParts& other) const;
  };
  // GetHeadWithId in two steps, for a view that shows the same user often: the second draws off-screen.
  static HeadParts ChooseHead(std::int64_t userId, std::int8_t sex, std::int8_t headKind, std::int8_t headId,
                              bool light);
  static engine::Ref<engine::SpriteFrame> PutHeadTogether(const HeadParts& parts);
  // Of a random user that the player's document knows.
  static engine::Ref<engine::SpriteFrame> RandUserHead(bool light);
  // Puts a plain picture together as a head is, so that software GL has made its pipelines for that before a screen
  // shows a head: it makes them at the first such drawing. Loads no picture and waits for none.
  static void PrepareHeads();
  // Whether the user owns famous portraits that have not been shown yet.
  static bool haveNewFamousImg(std::uint64_t userId);

  // ---- Nodes and geometry

  // The node and all its descendants.
  static void ChangeNodesToGray(engine::Node* node, bool gray);
  // One coordinate of a cubic Bezier curve.
  static float bezieratLine(float p0, float p1, float p2, float p3, float t);
  static MapItemPos PointChangeToPos(engine::Vec2 point) { return {point.x, point.y}; }
  static engine::Vec2 PosChangeToPoint(MapItemPos pos) { return {pos.x, pos.y}; }
};
