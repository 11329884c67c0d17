#include "data/supplement.h"

namespace {

qsizetype LastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

} // namespace

std::unique_ptr<SupplementGroup> SupplementGroup::ForFolder(const QString& folder) {
    auto group = std::make_unique<SupplementGroup>();
    group->name = CSupplement::NameFromPath(folder);
    group->iconPath = folder + QStringLiteral("/GROUP.ICO");
    return group;
}

CSupplement::CSupplement(SupplementGroup* group, const QString& filePath) : group_(group) {
    SetFilePath(filePath);
}

CSupplement::CSupplement(const CSupplement& other)
    : CItem(other), group_(other.group_), storedGroupName_(other.storedGroupName_), title_(other.title_),
      filePath_(other.filePath_), pictureName_(other.pictureName_) {}

std::unique_ptr<CItem> CSupplement::Clone() const {
    return std::make_unique<CSupplement>(*this);
}

QString CSupplement::NameFromPath(const QString& path) {
    QString name = path.mid(LastSeparator(path) + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

QString CSupplement::FolderOf(const QString& path) {
    const qsizetype separator = LastSeparator(path);
    return separator < 0 ? QString() : path.left(separator);
}

QString CSupplement::GroupName() const {
    return group_ ? group_->name : storedGroupName_;
}

void CSupplement::SetFilePath(const QString& path) {
    filePath_ = path;
    title_ = NameFromPath(path);
    pictureName_ = title_ + QStringLiteral(".BMP");
}

void CSupplement::Serialize(CArchive& ar) {
    CItem::Serialize(ar);
    if (ar.IsStoring()) {
        // The record keeps folder and file name apart, and its folders are written with "\".
        const qsizetype separator = LastSeparator(filePath_);
        ar.WriteString(GroupName());
        ar.WriteString(title_);
        ar.WriteString(separator < 0 ? QString() : QString(filePath_.left(separator)).replace(u'/', u'\\'));
        ar.WriteString(filePath_.mid(separator + 1));
        ar.WriteReservedNarrow();
        return;
    }
    // The stored group name and title are kept only until the names are derived again from the path.
    storedGroupName_ = ar.ReadString();
    title_ = ar.ReadString();
    QString folder = ar.ReadString();
    const QString fileName = ar.ReadString();
    ar.SkipReservedNarrow();
    // Paths are kept with "/" here; a folder of another machine is looked up under ours when it is opened.
    folder.replace(u'\\', u'/');
    filePath_ = folder.isEmpty() ? fileName : folder + u'/' + fileName;
    group_ = nullptr;
}
