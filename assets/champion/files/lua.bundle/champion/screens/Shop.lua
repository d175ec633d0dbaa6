-- Where chips raise the three score bonuses, and packs of chips are sold.
local Dialog = require "champion.Dialog"
local Json = require "champion.Json"
local Progress = require "champion.Progress"
local Ui = require "champion.Ui"

local Shop = {}

local NAME = "CpShop"
local MOST_PACKS = 6
local BONUS_LOOKS = {
  baseScore = { picture = "Road_Bonus_Base.png", name = "KEY_ROAD_BONUS_BASE", does = "KEY_ROAD_BONUS_BASE_DOES" },
  cueScore = { picture = "Road_Bonus_Cue.png", name = "KEY_ROAD_BONUS_CUE", does = "KEY_ROAD_BONUS_CUE_DOES" },
  skillScore = { picture = "Road_Bonus_Skill.png", name = "KEY_ROAD_BONUS_SKILL", does = "KEY_ROAD_BONUS_SKILL_DOES" },
}

local function raise(bonus)
  if not Progress.raiseBonus(bonus) then return Dialog.tell(Ui.text("KEY_ROAD_TOO_FEW_CHIPS")) end
  LuaManager:getInstance():playEffect("Sound.bundle/Road_Star_3.mp3")
  Shop.refresh()
end

local function addBonus(shelves, bonus, x)
  local look, price = BONUS_LOOKS[bonus.name], Progress.bonusPrice(bonus)
  local tile = Ui.group(shelves, { x, 96 })
  Ui.plate(tile, "Road_Shelf.png", { 0, 0 }, 276, 216)
  Ui.sprite(tile, look.picture, { -88, 56 })
  Ui.label(tile, Ui.text(look.name), { 40, 72 }, { size = 23, align = "left", width = 168 })
  Ui.label(tile, Ui.text("KEY_ROAD_BONUS_LEVEL", Progress.bonusLevel(bonus), Progress.bonusPoints(bonus)), { 40, 40 },
    { size = 19, color = Ui.GOLD, align = "left", width = 168 })
  Ui.label(tile, Ui.text(look.does), { 0, -6 }, { size = 17, color = Ui.PALE, width = 250, lines = 2 })
  if price then
    Ui.button(tile, price, { 0, -68, name = "Raise_" .. bonus.name },
      { color = "Green", width = 170, height = 76, icon = "Road_Chip.png" }, function() raise(bonus) end)
  else
    Ui.label(tile, Ui.text("KEY_ROAD_BONUS_TOP"), { 0, -68 }, { size = 22, color = Ui.GOLD, width = 250 })
  end
end

local function addPack(shelves, pack, place)
  local tile = Ui.group(shelves, place)
  Ui.plate(tile, "Road_Shelf.png", { 0, 0 }, 134, 216)
  Ui.label(tile, Ui.text(pack.payName), { 0, 86 }, { size = 16, color = Ui.PALE, width = 122 })
  Ui.sprite(tile, pack.payIconName, { 0, 30, scale = 0.8 })
  Ui.label(tile, pack.payGetCount, { 0, -26 }, { size = 24, color = Ui.GOLD, width = 122 })
  Ui.button(tile, pack.payMoneyCode .. pack.payMoney, { 0, -74, name = place.name .. "_Buy" },
    { color = "Yellow", width = 130, height = 74 }, function()
      LuaManager:getInstance():BuyBankNote(pack.payId)
    end)
end

local function addPacks(shelves)
  local manager = LuaManager:getInstance()
  local packs = manager:getbOnLine() and Json.decode(manager:GetBanknoteList()).PayItem or {}
  local count = math.min(#packs, MOST_PACKS)
  for index = 1, count do
    addPack(shelves, packs[index], { (index - (count + 1) / 2) * 142, -142, name = "Pack_" .. index })
  end
  if count == 0 then
    Ui.plate(shelves, "Road_Shelf.png", { 0, -142 }, 844, 216)
    Ui.sprite(shelves, "shop_money_icon_6.png", { 0, -115 })
    Ui.label(shelves, Ui.text("KEY_ROAD_NO_PACKS"), { 0, -200 }, { size = 22, color = Ui.PALE, width = 780 })
  end
end

-- Does nothing unless the shop is open.
function Shop.refresh()
  local scene = engine.runningScene()
  local shelves = scene and scene:findChild("CpShopShelves")
  if not shelves then return end
  shelves:removeAllChildren()
  Ui.sprite(shelves, "Road_Chip.png", { 200, 240 })
  local count =
    Ui.label(shelves, Progress.chips(), { 232, 240, name = "ShopChips", anchor = { 0, 0.5 } }, { size = 26 })
  -- Like the bar's, it follows the progress: a paid pack's chips are in it before the player is told.
  count:every("count", 0.1, function() count:setText(tostring(Progress.chips())) end)
  for index, bonus in ipairs(Progress.BONUSES) do addBonus(shelves, bonus, (index - 2) * 284) end
  addPacks(shelves)
end

-- The chips are already in the progress (Progress.creditOrder); this is the moment the player is told.
function Shop.onPaid() Shop.refresh() end

function Shop.show(onClose)
  Ui.setScreen("FaceType_CpShop")
  local window = Ui.window(NAME, 910, 570, onClose)
  Ui.label(window, Ui.text("KEY_ROAD_SHOP"), { -420, 240, anchor = { 0, 0.5 } }, { size = 30, color = Ui.GOLD })
  Ui.group(window, { 0, 0, name = "CpShopShelves" })
  Shop.refresh()
  if LuaManager:getInstance():getbOnLine() then LuaManager:getInstance():UpBanknoteList() end
end

return Shop
