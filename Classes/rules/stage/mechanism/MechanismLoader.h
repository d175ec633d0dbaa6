#pragma once

#include "framework/stage/StageXml.h"
#include "physics/CPoolBase.h"
#include "rules/stage/mechanism/CHeroMechanisms.h"

// Adds the stars and switches of a stage element to the set. False when anything in them is missing or out of range;
// the set is then of no use.
bool LoadStageMechanisms(const tinyxml2::XMLElement* stage, const CPoolTrackCreator& tracks, CHeroMechanisms& set);

// Why the mechanisms do not suit the balls on the table; null when they do.
const char* FindMechanismFault(const CHeroMechanisms& set, const CPoolBase& table);
