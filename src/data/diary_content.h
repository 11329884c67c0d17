#pragma once

class CTessarineDoc;

// Where diary themes and national holidays come into a document. The content layer implements it.
class DiaryContentHooks {
public:
    virtual ~DiaryContentHooks() = default;
    // After the Diary's holiday and theme name lists are read (and before its own items are), in a document
    // that is not a content document: merges the named files into the diary store as transient items.
    virtual void AfterNameListsRead(CTessarineDoc& document) = 0;
    // A new document: makes sure a national holiday set is selected (and loads it).
    virtual void PrepareNewDocument(CTessarineDoc& document) = 0;
};
