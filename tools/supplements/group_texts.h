#pragma once
// Each group's supplements, appended in the group's own file.
#include "supplements/shipped_texts.h"

namespace shipped_supplements {

void AddReference(std::vector<Supplement>& out);
void AddCalendar(std::vector<Supplement>& out);
void AddTravel(std::vector<Supplement>& out);
void AddHome(std::vector<Supplement>& out);

} // namespace shipped_supplements
