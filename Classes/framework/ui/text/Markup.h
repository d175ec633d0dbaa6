#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The bracket tags of help pages and server notices: "[color=#ff0000]red[/color] and [b]bold[/b]".
//
// A tag that is malformed, or that does not close the innermost open one, is ordinary text. Between [d] and [/d] tags
// are ordinary text too: [d=N] needs N closing tags (-1: it never ends), and [d=N,M] still honours the tags whose bit
// is set in M.
namespace markup {

// The value is the tag's bit in the mask of [d=N,M].
enum class Tag { Image, Color, Font, Size, Bold, Italic, Underline, Strikethrough, Link };

struct Token {
  enum class Kind {
    Text,     // `text`, never empty
    Open,     // `tag`, with its argument in `text` and, for a colour or size, in `number`
    Close,    // `tag`
    Image,    // [/img], with what it encloses in `text`
    RawEdge,  // the start or end of a stretch of literal text
  };

  Kind kind = Kind::Text;
  Tag tag = Tag::Image;
  std::string_view text = {};
  std::int64_t number = 0;
};

// The tokens point into `source`.
std::vector<Token> Scan(std::string_view source);

struct ImageSize {
  std::uint32_t width = 0;
  std::optional<std::uint32_t> height;
};

// Reads "W" or "W,H"; nothing for any other content of an image tag.
std::optional<ImageSize> ParseImageSize(std::string_view content);

}  // namespace markup
