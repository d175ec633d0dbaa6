#include "engine/render/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/FrameCache.h"

namespace engine {
namespace {

constexpr int kBands = 3;

// Along one axis, where the three bands begin and end in the picture and in the content.
struct Cuts {
  std::array<float, kBands + 1> picture, content;
};

Cuts Cut(float pictureLength, float middleFrom, float middleTo, float contentLength) {
  // Insets that reach past the picture still leave something to stretch.
  const float leastMiddle = std::min(1.0f, pictureLength);
  const float from = std::clamp(middleFrom, 0.0f, pictureLength - leastMiddle);
  const float to = std::min(std::max(middleTo, from + leastMiddle), pictureLength);
  const float caps = from + pictureLength - to;
  const float shrink = caps > contentLength ? contentLength / caps : 1;
  return {{0, from, to, pictureLength},
          {0, from * shrink, contentLength - (pictureLength - to) * shrink, contentLength}};
}

Rect Cell(const std::array<float, kBands + 1>& xs, const std::array<float, kBands + 1>& ys, int column, int row) {
  return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

NineSlice::NineSlice() {
  SetCascadeColor(true);
  SetCascadeOpacity(true);
}

bool NineSlice::Init(std::string_view picture, Size size, const Rect& capInsets) {
  return Init(picture.empty() ? nullptr : FindPicture(picture), size, capInsets);
}

bool NineSlice::Init(Ref<SpriteFrame> frame, Size size, const Rect& capInsets) {
  SetFrame(std::move(frame));
  SetCapInsets(capInsets);
  if (size != Size()) SetContentSize(size);
  return true;
}

void NineSlice::SetContentSize(Size size) {
  sized_ = true;
  PictureNode::SetContentSize(size);
}

void NineSlice::OnFrameChanged() {
  if (!sized_) PictureNode::SetContentSize(GetPictureSize());
}

// An edge squeezed along its length would be read from a smaller level, and so be blurred across its width too.
Material NineSlice::GetMaterial() const {
  Material material = PictureNode::GetMaterial();
  material.sharp = GetWidth() < GetPictureSize().width || GetHeight() < GetPictureSize().height;
  return material;
}

// From the picture's bottom left.
Rect NineSlice::StretchedMiddle() const {
  const Size picture = GetPictureSize();
  if (capInsets_ == Rect()) return Rect::Around(picture.Center(), picture / kBands);
  return {Vec2(capInsets_.x, picture.height - capInsets_.MaxY()), capInsets_.GetSize()};
}

void NineSlice::DrawPicture(Renderer& renderer, const Affine& toWorld, Color color) {
  if (GetContentSize().IsEmpty() || GetPictureSize().IsEmpty()) return;
  const Rect middle = StretchedMiddle();
  const Cuts across = Cut(GetPictureSize().width, middle.MinX(), middle.MaxX(), GetWidth());
  const Cuts up = Cut(GetPictureSize().height, middle.MinY(), middle.MaxY(), GetHeight());
  for (int row = 0; row < kBands; ++row) {
    for (int column = 0; column < kBands; ++column) {
      DrawPart(renderer, Cell(across.picture, up.picture, column, row), Cell(across.content, up.content, column, row),
               toWorld, color);
    }
  }
}

}  // namespace engine
