#pragma once
// A private X display for a test: its own Xvfb on a free display number with a standalone system tray
// (trayer) on it, and the few looks into its windows the tests need. Both programs end with the object,
// and with the test program if it dies.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class TrayDisplay {
public:
    // The tray comes later, by StartTray, where `withTray` is false.
    explicit TrayDisplay(bool withTray = true);
    ~TrayDisplay();
    TrayDisplay(const TrayDisplay&) = delete;
    TrayDisplay& operator=(const TrayDisplay&) = delete;

    // Empty when the display and its tray are up; else why not (a missing program, one that did not start).
    const QString& Failure() const { return failure_; }
    // Starts the tray host and waits until it owns the tray; false (and Failure() says why) if it does not.
    bool StartTray();
    // ":N", for DISPLAY.
    const QString& Name() const { return name_; }

    // Whether a program owns the screen's system tray selection, which is what Qt asks.
    bool TrayOwned() const;
    // The window of the class `program` docked in the tray; 0 while there is none.
    unsigned long DockedWindow(const QString& program) const;
    // The top-level windows of the class `program` that are on screen, each "id|title".
    QStringList ShownWindows(const QString& program) const;
    // The window's centre in screen coordinates.
    QString Centre(unsigned long window) const;
    // Asks the window to close, as the window manager's close button does.
    void Close(unsigned long window) const;
    // Runs xdotool with `arguments` on this display; false if it failed.
    bool XDoTool(const QStringList& arguments) const;

private:
    struct Connection;

    QProcess server_;
    QProcess tray_;
    QString name_;
    QString failure_;
    std::unique_ptr<Connection> connection_;
};
