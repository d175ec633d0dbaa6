/*
 * Converts between experience and level through one ascending table, where entry i is the most
 * experience that level i + 1 can have. One lookup searches it, the other indexes it, and the
 * level count follows from its size, so a new row changes all three.
 */
#include "framework/base/LevelTable.h"

#include <algorithm>
#include <array>

namespace MPLOGIC_JKQ {
namespace {

// Must stay ascending for the binary search. The last entries need more than 32 bits.
constexpr std::array<std::int64_t, 99> kThresholds = {
    90,         200,        380,        620,        1097,       1971,       3004,       3958,        6819,
    8806,       11190,      14369,      17549,      22317,      29012,      33364,      38369,       44124,
    50742,      65965,      75860,      87239,      100325,     115373,     145370,     164268,      185623,
    209754,     237022,     298648,     337473,     381344,     430919,     486938,     603803,      664184,
    730602,     803662,     884029,     1078515,    1218722,    1377156,    1556186,    1758490,     2110188,
    2363411,    2647020,    2964662,    3320422,    3818485,    4200333,    4620367,    5082404,     5590644,
    6317428,    6949170,    7644087,    8408496,    9249346,    10174280,   12310879,   14896164,    18024358,
    21809473,   26389463,   31000000,   36456286,   43747543,   52497051,   62996462,   75595754,    90714905,
    108857886,  130629463,  156755355,  188106427,  225727712,  270873254,  325047905,  390057486,   468068983,
    561682780,  674019336,  808823203,  970587844,  1164705412, 1397646495, 1677175794, 2012610952,  2415133143,
    2898159771, 3477791726, 4173350071, 5008020085, 6009624102, 7211548923, 8653858707, 10384630449, 12461556538};

}  // namespace

// An amount equal to a threshold still belongs to the lower level: 90 gives level 1, 91 gives
// level 2. Anything above the last entry finds the end, index 99, hence level 100.
int GetLevelByExp(std::int64_t experience) {
  return 1 + static_cast<int>(std::ranges::lower_bound(kThresholds, experience) - kThresholds.begin());
}

std::int64_t GetExpByLevel(int level) {
  return level >= 1 && level < GetLevelCount() ? kThresholds[static_cast<std::size_t>(level - 1)] : -1;
}

int GetLevelCount() { return static_cast<int>(kThresholds.size()) + 1; }

}  // namespace MPLOGIC_JKQ
