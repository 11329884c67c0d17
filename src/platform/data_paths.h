#pragma once
// Where the planner's read-only content lives: supplements, the fortune cookie file, diary themes, national
// holidays and reminder sounds. Each location is a setting whose first use records the default, so that a
// user or an installer can move any of them later.
#include <QString>

namespace DataKind {
inline constexpr int Supplements = 0;
inline constexpr int FortuneCookies = 1;
inline constexpr int DiaryThemes = 2;
inline constexpr int NationalHolidays = 3;
inline constexpr int Sounds = 4;
} // namespace DataKind

// The folder (or, for the fortune cookies, the file) of the given kind, without a trailing "/". Reads the
// kind's setting with the default below the data folder and writes the result back. Any other kind gives
// the data folder itself and touches no setting.
QString ResolveDataPath(int kind);

// The same with an explicit program folder instead of the running program's.
QString ResolveDataPathFrom(const QString& programFolder, int kind);

// The folder that holds the shipped content: the program folder when it has any of the data entries,
// otherwise "<program folder>/../share/tessarine" when that has any, otherwise the program folder.
QString DataFolderFor(const QString& programFolder);

// True when path names an existing regular file that can be opened for reading and that no other copy of the
// program holds exclusively; the file is closed at once.
bool FileIsReadable(const QString& path);
