#pragma once
// The binder's zoom steps and where the zoom is kept.

namespace ViewZoom {

inline constexpr int kActualSize = 100;
inline constexpr int kSmallest = 50;
inline constexpr int kLargest = 300;

enum class ZoomStep { In, Out };

// The next step in or out from `percent` (which need not be a step); `percent` itself at either end.
int NextZoom(int percent, ZoomStep step);
// `percent` within kSmallest..kLargest.
int ClampZoom(int percent);

} // namespace ViewZoom

// The zoom kept in the settings, clamped; the actual size when none is kept.
int StoredZoom();
void StoreZoom(int percent);
