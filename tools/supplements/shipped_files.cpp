/*
 * Writes the supplement list to disk as one folder per group. WriteAll drives it: text goes
 * through SupBytes, pictures and icons through their encoders, and all the bytes end in WriteFile.
 * A failure throws FileError and stops the run, leaving the files already written in place.
 */
#include "supplements/shipped_files.h"

#include "content/supplement_picture.h"
#include "data/archive_error.h"
#include "supplements/shipped_art.h"
#include "supplements/shipped_texts.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

#include <set>

namespace shipped_supplements {

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves an existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(FileError::Cause::WriteFault, path);
}

// The file's bytes: "^" becomes a tab and every line ends in CR LF.
QByteArray SupBytes(const Supplement& s) {
    QString text = s.text;
    text.replace(u'^', u'\t');
    QByteArray bytes = text.toUtf8();
    // Expects bare line feeds; a CR LF already in the text would become CR CR LF.
    bytes.replace("\n", "\r\n");
    // Must come last, so that tabs and line ends are inverted too: 0x0A becomes 0xF5.
    if (s.complemented) {
        for (char& b : bytes)
            b = char(~uchar(b));
    }
    return bytes;
}

QByteArray IconBytes(const QImage& icon, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(icon))
        throw FileError(FileError::Cause::WriteFault, path);
    return buffer.data();
}

} // namespace

void WriteAll(const QString& folder) {
    const QDir root(QDir(folder).filePath(kSupplementsFolder));
    std::set<QString> groups;
    for (const Supplement& s : All()) {
        const QString groupFolder = root.filePath(s.group);
        if (!QDir().mkpath(groupFolder))
            throw FileError(FileError::Cause::WriteFault, groupFolder);
        const QDir group(groupFolder);
        WriteFile(group.filePath(s.title + ".Sup"), SupBytes(s));
        const QImage picture = HeadingPicture(s.title);
        if (!picture.isNull())
            WriteFile(group.filePath(s.title + ".BMP"), EncodePaletteBitmap(picture));
        // True only for a group's first supplement, so its icon is written once.
        if (groups.insert(s.group).second) {
            const QString iconPath = group.filePath("GROUP.ICO");
            WriteFile(iconPath, IconBytes(GroupIcon(s.group), iconPath));
        }
    }
}

} // namespace shipped_supplements
