#!/usr/bin/env python3
"""Give every seam owner the one suffix `...Seams`, in one step.

Run from the repository root, on a clean tree, once every subsystem that adds owners is in:

    python3 scripts/rename-seam-owners.py            # rename, and print the owner table
    python3 scripts/rename-seam-owners.py --dry-run  # print the plan and the table, change nothing
    python3 scripts/rename-seam-owners.py --table-into docs/adding-classes.md

What it does:
  1. Finds the owners: every `struct X : SeamOwner<X>` (or `class`, `public`) outside comments in
     src/ and app/.
  2. Gives each its new name: OVERRIDES first; else a name that already ends in `Seams` stays;
     else `...Neighbours`, `...Sources` and `...Seam` lose their suffix for `Seams`; else `Seams`
     is appended.
  3. Refuses (exit 2, nothing changed) when two owners get one name, or a new name is already a
     word of the tree that is not itself renamed away in the same step (KNOWN_WORDS lists the words
     that may stay), or a renamed file would land on an existing one.
  4. Renames (git mv) the files that EXTRA_FILES lists, and then every file whose name holds an old
     owner name as a whole camel-case word (headers, sources, tests); then replaces every old name,
     as a whole camel-case word, in every tracked text file (code, CMake lists, scripts, docs,
     fixtures), all names in one pass, so that a chain (CombatSeams -> AssetCombatSeams while
     CombatNeighbours -> CombatSeams) cannot rename twice.
  5. Sorts again each block of `#include "..."` lines it changed (the include order clang-format
     keeps), and lists lines it made longer than 110 columns and old names it left inside longer
     words (e.g. `ResetHeadBarSources`), for a look by hand.
  6. Prints the markdown table of old and new names; with --table-into FILE it also writes the table
     into FILE under the heading TABLE_HEADING (replacing an earlier table there).
"""

from __future__ import annotations

import argparse
import os
import re
import subprocess
import sys
from pathlib import Path

# Names the default rule would give wrongly: clashes, and owners named after something else.
OVERRIDES = {
    # world/CombatSeam.h and assets/CombatSeams.h, while combat's own CombatNeighbours becomes
    # CombatSeams.
    "CombatSeam": "WorldCombatSeams",
    "CombatSeams": "AssetCombatSeams",
    # world/TeamSources.h beside the team's own TeamNeighbours (which becomes TeamSeams; the team's
    # fill file of that name moves aside, see EXTRA_FILES).
    "TeamSources": "WorldTeamSeams",
    # What automatic battle asks of the skill model.
    "AutoBattleSkills": "AutoBattleSeams",
    # The facts several subsystems read and one answers keep their own name (docs: "A fact that
    # several subsystems read ... is an entry of SharedFacts").
    "SharedFacts": "SharedFacts",
}

# Files that must move before the owners' names are free: old path -> new path (from the root).
EXTRA_FILES = {
    # The team's fills of the entries below it; the name TeamSeams goes to the team's owner.
    "src/features/team/seams/TeamSeams.h": "src/features/team/seams/TeamSeamFills.h",
    "src/features/team/seams/TeamSeams.cpp": "src/features/team/seams/TeamSeamFills.cpp",
    # The registry's fills between the camera and the HUD; the name CameraSeams goes to the
    # camera's owner (today's CameraSources).
    "src/registry/CameraSeams.h": "src/registry/CameraSeamFills.h",
    "src/registry/CameraSeams.cpp": "src/registry/CameraSeamFills.cpp",
}

# Words that may already exist under a new name: word -> why.
KNOWN_WORDS = {
    "WorldSeams": "the example owner in src/core/seam/Seam.h's comment, which then names a real one",
}

TABLE_HEADING = "## Seam owners: old and new names"
SOURCE_DIRS = ("src", "app")
TEXT_SUFFIXES = {
    ".h", ".hpp", ".cpp", ".cc", ".c", ".inc", ".txt", ".cmake", ".md", ".sh", ".py", ".json",
    ".xml", ".script", ".options", ".yml", ".yaml", ".in", ".ini", ".cfg", "",
}
COLUMN_LIMIT = 110

OWNER_RE = re.compile(r"^\s*(?:struct|class)\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+)?SeamOwner<\s*(\w+)\s*>",
                      re.M)


def git(*args: str) -> str:
    return subprocess.run(["git", *args], check=True, capture_output=True, text=True).stdout


def tracked_files() -> list[str]:
    return [f for f in git("ls-files", "-z").split("\0") if f]


def word(name: str) -> re.Pattern:
    # A whole camel-case word: no letter or digit before it, no lower-case letter or digit after it
    # (so `CombatSeam` is not found inside `CombatSeams`, nor `ChatSeams` inside `ChatWindowSeams`).
    return re.compile(r"(?<![A-Za-z0-9])" + re.escape(name) + r"(?![a-z0-9])")


def embedded(name: str) -> re.Pattern:
    # The name inside a longer word, which the rename leaves alone.
    return re.compile(r"(?<=[A-Za-z0-9])" + re.escape(name) + r"(?![a-z0-9])")


def new_name(old: str) -> str:
    if old in OVERRIDES:
        return OVERRIDES[old]
    if old.endswith("Seams"):
        return old
    for suffix in ("Neighbours", "Sources", "Seam"):
        if old.endswith(suffix) and len(old) > len(suffix):
            return old[: -len(suffix)] + "Seams"
    return old + "Seams"


def find_owners(files: list[str]) -> dict[str, str]:
    """Owner name -> the header that declares it."""
    owners: dict[str, str] = {}
    for path in files:
        if not path.startswith(tuple(d + "/" for d in SOURCE_DIRS)) or not path.endswith((".h", ".hpp")):
            continue
        text = Path(path).read_text(encoding="utf-8", errors="replace")
        for m in OWNER_RE.finditer(text):
            if m.group(1) != m.group(2):
                continue
            if m.group(1) in owners and owners[m.group(1)] != path:
                sys.exit(f"two declarations of {m.group(1)}: {owners[m.group(1)]}, {path}")
            owners[m.group(1)] = path
    return owners


def read_text(path: str) -> str | None:
    p = Path(path)
    if p.suffix not in TEXT_SUFFIXES or not p.is_file():
        return None
    data = p.read_bytes()
    if b"\0" in data:
        return None
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return None


def renamed_path(path: str, combined: re.Pattern, mapping: dict[str, str]) -> str:
    directory, base = os.path.split(path)
    stem, dot, ext = base.partition(".")
    new_stem = combined.sub(lambda m: mapping[m.group(0)], stem)
    return os.path.join(directory, new_stem + dot + ext) if new_stem != stem else path


def sort_include_blocks(text: str, changed_lines: set[int]) -> str:
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        if not lines[i].startswith('#include "'):
            i += 1
            continue
        j = i
        while j < len(lines) and lines[j].startswith('#include "'):
            j += 1
        if any(i <= k < j for k in changed_lines):
            lines[i:j] = sorted(lines[i:j])
        i = j
    return "\n".join(lines)


def table(owners: dict[str, str], mapping: dict[str, str], moved: dict[str, str]) -> str:
    rows = ["| old name | new name | header |", "|---|---|---|"]
    for old in sorted(owners, key=lambda o: (moved.get(owners[o], owners[o]), o)):
        new = mapping.get(old, old)
        header = moved.get(owners[old], owners[old])
        rows.append(f"| `{old}` | `{new}` | `{header}` |" if new != old else f"| `{old}` | (stays) | `{header}` |")
    return "\n".join(rows)


def write_table(doc: str, rendered: str) -> None:
    text = Path(doc).read_text(encoding="utf-8")
    section = (f"{TABLE_HEADING}\n\nEvery seam owner ends in `Seams`, named after the subsystem that asks.\n"
               "Notes written before the rename name owners by their old names; this table follows each\n"
               "to its new one.\n\n" + rendered + "\n")
    start = text.find(TABLE_HEADING)
    if start >= 0:
        end = text.find("\n## ", start + len(TABLE_HEADING))
        text = text[:start] + section + (text[end + 1:] if end >= 0 else "")
    else:
        text = text.rstrip("\n") + "\n\n" + section
    Path(doc).write_text(text, encoding="utf-8")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--dry-run", action="store_true", help="print the plan and the table only")
    parser.add_argument("--table-into", metavar="FILE", help="also write the owner table into FILE")
    args = parser.parse_args()

    if not Path(".git").exists():
        sys.exit("run this from the repository root")
    # The script names the old and new owners itself and must come through the run unchanged.
    me = os.path.relpath(os.path.abspath(__file__))
    files = [f for f in tracked_files() if f != me]
    if all(o not in files and n in files for o, n in EXTRA_FILES.items()):
        print("the owners are renamed already (the extra files have moved): nothing to do", file=sys.stderr)
        return 1
    owners = find_owners(files)
    if not owners:
        sys.exit("no seam owners found")
    mapping = {old: new_name(old) for old in owners if new_name(old) != old}

    # Refusals, before anything changes.
    problems: list[str] = []
    final_names: dict[str, str] = {}
    for old in owners:
        new = mapping.get(old, old)
        if new in final_names:
            problems.append(f"{old} and {final_names[new]} would both be {new}")
        final_names[new] = old
    texts = {f: read_text(f) for f in files}
    # The extra files' paths as the text names them (from src/ or from the root).
    path_changes = [(o.removeprefix("src/"), n.removeprefix("src/")) for o, n in EXTRA_FILES.items()
                    if o in set(files)]

    def moved_paths(text: str) -> str:
        for old_path, new_path in path_changes:
            text = text.replace(old_path, new_path)
        return text

    seen = {f: moved_paths(t) for f, t in texts.items() if t is not None}
    names_after = [os.path.basename(EXTRA_FILES.get(f, f)) for f in files]
    for old, new in mapping.items():
        if new in mapping or new in KNOWN_WORDS:
            continue  # renamed away in the same step, or known
        pattern = word(new)
        hits = [f for f, t in seen.items() if pattern.search(t)]
        hits += [n for n in names_after if pattern.search(n)]
        if hits:
            problems.append(f"{old} -> {new}: {new} already exists in {sorted(set(hits))[:5]}")
    combined = re.compile("|".join(sorted((word(o).pattern for o in mapping), key=len, reverse=True)))
    # An extra file already moved (a second run) is left as it is.
    moves: dict[str, str] = {o: n for o, n in EXTRA_FILES.items() if o in set(files) or n not in set(files)}
    for f in files:
        target = renamed_path(moves.get(f, f), combined, mapping)
        if target != f:
            moves[f] = target
    existing = set(files)
    targets: dict[str, str] = {}
    for src, dst in moves.items():
        if src not in existing:
            problems.append(f"{src} is not a tracked file")
        if dst in existing and dst not in moves:
            problems.append(f"{src} -> {dst}: the target exists")
        if dst in targets:
            problems.append(f"{src} and {targets[dst]} would both move to {dst}")
        targets[dst] = src
    if problems:
        print("refused, nothing changed:\n  " + "\n  ".join(problems), file=sys.stderr)
        return 2

    rendered = table(owners, mapping, moves)
    if args.dry_run:
        for old, new in sorted(mapping.items()):
            print(f"{old} -> {new}")
        for src, dst in sorted(moves.items()):
            print(f"move {src} -> {dst}")
        print()
        print(rendered)
        return 0

    # Text first, in place (paths still old), then the moves.
    changed_files = 0
    long_lines: list[str] = []
    leftovers: list[str] = []
    for f, text in texts.items():
        if text is None:
            continue
        new_text = moved_paths(text)
        new_text = combined.sub(lambda m: mapping[m.group(0)], new_text)
        if new_text == text:
            continue
        old_lines, new_lines = text.split("\n"), new_text.split("\n")
        changed = {i for i, (a, b) in enumerate(zip(old_lines, new_lines)) if a != b}
        if f.endswith((".h", ".hpp", ".cpp", ".cc", ".inc")):
            new_text = sort_include_blocks(new_text, changed)
            for i in changed:
                if i < len(new_lines) and len(new_lines[i]) > COLUMN_LIMIT >= len(old_lines[i]):
                    long_lines.append(f"{moves.get(f, f)}:{i + 1}")
        Path(f).write_text(new_text, encoding="utf-8")
        changed_files += 1
    for old in mapping:
        pattern = embedded(old)
        for f, text in texts.items():
            if text is not None and pattern.search(text):
                leftovers.append(f"{old} inside a longer word in {moves.get(f, f)}")
    for src, dst in sorted(moves.items()):
        Path(dst).parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["git", "mv", src, dst], check=True)

    print(f"renamed {len(mapping)} owners of {len(owners)}, moved {len(moves)} files, "
          f"changed the text of {changed_files} files", file=sys.stderr)
    for line in long_lines:
        print(f"longer than {COLUMN_LIMIT} columns now: {line}", file=sys.stderr)
    for line in leftovers:
        print(f"left alone: {line}", file=sys.stderr)
    if args.table_into:
        write_table(args.table_into, rendered)
    print(rendered)
    return 0


if __name__ == "__main__":
    sys.exit(main())
