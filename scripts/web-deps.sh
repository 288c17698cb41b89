#!/usr/bin/env bash
# Builds the web build's libraries with emscripten: SDL2 2.26, Bullet 3.24 (LinearMath,
# BulletCollision, BulletDynamics) and the SQLite 3.40 amalgamation, from Debian's own
# source packages (emscripten's ports download at build time; it has no SQLite port).
# The sources come through a private apt configuration whose deb-src entries are the
# machine's configured sources, so the machine's own apt set-up is untouched. The result
# is cached under ~/.cache/marketroad/, keyed by the emscripten and library versions;
# the script prints the cache folder (include/ and lib/) on its last line.
# Usage: scripts/web-deps.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh" emscripten chromium tcl dpkg-dev
command -v npm >/dev/null || bash "$root/scripts/deps.sh" npm

emver="$(emcc -dumpversion)"
key="web-deps-emscripten-$emver-sdl2-2.26-bullet-3.24-sqlite-3.40"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/marketroad"
prefix="$cache/$key"
if [ -f "$prefix/done" ]; then echo "$prefix"; exit 0; fi

work="$cache/work-$key"
rm -rf "$work" "$prefix" && mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/src"

# deb-src entries: the machine's configured entries (deb822 .sources and one-line .list
# files) with their type changed; nothing under /etc/apt is written.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -nE 's/^deb[[:space:]]+/deb-src /p' "$f" >"$work/apt/sources.list.d/$(basename "$f" .list)-src.list"
done
apt_opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
          -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o "APT::Sandbox::User=root")
mkdir -p "$work/apt/cache/archives/partial"
apt-get "${apt_opts[@]}" update -qq
(cd "$work/src" && apt-get "${apt_opts[@]}" source -qq --download-only libsdl2 bullet sqlite3 >/dev/null &&
  for d in *.dsc; do dpkg-source --no-check -x "$d" >/dev/null; done)

src_of() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n1; }
sdl="$(src_of libsdl2)" bullet="$(src_of bullet)" sqlite="$(src_of sqlite3)"
jobs="$(nproc)"

# SDL2: static, no threads (the page has none); video, events and audio (Web Audio).
emcmake cmake -S "$sdl" -B "$work/sdl-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF -DSDL_TEST=OFF >/dev/null
cmake --build "$work/sdl-build" -j "$jobs" >/dev/null
cmake --install "$work/sdl-build" >/dev/null

# Bullet: the three libraries the physics layer uses, at -Os.
emcmake cmake -S "$bullet" -B "$work/bullet-build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_BULLET2_DEMOS=OFF \
  -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_PYBULLET=OFF -DUSE_GLUT=OFF -DINSTALL_LIBS=ON -DUSE_DOUBLE_PRECISION=OFF >/dev/null
cmake --build "$work/bullet-build" -j "$jobs" --target LinearMath BulletCollision BulletDynamics >/dev/null
mkdir -p "$prefix/lib" "$prefix/include/bullet"
find "$work/bullet-build" -name 'lib*.a' \( -name 'libLinearMath*' -o -name 'libBulletCollision*' -o -name 'libBulletDynamics*' \) \
  -exec cp {} "$prefix/lib/" \;
(cd "$bullet/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)

# SQLite: the amalgamation (its generator needs tclsh), compiled without threads.
(cd "$sqlite" && mkdir -p "$work/sqlite-build" && cd "$work/sqlite-build" &&
  "$sqlite/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
emcc -Os -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=0 \
  -c "$work/sqlite-build/sqlite3.c" -o "$work/sqlite-build/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite-build/sqlite3.o"
cp "$work/sqlite-build/sqlite3.h" "$prefix/include/"

{ for d in "$sdl" "$bullet" "$sqlite"; do basename "$d"; done; echo "emscripten $emver"; } >"$prefix/versions"
touch "$prefix/done"
rm -rf "$work"
echo "$prefix"
