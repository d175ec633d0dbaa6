#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "framework/resources/ResAutoPool.h"

// The style of one run of a notice. Only colour and size change what is drawn.
struct StringFormat {
  engine::Color color = engine::color::kWhite;
  std::string fontName;
  float size = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  bool link = false;
};

// The bar near the top of the screen through which the servers' notices run from right to left. Later notices queue up
// behind the one that shows, and the bar goes when the last has left.
class NoticeLayer : public engine::Layer, public ResAutoPool {
 public:
  // `text` is GBK, with the bracket tags of Markup.h. An empty one is ignored.
  static void showNotice(std::string_view text);
  static void deleteNotice();

  void Init();
  void appendNewNoticeMsg(std::string_view text);

 private:
  static StringFormat GetSelectionCharFormat();
  void parseStringRunAction(std::string_view text);
  void StringToStringFormat(std::string_view text);
  void appendUIStringWithFormat(std::string_view run, const StringFormat& format);
  void MoveEnd(engine::Node& line);
  // From the bar's left edge to the right end of the current line.
  float DistanceLeft() const;

  engine::Node* clip_ = nullptr;
  engine::Node* line_ = nullptr;  // The one that is being extended, as wide as its labels.
};
