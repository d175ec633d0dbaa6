/*
 * Builds expected bodies and checks a message against one in both directions, then feeds the
 * decoder damaged copies of that body.
 */
#include "tests/net/messages/Pin.h"

namespace test {

wire::Bytes Body(std::size_t size, std::initializer_list<At> fields) {
  wire::Bytes body(size);
  for (const At& field : fields) {
    for (std::size_t i = 0; i < field.bytes.size(); ++i) body.at(field.offset + i) = field.bytes[i];
  }
  return body;
}

void CheckRecord(std::uint32_t id, const wire::Bytes& body, const wire::Bytes& written, Rewrite rewrite) {
  SCOPED_TRACE("message " + std::to_string(id));
  wire::Bytes message = Body(8, {{0, id}});
  wire::AppendBytes(message, body);
  ASSERT_EQ(written.size(), message.size());
  // The 8 is the message head, so the number shown is an offset in the body; a negative one means
  // the head differs.
  ASSERT_EQ(std::ranges::mismatch(written, message).in1 - written.begin() - 8, std::ssize(body))
      << "first wrong offset";
  EXPECT_EQ(rewrite(body), message);
  for (std::size_t at = 0; at < body.size(); ++at) {
    ASSERT_EQ(rewrite(wire::Bytes(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(at))), std::nullopt) << at;
    wire::Bytes huge = body;
    // Eight bytes cover a count and the size beside it; near the end fewer are left.
    std::fill_n(&huge[at], std::min<std::size_t>(8, body.size() - at), 0xFF);
    ASSERT_LE(rewrite(huge).value_or(wire::Bytes{}).size(), message.size()) << at;
  }
}

}  // namespace test
