// Users' head pictures.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/FrameCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/platform/Utility.h"
#include "framework/ports/SystemDataPort.h"
#include "framework/ports/UserDocPort.h"
#include "framework/tool/JxTool.h"

using engine::Ref;
using engine::SpriteFrame;

namespace {

using UserHead = UserDocPort::UserHead;

constexpr engine::Size kHeadSize{116, 116};
constexpr std::int64_t kSecondsPerDay = 86400;
// Higher head ids are famous portraits.
constexpr int kStockHeadCount = 25;
// Frame levels from 0 to this one take part in the name of the frame's picture, so a famous
// portrait's level is clamped to it.
constexpr int kTopFrameLevel = 3;

// The level stays 0, the plain frame, unless a famous portrait sets it.
struct Portrait {
  Ref<SpriteFrame> picture;
  int frameLevel = 0;
};

// The folder is made on each call, so callers can use the path at once. The name brings its own
// closing slash, and an empty one gives the writable path itself.
std::string HeadFolder(const char* name) {
  const std::string folder = engine::Files::Get().WritablePath() + name;
  Utility::CreatDir(folder);
  return folder;
}

bool IsPicture(const std::string& path) { return JxTool::DetectImageFormat(path) != ImageFormat::Unknown; }

// The length 3 is given so that the zero byte counts as one of the forbidden characters; without
// it the list would end there. Two dots are refused anywhere, so "a..b" fails too.
bool IsPlainName(std::string_view name) {
  return name.find_first_of(std::string_view("/\\\0", 3)) == name.npos && name.find("..") == name.npos;
}

void RefreshWhenStale(const std::string& path, std::uint64_t userId, SocialType type, const std::string& socialId) {
  // The difference is taken without its sign, so a file dated a day or more in the future is
  // fetched again as well, instead of staying until the clock catches up.
  if (std::abs(std::time(nullptr) - Utility::GetFileModifyTime(path)) < kSecondsPerDay) return;
  if (auto* data = Port<SystemDataPort>::Get()) data->WebDownUserHead(userId, type, socialId);
}

// An empty path is how the path functions below say that there is no picture.
Ref<SpriteFrame> PictureAt(const std::string& path) { return path.empty() ? nullptr : engine::FindPicture(path); }

Ref<SpriteFrame> StockHead(bool girl) {
  return engine::FindPicture(fmt::format("OtherImage.bundle/OtherImg/Head ({}).png", girl ? "Girl" : "Boy"));
}

// Null means that another kind should be tried. Without an upload, head id 3 gives the stock head,
// but 30 gives null, because ids from 25 on belong to famous portraits. The sign of the id is
// ignored here.
Ref<SpriteFrame> OwnHead(const UserHead& user) {
  const auto uploaded =
      user.userId != 0 ? PictureAt(JxTool::GetCustomHeadNameWithId(user.userId, user.headId)) : nullptr;
  return uploaded || std::abs(user.headId) >= kStockHeadCount ? uploaded : StockHead(user.sex != 0);
}

// Null unless the user has a Facebook account with a picture of its own that is already on disk.
// Asking for the path may also start a refresh.
Ref<SpriteFrame> SocialHead(std::uint64_t userId) {
  auto* document = Port<UserDocPort>::Get();
  const SocialUserInfo* social = document && userId != 0 ? document->GetUserSocialInfo(userId) : nullptr;
  if (!social || social->userId.empty() || social->socialType != SocialType::Facebook || social->isLilhouette)
    return {};
  return PictureAt(JxTool::GetSocialHeadImagePath(social->socialType, social->userId, userId, true));
}

void TryFamousHead(const UserHead& user, Portrait& portrait) {
  auto* data = Port<SystemDataPort>::Get();
  const auto famous = data ? data->GetFamousPortrait(std::abs(user.headId)) : std::nullopt;
  if (!famous) return;
  // The level is set before the picture is looked up, and the icon number is padded to three
  // digits: 7 gives "cp_icon_007.png".
  portrait.frameLevel = std::clamp(famous->frameLevel, 0, kTopFrameLevel);
  portrait.picture = engine::FrameCache::Get().Find(fmt::format("cp_icon_{:03}.png", famous->iconNumber));
}

// A social head replaces a picture chosen earlier, while the other two kinds only fill a gap. The
// order of calls therefore matters only between own and famous heads.
void TryKind(int kind, const UserHead& user, Portrait& portrait) {
  if (kind == kSocialHead) {
    if (Ref<SpriteFrame> social = SocialHead(user.userId)) portrait.picture = std::move(social);
  } else if (!portrait.picture) {
    if (kind == kOwnHead) portrait.picture = OwnHead(user);
    if (kind == kFamousHead) TryFamousHead(user, portrait);
  }
}

// The user's preferred kind goes first, then the others in a fixed order. With own preferred, head
// id 30, no upload and no social head, the first two give nothing and the famous portrait is
// taken.
Portrait ChoosePortrait(const UserHead& user) {
  Portrait portrait;
  if (user.userId >= 0) {
    TryKind(user.headKind, user, portrait);
    for (const int kind : {kOwnHead, kSocialHead, kFamousHead}) {
      if (kind != user.headKind) TryKind(kind, user, portrait);
    }
  }
  // A fresh portrait is built here, so a level left by a famous portrait without a picture is
  // dropped. The stock head is drawn at random, not by the user's sex.
  return portrait.picture ? portrait : Portrait{StockHead(lrand48() % 2 != 0)};
}

// Draws both pictures into one texture of the frame's size. Neither may be null, as the frame is
// used without a check.
Ref<SpriteFrame> Compose(Ref<SpriteFrame> frame, Ref<SpriteFrame> head) {
  const engine::Size size = frame->GetSize();
  const auto group = engine::Create<engine::Node>();
  group->Add<engine::Sprite>({.at = size.Center()}, frame);
  // Uploaded and social pictures come in various sizes, so the head is forced to one size,
  // whatever its picture measures.
  group->Add<engine::Sprite>({.at = size.Center()}, head)->SetContentSize(kHeadSize);
  const auto canvas = engine::Create<engine::RenderTexture>(size);
  canvas->Render(*group);
  return canvas->MakeFrame();
}

}  // namespace

// The path is returned whether or not a file is there, so callers must check it themselves.
std::string JxTool::GetNetHeadImagePath(std::uint64_t userId, bool refresh) {
  const std::string path = fmt::format("{}{}.png", HeadFolder("NetHead/"), userId);
  if (refresh) RefreshWhenStale(path, userId, SocialType::None, "");
  return path;
}

std::string JxTool::GetSocialHeadImagePath(SocialType type, const std::string& socialId, std::uint64_t userId,
                                           bool refresh) {
  // The id becomes a file name, so one with separators or two dots could lead out of the folder.
  if (type == SocialType::None || !IsPlainName(socialId)) return {};
  const std::string path = HeadFolder(type == SocialType::Facebook ? "FacebookHead/" : "") + socialId + ".png";
  // Without a refresh the path comes back unchecked; with one, it is empty unless a readable
  // picture format is found there.
  if (!refresh) return path;
  RefreshWhenStale(path, userId, type, socialId);
  return IsPicture(path) ? path : "";
}

std::string JxTool::GetCustomHeadNameWithId(std::uint64_t userId, int headId) {
  auto* document = Port<UserDocPort>::Get();
  if (!document) return {};
  const UserDocPort::Player player = document->GetPlayer();
  const bool isPlayer = userId == player.userId;
  // The player's own upload is known from a flag. For others a negative head id marks it, so -3
  // may have an upload and 3 has none, and the user must be known to the document.
  const bool uploaded = isPlayer ? player.hasUploadedHead : headId < 0 && document->KnowsUser(userId);
  if (!uploaded) return {};
  // The player's own file is not downloaded again; those of others are refreshed when stale.
  const std::string path = GetNetHeadImagePath(userId, !isPlayer);
  return IsPicture(path) ? path : "";
}

Ref<SpriteFrame> JxTool::GetHeadWithId(std::int64_t userId, std::int8_t sex, std::int8_t headKind, std::int8_t headId,
                                       bool light) {
  return PutHeadTogether(ChooseHead(userId, sex, headKind, headId, light));
}

// Picks the parts without rendering, so that they can be compared by LooksLike before
// PutHeadTogether does the costly drawing.
JxTool::HeadParts JxTool::ChooseHead(std::int64_t userId, std::int8_t sex, std::int8_t headKind, std::int8_t headId,
                                     bool light) {
  Portrait portrait = ChoosePortrait({userId, sex, headKind, headId});
  SpriteFrame* frame =
      engine::FrameCache::Get().Find(fmt::format("HeadFrame_{}{}", portrait.frameLevel, light ? "_Light.png" : ".png"));
  return {.portrait = std::move(portrait.picture), .frame = frame};
}

// Without a frame the bare portrait is returned, and without a portrait null.
Ref<SpriteFrame> JxTool::PutHeadTogether(const HeadParts& parts) {
  return parts.frame && parts.portrait ? Compose(parts.frame, parts.portrait) : parts.portrait;
}

// Two frame objects count as the same when they show the same rectangle of the same texture. Two
// nulls match, but a null and a picture do not.
bool JxTool::HeadParts::LooksLike(const HeadParts& other) const {
  const auto same = [](const SpriteFrame* one, const SpriteFrame* another) {
    return one == another ||
           (one && another && one->GetTexture() == another->GetTexture() && one->GetRect() == another->GetRect());
  };
  return same(portrait, other.portrait) && same(frame, other.frame);
}

Ref<SpriteFrame> JxTool::RandUserHead(bool light) {
  auto* document = Port<UserDocPort>::Get();
  const std::vector<UserHead> users = document ? document->GetKnownHeads() : std::vector<UserHead>();
  // The empty list is handled first, since the remainder by a size of zero is undefined.
  const UserHead user = users.empty() ? UserHead() : users[lrand48() % users.size()];
  return GetHeadWithId(user.userId, user.sex, user.headKind, user.headId, light);
}

// Runs the drawing of a real head once on a single white pixel. The result is dropped, as only the
// work done by the renderer counts.
void JxTool::PrepareHeads() {
  // Mipmapped, as the cache's pictures are: software GL makes pipelines for each way of sampling. Not clear, or the
  // renderer would leave its quads out.
  const auto picture = engine::Create<engine::Texture>(engine::Image(1, 1, engine::color::kWhite));
  picture->SetMipmapped(true);
  const auto frame = engine::Create<SpriteFrame>(picture);
  Compose(frame, frame);
}

bool JxTool::haveNewFamousImg(std::uint64_t userId) {
  auto* data = Port<SystemDataPort>::Get();
  const std::string seen = engine::Settings::Get().GetString(fmt::format("ownFamous{}", userId));
  // Compares counts, not ids: with "3,7" saved and three portraits owned, 2 is less than 3 and
  // there is something new. Without the data port the answer is false.
  return data && explodeInt(",", seen).size() < data->CountOwnedPortraits();
}
