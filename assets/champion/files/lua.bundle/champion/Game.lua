-- The way through champion mode: from the lobby to the screens, to the table and back.
local Catalogue = require "champion.Catalogue"
local Json = require "champion.Json"
local Progress = require "champion.Progress"
local Result = require "champion.screens.Result"
local Stages = require "champion.screens.Stages"
local Ui = require "champion.Ui"
local World = require "champion.screens.World"

local Game = {}

-- The "over" of a result.
local LEFT, STAGE_OVER, ROUND_OVER = 0, 1, 2

local function describe(stage)
  local description = { cardId = stage.card.id, mapName = stage.mapName, cardName = Ui.text(stage.card.nameKey) }
  for _, bonus in ipairs(Progress.BONUSES) do description[bonus.name] = Progress.bonusPoints(bonus) end
  return Json.encode(description)
end

local function play(stage) LuaManager:getInstance():playChampionGame(describe(stage)) end

-- The table of a stage that may be played next gets its pictures ready while the screen before it shows.
local function prefetch(stage)
  if stage and Progress.isOpen(stage) then LuaManager:getInstance():prefetchChampionGame(describe(stage)) end
end

local showStages

local function showWorld()
  World.show({ choose = showStages, back = function() LuaManager:getInstance():exitChampionGame() end })
end

function showStages(card)
  Stages.show(card, { play = play, back = showWorld })
  for _, stage in ipairs(card.stages) do prefetch(stage) end
end

-- Leaving the mode releases what is loaded here.
function Game.enter()
  local manager = LuaManager:getInstance()
  manager:addPlistFile("lua.bundle/Road/Road.plist")
  manager:addPlistFile("NormalTex.bundle/PayPacks/PayPacks.plist")
  manager:addImgFile("lua.bundle/Road/Road_Bg.jpg")
  showWorld()
end

-- A stage may always be played again. The desk restarts itself on this answer.
function Game.replay() return true end

local function finish(stage, result)
  local hadPortrait = Progress.hasPortrait(stage.card)
  local outcome = { won = result.result == 1, stars = 0, chips = 0, score = result.iScore }
  if outcome.won then
    outcome.stars = result.iStar
    outcome.chips = Progress.recordWin(stage, result.iStar)
  end
  outcome.portrait = Progress.hasPortrait(stage.card) and not hadPortrait
  prefetch(stage.next)
  Result.showStage(stage, outcome, {
    again = function() play(stage) end,
    next = stage.next and Progress.isOpen(stage.next) and function() play(stage.next) end,
    leave = function() showStages(stage.card) end,
  })
end

function Game.onResult(text)
  local result = Json.decode(text) or { over = LEFT }
  local stage = Catalogue.stages[result.mapName]
  if not stage then
    showWorld()
  elseif result.over == STAGE_OVER then
    finish(stage, result)
  elseif result.over == ROUND_OVER then
    Result.showRound(stage, result, function() LuaManager:getInstance():continueChampionGame(text) end)
  else
    showStages(stage.card)
  end
end

return Game
