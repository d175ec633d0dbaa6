// The share card of a solved puzzle stage: the table as the stage left it, the player and the stage's figures.
#pragma once

#include "framework/ui/UiKit.h"

class DecodeShare : public ModalLayerEx {
 public:
  static constexpr char kTag[] = "DecodeShare";
  static constexpr char kPicture[] = "screenShotFinal.jpg";  // not a resource
  static constexpr int kExplainTag = 99;

  // `picture` is a screenshot file of the stage and `crop` the table's part of it, in the picture's points from its
  // top left. `targetsLeft` and `shotsLeft` fill the explanation.
  static engine::Ref<DecodeShare> create(const std::string& picture, const engine::Rect& crop, bool success,
                                         const std::string& title, const std::string& text, const std::string& link,
                                         int targetsLeft, int shotsLeft);

  bool Init(const std::string& picture, const engine::Rect& crop, bool success, const std::string& title,
            const std::string& text, const std::string& link, int targetsLeft, int shotsLeft);
  void CancelMenuCallBack(const engine::Node& sender);
  void ShareMenuCallBack(const engine::Node& sender);
  void GetDeskImage(bool succeeded, const std::string& path);

  // The explanation of the figures, in the language that is set.
  static std::string Explanation(int targetsLeft, int shotsLeft);

 private:
  engine::Node* AddTable(const std::string& picture);

  engine::Rect crop_;
  engine::Menu* menu_ = nullptr;
  engine::Node* explanation_ = nullptr;
  bool success_ = false;
  std::string title_, text_, link_;
  int targetsLeft_ = 0;
  int shotsLeft_ = 0;
};
