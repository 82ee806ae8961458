#!/usr/bin/env python3
"""Tests check-includes.py on a tiny tree shaped like src/: the clean tree passes, and each include
that breaks the layering is refused with the line that names it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-includes.py")

# One file or two for each folder, with includes that point down as the real tree's do.
TREE = {
    "platform/Log.h": "",
    "platform/Log.cpp": '#include "platform/Log.h"\n#include <sqlite3.h>\n',
    "engine/Vector.h": "",
    "engine/Time.cpp": '#include "engine/Vector.h"\n#include "platform/Log.h"\n',
    "engine/physics/Body.h": '#include "engine/Vector.h"\n',
    "engine/render/Sprite.h": '#include "engine/physics/Body.h"\n',
    "engine/sdl/Window.cpp": '#include <SDL2/SDL.h>\n#include "engine/render/Sprite.h"\n',
    "core/ZoneSpeed.h": "",
    "core/PlayerRecord.h": "",
    "core/GameState.cpp": '#include "ZoneSpeed.h"\n#include "engine/Vector.h"\n#include <vector>\n',
    "actors/CoinManager.cpp": '#include "core/ZoneSpeed.h"\n',
    "localisation/Texts.h": '#include "core/PlayerRecord.h"\n',
    "localisation/generated/Table.cpp": '#include "localisation/Texts.h"\n',
    "world/Zones.cpp": '#include "actors/CoinManager.h"\n',
    "actors/CoinManager.h": "",
    "meta/Cart.h": '#include "core/PlayerRecord.h"\n#include "localisation/Texts.h"\n',
    "level/MenuGame.h": '#include "core/PlayerRecord.h"\n',
    "level/autoplay/Planner.cpp": '#include "level/MenuGame.h"\n',
    "content/Scenes.cpp": '#include "level/MenuGame.h"\n#include "meta/Cart.h"\n#include "BuildInfo.h"\n',
    "content/Scenes.h": "",
    "engine/sdl/Window.h": "",
    "app/main.cpp": '#include "content/Scenes.h"\n#include "engine/sdl/Window.h"\n',
    # The service, beside src/: it names its own headers from the top and includes the game's.
    "server/verify/Verifier.cpp": '#include "server/common/Redis.h"\n#include "level/MenuGame.h"\n'
                                  '#include <hiredis/hiredis.h>\n',
    "server/common/Redis.h": "",
}

# (what is tried, lines added to files, the problems the check must print)
CASES = [
    ("engine includes game code through '..'",
     {"engine/Time.cpp": '#include "../core/ZoneSpeed.h"'},
     ["engine/Time.cpp:3: includes \"../core/ZoneSpeed.h\": no '..' in an include path: name the header from src/",
      "engine/Time.cpp:3: includes \"../core/ZoneSpeed.h\": 'engine' may not include the higher 'core'",
      "cycle between folders: core -> engine -> core"]),
    ("platform includes the engine through '..'",
     {"platform/Log.cpp": '#include "../engine/Vector.h"'},
     ["platform/Log.cpp:3: includes \"../engine/Vector.h\": no '..' in an include path: name the header from src/",
      "platform/Log.cpp:3: includes \"../engine/Vector.h\": 'platform' may not include the higher 'engine'",
      "cycle between folders: engine -> platform -> engine"]),
    ("core includes the level with angle brackets",
     {"core/GameState.cpp": "#include <level/MenuGame.h>"},
     ["core/GameState.cpp:4: includes <level/MenuGame.h>: 'core' may not include the higher 'level'",
      "cycle between folders: core -> level -> core"]),
    ("actors include the menus",
     {"actors/CoinManager.cpp": '#include "meta/Cart.h"'},
     ["actors/CoinManager.cpp:2: includes \"meta/Cart.h\": 'actors' may not include the higher 'meta'"]),
    ("two folders of one rank",
     {"actors/CoinManager.cpp": '#include "localisation/Texts.h"'},
     ["actors/CoinManager.cpp:2: includes \"localisation/Texts.h\": "
      "'actors' and 'localisation' are of one rank and never include each other"]),
    ("the level's subfolder includes the menus",
     {"level/autoplay/Planner.cpp": '#include "meta/Cart.h"'},
     ["level/autoplay/Planner.cpp:2: includes \"meta/Cart.h\": "
      "the level and the menus meet only through the record (core/PlayerRecord.h)"]),
    ("'..' that stays in its own folder is still refused",
     {"level/autoplay/Planner.cpp": '#include "../MenuGame.h"'},
     ["level/autoplay/Planner.cpp:2: includes \"../MenuGame.h\": no '..' in an include path: name the header from src/"]),
    ("a header found beside the including file",
     {"engine/physics/Body.h": '#include "Shape.h"', "engine/physics/Shape.h": '#include "core/ZoneSpeed.h"'},
     ["engine/physics/Shape.h:1: includes \"core/ZoneSpeed.h\": 'engine/physics' may not include the higher 'core'"]),
    ("SQLite outside platform",
     {"core/GameState.cpp": "#include <sqlite3.h>"},
     ["core/GameState.cpp:4: includes <sqlite3.h>: SQLite is private to platform"]),
    ("a folder with no layer",
     {"tools/Main.cpp": '#include "core/ZoneSpeed.h"'},
     ["tools/Main.cpp: folder 'tools' has no layer (add it to LAYERS)"]),
    ("the game includes the service",
     {"content/Scenes.cpp": '#include "server/common/Redis.h"'},
     ["content/Scenes.cpp:4: includes \"server/common/Redis.h\": 'content' may not include the higher 'server'"]),
    ("the command line reaches the service through '..'",
     {"app/main.cpp": '#include "../../server/common/Redis.h"'},
     ["app/main.cpp:3: includes \"../../server/common/Redis.h\": no '..' in an include path: name the header from src/"]),
    ("hiredis outside the service",
     {"platform/Log.cpp": "#include <hiredis/hiredis.h>"},
     ["platform/Log.cpp:3: includes <hiredis/hiredis.h>: hiredis is private to server"]),
    ("a cycle inside one engine layer",
     {"engine/physics/Body.h": '#include "engine/render/Sprite.h"'},
     ["cycle between folders: engine/render -> engine/physics -> engine/render"]),
]


def run_check(extra, *options):
    with tempfile.TemporaryDirectory() as root:
        files = dict(TREE)
        for path, line in extra.items():
            files[path] = files.get(path, "") + line + "\n"
        for path, text in files.items():
            # server/ stands beside src/, as in the checkout.
            where = os.path.join(root, path if path.startswith("server/") else os.path.join("src", path))
            os.makedirs(os.path.dirname(where), exist_ok=True)
            with open(where, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, *options, os.path.join(root, "src")],
                              capture_output=True, text=True)
    marker = "layering problem(s):"
    out = done.stdout
    problems = [line.strip() for line in out[out.index(marker) + len(marker):].splitlines()
                if line.strip()] if marker in out else []
    return done.returncode, out, problems


class CheckIncludesTest(unittest.TestCase):
    def test_the_clean_tree_passes(self):
        code, out, problems = run_check({})
        self.assertEqual((code, problems), (0, []), out)
        # Includes resolved beside the file and angled ones both make edges.
        self.assertRegex(out, r"core\s+-> engine\s+1")
        self.assertRegex(out, r"level\s+-> core\s+1")
        self.assertRegex(out, r"server\s+-> level\s+1")
        # The build runs it quiet: nothing at all when the tree is clean, the problems when not.
        self.assertEqual(run_check({}, "--quiet")[:2], (0, ""))
        code, out, problems = run_check(CASES[0][1], "--quiet")
        self.assertEqual((code, sorted(problems)), (1, sorted(CASES[0][2])), out)
        self.assertNotIn("folder graph", out)

    def test_each_break_is_refused_with_its_line(self):
        for what, extra, expected in CASES:
            with self.subTest(what):
                code, out, problems = run_check(extra)
                self.assertEqual(code, 1, out)
                self.assertEqual(sorted(problems), sorted(expected), out)


if __name__ == "__main__":
    unittest.main()
