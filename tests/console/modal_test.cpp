// A modal dialog over the running console: it takes every key and click, the clock runs on.
#include <QTest>
#include <QWindow>

#include "matchpagetest.h"
#include "platform/testseam.h"

namespace {

class ModalOverConsole : public MatchPageTest {
protected:
    // Input as the window system delivers it, where a modal dialog blocks it.
    void space(QWidget* w) { QTest::keyClick(w->window()->windowHandle(), Qt::Key_Space); }
    void click(QWidget* target) {
        QWidget* top = target->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(top, target->rect().center()));
    }
    bool running() { return fr().OK->caption() == QStringLiteral("暂停"); }
};

TEST_F(ModalOverConsole, ClockRunsOnAndNoKeyOrClickReachesTheConsole) {
    fr().OK->click();
    ASSERT_TRUE(running());
    fr().OK->focus();
    const qint16 start = m().alltime;
    int boardDowns = 0;
    sb().onMouseDown = [&](const platform::MouseArgs&) { ++boardDowns; };
    sb().F22->onMouseDown = [&](const platform::MouseArgs&) { ++boardDowns; };

    platform::Window dialog(&fr());
    bool open = false;
    platform::TestSeam::modal = [&](platform::Window& w) {
        open = w.isModalOpen();
        space(fr().OK);           // would pause the clock
        click(fr().OK);           // would pause it too
        click(fr().addcomd1[0]);  // would score
        QTest::mouseClick(sb().windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        env.advance(3000);
    };
    dialog.showModal();
    EXPECT_TRUE(open);
    EXPECT_TRUE(running());
    EXPECT_EQ(m().alltime, start - 3);
    EXPECT_EQ(m().numa1, 0);
    EXPECT_EQ(boardDowns, 0);

    // With the dialog closed the same key reaches the console again.
    platform::TestSeam::modal = {};
    fr().OK->focus();
    space(fr().OK);
    EXPECT_FALSE(running());
}

bool yellowish(const QColor& c) {
    return c.red() > 90 && c.green() > 90 && c.blue() < 60 && std::abs(c.red() - c.green()) < 40;
}

// The last-basket labels show their yellow digits: nothing covers them.
TEST_F(ModalOverConsole, LastBasketDigitsAreShown) {
    fr().show();
    const QImage whole = fr().grab().toImage();
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        platform::Label* l = fr().denumlab[s];
        ASSERT_EQ(l->caption(), "0");
        QImage alone(l->size(), QImage::Format_ARGB32);
        alone.fill(Qt::transparent);
        l->render(&alone, QPoint(), QRegion(), QWidget::RenderFlags());
        const QPoint o = l->mapTo(&fr(), QPoint(0, 0));
        int drawn = 0, shown = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x) {
                const QColor c = alone.pixelColor(x, y);
                if (yellowish(c)) ++drawn;
                const QColor v = whole.pixelColor(o.x() + x, o.y() + y);
                if (yellowish(v)) ++shown;
            }
        EXPECT_GT(drawn, 5);
        EXPECT_EQ(shown, drawn);
    }
}

}  // namespace
