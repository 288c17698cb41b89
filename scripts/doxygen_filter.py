#!/usr/bin/env python3
# Doxygen input filter: our headers document themselves with plain // comments. The
# opening comment (the header's charter) becomes the file's page; a comment block right
# above a declaration becomes that declaration's documentation. Line numbers are kept.
import re
import sys


def convert(lines):
    out, i, n = [], 0, len(lines)
    charter_done = False
    while i < n:
        line = lines[i]
        if re.match(r"\s*//(?!/)", line):
            j = i
            while j < n and re.match(r"\s*//(?!/)", lines[j]):
                j += 1
            block = lines[i:j]
            following = lines[j] if j < n else ""
            if not charter_done and not any(l.strip() and not l.lstrip().startswith("//") for l in lines[:i]):
                # The charter: the file's own description ("@file" ends its last line, so
                # no line is added and line numbers stay those of the source).
                block = [re.sub(r"//", "///", l, count=1) for l in block]
                block[-1] = block[-1].rstrip("\n") + " @file\n"
                charter_done = True
            elif following.strip() and not following.lstrip().startswith(("#", "}")):
                block = [re.sub(r"//", "///", l, count=1) for l in block]
            out += block
            i = j
            continue
        out.append(line)
        i += 1
    return out


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
        sys.stdout.write("".join(convert(f.readlines())))
