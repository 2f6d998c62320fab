#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (MinGW-w64, posix threads) from
# Debian's own qt6-base source, the same version as the host's Qt tools, and
# installs it into a cache outside the work tree. A complete cache (its stamp
# file is written last) is reused; another Qt version gets its own folder.
# Prints the folder it installed into as its last line. With --cached it
# builds nothing: it prints the folder of a complete cache, or fails.
#   scripts/build-qt-windows.sh [--cached]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cached_only=no
case "${1:-}" in
  --cached) cached_only=yes ;;
  "") ;;
  *) echo "usage: scripts/build-qt-windows.sh [--cached]" >&2; exit 2 ;;
esac
jobs=$(nproc 2>/dev/null || echo 2)

step() { echo "build-qt-windows: $*" >&2; }

# The host's Qt provides moc, rcc and uic for the cross build; its version
# decides which source is fetched.
"$root/scripts/install-missing.sh" qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix \
  cmake ninja-build dpkg-dev >&2
full_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
version=${full_version#*:}
version=${version%%[+-]*}
# Only what the editor and its tests use, built for size. Debian's source
# lacks the wintab headers, so tablet support is off. Direct2D stays: without
# it Qt 6.4 leaves out the DirectWrite font database that its windows
# platform plugin still calls. FreeType stays too: the offscreen platform,
# which the tests run on under Wine, draws text only through it. Left out
# are whole parts the editor never shows or calls: the MIME database,
# regular expressions, the style-sheet style, the dialogs other than the
# message box and the folder dialog (whose Qt fallback needs the file system
# model, the tree view and the splitter), the other item-view widgets, the
# date, time and spin boxes, docks, MDI, gestures, text editing beyond the
# line edit, calendars other than the Gregorian one, time zones, processes,
# and the floating-point pixel formats. Static Qt already splits sections and
# links with --gc-sections (its gc_binaries feature).
options=(
  -release -static -static-runtime -optimize-size
  -nomake examples -nomake tests
  -no-feature-network -no-feature-sql -no-dbus -no-opengl -no-feature-xml
  -no-feature-concurrent -no-feature-printsupport -no-icu
  -no-feature-graphicsview -no-feature-tabletevent
  -no-feature-pdf -no-feature-movie -no-feature-textodfwriter
  -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
  -no-gif -no-ico -no-libjpeg
  -no-feature-mimetype -no-feature-style-stylesheet
  -no-pcre -no-feature-regularexpression
  -no-feature-sha3-fast -no-feature-jalalicalendar -no-feature-hijricalendar -no-feature-islamiccivilcalendar
  -no-feature-timezone -no-feature-process -no-feature-sharedmemory -no-feature-systemsemaphore
  -no-feature-transposeproxymodel -no-feature-concatenatetablesproxymodel -no-feature-identityproxymodel
  -no-feature-sortfilterproxymodel
  -no-feature-sessionmanager -no-feature-desktopservices -no-feature-systemtrayicon
  -no-feature-imageformat_ppm -no-feature-image_heuristic_mask -no-feature-image_text -no-feature-picture
  -no-feature-raster-fp -no-feature-cssparser -no-feature-undogroup
  -no-feature-colordialog -no-feature-fontdialog -no-feature-inputdialog -no-feature-errormessage
  -no-feature-progressdialog -no-feature-wizard -no-feature-mdiarea -no-feature-calendarwidget
  -no-feature-datetimeedit -no-feature-dockwidget -no-feature-lcdnumber -no-feature-textbrowser
  -no-feature-dial -no-feature-fontcombobox -no-feature-toolbox -no-feature-keysequenceedit
  -no-feature-splashscreen -no-feature-commandlinkbutton -no-feature-syntaxhighlighter
  -no-feature-columnview -no-feature-undoview -no-feature-datawidgetmapper
  -no-feature-treewidget -no-feature-listwidget -no-feature-tablewidget -no-feature-fscompleter
  -no-feature-gestures -no-feature-scroller -no-feature-graphicseffect
  -no-feature-tableview -no-feature-spinbox -no-feature-formlayout
  -no-feature-textedit
  -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz
)
# Changes made to the source before it is configured, each a sed script and
# the file it edits (below the source folder).
patches=(
  # Qt 6.4's configure asks for PCRE2 even where regular expressions are off,
  # and then stops for want of it; nothing is built from it there.
  's/^set_package_properties(WrapPCRE2 PROPERTIES TYPE REQUIRED)$/# &/' src/corelib/configure.cmake
  # The 128 px images of the standard icons serve only large icons, which
  # nothing here shows; an icon asked for at that size scales its 32 px one.
  '/"styles\/images\/[a-z-]*-128\.png"/d' src/widgets/CMakeLists.txt
  # The Windows Vista style names a few widgets that are left out above
  # without asking whether they are built; it only needs to skip them.
  's/^#include <q\(textedit\|inputdialog\)\.h>$/#if QT_CONFIG(\1)\n&\n#endif/'
  src/plugins/styles/windowsvista/qwindowsvistastyle_p_p.h
  '/QStyleOptionSpinBox \*spinbox = /{N;s/.*/#if QT_CONFIG(spinbox)\n&\n#endif/}
   /newStyle = !qobject_cast<const QTableView\*>(view);/s/.*/#if QT_CONFIG(tableview)\n&\n#endif/
   /if (qobject_cast<const QTableView\*>(widget))$/{N;s/.*/#if QT_CONFIG(tableview)\n&\n#endif/}
   /QTreeView \*tree = qobject_cast<QTreeView \*> (widget)/{N;N;s/.*/#if QT_CONFIG(treeview)\n&\n#endif/}'
  src/plugins/styles/windowsvista/qwindowsvistastyle.cpp
  # The file system model rebuilds its name filters' regular expressions
  # when case sensitivity changes, without asking whether they are built.
  '/^    if (changingCaseSensitivity)$/{N;s/.*/#if QT_CONFIG(regularexpression)\n&\n#endif/}'
  src/gui/itemmodels/qfilesystemmodel.cpp
)
# Another set of options or changes gets its own folder, so a cache never
# mixes two.
options_key=$(printf '%s\n' "${options[@]}" "${patches[@]}" | sha256sum | cut -c1-8)
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/deckedit"
prefix="$cache_root/qt-$version-mingw-w64-static-$options_key"
stamp="$prefix/.complete"
if [ "$cached_only" = yes ]; then
  [ -f "$stamp" ] || { step "no complete Qt in $prefix"; exit 1; }
  echo "$prefix"
  exit 0
fi

# One build at a time: a second one started beside a running one waits for
# it (and then finds its cache) instead of deleting its work folder.
mkdir -p "$cache_root"
exec 9>"$cache_root/build-qt.lock"
if ! flock -n 9; then
  step "another build of this Qt is running; waiting for it"
  flock 9
fi

if [ -f "$stamp" ]; then
  step "reusing $prefix"
  echo "$prefix"
  exit 0
fi

work="$cache_root/work-qt-$version"
rm -rf "$work"
mkdir -p "$work"
step "fetching the qt6-base $full_version source"
"$root/scripts/debian-source.sh" qt6-base "$full_version" "$work"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$src" ] || { step "the source did not unpack"; exit 1; }
# A change that no longer finds its lines (another Debian revision) stops the
# build, rather than leaving a Qt that is silently larger or fails later. A
# script of several lines is several changes, each checked on its own.
for ((i = 0; i < ${#patches[@]}; i += 2)); do
  patched="$src/${patches[i + 1]}"
  while IFS= read -r edit; do
    edit="${edit#"${edit%%[![:space:]]*}"}"
    [ -n "$edit" ] || continue
    cp "$patched" "$patched.unpatched"
    sed -i "$edit" "$patched"
    if cmp -s "$patched" "$patched.unpatched"; then
      step "a source change no longer applies to ${patches[i + 1]}: $edit"
      exit 1
    fi
    rm "$patched.unpatched"
  done <<<"${patches[i]}"
done

step "configuring for x86_64-w64-mingw32 (static, release)"
mkdir -p "$work/build"
(cd "$work/build" && "$src/configure" \
  -prefix "$prefix" -qt-host-path /usr "${options[@]}" \
  -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR= >"$work/configure.log" 2>&1) \
  || { tail -n 60 "$work/configure.log" >&2; step "configure failed (log: $work/configure.log)"; exit 1; }

step "building ($jobs jobs; about half an hour on 2 cores)"
started=$(date +%s)
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 \
  || { tail -n 60 "$work/build.log" >&2; step "build failed (log: $work/build.log)"; exit 1; }
built_in=$(( $(date +%s) - started ))
step "built in $built_in s; installing into $prefix"
rm -rf "$prefix"
cmake --install "$work/build" >"$work/install.log" 2>&1 \
  || { tail -n 30 "$work/install.log" >&2; step "install failed"; exit 1; }
rm -rf "$work"
echo "$(date -u +%Y-%m-%dT%H:%M:%SZ) built in $built_in s on $jobs jobs" >"$stamp"
step "done: $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix"
