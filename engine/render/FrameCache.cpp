/*
 * Loads sprite sheets into one table of frames by name, and keeps each sheet's own list of frames
 * so that the sheet can be taken out again or its names put back. A prefetch moves a file from
 * reading_ to read_ once its property list is parsed, and AddSheet then takes the parsed value
 * instead of reading the file. Workers change none of the maps: their results are posted to the
 * main thread and entered there. FindPicture tries the frames first and falls back on a whole
 * picture file.
 */
#include "engine/render/FrameCache.h"

#include "engine/core/Background.h"
#include "engine/core/Immortal.h"
#include "engine/core/Problems.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"

namespace engine {
namespace {

Rect ReadRect(const Value& frame) {
  const auto points = [&](std::string_view key) { return frame[key].AsFloat() / kPicturePixelsPerPoint; };
  return {points("x"), points("y"), points("width"), points("height")};
}

std::string TextureFileOf(std::string_view plistFile, const Value& sheet) {
  const std::string named = sheet["metadata"]["textureFileName"].AsString();
  if (!named.empty()) return Files::Beside(plistFile, named);
  // Without a named texture the picture shares the sheet's name: "ui/menu.plist" gives
  // "ui/menu.png".
  return std::string(plistFile.substr(0, plistFile.rfind('.'))) + ".png";
}

std::optional<Value> ReadSheetQuietly(std::string_view plistFile) {
  const auto text = Files::Get().Read(plistFile);
  auto sheet = text ? ParsePlist(*text) : std::nullopt;
  return sheet && sheet->Has("frames") ? sheet : std::nullopt;
}

std::optional<Value> ReadSheet(std::string_view plistFile) {
  if (auto sheet = ReadSheetQuietly(plistFile)) return sheet;
  Files::Get().Exists(plistFile) ? ReportProblem("corrupt sprite sheet: " + std::string(plistFile))
                                 : ReportMissing("sprite sheet", plistFile);
  return std::nullopt;
}

}  // namespace

FrameCache& FrameCache::Get() { return Immortal<FrameCache>(); }

bool FrameCache::AddSheet(std::string_view plistFile) {
  if (const auto loaded = sheets_.find(plistFile); loaded != sheets_.end()) {
    // A loaded sheet only puts back those of its names that are free at the moment; a name in use
    // keeps its frame.
    for (const auto& frame : loaded->second) frames_.try_emplace(frame->GetName(), frame);
    return true;
  }
  // The sheet is wanted now, so a prefetch still on its way loses its marker and its result will
  // be dropped.
  reading_.erase(std::string(plistFile));
  std::optional<Value> sheet;
  if (const auto read = read_.find(plistFile); read != read_.end()) {
    sheet = std::move(read->second);
    read_.erase(read);
  } else {
    sheet = ReadSheet(plistFile);
  }
  if (!sheet) return false;
  std::string pictureFile = TextureFileOf(plistFile, *sheet);
  Texture* texture = TextureCache::Get().Load(pictureFile);
  // Nothing has been entered as loaded yet, so after a failure a later AddSheet tries again from
  // the file.
  if (!texture) return false;
  pictureFiles_.insert_or_assign(std::string(plistFile), std::move(pictureFile));
  Frames& frames = sheets_[std::string(plistFile)];
  for (const auto& [name, description] : (*sheet)["frames"].AsMap()) {
    frames.push_back(Create<SpriteFrame>(texture, ReadRect(description), name));
    // The first holder of a name keeps it. The sheet's list has the frame all the same, ready for
    // when the name falls free.
    frames_.try_emplace(name, frames.back());
  }
  return true;
}

void FrameCache::PrefetchSheet(std::string_view plistFile) {
  if (sheets_.contains(plistFile) || reading_.contains(plistFile) || read_.contains(plistFile)) return;
  reading_.emplace(plistFile);
  // A large property list takes milliseconds to parse. What is missing or corrupt is reported by AddSheet.
  RunInBackground([file = std::string(plistFile), generation = generation_] {
    PostToMainThread([file, generation, sheet = ReadSheetQuietly(file)]() mutable {
      FrameCache& cache = Get();
      // The generation is tested first, so that a result from before a Clear cannot use up the
      // marker of a newer prefetch. The marker goes even when the read failed, which lets the
      // sheet be prefetched again.
      if (generation != cache.generation_ || !cache.reading_.erase(file) || !sheet) return;
      TextureCache::Get().Prefetch(TextureFileOf(file, *sheet));
      cache.read_.insert_or_assign(file, std::move(*sheet));
    });
  });
}

void FrameCache::RemoveSheet(std::string_view plistFile) {
  const auto sheet = sheets_.find(plistFile);
  if (sheet == sheets_.end()) return;
  for (const auto& frame : sheet->second) {
    // A name that now leads to another frame, through Add or from another sheet, is left alone.
    if (Find(frame->GetName()) == frame.Get()) Remove(frame->GetName());
  }
  // The sheet has to go before the loop below, or AddSheet would put its names straight back.
  sheets_.erase(sheet);
  pictureFiles_.erase(std::string(plistFile));
  // A name that two sheets share falls to the one that stays.
  for (const auto& [file, frames] : sheets_) AddSheet(file);
}

std::string FrameCache::PictureFileOf(std::string_view plistFile) const {
  if (const auto loaded = pictureFiles_.find(plistFile); loaded != pictureFiles_.end()) return loaded->second;
  const auto read = read_.find(plistFile);
  return read == read_.end() ? std::string() : TextureFileOf(plistFile, read->second);
}

SpriteFrame* FrameCache::Find(std::string_view name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second.Get();
}

void FrameCache::Add(std::string_view name, Ref<SpriteFrame> frame) {
  if (frame) frames_.insert_or_assign(std::string(name), std::move(frame));
}

void FrameCache::Remove(std::string_view name) { frames_.erase(std::string(name)); }

void FrameCache::Clear() {
  frames_.clear();
  sheets_.clear();
  pictureFiles_.clear();
  reading_.clear();
  read_.clear();
  ++generation_;
}

Ref<SpriteFrame> FindPicture(std::string_view name) {
  if (SpriteFrame* frame = FrameCache::Get().Find(name)) return frame;
  Texture* texture = TextureCache::Get().Load(name);
  return texture ? Create<SpriteFrame>(texture) : nullptr;
}

bool HasPicture(std::string_view name) {
  // A file counts by its presence alone, so this can be true for a picture that then fails to
  // load.
  return FrameCache::Get().Find(name) || TextureCache::Get().Find(name) || Files::Get().Exists(name);
}

}  // namespace engine
