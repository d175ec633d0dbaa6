-- The panels over the table: after a stage, and between the rounds of a boss.
local Ui = require "champion.Ui"

local Result = {}

-- What a mode's score counts, and so what its stars are given for. A puzzle has none.
local SCORE_KEYS = {
  normal = "KEY_ROAD_POINTS",
  lightning = "KEY_ROAD_SECONDS_LEFT",
  ["N14-1"] = "KEY_ROAD_LIVES_LEFT",
}

local function playEffect(path) LuaManager:getInstance():playEffect(path) end

local function addHeading(window, y, won, key)
  Ui.sprite(window, won and "Road_Ribbon_Won.png" or "Road_Ribbon_Lost.png", { 0, y })
  Ui.label(window, Ui.text(key), { 0, y + 9 }, { size = 34, width = 310 }):setOutline(0x14213d, 1.5)
end

local function addStars(window, count)
  if count > 0 then Ui.sprite(window, "Road_Rays.png", { 0, 88, scale = 0.62 }):runForever(act.rotateBy(12, 360)) end
  for index, star in ipairs(Ui.stars(window, count, { 0, 80 })) do
    star:setScale(0)
    star:run(act.sequence({
      act.delay(0.35 * index),
      act.call(function() playEffect(("Sound.bundle/Road_Star_%d.mp3"):format(index)) end),
      act.overshoot(act.scaleTo(0.3, 1)),
    }))
  end
end

local function addFigures(window, stage, outcome)
  local key = SCORE_KEYS[stage.mode]
  local hint = key and Ui.text("KEY_ROAD_STAR_GOALS", stage.star2, stage.star3) or Ui.text("KEY_ROAD_PUZZLE_STARS")
  if not outcome.won then
    Ui.label(window, Ui.text("KEY_ROAD_TRY_AGAIN"), { 0, -40 }, { size = 24, width = 600, lines = 2 })
    return
  end
  if key then Ui.label(window, Ui.text(key, outcome.score), { 0, -4 }, { size = 28, width = 600 }) end
  Ui.label(window, outcome.portrait and Ui.text("KEY_ROAD_PORTRAIT_WON") or hint, { 0, key and -40 or -20 },
    { size = 20, color = outcome.portrait and Ui.GOLD or Ui.PALE, width = 660 })
  Ui.sprite(window, "Road_Chip.png", { -34, -92 })
  Ui.label(window, "+" .. outcome.chips, { -2, -92, name = "ChipsWon", anchor = { 0, 0.5 } },
    { size = 30, color = Ui.GOLD })
end

local function share(stage)
  local manager, name = LuaManager:getInstance(), Ui.text(stage.nameKey)
  local words = Ui.text("KEY_ROAD_SHARE_STAGE", name)
  if stage.mode == "new_puzzle" then return manager:SharePuzzleResult(true, name, words, "") end
  manager:ShareCelebrity(name, words, "", "")
end

local function addButtons(window, buttons)
  for index, button in ipairs(buttons) do
    Ui.button(window, Ui.text(button.key), { (index - (#buttons + 1) / 2) * 178, -180, name = button.name },
      { color = button.color, width = 174 }, button.press)
  end
end

-- `outcome` has won, stars, score, chips and portrait (newly won). `handlers` has again, leave and perhaps next.
function Result.showStage(stage, outcome, handlers)
  Ui.setScreen("FaceType_CpBalance")
  playEffect(outcome.won and "Sound.bundle/win.mp3" or "Sound.bundle/lose.mp3")
  local window, remove = Ui.window("CpBalance", 760, 490)
  addStars(window, outcome.stars)
  addHeading(window, 236, outcome.won, outcome.won and "KEY_ROAD_WON" or "KEY_ROAD_LOST")
  Ui.label(window, Ui.text(stage.nameKey), { 0, 176 }, { size = 22, color = Ui.PALE, width = 500 })
  addFigures(window, stage, outcome)

  local function again()
    remove()
    handlers.again()
  end
  local buttons = { { name = "Leave", key = "KEY_ROAD_LEAVE", color = "Blue", press = handlers.leave } }
  local function offer(name, key, color, press)
    buttons[#buttons + 1] = { name = name, key = key, color = color, press = press }
  end
  if outcome.won then offer("Share", "KEY_BALANCE_SHARETITLE", "Blue", function() share(stage) end) end
  offer("Again", "KEY_ROAD_AGAIN", outcome.won and "Yellow" or "Green", again)
  if handlers.next then offer("Next", "KEY_ROAD_NEXT", outcome.won and "Green" or "Yellow", handlers.next) end
  addButtons(window, buttons)
end

-- `standing` is the desk's result of the round.
function Result.showRound(stage, standing, onContinue)
  local won = standing.result == 1
  local window, remove = Ui.window("CpRound", 640, 380)
  addHeading(window, 182, won, won and "KEY_ROAD_ROUND_WON" or "KEY_ROAD_ROUND_LOST")
  Ui.add(window, LuaManager:getInstance():GetHeadSprite(0, false), { -190, 40 })
  Ui.portrait(window, stage.card, { 190, 40 })
  Ui.label(window, ("%d : %d"):format(standing.iWin, standing.iLoss), { 0, 50 }, { size = 64, color = Ui.GOLD })
  Ui.label(window, Ui.text("KEY_ROAD_FIRST_TO", standing.iWinRound), { 0, -8 },
    { size = 20, color = Ui.PALE, width = 230 })
  Ui.button(window, Ui.text("KEY_ROAD_NEXT_ROUND"), { 0, -115, name = "Continue" }, { color = "Green", width = 260 },
    function()
      remove()
      onContinue()
    end)
end

return Result
