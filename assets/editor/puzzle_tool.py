"""The puzzle stage editor's pictures."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/PuzzleTool/PuzzleTool.plist")
# Stretched to any size: cut in thirds.
sheet.add("puzzletool_bt.png", 60, 60, rect(58, 58, linear("#6fd36a", "#2f8f3a"), 12, "#14451a", 2))
# Drawn 55 across, the size the editor scales from.
sheet.add("puzzle_tool_star.png", 55, 55, star(26, "#ffd23a"))
