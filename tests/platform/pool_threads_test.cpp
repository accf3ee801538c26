// Qt splits large work among its pool's threads and waits for them: a picture drawn larger, one
// scaled smoothly, one converted. With the pool's threads started ahead, that work
// finishes where no thread can start any more, and the pool asks for none.
#include "platform/pool_threads.h"
#include "support/failing_threads.h"
#include "support/own_process.h"
#include "support/waits.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// Red at the top, blue at the bottom.
QImage gradient()
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    QLinearGradient fill(0, 0, 0, image.height());
    fill.setColorAt(0, QColor(200, 0, 0));
    fill.setColorAt(1, QColor(0, 0, 200));
    QPainter(&image).fillRect(image.rect(), fill);
    return image;
}

bool reddish(QColor c)
{
    return c.red() > 150 && c.blue() < 50;
}

// Run by the test below in a process of its own: a wait for a thread that never comes ends
// only that process, and so does a pool whose end waits for such a thread as the process ends.
TEST(PoolThreads, StartedAheadTheyDoLargeWorkWhereNoThreadCanStart)
{
    if (!ownprocess::inChild())
        GTEST_SKIP() << "run by PoolThreads.LargeWorkNeverWaitsForAThreadThatCannotStart";
    {
        // Where none can start, the pool is not asked for one: it would keep that thread's work.
        const FailingThreads noThreadStarts;
        EXPECT_EQ(platform::startPoolThreadsAhead(), 0);
        EXPECT_EQ(FailingThreads::refused(), 1);
    }
    ASSERT_GT(platform::startPoolThreadsAhead(), 0);
    const int refusedBefore = FailingThreads::refused();
    const QImage picture = gradient();
    const FailingThreads noThreadStarts;
    struct Work {
        const char* what;
        std::function<QImage()> run;
    };
    const Work work[] = {
        {"a picture drawn larger",
         [&picture] {
             QImage canvas(1700, 1300, QImage::Format_ARGB32_Premultiplied);
             QPainter painter(&canvas);
             painter.setRenderHint(QPainter::SmoothPixmapTransform);
             painter.drawImage(canvas.rect(), picture);
             return canvas;
         }},
        {"a picture scaled smoothly",
         [&picture] { return picture.scaled(1500, 1100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); }},
        {"a picture converted", [&picture] { return picture.convertToFormat(QImage::Format_RGB888); }},
    };
    for (const Work& w : work) {
        std::printf("%s\n", w.what);
        std::fflush(stdout);
        EXPECT_TRUE(reddish(w.run().pixelColor(5, 2))) << w.what;
    }
    EXPECT_EQ(FailingThreads::refused(), refusedBefore) << "the pool asked for a thread";
}

TEST(PoolThreads, LargeWorkNeverWaitsForAThreadThatCannotStart)
{
    const ownprocess::Run run = ownprocess::run("PoolThreads.StartedAheadTheyDoLargeWorkWhereNoThreadCanStart",
                                                waits::Deadline);
    ASSERT_TRUE(run.ended) << "still waiting after " << waits::Deadline << " ms\n" << run.output.toStdString();
    EXPECT_FALSE(run.signalled) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
}

} // namespace
