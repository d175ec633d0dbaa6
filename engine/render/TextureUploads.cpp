#include "engine/render/TextureUploads.h"

#include <GLES2/gl2.h>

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

bool TextureUploads::IsIdle() {
  const std::lock_guard lock(mutex_);
  return jobs_.empty() && !working_;
}

void TextureUploads::Work() {
  const bool current = gl_->MakeCurrent();
  if (current) npot_ = HasGlExtension("GL_OES_texture_npot");
  started_.set_value(current);
  if (current) {
    for (Job job; TakeJob(job);) Run(std::move(job));
  }
  gl_->Release();
}

bool TextureUploads::TakeJob(Job& job) {
  std::unique_lock lock(mutex_);
  if (jobs_.empty()) hurried_ = false;
  wake_.wait(lock, [this] { return stopping_ || (!jobs_.empty() && (mayTakeOne_ || hurried_)); });
  if (jobs_.empty()) return false;
  job = std::move(jobs_.front());
  jobs_.pop_front();
  mayTakeOne_ = false;
  working_ = true;
  return true;
}

void TextureUploads::Run(Job job) {
  const bool mipmapped = job.mipmapped && npot_;
  if (mipmapped && job.smaller.empty()) job.smaller = Texture::SmallerLevels(job.pixels);
  const UploadedTexture uploaded{Texture::PutInGl(job.pixels, job.smaller, mipmapped), mipmapped};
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
