/*
 * Gives each sealed file its path and its key in one place, so that reading and writing the same
 * data use the same pair. The document has a path for each user; the other functions take no user.
 */
#include "data/document/DataFiles.h"

#include "data/UserDocData.h"
#include "engine/services/Files.h"
#include "framework/base/Deployment.h"

namespace files {
namespace {

// The name is joined on directly, so WritablePath has to end in a separator.
std::string Writable(const char* name) { return engine::Files::Get().WritablePath() + name; }

}  // namespace

SealedFile Accounts() {
  return {UserDocData::GetAccountFileFullName("DocAccount.data"),
          Deployment::Text("key.account", "D2B9F04C-8E13-4C5D-9A2F-1B7E60D3C948")};
}

SealedFile Document(std::uint64_t user) {
  return {UserDocData::GetDocFileFullName(user),
          Deployment::Text("key.document", "7F2E9D1B-4A6C-4E3D-C5D0-9C31B28E6F47")};
}

SealedFile ServerList() {
  return {Writable("DocServer.data"), Deployment::Text("key.servers", "5D1C7E3A-9F60-4B2D-A7E4-3C8D9F16B0A2")};
}

SealedFile PropCache() {
  return {Writable("DocPti.data"), Deployment::Text("key.props", "3F9E2B7D-8C14-4D6A-B3F8-91E6C2A0D457")};
}

SealedFile CueCache() {
  return {Writable("DocPci.data"), Deployment::Text("key.cues", "E7B4D91F-2C63-4A8E-9D05-6B1F3E7C4A29")};
}

}  // namespace files
