#pragma once

class CArchive;

// Teaches an archive the planner's record classes by their stored names: "CDiaryEvent",
// "CRepeatingEvent", "CTask", "CReminder", "CAddress", "CSupplement" and "CTessarineCntrItem" (an embedded
// item, which the planner never writes and reads as an empty record).
void RegisterPlannerClasses(CArchive& ar);
