#pragma once

#include "data/item.h"

#include <QString>

#include <memory>

// State that a higher layer attaches to a supplement or a group: the group's icon, a supplement's text and
// page layout. The owner destroys it with the record.
class SupplementAttachment {
public:
    virtual ~SupplementAttachment() = default;
};

// A group folder of supplements: its name (the folder name up to its first ".") and its icon file.
struct SupplementGroup {
    QString name;
    QString iconPath;
    std::unique_ptr<SupplementAttachment> icon;

    // The group of a folder path: name and "GROUP.ICO" path.
    static std::unique_ptr<SupplementGroup> ForFolder(const QString& folder);
};

// A supplement in use: a reference to a ".Sup" file in a group folder. The document stores only the group
// name, title, folder and file name; the text is read from the file when it is first laid out.
class CSupplement : public CItem {
public:
    CSupplement() = default;
    // A supplement of `group` (not owned; the list that holds the supplement owns it) at `filePath`.
    CSupplement(SupplementGroup* group, const QString& filePath);
    CSupplement(const CSupplement& other);

    const char* ClassName() const override { return "CSupplement"; }
    ItemKind Kind() const override { return ItemKind::Supplement; }
    void Serialize(CArchive& ar) override;
    std::unique_ptr<CItem> Clone() const override;
    QString CopyAsText() const override { return {}; }

    const QString& Title() const { return title_; }
    const QString& FilePath() const { return filePath_; }
    const QString& PictureName() const { return pictureName_; }
    // The group's name, or the name stored with the record until the group is made.
    QString GroupName() const;
    SupplementGroup* Group() const { return group_; }
    void SetGroup(SupplementGroup* group) { group_ = group; }
    // Sets the path and derives title and picture name from it.
    void SetFilePath(const QString& path);
    // The list order's key: group name, a blank, title.
    QString SortKey() const { return GroupName() + u' ' + title_; }

    SupplementAttachment* Attachment() const { return attachment_.get(); }
    void SetAttachment(std::unique_ptr<SupplementAttachment> attachment) {
        attachment_ = std::move(attachment);
    }

    // The part of a path after its last separator up to its first "." ("Travel.old" gives "Travel").
    static QString NameFromPath(const QString& path);
    // The folder of a path: everything before its last separator ("/" or "\").
    static QString FolderOf(const QString& path);

private:
    SupplementGroup* group_ = nullptr;
    QString storedGroupName_;
    QString title_;
    QString filePath_;
    QString pictureName_;
    std::unique_ptr<SupplementAttachment> attachment_;
};
