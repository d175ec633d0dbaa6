"""The cue windows of the store: the details window, its dialogs and their animations."""
from baker.art import *

sheet = Sheet("NormalTex.bundle/GameStoreLayer/GameStoreLayer.plist")

# Panels that the windows stretch.
sheet.add("gs_cue_bg1.png", 120, 80, plate(118, 78, "#1c2f5c", 12), rect(110, 70, None, 9, alpha("#8fd0ff", .25), 1.5))
sheet.add("gs_cue_bg2.png", 120, 80, well(118, 78, 12, .8))
sheet.add("gs_cue_bg3.png", 770, 56, rect(770, 56, linear("#2c4f8f", "#1a2f5e"), 10),
          rect(766, 52, None, 8, alpha("#8fd0ff", .35), 1.5))
sheet.add("Teach_TipBg.png", 120, 100, bubble(116, 90, "#fff6d8", tail=.25).shadow(.6, 1))


# The radar behind the attribute triangle: three rings of the triangle, and its spokes.
def triangle(r):
    return [(-0.866 * r, 0.5 * r), (0, -r), (0.866 * r, 0.5 * r)]


radar = [polygon(triangle(r), alpha("#3a64c8", .10 + .05 * i), alpha("#8fd0ff", .45), 1.5) for i, r in
         enumerate((95, 64, 32))]
spokes = [line([(0, 0), point], alpha("#8fd0ff", .4), 1.2) for point in triangle(95)]
sheet.add("gs_cue_infobg.png", 210, 200, group(radar, spokes).at(0, 25))

sheet.add("gs_cue_star_g.png", 32, 32, star(14, "grey").brightness(.6))
sheet.add("gs_cue_star_y.png", 32, 32, star(14).glow("#ffd95e", 2))
corner = path("M 4 30 L 4 4 L 30 4", None, "#ffe98a", 5).glow("#ffb52e", 3)
sheet.add("gs_cue_blinframe.png", 34, 34, corner.at(-15, -15))
sheet.add("gs_arraw_Icon.png", 36, 26, icon("right", 26, "#9cf06a", 4))
sheet.add("Shop_Lock_Icon.png", 44, 44, padlock(40))

for name, english, chinese in ("zh", None, "已满级"), ("tw", None, "已滿級"), ("en", "MAX LEVEL", None):
    sheet.add(f"shop_titlefull_{name}.png", 260, 64, ribbon(256, 52, "gold").at(0, 3),
              title(english or chinese, 30, "white", width=200).at(0, 2))
for name, english, chinese in ("zh", None, "进阶成功"), ("tw", None, "進階成功"), ("en", "RISE SUCCESS", None):
    sheet.add(f"sho_rise_success_{name}.png", 400, 96, rays(130, "#ffe9a6", 14, .35).scale(1.5, .6),
              title(english or chinese, 46, "gold", width=360))

# The repair button in the header, and its look for a worn cue.
wrench = icon("wrench", 30, "#fff", 3.2)
sheet.states("gs_repair_bt_nm.png", "gs_repair_bt_pr.png", 60, 60, disc(26, "teal", wrench), ring(26.5, BRASS, 2.5))
sheet.add("gs_repair_bt_dm.png", 60, 60, glow(30, "#ff4d1a", .6), disc(26, "red", wrench), ring(26.5, "#ffd95e", 2.5))

# The attribute sliders.
for name, glyph, colour in ("sub", "minus", "blue"), ("add", "plus", "green"):
    sheet.button(f"gs_atbbt_{name}nm.png", f"gs_atbbt_{name}pr.png", 50, 50, colour, icon(glyph, 26, weight=4),
                 radius=10)
sheet.add("gs_min_icon.png", 50, 50, rect(46, 46, paint("grey"), 10), text("MIN", 15, "#d8d8d8", width=40))
sheet.add("gs_max_icon.png", 50, 50, rect(46, 46, paint("gold"), 10), text("MAX", 15, "#5a3a00", width=40))
sheet.add("gs_progress_bg.png", 280, 22, rect(278, 18, "#0b1430", 9, alpha("#8fd0ff", .4), 1.5))
for name, colour in ("gre", "#6ad83a"), ("red", "#ff5a4a"), ("blu", "#04d1ff"):
    sheet.add(f"gs_{name}_pro_bar.png", 278, 18, rect(276, 14, linear(lighter(colour), colour), 7))
sheet.states("gs_pro_bt_nm.png", "gs_pro_bt_pr.png", 40, 40, knob(17))

# Choices of a period: the box and its radio mark.
sheet.add("tp_single_bg.png", 40, 40, circle(16, "#0b1430", alpha("#8fd0ff", .6), 2))
sheet.add("gs_singlebt_pr.png", 40, 40, circle(16, "#0b1430", alpha("#8fd0ff", .6), 2))
sheet.add("gs_singlebt_Nm.png", 40, 40, circle(16, "#0b1430", "#ffd95e", 2.5), circle(9, "#ffd95e"))

# A level-up: a burst over the cue, and a star landing in its place.
up = Sheet("NormalTex.bundle/OtherEffect/CueUpStar.plist")
up.run("CueUpStar_ (%d).png", 19, 260, 200,
       lambda t: group(burst(t, 90), shockwave(t, 95), twinkles(t, 240, 170, 10, 10, seed=3)).fade(1 - .6 * t * t))
stars = Sheet("NormalTex.bundle/OtherEffect/CueStar.plist")
stars.run("CueStar_ (%d).png", 11, 110, 110,
          lambda t: group(rays(40 + 12 * t, "#fff3b8", 10, .6), sparkle(14 + 12 * t)).fade(1 - t * t))

# A rise: light gathering on the cue and flashing out.
rise = Sheet("NormalTex.bundle/OtherEffect/CueRiseEffects.plist")
rise.run("CueRise_Effect (%d).png", 20, 640, 240,
         lambda t: group(light_band(t, 600), glow(60 + 60 * t, "#ffe9a6", .7 * (1 - t)).scale(3, 1),
                         twinkles(t, 600, 200, 14, 12, seed=7)).fade(1 - .7 * t))

# Sparks of a rise, and of a store tab opening.
particles(PARTICLE + "yuandian.plist", circle(12, radial("#fff", alpha("#ffd95e", 0))), count=60, life=(1.2, .4),
          size=(18, 6), end_size=4, colour="#ffe98a", angle=(90, 180), speed=(160, 60), box=(420, 40))
particles(PARTICLE + "a1.plist", sparkle(14), count=40, duration=.3, life=(.5, .15), size=(26, 8), end_size=6,
          colour="#fff3b8", angle=(90, 180), speed=(220, 80))

# The details window's buttons stand close together, so their keys leave room at the sides.
for colour in "red", "gold", "green", "blue":
    sheet.add(f"gs_cue_bt_{colour}_nm.png", 180, 76, button(150, 68, colour, radius=14))
    sheet.add(f"gs_cue_bt_{colour}_pr.png", 180, 76, button(150, 68, colour, pressed=True, radius=14))
sheet.add("gs_cue_bt_off.png", 180, 76, button(150, 68, "grey", radius=14))
