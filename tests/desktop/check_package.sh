#!/usr/bin/env bash
# check_package.sh BUILD_DIR: builds the Debian package of a built tree, unpacks it into a temporary root as
# a clean machine would hold it, and checks that the desktop finds the program, its file type and its icon,
# and that the program runs from there.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/out/tessarine_*.deb)
[[ -f ${debs[0]} ]] || fail "no package written"
deb=${debs[0]}

# The library dependencies come from dpkg-shlibdeps; the fonts are named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6widgets6 libqt6printsupport6 libqt6multimedia6 libgsf-1-114 libc6 fonts-liberation \
    fonts-urw-base35 fonts-dejavu-core qt6-translations-l10n; do
    [[ $depends == *"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
done
dpkg-deb -e "$deb" "$work/control"
for script in postinst postrm; do
    [[ -x $work/control/$script ]] || fail "$script is missing or not executable"
    for tool in update-desktop-database update-mime-database; do
        grep -q "$tool" "$work/control/$script" || fail "$script does not run $tool"
    done
done

dpkg -x "$deb" "$work/root"
usr=$work/root/usr
for file in bin/tessarine share/applications/tessarine.desktop share/mime/packages/tessarine.xml \
    share/icons/hicolor/scalable/apps/tessarine.svg "share/tessarine/Fortune Cookies.txt" \
    "share/tessarine/National Holidays/United Kingdom.zmt" "share/tessarine/Supplements/Travel/GROUP.ICO" \
    share/tessarine/translations/tessarine_de.qm share/tessarine/translations/tessarine_fr.qm \
    share/tessarine/translations/tessarine_es.qm; do
    [[ -e "$usr/$file" ]] || fail "the package lacks /usr/$file"
done
for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/tessarine.png
    [[ -f $png ]] || fail "no ${size} px icon"
    actual=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "none")' "$png")
    [[ $actual == "${size}x${size}" ]] || fail "the ${size} px icon is $actual"
done
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/tessarine.svg" || fail "the scalable icon is no SVG"

entry=$usr/share/applications/tessarine.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'MimeType=application/x-zemrik-tessarine;' "$entry" || fail "the entry does not open planner files"
grep -qx 'Exec=tessarine %f' "$entry" || fail "the entry does not pass the file"

# The file type as the desktop's database sees it: planner files by name, and compound files by their start.
XDG_DATA_DIRS=$usr/share update-mime-database "$usr/share/mime" 2>"$work/mime.log" ||
    { cat "$work/mime.log"; fail "update-mime-database"; }
[[ ! -s $work/mime.log ]] || { cat "$work/mime.log"; fail "the file type definition has faults"; }
grep -q ':application/x-zemrik-tessarine:\*\.zmt' "$usr/share/mime/globs2" || fail "*.zmt is not the planner type"
grep -q 'Zemrik Tessarine File' "$usr/share/mime/application/x-zemrik-tessarine.xml" || fail "no description"
grep -aq 'application/x-zemrik-tessarine' "$usr/share/mime/magic" || fail "no compound-file magic"
grep -q 'application/x-zemrik-tessarine application/x-ole-storage' "$usr/share/mime/subclasses" ||
    fail "the planner type is not a compound file"
# As the file manager asks: a planner file is ours, another compound file keeps the generic type.
type_of() { XDG_DATA_DIRS=$usr/share:/usr/share gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
cp "$usr/share/tessarine/National Holidays/United Kingdom.zmt" "$work/planner.zmt"
cp "$work/planner.zmt" "$work/compound"
[[ $(type_of "$work/planner.zmt") == application/x-zemrik-tessarine ]] || fail "a .zmt file is not the planner type"
[[ $(type_of "$work/compound") == application/x-ole-storage ]] || fail "the planner type claims every compound file"

mkdir -p "$work/home" "$work/config"
HOME=$work/home XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
    "$usr/bin/tessarine" --render "$work/window.png" || fail "the installed program does not run"
[[ -s $work/window.png ]] || fail "the installed program painted nothing"
echo "package $(basename "$deb") checked"
