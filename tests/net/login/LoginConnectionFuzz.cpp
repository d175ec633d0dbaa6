// A row of messages for the login connection. Each is a byte that picks its id, a byte of length in fives, and a body.
#include "framework/base/Deployment.h"
#include "net/login/LoginSocket.h"

namespace {

using enum MPMSG::MsgId;

constexpr std::array kIds = {MGI, UIF, ERR, TYP, VER,  LTM, LDC, RMG, AFF, PTI, PCI, SVE, RDC, MAI, MCI,
                             PCH, UGI, GME, RPA, RUCG, UPL, GSI, GSU, MUM, RCW, RCH, RCA, RPT, RPD, SPC,
                             COP, DCP, UGC, ADC, DOR,  FIN, FSI, RFB, FAT, FDL, FFA, FFD, FFM, FFS, RUM};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Deployment::Set("device.network", "-1");
  // Without a key no file is read or written.
  for (const char* key : {"key.account", "key.document", "key.servers", "key.props", "key.cues"})
    Deployment::Set(key, "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto connection = engine::Create<LoginSocket>(AccountInfo{});
  wire::Reader input({data, size});
  while (const auto head = input.Read<std::array<std::uint8_t, 2>>()) {
    const std::size_t length = std::min<std::size_t>((*head)[1] * 5, input.Rest().size());
    connection->DisPatchMessage(MPMSG::EncodeRaw(kIds[(*head)[0] % kIds.size()], *input.Take(length)));
  }
  return 0;
}
