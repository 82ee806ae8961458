#!/usr/bin/env python3
"""Checks the layering of src/ and server/ from their #include lines.

Prints the graph of folders (an edge A -> B: a file of A includes a header of B, with the number
of such lines) and fails when an include points up a layer, joins two folders that must stay
apart, names its header with '..', or when the folders form a cycle.

    scripts/check-includes.py [--quiet] [SRC]    # --quiet: the problems only; SRC: src/

The scores service (server/, beside SRC) stands above the whole game: it may include any of the
game's headers (its programs replay runs with the game's own code), and nothing in src/ may
include it. Its files are named from the top of the checkout ("server/verify/Verifier.h"), and
it sees src/ on its include path as well.

Each include is resolved as the compiler resolves it: "quoted" relative to the including file
first, then on the include path (src/); <angled> on the include path only. An include that lands
in src/ is an edge whichever way it is written; one that does not (the standard library, a
generated file, a test helper) is not part of the graph.

Layers, lowest first. In the platform and engine layers a folder may include its own layer
(without forming a cycle) and any layer below it. The game's folders stand in ranks of their
own, and two folders of one rank never include each other. The SDL backends are the layer the
command line picks at start-up, so nothing but the command line sees them. A subfolder
(level/autoplay, localisation/generated, engine/ui/web, ...) belongs to its nearest listed
parent.
"""
import os
import re
import sys

# (name, folders, whether the folders of the layer may include each other)
LAYERS = [
    ("platform", ["platform"], True),
    ("engine core", ["engine"], True),
    ("engine subsystems", ["engine/physics", "engine/render", "engine/audio", "engine/ui", "engine/input"], True),
    ("engine runtime", ["engine/runtime"], True),
    # The game: the pool, the play state and the record's keys at the bottom; the actors and the
    # language above them; the level's generators and the menus; the level controller; and the
    # scenes and templates that put it all together.
    ("game core", ["core"], False),
    ("game pieces", ["actors", "localisation"], False),
    ("game generators and menus", ["world", "meta"], False),
    ("game level", ["level"], False),
    ("content", ["content"], False),
    # The headless replay of a run log: the level scene played from its inputs.
    ("replay", ["replay"], False),
    ("SDL backends", ["engine/sdl"], True),
    ("command line", ["app"], True),
    ("scores service", ["server"], True),
]
SERVICE = "server"  # the folder beside src/ that holds the service
# Folders of different ranks that still never include each other, and why.
APART = {
    frozenset(("level", "meta")): "the level and the menus meet only through the record (core/PlayerRecord.h)",
}

# Libraries that only one folder may see (the build enforces the same; this names the line).
PRIVATE_LIBRARIES = [
    (re.compile(r"^(SDL2/)?SDL[_.a-z]"), "engine/sdl", "SDL"),
    (re.compile(r"^box2d/"), "engine/physics", "Box2D"),
    (re.compile(r"^sqlite3"), "platform", "SQLite"),
    (re.compile(r"^hiredis/"), "server", "hiredis"),
    (re.compile(r"^httplib\.h$"), "server", "cpp-httplib"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCE_SUFFIXES = (".h", ".cpp")


def layer_of(folder):
    """(rank, layer folder) of a folder of src/, or (None, folder) when no layer holds it."""
    f = folder
    while f:
        for rank, (_, folders, _) in enumerate(LAYERS):
            if f in folders:
                return rank, f
        f = os.path.dirname(f)
    return None, folder


def on_disk(root, name):
    """Where a file named as the checker names it lives: server/... beside src/, the rest in src/."""
    if name == SERVICE or name.startswith(SERVICE + "/"):
        return os.path.join(os.path.dirname(root), name)
    return os.path.join(root, name)


def resolve(root, path, header, quoted):
    """The include's file as the checker names it, found as the compiler would, or None when it
    is none of ours. A header of server/ is found from src/ too, so that the check names such an
    include rather than leaving it to the compiler."""
    candidates = [os.path.join(os.path.dirname(path), header)] if quoted else []
    candidates.append(header)
    for candidate in candidates:
        candidate = os.path.normpath(candidate)
        if candidate.startswith(".."):
            continue  # above src/: not one of ours
        if os.path.isfile(on_disk(root, candidate)):
            return candidate
    return None


def why_not(a, b):
    """Why folder a may not include folder b, or None when it may."""
    ra, rb = layer_of(a)[0], layer_of(b)[0]
    if rb is None:
        return f"'{b}' has no layer"
    if rb > ra:
        return f"'{a}' may not include the higher '{b}'"
    if rb == ra and not LAYERS[ra][2]:
        return f"'{a}' and '{b}' are of one rank and never include each other"
    return APART.get(frozenset((a, b)))


def source_files(root):
    """The sources of src/ and of server/ beside it, each as the checker names it."""
    service = os.path.join(os.path.dirname(root), SERVICE)
    for top, base in [(root, root), (service, os.path.dirname(root))]:
        for dirpath, dirs, files in os.walk(top):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), base)


def scan(root, problems):
    """Every include line that lands in a folder other than its own: {(from, to): [(file, line, shown)]}."""
    edges = {}
    for path in source_files(root):
        rank_from, src = layer_of(os.path.dirname(path))
        if rank_from is None:
            problems.append(f"{path}: folder '{os.path.dirname(path) or '.'}' has no layer (add it to LAYERS)")
            continue
        with open(on_disk(root, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quoted = m.group(1) is not None
                header = m.group(1) if quoted else m.group(2)
                shown = f'"{header}"' if quoted else f"<{header}>"
                if ".." in header.replace("\\", "/").split("/"):
                    problems.append(f"{path}:{number}: includes {shown}: no '..' in an include path: "
                                    f"name the header from src/")
                target = resolve(root, path, header, quoted)
                if target is None:
                    for pattern, owner, library in PRIVATE_LIBRARIES:
                        # A platform's side of an adapter (engine/sdl/web, ...) is its folder's.
                        if pattern.match(header) and src != owner:
                            problems.append(f"{path}:{number}: includes {shown}: {library} is private to {owner}")
                    continue
                _, dst = layer_of(os.path.dirname(target))
                if dst != src:
                    edges.setdefault((src, dst), []).append((path, number, shown))
    return edges


def cycles(edges):
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
    state, stack, found = {}, [], []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                found.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node)
    return found


def main():
    args = sys.argv[1:]
    quiet = "--quiet" in args  # the problems only (the build runs it so)
    args = [a for a in args if a != "--quiet"]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    root = os.path.normpath(args[0] if args else root)
    problems = []
    edges = scan(root, problems)

    if not quiet:
        print("folder graph (from -> to, include lines):")
        for (a, b), where in sorted(edges.items()):
            print(f"  {a:18} -> {b:18} {len(where)}")

    for (a, b), where in sorted(edges.items()):
        reason = why_not(a, b)
        if reason:
            for path, number, shown in where:
                problems.append(f"{path}:{number}: includes {shown}: {reason}")
    for cycle in cycles(edges):
        problems.append("cycle between folders: " + " -> ".join(cycle))

    if problems:
        print(("" if quiet else "\n") + f"{len(problems)} layering problem(s):")
        for p in problems:
            print("  " + p)
        return 1
    if not quiet:
        print("\nno cycles, no include points up a layer or across a rank")
    return 0


if __name__ == "__main__":
    sys.exit(main())
