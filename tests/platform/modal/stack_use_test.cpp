// A window held back while a box waits goes once the box has returned, also when memory runs
// out just as the box returns: the end of the wait then takes no memory of its own.
#include "platform/modal/modality.h"
#include "support/failing_allocations.h"
#include "support/waits.h"

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(StackUse, AWindowHeldBackGoesAfterTheNextWaitWhereMemoryRanOutAsTheFirstEnded)
{
    QPointer<QWidget> window = new QWidget;
    window->show();
    auto use = std::make_unique<platform::StackUse>(window);
    platform::deleteWhenUnused(window);
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    const int refusedBefore = FailingAllocations::refused();
    {
        const FailingAllocations failing;
        use.reset(); // the box has returned
    }
    EXPECT_GT(FailingAllocations::refused(), refusedBefore) << "the end of the wait took no memory";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.isNull()) << "nothing could be posted for it";
    // The next wait's end deletes it.
    QObject other;
    { const platform::StackUse next(&other); }
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, waits::Deadline));
}

} // namespace
