-- The pieces that the screens are built from. A `place` is a table { x, y } in the parent, with any of
-- name, scale and anchor = { x, y }; everything is centred on it unless it has an anchor.
local Ui = { WHITE = 0xffffff, PALE = 0x8bbaf5, GOLD = 0xffd95e }

local WINDOW_Z = 200

local font

function Ui.forgetFont() font = nil end

-- A dictionary text with its %d and %s filled in order. A patch can replace a text, so it is never used as a format.
function Ui.text(key, ...)
  local values, index = { ... }, 0
  return (engine.text(key):gsub("%%[ds]", function()
    index = index + 1
    return values[index]
  end))
end

function Ui.add(parent, node, place)
  node:setPosition(place[1], place[2])
  if place.name then node:setName(place.name) end
  if place.scale then node:setScale(place.scale) end
  if place.anchor then node:setAnchor(place.anchor[1], place.anchor[2]) end
  parent:addChild(node)
  return node
end

function Ui.group(parent, place) return Ui.add(parent, engine.newNode(), place) end
function Ui.sprite(parent, picture, place) return Ui.add(parent, engine.newSprite(picture), place) end

function Ui.plate(parent, picture, place, width, height)
  local plate = Ui.add(parent, engine.newNineSlice(picture), place)
  plate:setSize(width, height)
  return plate
end

-- `style` has a size and any of color, align, and width with lines: a box into which the text wraps and shrinks.
function Ui.label(parent, text, place, style)
  font = font or LuaManager:getInstance():getLocTtfName()
  local label = Ui.add(parent, engine.newLabel(tostring(text), font, style.size), place)
  label:setColor(style.color or Ui.WHITE)
  label:setAlign(style.align or "center")
  if style.width then label:setSize(style.width, style.size * 1.35 * (style.lines or 1)) end
  return label
end

function Ui.pictureButton(parent, normal, pressed, place, onClick)
  local button = Ui.add(parent, engine.newButton(normal, pressed), place)
  button:onClick(function()
    LuaManager:getInstance():playEffect("Sound.bundle/Bt_Press.mp3")
    onClick()
  end)
  return button
end

-- `look` has a color (Blue, Green or Yellow) and any of width, height and icon.
function Ui.button(parent, caption, place, look, onClick)
  local width, height = look.width or 180, look.height or 88
  local button = Ui.pictureButton(parent, ("Common_Bt_%s2_Normal.png"):format(look.color),
    ("Common_Bt_%s2_Press.png"):format(look.color), place, onClick)
  button:setNineSlice(true)
  button:setSize(width, height)
  local indent = look.icon and 34 or 0
  if look.icon then Ui.sprite(button, look.icon, { 42, height / 2 + 3, scale = 0.7 }) end
  Ui.label(button, caption, { (width + indent) / 2, height / 2 + 3 }, { size = 23, width = width - indent - 30 })
    :setOutline(0x14213d, 1)
  return button
end

-- An opponent's face in its frame.
function Ui.portrait(parent, card, place, grey)
  local frame = Ui.sprite(parent, ("HeadFrame_%d.png"):format(card.frame), place)
  local face = Ui.sprite(frame, ("cp_icon_%03d.png"):format(card.icon), { frame:getWidth() / 2, frame:getHeight() / 2 })
  frame:setGrey(grey or false)
  face:setGrey(grey or false)
  return frame
end

-- A row of three sockets. Returns the stars that fill the first `count`.
function Ui.stars(parent, count, place)
  local row, stars = Ui.group(parent, place), {}
  for index = 1, 3 do
    local socket = { (index - 2) * 104, index == 2 and 12 or 0 }
    Ui.sprite(row, "Road_Star_Off.png", socket)
    if index <= count then stars[index] = Ui.sprite(row, "Road_Star_On.png", socket) end
  end
  return stars
end

function Ui.setScreen(name) LuaManager:getInstance():setLastFaceType(name) end

-- Dims the running scene and pops a panel up in its middle. Returns the group at the panel's centre, and a function
-- that removes it all. With `onClose` the window has a close button, and the back key presses it.
function Ui.window(name, width, height, onClose)
  local shade = Ui.add(engine.runningScene(), engine.newPanel(engine.width(), engine.height(), 0x04060f, 190),
    { 0, 0, name = name })
  shade:setZ(WINDOW_Z)
  -- These keep touches and the back key from what lies beneath.
  shade:onClick(function() end)
  shade:onBackKey(function() end)
  local content = Ui.group(shade, { engine.width() / 2, engine.height() / 2, scale = 0.8 })
  content:run(act.overshoot(act.scaleTo(0.25, 1)))
  Ui.plate(content, "Common_Bg_Common.png", { 0, 0 }, width, height)

  local function remove() shade:removeFromParent() end
  if onClose then
    local function close()
      remove()
      onClose()
    end
    Ui.pictureButton(content, "Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png",
      { width / 2 - 44, height / 2 - 44, name = "Close" }, close)
    shade:onBackKey(close)
  end
  return content, remove
end

return Ui
