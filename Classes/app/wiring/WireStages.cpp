/*
 * Lets the stage code read its files through engine::Files, by wiring a StageFileSource that
 * passes each path on.
 */
#include "app/Wiring.h"
#include "engine/core/Immortal.h"
#include "engine/services/Files.h"
#include "framework/base/Port.h"
#include "framework/stage/ports/StageFileSource.h"

namespace {

struct SearchPathSource final : StageFileSource {
  // A file that can't be read gives the same empty string as an empty file.
  std::string ReadResource(const std::string& path) override { return engine::Files::Get().Read(path).value_or(""); }
};

}  // namespace

void WireStages(LaunchSteps& /*steps*/) { Port<StageFileSource>::Wire(&engine::Immortal<SearchPathSource>()); }
