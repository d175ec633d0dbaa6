#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class SharedGl;
class TextureUploads;

// A picture in GL, as a worker put it there.
struct UploadedTexture {
  unsigned glName = 0;
  bool mipmapped = false;
};

// A picture on its way to GL.
class PendingUpload {
 public:
  PendingUpload() = default;
  PendingUpload(std::future<UploadedTexture> done, std::weak_ptr<TextureUploads> uploads)
      : done_(std::move(done)), uploads_(std::move(uploads)) {}

  bool IsValid() const { return done_.valid(); }
  // Hurries the worker along, since the frame cannot go on without it.
  UploadedTexture Wait();
  // Null once the worker has stopped.
  std::shared_ptr<TextureUploads> GetWorker() const { return uploads_.lock(); }

 private:
  std::future<UploadedTexture> done_;
  std::weak_ptr<TextureUploads> uploads_;
};

// Puts pictures in GL on a thread of its own, in a context that shares them with the main thread's, so that no frame
// waits while software GL takes in a large picture. GL lets one context at a time touch textures, so the worker takes
// one picture after each frame that is shown, as the frame loop rests, unless the main thread waits for one; a large
// one goes in bands of rows, so that a frame drawn meanwhile waits for one band at most. Its worker frees the pixels it
// was given, and deletes the textures let go of, one after each frame, as freeing a large one takes software GL a few
// milliseconds. Any thread may ask.
class TextureUploads : public std::enable_shared_from_this<TextureUploads> {
 public:
  // Null when the context cannot be used on a worker.
  static std::shared_ptr<TextureUploads> Start(std::unique_ptr<SharedGl> gl);
  explicit TextureUploads(std::unique_ptr<SharedGl> gl);
  // Uploads what was asked for, then stops.
  ~TextureUploads();

  // `pixels` are premultiplied. A mipmapped picture without its smaller levels gets them made on the worker.
  PendingUpload Upload(Image pixels, std::vector<Image> smaller, bool mipmapped);
  // On the main thread, when a frame has been shown.
  void OnFrameShown();
  // Lets the worker go on until nothing is left.
  void Hurry();
  // Whether nothing is asked for or under way. Textures still to delete do not count.
  bool IsIdle();
  // Deletes a texture that nothing draws any more.
  void Delete(unsigned glName);

 private:
  struct Job {
    Image pixels;
    std::vector<Image> smaller;
    bool mipmapped = false;
    std::promise<UploadedTexture> done;
  };

  // What the worker does in one go: at most one texture out and one picture in.
  struct Turn {
    unsigned deletion = 0;
    std::optional<Job> job;
  };

  void Work();
  bool TakeTurn(Turn& turn);
  void Run(Job job);
  unsigned PutInGl(const Image& pixels, const std::vector<Image>& smaller, bool mipmapped);
  bool IsHurried();
  void Finish(std::promise<UploadedTexture> done, UploadedTexture uploaded);

  std::unique_ptr<SharedGl> gl_;
  std::promise<bool> started_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::deque<unsigned> deletions_;
  bool mayTakeOne_ = false;
  bool hurried_ = false;
  bool working_ = false;
  bool stopping_ = false;
  bool npot_ = false;  // Whether smaller levels of any size are allowed.
  std::thread worker_;
};

}  // namespace engine
