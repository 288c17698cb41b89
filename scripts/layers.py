#!/usr/bin/env python3
# The picture of our layers and modules, taken from the build itself: reads the graph
# that `cmake --graphviz` writes, keeps our own libraries and executables, groups them
# by layer, drops the arrows implied by others (transitive reduction) and writes a DOT
# file for Graphviz's `dot`. Usage: layers.py CMAKE_GRAPHVIZ_DOT OUTPUT_DOT
import re
import sys

LAYERS = [  # top to bottom: arrows may only point down this list
    ("app", "executables"),
    ("content", "content: scenes, templates, art"),
    ("tools", "tools: development host"),
    ("game", "game: the game's behaviours"),
    ("toolkit", "toolkit: the studio's helpers"),
    ("engine", "engine: the platform"),
]
THIRD_PARTY = {
    "SDL2::SDL2": "SDL2", "mr_bullet": "Bullet", "SQLite::SQLite3": "SQLite", "PkgConfig::EPOXY": "epoxy",
    "PkgConfig::STB": "stb", "nlohmann_json::nlohmann_json": "nlohmann-json", "CLI11::CLI11": "CLI11",
}


def layer_of(name):
    if name in ("marketroad", "marketroad-dev") or name.startswith("app"):
        return "app"
    for layer, _ in LAYERS:
        if name == layer or name.startswith(layer + "_"):
            return layer
    return None


def ours(name):
    return layer_of(name) is not None and not re.search(r"(^test_|^bench_|_tests$)", name)


def read_graph(path):
    labels, edges = {}, []
    for line in open(path, encoding="utf-8"):
        m = re.match(r'\s*"(node\d+)" \[ label = "([^"]+)"', line)
        if m:
            labels[m.group(1)] = m.group(2)
        m = re.match(r'\s*"(node\d+)" -> "(node\d+)"', line)
        if m:
            edges.append((m.group(1), m.group(2)))
    graph = {}
    for a, b in edges:
        graph.setdefault(labels[a], set()).add(labels[b])
    return graph


def module_graph(graph):
    # A layer's own target (engine, toolkit, ...) is only the union of its modules:
    # an arrow to it stands for arrows to each of them.
    unions = {layer for layer, _ in LAYERS if layer in graph and layer != "app"}

    def expand(name, seen=()):
        if name in unions and name not in seen:
            out = set()
            for n in graph.get(name, ()):
                out |= expand(n, seen + (name,))
            return out
        return {name}

    result = {}
    for a, bs in graph.items():
        if a in unions or not ours(a):
            continue
        targets = set()
        for b in bs:
            targets |= expand(b)
        result[a] = {b for b in targets if (ours(b) or b in THIRD_PARTY) and b != a}
    return result


def components(graph):
    # Strongly connected components (Tarjan): modules that link each other in a ring.
    index, low, stack, on, comp, counter = {}, {}, [], set(), {}, [0]
    nodes = set(graph) | {b for bs in graph.values() for b in bs}

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            while True:
                w = stack.pop()
                on.discard(w)
                comp[w] = v
                if w == v:
                    break

    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return comp


def reduce(graph):
    # Drop a -> c when c is reachable from a through another of a's targets; arrows
    # inside a ring of mutually linked modules are all kept.
    comp = components(graph)
    dag = {}
    for a, bs in graph.items():
        for b in bs:
            if comp[a] != comp[b]:
                dag.setdefault(comp[a], set()).add(comp[b])
    memo = {}

    def reach(n):
        if n not in memo:
            memo[n] = set()
            for m in dag.get(n, ()):
                memo[n] |= {m} | reach(m)
        return memo[n]

    kept = {}
    for a, bs in graph.items():
        ca = comp[a]
        kept[a] = {b for b in bs if comp[b] == ca or not any(comp[b] in reach(c) for c in dag.get(ca, ()) if c != comp[b])}
    return kept, comp


def write_dot(graph, comp, path):
    nodes = set(graph) | {b for bs in graph.values() for b in bs}
    out = ['digraph layers {', '  rankdir=TB; newrank=true; node [shape=box, style="rounded,filled", fontname="DejaVu Sans", '
           'fontsize=11, fillcolor=white]; edge [color="#55607a", arrowsize=0.6];']
    for i, (layer, title) in enumerate(LAYERS):
        members = sorted(n for n in nodes if layer_of(n) == layer and ours(n))
        if not members:
            continue
        out.append('  subgraph cluster_%d { label="%s"; style="rounded,filled"; fillcolor="#eef2fa"; color="#9aa8c7"; '
                   'fontname="DejaVu Sans"; fontsize=13;' % (i, title))
        out += ['    "%s";' % n for n in members]
        out.append('  }')
    third = sorted(n for n in nodes if n in THIRD_PARTY)
    out.append('  subgraph cluster_third { label="third-party (Debian packages)"; style="rounded,dashed"; '
               'fontname="DejaVu Sans"; fontsize=13;')
    out += ['    "%s" [label="%s", fillcolor="#f7f0e1"];' % (n, THIRD_PARTY[n]) for n in third]
    out.append('  }')
    for a in sorted(graph):
        for b in sorted(graph[a]):
            ring = ' [color="#c0392b", penwidth=1.4]' if comp[a] == comp[b] else ''
            out.append('  "%s" -> "%s"%s;' % (a, b, ring))
    out.append('}')
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def upward_arrows(graph):
    order = [layer for layer, _ in LAYERS]
    bad = []
    for a, bs in graph.items():
        for b in bs:
            la, lb = layer_of(a), layer_of(b)
            if la and lb and order.index(lb) < order.index(la):
                bad.append("%s -> %s" % (a, b))
    return bad


if __name__ == "__main__":
    modules = module_graph(read_graph(sys.argv[1]))
    kept, comp = reduce(modules)
    write_dot(kept, comp, sys.argv[2])
    for arrow in upward_arrows(modules):
        print("arrow up the layers: " + arrow, file=sys.stderr)
