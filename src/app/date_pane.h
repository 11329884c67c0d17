#pragma once
// The status bar's date pane: today's date in the long form, centred; a double click asks for Go to Date.
#include <QLabel>

#include <functional>

class DatePane : public QLabel {
public:
    explicit DatePane(QWidget* parent = nullptr);

    // Shows today's date (run on the frame's timer, so the pane turns over at midnight).
    void Refresh();
    void SetOnDoubleClick(std::function<void()> handler) { onDoubleClick_ = std::move(handler); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::function<void()> onDoubleClick_;
};
