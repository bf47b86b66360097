/*
 * Lets the user start and stop the clock page's server and shows where to open it. Start takes a
 * schedule from the feed while something plays, otherwise from the reader given to the
 * constructor, and hands it to the server with an address made from the checkbox and the port. The
 * server is the one record of whether the page is served: ShowState asks it after a start or stop
 * and sets the controls, link and QR code to match.
 */
#include "app/DisplayDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <qrencode.h>

#include "core/AppPaths.h"
#include "display/DisplayServer.h"
#include "live/DisplayFeed.h"

// The library picks the smallest symbol that holds the text, and each module becomes a square of
// scale by scale pixels. A symbol 21 modules wide at scale 4 gives (21 + 8) * 4 = 116 pixels a
// side.
QImage MakeQrImage(const std::string& text, int scale)
{
    constexpr int kQuiet = 4;
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code)
        return {};
    const int size = (code->width + 2 * kQuiet) * scale;
    QImage image(size, size, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit of a module's byte tells dark from light; the other bits
            // describe its role in the symbol.
            if (code->data[y * code->width + x] & 1) {
                for (int dy = 0; dy < scale; ++dy) {
                    uchar* line = image.scanLine((y + kQuiet) * scale + dy);
                    std::fill_n(line + (x + kQuiet) * scale, scale, uchar(0));
                }
            }
        }
    }
    QRcode_free(code);
    return image;
}

namespace {

// A phone cannot open an address of this computer's loopback: no QR code for it.
bool OtherDevicesReach(const std::string& url)
{
    // The slashes tie the match to the start of the host, so the same characters later in the
    // address do not count.
    for (const char* own : {"//127.", "//localhost", "//[::1]"})
        if (url.find(own) != std::string::npos)
            return false;
    return true;
}

} // namespace

CDisplayDialog::CDisplayDialog(ScheduleReader readSchedule, SavedReader readSaved, QWidget* parent)
    : QDialog(parent)
    , m_readSchedule(std::move(readSchedule))
    , m_server(std::make_shared<CDisplayServer>())
{
    // Tested before the move below, which leaves readSaved in an unspecified state.
    const bool follows = static_cast<bool>(readSaved);
    m_feed = std::make_shared<CDisplayFeed>(m_server, std::move(readSaved), "");
    if (follows) {
        const CAppPaths& paths = GetAppPaths();
        m_feed->Watch({paths.dataFolder, paths.customFolder}, std::chrono::milliseconds(300));
    }
    setWindowTitle(tr("Start clock display"));
    setObjectName(QStringLiteral("startClockDisplay"));
    auto* intro = new QLabel(tr("Shows the time of day, the countdown to the next start and the next "
                                 "message on any screen with a web browser."), this);
    intro->setWordWrap(true);
    m_network = new QCheckBox(tr("Open to the local network (phones, tablets, other computers)"), this);
    m_network->setObjectName(QStringLiteral("network"));
    m_port = new QSpinBox(this);
    m_port->setObjectName(QStringLiteral("port"));
    m_port->setRange(0, 65535);
    m_port->setValue(kDefaultPort);
    m_startStop = new QPushButton(this);
    m_startStop->setObjectName(QStringLiteral("startStop"));
    m_url = new QLabel(this);
    m_url->setObjectName(QStringLiteral("url"));
    m_url->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_url->setOpenExternalLinks(true);
    m_qr = new QLabel(this);
    m_qr->setObjectName(QStringLiteral("qr"));
    m_qr->setAlignment(Qt::AlignCenter);
    m_qr->setWordWrap(true);
    m_openToNetwork = new QPushButton(tr("Open to the &Network"), this);
    m_openToNetwork->setObjectName(QStringLiteral("openToNetwork"));
    m_openToNetwork->setToolTip(tr("Serve the page to phones and other computers of the local network"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    auto* close = new QPushButton(tr("&Close"), this);

    auto* form = new QFormLayout;
    form->addRow(tr("Port:"), m_port);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_startStop);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_network);
    layout->addLayout(form);
    layout->addWidget(m_url);
    layout->addWidget(m_qr);
    layout->addWidget(m_openToNetwork, 0, Qt::AlignLeft);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    // The button asks the server at each click instead of keeping a state of its own, so its
    // action cannot drift from what is really running.
    connect(m_startStop, &QPushButton::clicked, this, [this] { IsServing() ? Stop() : Start(); });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_openToNetwork, &QPushButton::clicked, this, &CDisplayDialog::OpenToNetwork);
    ShowState();
}

// A playing may hold the feed longer: the page stops being served here.
CDisplayDialog::~CDisplayDialog() { m_server->Stop(); }

bool CDisplayDialog::IsServing() const { return m_server->IsRunning(); }

std::string CDisplayDialog::GetUrl() const { return IsServing() ? m_server->GetUrl() : std::string(); }

void CDisplayDialog::Start()
{
    // The reader is asked only when nothing plays. If it gives nothing either, the dialog stays as
    // it was, because the reader has already told the user why.
    auto schedule = m_feed->Playing();
    if (!schedule)
        schedule = m_readSchedule();
    if (!schedule)
        return;
    // The wildcard address listens on every IPv4 interface, the loopback one on this computer
    // alone.
    const std::string host = m_network->isChecked() ? "0.0.0.0" : "127.0.0.1";
    if (!m_server->Start(*schedule, host + ":" + std::to_string(m_port->value())))
        m_status->setText(QString::fromStdString(m_server->GetErrorText()));
    else
        m_status->setText(schedule->starts.empty() ? tr("The schedule has no start yet.") : QString());
    // Needed after a failure too: the server is then not running, so the port and checkbox stay
    // open for another try. The error text survives because ShowState leaves the status label
    // alone.
    ShowState();
}

void CDisplayDialog::Stop()
{
    m_server->Stop();
    m_status->clear();
    ShowState();
}

void CDisplayDialog::ShowState()
{
    const bool serving = IsServing();
    m_startStop->setText(serving ? tr("&Stop") : tr("&Start"));
    // The address is fixed while the server runs, so the fields that make it are locked until
    // Stop.
    m_network->setEnabled(!serving);
    m_port->setEnabled(!serving);
    // The label holds either a picture or a sentence, and the button belongs to one case below, so
    // both are reset before the cases part.
    m_qr->clear();
    m_openToNetwork->hide();
    if (!serving) {
        m_url->setText(tr("Not serving."));
        return;
    }
    const std::string address = m_server->GetUrl();
    // The label reads its text as HTML, so the address is escaped before it goes into the link.
    const QString url = QString::fromStdString(address).toHtmlEscaped();
    m_url->setText(tr("Open <a href=\"%1\">%1</a> in a browser.").arg(url));
    if (OtherDevicesReach(address)) {
        m_qr->setPixmap(QPixmap::fromImage(MakeQrImage(address, 4)));
        return;
    }
    m_qr->setText(m_network->isChecked()
                      ? tr("This computer only: it has no network address that a phone could reach.")
                      : tr("This computer only: phones and other computers cannot open this address."));
    // With the box already ticked, opening to the network again would change nothing, so the
    // button is not offered.
    m_openToNetwork->setVisible(!m_network->isChecked());
}

// Serves again on every interface, on the same port.
void CDisplayDialog::OpenToNetwork()
{
    // Start reads the checkbox, so the box is ticked between the stop and the new start.
    Stop();
    m_network->setChecked(true);
    Start();
}
