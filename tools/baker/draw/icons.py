"""One-colour glyphs, drawn on a grid from -12 to 12."""
from .svg import group, path

__all__ = ["ICONS", "icon"]


def _disc(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"


_RING = _disc(0, 0, 10)
_SPEAKER = "M-10-3h4l5-5V8l-5-5h-4Z"
_PERSON = _disc(0, -5, 4) + "M-8 9c0-9 16-9 16 0Z"

# name: (stroked path, filled path)
ICONS = {
    "close": ("M-7-7 7 7M7-7-7 7", ""),
    "check": ("M-8 1-3 6 8-6", ""),
    "plus": ("M-8 0H8M0-8V8", ""),
    "minus": ("M-8 0H8", ""),
    "menu": ("M-9-7H9M-9 0H9M-9 7H9", ""),
    "left": ("M4-8-4 0 4 8", ""),
    "right": ("M-4-8 4 0-4 8", ""),
    "up": ("M-8 4 0-4 8 4", ""),
    "down": ("M-8-4 0 4 8-4", ""),
    "back": ("M9 0H-8M-1-8-9 0-1 8", ""),
    "forward": ("M-9 0H8M1-8 9 0 1 8", ""),
    "upgrade": ("", "M0-10 9 0H4V10H-4V0H-9Z"),
    "play": ("", "M-5-8 8 0-5 8Z"),
    "pause": ("", "M-7-8h4V8h-4ZM3-8h4V8H3Z"),
    "stop": ("", "M-7-7H7V7H-7Z"),
    "help": ("M-5-5c0-6 10-6 10 0 0 4-5 4-5 8", _disc(0, 9, 1.2)),
    "info": ("M-2-2h2V9M-3 9h6", _disc(0, -8, 1.4)),
    "alert": ("M0-9V3", _disc(0, 9, 1.2)),
    "sad": ("M-6 7q6-7 12 0", _disc(-5, -4, 1.4) + _disc(5, -4, 1.4)),
    "smile": (_RING + "M-4 3q4 4 8 0", _disc(-3.5, -3, .7) + _disc(3.5, -3, .7)),
    "refresh": ("M8 4A9 9 0 1 1 7-5", "M10-9v7H3Z"),
    "undo": ("M-6-4H3a6 6 0 0 1 0 12h-7", "M-10-4-4-9V1Z"),
    "swap": ("M-8-5H8M4-9l4 4-4 4M8 5H-8M-4 1l-4 4 4 4", ""),
    "search": (_disc(-2, -2, 7) + "M4 4l6 6", ""),
    "gear": (_disc(0, 0, 6) + "M0-7v-3M0 7v3M-7 0h-3M7 0h3M5 5l2 2M-5 5l-2 2M5-5l2-2M-5-5l-2-2", ""),
    "home": ("", "M0-10 11 0H7V9H3V2H-3V9H-7V0H-11Z"),
    "exit": ("M0-9H-9V9H0M-2 0H10M6-5l5 5-5 5", ""),
    "power": ("M0-10V0M-6-6A9 9 0 1 0 6-6", ""),
    "lock": ("M-5-1V-5a5 5 0 0 1 10 0v4", "M-8-1H8V10H-8Z"),
    "unlock": ("M-5-1V-5a5 5 0 0 1 10-1", "M-8-1H8V10H-8Z"),
    "key": (_disc(-5, 5, 4.5) + "M-1 1 9-9M6-6l3 3", ""),
    "user": ("", _PERSON),
    "users": ("", _disc(-4, -4, 3.3) + "M-11 8c0-8 14-8 14 0Z" + _disc(6, -5, 2.5) + "M6 6 3 1c4-2 8 0 8 5Z"),
    "add_user": ("M8-6v6M5-3h6", _disc(-3, -5, 3.6) + "M-10 9c0-9 14-9 14 0Z"),
    "chat": ("", "M-7-8H7q3 0 3 3V2q0 3-3 3H0l-6 5V5h-1q-3 0-3-3V-5q0-3 3-3Z"),
    "mail": ("M-10-7H10V7H-10ZM-9-6 0 1 9-6", ""),
    "send": ("", "M-10-8 11 0-10 8-7 1 2 0-7-1Z"),
    "share": ("M6-7-6 0 6 7", _disc(6, -7, 2.8) + _disc(-6, 0, 2.8) + _disc(6, 7, 2.8)),
    "sound": ("M3-3q2 3 0 6M7-7q5 7 0 14", _SPEAKER),
    "mute": ("M4-3l6 6M10-3 4 3", _SPEAKER),
    "music": ("M-3 6V-7L8-9V4", _disc(-6, 6, 3) + _disc(5, 4, 3)),
    "bell": ("M-1 10h2", "M-9 6c3-3 2-6 3-10 2-7 10-7 12 0 1 4 0 7 3 10Z"),
    "globe": (_RING + "M-10 0H10M0-10c-6 5-6 15 0 20 6-5 6-15 0-20", ""),
    "clock": (_RING + "M0-5V0l4 3", ""),
    "calendar": ("M-9-7H9V9H-9ZM-9-2H9M-4-10v3M4-10v3", ""),
    "camera": ("M-10-5h5l2-3h6l2 3h5V8H-10Z" + _disc(0, 1, 3.3), ""),
    "video": ("", "M-10-6H3V6H-10ZM5 0l6-5V5Z"),
    "photo": ("M-10-8H10V8H-10Z", "M-8 7-3 0 1 4 4 2 8 7Z" + _disc(4, -3, 1)),
    "folder": ("", "M-10-8h7l2 3H10V8H-10Z"),
    "save": ("M-9-9H5l4 4V9H-9ZM-4-9v5h7M-4 9V3h8v6", ""),
    "trash": ("M-9-6H9M-3-9h6", "M-6-2H6L5 10H-5Z"),
    "edit": ("", "M-9 9-8 4 2-6 6-2-4 8ZM5-9l1-1 4 4-1 1Z"),
    "list": ("M-3-7H9M-3 0H9M-3 7H9M-9-7h.1M-9 0h.1M-9 7h.1", ""),
    "book": ("M0-6Q-4-9-10-8V7Q-4 6 0 9 4 6 10 7V-8Q4-9 0-6V9", ""),
    "download": ("M0-9V3M-5-2l5 5 5-5M-9 9H9", ""),
    "upload": ("M0 3V-9M-5-4l5-5 5 5M-9 9H9", ""),
    "cart": ("M-11-8h3l3 12H7", "M-7-5H10L8 1H-5Z" + _disc(-3, 9, 1.2) + _disc(6, 9, 1.2)),
    "bag": ("M-4-3v-3a4 4 0 0 1 8 0v3", "M-8-3H8L9 10H-9Z"),
    "gift": ("M0-5C-9-6-4-14 0-5 4-14 9-6 0-5", "M-10-4h8v3h-8ZM2-4h8v3H2ZM-8 2h6v8h-6ZM2 2h6v8H2Z"),
    "star": ("", "M0-10 3-3.5 10-3 4.700 2 6.200 9 0 5.300-6.200 9-4.700 2-10-3-3-3.5Z"),
    "heart": ("", "M0 9C-17-2-6-14 0-5 6-14 17-2 0 9Z"),
    "like": ("", "M-10 0h3v9h-3ZM-4 0 1-10q4 1 1 8h8L7 9H-4Z"),
    "trophy": ("M-6-7h-4q0 7 6 7M6-7h4q0 7-6 7M0 2v6M-5 9H5", "M-6-9H6C6 7-6 7-6-9Z"),
    "crown": ("", "M-8 7-10-6-4-1 0-8 4-1 10-6 8 7Z"),
    "rank": ("", "M-10 0h4v9h-4ZM-2-9h4V9h-4ZM6-3h4V9H6Z"),
    "flag": ("M-7-10V10", "M-7-9H9L5-4 9 1H-7Z"),
    "pin": (_disc(0, -3, 5), "M-6 1Q0 6 6 1L0 11Z"),
    "target": (_disc(0, 0, 7) + "M0-11v5M0 11V6M-11 0h5M11 0H6", _disc(0, 0, 1)),
    "bolt": ("", "M3-11-7 2h6L-3 11 7-2H1Z"),
    "spin": ("M9 0A9 9 0 1 1 3-8.5", "M2-12 8-7 1-4Z" + _disc(0, 0, 2.5)),
    "shield": ("", "M0-10 9-7C9 2 6 7 0 11-6 7-9 2-9-7Z"),
    "wrench": ("M-8 8 2-2", "M4-10A6.5 6.5 0 1 0 10-4L6-1 2-2 1-6Z"),
    "eye": ("M-11 0Q0-13 11 0 0 13-11 0Z", _disc(0, 0, 2.5)),
    "wifi": ("M-10-3Q0-12 10-3M-6 2Q0-3 6 2", _disc(0, 7, 1.5)),
    "phone": ("M-6-10H6V10H-6ZM-1 6h2", ""),
    "move": ("M0-8V8M-8 0H8", "M0-11l3 4h-6ZM0 11l3-4h-6ZM-11 0l4 3v-6ZM11 0 7 3v-6Z"),
    "ban": (_RING + "M-7-7 7 7", ""),
    "cue": ("M-3 3 10-10", "M3-5 9-11 11-9 5-3Z" + _disc(-8, 8, 2.8)),
    "robot": ("M-8-4H8V8H-8ZM0-4v-4M-11 1v2M11 1v2", _disc(0, -9, 1.2) + _disc(-3.5, 1.5, 1) + _disc(3.5, 1.5, 1)),
}


def icon(name, size=24, colour="#fff", weight=2.8):
    """A glyph of ICONS in a square of `size`."""
    stroked, filled = ICONS[name]
    return group(stroked and path(stroked, None, colour, weight),
                 filled and path(filled, colour, colour, 1.4)).scale(size / 24)
