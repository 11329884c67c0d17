#pragma once
// The fortune cookie window: a welcome heading, one saying from the cookie file on a pale panel, the
// choice to see one at every start, and a button for the next saying.
#include <QDialog>
#include <QFont>
#include <QRect>

#include <functional>
#include <memory>

class FortuneCookieFile;
class QCheckBox;
class QPushButton;
class QSpacerItem;

class CFortuneCookieDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 141;

    // Prepares the dialog: reads the start-up choice and the next cookie from `path` (the cookie file
    // from the data folders when empty).
    explicit CFortuneCookieDialog(QWidget* parent = nullptr, const QString& path = {});
    // Remembers where the next cookie begins.
    ~CFortuneCookieDialog() override;

    // Whether the user chose to see a cookie at every start (the box's value when the dialog opens).
    static bool WantedAtStartUp();
    // The text shown in the panel.
    const QString& CookieText() const { return text_; }
    QCheckBox* StartUpBox() const { return startUp_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnNext();
    void OnClose();
    void ShowUnreadable();

    std::unique_ptr<FortuneCookieFile> file_;
    QString text_;
    QFont headingFont_;
    QFont titleFont_;
    QSpacerItem* paintedSpace_ = nullptr; // where the layout leaves room for the heading and the panel
    QRect heading_;
    QRect panel_;
    QRect picture_;
    QRect titleRect_;
    QRect textRect_;
    QCheckBox* startUp_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The Help menu's "Fortune Cookies": the dialog, run modally.
void ShowFortuneCookies(QWidget* parent);
// At start-up: shows the dialog (which moves on to the next cookie) unless the user chose not to see
// cookies at start-up; then the cookie file is not read at all.
void OfferStartupFortuneCookie(QWidget* parent);

// Called with every dialog the two functions above are about to run, so that tests can drive it.
void SetFortuneCookieDialogHookForTesting(std::function<void(CFortuneCookieDialog&)> hook);
