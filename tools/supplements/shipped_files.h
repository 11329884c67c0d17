#pragma once
// Writes the shipped supplements as the program reads them.
#include <QString>

namespace shipped_supplements {

inline constexpr const char* kSupplementsFolder = "Supplements";

// Writes "<folder>/Supplements/<group>/<title>.Sup" for every supplement, each group's "GROUP.ICO" and the
// heading pictures "<title>.BMP". Throws FileError.
void WriteAll(const QString& folder);

} // namespace shipped_supplements
