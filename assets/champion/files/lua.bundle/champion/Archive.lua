-- Keeps the web's copy of the progress. Nothing is uploaded until that copy has been seen and, if it holds something
-- that this device lacks, the player has chosen between the two.
local Dialog = require "champion.Dialog"
local Json = require "champion.Json"
local Progress = require "champion.Progress"
local Ui = require "champion.Ui"

local Archive = {}

local MARK = "SetChampionData"
local PATH = "iphoneapi/iphinterface.php?action=set_champion_data2"

local webRevision -- As last heard; nil while the web's copy must not be touched.
local sentRevision
local rival -- The web's copy, while it waits for the player's choice.

function Archive.reset() webRevision, sentRevision, rival = nil, nil, nil end

local function urlEncode(text)
  return (text:gsub("[^%w]", function(letter) return ("%%%02X"):format(letter:byte()) end))
end

function Archive.upload()
  local manager, document = LuaManager:getInstance(), Progress.document()
  if not webRevision or webRevision == document.revision or not manager:getbOnLine() then return end
  local body = ("uid=%d&tempwd=%s&data=%s"):format(manager:getUserId(), manager:getUserTmpPwd(),
    urlEncode(Json.encode(document)))
  -- A second request under a waiting mark would be dropped, so each revision has its own.
  sentRevision = document.revision
  manager:postHttpData(MARK .. sentRevision, PATH, body, #body)
end
Progress.onChange = Archive.upload

function Archive.onReply(mark, body)
  if sentRevision and mark == MARK .. sentRevision and body == "ok" then webRevision = sentRevision end
end

-- Whether `newer` can have come from `older` by playing on.
local function continues(newer, older)
  for name, stars in pairs(older.stars) do
    if (newer.stars[name] or -1) < stars then return false end
  end
  return newer.revision >= older.revision and Progress.chipsEverHad(newer) >= Progress.chipsEverHad(older)
end

local function takeWebCopy(web)
  rival, webRevision = nil, web.revision
  Progress.adopt(web)
end

local function keepOwnCopy(web)
  rival, webRevision = nil, web.revision
  Progress.document().revision = math.max(Progress.document().revision, web.revision)
  Progress.save()
end

function Archive.compare(text)
  local own, web = Progress.document(), Progress.parse(text)
  if continues(own, web) then
    webRevision = web.revision
    Archive.upload()
  elseif own.revision == 0 then
    takeWebCopy(web)
  else
    rival = web
    LuaManager:getInstance():NeedToShowDocSelectLayer()
  end
end

local function starsOf(document)
  local total = 0
  for _, stars in pairs(document.stars) do total = total + stars end
  return total
end

-- 1 when the choice is shown, which keeps the lobby's other pop-ups back.
function Archive.offerChoice()
  local web, own = rival, Progress.document()
  if not web then return 0 end
  Dialog.ask(Ui.text("KEY_ROAD_TWO_SAVES", starsOf(own), own.chips, starsOf(web), web.chips),
    Ui.text("KEY_ROAD_KEEP_DEVICE"), function() keepOwnCopy(web) end,
    Ui.text("KEY_ROAD_KEEP_WEB"), function() takeWebCopy(web) end)
  return 1
end

return Archive
