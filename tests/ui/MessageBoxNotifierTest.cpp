// A message shown from a worker thread (the sound capture reports through the
// notifier) opens its box on the window's thread and waits for the answer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>
#include <atomic>
#include <thread>

#include "ui/MessageBoxNotifier.h"

namespace {

TEST(MessageBoxNotifier, AWorkerThreadsMessageOpensOnTheWindowsThread)
{
    CMessageBoxNotifier notifier;
    std::atomic<bool> returned{false};
    bool boxOnWindowThread = false;
    QString text;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxOnWindowThread = box->thread() == qApp->thread() && QThread::currentThread() == qApp->thread();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(10);
    std::thread worker([&] {
        notifier.Show("The sound input failed.", NoticeIcon::Warning, "");
        returned = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return returned.load(); }, 5000));
    worker.join();
    EXPECT_TRUE(boxOnWindowThread);
    EXPECT_EQ(text, QStringLiteral("The sound input failed."));
}

} // namespace
