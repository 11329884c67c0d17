/*
 * Checks how CArchive stores objects by reference and reads them back. Three small classes are
 * registered under the names their ClassName gives; tests write them and compare the raw bytes, or
 * load bytes built by hand. The first use of a class writes its name, and later uses refer to it
 * by an index drawn from the same count as the objects, so reader and writer must number
 * everything in the same order. Damaged input must end in a FileError with the right cause.
 */
#include "data/archive.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Small records of our own: a leaf with a word, and a holder that owns an optional leaf.
class Leaf : public CObject {
public:
    quint16 value = 0;
    const char* ClassName() const override { return "CLeaf"; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar.WriteWord(value);
        else
            value = ar.ReadWord();
    }
};

// Has no data of its own. It serves as a class that is registered but is not the one a Holder
// expects.
class Other : public CObject {
public:
    const char* ClassName() const override { return "COther"; }
    void Serialize(CArchive&) override {}
};

class Holder : public CObject {
public:
    std::unique_ptr<Leaf> leaf;
    const char* ClassName() const override { return "CHolder"; }
    // A missing leaf is stored as a null reference, so reading gives an empty pointer again.
    // ReadObjectOf also refuses an object of another class.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar.WriteObject(leaf.get());
        else
            leaf = ar.ReadObjectOf<Leaf>();
    }
};

// The names must match what ClassName returns, since those are the names in the bytes. A name not
// listed here, such as CThing, fails as a bad class.
void Register(CArchive& ar) {
    ar.RegisterClass("CLeaf", [] { return std::unique_ptr<CObject>(std::make_unique<Leaf>()); });
    ar.RegisterClass("COther", [] { return std::unique_ptr<CObject>(std::make_unique<Other>()); });
    ar.RegisterClass("CHolder", [] { return std::unique_ptr<CObject>(std::make_unique<Holder>()); });
}

// The bytes come from memory; the path is there for the errors, which are expected to report it.
CArchive Loading(const QByteArray& bytes) {
    CArchive ar = CArchive::ForLoading(bytes, "/tmp/p.zmt");
    Register(ar);
    return ar;
}

std::unique_ptr<Leaf> MakeLeaf(quint16 v) {
    auto leaf = std::make_unique<Leaf>();
    leaf->value = v;
    return leaf;
}

// Words are stored low byte first: FFFF announces a new class, then come the schema 0, the name's
// length 5 and the name. The first object's data follows directly.
const QByteArray kNewLeafClass = QByteArray::fromHex("ffff00000500") + "CLeaf";
const QByteArray kNewHolderClass = QByteArray::fromHex("ffff00000700") + "CHolder";

TEST(ArchiveObjects, NullReferenceIsWordZero) {
    CArchive out = CArchive::ForStoring();
    out.WriteObject(nullptr);
    const QByteArray bytes = out.TakeBytes();
    EXPECT_EQ(bytes.toHex(), QByteArray("0000"));
    CArchive in = Loading(bytes);
    EXPECT_EQ(in.ReadObject(), nullptr);
}

TEST(ArchiveObjects, ClassesAndObjectsShareOneNumbering) {
    // Leaf(1) is class 1, object 2; Holder is class 3, object 4; its leaf uses class 1 again (object 5).
    CArchive out = CArchive::ForStoring();
    // The temporary leaf lives until the end of the statement, long enough for WriteObject to use
    // the pointer.
    out.WriteObject(MakeLeaf(0x0102).get());
    Holder holder;
    holder.leaf = MakeLeaf(0x0304);
    out.WriteObject(&holder);
    out.WriteObject(MakeLeaf(0x0506).get());
    const QByteArray bytes = out.TakeBytes();
    // 0180 is the word 0x8001: the top bit marks a class and the rest is index 1, the Leaf class.
    // The word after it is the leaf's value, 0x0304 stored as 0403.
    const QByteArray expected = kNewLeafClass + QByteArray::fromHex("0201") + kNewHolderClass +
                                QByteArray::fromHex("01800403") + QByteArray::fromHex("01800605");
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    CArchive in = Loading(bytes);
    EXPECT_EQ(in.ReadObjectOf<Leaf>()->value, 0x0102);
    auto read = in.ReadObjectOf<Holder>();
    ASSERT_TRUE(read && read->leaf);
    EXPECT_EQ(read->leaf->value, 0x0304);
    EXPECT_EQ(in.ReadObjectOf<Leaf>()->value, 0x0506);
    // Nothing left over means that the reader took exactly the bytes the writer produced.
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(ArchiveObjects, IndexesFrom7fffUseTheBigForm) {
    // The Leaf class takes index 1 and the leaves 2..0x7FFF, which pushes the Holder class to 0x8000.
    CArchive out = CArchive::ForStoring();
    // One leaf is written again and again, and each writing counts as a new object with its own
    // index.
    Leaf leaf;
    for (int i = 0; i < 0x7FFE; ++i)
        out.WriteObject(&leaf); // objects 2 .. 0x7FFF
    Holder first;
    out.WriteObject(&first); // class 0x8000, object 0x8001
    Holder second;
    out.WriteObject(&second);
    const QByteArray bytes = out.TakeBytes();
    // The second holder names class 0x8000 through the big form: 7FFF then DWORD 0x80008000, then its
    // null leaf.
    EXPECT_EQ(bytes.right(8).toHex(), QByteArray("ff7f008000800000"));

    CArchive in = Loading(bytes);
    // The leaves have to be read one by one so that the reader's count also reaches 0x8000 before
    // the second holder refers to it.
    for (int i = 0; i < 0x7FFE; ++i)
        ASSERT_NE(in.ReadObjectOf<Leaf>(), nullptr);
    EXPECT_NE(in.ReadObjectOf<Holder>(), nullptr);
    EXPECT_NE(in.ReadObjectOf<Holder>(), nullptr);
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(ArchiveObjects, ReadsTheBigClassFormForSmallIndexes) {
    // After a leaf of value 9, class index 1 is named by 7FFF and 0x80000001, where the word
    // 0x8001 would have done. The reader must take both forms.
    const QByteArray bytes =
        kNewLeafClass + QByteArray::fromHex("0900") + QByteArray::fromHex("ff7f010000800a00");
    CArchive in = Loading(bytes);
    EXPECT_EQ(in.ReadObjectOf<Leaf>()->value, 9);
    EXPECT_EQ(in.ReadObjectOf<Leaf>()->value, 10);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct BadCase {
    const char* name;
    QByteArray bytes;
    FileError::Cause cause;
};

class ArchiveObjectErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ArchiveObjectErrors, DamagedReferencesFail) {
    const BadCase& c = GetParam();
    CArchive in = Loading(c.bytes);
    try {
        // Intact records at the front are read normally; only an exception ends the loop.
        while (true)
            in.ReadObject();
    } catch (const FileError& e) {
        EXPECT_EQ(e.GetCause(), c.cause);
        EXPECT_EQ(e.Path(), "/tmp/p.zmt");
    }
}

// Leaves the class at index 1 and the object at index 2, with 3 the next free one. In the table,
// 0280 therefore names an object as if it were a class, and 0580 names an index not given out yet.
const QByteArray kLeaf = kNewLeafClass + QByteArray::fromHex("0100");

INSTANTIATE_TEST_SUITE_P(
    Table, ArchiveObjectErrors,
    ::testing::Values(
        BadCase{"UnknownClass", QByteArray::fromHex("ffff00000600") + "CThing", FileError::Cause::BadClass},
        BadCase{"NonZeroSchema", QByteArray::fromHex("ffff01000500") + "CLeaf", FileError::Cause::BadSchema},
        // Form 4: the object read before (index 2) would get a second owner.
        BadCase{"ObjectAlreadyRead", kLeaf + QByteArray::fromHex("0200"), FileError::Cause::BadIndex},
        BadCase{"BigObjectAlreadyRead", kLeaf + QByteArray::fromHex("ff7f02000000"),
                FileError::Cause::BadIndex},
        BadCase{"ClassIndexOfAnObject", kLeaf + QByteArray::fromHex("0280"), FileError::Cause::BadIndex},
        BadCase{"ClassIndexUnknown", kLeaf + QByteArray::fromHex("0580"), FileError::Cause::BadIndex},
        BadCase{"ClassIndexZero", QByteArray::fromHex("0080"), FileError::Cause::BadIndex},
        BadCase{"BigClassIndexUnknown", kLeaf + QByteArray::fromHex("ff7f05000080"),
                FileError::Cause::BadIndex},
        BadCase{"ObjectReferenceFirst", QByteArray::fromHex("0100"), FileError::Cause::BadIndex},
        BadCase{"TruncatedName", QByteArray::fromHex("ffff00000500") + "CLe", FileError::Cause::EndOfFile},
        BadCase{"TruncatedRecord", kNewLeafClass + "\x01", FileError::Cause::EndOfFile},
        BadCase{"TruncatedBigTag", QByteArray::fromHex("ff7f0100"), FileError::Cause::EndOfFile}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveObjects, ReadObjectOfRejectsAnotherClassBeforeReadingIt) {
    // A Holder whose leaf reference names COther: bad class, not a misread record.
    const QByteArray bytes = kNewHolderClass + QByteArray::fromHex("ffff00000600") + "COther";
    CArchive in = Loading(bytes);
    try {
        in.ReadObject();
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(e.GetCause(), FileError::Cause::BadClass);
    }
}

TEST(ArchiveObjects, DeeplyNestedRecordsFailInsteadOfExhaustingTheStack) {
    class Nest : public CObject {
    public:
        std::unique_ptr<CObject> child;
        const char* ClassName() const override { return "CNest"; }
        // Only reads, as the bytes are built by hand. Each record consists of a reference to its
        // child, so each level of nesting is another call of ReadObject inside the last.
        void Serialize(CArchive& ar) override { child = ar.ReadObject(); }
    };
    QByteArray bytes = QByteArray::fromHex("ffff00000500") + "CNest";
    // Each 0180 is another object of class 1 and the child of the one before, which makes 100,001
    // levels.
    for (int i = 0; i < 100000; ++i)
        bytes += QByteArray::fromHex("0180");
    CArchive in = CArchive::ForLoading(bytes);
    in.RegisterClass("CNest", [] { return std::unique_ptr<CObject>(std::make_unique<Nest>()); });
    try {
        in.ReadObject();
        ADD_FAILURE();
    } catch (const FileError& e) {
        // Reading through to the end of the bytes would give EndOfFile, so BadIndex shows that the
        // archive stopped at a depth limit first.
        EXPECT_EQ(e.GetCause(), FileError::Cause::BadIndex);
    }
}

} // namespace
