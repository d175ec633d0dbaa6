// The windows that the online desk opens and later looks for.
#pragma once

namespace online_tag {

inline constexpr char kLeaving[] = "MODEAL_TAG_LOAD_QUITROOM";
inline constexpr char kReconnecting[] = "MODEAL_TAG_LOAD_GAMERECONNECT";
inline constexpr char kQuitQuestion[] = "MODEAL_TAG_MSG_ROBOTQUIT";
inline constexpr char kConnectionLost[] = "MODEAL_TAG_MSG_FAILRECONNECT";
inline constexpr char kSnookerRequest[] = "MODEAL_TAG_SNOOKERREQUEST";

}  // namespace online_tag
