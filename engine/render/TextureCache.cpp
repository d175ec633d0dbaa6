/*
 * Keeps loaded textures by name and feeds them from three sources: decoding on the spot, decodings
 * prefetched on workers, and a background loader that reports back later. Load tries the loaded
 * textures, then those set aside, then the prefetched ones, and reads the file last. Freshly
 * decoded pictures pass through Keep, which reports failures, turns mipmaps on and starts the work
 * that can precede the first drawing. Prefetch, Load and Remove share the keys made by
 * PrefetchKey, so a texture removed after being prefetched can still serve the next Load.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>

#include "engine/core/Background.h"
#include "engine/core/Problems.h"
#include "engine/platform/Display.h"
#include "engine/render/PictureLoader.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

Ref<Texture> ToTexture(std::optional<Image> image) { return image ? Create<Texture>(std::move(*image)) : nullptr; }

void ReportUnusable(std::string_view file) {
  if (Files::Get().Exists(file)) return ReportProblem("corrupt picture: " + std::string(file));
  ReportMissing("picture", file);
}

}  // namespace

TextureCache::TextureCache() = default;

// Defined here, where PictureLoader is a complete type, as the unique_ptr to it requires.
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::Get() {
  // Never destroyed, so that nothing is torn down at exit and callbacks that hold `this` stay
  // valid.
  static TextureCache* const cache = new TextureCache();
  return *cache;
}

Texture* TextureCache::Load(std::string_view file) {
  if (Texture* loaded = Find(file)) {
    if (!wanted_.empty()) wanted_.erase(PrefetchKey(file));  // Loaded as wished.
    return loaded;
  }
  if (!setAside_.empty()) {
    if (const auto aside = setAside_.find(PrefetchKey(file)); aside != setAside_.end()) {
      const Ref<Texture> texture = std::move(aside->second);
      setAside_.erase(aside);
      Add(file, texture);
      return texture;
    }
  }
  if (!prefetched_.empty()) {
    // An empty optional means the file was not prefetched, and reading goes on below. A null
    // texture inside means its decoding failed, which Keep reports without a second try.
    if (auto prefetched = TakePrefetched(file)) return Keep(file, std::move(*prefetched));
  }
  return Keep(file, Decode(Files::Get().Read(file).value_or("")));
}

// By the file's path, so that one file asked for by two names is decoded once.
std::string TextureCache::PrefetchKey(std::string_view file) {
  std::string path = Files::Get().Find(file);
  // A file that is not found still needs a key, so its name serves.
  return path.empty() ? std::string(file) : path;
}

void TextureCache::Prefetch(std::string_view file) {
  if (decodesLazily_) return;
  std::string key = PrefetchKey(file);
  if (Find(file)) {
    wanted_.insert(std::move(key));
    return;
  }
  if (prefetched_.contains(key) || setAside_.contains(key)) return;
  auto prefetched = std::make_shared<Prefetched>();
  // Captures copies of the name and of the uploads pointer, so that a worker touches no member of
  // the cache and outlasts the caller's string.
  prefetched->decode = [file = std::string(file), uploads = uploads_] {
    auto image = Image::Decode(Files::Get().Read(file).value_or(""));
    if (!image) return std::optional<Decoded>();
    image->Premultiply();
    std::vector<Image> smaller = Texture::SmallerLevels(*image);
    BlankBlocks blank(*image);
    if (!uploads) return std::optional<Decoded>(Decoded{std::move(*image), std::move(smaller), std::move(blank)});
    // Taken before the image is moved into the upload.
    const Size pixelSize(image->GetWidth(), image->GetHeight());
    auto uploaded = uploads->Upload(std::move(*image), std::move(smaller), true);
    return std::optional<Decoded>(
        Decoded{.blank = std::move(blank), .pixelSize = pixelSize, .uploaded = std::move(uploaded)});
  };
  RunInBackground([prefetched] { prefetched->Run(); });
  prefetched_.emplace(std::move(key), std::move(prefetched));
}

// What the decoding holds, the uploads among it, is let go before anyone sees it done.
void TextureCache::Prefetched::Run() {
  // Whichever of the worker and the loading thread comes first decodes; the other waits here until
  // the result is there.
  std::call_once(once, [this] { result = std::exchange(decode, {})(); });
  done = true;
}

void TextureCache::Prefetched::Drop() {
  // Uses up the same flag as Run, so a worker that comes later finds nothing to do.
  std::call_once(once, [this] { decode = {}; });
  done = true;
}

std::optional<Ref<Texture>> TextureCache::TakePrefetched(std::string_view file) {
  const auto found = prefetched_.find(PrefetchKey(file));
  if (found == prefetched_.end()) return std::nullopt;
  const std::shared_ptr<Prefetched> prefetched = std::move(found->second);
  prefetched_.erase(found);
  prefetched->Run();
  // Once Run has returned no worker touches the result again, so it can be moved out without a
  // lock.
  std::optional<Decoded> decoded = std::move(prefetched->result);
  if (!decoded) return nullptr;
  if (decoded->uploaded.IsValid()) {
    return Create<Texture>(decoded->pixelSize, std::move(decoded->uploaded), std::move(decoded->blank));
  }
  return Create<Texture>(std::move(decoded->pixels), Texture::Premultiplied{}, std::move(decoded->smaller),
                         std::move(decoded->blank));
}

Ref<Texture> TextureCache::Decode(std::string bytes) const {
  // Bytes that yield no PNG size are decoded at once even when decoding lazily, as the texture
  // needs its size from the start.
  const auto size = decodesLazily_ ? Image::PeekPngSize(bytes) : std::nullopt;
  return size ? Create<Texture>(std::move(bytes), *size) : ToTexture(Image::Decode(bytes));
}

Texture* TextureCache::Keep(std::string_view file, Ref<Texture> texture) {
  if (!texture) {
    ReportUnusable(file);
    return nullptr;
  }
  // Has to come before the next line, as both calls there look at the mipmap setting. For a
  // prefetched picture already on its way to GL, the upload call returns at once.
  texture->SetMipmapped(true);
  uploads_ ? texture->UploadInBackground(*uploads_) : texture->PrepareSmallerLevels();
  Add(file, texture);
  return texture;
}

bool TextureCache::IsPreparing() {
  const auto decoding = [](const auto& entry) { return !entry.second->IsDone(); };
  return std::ranges::any_of(prefetched_, decoding) || (uploads_ && !uploads_->IsIdle());
}

void TextureCache::OnFrameShown() {
  if (uploads_) uploads_->OnFrameShown();
}

void TextureCache::UploadInBackground(std::unique_ptr<SharedGl> gl) {
  uploads_ = TextureUploads::Start(std::move(gl));
  // Without an uploader, pictures go to GL when they are first bound.
  if (!uploads_) return;
  for (const auto& [name, entry] : textures_) entry.texture->UploadInBackground(*uploads_);
}

void TextureCache::LoadInBackground(std::string_view file, std::function<void(Texture*)> done) {
  const auto finish = [done = std::move(done)](const Ref<Texture>& texture) {
    if (done) done(texture);
  };
  if (decodesLazily_ || Find(file)) {
    // Posted even for a loaded picture, so that `done` does not run before this call returns.
    return PostToMainThread([this, name = std::string(file), finish] { finish(Load(name)); });
  }
  if (!loader_) loader_ = std::make_unique<PictureLoader>();
  loader_->Load(std::string(file), [this, name = std::string(file), finish](std::optional<Image> image) {
    // A Load may have brought the same picture in while the worker decoded. Replacing it could
    // destroy a texture whose plain pointer was already handed out.
    Texture* loadedMeanwhile = Find(name);
    finish(loadedMeanwhile ? loadedMeanwhile : Keep(name, ToTexture(std::move(image))));
  });
}

// One file may be asked for by its name and by its full path.
TextureCache::Textures::const_iterator TextureCache::Locate(std::string_view file) const {
  // The exact name is tried first, as it spares the file search and the walk over all entries.
  if (const auto exact = textures_.find(file); exact != textures_.end()) return exact;
  const std::string path = Files::Get().Find(file);
  if (path.empty()) return textures_.end();
  return std::ranges::find_if(textures_, [&](const auto& entry) { return entry.second.path == path; });
}

Texture* TextureCache::Find(std::string_view file) const {
  const auto found = Locate(file);
  return found == textures_.end() ? nullptr : found->second.texture.Get();
}

void TextureCache::Add(std::string_view name, Ref<Texture> texture) {
  if (!texture) return;
  texture->SetName(std::string(name));
  textures_.insert_or_assign(std::string(name), Entry{std::move(texture), Files::Get().Find(name)});
}

void TextureCache::Remove(std::string_view file) {
  const auto found = Locate(file);
  if (found == textures_.end()) return;
  // Erasing the mark makes it count once: a second removal sets nothing aside unless the file is
  // prefetched again.
  if (std::string key = PrefetchKey(file); wanted_.erase(key)) {
    setAside_.insert_or_assign(std::move(key), found->second.texture);
  }
  textures_.erase(found);
}

void TextureCache::Clear() {
  // The loader goes first, then the prefetches, whose Drop waits for running workers and releases
  // their hold on the uploads. Textures go before uploads_, since their destructors may still wait
  // for an upload.
  loader_.reset();
  for (const auto& [path, prefetched] : prefetched_) prefetched->Drop();
  prefetched_.clear();
  wanted_.clear();
  setAside_.clear();
  textures_.clear();
  uploads_.reset();
}

}  // namespace engine
