/*
 * Decides whether the binder appears in high contrast and recolours its finished picture to match.
 * IsOn settles the question from the user's choice and measures the palette only when that choice
 * is to follow the desktop. Mapped then turns each pixel into a mix of the palette's text and base
 * colours, or into its highlight. Nothing is remembered between calls; the choice itself lives in
 * the settings.
 */
#include "binder/high_contrast.h"

#include "platform/settings.h"

#include <algorithm>
#include <cmath>

namespace HighContrast {
namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kHighContrast = QStringLiteral("HighContrast");

// Relative luminance, 0 to 1, as the contrast ratio uses it.
double Luminance(const QColor& colour) {
    // Undoes the sRGB curve, since luminance adds up linear light: a channel of 0.5 counts as
    // about 0.21.
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb Mix(QRgb from, QRgb to, int weight) { // weight 0..256 towards `to`
    auto mix = [&](int a, int b) { return a + (b - a) * weight / 256; };
    return qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)));
}

} // namespace

bool IsHighContrastPalette(const QPalette& palette) {
    constexpr double kRatio = 15.0;
    const double window = Luminance(palette.color(QPalette::Window));
    // Contrast alone is not enough: black text on a grey window of 240 reaches about 18:1, but
    // that window's luminance is about 0.87, so the last test turns it down.
    return ContrastRatio(palette.color(QPalette::Window), palette.color(QPalette::WindowText)) >= kRatio &&
           ContrastRatio(palette.color(QPalette::Base), palette.color(QPalette::Text)) >= kRatio &&
           ContrastRatio(palette.color(QPalette::Button), palette.color(QPalette::ButtonText)) >= kRatio &&
           (window >= 0.98 || window <= 0.02);
}

Choice StoredChoice() {
    const int stored = Settings::ReadInt(kSettings, kHighContrast, int(Choice::FollowDesktop));
    // Any other stored number counts as following the desktop, so the cast cannot yield a value
    // outside the enum.
    return stored == int(Choice::On) || stored == int(Choice::Off) ? Choice(stored) : Choice::FollowDesktop;
}

void StoreChoice(Choice choice) {
    Settings::WriteInt(kSettings, kHighContrast, int(choice));
}

bool IsOn(Choice choice, const QPalette& palette) {
    switch (choice) {
    case Choice::On:
        return true;
    case Choice::Off:
        return false;
    case Choice::FollowDesktop:
        break;
    }
    return IsHighContrastPalette(palette);
}

QImage Mapped(const QImage& image, const QPalette& palette) {
    // RGB32 makes each scan line an array of QRgb, which the cast below relies on.
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    const QRgb text = palette.color(QPalette::Text).rgb();
    const QRgb base = palette.color(QPalette::Base).rgb();
    const QRgb highlight = palette.color(QPalette::Highlight).rgb();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb pixel = line[x];
            const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
            // Reds are caught before the ramp, which would take pure red, of lightness 53, for
            // dark ink.
            if (r >= 150 && g < 90 && b < 90) {
                line[x] = highlight;
                continue;
            }
            // Light grounds become the base, dark ink the text; the steep ramp between keeps the
            // smoothing of letters but leaves no mid-grey ground.
            const int lightness = (54 * r + 183 * g + 19 * b) >> 8; // 0..255
            // Lightness 115 and below gives pure text colour, 192 and above pure base; 150 gives a
            // weight of 116.
            const int weight = std::clamp((lightness - 115) * 256 / 77, 0, 256);
            line[x] = Mix(text, base, weight);
        }
    }
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

} // namespace HighContrast
