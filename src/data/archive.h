#pragma once

#include "data/archive_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CArchive;
class CItem;

// A record the archive can store by class name.
class CObject {
public:
    virtual ~CObject() = default;
    virtual const char* ClassName() const = 0; // exactly "CDiaryEvent", "CRepeatingEvent", "CTask", ...
    virtual void Serialize(CArchive& ar) = 0;  // reads or writes the object's own record
    // The object as a planner record, or none; spares the stores a cast per record they read.
    virtual CItem* AsItem() { return nullptr; }
};

// The planner's object archive: little-endian primitives, length-prefixed strings and object references
// that name their class once per stream. A loading archive throws FileError (archive causes) on damaged data
// and checks every length against the bytes that remain before it allocates.
class CArchive {
public:
    using Factory = std::unique_ptr<CObject> (*)();

    static CArchive ForLoading(QByteArray bytes, QString path = {});
    static CArchive ForStoring(QString path = {});

    CArchive(CArchive&&) noexcept;
    CArchive& operator=(CArchive&&) noexcept;
    ~CArchive();

    bool IsStoring() const { return storing_; }
    bool IsLoading() const { return !storing_; }
    const QString& Path() const { return path_; }
    QByteArray TakeBytes(); // storing: what was written
    qint64 Remaining() const { return data_.size() - pos_; }
    void RegisterClass(const char* name, Factory make); // the classes this reader knows

    quint8 ReadByte();
    qint8 ReadSignedByte();
    quint16 ReadWord();
    quint32 ReadDword();
    void WriteByte(quint8 value);
    void WriteSignedByte(qint8 value);
    void WriteWord(quint16 value);
    void WriteDword(quint32 value);
    QByteArray ReadBytes(quint32 n);
    void WriteBytes(const QByteArray& bytes);
    void Skip(quint32 n);

    // Text in the Windows-1252 forms, or in the UTF-16 form when the code page cannot hold it.
    QString ReadString();
    void WriteString(const QString& text);
    quint32 ReadCount();
    void WriteCount(quint32 count);
    // The lists name the holiday sets and diary themes in use; a longer list is damage (bad index).
    static constexpr quint32 kMaxListNames = 500;
    QStringList ReadStringList();
    void WriteStringList(const QStringList& list);
    // Time values (seconds since 1970) stored as minutes since 1600-12-29; -1 (no date) is stored as 0.
    qint32 ReadTime();
    void WriteTime(qint32 time);
    // The DWORD a time value is stored as: whole minutes, 0 for no date.
    static quint32 StoredTime(qint32 time);
    // The time value `time` reads back as once written: the same for whole minutes. A time read from a
    // damaged file past 2038 wraps to a value with seconds; records keep it as it will read back, so that
    // what they decide from it (an end before the start, a repeat ending at the end) stays so after a save.
    static qint32 AsStored(qint32 time);
    void SkipReservedWide(); // WORD n + n bytes; written empty
    void WriteReservedWide();
    void SkipReservedNarrow(); // BYTE n + n bytes; written empty
    void WriteReservedNarrow();

    // Object references, one numbering space for classes and objects.
    std::unique_ptr<CObject> ReadObject(); // nullptr for the null reference
    template <class T> std::unique_ptr<T> ReadObjectOf() {
        std::unique_ptr<CObject> object =
            ReadObjectChecked([](const CObject& o) { return dynamic_cast<const T*>(&o) != nullptr; });
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }
    void WriteObject(const CObject* object); // nullptr writes the null reference

private:
    using Accept = bool (*)(const CObject&);
    struct ClassEntry {
        std::string name;
        Factory make = nullptr;
    };

    CArchive(bool storing, QByteArray bytes, QString path);
    [[noreturn]] void Fail(FileError::Cause cause) const;
    void Need(quint64 n) const;
    quint32 ReadStringLength(bool* wide);
    void WriteLength(quint32 length);
    std::unique_ptr<CObject> ReadObjectChecked(Accept accept);
    quint32 TakeIndex();

    bool storing_;
    QByteArray data_;
    qsizetype pos_ = 0;
    QString path_;
    std::unordered_map<std::string, Factory> registered_;
    // Loading: index - 1 -> the class of that index, or nullptr for an index an object took.
    std::vector<const ClassEntry*> loadedIndexes_;
    std::vector<std::unique_ptr<ClassEntry>> loadedClasses_;
    // Storing: class name -> its index.
    std::unordered_map<std::string, quint32> storedClasses_;
    quint32 nextIndex_ = 1;
    int depth_ = 0;
};
