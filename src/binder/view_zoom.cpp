/*
 * Moves a zoom percentage along a fixed ascending list of steps and keeps the chosen one in the
 * settings, clamped when it is read back.
 */
#include "binder/view_zoom.h"

#include "platform/settings.h"

#include <algorithm>
#include <array>

namespace ViewZoom {
namespace {

constexpr std::array kSteps{50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300};
static_assert(kSteps.front() == kSmallest && kSteps.back() == kLargest);

} // namespace

int NextZoom(int percent, ZoomStep step) {
    if (step == ZoomStep::In) {
        // The first step above `percent`: 100 and 105 both give 110.
        const auto it = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
        return it == kSteps.end() ? ClampZoom(percent) : *it;
    }
    const auto it = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
    // The step before the first one not below `percent`: 105 gives 100, and 100 gives 90.
    return it == kSteps.begin() ? ClampZoom(percent) : *(it - 1);
}

int ClampZoom(int percent) {
    return std::clamp(percent, kSmallest, kLargest);
}

} // namespace ViewZoom

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kZoom = QStringLiteral("Zoom");

} // namespace

int StoredZoom() {
    return ViewZoom::ClampZoom(Settings::ReadInt(kSettings, kZoom, ViewZoom::kActualSize));
}

void StoreZoom(int percent) {
    Settings::WriteInt(kSettings, kZoom, percent);
}
