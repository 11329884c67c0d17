#include "data/archive_classes.h"

#include "data/address.h"
#include "data/archive.h"
#include "data/repeating_event.h"
#include "data/supplement.h"
#include "data/task.h"

namespace {

// An embedded OLE item. The planner never creates one; it has no record of its own to read.
class CTessarineCntrItem : public CObject {
public:
    const char* ClassName() const override { return "CTessarineCntrItem"; }
    void Serialize(CArchive&) override {}
};

template <class T> std::unique_ptr<CObject> Make() {
    return std::make_unique<T>();
}

} // namespace

void RegisterPlannerClasses(CArchive& ar) {
    ar.RegisterClass("CDiaryEvent", &Make<CDiaryEvent>);
    ar.RegisterClass("CRepeatingEvent", &Make<CRepeatingEvent>);
    ar.RegisterClass("CTask", &Make<CTask>);
    ar.RegisterClass("CReminder", &Make<CReminder>);
    ar.RegisterClass("CAddress", &Make<CAddress>);
    ar.RegisterClass("CSupplement", &Make<CSupplement>);
    ar.RegisterClass("CTessarineCntrItem", &Make<CTessarineCntrItem>);
}
