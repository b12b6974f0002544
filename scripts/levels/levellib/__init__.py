"""The shared library of the Brain level generator: the chapter's plan, the template building
blocks with the frame every level shares, the scenery art, and the writers of the generated files.
Each level lives in its own module, scripts/levels/brain/l<resName>.py."""
from .deco import DECO, deco, ellipse, rrect, polygon, path, OUTLINE  # noqa: F401
from .plan import PLAN, SCRIPTED, UNSCRIPTED, place, title_key, hint_key, script_name  # noqa: F401
from .scene import *  # noqa: F401,F403
