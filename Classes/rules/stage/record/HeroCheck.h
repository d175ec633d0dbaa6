#pragma once

#include <string>

#include "rules/stage/logic/CHeroBaseLogic.h"
#include "rules/stage/record/CHeroRecord.h"

// Making a logic for a stage, and checking a play record by playing it again.
namespace HERO_ZONE {

// Null for a name that is not one of kHeroModeNames.
std::unique_ptr<CHeroBaseLogic> HeroCreateLogic(const char* mode);

// Reads a plain stage list. False for a missing, unreadable, oversized or unparsable file.
bool HeroLoadXml(tinyxml2::XMLDocument& document, const char* path);
// The first top-level "stage" of exactly that name, or null.
const tinyxml2::XMLElement* HeroFindStage(const tinyxml2::XMLDocument& document, const char* name);
// The length of the path up to and including its last '/'.
std::size_t HeroGetPathDirLength(const char* path);

// What the checker asks of its host.
class CHeroCheckHelper {
 public:
  // The path of the list that holds the stage; null when there is none.
  virtual const char* FindStageFile(const char* stageName) = 0;
  virtual bool CheckParameter(const HeroCheckHead* head, const HeroCheckProperty* property) = 0;
  // Hears the replayed score. Should it differ from the recorded one, 0 refuses the record, a negative answer has the
  // recorded score rated and a positive one the replayed score.
  virtual int SetScore(long long score) = 0;

 protected:
  ~CHeroCheckHelper() = default;
};

// One stage list for every name; any header and property, but no differing score.
class CHeroCheckDefault final : public CHeroCheckHelper {
 public:
  explicit CHeroCheckDefault(const char* stageFile) : stageFile_(stageFile) {}

  const char* FindStageFile(const char*) override { return stageFile_; }
  bool CheckParameter(const HeroCheckHead*, const HeroCheckProperty*) override { return true; }
  int SetScore(long long) override { return 0; }

 private:
  const char* stageFile_;
};

enum HeroCheckError {
  kHeroCheckNoTable = -10,
  kHeroCheckBadRecord = -9,
  kHeroCheckRefusedByHost = -8,
  kHeroCheckNoStageFile = -7,
  kHeroCheckNoStage = -6,
  kHeroCheckBadStage = -5,
  kHeroCheckBadStep = -4,
  kHeroCheckTableDiffers = -3,
  kHeroCheckScoreDiffers = -2,
  kHeroCheckNotWon = -1,
};

// Replays a record on the table, which stays the caller's. Returns the stars earned minus one, or a HeroCheckError.
int HeroCheckDataRt(CPoolBase* table, const void* record, unsigned size, CHeroCheckHelper* host);
int HeroCheckDataRt(CPoolBase* table, const void* record, unsigned size, const char* stageFile);
int HeroCheckFileRt(CPoolBase* table, const char* recordFile, CHeroCheckHelper* host);
int HeroCheckFileRt(CPoolBase* table, const char* recordFile, const char* stageFile);

}  // namespace HERO_ZONE
