// "Start clock display...": the dialog starts and stops the server, shows its
// address and a QR code of it, and the main window's File menu opens it with
// the window's schedule.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/DisplayDialog.h"
#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "display/DisplayServer.h"
#include "live/DisplayFeed.h"
#include "live/LiveSession.h"
#include "model/RecordCollection.h"
#include "tests/display/RawHttp.h"
#include "tests/support/TestSupport.h"

namespace {

// One start at 10:00:00 with a single moment "Go" that falls exactly on it. The tests look for
// that name in the served /schedule.json to tell which schedule the server is using.
CDisplaySchedule OneStart()
{
    CHighTime start;
    start.SetTime(10, 0, 0);
    CDisplaySchedule schedule;
    schedule.starts = {start};
    schedule.moments = {{start, start, "Go", 0, 0, "Go"}};
    return schedule;
}

int PortOf(const std::string& url)
{
    return std::stoi(url.substr(url.rfind(':') + 1));
}

// Module (0, 0) is the symbol's top left corner, inside a quiet zone of 4 modules. The pixel read
// lies in the middle of the module, away from its edges: at scale 3, module 0 is read at pixel 4 *
// 3 + 1 = 13. At scale 1 the function simply reads pixel (moduleX + 4, moduleY + 4).
bool IsDark(const QImage& image, int scale, int moduleX, int moduleY)
{
    return qGray(image.pixel((moduleX + 4) * scale + scale / 2, (moduleY + 4) * scale + scale / 2)) < 128;
}

// The three finder squares a phone's camera looks for: a dark 7 x 7 ring, a
// light ring inside it and a dark 3 x 3 core.
TEST(DisplayQrCode, HasTheFinderSquaresAndAQuietZone)
{
    const int scale = 3;
    const QImage image = MakeQrImage("http://192.168.1.20:8080/", scale);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), image.height());
    ASSERT_EQ(image.width() % scale, 0);
    // The 8 are the quiet zone's 4 modules on either side. An image 99 pixels wide at scale 3 has
    // 33 modules, of which 25 are the symbol, and 25 = 21 + 4 * 1 fits the rule checked below.
    const int modules = image.width() / scale - 8;
    EXPECT_GE(modules, 21);
    EXPECT_EQ((modules - 21) % 4, 0) << "a QR symbol is 21 + 4n modules wide";
    // Scale 1 makes IsDark read plain pixels: (i, 4) in the first check and (0, i) in the second.
    // Both lie within the quiet zone, which is 4 * 3 = 12 pixels thick here.
    for (int i = 0; i < image.width(); ++i) {
        EXPECT_FALSE(IsDark(image, 1, i - 4, 0)) << "quiet zone, top row " << i;
        EXPECT_FALSE(IsDark(image, 1, 0 - 4, i - 4)) << "quiet zone, left column " << i;
    }
    // A QR symbol has finder squares in three corners and none at the bottom right, which is how a
    // reader tells which way up it is.
    for (const auto& [ox, oy] : {std::pair{0, 0}, std::pair{modules - 7, 0}, std::pair{0, modules - 7}}) {
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                // Distance from the centre (3, 3) counted in square rings: 0 and 1 are the dark
                // core, 2 the light ring, 3 the dark outer ring. Module (1, 3) gives max(2, 0) =
                // 2, so it must be light.
                const int ring = std::max(std::abs(x - 3), std::abs(y - 3));
                EXPECT_EQ(IsDark(image, scale, ox + x, oy + y), ring != 2) << ox << "," << oy << " " << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(MakeQrImage(std::string(8000, 'x'), 2).isNull()) << "too long for any QR code";
}

TEST(DisplayDialog, StartsAndStopsTheServerAndShowsItsAddress)
{
    CDisplayDialog dialog([] { return std::optional<CDisplaySchedule>(OneStart()); });
    // Port 0 lets the system pick a free port, so the test cannot collide with another program.
    // The real port is known only after the start, from GetUrl.
    dialog.findChild<QSpinBox*>("port")->setValue(0);
    auto* startStop = dialog.findChild<QPushButton*>("startStop");
    EXPECT_EQ(startStop->text(), "&Start");
    EXPECT_EQ(dialog.findChild<QLabel*>("url")->text(), "Not serving.");

    QTest::mouseClick(startStop, Qt::LeftButton);
    ASSERT_TRUE(dialog.IsServing());
    const std::string url = dialog.GetUrl();
    EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;
    EXPECT_TRUE(dialog.findChild<QLabel*>("url")->text().contains(QString::fromStdString(url)));
    // No phone reaches 127.0.0.1: no QR code, but the offer to open to the network.
    auto* qr = dialog.findChild<QLabel*>("qr");
    auto* open = dialog.findChild<QPushButton*>("openToNetwork");
    EXPECT_TRUE(qr->pixmap().isNull());
    EXPECT_EQ(qr->text(), "This computer only: phones and other computers cannot open this address.");
    // The dialog itself is never shown here, so isVisible would be false for each of its children.
    // isVisibleTo asks whether the button would show if the dialog did.
    EXPECT_TRUE(open->isVisibleTo(&dialog));
    EXPECT_EQ(startStop->text(), "&Stop");
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("network")->isEnabled()) << "no change while serving";
    // A real request over the socket, so this proves that the server answers with the callback's
    // schedule and not only that the dialog says it is serving.
    const Reply reply = Get(PortOf(url), "/schedule.json");
    EXPECT_EQ(reply.status, 200);
    EXPECT_NE(reply.body.find("\"name\":\"Go\""), std::string::npos);

    QTest::mouseClick(startStop, Qt::LeftButton);
    EXPECT_FALSE(dialog.IsServing());
    EXPECT_TRUE(qr->pixmap().isNull());
    EXPECT_FALSE(open->isVisibleTo(&dialog));
    // The address saved before Stop is asked again. Get reports status 0 when it gets no answer.
    EXPECT_EQ(Get(PortOf(url), "/").status, 0) << "nothing listens after Stop";

    // Opened to the network: a QR code for an address other devices reach,
    // or, on a machine without one, still none and said why.
    QTest::mouseClick(startStop, Qt::LeftButton);
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_TRUE(dialog.IsServing());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("network")->isChecked());
    EXPECT_FALSE(open->isVisibleTo(&dialog));
    // Whether the test machine has a network address is not known beforehand, so the expected
    // result follows from the address the dialog chose: a QR code exactly when it is not a
    // loopback one.
    const bool reachable = dialog.GetUrl().rfind("http://127.", 0) != 0;
    EXPECT_EQ(qr->pixmap().isNull(), !reachable) << dialog.GetUrl();
    if (!reachable) {
        EXPECT_EQ(qr->text(), "This computer only: it has no network address that a phone could reach.");
    }
    dialog.Stop();
}

TEST(DisplayDialog, ABusyPortOrARefusedScheduleLeavesItStopped)
{
    CDisplayServer other;
    ASSERT_TRUE(other.Start(OneStart(), "127.0.0.1:0"));
    CDisplayDialog busy([] { return std::optional<CDisplaySchedule>(OneStart()); });
    // The first server still holds this port, so the second one cannot listen on it. GetPort gives
    // the port the system picked for the 0 in the address.
    busy.findChild<QSpinBox*>("port")->setValue(other.GetPort());
    busy.Start();
    EXPECT_FALSE(busy.IsServing());
    EXPECT_TRUE(busy.findChild<QLabel*>("status")->text().contains("in use"));

    int asked = 0;
    // An empty optional means that no schedule could be had. The counter shows that Start asks for
    // it exactly once and does not try again after the refusal.
    CDisplayDialog refused([&] {
        ++asked;
        return std::optional<CDisplaySchedule>();
    });
    refused.findChild<QSpinBox*>("port")->setValue(0);
    refused.Start();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(refused.IsServing());
}

CDisplaySchedule Named(const std::string& name)
{
    CDisplaySchedule schedule = OneStart();
    schedule.moments[0].name = name;
    return schedule;
}

// Serving, it shows a change saved in the data folder by itself, and what a
// playing plays over anything saved; Start while playing serves what plays.
TEST(DisplayDialog, FollowsWhatIsSavedAndWhatPlays)
{
    ScratchDir dir;
    std::filesystem::create_directories(dir / "Custom");
    // Takes the paths when it is built, so it must stand before SetAppPaths below, and puts them
    // back even when an ASSERT leaves the test early. Locals are destroyed in reverse order: the
    // dialog goes first, then the paths are restored, then the folder is removed.
    struct Restore {
        CAppPaths paths = GetAppPaths();
        ~Restore() { SetAppPaths(paths); }
    } restore;
    SetAppPaths(MakeDefaultAppPaths(dir.path().string()));
    const std::string saved = dir / "saved.txt";
    std::ofstream(saved) << "First";
    // The first callback gives the schedule for Start, the second reads the saved one again. Each
    // gives another name, so the served name tells which source was used.
    CDisplayDialog dialog([] { return std::optional(Named("Typed")); },
                          [saved](std::string&) {
                              std::string name;
                              std::ifstream(saved) >> name;
                              return std::optional(Named(name));
                          });
    dialog.findChild<QSpinBox*>("port")->setValue(0);
    dialog.Start();
    ASSERT_TRUE(dialog.IsServing());
    // Asks the server every 20 ms until the name appears and gives up after 5 seconds, since a
    // change reaches the server some time after the file is written.
    const auto serves = [&dialog](const std::string& name) {
        const int port = PortOf(dialog.GetUrl()); // a new one at each Start
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Get(port, "/schedule.json").body.find("\"name\":\"" + name + "\"") == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    };
    // saved.txt already holds "First" at this point, so "Typed" shows that Start takes the
    // window's fields and not the saved data.
    EXPECT_TRUE(serves("Typed")) << "the window's fields at Start";
    std::ofstream(saved) << "Second";
    EXPECT_TRUE(serves("Second")) << "a change saved while serving";

    CLiveSession session;
    session.planOrigin = OneStart().starts[0];
    session.entries = {{session.planOrigin, session.planOrigin, "Playing", 0, 10, "Playing"}};
    // Feeds the session in directly, so no sound is needed. From here until Stopped it takes the
    // place of the saved schedule.
    dialog.Feed()->Play(session);
    EXPECT_TRUE(serves("Playing"));
    dialog.Stop();
    dialog.Start();
    EXPECT_TRUE(serves("Playing")) << "Start while playing";
    dialog.Feed()->Stopped();
    // The saved file still says "Second". "Typed" would mean that the dialog had gone back to the
    // fields it used at Start.
    EXPECT_TRUE(serves("Second")) << "back to what is saved";
}

TEST(DisplayDialog, TheFileMenuOpensItWithTheWindowsSchedule)
{
    // Collects the notices raised during the test, so that a refused Start can print its reason in
    // the assertion below.
    RecordingNotifier notifier;
    CRecordCollection collection;
    collection.SetStartTime("10:00");
    collection.SetStopTime("10:05");
    collection.SetFrequency("1:00");
    collection.SetFileName("out.wav"); // the window checks its whole schedule, output name included
    CKestruneDlg window(collection);
    QAction* command = window.GetCommand(ID_FILE_DISPLAY);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), "Start clock &display...");
    command->trigger();
    auto* dialog = window.findChild<CDisplayDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->findChild<QSpinBox*>("port")->setValue(0);
    dialog->Start();
    ASSERT_TRUE(dialog->IsServing()) << ::testing::PrintToString(notifier.Texts());
    // The window's schedule: six starts from 10:00 to 10:05, though no message yet.
    const Reply reply = Get(PortOf(dialog->GetUrl()), "/schedule.json");
    const size_t starts = reply.body.find("\"starts\":[");
    ASSERT_NE(starts, std::string::npos) << reply.body;
    // Cuts the text from the start of the array to its first closing bracket and counts the
    // commas. Six starts, one a minute from 10:00 to 10:05 with both ends included, have five
    // commas between them.
    const std::string list = reply.body.substr(starts, reply.body.find(']', starts) - starts);
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 5) << list;
    EXPECT_NE(reply.body.find("\"moments\":[]"), std::string::npos);
    command->trigger();
    // The second trigger must find the dialog that is already there. A new one would leave the
    // first serving out of sight.
    EXPECT_EQ(window.findChildren<CDisplayDialog*>().size(), 1) << "one dialog, shown again";
    EXPECT_TRUE(dialog->IsServing()) << "still serving when shown again";
}

} // namespace
