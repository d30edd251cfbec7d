#!/usr/bin/env python3
"""Checks that the source folders form layers: no file includes a folder above its own, the reader
and the writer never include each other, and no include circle spans folders.

    tests/architecture/layers.py SRC_DIR

Prints each offending include and exits 1 when there is one."""
import os
import re
import sys

# Each folder and the folders it may include besides itself, lowest first.
ALLOWED = {
    'platform': set(),
    'tokenizer': {'platform'},
    'model': {'platform'},
    'reader': {'platform', 'tokenizer', 'model'},
    'writer': {'platform', 'tokenizer', 'model'},
    'console': {'platform', 'tokenizer', 'model', 'reader', 'writer'},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def includes(src):
    """(file, included file) for every quoted include under src, both relative to src."""
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith(('.h', '.cpp')):
                with open(os.path.join(path, name), encoding='utf-8') as f:
                    for target in INCLUDE.findall(f.read()):
                        yield folder + '/' + name, target


def main():
    src = sys.argv[1]
    faults = []
    edges = {}
    for source, target in includes(src):
        here = source.split('/')[0]
        there = target.split('/')[0] if '/' in target else here
        if here not in ALLOWED:
            faults.append(f'{source}: the folder {here} has no place in the layers')
        elif there != here and there not in ALLOWED[here]:
            faults.append(f'{source} includes {target}: {there} is not below {here}')
        edges.setdefault(source.rsplit('.', 1)[0], set()).add(target.rsplit('.', 1)[0])
    # A circle between files of different folders, found by a depth-first walk.
    state = {}

    def walk(node, trail):
        state[node] = 1
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                circle = trail[trail.index(nxt):] + [nxt]
                if len({n.split('/')[0] for n in circle}) > 1:
                    faults.append('include circle across folders: ' + ' -> '.join(circle))
            elif nxt not in state:
                walk(nxt, trail + [nxt])
        state[node] = 2

    for node in sorted(edges):
        if node not in state:
            walk(node, [node])
    for fault in faults:
        print(fault)
    print(f'{len(faults)} layering faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
