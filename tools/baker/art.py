"""Everything a picture script needs: `from baker.art import *`. docs/assets.md lists it."""
from .declare import *
from .draw.controls import *
from .draw.effects import *
from .draw.icons import *
from .draw.lettering import *
from .draw.palette import *
from .draw.people import *
from .draw.svg import *
from .draw.things import *
