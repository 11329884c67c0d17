/*
 * Fills the library from a folder of group folders, and reads texts and icons into attachments
 * that hang on each supplement and group. Scanning loads the icons here but no texts; those wait
 * until LoadSupplementText is called. Both kinds of file are found through ResolveSupplementPath,
 * so that a planner from another machine still finds them, and read with a size limit.
 */
#include "content/supplement_files.h"

#include "content/wait_cursor.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kIconSize = 16;
// Far beyond any supplement's text or a group's icon: a file replaced by something larger is not ours.
constexpr std::size_t kMaxTextFile = 16 * 1024 * 1024;
constexpr std::size_t kMaxIconFile = 1024 * 1024;

} // namespace

SupplementContent& ContentOf(CSupplement& supplement) {
    auto* content = dynamic_cast<SupplementContent*>(supplement.Attachment());
    if (!content) {
        auto made = std::make_unique<SupplementContent>();
        // Taken before the move, which leaves `made` empty.
        content = made.get();
        supplement.SetAttachment(std::move(made));
    }
    return *content;
}

SupplementContent& LoadSupplementText(CSupplement& supplement, const QString& supplementsFolder) {
    WaitCursor wait;
    SupplementContent& content = ContentOf(supplement);
    content.paragraphs.clear();
    // Set even when the read fails, so an unreadable file counts as loaded with no paragraphs.
    content.loaded = true;
    if (const auto bytes = RegularFile::ReadSmallFile(
            ResolveSupplementPath(supplement.FilePath(), supplementsFolder), kMaxTextFile))
        content.paragraphs = ParseSupplementText(*bytes);
    return content;
}

void LoadGroupIcon(SupplementGroup& group, const QString& supplementsFolder) {
    group.icon.reset();
    const auto bytes =
        RegularFile::ReadSmallFile(ResolveSupplementPath(group.iconPath, supplementsFolder), kMaxIconFile);
    // No bytes and bytes that are no image both end as a null image, which leaves the group
    // without an icon.
    QImage image = bytes ? QImage::fromData(*bytes) : QImage();
    if (image.isNull())
        return;
    if (image.size() != QSize(kIconSize, kIconSize))
        image = image.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto icon = std::make_unique<SupplementGroupIcon>();
    icon->image = std::move(image);
    group.icon = std::move(icon);
}

QImage GroupIconOf(const SupplementGroup* group) {
    const auto* icon = group ? dynamic_cast<const SupplementGroupIcon*>(group->icon.get()) : nullptr;
    return icon ? icon->image : QImage();
}

QString ResolveSupplementPath(const QString& storedPath, const QString& supplementsFolder) {
    QString path = storedPath;
    path.replace(u'\\', u'/');
    const QString folder = CSupplement::FolderOf(path);
    // Only the folder is tested, not the file, so a file missing from an existing folder keeps its
    // stored path.
    if (folder.isEmpty() || QFileInfo(folder).isDir() || supplementsFolder.isEmpty())
        return path;
    const QString groupFolder = CSupplement::FolderOf(folder);
    // Swaps everything above the group folder: "D:/Old/Travel/Tips.Sup" becomes the Supplements
    // folder plus "/Travel/Tips.Sup".
    const QString moved =
        supplementsFolder + u'/' + folder.mid(groupFolder.size() + 1) + u'/' + path.mid(folder.size() + 1);
    return QFileInfo(CSupplement::FolderOf(moved)).isDir() ? moved : path;
}

FoundSupplement FindSupplement(const SupplementStore& list, const QString& group, const QString& title) {
    for (int i = 0; i < list.size(); ++i) {
        CSupplement* supplement = list.SupplementAt(i);
        if (supplement->GroupName().compare(group, Qt::CaseInsensitive) != 0)
            continue;
        // An empty title matches the group's first supplement. The position counts through the
        // whole list, not within the group.
        if (title.isEmpty() || supplement->Title().compare(title, Qt::CaseInsensitive) == 0)
            return {supplement, i + 1};
    }
    return {};
}

void ScanSupplementFolder(SupplementStore& library, const QString& folder, const QString& pattern) {
    if (!library.empty())
        return;
    WaitCursor wait;
    const QDir root(folder);
    std::vector<std::unique_ptr<CItem>> found;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString groupFolder = root.filePath(name);
        auto made = SupplementGroup::ForFolder(groupFolder);
        LoadGroupIcon(*made, {});
        // Adopted before its supplements are made, because each of them is built with the pointer
        // returned here.
        SupplementGroup* group = library.AdoptGroup(std::move(made));
        const QDir groupDir(groupFolder);
        for (const QString& file : groupDir.entryList({pattern}, QDir::Files, QDir::Name))
            found.push_back(std::make_unique<CSupplement>(group, groupDir.filePath(file)));
    }
    library.InsertAll(std::move(found));
}

SupplementStore& SupplementLibrary() {
    // Made on the first call and shared by every later one.
    static SupplementStore library;
    return library;
}
