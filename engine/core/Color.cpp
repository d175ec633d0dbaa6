/*
 * Prints colors; the unary plus makes each byte appear as a number, not a character.
 */
#include "engine/core/Color.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, Color color) {
  return out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine
