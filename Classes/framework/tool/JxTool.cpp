// Levels, dates, files and nodes.
#include "framework/tool/JxTool.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

#include "engine/io/FileIo.h"
#include "engine/scene/Node.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "framework/base/LevelTable.h"
#include "framework/base/Xxtea.h"
#include "framework/platform/Utility.h"

namespace {

constexpr int kLevelsPerBadge = 10;
constexpr engine::Color kBadgeColors[] = {
    {132, 26, 0},  {38, 62, 40}, {11, 0, 90},  {138, 17, 8}, {26, 65, 0},  {0, 34, 97},
    {109, 0, 103}, {26, 0, 100}, {103, 23, 0}, {124, 0, 17}, {132, 35, 0},
};

int BadgeOf(std::int64_t experience) {
  // Ten levels share a badge and the last badge has no upper end: level 37 gives index 3 and
  // "UserLv_30.png", level 250 gives index 10 and "UserLv_100.png". The cap keeps the index inside
  // kBadgeColors.
  return std::min<int>(JxTool::GetLevelByExp_Net(experience) / kLevelsPerBadge, std::size(kBadgeColors) - 1);
}

std::string DateText(const std::tm& date) {
  // tm counts years from 1900 and months from 0. The year is widened first so that the sum cannot
  // overflow an int.
  return fmt::format("{:04}-{:02}-{:02}", date.tm_year + std::int64_t{1900}, date.tm_mon + 1, date.tm_mday);
}

// Servers send the time, so the sum is left to wrap.
std::tm ShownTime(std::int64_t time) {
  // Added as unsigned, since overflow of a signed sum would be undefined.
  return Utility::localtime64_s(static_cast<std::int64_t>(static_cast<std::uint64_t>(time) + Utility::getTimeOffset()));
}

}  // namespace

int JxTool::GetLevelByExp_Net(std::int64_t experience) { return MPLOGIC_JKQ::GetLevelByExp(experience); }

std::int64_t JxTool::GetExpByLevel_Net(int level) { return MPLOGIC_JKQ::GetExpByLevel(level); }

std::string JxTool::GetLvBgWithExp(std::int64_t experience) {
  return fmt::format("UserLv_{:02}.png", BadgeOf(experience) * kLevelsPerBadge);
}

std::string JxTool::GetLvGreyBgWithExp(std::int64_t experience) {
  return fmt::format("UserLvGrey_{:02}.png", BadgeOf(experience) * kLevelsPerBadge);
}

engine::Color JxTool::GetLvColorWithExp(std::int64_t experience) { return kBadgeColors[BadgeOf(experience)]; }

std::string JxTool::ChangeDateYearStr(std::int64_t time) { return DateText(ShownTime(time)); }

std::string JxTool::ChangeDateStr(std::int64_t time) {
  const std::tm shown = ShownTime(time);
  return fmt::format("{} {:02}:{:02}", DateText(shown), shown.tm_hour, shown.tm_min);
}

bool JxTool::bIsSameDay(std::string_view key) {
  const std::int64_t now = std::time(nullptr);
  const std::int64_t stored = engine::Value(engine::Settings::Get().GetString(key)).AsInt64();
  // Compares calendar dates, not a span of 24 hours: 23:59 and 00:01 are different days. Storing
  // the time below means that the first call of a day answers false and later ones true, so asking
  // also uses up the answer.
  if (DateText(Utility::localtime64_s(stored)) == DateText(Utility::localtime64_s(now))) return true;
  engine::Settings::Get().Save(key, std::to_string(now));
  return false;
}

bool JxTool::HaveFile(const std::string& path) {
  std::error_code ignored;
  // access also succeeds for a directory, hence the second test. The error code overload keeps
  // is_directory from throwing.
  return access(path.c_str(), R_OK | W_OK) == 0 && !std::filesystem::is_directory(path, ignored);
}

std::optional<std::string> JxTool::GetFileMd5(const std::string& path) {
  const std::optional<std::string> bytes = engine::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return Md5Hex(*bytes);
}

std::optional<std::string> JxTool::XXTEA_DecryptFile(const std::string& path, std::string_view key) {
  return xxtea::ReadFile(path, key);
}

bool JxTool::XXTEA_EncryptFile(std::string_view data, const std::string& path, std::string_view key) {
  return xxtea::WriteFile(path, data, key);
}

std::vector<std::vector<std::string>> JxTool::GetCSVMap(std::string_view path, bool hasNoTitle, bool encrypted) {
  std::string text = engine::Files::Get().Read(path).value_or("");
  if (encrypted) text = xxtea::Decrypt(text, xxtea::DataFileKey()).value_or("");
  // Makes every kind of line end a '\n'. A "\r\n" becomes two, and the empty line between them is
  // skipped in the loop.
  std::ranges::replace(text, '\r', '\n');
  // Drops what follows the last line end: "a,b\nc" becomes "a,b\n". Without a line end, npos + 1
  // is 0 and the whole text goes. It has to come after the replacement, or a file with only '\r'
  // would count as having no lines.
  text.erase(text.rfind('\n') + 1);
  // Leaves the title's own line end in place, which yields one more empty line for the loop to
  // skip.
  if (!hasNoTitle) text.erase(0, text.find('\n'));

  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : explodeStr("\n", text)) {
    if (!line.empty()) rows.push_back(explodeCsv(",", line));
  }
  return rows;
}

ImageFormat JxTool::DetectImageFormat(std::string_view path) {
  return ImageFormatOf(engine::Files::Get().Read(path).value_or(""));
}

ImageFormat JxTool::ImageFormatOf(std::string_view bytes) {
  // Goes by the leading bytes, so the file's extension does not matter. A text too short for
  // either signature, such as that of an unreadable file, is Unknown.
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return ImageFormat::Png;
  return bytes.starts_with("\xFF\xD8") ? ImageFormat::Jpeg : ImageFormat::Unknown;
}

void JxTool::ChangeNodesToGray(engine::Node* node, bool gray) {
  if (!node) return;
  // Colour always comes back, also to a node that has faded out since it was greyed.
  if (!gray || node->GetOpacity() != 0 || !node->ShownText().empty()) node->SetGrey(gray);
  // Also runs below a node that was itself passed over, so the visible children of a transparent
  // container still turn grey.
  for (const engine::Ref<engine::Node>& child : node->GetChildren()) ChangeNodesToGray(child, gray);
}

float JxTool::bezieratLine(float p0, float p1, float p2, float p3, float t) {
  const float u = 1 - t;
  // The weights add up to 1, so t = 0 gives p0 and t = 1 gives p3. At t = 0.5 they are 1/8, 3/8,
  // 3/8 and 1/8: the points 0, 0, 8, 8 give 4. t is not clamped, and values outside 0 to 1
  // continue the curve past its ends.
  return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}
