// Create under a real X server and window manager (run by
// run-under-wm.sh): every message box Create raises must be seen on top of
// the progress window, be clicked away with the pointer, and Create must go
// on; Cancel must then work. The pointer clicks are real X events (xdotool),
// so a box hidden behind the progress window is not clicked and the test
// fails.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>

#include "tests/mainwindow/MainWindowTestSupport.h"
#include "ui/DialogUnits.h"
#include "ui/MessageBoxNotifier.h"
#include "ui/ProgressWnd.h"

namespace fs = std::filesystem;

namespace {


QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The window manager's stacking order of the client windows, bottom first.
QStringList StackingOrder()
{
    const QString line = Run(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    QStringList ids;
    for (const QString& part : line.section('#', 1).split(',', Qt::SkipEmptyParts))
        ids << QString::number(part.trimmed().toULongLong(nullptr, 16));
    return ids;
}

void ClickWithThePointer(QWidget* widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    Run(QStringLiteral("xdotool"),
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

CProgressWnd* VisibleProgress()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<CProgressWnd*>(window); progress && progress->isVisible())
            return progress;
    return nullptr;
}

QMessageBox* VisibleBox()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    return nullptr;
}

struct SeenBox {
    QString text;
    bool overProgress; // a progress window was up
    bool onTop;        // stacked above it by the window manager
    bool clicked = false; // the pointer's click closed it
};

class CreateUnderWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteWav(m_folders.Custom("Hello.wav"), std::vector<std::int16_t>(1000, 1000));
        ASSERT_TRUE(m_collection.AddCustomOffset("Hello", false, "00:10.0"));
        m_window = std::make_unique<CTestDlg>(m_collection);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // From 14:00 to the stop, every interval.
    void Schedule(const char* stopHour, const char* stopMinute, const char* minutes, const char* seconds,
                  const std::string& output)
    {
        for (const auto& [id, text] : {std::pair{kIdStartHour, "14"}, {kIdStartMinute, "0"}, {kIdStopHour, stopHour},
                                       {kIdStopMinute, stopMinute}, {kIdIntervalMinutes, minutes},
                                       {kIdIntervalSeconds, seconds}})
            qobject_cast<QLineEdit*>(m_window->GetDlgItem(id))->setText(QString::fromUtf8(text));
        qobject_cast<QLineEdit*>(m_window->GetDlgItem(kIdOutputFile))->setText(QString::fromStdString(output));
    }

    // Watches while Create runs: each box is looked at once it is placed,
    // then clicked away with the pointer; `afterBox` runs after each click.
    void Watch(std::function<void()> afterBox = {})
    {
        auto* timer = new QTimer(m_window.get());
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, [this, timer, afterBox] {
            QMessageBox* box = VisibleBox();
            if (!box || box->property("seen").toBool())
                return;
            box->setProperty("seen", true);
            timer->stop();
            QTest::qWait(500); // let the window manager place it
            CProgressWnd* progress = VisibleProgress();
            SeenBox seen{box->text(), progress != nullptr, true};
            if (progress) {
                const QStringList order = StackingOrder();
                const qsizetype boxAt = order.indexOf(QString::number(box->winId()));
                const qsizetype progressAt = order.indexOf(QString::number(progress->winId()));
                seen.onTop = boxAt >= 0 && progressAt >= 0 && boxAt > progressAt;
            }
            ClickWithThePointer(box->button(QMessageBox::Ok));
            QTest::qWait(200);
            seen.clicked = !box->isVisible();
            if (!seen.clicked) // the pointer did not reach it; do not leave the test hanging
                box->button(QMessageBox::Ok)->click();
            m_seen.push_back(seen);
            if (afterBox)
                afterBox();
            timer->start();
        });
        timer->start();
    }

    MachineFolders m_folders;
    CMessageBoxNotifier m_notifier;
    const CNoticeScope m_notices{&m_notifier};
    CRecordCollection m_collection;
    std::unique_ptr<CTestDlg> m_window;
    std::vector<SeenBox> m_seen;
};

const QString kLeadIn =
    "Recording will start with a silence to align on minute boundary.\nEffective start of recording is 14:00";

TEST_F(CreateUnderWindowManager, TheBoxDuringCreateIsOnTopAndCreateGoesOnOnceItIsClicked)
{
    const std::string output = m_folders.Scratch("show.wav");
    Schedule("14", "1", "1", "0", output);
    Watch();
    m_window->GetCommand(ID_FILE_CREATE)->trigger();
    QTest::qWait(500); // the last box is clicked away by the timer
    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_EQ(m_seen[0].text, kLeadIn);
    EXPECT_TRUE(m_seen[0].overProgress);
    EXPECT_TRUE(m_seen[0].onTop) << "hidden behind the progress window";
    EXPECT_TRUE(m_seen[0].clicked);
    EXPECT_TRUE(m_seen[1].clicked);
    EXPECT_EQ(m_seen[1].text.toStdString(),
              "Created " + output + ".\nLength 0:01:10. Start playing at 14:00:00.");
    EXPECT_TRUE(fs::is_regular_file(output));
    EXPECT_TRUE(m_window->GetDlgItem(kIdCreate)->isEnabled());
}

TEST_F(CreateUnderWindowManager, CancelWorksOnceTheBoxIsClickedAway)
{
    const std::string output = m_folders.Scratch("long.wav");
    Schedule("18", "0", "0", "2", output); // long enough to be cancelled on the way
    bool cancelClicked = false;
    // Once Create has gone on writing, Cancel is clicked with the pointer.
    Watch([&] {
        if (m_seen.size() != 1)
            return;
        QTimer::singleShot(0, [&] {
            if (CProgressWnd* progress = VisibleProgress()) {
                ClickWithThePointer(FindControl(progress, kIdProgressCancel));
                cancelClicked = true;
            }
        });
    });
    m_window->GetCommand(ID_FILE_CREATE)->trigger();
    QTest::qWait(500);
    ASSERT_GE(m_seen.size(), 2u);
    EXPECT_EQ(m_seen[0].text, kLeadIn);
    EXPECT_TRUE(m_seen[0].onTop) << "hidden behind the progress window";
    EXPECT_TRUE(cancelClicked);
    EXPECT_TRUE(m_seen.back().text.startsWith("Create Cancelled")) << m_seen.back().text.toStdString();
    EXPECT_FALSE(fs::exists(output));
    EXPECT_EQ(VisibleProgress(), nullptr);
    EXPECT_TRUE(m_window->GetDlgItem(kIdCreate)->isEnabled());
}

} // namespace
