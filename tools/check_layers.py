#!/usr/bin/env python3
"""Checks the two fences of the program's layers before anything is built.

1. No include cycle between the folders of ordavi/: the "folder/..." includes of the program's
   own files (tests and their support files left out) must form no loop. A top folder is one
   folder; below dialogs/ each subfolder counts as a folder of its own.
2. No Qt Widgets in the core: no file that the widget-free targets compile, nor any of our
   headers it reaches, includes a Qt Widgets header, in any spelling (<QLabel>, <qlabel.h>,
   <QtWidgets/QLabel>); and those targets are compiled without the Widgets include path.
   Which files the widget-free targets compile is read from CMake's compile_commands.json.

Exits 1 and names every offending include when a fence is broken.
"""

import argparse
import json
import re
import shlex
import sys
from collections import defaultdict
from pathlib import Path

# The targets that must build without Qt Widgets.
WIDGET_FREE_TARGETS = ("ordavi_core", "ordavi_platform")

# Classes of the widget world that Qt 6 moved into Qt Gui; the core has no business with them.
MOVED_TO_GUI = ("QAction", "QActionGroup", "QShortcut", "QUndoCommand", "QUndoGroup", "QUndoStack",
                "QFileSystemModel")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".cpp", ".h")


def is_test_file(path):
    """Tests, their shared support and fixtures may reach across the layers."""
    name = path.name
    return "_test" in name or "test_support" in name or "fixture" in name


def folder_of(relative):
    """The folder a path below ordavi/ belongs to: its top folder, or dialogs/<x>."""
    parts = Path(relative).parts
    if len(parts) < 2:
        return None
    if parts[0] == "dialogs" and len(parts) >= 3:
        return "dialogs/" + parts[1]
    return parts[0]


def includes(path):
    """(line number, kind, included name) of every include of a file; kind is '<' or '"'."""
    found = []
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            found.append((number, match.group(1), match.group(2)))
    return found


def folder_edges(source_root, ignored):
    """Maps (from folder, to folder) to the includes that make the edge, as 'file:line: name'."""
    folders = {p.relative_to(source_root).as_posix() for p in source_root.rglob("*") if p.is_dir()}
    edges = defaultdict(list)
    for path in sorted(source_root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or is_test_file(path):
            continue
        relative = path.relative_to(source_root).as_posix()
        if relative in ignored:
            continue
        source = folder_of(relative)
        if source is None:
            continue
        for number, kind, name in includes(path):
            if kind != '"':
                continue
            target = folder_of(name)
            if target is None or target == source or target not in folders:
                continue
            edges[(source, target)].append(f"ordavi/{relative}:{number}: {name}")
    return edges


def strongly_connected(nodes, successors):
    """Tarjan's components, each a sorted list of nodes."""
    index, low, stack, on_stack, components = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in successors.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            components.append(sorted(component))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return components


def shortest_loop(start, successors, members):
    """The shortest path start -> ... -> start inside `members`, as a list of folders."""
    paths = {start: [start]}
    pending = [start]
    while pending:
        node = pending.pop(0)
        for nxt in sorted(successors.get(node, ())):
            if nxt not in members:
                continue
            if nxt == start:
                return paths[node] + [start]
            if nxt not in paths:
                paths[nxt] = paths[node] + [nxt]
                pending.append(nxt)
    return [start]


def folder_cycles(source_root, ignored=()):
    """Messages for every group of folders that include each other, empty when there is none. Each
    names the group and its shortest loop with the includes that make it."""
    edges = folder_edges(source_root, set(ignored))
    successors = defaultdict(set)
    for source, target in edges:
        successors[source].add(target)
    nodes = set(successors) | {t for targets in successors.values() for t in targets}
    messages = []
    for component in strongly_connected(nodes, successors):
        if len(component) < 2:
            continue
        members = set(component)
        loops = [shortest_loop(node, successors, members) for node in component]
        loop = min(loops, key=lambda l: (len(l), l))
        lines = ["folders that include each other: " + ", ".join(component),
                 "  shortest loop: " + " -> ".join(loop)]
        for source, target in zip(loop, loop[1:]):
            lines.append(f"  {source} -> {target}")
            lines.extend("    " + w for w in edges[(source, target)])
        messages.append("\n".join(lines))
    return messages


def command_arguments(entry):
    if "arguments" in entry:
        return entry["arguments"]
    return shlex.split(entry["command"])


def target_of(arguments):
    """The CMake target an object file belongs to, from its -o path (.../<target>.dir/...)."""
    if "-o" not in arguments:
        return None
    match = re.search(r"(?:^|/)CMakeFiles/([^/]+)\.dir/", arguments[arguments.index("-o") + 1])
    return match.group(1) if match else None


def include_directories(arguments):
    directories = []
    for i, argument in enumerate(arguments):
        for flag in ("-isystem", "-I"):
            if argument == flag and i + 1 < len(arguments):
                directories.append(arguments[i + 1])
            elif argument.startswith(flag) and len(argument) > len(flag):
                directories.append(argument[len(flag):])
    return directories


def widget_header_names(entries):
    """Every header name of Qt Widgets, from the Widgets include folder the windows compile with."""
    names = set()
    for entry in entries:
        for directory in include_directories(command_arguments(entry)):
            widgets = Path(directory)
            if widgets.name == "QtWidgets" and widgets.is_dir():
                names.update(p.name for p in widgets.iterdir() if p.is_file())
    for name in MOVED_TO_GUI:
        names.update({name, name.lower() + ".h"})
    return names


def is_widget_header(name, widget_names):
    if name.startswith("QtWidgets/"):
        return True
    if name.startswith("QtGui/"):
        return name[len("QtGui/"):] in MOVED_TO_GUI
    return name in widget_names


def reached_files(start, source_root):
    """The file and every header of ours it reaches through "..." includes."""
    seen, pending = set(), [start]
    while pending:
        path = pending.pop()
        if path in seen or not path.is_file():
            continue
        seen.add(path)
        for _, kind, name in includes(path):
            if kind != '"':
                continue
            for candidate in (source_root / name, path.parent / name):
                if candidate.is_file():
                    pending.append(candidate.resolve())
                    break
    return seen


def widget_includes(source_root, compile_commands):
    """Messages for every Widgets header that a widget-free target reaches, and for a widget-free
    target compiled with the Widgets include path."""
    entries = json.loads(Path(compile_commands).read_text(encoding="utf-8"))
    widget_names = widget_header_names(entries)
    messages = []
    sources = []
    for entry in entries:
        arguments = command_arguments(entry)
        target = target_of(arguments)
        if target not in WIDGET_FREE_TARGETS:
            continue
        source = (Path(entry["directory"]) / entry["file"]).resolve()
        if source_root.resolve() not in source.parents:
            continue  # generated files (moc) are not ours
        sources.append((target, source))
        for directory in include_directories(arguments):
            if Path(directory).name == "QtWidgets":
                messages.append(f"{target} compiles {source.name} with the Widgets include path {directory}")
        if "-DQT_WIDGETS_LIB" in arguments:
            messages.append(f"{target} compiles {source.name} against Qt Widgets (QT_WIDGETS_LIB)")
    reported = set()
    for target, source in sorted(sources):
        for path in sorted(reached_files(source, source_root)):
            for number, kind, name in includes(path):
                if kind != "<" or not is_widget_header(name, widget_names) or (path, number) in reported:
                    continue
                reported.add((path, number))
                where = path.relative_to(source_root.resolve().parent).as_posix()
                via = "" if path == source else f" (reached from {source.name})"
                messages.append(f"{where}:{number}: <{name}> is a Qt Widgets header in {target}{via}")
    if not sources:
        messages.append(f"no file of {', '.join(WIDGET_FREE_TARGETS)} found in {compile_commands}")
    return messages


def main():
    repository = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source-root", type=Path, default=repository / "ordavi")
    parser.add_argument("--build-dir", type=Path,
                        help="a configured build folder; its compile_commands.json names the core's files")
    parser.add_argument("--ignore", action="append", default=[],
                        help="a file below the source root to leave out of the cycle check (repeatable)")
    options = parser.parse_args()

    messages = folder_cycles(options.source_root, options.ignore)
    if options.build_dir:
        compile_commands = options.build_dir / "compile_commands.json"
        if not compile_commands.is_file():
            print(f"check_layers: {compile_commands} is missing; configure the build first", file=sys.stderr)
            return 2
        messages += widget_includes(options.source_root, compile_commands)
    else:
        print("check_layers: no --build-dir, so the Qt Widgets fence was not checked")
    for message in messages:
        print(message)
    if messages:
        print(f"check_layers: {len(messages)} fence(s) broken", file=sys.stderr)
        return 1
    print("check_layers: no folder cycle" + (", no Qt Widgets in the core" if options.build_dir else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
