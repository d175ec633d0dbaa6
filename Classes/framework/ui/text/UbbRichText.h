#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/text/RichText.h"

struct UbbTextConfig {
  std::string text;
  int fontSize = 10;
  bool bold = false;
  engine::Color color = engine::color::kWhite;

  bool operator==(const UbbTextConfig&) const = default;
};

// Either a name or a size; only a named image is shown.
struct UbbImgConfig {
  std::string name;
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  bool operator==(const UbbImgConfig&) const = default;
};

struct UbbNewLineConfig {
  bool operator==(const UbbNewLineConfig&) const = default;
};

using UbbConfig = std::variant<UbbTextConfig, UbbImgConfig, UbbNewLineConfig>;

// Rich text from the bracket tags of Markup.h, in the current language's font. [size=1] to [size=7] are steps from 11
// to 29 points, and larger numbers are points. Only a newline just before an opening tag or just after a closing one
// breaks the line; any other is dropped.
//
// Give it a width with SetWrapWidth, then Format it or wait for its layout callback.
class UbbRichText : public engine::RichText {
 public:
  using Configs = std::vector<UbbConfig>;

  static engine::Ref<UbbRichText> create();
  static engine::Ref<UbbRichText> createWithUbbString(std::string_view text);
  static engine::Ref<UbbRichText> createWithUbbConfigs(const Configs& configs);

  static Configs parseUbbString(std::string_view text);
  // Appends a text element for each non-empty piece between newlines.
  static void splitTextConfig(const UbbTextConfig& config, Configs& configs);
  // Appends a line break if `rest`, the source from some place on, is a newline followed by something.
  static bool addNewLineConfig(std::string_view rest, Configs& configs);
  // Runs the parser over three samples, for stepping through it in a debugger.
  static void test();

 private:
  void Append(const UbbTextConfig& config, int tag);
  void Append(const UbbImgConfig& config, int tag);
  void Append(const UbbNewLineConfig& /*config*/, int /*tag*/) { AddLineBreak(); }
};
