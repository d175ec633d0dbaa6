#pragma once

#include <filesystem>

#include "framework/stage/ports/StageFileSource.h"

// For programs without the engine: while it lives, stage files are read from the resource tree at `root`.
class FolderStageSource final : public StageFileSource {
 public:
  explicit FolderStageSource(std::filesystem::path root);
  ~FolderStageSource();
  FolderStageSource(const FolderStageSource&) = delete;
  FolderStageSource& operator=(const FolderStageSource&) = delete;

  std::string ReadResource(const std::string& path) override;

 private:
  std::filesystem::path root_;
  StageFileSource* previous_;
};
