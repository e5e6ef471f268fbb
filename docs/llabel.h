#pragma once
// TLLabel: a label that looks and behaves like a hyperlink. A left click opens its target
// through the desktop (a "mailto:" address starts the mail program, a web address the
// browser); the label shows ActiveColor while the button is held down; the right button
// offers a one-item menu that copies the caption; an address the desktop cannot open goes to
// the error box. It takes the focus like a button (Tab, or
// a click), and Enter or Space opens it then; a screen reader meets it as a link that names
// its target and opens it through its action.

#include <QColor>
#include <QLabel>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace morx {

class TLLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(QColor ActiveColor READ ActiveColor WRITE setActiveColor)

public:
    // Hands a target to the desktop; false when the desktop could not open it. Tests put a
    // recorder here instead of the desktop.
    using Opener = std::function<bool(const QUrl&)>;
    // Shows an error's text in the program's error box.
    using ErrorBox = std::function<void(const QString&)>;

    explicit TLLabel(QWidget* parent = nullptr);

    QString URL() const { return url_; }
    void setURL(const QString& url) { url_ = url; }
    QColor ActiveColor() const { return activeColor_; }
    void setActiveColor(const QColor& color) { activeColor_ = color; }
    void setOpener(Opener opener) { opener_ = std::move(opener); }
    void setErrorBox(ErrorBox errorBox) { errorBox_ = std::move(errorBox); }

    // The colour the text is drawn in.
    QColor FontColor() const;
    void SetFontColor(const QColor& color);

    // What a click opens: the URL when it holds a target, otherwise the caption; empty when
    // both are blank.
    QString Target() const;
    // Opens the target, as a click on the label does.
    void Click();
    // Opens the copy menu under the label, as the right button or the menu key does.
    void ShowPopUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CopyItemClick();

    QString url_;
    std::optional<QColor> savedColor_;  // set while the left button is held down on the label
    QColor activeColor_{128, 0, 128};
    QMenu* popupMenu_;  // owned by the label, freed with it
    QAction* copyItem_;
    Opener opener_;
    ErrorBox errorBox_;
};

}  // namespace morx
