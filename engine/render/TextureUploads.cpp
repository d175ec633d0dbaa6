#include "engine/render/TextureUploads.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/platform/Display.h"
#include "engine/render/GlPipeline.h"
#include "engine/render/Texture.h"

namespace engine {

UploadedTexture PendingUpload::Wait() {
  using namespace std::chrono_literals;
  if (done_.wait_for(0s) != std::future_status::ready) {
    if (const auto uploads = uploads_.lock()) uploads->Hurry();
  }
  return done_.get();
}

std::shared_ptr<TextureUploads> TextureUploads::Start(std::unique_ptr<SharedGl> gl) {
  if (!gl) return nullptr;
  auto uploads = std::make_shared<TextureUploads>(std::move(gl));
  return uploads->started_.get_future().get() ? uploads : nullptr;
}

TextureUploads::TextureUploads(std::unique_ptr<SharedGl> gl) : gl_(std::move(gl)), worker_([this] { Work(); }) {}

TextureUploads::~TextureUploads() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

PendingUpload TextureUploads::Upload(Image pixels, std::vector<Image> smaller, bool mipmapped) {
  Job job{std::move(pixels), std::move(smaller), mipmapped, {}};
  auto done = job.done.get_future();
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return {std::move(done), weak_from_this()};
}

void TextureUploads::OnFrameShown() {
  {
    const std::lock_guard lock(mutex_);
    mayTakeOne_ = true;
  }
  wake_.notify_one();
}

void TextureUploads::Hurry() {
  {
    const std::lock_guard lock(mutex_);
    hurried_ = true;
  }
  wake_.notify_one();
}

void TextureUploads::Delete(unsigned glName) {
  {
    const std::lock_guard lock(mutex_);
    deletions_.push_back(glName);
  }
  wake_.notify_one();
}

bool TextureUploads::IsIdle() {
  const std::lock_guard lock(mutex_);
  return jobs_.empty() && !working_;
}

void TextureUploads::Work() {
  const bool current = gl_->MakeCurrent();
  if (current) npot_ = HasGlExtension("GL_OES_texture_npot");
  started_.set_value(current);
  if (current) {
    for (Turn turn; TakeTurn(turn);) {
      if (turn.deletion) glDeleteTextures(1, &turn.deletion);
      if (turn.job) Run(std::move(*turn.job));
    }
  }
  gl_->Release();
}

// Once stopping, it takes whatever is left without waiting for frames.
bool TextureUploads::TakeTurn(Turn& turn) {
  std::unique_lock lock(mutex_);
  if (jobs_.empty()) hurried_ = false;
  wake_.wait(lock,
             [this] { return stopping_ || ((!jobs_.empty() || !deletions_.empty()) && (mayTakeOne_ || hurried_)); });
  turn = {};
  if (!deletions_.empty()) {
    turn.deletion = deletions_.front();
    deletions_.pop_front();
  }
  if (!jobs_.empty()) {
    turn.job = std::move(jobs_.front());
    jobs_.pop_front();
    working_ = true;
  }
  mayTakeOne_ = false;
  return turn.deletion || turn.job;
}

namespace {

// Software GL holds one lock over the textures of every context that shares them while it copies pixels in, and the
// main thread takes that lock as it draws. A large picture therefore goes in a band of rows at a time, and
// `betweenBands` may let the lock go for long enough that a frame can take it.
void PutInBands(int level, const Image& image, const std::function<void()>& betweenBands) {
  constexpr int kBandBytes = 256 * 1024;
  const int width = image.GetWidth(), height = image.GetHeight();
  const int rows = std::max(1, kBandBytes / static_cast<int>(width * sizeof(Color)));
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  for (int top = 0; top < height; top += rows) {
    if (top > 0) betweenBands();
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, std::min(rows, height - top), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.Data() + static_cast<std::size_t>(top) * width);
  }
}

}  // namespace

unsigned TextureUploads::PutInGl(const Image& pixels, const std::vector<Image>& smaller, bool mipmapped) {
  const auto betweenBands = [this] {
    constexpr auto kPause = std::chrono::microseconds(200);
    // A frame that waits for the picture does not draw meanwhile.
    if (!IsHurried()) std::this_thread::sleep_for(kPause);
  };
  unsigned glName = 0;
  glGenTextures(1, &glName);
  glBindTexture(GL_TEXTURE_2D, glName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  PutInBands(0, pixels, betweenBands);
  if (mipmapped) {
    for (std::size_t level = 0; level < smaller.size(); ++level) {
      PutInBands(static_cast<int>(level) + 1, smaller[level], betweenBands);
    }
  }
  return glName;
}

bool TextureUploads::IsHurried() {
  const std::lock_guard lock(mutex_);
  return hurried_;
}

void TextureUploads::Run(Job job) {
  const bool mipmapped = job.mipmapped && npot_;
  if (mipmapped && job.smaller.empty()) job.smaller = Texture::SmallerLevels(job.pixels);
  const UploadedTexture uploaded{PutInGl(job.pixels, job.smaller, mipmapped), mipmapped};
  glBindTexture(GL_TEXTURE_2D, 0);
  // What another context is to use must be complete first.
  glFinish();
  Finish(std::move(job.done), uploaded);
}

// Idle before the picture is handed over, so that whoever has all of theirs sees it so.
void TextureUploads::Finish(std::promise<UploadedTexture> done, UploadedTexture uploaded) {
  {
    const std::lock_guard lock(mutex_);
    working_ = false;
  }
  done.set_value(uploaded);
}

}  // namespace engine
