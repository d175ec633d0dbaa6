/*
 * Reads and decodes picture files on a worker thread and hands the images to their receivers on
 * the main thread. Load queues a receiver in requests_ and its file name in files_; one worker
 * takes the names in order, so the request at the front belongs to the next image to arrive.
 */
#include "engine/render/PictureLoader.h"

#include "engine/core/Background.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Files.h"

namespace engine {

PictureLoader::PictureLoader() : worker_([this] { Work(); }) {}

PictureLoader::~PictureLoader() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void PictureLoader::Load(std::string file, Receiver receive) {
  requests_->push_back({std::move(receive), OutsideWork()});
  const std::lock_guard lock(mutex_);
  files_.push_back(std::move(file));
  wake_.notify_one();
}

std::optional<std::string> PictureLoader::WaitForFile() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return stopping_ || !files_.empty(); });
  // Stopping wins over waiting names, so the destructor's join waits for the file in hand at most.
  if (stopping_) return std::nullopt;
  std::string file = std::move(files_.front());
  files_.pop_front();
  return file;
}

void PictureLoader::Work() {
  GiveWayToFrames();
  while (const auto file = WaitForFile()) {
    auto image = Image::Decode(Files::Get().Read(*file).value_or(""));
    PostToMainThread([waiting = std::weak_ptr(requests_), image = std::move(image)]() mutable {
      const auto requests = waiting.lock();
      if (!requests) return;
      // Taken off the queue before the call, so a receiver may itself call Load.
      const Receiver receive = std::move(requests->front().receive);
      requests->pop_front();
      receive(std::move(image));
    });
  }
}

}  // namespace engine
