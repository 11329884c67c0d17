// A thin separator drawn as two one-pixel bands in the button shadow and highlight colours, so that it
// looks cut into (sunken) or standing out of (raised) the dialog face.
#pragma once

#include <QWidget>

class EtchedLine : public QWidget {
    Q_OBJECT

public:
    // Style flags: bit 0 set draws a vertical line, bit 2 set a raised one. Every dialog here passes 10.
    static constexpr int kVertical = 0x1;
    static constexpr int kRaised = 0x4;
    static constexpr int kStandardStyle = 10;

    explicit EtchedLine(int style = kStandardStyle, QWidget* parent = nullptr);

    int Style() const { return style_; }
    bool IsVertical() const { return (style_ & kVertical) != 0; }
    bool IsRaised() const { return (style_ & kRaised) != 0; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int style_;
};
