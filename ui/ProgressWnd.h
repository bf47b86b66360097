#pragma once
#include <QFont>
#include <QString>
#include <QWidget>

#include "core/Progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

// A small top-most window showing a long operation's progress: a text, a
// bar, the percentage in the title and a Cancel button. Long operations run
// on the window thread, so it also offers the event pump they call.
class CProgressWnd : public QWidget, public IProgressWnd {
    Q_OBJECT
public:
    // Without a parent the application's active window owns it.
    explicit CProgressWnd(QWidget* parent = nullptr, const QString& title = tr("Progress"),
                          bool smooth = false);
    ~CProgressWnd() override;

    void SetRange(int lower, int upper, int step) override;
    int SetPos(int pos) override;
    int StepIt() override;
    void SetStatusText(const std::string& text) override;
    void SetTitle(const std::string& title) override;
    void PumpMessages(bool cancelOnEscape) override;
    bool IsCancelled() const override { return m_bCancelled; }

    void Show();
    void Hide();
    // The Cancel button and Escape.
    void Cancel();

    QString GetStatusText() const;
    int GetPos() const { return m_nPos; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout(int lines, int width);
    void RestorePosition();
    void SavePosition();

    bool m_bCancelled = false;
    int m_nPos = 0;
    int m_nLastPercent = 0;
    int m_nStep = 1;
    int m_nUpper = 100;
    int m_nLower = 0;
    int m_nTextLines = 4;
    QLabel* m_wndText;
    QProgressBar* m_wndProgress;
    QPushButton* m_wndCancel;
    QString m_strTitle;
    QString m_strCancelText = tr(" Cancel ");
    QFont m_font;
};
