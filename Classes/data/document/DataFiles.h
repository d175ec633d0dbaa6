#pragma once

// Every encrypted file in the writable folder, with its key.

#include "data/saving/SaveQueue.h"

namespace files {

SealedFile Accounts();
SealedFile Document(std::uint64_t user);
SealedFile ServerList();
SealedFile PropCache();
SealedFile CueCache();

}  // namespace files
