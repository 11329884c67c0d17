// The printing windows give each numbered control its help where it is made, so that every control, the
// range panels of all five sections included, explains itself before its window is first shown.
#include "dialogs/print_range_panel.h"
#include "print_dialog_fixture.h"
#include "printing/print_layout_dialog.h"
#include "printing/print_preview.h"
#include "support/help_texts.h"

#include <functional>

namespace {

class PrintDialogHelp : public PrintDialogFixture {};

TEST_F(PrintDialogHelp, EachControlCarriesItsHelpFromTheStart) {
    std::vector<std::pair<std::string, std::function<std::unique_ptr<QWidget>()>>> windows = {
        {"Print", [&] { return std::make_unique<CPrintSectionDialog>(PrintContextOf(view_, &printer_)); }},
        {"Print Preview",
         [&] {
             return std::make_unique<CPrintPreviewFrame>(doc_, SectionId::Tasks, nullptr, printer_, nullptr);
         }},
    };
    for (const SectionTraits& traits : AllSectionTraits())
        windows.emplace_back("Print Layout " + std::to_string(IndexOf(traits.id)), [&, id = traits.id] {
            return std::make_unique<CPrintLayoutDialog>(*view_.SectionObject(id), nullptr, &printer_);
        });
    int panels = 0;
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QWidget> window = make();
        ASSERT_FALSE(window->isVisible());
        // A range panel is explained by its controls.
        ExpectHelpForNumberedControls(*window, [&](QWidget* control, int) {
            const bool panel = qobject_cast<CPrintRangePanel*>(control) != nullptr;
            panels += panel;
            return panel;
        });
    }
    EXPECT_EQ(panels, kSectionCount);
}

} // namespace
