#include "data/document/UserRecords.h"

#include "framework/base/Charset.h"

std::string UserDocBaseInfo::ShownName() const { return charset::GbkToUtf8(name.View()); }

void UserDocBaseInfo::SetIdentity(UserId id, const MPMSG::UserName& sentName, MPMSG::Portrait portrait) {
  userId = id;
  name = sentName.View();
  face = static_cast<std::int8_t>(portrait.face);
  sex = portrait.sexAndHead.Sex();
  headKind = portrait.sexAndHead.HeadKind();
}

bool DocCheckInfo::isValid(const DocCheckInfo& reader) const {
  const auto shares = [&](auto text) {
    return !(reader.*text).Empty() && (reader.*text).View() == (this->*text).View();
  };
  const auto isAnonymous = [](const DocCheckInfo& device) { return device.wifiMac.Empty() && device.imei.Empty(); };
  return userId == reader.userId && (shares(&DocCheckInfo::identity) || shares(&DocCheckInfo::wifiMac) ||
                                     shares(&DocCheckInfo::imei) || isAnonymous(reader) || isAnonymous(*this));
}
