#!/usr/bin/env python3
"""Checks the layering of src/ from its #include lines.

Prints the graph of folders (an edge A -> B: a file of A includes a header of B, with the number
of such lines) and fails when an include points up a layer or the folders form a cycle.

Layers, lowest first. A folder may include its own layer (without forming a cycle) and any
layer below it. The SDL backends are the layer the command line picks at start-up, so nothing
but the command line sees them.
"""
import os
import re
import sys

LAYERS = [
    ("platform", ["platform"]),
    ("engine core", ["engine"]),
    ("engine subsystems", ["engine/physics", "engine/render", "engine/audio", "engine/ui", "engine/input"]),
    ("engine runtime", ["engine/runtime"]),
    ("game", ["core", "world", "actors", "level", "meta", "localisation"]),
    ("content", ["content"]),
    ("SDL backends", ["engine/sdl"]),
    ("command line", ["app"]),
]
# Within the game, the order its folders stand in (a folder not listed is held to no order, only
# to no cycles): the pool and the play state at the bottom, the level's generators above the
# actors they place, the level controller above them all.
GAME_ORDER = ["core", "localisation", "actors", "world", "level"]

# Libraries that only one folder may see (the build enforces the same; this names the line).
PRIVATE_LIBRARIES = [
    (re.compile(r"^(SDL2/)?SDL[_.a-z]"), "engine/sdl", "SDL"),
    (re.compile(r"^box2d/"), "engine/physics", "Box2D"),
    (re.compile(r"^sqlite3"), "platform", "SQLite"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>')


def folder_of(path):
    return os.path.dirname(path) or "."


def layer_of(folder):
    # A folder without a layer of its own (src/meta/generated, ...) belongs to its parent's.
    f = folder
    while f:
        for rank, (_, folders) in enumerate(LAYERS):
            if f in folders:
                return rank, f
        f = os.path.dirname(f)
    return None, folder


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    root = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else root)
    edges = {}  # (from, to) -> [(file, line number, header)]
    problems = []
    for dirpath, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(dirpath, name), root)
            rank_from, src = layer_of(folder_of(path))
            if rank_from is None:
                problems.append(f"{path}: folder '{folder_of(path)}' has no layer (add it to LAYERS)")
                continue
            with open(os.path.join(root, path), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    system = SYSTEM_INCLUDE.match(line)
                    if system:
                        for pattern, owner, library in PRIVATE_LIBRARIES:
                            # A platform's side of an adapter (engine/sdl/web, ...) is its folder's.
                            if pattern.match(system.group(1)) and src != owner:
                                problems.append(f"{path}:{number}: includes <{system.group(1)}>: "
                                                f"{library} is private to {owner}")
                        continue
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = m.group(1)
                    if not os.path.exists(os.path.join(root, header)):
                        continue  # a test helper or a generated file: not part of the graph
                    _, dst = layer_of(folder_of(header))
                    if dst != src:
                        edges.setdefault((src, dst), []).append((path, number, header))

    print("folder graph (from -> to, include lines):")
    for (a, b), where in sorted(edges.items()):
        print(f"  {a:18} -> {b:18} {len(where)}")

    for (a, b), where in sorted(edges.items()):
        ra, rb = layer_of(a)[0], layer_of(b)[0]
        up = rb is None or rb > ra
        if not up and ra == rb and a in GAME_ORDER and b in GAME_ORDER:
            up = GAME_ORDER.index(b) > GAME_ORDER.index(a)
        if up:
            for path, number, header in where:
                problems.append(f"{path}:{number}: includes {header}: '{a}' may not include the higher '{b}'")

    # Cycles between folders, whatever the layers say.
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
    state, stack = {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                cycle = stack[stack.index(nxt):] + [nxt]
                problems.append("cycle between folders: " + " -> ".join(cycle))
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node)

    if problems:
        print(f"\n{len(problems)} layering problem(s):")
        for p in problems:
            print("  " + p)
        return 1
    print("\nno cycles, no include points up a layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
