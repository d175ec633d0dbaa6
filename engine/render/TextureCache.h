#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class PictureLoader;
class SharedGl;

// Picture files by name, found along the search paths. Removing one leaves those who hold it unharmed.
class TextureCache {
 public:
  static TextureCache& Get();

  // Null, and reported, when the file is missing or corrupt.
  Texture* Load(std::string_view file);
  // Starts decoding a picture on a worker of its own, so that a Load in a later frame need not decode it; a Load
  // before the worker is done waits for that picture. Nothing when PNG files decode lazily. A picture loaded already
  // is set aside when it is removed, for that Load.
  void Prefetch(std::string_view file);
  // Decodes on a worker. `done` is called on the main thread in a later frame, with null on failure.
  void LoadInBackground(std::string_view file, std::function<void(Texture*)> done);
  // Whether prefetched pictures are still being decoded, or pictures are on their way to GL.
  bool IsPreparing();
  // Null unless it is loaded.
  Texture* Find(std::string_view file) const;
  void Add(std::string_view name, Ref<Texture> texture);
  void Remove(std::string_view file);
  // Also forgets the background loads under way.
  void Clear();
  std::size_t GetCount() const { return textures_.size(); }

  // For runs that seldom draw: PNG files are decoded only when drawn, and background loads take exactly one frame.
  void SetDecodesLazily(bool lazily) { decodesLazily_ = lazily; }
  // From now on, the pictures loaded or prefetched go to GL on a worker, and so do those loaded already. Nothing
  // without `gl`; Clear stops it.
  void UploadInBackground(std::unique_ptr<SharedGl> gl);
  // Lets the worker take the next picture to GL.
  void OnFrameShown();

 private:
  struct Entry {
    Ref<Texture> texture;
    std::string path;
  };
  using Textures = std::map<std::string, Entry, std::less<>>;

  TextureCache();
  ~TextureCache();
  Texture* Keep(std::string_view file, Ref<Texture> texture);
  Ref<Texture> Decode(std::string bytes) const;
  // Nothing unless the file was prefetched; then its texture, or null when it cannot be decoded.
  std::optional<Ref<Texture>> TakePrefetched(std::string_view file);
  static std::string PrefetchKey(std::string_view file);
  Textures::const_iterator Locate(std::string_view file) const;

  Textures textures_;  // By the name they were asked for.
  struct Decoded {
    Image pixels;  // Premultiplied; or else in GL already, or on its way there.
    std::vector<Image> smaller;
    BlankBlocks blank;
    Size pixelSize;
    PendingUpload uploaded;
  };
  // A decoding asked for ahead. Whoever needs it before a worker has started it decodes it there and then.
  struct Prefetched {
    void Run();
    // Lets a worker that had not started it skip it, and waits for one that had.
    void Drop();
    bool IsDone() const { return done.load(); }

    std::function<std::optional<Decoded>()> decode;
    std::once_flag once;
    std::optional<Decoded> result;
    std::atomic<bool> done = false;
  };
  std::map<std::string, std::shared_ptr<Prefetched>, std::less<>> prefetched_;
  std::set<std::string, std::less<>> wanted_;                  // Paths prefetched while loaded.
  std::map<std::string, Ref<Texture>, std::less<>> setAside_;  // Wanted, and removed since.
  std::unique_ptr<PictureLoader> loader_;
  std::shared_ptr<TextureUploads> uploads_;  // Shared with the workers that prefetch.
  bool decodesLazily_ = false;
};

}  // namespace engine
