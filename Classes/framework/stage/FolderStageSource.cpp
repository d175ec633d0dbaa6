/*
 * Puts itself into the StageFileSource port and restores the earlier source when destroyed, so
 * nested ones must end in reverse order.
 */
#include "framework/stage/FolderStageSource.h"

#include "engine/io/FileIo.h"
#include "framework/base/Port.h"

FolderStageSource::FolderStageSource(std::filesystem::path root)
    : root_(std::move(root)), previous_(Port<StageFileSource>::Get()) {
  Port<StageFileSource>::Wire(this);
}

FolderStageSource::~FolderStageSource() { Port<StageFileSource>::Wire(previous_); }

std::string FolderStageSource::ReadResource(const std::string& path) {
  // A file that cannot be read looks the same as an empty one.
  return engine::ReadWholeFile(root_ / path).value_or("");
}
