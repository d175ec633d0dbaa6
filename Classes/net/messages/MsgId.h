#pragma once

#include <cstdint>

namespace MPMSG {

// The first word of every message. The record of id X is MsgX. Where request and reply share an id but not a layout,
// the request's record is MsgXRequest.
enum class MsgId : std::uint32_t {
  None = 0,

  // Logging in, on every server
  ULG = 4098,
  UIF = 4099,
  ULF = 4100,
  UPC = 4107,
  ERR = 4108,
  AFF = 5380,

  // Login server: the session
  LOG = 4112,
  MGI = 4247,
  GFG = 4259,
  LPI = 4317,
  LLS = 5376,
  GSV = 5377,
  LTM = 5379,
  VER = 5382,
  MBI = 5384,
  MCI = 5387,
  LDC = 5388,

  // Login server: catalogues
  TYP = 4097,
  SVE = 4144,
  PTI = 4158,
  PCI = 4270,
  QDC = 4291,
  RDC = 4292,
  MAI = 4312,

  // Login server: the player
  UGQ = 4117,
  UGI = 4118,
  QMG = 4121,
  RMG = 4122,
  UPL = 4157,
  GSI = 4160,
  GSU = 4161,
  MUM = 4212,
  GME = 4222,
  QPA = 4233,
  RPA = 4234,
  TST = 4253,
  GUCG = 4308,
  RUCG = 4309,
  SPS = 4313,
  PCH = 6400,

  // Login server: store and mini games
  BPT = 4159,
  BPD = 4189,
  RPD = 4190,
  RPT = 4192,
  MiniGame = 4207,  // Only ever named by an ERR, which refuses an LDO.
  DOR = 4208,
  LDO = 4215,
  SPC = 4271,
  DCP = 4293,
  COP = 4305,
  UGC = 4306,
  ADC = 4307,

  // Login server: friends, challenges and ranks
  FDL = 4178,
  FFA = 4179,
  FFM = 4180,
  FSE = 4184,
  FSI = 4185,
  FLT = 4186,
  FIN = 4187,
  FFS = 4188,
  QUM = 4193,
  RUM = 4194,
  FFD = 4196,
  FAT = 4226,
  FBF = 4254,
  RFB = 4255,
  GCW = 4318,
  RCW = 4319,
  GCH = 4320,
  RCH = 4321,
  GCA = 4322,
  RCA = 4323,

  // Room server
  RER = 8784,
  RoomFlags = 8785,
  LGN = 8786,
  RoomAccepted = 8787,
  PropsChanged = 8790,
  RoomEntered = 8792,
  MatchUserCount = 8795,
  MCE = 8796,
  SIT = 9472,
  STD = 9473,
  MST = 9474,
  RLG = 9475,
  SeatResult = 9485,
  STB = 9488,

  // Table server
  QII = 4105,
  RLA = 4167,
  GAM = 8192,
  GST = 8194,
  GDF = 8195,
  UAT = 8196,
  GAT = 8197,
  Step = 8198,
  RUL = 8199,
  MIL = 8200,
  LGS = 8203,
  CHT = 8204,
  CHE = 8205,
  SSY = 8211,
  CSY = 8212,
  AGG = 8213,
  AWA = 8797,
  BUY = 8798,
  USE = 8799,
  TableValue = 8801,
  GLG = 9477,
  RunAway = 9478,
  OLG = 9479,
  QuitObserver = 9480,
  MCT = 9482,
  MIR = 9486,
};

}  // namespace MPMSG
