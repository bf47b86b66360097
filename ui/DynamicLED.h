#pragma once
#include <QColor>
#include <QWidget>

// A round indicator lamp, on or off, optionally blinking.
class CDynamicLED : public QWidget {
    Q_OBJECT
public:
    explicit CDynamicLED(QWidget* parent = nullptr);
    ~CDynamicLED() override;

    void SetOnOffColors(const QColor& on, const QColor& off);
    // Stops a running blink; a period above 0 starts blinking with it.
    void SetBlink(int milliseconds);
    void SwitchOn(bool on);
    bool IsOn() const { return m_bOn; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool m_bOn = false;
    int m_nTimerId = 0;
    QColor m_crOn;
    QColor m_crOff;
};
