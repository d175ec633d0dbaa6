"""The offers of coins, the visitor's notice and the survey."""
from baker.art import *

offers = Sheet("NormalTex.bundle/FaceBookOther/FaceBookOther.plist")
offers.add("bg.png", 218, 218, panel(218, 218, edge=BRASS, radius=14, margin=4))
offers.add("coin.png", 54, 54, coin(23).shadow(1, 1.5))
offers.add("f.png", 44, 44, disc(19, "navy", icon("users", 23, "#fff")).shadow(1, 1.5))
offers.add("gift_coin.png", 140, 140, glow(68).fade(.6), chest(116, filling=coin_pile(100, 5)).shadow(),
           sparkle(11).at(42, -44))
offers.add("gift_jewel.png", 140, 140, glow(68, "#e08bff").fade(.6), gem_pile(116, 6).shadow(),
           sparkle(11).at(-40, -40))

picture(IMG + "BulletinLayer_Img.png", 200, 200, glow(98, PALE).fade(.5),
        group(portrait(140, "teal", style="quiff", mood="calm"),
              frame(148, 148, "silver")).rotate(-6).shadow().at(-10, -8),
        padlock(84).shadow().at(52, 50))

survey = Sheet("NormalTex.bundle/Feedback/Feedback.plist")
WIDTH, HEIGHT = 920, 520

# Title, question, three choices, and the caption of the text field.
SURVEYS = {
    "": ("Your opinion", "What should we improve first?", "Aiming and the feel of the cue", "Finding a fair opponent",
         "More stages, cues and tables", "Anything else? Tell us here:"),
    "_hans": ("意见反馈", "你最希望我们改进什么？", "瞄准与击球手感", "匹配实力相当的对手", "更多关卡、球杆和球桌", "还有其他建议？请写在这里："),
    "_hant": ("意見回饋", "你最希望我們改進什麼？", "瞄準與擊球手感", "配對實力相當的對手", "更多關卡、球桿和球桌", "還有其他建議？請寫在這裡："),
    "_pt": ("Sua opinião", "O que devemos melhorar primeiro?", "A mira e o controle do taco",
            "Encontrar um rival à altura",
            "Mais fases, tacos e mesas", "Algo mais? Conte aqui:"),
}


def placed(art, x, y):
    """At the window's own coordinates, which count from the bottom left."""
    return art.at(x - WIDTH / 2, HEIGHT / 2 - y)


def survey_form(heading, question, *lines):
    *choices, caption = lines
    rows = (placed(group(plate(640, 54, "#2c4170").at(290), well(40, 40, 8),
                         text(words, 24, font="bold", align=-1).at(40),
                         icon(glyph, 30, PALE).at(576)), 172, y)
            for words, glyph, y in zip(choices, ("target", "users", "trophy"), (347, 288, 228)))
    return group(panel(WIDTH, HEIGHT, edge=BRASS, margin=2), placed(title(heading, 44), 460, 472),
                 placed(text(question, 26, font="bold"), 460, 410), rows,
                 placed(text(caption, 20, PALE, "bold", align=-1), 154, 174))


for suffix, texts in SURVEYS.items():
    survey.add(f"feedback_bg{suffix}.jpg", WIDTH, HEIGHT, survey_form(*texts))
survey.add("feedback_input_bg.png", 60, 60, rect(58, 58, linear("#d5deee", (.2, "#f7faff"), "#fff"), 10, INK, 1.5))
survey.add("include_bt.png", 51, 49, icon("check", 40, "#7fdc4e", 4).shadow(1, 1))
survey.button("bt_close_nor.png", "bt_close_pre.png", 50, 52, "red", icon("close", 28, weight=3.4))
survey.button("bt_feedback_nor.png", "bt_feedback_pre.png", 190, 64, "green", icon("send", 34))
survey.add("bt_feedback_grey.png", 190, 64, button(190, 64, "grey", icon("send", 34, "#c3cad8")))
