#pragma once

#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "framework/ui/modal/ModalLayer.h"
#include "framework/web/HttpRequestProtocol.h"

// The body of the three forms for game accounts: a titled box, rows from the top down, and buttons.
class AccountForm : public ModalLayerEx {
 public:
  void BtClose();

 protected:
  struct Layout {
    std::string_view titleKey;
    engine::Size box;
    float rise = 0;  // Above the middle of the screen.
    float firstRowY = 0;
    float captionSize = 0;
  };

  enum class ButtonColor { Green, Blue };

  // Chinese captions are short, and so can be larger.
  static float CaptionSizeForLanguage();

  void BuildFrame(const Layout& layout);
  engine::EditBox* AddNameRow(const std::string& placeholder);
  engine::EditBox* AddPasswordRow(std::string_view name, std::string_view captionKey, const std::string& placeholder);
  // `offset` is from the middle of the box's lower edge.
  void AddButton(std::string_view name, engine::Vec2 offset, ButtonColor color, std::string_view textKey,
                 engine::Callback onPress);

 private:
  engine::EditBox* AddRow(std::string_view name, std::string_view captionKey, const std::string& placeholder);

  engine::Node* box_ = nullptr;
  engine::Menu* menu_ = nullptr;
  float nextRowY_ = 0;
  float captionSize_ = 0;
};

// A form of three rows that is sent to the web server, behind a waiting dialog.
class WebAccountForm : public AccountForm, public HttpRequestProtocol {
 protected:
  static constexpr char kResultTag[] = "MODEAL_TAG_TIP_REGINVALID";

  struct Request {
    const char* mark;
    const char* path;
    const char* dialogTag;
    const char* dialogTextKey;
  };

  // With the button that sends it.
  void BuildFrame(std::string_view titleKey, float captionSize, engine::Callback onSubmit);
  void Post(const Request& request, const std::string& form, engine::Callback onTimeOut);
  // Closes the waiting dialog, unless the request failed: that is left to its time-out.
  static bool TakeReply(const Request& request, const std::string& mark, const std::string& body);
  static void ShowFailure(std::string_view textKey);
};
