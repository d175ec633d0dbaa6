"""The game's three fonts. The Chinese one is also the fallback of the other two."""
from baker.art import *

copy(font_file("Lato:style=Bold"), "String.bundle/App_en.ttf")
copy(font_file("Lato:style=Bold"), "String.bundle/App_pt.ttf")
copy(font_file("WenQuanYi Micro Hei"), "String.bundle/App_common.ttf")
