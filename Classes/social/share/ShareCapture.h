// What every share card does with its picture.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace share {

// Draws the running scene at the visible size, with `hidden` hidden and `pictureOnly` shown for the drawing alone,
// and saves it as a JPEG of that name in the writable folder. Gives the file's full path, or an empty text when
// nothing could be saved; the nodes are as they were either way.
std::string CaptureScene(std::string_view file, std::initializer_list<engine::Node*> hidden,
                         std::initializer_list<engine::Node*> pictureOnly = {});

// Hands the platform a share of kind 3 with the picture at `path`; nothing for an empty path.
void SharePicture(const std::string& path, const std::string& title = {}, const std::string& text = {},
                  const std::string& link = {});

}  // namespace share
