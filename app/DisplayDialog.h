#pragma once
#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "display/DisplaySchedule.h"

class CDisplayFeed;
class CDisplayServer;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// A QR code of `text`, each module `scale` pixels, with the quiet zone of
// four modules around it; a null image when the text does not fit.
QImage MakeQrImage(const std::string& text, int scale);

// "Start clock display...": starts and stops the start clock's server and
// shows its address, as text and as a QR code for phones. The server keeps
// running while the dialog is hidden and stops with it. It shows what plays
// on time or, while nothing plays, the configuration as saved now.
class CDisplayDialog : public QDialog {
    Q_OBJECT
public:
    // `readSchedule` gives the schedule to serve at Start (the main window's
    // fields), or nothing when it has said why it cannot; `readSaved`, when
    // given, the saved configuration's after every change saved in the data
    // folder.
    using ScheduleReader = std::function<std::optional<CDisplaySchedule>()>;
    using SavedReader = std::function<std::optional<CDisplaySchedule>(std::string& why)>;
    explicit CDisplayDialog(ScheduleReader readSchedule, SavedReader readSaved = {}, QWidget* parent = nullptr);
    ~CDisplayDialog() override;

    // What a playing tells what it plays.
    std::shared_ptr<CDisplayFeed> Feed() const { return m_feed; }

    bool IsServing() const;
    std::string GetUrl() const;
    void Start();
    void Stop();

    static constexpr int kDefaultPort = 8080;

private:
    void ShowState();
    void OpenToNetwork();

    ScheduleReader m_readSchedule;
    std::shared_ptr<CDisplayServer> m_server;
    std::shared_ptr<CDisplayFeed> m_feed;
    QCheckBox* m_network = nullptr;
    QSpinBox* m_port = nullptr;
    QPushButton* m_startStop = nullptr;
    QLabel* m_url = nullptr;
    QLabel* m_qr = nullptr;
    QPushButton* m_openToNetwork = nullptr; // offered while only this computer can open the page
    QLabel* m_status = nullptr;
};
