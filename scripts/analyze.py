#!/usr/bin/env python3
# Static analysis of our own sources: clang-tidy (checks in .clang-tidy) and cppcheck
# (suppressions in .cppcheck-suppressions), driven by the build's compile commands.
# clang-tidy's answers are cached under ~/.cache/marketroad/tidy, keyed by the
# preprocessed translation unit, the tool's version and the check set, so an unchanged
# file is never analysed twice. Exit code 1 when anything is reported.
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys

OWN_FOLDERS = ("engine", "toolkit", "game", "content", "tools", "app")


def generated_files(root):
    # Outputs of marketroad-dev's generators: their generators are analysed instead.
    with open(os.path.join(root, "scripts", "generated-files.txt")) as f:
        return {l.strip() for l in f if l.strip() and not l.startswith("#")}


GENERATED = generated_files(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def finding_path(line, root):
    path = line.split(":", 1)[0]
    return os.path.relpath(path, root) if os.path.isabs(path) else path


def own_commands(root, build):
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    keep = []
    for c in commands:
        rel = os.path.relpath(c["file"], root)
        if rel.split(os.sep)[0] in OWN_FOLDERS and rel not in GENERATED:
            keep.append(c)
    return sorted(keep, key=lambda c: c["file"])


def preprocess_key(command, salt, root):
    args = shlex.split(command["command"]) if "command" in command else list(command["arguments"])
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a == "-o":
            skip = True
        elif a != "-c":
            out.append(a)
    pre = subprocess.run(out + ["-E", "-P"], cwd=command["directory"], capture_output=True)
    # The path relative to the checkout: another clone of the same sources reuses the answers.
    rel = os.path.relpath(command["file"], root)
    return hashlib.sha256(salt + rel.encode() + pre.stdout).hexdigest()


def tidy_one(command, build, cache, salt, root):
    key = preprocess_key(command, salt, root)
    cached = os.path.join(cache, key)
    if os.path.exists(cached):
        with open(cached, encoding="utf-8") as f:
            return f.read()
    run = subprocess.run(["clang-tidy", "-p", build, "--quiet", command["file"]], capture_output=True, text=True)
    # Kept with paths inside the checkout, like the key.
    report = "\n".join(l.replace(root + os.sep, "") for l in run.stdout.splitlines() if l.strip())
    os.makedirs(cache, exist_ok=True)
    tmp = cached + ".tmp%d" % os.getpid()
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(report)
    os.replace(tmp, cached)
    return report


def own_findings(lines, root):
    return [l for l in lines if finding_path(l, root) not in GENERATED]


def run_tidy(root, build, commands, jobs):
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True).stdout
    with open(os.path.join(root, ".clang-tidy"), "rb") as f:
        salt = version.encode() + f.read()
    cache = os.path.join(os.path.expanduser("~"), ".cache", "marketroad", "tidy")
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        reports = list(pool.map(lambda c: tidy_one(c, build, cache, salt, root), commands))
    # A header's findings come once per file that includes it: keep each line once.
    seen, lines = set(), []
    for report in reports:
        for line in report.splitlines():
            if "warning:" in line or "error:" in line:
                if line not in seen:
                    seen.add(line)
                    lines.append(line)
    return own_findings(lines, root)


def run_cppcheck(root, build, commands, jobs):
    folder = os.path.join(build, "analyze")
    os.makedirs(folder, exist_ok=True)
    project = os.path.join(folder, "compile_commands.json")
    with open(project, "w") as f:
        json.dump(commands, f)
    run = subprocess.run(
        ["cppcheck", "--project=" + project, "--enable=warning,performance,portability", "--std=c++20",
         "--inline-suppr", "--suppressions-list=" + os.path.join(root, ".cppcheck-suppressions"),
         "-q", "-j", str(jobs), "--template={file}:{line}:{column}: {severity}: {message} [{id}]"],
        capture_output=True, text=True)
    return own_findings(sorted(set(l for l in run.stderr.splitlines() if l.endswith("]"))), root)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build")
    jobs = os.cpu_count() or 2
    commands = own_commands(root, build)
    tidy = run_tidy(root, build, commands, jobs)
    cppcheck = run_cppcheck(root, build, commands, jobs)
    for line in tidy + cppcheck:
        print(line.replace(root + os.sep, ""))
    print("analyzed %d files: clang-tidy %d findings, cppcheck %d findings" % (len(commands), len(tidy), len(cppcheck)))
    return 1 if tidy or cppcheck else 0


if __name__ == "__main__":
    sys.exit(main())
