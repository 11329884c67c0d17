#pragma once
// Supplement files on disk: the library of every supplement in the Supplements folder, reading a
// supplement's text, finding a supplement by group and title, group icons and stored paths.
#include "content/supplement_text.h"
#include "data/supplement.h"
#include "data/supplement_store.h"

#include <QImage>
#include <QString>

#include <vector>

// What a supplement holds beyond its record: its text once read and its page layout.
struct SupplementContent : SupplementAttachment {
    bool loaded = false;
    std::vector<SupplementParagraph> paragraphs;

    // The layout last made: the rectangle's width and bottom and whether it was for the printer, the first
    // paragraph of each page, the pages shown (whole spreads on the screen) and the heading picture,
    // loaded at most once.
    int laidWidth = -1;
    int laidBottom = -1;
    bool laidForPrinter = false;
    std::vector<int> pageStarts;
    int shownPageCount = 0;
    bool pictureLoaded = false;
    QImage picture;
};

// The group's 16 x 16 icon, when its "GROUP.ICO" could be read.
struct SupplementGroupIcon : SupplementAttachment {
    QImage image;
};

// The content of a supplement, made empty (nothing read) when it has none yet.
SupplementContent& ContentOf(CSupplement& supplement);

// Reads and parses the supplement's file (its stored path resolved), replacing any earlier text. A file that
// cannot be read gives no paragraphs.
SupplementContent& LoadSupplementText(CSupplement& supplement, const QString& supplementsFolder);

// Loads the group's icon from its icon path (resolved like a supplement's folder); no icon when it cannot
// be read.
void LoadGroupIcon(SupplementGroup& group, const QString& supplementsFolder);
// The icon of a group, or a null image.
QImage GroupIconOf(const SupplementGroup* group);

// A stored path as this machine can open it: "\" separators become "/", and a path whose folder does not
// exist (a planner saved on another machine) is looked up by its group folder and file name under our
// Supplements folder. Unchanged when neither exists.
QString ResolveSupplementPath(const QString& storedPath, const QString& supplementsFolder);

struct FoundSupplement {
    CSupplement* supplement = nullptr;
    int position = 0; // 1-based
    explicit operator bool() const { return supplement != nullptr; }
};

// The first supplement whose group name equals `group` and, unless `title` is empty, whose title equals
// `title`, both ignoring case.
FoundSupplement FindSupplement(const SupplementStore& list, const QString& group, const QString& title);

// Fills `library` with every file matching `pattern` in each group folder of `folder`, in key order with
// each group's record; does nothing when the library already holds supplements.
void ScanSupplementFolder(SupplementStore& library, const QString& folder,
                          const QString& pattern = QStringLiteral("*.Sup"));

// The program run's library of available supplements (filled by the first scan).
SupplementStore& SupplementLibrary();
