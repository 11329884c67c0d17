/*
 * Encodes and decodes the planner's records as one byte stream held in memory: a loading archive
 * moves pos_ through data_, a storing one appends to it. Reads check through Need that enough
 * bytes remain, and damage ends in Fail, which throws with the path. ReadObject and WriteObject
 * build on the primitives and call back into an object's Serialize, which may store further
 * objects in the same archive. Both directions must number classes and objects in the same order,
 * since later records name their class by number alone.
 */
#include "data/archive.h"

#include "platform/codepage1252.h"

#include <QtEndian>

namespace {

constexpr quint16 kNullTag = 0x0000;
constexpr quint16 kNewClassTag = 0xFFFF;
constexpr quint16 kClassTag = 0x8000;
// An index of 0x7FFF cannot share a WORD with the class bit, as 0x8000 | 0x7FFF is 0xFFFF, the
// new-class tag. From there on this tag announces a DWORD that holds the index.
constexpr quint16 kBigObjectTag = 0x7FFF;
constexpr quint32 kBigClassTag = 0x80000000;
constexpr quint32 kMaxIndex = 0x3FFFFFFE;
constexpr quint16 kWideStringMark = 0xFFFE;
// 1600-12-29 00:00 lies this many minutes before 1970-01-01 00:00.
constexpr qint64 kMinutesTo1970 = 194078880;
// Records nest only a level or two (an event and its reminder); anything deeper is damage.
constexpr int kMaxDepth = 32;

} // namespace

CArchive::CArchive(bool storing, QByteArray bytes, QString path)
    : storing_(storing), data_(std::move(bytes)), path_(std::move(path)) {}

CArchive::CArchive(CArchive&&) noexcept = default;
CArchive& CArchive::operator=(CArchive&&) noexcept = default;
CArchive::~CArchive() = default;

CArchive CArchive::ForLoading(QByteArray bytes, QString path) {
    return CArchive(false, std::move(bytes), std::move(path));
}

CArchive CArchive::ForStoring(QString path) {
    return CArchive(true, {}, std::move(path));
}

// The class table and the numbering stay as they were, so records written afterwards could refer
// to classes described in the bytes already taken: another stream needs another archive.
QByteArray CArchive::TakeBytes() {
    QByteArray out = std::move(data_);
    data_.clear();
    pos_ = 0;
    return out;
}

void CArchive::RegisterClass(const char* name, Factory make) {
    registered_[name] = make;
}

void CArchive::Fail(FileError::Cause cause) const {
    throw FileError(cause, path_);
}

// Compares n with what is left instead of adding it to pos_, so a huge n cannot overflow. pos_
// moves only after this check, so the difference is not negative when it is cast.
void CArchive::Need(quint64 n) const {
    if (n > static_cast<quint64>(data_.size() - pos_))
        Fail(FileError::Cause::EndOfFile);
}

quint8 CArchive::ReadByte() {
    Need(1);
    return static_cast<quint8>(data_.constData()[pos_++]);
}

qint8 CArchive::ReadSignedByte() {
    return static_cast<qint8>(ReadByte());
}

quint16 CArchive::ReadWord() {
    Need(2);
    const quint16 value = qFromLittleEndian<quint16>(data_.constData() + pos_);
    pos_ += 2;
    return value;
}

quint32 CArchive::ReadDword() {
    Need(4);
    const quint32 value = qFromLittleEndian<quint32>(data_.constData() + pos_);
    pos_ += 4;
    return value;
}

void CArchive::WriteByte(quint8 value) {
    data_.append(static_cast<char>(value));
}

void CArchive::WriteSignedByte(qint8 value) {
    WriteByte(static_cast<quint8>(value));
}

void CArchive::WriteWord(quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    data_.append(bytes, 2);
}

void CArchive::WriteDword(quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    data_.append(bytes, 4);
}

QByteArray CArchive::ReadBytes(quint32 n) {
    Need(n);
    QByteArray out = data_.mid(pos_, n);
    pos_ += n;
    return out;
}

void CArchive::WriteBytes(const QByteArray& bytes) {
    data_.append(bytes);
}

void CArchive::Skip(quint32 n) {
    Need(n);
    pos_ += n;
}

// The length prefix of a string. A WORD 0xFFFE after the 0xFF byte marks the UTF-16 form, whose own
// prefix (counting 16-bit units) follows.
quint32 CArchive::ReadStringLength(bool* wide) {
    *wide = false;
    quint8 b = ReadByte();
    if (b < 0xFF)
        return b;
    quint16 w = ReadWord();
    if (w == kWideStringMark) {
        *wide = true;
        b = ReadByte();
        if (b < 0xFF)
            return b;
        w = ReadWord();
    }
    if (w < 0xFFFF)
        return w;
    return ReadDword();
}

// Takes the shortest form ReadStringLength can tell apart: 200 is C8, 300 is FF 2C 01. From 0xFFFE
// on the DWORD form is needed, because the WORD 0xFFFE would read as the mark of wide text.
void CArchive::WriteLength(quint32 length) {
    if (length < 0xFF) {
        WriteByte(static_cast<quint8>(length));
    } else if (length < kWideStringMark) {
        WriteByte(0xFF);
        WriteWord(static_cast<quint16>(length));
    } else {
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteDword(length);
    }
}

QString CArchive::ReadString() {
    bool wide = false;
    const quint32 length = ReadStringLength(&wide);
    if (!wide) {
        Need(length);
        const QString text = FromWindows1252(QByteArray::fromRawData(data_.constData() + pos_, length));
        pos_ += length;
        return text;
    }
    // Widened before doubling: a damaged length of 0x80000000 would double to 0 in 32 bits and
    // pass the check.
    Need(quint64(length) * 2);
    QString text(length, Qt::Uninitialized);
    const char* p = data_.constData() + pos_;
    for (quint32 i = 0; i < length; ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(p + 2 * i));
    pos_ += qsizetype(length) * 2;
    return text;
}

void CArchive::WriteString(const QString& text) {
    bool lossless = false;
    const QByteArray bytes = ToWindows1252(text, &lossless);
    if (lossless) {
        WriteLength(static_cast<quint32>(bytes.size()));
        data_.append(bytes);
        return;
    }
    // Text the code page cannot hold keeps every character in the UTF-16 form.
    WriteByte(0xFF);
    // U+0416, which the code page lacks, becomes FF FE FF 01 16 04. The length counts 16-bit
    // units, so a surrogate pair counts as two.
    WriteWord(kWideStringMark);
    WriteLength(static_cast<quint32>(text.size()));
    for (QChar ch : text)
        WriteWord(ch.unicode());
}

quint32 CArchive::ReadCount() {
    const quint16 w = ReadWord();
    if (w != 0xFFFF)
        return w;
    return ReadDword();
}

// 65535 itself takes the DWORD form, since the WORD 0xFFFF tells ReadCount that a DWORD follows.
void CArchive::WriteCount(quint32 count) {
    if (count < 0xFFFF) {
        WriteWord(static_cast<quint16>(count));
    } else {
        WriteWord(0xFFFF);
        WriteDword(count);
    }
}

QStringList CArchive::ReadStringList() {
    const quint32 count = ReadCount();
    Need(count); // every string takes at least its one-byte length
    // An empty name costs one byte on disk but a whole string in memory; real lists are short.
    if (count > kMaxListNames)
        Fail(FileError::Cause::BadIndex);
    QStringList list;
    list.reserve(count);
    for (quint32 i = 0; i < count; ++i)
        list.append(ReadString());
    return list;
}

void CArchive::WriteStringList(const QStringList& list) {
    WriteCount(static_cast<quint32>(list.size()));
    for (const QString& s : list)
        WriteString(s);
}

namespace {

// Stored 194078881 gives 60, one minute into 1970. Later times keep their low 32 bits: 35791395
// minutes after 1970 are 2147483700 seconds and come out as -2147483596. A wrapped result is still
// even, so -1 comes from a stored 0 alone.
qint32 TimeOfStored(quint32 stored) {
    if (stored == 0)
        return -1;
    const qint64 seconds = (qint64(stored) - kMinutesTo1970) * 60;
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(seconds)));
}

} // namespace

qint32 CArchive::ReadTime() {
    return TimeOfStored(ReadDword());
}

qint32 CArchive::AsStored(qint32 time) {
    return TimeOfStored(StoredTime(time));
}

// The division drops seconds: 119 is stored as one minute after 1970 and reads back as 60. Even
// the earliest 32-bit time gives a value well above 0, so 0 stays free for no date.
quint32 CArchive::StoredTime(qint32 time) {
    return time == -1 ? 0 : static_cast<quint32>(time / 60 + kMinutesTo1970);
}

void CArchive::WriteTime(qint32 time) {
    WriteDword(StoredTime(time));
}

void CArchive::SkipReservedWide() {
    Skip(ReadWord());
}

void CArchive::WriteReservedWide() {
    WriteWord(0);
}

void CArchive::SkipReservedNarrow() {
    Skip(ReadByte());
}

void CArchive::WriteReservedNarrow() {
    WriteByte(0);
}

// Classes and objects draw from one counter in stream order. When loading, each call is paired
// with a push to loadedIndexes_, which keeps index - 1 the right position there.
quint32 CArchive::TakeIndex() {
    if (nextIndex_ > kMaxIndex)
        Fail(FileError::Cause::BadIndex);
    return nextIndex_++;
}

std::unique_ptr<CObject> CArchive::ReadObject() {
    return ReadObjectChecked(nullptr);
}

// Gives a whole object, nullptr for the null tag, or throws and frees what it had begun. `accept`
// judges the new object before Serialize, so a record of the wrong kind is refused before its data
// is read.
std::unique_ptr<CObject> CArchive::ReadObjectChecked(Accept accept) {
    const quint16 tag = ReadWord();
    if (tag == kNullTag)
        return nullptr;

    const ClassEntry* entry = nullptr;
    if (tag == kNewClassTag) {
        const quint16 schema = ReadWord();
        const quint16 nameLength = ReadWord();
        const QByteArray name = ReadBytes(nameLength);
        const auto found = registered_.find(name.toStdString());
        if (found == registered_.end())
            Fail(FileError::Cause::BadClass);
        if (schema != 0)
            Fail(FileError::Cause::BadSchema);
        // Each entry has its own heap block, so the pointers in loadedIndexes_ stay valid while
        // loadedClasses_ grows.
        loadedClasses_.push_back(std::make_unique<ClassEntry>(ClassEntry{found->first, found->second}));
        entry = loadedClasses_.back().get();
        TakeIndex();
        loadedIndexes_.push_back(entry);
    } else {
        quint32 index = 0;
        bool isClass = false;
        if (tag == kBigObjectTag) {
            const quint32 big = ReadDword();
            isClass = (big & kBigClassTag) != 0;
            index = big & ~kBigClassTag;
        } else {
            isClass = (tag & kClassTag) != 0;
            index = tag & ~kClassTag;
        }
        // A reference to an object read before would give one object two owners: the program never
        // writes one, so it is damage.
        if (!isClass || index == 0 || index > loadedIndexes_.size() || loadedIndexes_[index - 1] == nullptr)
            Fail(FileError::Cause::BadIndex);
        entry = loadedIndexes_[index - 1];
    }

    std::unique_ptr<CObject> object = entry->make();
    if (!object || (accept && !accept(*object)))
        Fail(FileError::Cause::BadClass);
    // The object takes its number before its record is read, as WriteObject does before Serialize;
    // objects nested in the record get later numbers.
    TakeIndex();
    loadedIndexes_.push_back(nullptr);
    if (++depth_ > kMaxDepth)
        Fail(FileError::Cause::BadIndex);
    object->Serialize(*this);
    --depth_;
    return object;
}

// The first CTask of a stream writes FFFF, schema 0, length 5 and its name; the class takes index
// 1 and the object 2. If another follows directly, it writes just 0x8001 before its record and
// takes 3.
void CArchive::WriteObject(const CObject* object) {
    if (!object) {
        WriteWord(kNullTag);
        return;
    }
    const std::string name = object->ClassName();
    const auto found = storedClasses_.find(name);
    if (found == storedClasses_.end()) {
        WriteWord(kNewClassTag);
        WriteWord(0); // schema
        WriteWord(static_cast<quint16>(name.size()));
        data_.append(name.data(), static_cast<qsizetype>(name.size()));
        storedClasses_.emplace(name, TakeIndex());
    } else if (found->second < kBigObjectTag) {
        WriteWord(static_cast<quint16>(kClassTag | found->second));
    } else {
        WriteWord(kBigObjectTag);
        WriteDword(kBigClassTag | found->second);
    }
    TakeIndex();
    // Serialize reads or writes, so a storing archive calls it on an object it does not change.
    const_cast<CObject*>(object)->Serialize(*this);
}
