#pragma once
#include <QWidget>

class QTextBrowser;

// The program's help: one HTML page shown in a window of its own, which
// stays open beside the main window.
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    // The one help window of `owner`, made on first use.
    static CHelpWindow& Instance(QWidget* owner);

    void ShowContents();
    // The part of the page for a context number; the contents when unknown.
    void ShowTopic(int context);
    QString CurrentAnchor() const;

private:
    explicit CHelpWindow(QWidget* owner);
    void Present();

    QTextBrowser* m_browser;
};
