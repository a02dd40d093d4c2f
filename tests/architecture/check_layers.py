#!/usr/bin/env python3
"""Checks every #include of src/ and engine/ against the floors table of docs/ARCHITECTURE.md.

A file may include its own floor and the floors its row names under "may include"; the
exceptions table allows a few folder pairs more, each with its reason. Includes are found
the way the compiler finds them: next to the including file first, then under src/ (game
code only) and the repository root. Headers outside the repository (the system's) are not
looked at.

Usage: check_layers.py [--root DIR] [--table FILE]
Exit status 0 when every include is allowed, 1 on a forbidden include, 2 on a broken table.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
NONE = {"", "-", "—", "nothing"}


class TableError(Exception):
    pass


def markdown_tables(text):
    """Every table of the text as (header cells, rows of cells)."""
    tables, lines = [], text.splitlines()
    i = 0
    while i < len(lines):
        if lines[i].lstrip().startswith("|") and i + 1 < len(lines) and re.match(r"^\s*\|[\s:|-]+\|\s*$", lines[i + 1]):
            header = cells(lines[i])
            rows = []
            i += 2
            while i < len(lines) and lines[i].lstrip().startswith("|"):
                rows.append(cells(lines[i]))
                i += 1
            tables.append((header, rows))
        else:
            i += 1
    return tables


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def names(cell):
    """The comma-separated names of a cell, without backticks."""
    return [n.strip().strip("`").strip() for n in cell.split(",") if n.strip().strip("`").strip() not in NONE]


def folder(name):
    """A table folder as a repository path prefix: "src/core/" or the file "src/main.cpp"."""
    name = name.strip("`").strip()
    return name if name.endswith("/") or "." in os.path.basename(name) else name + "/"


def find_table(tables, header, path, required=True):
    for head, rows in tables:
        if [h.lower() for h in head] == header:
            return rows
    if not required:
        return []
    raise TableError(f"{path}: no table with the columns | {' | '.join(header)} |")


def read_tables(path):
    try:
        text = open(path, encoding="utf-8").read()
    except OSError as error:
        raise TableError(f"{path}: {error.strerror}")
    tables = markdown_tables(text)
    floors, allowed = {}, {}
    for row in find_table(tables, ["floor", "folders", "may include"], path):
        if len(row) != 3:
            raise TableError(f"{path}: floors row needs 3 cells: | {' | '.join(row)} |")
        floor = row[0].strip("`")
        if floor in allowed:
            raise TableError(f'{path}: floor "{floor}" is named twice')
        for name in names(row[1]):
            if folder(name) in floors:
                raise TableError(f'{path}: folder "{name}" is on two floors')
            floors[folder(name)] = floor
        allowed[floor] = set(names(row[2])) | {floor}
    for floor, targets in allowed.items():
        for target in targets:
            if target not in allowed:
                raise TableError(f'{path}: floor "{floor}" may include "{target}", which is no floor of the table')
    exceptions = []
    for row in find_table(tables, ["from", "to", "why"], path, required=False):
        if len(row) != 3 or not row[2]:
            raise TableError(f"{path}: every exception needs a reason: | {' | '.join(row)} |")
        exceptions.append((folder(row[0]), folder(row[1])))
    if not floors:
        raise TableError(f"{path}: the floors table is empty")
    return floors, allowed, exceptions


def floor_of(path, floors):
    """The floor of the longest table folder that holds the repository path."""
    best = None
    for prefix, floor in floors.items():
        if (path == prefix or (prefix.endswith("/") and path.startswith(prefix))) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, floor)
    return best[1] if best else None


def resolve(root, including, quoted, name):
    """The repository path the compiler would open for the include, or None outside the repository."""
    game = including.startswith("src/")
    dirs = ([os.path.dirname(including)] if quoted else []) + (["src"] if game else []) + [""]
    for base in dirs:
        candidate = os.path.normpath(os.path.join(base, name))
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def sources(root):
    for top in ("engine", "src"):
        for directory, subdirs, files in os.walk(os.path.join(root, top)):
            subdirs.sort()
            for name in sorted(files):
                if name.endswith((".h", ".hpp", ".cpp", ".inl")):
                    yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def check(root, floors, allowed, exceptions):
    problems, unplaced = [], set()
    for path in sources(root):
        source_floor = floor_of(path, floors)
        if source_floor is None:
            unplaced.add(os.path.dirname(path) + "/")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quoted, name = match.group(1) == '"', match.group(2)
                target = resolve(root, path, quoted, name)
                if target is None:
                    if quoted:
                        problems.append(f'{path}:{number}: "{name}" is not a file of the repository')
                    continue
                target_floor = floor_of(target, floors)
                if target_floor is None:
                    problems.append(f"{path}:{number}: {name} is in no floor of the table ({target})")
                elif target_floor not in allowed[source_floor] and not any(
                    path.startswith(source) and target.startswith(destination) for source, destination in exceptions
                ):
                    what = "game code" if source_floor == "engine" else f'floor "{target_floor}"'
                    problems.append(f'{path}:{number}: floor "{source_floor}" may not include {what}: {name}')
    for directory in sorted(unplaced):
        problems.append(f"{directory}: this folder is on no floor; add it to the floors table")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")), help="repository root")
    parser.add_argument("--table", help="the document with the tables (default: ROOT/docs/ARCHITECTURE.md)")
    args = parser.parse_args()
    table = args.table or os.path.join(args.root, "docs", "ARCHITECTURE.md")
    try:
        floors, allowed, exceptions = read_tables(table)
    except TableError as error:
        print(error, file=sys.stderr)
        return 2
    problems = check(args.root, floors, allowed, exceptions)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the floors of {os.path.relpath(table, args.root)}")
        return 1
    print(f"every include of src/ and engine/ keeps to the floors of {os.path.relpath(table, args.root)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
