-- What the player has achieved. It belongs to one user, and is saved at every change.
local Catalogue = require "champion.Catalogue"
local Json = require "champion.Json"

local Progress = {
  MOST_STARS = 3,
  STARS_FOR_PORTRAIT = 12,
  MOST_BONUS_LEVEL = 10,
  -- Each is named as in a stage's description; `step` is what one level adds.
  BONUSES = {
    { name = "baseScore", step = 5 },
    { name = "cueScore", step = 4 },
    { name = "skillScore", step = 5 },
  },
  -- Called after every save.
  onChange = nil,
}

local KEY = "progress"
local CHIPS = { firstWin = 20, laterWin = 5, newStar = 10, bonusLevel = 40 }
local MOST_CHIPS = 999999999
-- The portraits of the club's regulars, whom players meet online. They cannot be won.
local REGULARS = { firstId = 101, count = 20 }

local function wholeNumber(value, most)
  return type(value) == "number" and value >= 0 and math.floor(math.min(value, most)) or nil
end

local function tableOr(value) return type(value) == "table" and value or {} end

-- A sound document from whatever was stored or downloaded. `stars` has an entry for each stage that has been won;
-- `orders` holds the store's order ids whose chips have been added, so that none is added twice.
function Progress.parse(text)
  local raw = Json.decode(text) or {}
  local document = {
    revision = wholeNumber(raw.revision, 2 ^ 31) or 0,
    chips = wholeNumber(raw.chips, MOST_CHIPS) or 0,
    stars = {},
    bonuses = {},
    orders = {},
  }
  for _, order in ipairs(tableOr(raw.orders)) do
    if type(order) == "string" and order ~= "" then document.orders[#document.orders + 1] = order end
  end
  for name in pairs(Catalogue.stages) do
    document.stars[name] = wholeNumber(tableOr(raw.stars)[name], Progress.MOST_STARS)
  end
  for _, bonus in ipairs(Progress.BONUSES) do
    document.bonuses[bonus.name] = wholeNumber(tableOr(raw.bonuses)[bonus.name], Progress.MOST_BONUS_LEVEL) or 0
  end
  return document
end

local document = Progress.parse("")

function Progress.document() return document end
function Progress.chips() return document.chips end
function Progress.isWon(stage) return document.stars[stage.mapName] ~= nil end
function Progress.stars(stage) return document.stars[stage.mapName] or 0 end
function Progress.isOpen(stage) return not stage.previous or Progress.isWon(stage.previous) end

function Progress.cardStars(card)
  local total = 0
  for _, stage in ipairs(card.stages) do total = total + Progress.stars(stage) end
  return total
end

function Progress.hasPortrait(card) return Progress.cardStars(card) >= Progress.STARS_FOR_PORTRAIT end

local function publishPortraits()
  local all, owned = {}, {}
  for _, card in ipairs(Catalogue.cards) do
    all[#all + 1] = ("%d_%d_%d"):format(card.id, card.frame, card.icon)
    if Progress.hasPortrait(card) then owned[#owned + 1] = card.id end
  end
  for icon = 1, REGULARS.count do all[#all + 1] = ("%d_0_%d"):format(REGULARS.firstId + icon - 1, icon) end
  LuaManager:getInstance():SetAllCardId(table.concat(all, ","))
  LuaManager:getInstance():SetUserCardId(table.concat(owned, ","))
end

function Progress.load()
  document = Progress.parse(LuaManager:getInstance():getLocalData(KEY))
  publishPortraits()
end

-- Takes a whole document as it is. Returns whether it reached the disk.
function Progress.adopt(other)
  document = other
  local saved = LuaManager:getInstance():setLocalData(KEY, Json.encode(document))
  publishPortraits()
  return saved
end

function Progress.save()
  document.revision = document.revision + 1
  local saved = Progress.adopt(document)
  if Progress.onChange then Progress.onChange() end
  return saved
end

function Progress.addChips(count)
  document.chips = math.min(document.chips + count, MOST_CHIPS)
  return Progress.save()
end

local function hasOrder(order)
  for _, known in ipairs(document.orders) do
    if known == order then return true end
  end
  return false
end

-- The chips of a paid order, added once whatever the number of calls. True once they are on the disk with the order.
function Progress.creditOrder(order, chips)
  if hasOrder(order) then return true end
  document.orders[#document.orders + 1] = order
  return Progress.addChips(chips)
end

-- Returns the chips that the win has earned.
function Progress.recordWin(stage, stars)
  local newStars = math.max(math.min(stars, Progress.MOST_STARS) - Progress.stars(stage), 0)
  local chips = (Progress.isWon(stage) and CHIPS.laterWin or CHIPS.firstWin) + newStars * CHIPS.newStar
  document.stars[stage.mapName] = Progress.stars(stage) + newStars
  Progress.addChips(chips)
  return chips
end

function Progress.unlockAll()
  for name, stage in pairs(Catalogue.stages) do document.stars[name] = Progress.stars(stage) end
  Progress.save()
end

function Progress.bonusLevel(bonus) return document.bonuses[bonus.name] end
function Progress.bonusPoints(bonus) return Progress.bonusLevel(bonus) * bonus.step end

-- Of the next level; nil at the top.
function Progress.bonusPrice(bonus)
  local level = Progress.bonusLevel(bonus)
  return level < Progress.MOST_BONUS_LEVEL and (level + 1) * CHIPS.bonusLevel or nil
end

-- Of any document: its chips and those that its bonuses have cost. Playing on never lowers this.
function Progress.chipsEverHad(other)
  local total = other.chips
  for _, level in pairs(other.bonuses) do total = total + CHIPS.bonusLevel * level * (level + 1) / 2 end
  return total
end

-- Returns whether the player could pay.
function Progress.raiseBonus(bonus)
  local price = Progress.bonusPrice(bonus)
  if not price or price > document.chips then return false end
  document.bonuses[bonus.name] = Progress.bonusLevel(bonus) + 1
  Progress.addChips(-price)
  return true
end

return Progress
